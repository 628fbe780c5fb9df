"""Names keep the spelling they were made with, in the editor that made them and in the next one."""
import pytest

import unreal

if not hasattr(unreal, "PythonDataTableLib") or not hasattr(unreal, "PythonMaterialLib"):
    pytest.skip("the data-table or material library is not exposed to Python", allow_module_level=True)

# Unrelated work that first makes every name below in another spelling: a name made once in a
# process must not lend its spelling to a later name that differs only in case.
OTHER_SPELLINGS = r'''
import unreal
other = unreal.new_object(unreal.UserDefinedStruct, name="S_OtherSpellings")
assert unreal.PythonStructLib.add_variable(other, "int", "", None, 0, False, "COUNT")
others = unreal.new_object(unreal.DataTable, name="DT_OtherSpellings")
others.set_editor_property("row_struct", other)
for name in ["X", "BEE", "LABEL", "CHAIR", "MF_SPELLED", "USETINT", "RESULT", "AMOUNT"]:
    assert unreal.PythonDataTableLib.add_row(others, name)
'''

BUILD = r'''
import unreal
structs, tables, mel = unreal.PythonStructLib, unreal.PythonDataTableLib, unreal.MaterialEditingLibrary
assets = unreal.EditorAssetLibrary
struct = unreal.new_object(unreal.UserDefinedStruct, unreal.new_object(unreal.Package, name="/Game/Names/S_Spelled"), "S_Spelled")
assert structs.add_variable(struct, "int", "", None, 0, False, "count")
assert structs.add_variable(struct, "string", "", None, 0, False, "Label")
table = unreal.new_object(unreal.DataTable, unreal.new_object(unreal.Package, name="/Game/Names/DT_Spelled"), "DT_Spelled")
table.set_editor_property("row_struct", struct)
assert tables.add_row(table, "x")
assert tables.add_row(table, "Bee")
assert tables.set_property_by_string(table, "Bee", "Label", "kept")

function = unreal.new_object(unreal.MaterialFunction, unreal.new_object(unreal.Package, name="/Game/Names/MF_Spelled"), "MF_Spelled")
amount = mel.create_material_expression_in_function(function, unreal.MaterialExpressionFunctionInput)
amount.set_editor_property("input_name", "amount")
result = mel.create_material_expression_in_function(function, unreal.MaterialExpressionFunctionOutput)
result.set_editor_property("output_name", "result")
assert mel.connect_material_expressions(amount, "", result, "")

chair = unreal.new_object(unreal.Material, unreal.new_object(unreal.Package, name="/Game/Names/chair"), "chair")
call = mel.create_material_expression(chair, unreal.MaterialExpressionMaterialFunctionCall)
call.set_editor_property("material_function", function)
switch = mel.create_material_expression(chair, unreal.MaterialExpressionStaticSwitchParameter)
switch.set_editor_property("parameter_name", "useTint")
constant = mel.create_material_expression(chair, unreal.MaterialExpressionConstant)
assert mel.connect_material_expressions(constant, "", call, "amount")
assert mel.connect_material_expressions(call, "result", switch, "True")
assert unreal.PythonMaterialLib.connect_material_property(switch, "", "MP_BaseColor")

for path in ["/Game/Names/S_Spelled", "/Game/Names/DT_Spelled", "/Game/Names/MF_Spelled", "/Game/Names/chair"]:
    assert assets.save_asset(path, False)
'''

# Two renames that change only the case: a member's and a row's.
RESPELL = r'''
import unreal
structs, tables, assets = unreal.PythonStructLib, unreal.PythonDataTableLib, unreal.EditorAssetLibrary
table = assets.load_asset("/Game/Names/DT_Spelled")
struct = tables.get_data_table_struct(table)
assert structs.rename_variable(struct, structs.get_guid_from_friendly_name(struct, "Label"), "label")
assert tables.rename_row(table, "Bee", "bee")
assert assets.save_asset("/Game/Names/S_Spelled", False)
assert assets.save_asset("/Game/Names/DT_Spelled", False)
'''

# Prints every name the saved assets show, as one JSON line.
REPORT = r'''
import json, unreal
structs, tables, materials, assets = unreal.PythonStructLib, unreal.PythonDataTableLib, unreal.PythonMaterialLib, unreal.EditorAssetLibrary
table = assets.load_asset("/Game/Names/DT_Spelled")
struct = tables.get_data_table_struct(table)
chair = assets.load_asset("/Game/Names/chair")
function = assets.load_asset("/Game/Names/MF_Spelled")
report = {
    "listed": sorted(assets.list_assets("/Game/Names")),
    "paths": [chair.get_path_name(), function.get_path_name(), struct.get_path_name(), table.get_path_name()],
    "rows": [str(name) for name in tables.get_row_names(table)],
    "columns": [str(name) for name in tables.get_column_names(table)],
    "cells": tables.get_table_as_json(table),
    "members": structs.get_friendly_names(struct),
    "member names": [str(name).split("_")[0] for name in structs.get_variable_names(struct)],
    "switches": [switch.name for switch in materials.get_static_switch_parameter_values(chair)],
    "pins": [(c.left_output_name, c.right_expression_input_name) for c in materials.get_material_connections(chair)],
    "function pins": [(c.left_output_name, c.right_expression_input_name) for c in materials.get_material_function_connections(function)],
}
print("REPORT " + json.dumps(report, sort_keys=True))
'''


def test_names_keep_their_spelling_through_saves_renames_and_restarts(editor_report, editor_reports, tmp_path):
    project = tmp_path / "Project"
    built = editor_report(project, OTHER_SPELLINGS + BUILD + REPORT)
    assert built["listed"] == ["/Game/Names/DT_Spelled.DT_Spelled", "/Game/Names/MF_Spelled.MF_Spelled",
                               "/Game/Names/S_Spelled.S_Spelled", "/Game/Names/chair.chair"]
    assert built["paths"] == ["/Game/Names/chair.chair", "/Game/Names/MF_Spelled.MF_Spelled",
                              "/Game/Names/S_Spelled.S_Spelled", "/Game/Names/DT_Spelled.DT_Spelled"]
    assert built["rows"] == ["x", "Bee"]
    assert built["columns"] == built["members"] == ["count", "Label"]
    assert built["member names"] == ["count", "Label"]
    assert built["switches"] == ["useTint"]
    assert built["pins"] == [["None", "MP_BaseColor"], ["result", "True"], ["None", "amount"]]
    assert built["function pins"] == [["None", "Output result"]]
    assert 'Name="chair"' in (project / "Content" / "Names" / "chair.uasset").read_text(encoding="utf-8")

    # The editor that found the saved assets respells them.
    restarted, respelled = editor_reports(project, OTHER_SPELLINGS + REPORT, RESPELL + REPORT)
    assert restarted == built
    assert respelled["rows"] == ["x", "bee"]
    assert respelled["columns"] == respelled["members"] == respelled["member names"] == ["count", "label"]
    assert respelled["cells"] == built["cells"].replace('"Bee"', '"bee"').replace('"Label"', '"label"')
    assert editor_report(project, OTHER_SPELLINGS + REPORT) == respelled
