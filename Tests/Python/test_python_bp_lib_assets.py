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
