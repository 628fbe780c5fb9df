"""Material graphs built, read, compiled and selected through unreal.PythonMaterialLib."""
import itertools
import json

import pytest

import editor_host
import unreal

if not hasattr(unreal, "PythonMaterialLib"):
    pytest.skip("unreal.PythonMaterialLib is not exposed to Python", allow_module_level=True)

lib = unreal.PythonMaterialLib
mel = unreal.MaterialEditingLibrary
_numbers = itertools.count()


def records(connections):
    return [(c.left_expression_index, c.left_output_index, c.left_output_name,
             c.right_expression_index, c.right_expression_input_index, c.right_expression_input_name) for c in connections]


@pytest.fixture
def demo():
    """The README's material: a texture sample times a constant behind a static switch into Base Color,
    the sample's red channel into Roughness."""
    material = unreal.new_object(unreal.Material, name=f"M_PyDemo{next(_numbers)}")
    texture = unreal.new_object(unreal.Texture2D, name=f"T_PyBricks{next(_numbers)}")
    sample = mel.create_material_expression(material, unreal.MaterialExpressionTextureSample, -400, 0)
    sample.set_editor_property("texture", texture)
    tint = mel.create_material_expression(material, unreal.MaterialExpressionConstant, -400, 200)
    tint.set_editor_property("r", 0.5)
    multiply = mel.create_material_expression(material, unreal.MaterialExpressionMultiply, -200, 0)
    switch = mel.create_material_expression(material, unreal.MaterialExpressionStaticSwitchParameter, -100, 0)
    switch.set_editor_property("parameter_name", "UseTint")
    switch.set_editor_property("default_value", True)
    assert lib.connect_material_expressions(sample, "RGB", multiply, "A")
    assert lib.connect_material_expressions(tint, "", multiply, "B")
    assert lib.connect_material_expressions(multiply, "", switch, "True")
    assert lib.connect_material_expressions(sample, "RGB", switch, "False")
    assert lib.connect_material_property(switch, "", "MP_BaseColor")
    assert lib.connect_material_property(sample, "R", "MP_Roughness")
    return material, sample, tint, multiply, switch


def test_a_script_builds_a_material_and_reads_its_connections_and_report(demo):
    material, sample, tint, multiply, switch = demo
    assert records(lib.get_material_connections(material)) == [
        (3, 0, "None", -1, -1, "MP_BaseColor"), (2, 0, "None", 3, 0, "True"), (0, 0, "RGB", 3, 1, "False"),
        (0, 0, "RGB", 2, 0, "A"), (1, 0, "None", 2, 1, "B"), (0, 1, "R", -1, -1, "MP_Roughness")]
    report = json.loads(lib.get_material_content(material))
    assert list(report) == ["MaterialRoot", "PathName", "Expressions", "Connections"]
    assert [e["Class"] for e in report["Expressions"]] == [
        "MaterialExpressionTextureSample", "MaterialExpressionConstant", "MaterialExpressionMultiply", "MaterialExpressionStaticSwitchParameter"]
    assert report["Connections"][0]["RightExpressionInputName"] == "MP_BaseColor"
    assert lib.get_material_expression_input_names(sample) == ["UVs", "Tex", "Level"]
    assert lib.get_material_expression_captions(switch) == ["Switch Param (True)", "'UseTint'"]

    # The editing library's own functions wire the graph as well.
    constant = mel.create_material_expression(material, unreal.MaterialExpressionConstant)
    assert mel.connect_material_property(constant, "", 6)  # MP_Metallic
    assert records(lib.get_material_connections(material))[-2] == (4, 0, "None", -1, -1, "MP_Metallic")
    assert lib.disconnect_material_property(material, "MP_Metallic")


def test_a_script_compiles_the_material_and_reads_its_hlsl(demo, log):
    material = demo[0]
    report = json.loads(lib.get_shader_map_info(material, "PCD3D_SM5"))
    shader_maps = report["Material"]["ShaderMaps"]
    assert [m["ShaderMapName"] for m in shader_maps] == [material.get_path_name()]
    assert [s["FrequencyType"] for s in shader_maps[0]["Shaders"]] == ["Vertex", "Pixel", "Vertex"]
    assert shader_maps[0]["Shaders"][1]["TextureSamplersNum"] == 1
    assert lib.get_shader_map_info(material, "Nowhere") == ""
    assert log.has("VadadiDO", "Warning", "Can't find EShaderPlatform: Nowhere, All Possible Platform Str: ")

    ok, source = lib.get_hlsl_code(material)
    assert ok and "PixelMaterialInputs.BaseColor = " in source and "\r" not in source
    assert len(lib.get_all_referenced_expressions(material)) == 4


def test_a_script_sets_static_switches_and_the_shading_model(demo, log):
    material = demo[0]
    assert [(s.name, s.value, s.override) for s in lib.get_static_switch_parameter_values(material)] == [("UseTint", True, False)]
    instance = unreal.new_object(unreal.MaterialInstanceConstant, name=f"MI_Py{next(_numbers)}")
    instance.set_editor_property("parent", material)
    lib.set_static_switch_parameters_values(instance, ["UseTint"], [False], [True])
    assert [(s.name, s.value, s.override) for s in lib.get_static_switch_parameter_values(instance)] == [("UseTint", False, True)]
    assert lib.get_static_parameters_summary(instance) == ([1, 0, 0, 0], ["StaticSwitchParameters", "StaticComponentMaskParameters", "TerrainLayerWeightParameters", "MaterialLayers"])
    assert len(lib.get_all_referenced_expressions(instance)) == 4

    lib.set_shading_model(material, 13)
    assert log.has("VadadiDO", "Warning", "invalid shadingModelValue 13 max MSM_NUM = 13")
    lib.set_shading_model(material, 0)
    assert int(material.get_editor_property("shading_model")) == 0  # MSM_Unlit


def test_the_selection_of_an_open_material_editor(demo, log):
    material, sample, tint, multiply, switch = demo
    assert lib.get_selected_nodes_in_material_editor(material) == []
    assert editor_host.open_asset_editor(material.get_path_name())
    assert "Print Material Packages" in editor_host.material_editor_menu(material.get_path_name())
    assert editor_host.select_material_editor_nodes(material.get_path_name(), [sample.get_path_name(), switch.get_path_name()], True) == 3
    paths = lambda objects: [o.get_path_name() for o in objects]
    assert paths(lib.get_selected_material_nodes(material)) == paths([sample, switch])
    assert log.has("VadadiDO", "Log", "Selected Material nodes count: 2, Matget_editing_nodeserialRootNode selected: True")
    assert paths(lib.get_selected_nodes_in_material_editor(material)) == paths([sample, switch])
    editing = lib.get_editing_materials_from_mat(material)
    assert len(editing) == 2 and editing[0].get_path_name() == material.get_path_name()
    editor_host.close_asset_editor(material.get_path_name())
    assert lib.get_selected_nodes_in_material_editor(material) == []


def test_functions_that_call_each_other_give_each_expression_and_switch_once():
    first, second = (unreal.new_object(unreal.MaterialFunction, name=f"MF_PyCalling{next(_numbers)}") for _ in range(2))
    for function in (first, second):
        switch = mel.create_material_expression_in_function(function, unreal.MaterialExpressionStaticSwitchParameter)
        switch.set_editor_property("parameter_name", "Use" + function.get_name())
    for caller, called in ((first, second), (second, first)):
        call = mel.create_material_expression_in_function(caller, unreal.MaterialExpressionMaterialFunctionCall)
        call.set_editor_property("material_function", called)
    expressions = lib.get_material_function_expressions(first, True)
    assert [e.get_outer().get_name() for e in expressions] == [second.get_name()] * 2 + [first.get_name()] * 2
    switches = lib.get_mf_static_switch_parameter(first)
    assert sorted(s.name for s in switches) == sorted("Use" + f.get_name() for f in (first, second))


def test_switches_in_called_functions_are_parameters_of_the_material_and_its_instances():
    """The material calls MF_Wet twice and MF_Loop once; MF_Loop and MF_Wet call each other. Each
    function's switch is listed once, an instance overrides the one inside MF_Wet, and the instance's
    HLSL takes the switch's other input."""
    wet, loop = (unreal.new_object(unreal.MaterialFunction, name=f"MF_PySwitches{next(_numbers)}") for _ in range(2))
    switch = mel.create_material_expression_in_function(wet, unreal.MaterialExpressionStaticSwitchParameter)
    switch.set_editor_property("parameter_name", "Wet")
    switch.set_editor_property("default_value", True)
    for value, pin in ((0.25, "True"), (0.75, "False")):
        constant = mel.create_material_expression_in_function(wet, unreal.MaterialExpressionConstant)
        constant.set_editor_property("r", value)
        assert mel.connect_material_expressions(constant, "", switch, pin)
    result = mel.create_material_expression_in_function(wet, unreal.MaterialExpressionFunctionOutput)
    result.set_editor_property("output_name", "result")
    assert mel.connect_material_expressions(switch, "", result, "")
    looping = mel.create_material_expression_in_function(loop, unreal.MaterialExpressionStaticSwitchParameter)
    looping.set_editor_property("parameter_name", "Loop")
    for caller, called in ((wet, loop), (loop, wet)):
        mel.create_material_expression_in_function(caller, unreal.MaterialExpressionMaterialFunctionCall).set_editor_property("material_function", called)

    material = unreal.new_object(unreal.Material, name=f"M_PyCalledSwitches{next(_numbers)}")
    own = mel.create_material_expression(material, unreal.MaterialExpressionStaticSwitchParameter)
    own.set_editor_property("parameter_name", "Own")
    calls = [mel.create_material_expression(material, unreal.MaterialExpressionMaterialFunctionCall) for _ in range(3)]
    for call, function in zip(calls, (wet, loop, wet)):
        call.set_editor_property("material_function", function)
    assert mel.connect_material_expressions(calls[0], "result", own, "True")
    assert lib.connect_material_property(own, "", "MP_BaseColor")
    switches = lambda interface: [(s.name, s.value, s.override) for s in lib.get_static_switch_parameter_values(interface)]
    assert switches(material) == [("Own", False, False), ("Loop", False, False), ("Wet", True, False)]

    instance = unreal.new_object(unreal.MaterialInstanceConstant, name=f"MI_PyCalledSwitches{next(_numbers)}")
    instance.set_editor_property("parent", material)
    lib.set_static_switch_parameter_value(instance, "Own", True)
    ok, before = lib.get_hlsl_code(instance)
    assert ok and "0.25000000" in before and "0.75000000" not in before
    lib.set_static_switch_parameter_value(instance, "wet", False)
    assert switches(instance) == [("Own", True, True), ("Wet", False, True)]
    ok, after = lib.get_hlsl_code(instance)
    assert ok and "0.75000000" in after and "0.25000000" not in after
