"""Builds a small material through the editor's scripting functions and reads it back through
unreal.PythonMaterialLib: its connections, its JSON report, its shader maps and its HLSL."""
import json

import unreal

lib = unreal.PythonMaterialLib
mel = unreal.MaterialEditingLibrary

material = unreal.new_object(unreal.Material, name="M_Demo")
texture = unreal.new_object(unreal.Texture2D, name="T_Bricks")
sample = mel.create_material_expression(material, unreal.MaterialExpressionTextureSample, -400, 0)
sample.set_editor_property("texture", texture)
tint = mel.create_material_expression(material, unreal.MaterialExpressionConstant, -400, 200)
tint.set_editor_property("r", 0.5)
multiply = mel.create_material_expression(material, unreal.MaterialExpressionMultiply, -200, 0)
switch = mel.create_material_expression(material, unreal.MaterialExpressionStaticSwitchParameter, -100, 0)
switch.set_editor_property("parameter_name", "UseTint")
switch.set_editor_property("default_value", True)
lib.connect_material_expressions(sample, "RGB", multiply, "A")
lib.connect_material_expressions(tint, "", multiply, "B")
lib.connect_material_expressions(multiply, "", switch, "True")
lib.connect_material_expressions(sample, "RGB", switch, "False")
lib.connect_material_property(switch, "", "MP_BaseColor")
lib.connect_material_property(sample, "R", "MP_Roughness")

print("Connections:")
for c in lib.get_material_connections(material):
    print(f"  [{c.left_expression_index}].{c.left_output_name or c.left_output_index} -> "
          f"[{c.right_expression_index}].{c.right_expression_input_name}")
print("Report:")
print(lib.get_material_content(material))
shader_maps = json.loads(lib.get_shader_map_info(material, "PCD3D_SM5"))["Material"]["ShaderMaps"]
for shader_map in shader_maps:
    for shader in shader_map["Shaders"]:
        print(f"  {shader['VFType']} {shader['FrequencyType']} {shader['Name']}: "
              f"{shader['NumInstructions']} instructions, {shader['TextureSamplersNum']} samplers, {shader['CodeSize']} bytes")
ok, hlsl = lib.get_hlsl_code(material)
print("HLSL:" if ok else "HLSL (failed):")
print(hlsl)
