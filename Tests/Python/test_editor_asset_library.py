"""unreal.EditorAssetLibrary on the engine's own content: found, loaded and listed as the project's
content is, and never changed."""
import os

import pytest

import editor_host
import unreal

ASSETS = unreal.EditorAssetLibrary
SHAPES = ("Cube", "Cylinder", "Plane", "Sphere")
CUBE = "/Engine/BasicShapes/Cube"


def warnings_of(log, of="LogEditorScripting"):
    return [text for category, verbosity, text in log.all() if category == of and verbosity in ("Warning", "Error")]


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


def test_engine_content_stays_through_the_plug_in_delete_asked_or_not(log):
    cube = ASSETS.load_asset(CUBE)
    editor_host.reset_dialogs()
    for show_confirmation in (False, True):
        editor_host.clear_log()
        assert unreal.PythonBPLib.delete_asset(CUBE, show_confirmation) is False, show_confirmation
        assert warnings_of(log, "LogObjectTools") == ["/Engine/BasicShapes/Cube.Cube is not deleted: the engine's content is read-only"]
        assert warnings_of(log, "VadadiDO") == []
    # Nothing is offered for deletion that would not be deleted.
    assert editor_host.message_dialogs() == []
    assert ASSETS.load_asset(CUBE) == cube
    assert ASSETS.does_asset_exist(CUBE) is True
    assert sorted(ASSETS.list_assets("/Engine/BasicShapes")) == ["/Engine/BasicShapes/{0}.{0}".format(shape) for shape in SHAPES]


REFERENCE_FORMS = [
    ("StaticMesh'/Engine/BasicShapes/Cube.Cube'", CUBE + ".Cube"),
    ("StaticMesh'/Engine/BasicShapes/Cube'", CUBE),
    ("/Script/Engine.StaticMesh'/Engine/BasicShapes/Cube.Cube'", CUBE + ".Cube"),
    ("Object'/Engine/BasicShapes/Cube.Cube'", CUBE + ".Cube"),
]


@pytest.mark.parametrize("reference, path", REFERENCE_FORMS)
def test_a_reference_to_an_asset_is_taken_wherever_its_path_is(log, reference, path):
    cube = unreal.load_object(None, CUBE + ".Cube")
    assert ASSETS.load_asset(reference) == cube
    assert ASSETS.does_asset_exist(reference) is True
    # The engine's own loading and finding take the path inside the quotes as they take the path.
    assert unreal.load_object(None, reference) == unreal.load_object(None, path)
    assert unreal.find_object(None, reference) == unreal.find_object(None, path)
    ASSETS.sync_browser_to_objects([reference])
    assert unreal.PythonBPLib.get_selected_assets_paths() == [CUBE]
    assert warnings_of(log) == []
    # The engine's content stays read-only by any name.
    assert ASSETS.delete_asset(reference) is False
    assert warnings_of(log) == ["Cannot delete '/Engine/BasicShapes/Cube': the engine's content is read-only."]


def test_a_reference_to_a_project_asset_saves_renames_and_deletes_it(log):
    tools = unreal.AssetToolsHelpers.get_asset_tools()
    for name in ("BP_Gate", "BP_Wall"):
        tools.create_asset(name, "/Game/Props", unreal.Blueprint, None)
        assert ASSETS.save_asset("Blueprint'/Game/Props/{0}.{0}'".format(name)) is True, name
    assert os.path.isfile(os.path.join(editor_host.project_dir(), "Content", "Props", "BP_Gate.uasset"))
    assert ASSETS.rename_asset("Blueprint'/Game/Props/BP_Wall'", "Blueprint'/Game/Walls/BP_Wall.BP_Wall'") is True
    assert ASSETS.load_asset("/Game/Walls/BP_Wall").get_path_name() == "/Game/Walls/BP_Wall.BP_Wall"
    assert ASSETS.delete_asset("Blueprint'/Game/Props/BP_Gate.BP_Gate'") is True
    assert ASSETS.does_asset_exist("/Game/Props/BP_Gate") is False
    assert warnings_of(log) == []


@pytest.mark.parametrize("path", ["StaticMesh'/Engine/BasicShapes/Cone.Cone'", "StaticMesh'/Engine/BasicShapes/Cube", "StaticMesh''"])
def test_a_reference_to_nothing_loads_nothing(log, path):
    assert ASSETS.load_asset(path) is None
    assert ASSETS.does_asset_exist(path) is False
