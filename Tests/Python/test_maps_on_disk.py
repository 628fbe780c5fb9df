"""A map made and saved by one editor, opened by the next ones with its actors and their properties."""
import json

import pytest

import unreal

if not hasattr(unreal, "EditorLevelLibrary"):
    pytest.skip("the editor's level library is not exposed to Python", allow_module_level=True)

BUILD = r'''
import unreal
lib = unreal.PythonBPLib
assert unreal.EditorLevelLibrary.new_level("/Game/Maps/Yard")
crate = lib.spawn_actor_from_object(unreal.load_object(None, "/Engine/BasicShapes/Cube.Cube"), unreal.Vector(500, 0, 50), unreal.Rotator(yaw=30))
crate.set_actor_label("Crate")
crate.set_folder_path("Props")
crate.get_root_component().set_editor_property("relative_scale3d", unreal.Vector(2, 1, 1))
lamp = lib.spawn_actor_from_class(unreal.PointLight, unreal.Vector(0, 0, 300))
lamp.set_actor_label("Lamp")
lamp.get_editor_property("light_component").set_editor_property("intensity", 42.0)
assert unreal.EditorLevelLibrary.save_current_level()
'''

# Prints what the open map holds, as one JSON line.
REPORT = r'''
import json, unreal
lib = unreal.PythonBPLib
assert unreal.EditorLevelLibrary.load_level("/Game/Maps/Yard")
world = lib.get_all_worlds()[0]
crate = lib.find_actors_by_label_name("Crate", world)[0]
lamp = lib.find_actors_by_label_name("Lamp", world)[0]
location, rotation, scale = crate.get_actor_location(), crate.get_actor_rotation(), crate.get_root_component().get_editor_property("relative_scale3d")
report = {
    "world": world.get_path_name(),
    "crate": [round(location.x, 3), round(location.y, 3), round(location.z, 3), round(rotation.yaw, 3), round(scale.x, 3)],
    "folder": str(crate.get_folder_path()),
    "mesh": crate.get_root_component().get_editor_property("static_mesh").get_path_name(),
    "intensity": round(lamp.get_editor_property("light_component").get_editor_property("intensity"), 3),
}
print("REPORT " + json.dumps(report, sort_keys=True))
'''


def test_a_map_and_its_actors_come_back_in_the_next_editor(editor_report, tmp_path):
    project = tmp_path / "Project"
    saved = editor_report(project, BUILD + REPORT)
    assert (project / "Content" / "Maps" / "Yard.umap").is_file()
    assert not (project / "Content" / "Maps" / "Yard.uasset").exists()
    assert saved == {"world": "/Game/Maps/Yard.Yard", "crate": [500, 0, 50, 30, 2], "folder": "Props",
                     "mesh": "/Engine/BasicShapes/Cube.Cube", "intensity": 42}
    assert editor_report(project, REPORT) == saved


def test_a_map_path_that_is_not_a_package_or_names_no_map_is_refused():
    assert not unreal.EditorLevelLibrary.new_level("/Game/Maps/Bad:Name")
    assert not unreal.EditorLevelLibrary.load_level("/Game/Maps/NoSuchMap")


BUILD_LIDDED = r'''
import unreal
lib = unreal.PythonBPLib
assert unreal.EditorLevelLibrary.new_level("/Game/Maps/Lidded")
crate = lib.spawn_actor_from_object(unreal.load_object(None, "/Engine/BasicShapes/Cube.Cube"), unreal.Vector(0, 0, 50), unreal.Rotator())
crate.set_actor_label("Crate")
lib.add_component(unreal.SceneComponent, crate, None, "Lid").set_relative_location(unreal.Vector(0, 0, 100))
assert unreal.EditorLevelLibrary.save_current_level()
'''

REPORT_LIDDED = r'''
import json, unreal
lib = unreal.PythonBPLib
assert unreal.EditorLevelLibrary.load_level("/Game/Maps/Lidded")
crate = lib.find_actors_by_label_name("Crate", lib.get_all_worlds()[0])[0]
root = crate.get_root_component()
lid = [c for c in crate.get_components_by_class(unreal.SceneComponent) if c.get_name() == "Lid"][0]
parents = [c.get_attach_parent().get_name() if c.get_attach_parent() else None for c in (root, lid)]
print("REPORT " + json.dumps({"parents": parents, "lid": lid.get_world_location().z}))
'''


def attach_root_to_lid(umap):
    """Rewrites the saved map so that the crate's root component is attached to its own child."""
    lines = umap.read_text().splitlines()
    begins = {line.split('Name="')[1].split('"')[0]: index for index, line in enumerate(lines) if line.startswith("Begin Object ")}
    lid = begins["Lid"]
    parent_line = next(line for line in lines[lid:] if line.startswith("\tAttachParent="))
    root_path = parent_line.split("'")[1]
    cut = max(root_path.rfind("."), root_path.rfind(":")) + 1
    lid_class = lines[lid].split('Class="')[1].split('"')[0].rsplit(".", 1)[1]
    root_parent = next(index for index in range(begins[root_path[cut:]], len(lines)) if lines[index].startswith("\tAttachParent="))
    lines[root_parent] = "\tAttachParent=\"{}'{}Lid'\"".format(lid_class, root_path[:cut])
    umap.write_text("\n".join(lines) + "\n")


def test_a_map_whose_components_are_attached_in_a_loop_loads_with_the_loop_refused(editor_report, run_editor, tmp_path):
    project = tmp_path / "Project"
    assert editor_report(project, BUILD_LIDDED + REPORT_LIDDED) == {"parents": [None, "StaticMeshComponent0"], "lid": 150}
    attach_root_to_lid(project / "Content" / "Maps" / "Lidded.umap")
    code, out, _ = run_editor("-ExecutePythonScript=" + REPORT_LIDDED, project=project)
    assert code == 0, out
    refused = [line for line in out.splitlines() if "is attached to itself through a loop of attachments" in line]
    assert len(refused) == 1, out
    report = json.loads(next(line for line in out.splitlines() if line.startswith("LogPython: REPORT "))[len("LogPython: REPORT "):])
    assert report["parents"].count(None) == 1, "one attachment of the loop is refused, the other kept"


def retype_level(umap):
    """The map's level object made of another class."""
    umap.write_text(umap.read_text().replace('Class="/Script/Engine.Level" Name="PersistentLevel"', 'Class="/Script/Engine.WorldSettings" Name="PersistentLevel"'))


def list_settings_as_level(umap):
    """The world's level list naming its settings actor in place of its level."""
    lines = umap.read_text().splitlines()
    levels = next(index for index, line in enumerate(lines) if line.startswith("\tLevels="))
    lines[levels] = "\tLevels=\"(WorldSettings'/Game/Maps/Yard.Yard:PersistentLevel.WorldSettings')\""
    umap.write_text("\n".join(lines) + "\n")


# Reads the damaged map as an asset, has the level library open it as the editor's map, then
# changes map twice (each change closes the world open before it).
OPEN_DAMAGED = r'''
import json, unreal
lib = unreal.PythonBPLib
before = lib.get_all_worlds()[0].get_path_name()
assert unreal.EditorAssetLibrary.load_asset("/Game/Maps/Yard") is not None
loaded = unreal.EditorLevelLibrary.load_level("/Game/Maps/Yard")
kept = lib.get_all_worlds()[0].get_path_name() == before
assert unreal.EditorLevelLibrary.new_level("/Game/Maps/Next")
assert unreal.EditorLevelLibrary.new_level("/Game/Maps/Last")
print("REPORT " + json.dumps({"loaded": loaded, "kept": kept}))
'''


@pytest.mark.parametrize("damage, problem", [
    (retype_level, "its world has no persistent level of its own"),
    (list_settings_as_level, "its persistent level is not first in the world's levels"),
])
def test_a_map_without_the_objects_a_map_needs_is_refused_and_the_world_kept(run_editor, tmp_path, damage, problem):
    project = tmp_path / "Project"
    code, out, err = run_editor("-ExecutePythonScript=" + BUILD, project=project)
    assert code == 0, out + err
    umap = project / "Content" / "Maps" / "Yard.umap"
    damage(umap)
    code, out, err = run_editor("-ExecutePythonScript=" + OPEN_DAMAGED, project=project)
    assert code == 0, out + err
    report = json.loads(next(line for line in out.splitlines() if line.startswith("LogPython: REPORT "))[len("LogPython: REPORT "):])
    assert report == {"loaded": False, "kept": True}
    refused = [line for line in out.splitlines() if line.startswith("LogFileHelpers: Warning: Cannot open the map /Game/Maps/Yard from ")]
    assert [line.endswith(f"/Content/Maps/Yard.umap: {problem}") for line in refused] == [True], out
