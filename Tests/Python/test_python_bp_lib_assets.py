"""Asset queries of unreal.PythonBPLib on package files that an editor finds at start-up."""
import pytest

import unreal

if not hasattr(unreal.PythonBPLib, "get_all_deps"):
    pytest.skip("the asset functions are not exposed to Python", allow_module_level=True)


def write_package(project_dir, name, imports=()):
    """A package file of /Game/Walk/<name> holding one Blueprint whose references name the imports."""
    lines = ["KestrixPackage 1", f'Package "/Game/Walk/{name}"']
    lines += [f'Import "/Game/Walk/{target}"' for target in imports]
    lines += [f'Begin Object Class="/Script/Engine.Blueprint" Name="{name}" Outer="/Game/Walk/{name}"', "End Object", ""]
    folder = project_dir / "Content" / "Walk"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"{name}.uasset").write_text("\n".join(lines))


def test_a_started_editor_walks_the_dependencies_of_the_packages_on_disk(run_editor):
    def prepare(project_dir):
        # P3 is named by P1 and P2 before it is expanded: P5's parent stays P4 (output index 2).
        write_package(project_dir, "P1", ["P2", "P3"])
        write_package(project_dir, "P2", ["P3", "P4"])
        write_package(project_dir, "P4", ["P5"])

    script = (
        "import unreal\n"
        "lib = unreal.PythonBPLib\n"
        "print('deps', lib.get_all_deps('/Game/Walk/P1', True))\n"
        "print('direct', lib.get_all_deps('/Game/Walk/P1', False))\n"
        "print('refs', lib.get_all_refs('/Game/Walk/P5', True))\n"
        "print('classes', lib.list_assets_by_class(['/Game'], ['Blueprint']))\n"
    )
    code, out, err = run_editor(f"-ExecutePythonScript={script}", prepare=prepare)
    assert code == 0, err
    walk = "/Game/Walk/"
    assert f"deps (['{walk}P2', '{walk}P3', '{walk}P4', '{walk}P5'], [-1, -1, 0, 2])" in out
    assert f"direct (['{walk}P2', '{walk}P3'], [-1, -1])" in out
    assert f"refs (['{walk}P4', '{walk}P2', '{walk}P1'], [-1, 0, 1])" in out
    assert "classes [" in out and f"{walk}P4.P4" in out


def test_a_walk_from_none_warns(log):
    assert unreal.PythonBPLib.get_all_deps("None", True) == ([], [])
    assert log.has("VadadiDO", "Warning", "PackagePath.IsNone.")


def test_a_meshs_data_key_and_section_slots_from_scripts(log):
    material = unreal.new_object(unreal.Material, name="M_KeySlots")
    component = unreal.new_object(unreal.ProceduralMeshComponent)
    for section in range(2):
        x = section * 200.0
        component.create_mesh_section(section, [unreal.Vector(x, 0, 0), unreal.Vector(x, 100, 0), unreal.Vector(x + 100, 0, 0)], [0, 1, 2], [], [], True)
        component.set_material(section, material)
    mesh = unreal.PythonMeshLib.convert_procedural_mesh_to_static_mesh(component, "/Game/PyMeshes/KeySlots")
    lib = unreal.PythonBPLib
    found, key = lib.get_static_mesh_data_key(mesh)
    assert found and len(key) == 32 and key == key.upper()
    assert lib.get_static_mesh_data_key(mesh) == (True, key)
    assert lib.get_static_mesh_data_key(None) == (False, "")
    assert lib.get_static_mesh_section_info(mesh, 0) == [0, 0]
    assert lib.get_static_mesh_section_info(mesh, -1) == []
    assert log.has("VadadiDO", "Warning", "LodLevel:-1 need less then MeshNumLODs 1")
    lib.set_static_mesh_lod_material_id(mesh, 0, 5, 0)
    assert log.has("VadadiDO", "Error", "Not invalid SectionIndex 5")
