"""Builds a small scene in the editor world, selects and folders it, traces against it and saves
a picture of the level viewport: python demo_world.py <picture.png>"""
import sys

import editor_host
import unreal

lib = unreal.PythonBPLib
picture = sys.argv[1] if len(sys.argv) > 1 else "viewport.png"
world = lib.get_all_worlds()[0]

# A floor, a box and a pillar from the engine's basic shapes.
cube = unreal.load_object(None, "/Engine/BasicShapes/Cube.Cube")
cylinder = unreal.load_object(None, "/Engine/BasicShapes/Cylinder.Cylinder")
floor = lib.spawn_actor_from_object(cube, unreal.Vector(0, 0, -10))
floor.set_actor_scale3d(unreal.Vector(8, 8, 0.2))
box = lib.spawn_actor_from_object(cube, unreal.Vector(0, -120, 50), unreal.Rotator(yaw=30), select_actors=True)
pillar = lib.spawn_actor_from_object(cylinder, unreal.Vector(150, 100, 100))
pillar.set_actor_scale3d(unreal.Vector(1, 1, 2))
for actor, label in ((floor, "Floor"), (box, "Box"), (pillar, "Pillar")):
    actor.set_actor_label(label)

lib.create_folder_in_outliner(world, "Demo/Props")
lib.select_actor(pillar, True, True)
lib.set_selected_folder_path("Demo/Props")
print("Props folder:", [a.get_actor_label() for a in lib.get_actors_from_folder(world, "Demo/Props")])

# Heights under a grid, drawn as persistent debug lines.
x_count, y_count, samples = lib.sample_heights(world, unreal.Vector(0, 0, 0), 400, 400, 50, 1000, "BlockAll", 3, 0.0, -100.0)
print("Sampled {} x {} heights; highest {:.1f}".format(x_count, y_count, max(s.z for s in samples)))

lib.set_level_viewport_camera_info(unreal.Vector(-700, -450, 450), unreal.Rotator(pitch=-30, yaw=33))
editor_host.set_viewport_size(960, 540)
if editor_host.save_viewport_picture(picture):
    print("Saved the viewport picture to", picture)
