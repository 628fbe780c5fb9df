"""The editor world through unreal.PythonBPLib and unreal.PythonLevelLib: actors, components,
worlds and objects, outliner folders, selection and levels, on a new map per test."""
import os

import pytest

import editor_host
import unreal

lib = unreal.PythonBPLib
level_lib = unreal.PythonLevelLib
CUBE = "/Engine/BasicShapes/Cube.Cube"


@pytest.fixture
def world():
    editor_host.new_map()
    return lib.get_all_worlds()[0]


def lines(log, category="VadadiDO"):
    return [(verbosity, text) for cat, verbosity, text in log.all() if cat == category]


def xyz(vector):
    return (round(vector.x, 6), round(vector.y, 6), round(vector.z, 6))


def actor(path):
    return unreal.find_object(None, path)


def test_scene_from_the_host_is_seen_by_the_library(world):
    crate = actor(editor_host.spawn_static_mesh(CUBE, location=(0, 0, 50), label="Crate"))
    assert crate.get_world() == world
    assert crate.get_actor_label() == "Crate"
    assert xyz(crate.get_actor_location()) == (0, 0, 50)
    assert crate.get_root_component().get_editor_property("static_mesh").get_path_name() == CUBE
    assert lib.find_actors_by_label_name("CRATE", world) == [crate]
    assert lib.find_actor_by_name(crate.get_path_name(), world) == crate
    assert lib.get_all_worlds() == [world]


def test_spawning_places_selects_and_explains(world, log):
    placed = lib.spawn_actor_from_object(unreal.load_object(None, CUBE), unreal.Vector(100, 0, 0), unreal.Rotator(yaw=45), select_actors=True)
    assert placed.get_class() == unreal.StaticMeshActor.static_class()
    assert xyz(placed.get_actor_location()) == (100, 0, 0)
    assert round(placed.get_actor_rotation().yaw, 6) == 45
    assert editor_host.click_location() == [100, 0, 0]
    assert editor_host.selected_actors() == [placed.get_path_name()]
    camera = lib.spawn_actor_from_class(unreal.CameraActor, unreal.Vector(0, 0, 200), transient=True)
    assert lib.get_object_flags(camera) & 0x40
    assert editor_host.click_location() == [100, 0, 0]
    assert lib.spawn_actor_from_class(None, unreal.Vector()) is None
    assert lib.spawn_actor_from_object(None, unreal.Vector()) is None
    assert lib.spawn_actor_from_object(world, unreal.Vector()) is None
    assert lines(log) == [("Error", "SpawnActorFromClass. ActorClass is not valid."), ("Error", "ObjToUse is not valid."),
                          ("Warning", "No actor was spawned.")]


def test_components_are_added_attached_and_registered(world, log):
    crate = actor(editor_host.spawn_static_mesh(CUBE, location=(0, 0, 100)))
    root = crate.get_root_component()
    added = lib.add_component(unreal.StaticMeshComponent, crate, None, "Lid")
    assert added.get_name() == "Lid"
    assert added.get_attach_parent() == root
    assert added.is_registered()
    assert added in crate.get_instance_components()
    assert xyz(added.get_world_location()) == (0, 0, 100)
    assert lib.add_component(unreal.SceneComponent, crate, added).get_attach_parent() == added
    assert lib.add_component(unreal.SceneComponent, crate, None, "Lid") is None
    assert lib.add_component(None, crate, None) is None
    assert lib.add_component(unreal.SceneComponent, None, None) is None
    assert lines(log) == [("Error", "AddComponent. Name: Lid is already used in {}.".format(crate.get_name())),
                          ("Error", "AddComponent. ComponentClass is not valid.")]


def test_objects_of_a_world_and_the_play_in_editor_guard(world, log):
    crate = actor(editor_host.spawn_static_mesh(CUBE))
    objects = lib.get_all_objects(world, False)
    assert crate in objects and world in objects and crate.get_root_component() in objects
    assert lib.get_objects_by_class(world, unreal.StaticMeshActor) == [crate]
    assert lib.get_objects_by_class(world, None) == []
    editor_host.begin_play_in_editor()
    try:
        assert lib.get_all_objects(world, True) == []
        assert lib.get_objects_by_class(world, unreal.StaticMeshActor) == []
        assert lib.find_actors_by_label_name(crate.get_actor_label(), world) == []
        assert len(lib.get_all_worlds()) == 2
        assert lib.find_actor_by_name(crate.get_path_name(), world) == crate
    finally:
        editor_host.end_play_in_editor()
    assert lines(log, "KestrixUtils") == [("Error", "The Editor is currently in a play mode.")] * 3
    assert lines(log)[-3:] == [("Error", "CheckIfInEditorAndPIE")] * 3
    assert lib.get_objects_by_class(world, unreal.StaticMeshActor) == [crate]


def test_folders_and_selection(world, log):
    crate = actor(editor_host.spawn_static_mesh(CUBE, label="Crate"))
    lamp = actor(editor_host.spawn_static_mesh(CUBE, label="Lamp"))
    lib.create_folder_in_outliner(world, "Props/Boxes")
    lib.select_actor(crate, True, True)
    lib.set_selected_folder_path("Props/Boxes")
    assert lib.get_actors_from_folder(world, "Props/Boxes") == [crate]
    assert lib.get_actors_from_folder(world, "Props") == []
    assert lib.rename_folder_in_world(world, "Props", "Set") is True
    assert crate.get_folder_path() == "Set/Boxes"
    lamp.set_folder_path("Lights")
    assert lib.rename_folder_in_world(world, "Set", "Lights") is False
    assert lib.rename_folder_in_world(None, "Set", "Other") is False
    lib.delete_folder(world, "Set/Boxes")
    assert lib.get_actors_from_folder(world, "Set/Boxes") == [crate]

    assert lib.select_named_actor(lamp.get_name()) == lamp
    assert editor_host.selected_actors() == [lamp.get_path_name()]
    assert lib.select_named_actor("NoSuchActor") is None
    assert editor_host.selected_actors() == []
    lib.select_component(crate.get_root_component(), True)
    lib.select_component(lamp.get_root_component(), True)
    assert lib.get_selected_components() == [crate.get_root_component(), lamp.get_root_component()]
    lib.select_actor(lamp, True, False)
    lib.select_actor(None, True, True)
    lib.select_none()
    assert editor_host.selected_actors() == [] and lib.get_selected_components() == []
    assert lines(log) == [("Log", "Actor Selected, {}".format(lamp.get_name())), ("Warning", "Select named actor failed: NoSuchActor")]


def test_world_composition_export_and_levels(world, log, tmp_path):
    assert lib.enable_world_composition(world, True) is True
    settings = [obj for obj in lib.get_objects_by_class(world, unreal.WorldSettings)][0]
    assert settings.get_editor_property("enable_world_composition") is True
    assert lib.enable_world_composition(world, False) is False
    assert settings.get_editor_property("enable_world_composition") is False
    assert lib.enable_world_composition(None, True) is False

    crate = actor(editor_host.spawn_static_mesh(CUBE, label="Crate"))
    actor(editor_host.spawn_static_mesh(CUBE, label="Other"))
    target = str(tmp_path / "crate.obj")
    lib.export_map(crate, target, True)
    with open(target) as exported:
        text = exported.read().splitlines()
    assert "o Crate" in text and "o Other" not in text
    assert sum(1 for line in text if line.startswith("f ")) == 12

    forest = editor_host.add_streaming_level("/Game/Maps/Forest")
    levels = level_lib.get_levels(world)
    assert [level.get_path_name() for level in levels][1:] == [forest]
    assert level_lib.remove_level_from_world("nosuchlevel") is False
    assert level_lib.remove_level_from_world("FOREST") is True
    assert len(level_lib.get_levels(world)) == 1
    assert level_lib.get_levels(None) == []
    assert lines(log)[-1] == ("Warning", "GetLevels: WorldIn is None.")


def test_blueprint_and_component_helpers_on_missing_arguments(world, log):
    crate = actor(editor_host.spawn_static_mesh(CUBE))
    capture = lib.add_component(unreal.SphereReflectionCaptureComponent, crate, None)
    capture.set_editor_property("influence_radius", 640.0)
    lib.update_reflection_capture_preview_shape(capture)
    lib.update_reflection_capture_preview_shape(None)
    assert capture.get_editor_property("preview_influence_radius") == 640.0
    assert lib.apply_instance_changes_to_blueprint(crate) == 0
    assert lib.apply_instance_changes_to_blueprint(None) == 0
    assert lib.get_blueprint_generated_class(None) is None
    assert lib.get_anim_blueprint_generated_class(None) is None
    lib.set_anim_blueprint(None, None)
    lib.set_anim_blueprint(unreal.new_object(unreal.SkeletalMeshComponent, crate), None)
    assert lines(log) == [("Warning", "AnimBlueprint None."), ("Warning", "MeshComponent None."), ("Warning", "AnimBlueprint None.")]


def test_destroyed_actors_and_components_are_left_alone(world, log):
    crate = actor(editor_host.spawn_static_mesh(CUBE, label="Gone"))
    component = crate.get_root_component()
    crate.destroy_actor()
    lib.select_actor(crate, True, True)
    lib.select_component(component, True)
    assert editor_host.selected_actors() == [] and lib.get_selected_components() == []
    assert lib.add_component(unreal.SceneComponent, crate, None) is None
    assert lib.find_actor_by_name(crate.get_path_name(), world, False) is None
    assert lib.find_actors_by_label_name("Gone", world, False) == []
    lib.pilot_level_actor(crate)
    assert lib.get_pilot_level_actor() is None
    assert lines(log) == []
