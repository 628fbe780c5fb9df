"""unreal.EditorAssetLibrary on the engine's own content: found, loaded and listed as the project's
content is, and never changed."""
import os

import editor_host
import unreal

ASSETS = unreal.EditorAssetLibrary
SHAPES = ("Cube", "Cylinder", "Plane", "Sphere")
CUBE = "/Engine/BasicShapes/Cube"


def warnings_of(log):
    return [text for category, verbosity, text in log.all() if category == "LogEditorScripting" and verbosity in ("Warning", "Error")]


def test_engine_content_is_found_loaded_and_listed_by_every_reading_function(log):
    cube = unreal.load_object(None, CUBE + ".Cube")
    for path in (CUBE, CUBE + ".Cube"):
        assert ASSETS.does_asset_exist(path) is True, path
        assert ASSETS.load_asset(path) == cube, path
    assert sorted(ASSETS.list_assets("/Engine/BasicShapes")) == ["/Engine/BasicShapes/{0}.{0}".format(shape) for shape in SHAPES]
    assert sorted(ASSETS.list_assets("/Engine")) == sorted(ASSETS.list_assets("/Engine/BasicShapes"))

    unreal.EditorLevelLibrary.new_level("/Game/Maps/Shapes")
    unreal.PythonBPLib.spawn_actor_from_object(cube, unreal.Vector(0, 0, 0))
    assert unreal.EditorLevelLibrary.save_current_level() is True
    assert ASSETS.find_package_referencers_for_asset(CUBE) == ["/Game/Maps/Shapes"]

    ASSETS.sync_browser_to_objects([CUBE])
    assert unreal.PythonBPLib.get_selected_assets_paths() == [CUBE]
    assert warnings_of(log) == []

    # A shape the engine does not have is missing, as a missing asset of the project is.
    assert ASSETS.does_asset_exist("/Engine/BasicShapes/Cone") is False
    assert ASSETS.load_asset("/Engine/BasicShapes/Cone") is None


def test_engine_content_is_never_saved_renamed_deleted_or_duplicated_into(log):
    cube = ASSETS.load_asset(CUBE)
    unreal.AssetToolsHelpers.get_asset_tools().create_asset("BP_Door", "/Game/Props", unreal.Blueprint, None)
    assert ASSETS.save_asset("/Game/Props/BP_Door") is True
    read_only = "the engine's content is read-only."
    cases = [
        (lambda: ASSETS.save_asset(CUBE, False), "Cannot save '/Engine/BasicShapes/Cube': " + read_only),
        (lambda: ASSETS.save_asset(CUBE), "Cannot save '/Engine/BasicShapes/Cube': " + read_only),
        (lambda: ASSETS.save_loaded_asset(cube, False), "Cannot save '/Engine/BasicShapes/Cube': " + read_only),
        (lambda: ASSETS.rename_asset(CUBE, "/Game/Shapes/Cube"), "Cannot rename '/Engine/BasicShapes/Cube': " + read_only),
        (lambda: ASSETS.rename_asset("/Game/Props/BP_Door", "/Engine/Props/BP_Door"), "Cannot rename into '/Engine/Props/BP_Door': " + read_only),
        (lambda: ASSETS.rename_directory("/Engine/BasicShapes", "/Game/Shapes"), "Cannot rename '/Engine/BasicShapes/': " + read_only),
        (lambda: ASSETS.rename_directory("/Game/Props", "/Engine/Props"), "Cannot rename into '/Engine/Props/': " + read_only),
        (lambda: ASSETS.duplicate_asset("/Game/Props/BP_Door", "/Engine/Props/BP_Door"), "Cannot duplicate into '/Engine/Props/BP_Door': " + read_only),
        (lambda: ASSETS.delete_asset(CUBE), "Cannot delete '/Engine/BasicShapes/Cube': " + read_only),
    ]
    for call, warning in cases:
        editor_host.clear_log()
        assert not call(), warning
        assert warnings_of(log) == [warning]

    assert ASSETS.load_asset(CUBE) == cube
    assert sorted(ASSETS.list_assets("/Engine/BasicShapes")) == ["/Engine/BasicShapes/{0}.{0}".format(shape) for shape in SHAPES]
    assert ASSETS.does_asset_exist("/Game/Props/BP_Door") is True
    assert ASSETS.list_assets("/Engine/Props") == []
    # Engine content copied into the project is the project's own.
    copy = ASSETS.duplicate_asset(CUBE, "/Game/Shapes/MyCube")
    assert copy.get_path_name() == "/Game/Shapes/MyCube.MyCube"
    assert ASSETS.save_loaded_asset(copy) is True
    assert os.path.isfile(os.path.join(editor_host.project_dir(), "Content", "Shapes", "MyCube.uasset"))
