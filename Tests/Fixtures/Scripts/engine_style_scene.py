"""A scene script written as it is written for the engine's editor: engine content loaded through the
asset library, actors placed with positional rotators, a material wired with the engine's enum
spellings, a mesh imported through a task filled by attributes. Prints what it made as one JSON line
after "REPORT ": python engine_style_scene.py <mesh file>"""
import json
import sys

import unreal

mesh_file = sys.argv[1]
report = {}

# Engine content is found and loaded like the project's own.
cube = unreal.EditorAssetLibrary.load_asset("/Engine/BasicShapes/Cube")
report["cube_exists"] = unreal.EditorAssetLibrary.does_asset_exist("/Engine/BasicShapes/Cube")
report["cube"] = cube.get_path_name()
report["cube_lods"] = cube.get_num_lods()

# A ring of cubes, each turned about its up axis: Rotator(roll, pitch, yaw).
rotations = []
for index in range(4):
    actor = unreal.PythonBPLib.spawn_actor_from_object(cube, unreal.Vector(index * 200.0, 0.0, 50.0), unreal.Rotator(0.0, 0.0, index * 30.0))
    rotation = actor.get_actor_rotation()
    rotations.append([round(rotation.roll, 3), round(rotation.pitch, 3), round(rotation.yaw, 3)])
report["rotations"] = rotations

# A red material: a constant wired into the base colour, unlit.
tools = unreal.AssetToolsHelpers.get_asset_tools()
material = tools.create_asset("M_Red", "/Game/EngineStyle", unreal.Material, None)
red = unreal.MaterialEditingLibrary.create_material_expression(material, unreal.MaterialExpressionConstant3Vector, -300, 0)
red.set_editor_property("constant", unreal.LinearColor(1.0, 0.0, 0.0, 1.0))
report["wired"] = unreal.MaterialEditingLibrary.connect_material_property(red, "", unreal.MaterialProperty.MP_BASE_COLOR)
material.set_editor_property("shading_model", unreal.MaterialShadingModel.MSM_UNLIT)
report["shading_model"] = material.get_editor_property("shading_model").name
constant = red.get_editor_property("constant")
report["constant"] = [constant.r, constant.g, constant.b, constant.a]

# A mesh imported by a task filled through its attributes; what it imported is read-only.
task = unreal.AssetImportTask()
task.filename = mesh_file
task.destination_path = "/Game/EngineStyle"
task.automated = True
task.save = True
tools.import_asset_tasks([task])
report["imported"] = list(task.imported_object_paths)
try:
    task.imported_object_paths = []
    report["read_only_refused"] = False
except AttributeError:
    report["read_only_refused"] = True

print("REPORT " + json.dumps(report))
