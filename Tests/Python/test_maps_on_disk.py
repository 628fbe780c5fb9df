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


# What a map holds as a script sees it opened: every actor with its class, name, label, folder,
# transform and components, and the values set on the crate and the lamp.
ACTORS_OF = r'''
import json, unreal
lib = unreal.PythonBPLib

def actors_of(world):
    rows = []
    for actor in lib.get_objects_by_class(world, unreal.Actor):
        location, rotation = actor.get_actor_location(), actor.get_actor_rotation()
        root = actor.get_root_component()
        row = {"class": actor.get_class().get_name(), "name": actor.get_name(), "label": str(actor.get_actor_label()),
               "folder": str(actor.get_folder_path()), "location": [location.x, location.y, location.z],
               "rotation": [rotation.pitch, rotation.yaw, rotation.roll],
               "scale": [root.get_editor_property("relative_scale3d").x] if root else [],
               "components": sorted(c.get_name() for c in actor.get_components_by_class(unreal.ActorComponent))}
        if isinstance(actor, unreal.StaticMeshActor):
            row["mesh"] = root.get_editor_property("static_mesh").get_path_name()
        if isinstance(actor, unreal.PointLight):
            row["intensity"] = actor.get_editor_property("light_component").get_editor_property("intensity")
        rows.append(row)
    return sorted(rows, key=lambda row: row["name"])
'''

# Saves two maps with their actors, changes each without saving it again, then opens a third map;
# reports what each map held and its file when it was saved.
BUILD_CLOSED_MAPS = ACTORS_OF + r'''
import editor_host, os
levels = unreal.EditorLevelLibrary
assets = unreal.EditorAssetLibrary
cube = unreal.load_object(None, "/Engine/BasicShapes/Cube.Cube")
saved = {}
held = {}
for name, x in (("A", 100.0), ("B", 200.0)):
    assert levels.new_level("/Game/Maps/" + name)
    crate = lib.spawn_actor_from_object(cube, unreal.Vector(x, 0, 50), unreal.Rotator(yaw=30))
    crate.set_actor_label("Crate")
    crate.set_folder_path("Props")
    lamp = lib.spawn_actor_from_class(unreal.PointLight, unreal.Vector(0, x, 300))
    lamp.set_actor_label("Lamp")
    lamp.get_editor_property("light_component").set_editor_property("intensity", x)
    assert levels.save_current_level()
    world = lib.get_all_worlds()[0]
    with open(os.path.join(editor_host.project_dir(), "Content", "Maps", name + ".umap")) as umap:
        saved[name] = {"actors": actors_of(world), "file": umap.read()}
    lib.spawn_actor_from_class(unreal.PointLight, unreal.Vector()).set_actor_label("Unsaved")
    held[name] = world
assert levels.new_level("/Game/Maps/Other")
'''

MAPS = ("/Game/Maps/A", "/Game/Maps/B")


def saved_by_path(only_if_is_dirty):
    return f"results = [assets.save_asset(path, {only_if_is_dirty}) for path in {MAPS}]\n"


def saved_after_loading(only_if_is_dirty):
    return f"results = [assets.load_asset(path) is not None and assets.save_asset(path, {only_if_is_dirty}) for path in {MAPS}]\n"


def saved_as_listed(only_if_is_dirty):
    return (f"listed = sorted(assets.list_assets('/Game/Maps'))\n"
            f"assert listed == ['/Game/Maps/A.A', '/Game/Maps/B.B', '/Game/Maps/Other.Other'], listed\n"
            f"results = [assets.save_asset(path, {only_if_is_dirty}) for path in listed]\n")


def saved_from_held_worlds(only_if_is_dirty):
    return ("results = []\n"
            "for name in ('A', 'B'):\n"
            "    try:\n"
            f"        results.append(assets.save_loaded_asset(held[name], {only_if_is_dirty}))\n"
            "    except RuntimeError as error:\n"
            "        results.append(str(error))\n")


def destroyed(name):
    return f"save_loaded_asset: argument 'asset_to_save' refers to the object '/Game/Maps/{name}.{name}', which has been destroyed"


# Opens each map in a new editor and reports what it holds.
REOPEN_CLOSED_MAPS = ACTORS_OF + r'''
reopened = {}
for name in ("A", "B"):
    assert unreal.EditorLevelLibrary.load_level("/Game/Maps/" + name)
    reopened[name] = actors_of(lib.get_all_worlds()[0])
print("REPORT " + json.dumps(reopened))
'''


@pytest.mark.parametrize("only_if_is_dirty", [True, False])
@pytest.mark.parametrize("save, results", [
    (saved_by_path, [True, True]),
    (saved_after_loading, [True, True]),
    (saved_as_listed, [True, True, True]),
    (saved_from_held_worlds, [destroyed("A"), destroyed("B")]),
])
def test_a_closed_map_saved_by_its_path_keeps_its_actors_across_a_restart(editor_report, tmp_path, save, results, only_if_is_dirty):
    project = tmp_path / "Project"
    report = BUILD_CLOSED_MAPS + save(only_if_is_dirty) + "print('REPORT ' + json.dumps({'saved': saved, 'results': results}))\n"
    built = editor_report(project, report)
    assert built["results"] == results
    for name in ("A", "B"):
        assert (project / "Content" / "Maps" / f"{name}.umap").read_text() == built["saved"][name]["file"], name
    labels = [sorted(row["label"] for row in built["saved"][name]["actors"]) for name in ("A", "B")]
    assert labels == [["Crate", "Lamp", "WorldSettings"]] * 2
    reopened = editor_report(project, REOPEN_CLOSED_MAPS)
    assert reopened == {name: built["saved"][name]["actors"] for name in ("A", "B")}
