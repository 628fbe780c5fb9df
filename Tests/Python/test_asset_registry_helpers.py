"""The asset registry as scripts reach it (unreal.AssetRegistryHelpers.get_asset_registry()), queried
on packages an editor saved and on package files a restarted editor finds."""
import pytest

import unreal

if not hasattr(unreal, "AssetRegistryHelpers"):
    pytest.skip("the asset registry's script helpers are not exposed to Python", allow_module_level=True)


def write_package(project_dir, path, class_path, imports=(), soft_imports=()):
    """A package file of <path> holding one asset of the class, naming the given packages."""
    name = path.rsplit("/", 1)[1]
    lines = ["KestrixPackage 2", f'Package "{path}"']
    lines += [f'Import "{target}"' for target in imports]
    lines += [f'SoftImport "{target}"' for target in soft_imports]
    lines += [f'Begin Object Class="{class_path}" Name="{name}" Outer="{path}"', "End Object", ""]
    file = project_dir / "Content" / (path[len("/Game/"):] + ".uasset")
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text("\n".join(lines))


def prepare(project_dir):
    write_package(project_dir, "/Game/Reg/Crate", "/Script/Engine.Blueprint", ["/Game/Reg/Sub/Wood"], ["/Game/Reg/Knock"])
    write_package(project_dir, "/Game/Reg/Sub/Wood", "/Script/Engine.Material")
    write_package(project_dir, "/Game/Reg/Knock", "/Script/Engine.DataTable")


SAVE = r'''
import unreal
stone = unreal.AssetToolsHelpers.get_asset_tools().create_asset("Stone", "/Game/Reg/Sub", unreal.Material, None)
assert unreal.EditorAssetLibrary.save_loaded_asset(stone)
'''

# Every query of the table, its answer as JSON on one line.
REPORT = r'''
import json, unreal
registry = unreal.AssetRegistryHelpers.get_asset_registry()
assert isinstance(registry, unreal.AssetRegistry)

def rows(assets):
    fields = ("object_path", "package_name", "package_path", "asset_name", "asset_class")
    return sorted([str(getattr(asset, field)) for field in fields] for asset in assets)

def options(soft, hard):
    return unreal.AssetRegistryDependencyOptions(include_soft_package_references=soft, include_hard_package_references=hard)

defaults = unreal.AssetRegistryDependencyOptions()
report = {
    "default options": [defaults.include_soft_package_references, defaults.include_hard_package_references],
    "path": rows(registry.get_assets_by_path("/Game/Reg")),
    "path recursive": rows(registry.get_assets_by_path("/Game/Reg", recursive=True, include_only_on_disk_assets=True)),
    "unknown path": rows(registry.get_assets_by_path("/Game/Nowhere", True)),
    "class": rows(registry.get_assets_by_class("Material")),
    "base class": rows(registry.get_assets_by_class("MaterialInterface")),
    "base class with sub-classes": rows(registry.get_assets_by_class("MaterialInterface", search_sub_classes=True)),
    "object path": rows([registry.get_asset_by_object_path("/Game/Reg/Sub/Stone.Stone")]),
    "missing object path": rows([registry.get_asset_by_object_path("/Game/Reg/Missing.Missing")]),
    "not an object path": rows([registry.get_asset_by_object_path("Stone", include_only_on_disk_assets=True)]),
    "dependencies": registry.get_dependencies("/Game/Reg/Crate", defaults),
    "hard dependencies": registry.get_dependencies("/Game/Reg/Crate", options(False, True)),
    "soft dependencies": registry.get_dependencies("/Game/Reg/Crate", options(True, False)),
    "no kind of dependency": registry.get_dependencies("/Game/Reg/Crate", options(False, False)),
    "dependencies of an unknown package": registry.get_dependencies("/Game/Nowhere/Thing", defaults),
    "referencers": registry.get_referencers("/Game/Reg/Knock", defaults),
    "hard referencers of a soft target": registry.get_referencers("/Game/Reg/Knock", options(False, True)),
    "hard referencers": registry.get_referencers("/Game/Reg/Sub/Wood", options(False, True)),
    "referencers of an unreferenced package": registry.get_referencers("/Game/Reg/Crate", defaults),
}
print("REPORT " + json.dumps(report, sort_keys=True))
'''

CRATE = ["/Game/Reg/Crate.Crate", "/Game/Reg/Crate", "/Game/Reg", "Crate", "Blueprint"]
KNOCK = ["/Game/Reg/Knock.Knock", "/Game/Reg/Knock", "/Game/Reg", "Knock", "DataTable"]
STONE = ["/Game/Reg/Sub/Stone.Stone", "/Game/Reg/Sub/Stone", "/Game/Reg/Sub", "Stone", "Material"]
WOOD = ["/Game/Reg/Sub/Wood.Wood", "/Game/Reg/Sub/Wood", "/Game/Reg/Sub", "Wood", "Material"]
INVALID = ["None"] * 5

EXPECTED = {
    "default options": [True, True],
    "path": [CRATE, KNOCK],
    "path recursive": [CRATE, KNOCK, STONE, WOOD],
    "unknown path": [],
    "class": [STONE, WOOD],
    "base class": [],
    "base class with sub-classes": [STONE, WOOD],
    "object path": [STONE],
    "missing object path": [INVALID],
    "not an object path": [INVALID],
    "dependencies": ["/Game/Reg/Sub/Wood", "/Game/Reg/Knock"],
    "hard dependencies": ["/Game/Reg/Sub/Wood"],
    "soft dependencies": ["/Game/Reg/Knock"],
    "no kind of dependency": [],
    "dependencies of an unknown package": [],
    "referencers": ["/Game/Reg/Crate"],
    "hard referencers of a soft target": [],
    "hard referencers": ["/Game/Reg/Crate"],
    "referencers of an unreferenced package": [],
}


def test_queries_on_saved_and_scanned_assets_give_the_same_answers_after_a_restart(editor_report, tmp_path):
    project = tmp_path / "Project"
    prepare(project)
    saved = editor_report(project, SAVE + REPORT)
    assert saved == EXPECTED
    assert (project / "Content" / "Reg" / "Sub" / "Stone.uasset").is_file()
    assert editor_report(project, REPORT) == saved
