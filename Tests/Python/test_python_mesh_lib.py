"""Static meshes through unreal.PythonMeshLib: imports, sections, sockets, Nanite, instance counts
and procedural meshes turned into assets."""
import itertools

import pytest

import unreal

if not hasattr(unreal, "PythonMeshLib"):
    pytest.skip("unreal.PythonMeshLib is not exposed to Python", allow_module_level=True)

lib = unreal.PythonMeshLib
_numbers = itertools.count()


def placed_at(location):
    """An instance transform: moved to the location, not turned or scaled."""
    return unreal.Transform(location, unreal.Rotator(), unreal.Vector(1, 1, 1))


def warnings(log, category="PythonMesh"):
    return [text for cat, verbosity, text in log.all() if cat == category and verbosity == "Warning"]


def procedural(materials):
    """A procedural mesh of one triangle per material, side by side."""
    component = unreal.new_object(unreal.ProceduralMeshComponent)
    for index, material in enumerate(materials):
        x = index * 200.0
        component.create_mesh_section(index, [unreal.Vector(x, 0, 0), unreal.Vector(x, 100, 0), unreal.Vector(x + 100, 0, 0)],
                                      [0, 1, 2], [], [], True)
        component.set_material(index, material)
    return component


@pytest.fixture
def materials():
    number = next(_numbers)
    return [unreal.new_object(unreal.Material, name=f"M_Py{letter}{number}") for letter in "AB"]


def test_procedural_mesh_becomes_an_asset(materials, log):
    a, b = materials
    path = f"/Game/PyMeshes/Rock{next(_numbers)}"
    mesh = lib.convert_procedural_mesh_to_static_mesh(procedural([a, b, a]), path)
    assert mesh is not None
    assert mesh.get_path_name().startswith(path + ".")
    slots = lib.get_static_mesh_materials(mesh)
    assert [s.material_interface for s in slots] == [a, b]
    assert mesh.get_num_sections(0) == 3
    assert lib.convert_procedural_mesh_to_static_mesh(procedural([b]), path) is None
    assert lib.convert_procedural_mesh_to_static_mesh(unreal.new_object(unreal.ProceduralMeshComponent), path + "Empty") is None
    assert len(warnings(log)) == 1


def test_sections_slots_sockets_and_nanite(materials, log):
    a, b = materials
    mesh = lib.convert_procedural_mesh_to_static_mesh(procedural([a, b]), f"/Game/PyMeshes/Slab{next(_numbers)}")
    assert lib.get_section_cast_shadow(mesh, 0, 1) is True
    assert lib.get_section_cast_shadow(mesh, 0, 7) is False
    lib.set_lod_section_material_slot_index(mesh, 0, 1, 0, a.get_name())
    assert lib.get_static_mesh_materials(mesh)[0].material_slot_name == a.get_name()
    lib.set_lod_section_material_slot_index(mesh, 0, 1, 1, "NotItsName")
    assert "NewStaticMaterialIndex == INDEX_NONE, NewMaterialSlotName not in exists name" in warnings(log, "VadadiDO")

    socket = unreal.new_object(unreal.StaticMeshSocket, mesh)
    assert lib.set_static_mesh_sockets(mesh, [socket]) is True
    assert lib.set_static_mesh_socket_name(socket, "Top") == socket
    assert [str(s.get_editor_property("socket_name")) for s in lib.get_static_mesh_sockets(mesh)] == ["Top"]
    assert lib.get_static_mesh_sockets(a) == []

    lib.set_static_mesh_materials(mesh, lib.get_static_mesh_materials(mesh), ["One"])
    assert "Materials count:  2 != SlotNames count: 1" in warnings(log)
    assert lib.is_this_lod_generated_by_mesh_reduction(mesh, 0) is False
    assert lib.is_this_lod_generated_by_mesh_reduction(mesh, 1) is False
    assert "Invalid LODLevel: 1 vs 1" in warnings(log)
    lib.apply_nanite(mesh, True)
    assert mesh.get_editor_property("nanite_settings").enabled is True
    assert lib.get_original_lod_data_count(mesh) == -1


def test_instance_counts_in_box_and_sphere():
    instances = unreal.new_object(unreal.HierarchicalInstancedStaticMeshComponent)
    instances.set_static_mesh(unreal.load_object(None, "/Engine/BasicShapes/Cube.Cube"))
    for x in (0, 200, 400):
        instances.add_instance(placed_at(unreal.Vector(x, 0, 0)))
    assert lib.get_overlapping_box_count(instances, unreal.Box(unreal.Vector(-60, -60, -60), unreal.Vector(60, 60, 60))) == 1
    assert lib.get_overlapping_sphere_count(instances, unreal.Vector(300, 0, 0), 50.0) == 2
    assert lib.get_overlapping_sphere_count(instances, unreal.Vector(300, 0, 0), 49.0) == 0
    assert lib.get_overlapping_box_count(None, unreal.Box()) == -1


def import_task(filename, destination):
    task = unreal.AssetImportTask()
    task.set_editor_property("filename", filename)
    task.set_editor_property("destination_path", destination)
    task.set_editor_property("automated", True)
    return task


@pytest.mark.skipif(not hasattr(unreal, "AssetToolsHelpers") or not hasattr(unreal.AssetToolsHelpers.get_asset_tools(), "import_asset_tasks"),
                    reason="the asset tools cannot import yet")
def test_import_records_material_names(tmp_path, log):
    source = tmp_path / "Box.obj"
    source.write_text("mtllib Box.mtl\nv 0 0 0\nv 100 0 0\nv 0 100 0\nv 0 0 100\nusemtl Paint\nf 1 2 3\nusemtl Rust\nf 1 3 4\nf 1 4 2\n")
    task = import_task(str(source), "/Game/PyImports")
    unreal.AssetToolsHelpers.get_asset_tools().import_asset_tasks([task])
    [path] = list(task.get_editor_property("imported_object_paths"))
    mesh = unreal.load_object(None, path)
    assert lib.get_imported_original_mat_names(mesh) == (True, ["Paint", "Rust"])
    assert lib.get_original_lod_mat_names(mesh, 0) == (True, ["Paint", "Rust"])
    assert lib.get_original_lod_data_count(mesh) == 1
    assert mesh.get_num_triangles(0) == 3

    missing = import_task(str(tmp_path / "Missing.obj"), "/Game/PyImports")
    unreal.AssetToolsHelpers.get_asset_tools().import_asset_tasks([missing])
    assert list(missing.get_editor_property("imported_object_paths")) == []
