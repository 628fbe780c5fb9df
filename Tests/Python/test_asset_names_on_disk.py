"""A package or asset named None, in any case, is refused wherever one is made or moved or copied to,
with a Warning and no file written; names that only hold None are assets like any other, and the
next editor loads them back whole."""
import json
import os

import pytest

import editor_host
import unreal

if not hasattr(unreal, "EditorAssetLibrary") or not hasattr(unreal, "EditorLevelLibrary"):
    pytest.skip("the asset or level library is not exposed to Python", allow_module_level=True)

REFUSED = ["None", "none", "NONE"]
KEPT = ["Nonesuch", "None_1"]
WHY = "its name is None, which names no object"

# Each way to make an asset at a name, or to move or copy one there, and what it answers. Every
# asset made is a two-sided material, saved at once. A marker line before each call lets the test
# tell its log lines apart.
BUILD = r'''
import json, unreal
assets, tools, levels = unreal.EditorAssetLibrary, unreal.AssetToolsHelpers.get_asset_tools(), unreal.EditorLevelLibrary

def made(name):
    material = tools.create_asset(name, "/Game/Src", unreal.Material, None)
    material.set_editor_property("two_sided", True)
    assert assets.save_loaded_asset(material)
    return material

def saved(asset):
    return None if asset is None else assets.save_loaded_asset(asset)

def new_package(name):
    try:
        package = unreal.new_object(unreal.Package, name="/Game/P/" + name)
    except ValueError as error:
        return str(error)
    material = unreal.new_object(unreal.Material, package, name)
    material.set_editor_property("two_sided", True)
    return assets.save_loaded_asset(material)

def created(name):
    material = tools.create_asset(name, "/Game/C", unreal.Material, None)
    if material is not None:
        material.set_editor_property("two_sided", True)
    return saved(material)

NAMES = NAMES
source = made("S")
CALLS = {
    "create_asset": created,
    "new_level": lambda name: levels.new_level("/Game/Maps/" + name),
    "new_object": new_package,
    "rename_asset": lambda name: assets.rename_asset(made("R%d" % NAMES.index(name)).get_path_name(), "/Game/R/" + name),
    "duplicate_asset": lambda name: saved(assets.duplicate_asset("/Game/Src/S", "/Game/D/" + name)),
    "tools.duplicate_asset": lambda name: saved(tools.duplicate_asset(name, "/Game/T", source)),
}
answers = {}
for call, do in CALLS.items():
    for name in NAMES:
        print("STEP %s %s" % (call, name))
        answers["%s %s" % (call, name)] = do(name)
print("STEP end")
print("REPORT " + json.dumps(answers))
'''

# What the next editor finds at every path the calls named.
REPORT = r'''
import json, unreal
assets, levels = unreal.EditorAssetLibrary, unreal.EditorLevelLibrary
NAMES = NAMES
report = {}
for name in NAMES:
    for folder in ["C", "P", "R", "D", "T"]:
        asset = assets.load_asset("/Game/%s/%s" % (folder, name)) if assets.does_asset_exist("/Game/%s/%s" % (folder, name)) else None
        report["/Game/%s/%s" % (folder, name)] = None if asset is None else [asset.get_path_name(), asset.get_class().get_name(), asset.get_editor_property("two_sided")]
    report["/Game/Maps/" + name] = levels.load_level("/Game/Maps/" + name) if assets.does_asset_exist("/Game/Maps/" + name) else None
print("REPORT " + json.dumps(report, sort_keys=True))
'''

MADE_AT = {"create_asset": "/Game/C", "new_object": "/Game/P", "rename_asset": "/Game/R", "duplicate_asset": "/Game/D", "tools.duplicate_asset": "/Game/T"}


def filled(script):
    return script.replace("NAMES = NAMES", "NAMES = " + repr(REFUSED + KEPT), 1)


def refusal(call, name):
    """The answer and the log lines of a call refusing the name None as it is spelt."""
    return {
        "create_asset": (None, [f"LogAssetTools: Warning: Cannot create Material at /Game/C/{name}: {WHY}"]),
        "new_level": (False, [f"LogEditorLevelLibrary: Warning: /Game/Maps/{name} is not a valid map path: {WHY}"]),
        "new_object": (f"new_object: a package cannot be named '/Game/P/{name}': {WHY}", []),
        "rename_asset": (False, [f"LogEditorScripting: Warning: /Game/R/{name} is not a valid asset path: {WHY}"]),
        "duplicate_asset": (None, [f"LogEditorScripting: Warning: /Game/D/{name} is not a valid asset path: {WHY}"]),
        "tools.duplicate_asset": (None, [f"LogAssetTools: Warning: Cannot duplicate /Game/Src/S.S at /Game/T/{name}: {WHY}"]),
    }[call]


def lines_of_each_call(out):
    """The Warning and Error lines logged by each call, by the call's marker."""
    steps, current = {}, None
    for line in out.splitlines():
        if line.startswith("LogPython: STEP "):
            current = steps.setdefault(line[len("LogPython: STEP "):], [])
        elif current is not None and (": Warning: " in line or ": Error: " in line):
            current.append(line)
    return steps


def files_under(content):
    return sorted(str(path.relative_to(content)) for path in content.rglob("*") if path.is_file())


def test_an_asset_or_map_named_none_is_refused_and_others_load_back_after_a_restart(run_editor, editor_report, tmp_path):
    project = tmp_path / "Project"
    code, out, _ = run_editor("-ExecutePythonScript=" + filled(BUILD), project=project)
    assert code == 0, out
    answers = json.loads(next(line for line in out.splitlines() if line.startswith("LogPython: REPORT "))[len("LogPython: REPORT "):])
    lines = lines_of_each_call(out)
    for call in [*MADE_AT, "new_level"]:
        for name in REFUSED:
            assert (answers[f"{call} {name}"], lines[f"{call} {name}"]) == refusal(call, name), (call, name)
        for name in KEPT:
            assert (answers[f"{call} {name}"], lines[f"{call} {name}"]) == (True, []), (call, name)
    # No file of any of the refused names, nor of an asset renamed or copied to one.
    files = files_under(project / "Content")
    assert [path for path in files if any(part.split(".")[0].lower() == "none" for part in path.split("/"))] == []
    for index, name in enumerate(REFUSED):
        assert f"Src/R{index}.uasset" in files

    # The next editor finds every asset and map of the other names, with the value it was saved with.
    expected = {}
    for name in REFUSED + KEPT:
        for folder in MADE_AT.values():
            expected[f"{folder}/{name}"] = None if name in REFUSED else [f"{folder}/{name}.{name}", "Material", True]
        expected[f"/Game/Maps/{name}"] = None if name in REFUSED else True
    assert editor_report(project, filled(REPORT)) == expected


FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Fixtures")


def import_as(filename, name):
    task = unreal.AssetImportTask()
    task.set_editor_property("filename", filename)
    task.set_editor_property("destination_path", "/Game/Imported")
    task.set_editor_property("destination_name", name)
    task.set_editor_property("automated", True)
    task.set_editor_property("save", True)
    unreal.AssetToolsHelpers.get_asset_tools().import_asset_tasks([task])
    return list(task.get_editor_property("imported_object_paths"))


@pytest.mark.parametrize("fixture, name, category, kept", [
    ("Textures/Picture.png", "None", "LogTextureImport", "Nonesuch"),
    ("Textures/Picture.png", "nOnE", "LogTextureImport", "None_1"),
    ("Meshes/Crate.obj", "NONE", "LogStaticMeshImport", "NoneMesh"),
])
def test_an_import_named_none_is_refused_and_writes_nothing(log, fixture, name, category, kept):
    filename = os.path.normpath(os.path.join(FIXTURES, fixture))
    assert import_as(filename, name) == []
    assert (category, "Warning", f"Cannot import {filename} as /Game/Imported/{name}: {WHY}") in log.all()
    content = os.path.join(editor_host.project_dir(), "Content", "Imported")
    assert not os.path.exists(os.path.join(content, name + ".uasset"))
    assert import_as(filename, kept) == [f"/Game/Imported/{kept}.{kept}"]
