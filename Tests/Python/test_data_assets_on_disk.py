"""A user-defined struct and a data table of it saved by one editor and loaded by the next ones."""
import pytest

import unreal

if not hasattr(unreal, "PythonDataTableLib") or not hasattr(unreal, "EditorAssetLibrary"):
    pytest.skip("the data-table library or the editor's asset library is not exposed to Python", allow_module_level=True)

BUILD = r'''
import json, unreal
structs, tables = unreal.PythonStructLib, unreal.PythonDataTableLib
struct = unreal.new_object(unreal.UserDefinedStruct, unreal.new_object(unreal.Package, name="/Game/Data/S_Item"), "S_Item")
assert structs.add_variable(struct, "int", "", None, 0, False, "Count")
assert structs.add_variable(struct, "string", "", None, 0, False, "Label")
assert structs.add_variable(struct, "float", "", None, 1, False, "Weights")
assert structs.add_variable(struct, "name", "", None, 2, False, "Marks")
assert structs.add_directory_variable(struct, "string", "", None, "int", "", None, False, "Scores")
assert structs.change_variable_default_value(struct, structs.get_guid_from_friendly_name(struct, "Count"), "12")
table = unreal.new_object(unreal.DataTable, unreal.new_object(unreal.Package, name="/Game/Data/DT_Items"), "DT_Items")
table.set_editor_property("row_struct", struct)
assert unreal.DataTableFunctionLibrary.fill_data_table_from_csv_string(table, "---,Count,Label,Weights,Marks,Scores\r\n"
    'Sword,3,"Sharp, ""old""","(1.5,2.25)","(Iron,Steel)","((""a"", 1))"\r\n'
    '"Odd, ""row""",-7,"two\nlines",(),(),()\r\n')
assert tables.add_row(table, "Fresh")
assert tables.set_property_by_string(table, "Sword", "Label", "Grüße ✓")
assert unreal.EditorAssetLibrary.save_loaded_asset(struct)
assert unreal.EditorAssetLibrary.save_asset("/Game/Data/DT_Items")
'''

# Prints what a reload must give back, as one JSON line.
REPORT = r'''
import json, unreal
structs, tables = unreal.PythonStructLib, unreal.PythonDataTableLib
table = unreal.EditorAssetLibrary.load_asset("/Game/Data/DT_Items")
struct = tables.get_data_table_struct(table)
report = {
    "struct": tables.get_data_table_struct_path(table),
    "members": [{key: value for key, value in structs.get_variable_description(struct, name).items() if key != "PinValueType.TerminalSubCategoryObject"}
                for name in structs.get_friendly_names(struct)],
    "rows": json.loads(tables.get_table_as_json(table)),
}
print("REPORT " + json.dumps(report, sort_keys=True))
'''

EDIT = r'''
import unreal
table = unreal.EditorAssetLibrary.load_asset("/Game/Data/DT_Items")
assert unreal.PythonDataTableLib.set_property_by_string(table, "Fresh", "Count", "99")
assert unreal.PythonDataTableLib.remove_row(table, "Sword")
assert unreal.EditorAssetLibrary.save_asset("/Game/Data/DT_Items", False)
'''


def test_a_struct_and_its_table_come_back_in_the_next_editor(editor_report, editor_reports, tmp_path):
    project = tmp_path / "Project"
    saved = editor_report(project, BUILD + REPORT)
    assert (project / "Content" / "Data" / "S_Item.uasset").is_file()
    assert (project / "Content" / "Data" / "DT_Items.uasset").is_file()
    assert saved["struct"] == "/Game/Data/S_Item"
    assert [member["FriendlyName"] for member in saved["members"]] == ["Count", "Label", "Weights", "Marks", "Scores"]
    assert [member["ContainerType"] for member in saved["members"]] == ["0", "0", "1", "2", "3"]
    assert saved["members"][0]["DefaultValue"] == "12"
    assert saved["rows"][0]["Label"] == "Grüße ✓"
    assert saved["rows"][1]["Name"] == 'Odd, "row"'
    assert saved["rows"][2]["Count"] == 12

    # The editor that found the saved assets edits them.
    restarted, edited = editor_reports(project, REPORT, EDIT + REPORT)
    assert restarted == saved
    assert [row["Name"] for row in edited["rows"]] == ['Odd, "row"', "Fresh"]
    assert edited["rows"][1]["Count"] == 99
    assert editor_report(project, REPORT) == edited


EXACT_BUILD = r'''
import unreal
structs, tables = unreal.PythonStructLib, unreal.PythonDataTableLib
struct = unreal.new_object(unreal.UserDefinedStruct, unreal.new_object(unreal.Package, name="/Game/Data/S_Exact"), "S_Exact")
for category, name in [("int", "Count"), ("string", "Label"), ("float", "Weight"), ("double", "Precise"), ("string", "Notes")]:
    assert structs.add_variable(struct, category, "", None, 0, False, name)
table = unreal.new_object(unreal.DataTable, unreal.new_object(unreal.Package, name="/Game/Data/DT_Exact"), "DT_Exact")
table.set_editor_property("row_struct", struct)
assert unreal.DataTableFunctionLibrary.fill_data_table_from_csv_string(table, "---,Count,Label,Weight,Precise,Notes\r\n"
    'A,1,"  lead",1e-07,0.123456789012,""""""\r\n'
    'B,2,"\t",-0.1,1e-300," "\r\n')
assert unreal.EditorAssetLibrary.save_loaded_asset(struct)
assert unreal.EditorAssetLibrary.save_loaded_asset(table)
'''

# Every cell as the table's JSON gives it (numbers in their shortest exact form) and as its text.
EXACT_REPORT = r'''
import json, unreal
tables = unreal.PythonDataTableLib
table = unreal.EditorAssetLibrary.load_asset("/Game/Data/DT_Exact")
print("REPORT " + json.dumps({"rows": json.loads(tables.get_table_as_json(table)), "cells": tables.get_flatten_data_table(table, True)}))
'''

# A struct edit, then cell writes; each save only if the asset is dirty.
EXACT_EDIT = r'''
import unreal
structs, tables = unreal.PythonStructLib, unreal.PythonDataTableLib
table = unreal.EditorAssetLibrary.load_asset("/Game/Data/DT_Exact")
struct = tables.get_data_table_struct(table)
assert structs.rename_variable(struct, structs.get_guid_from_friendly_name(struct, "Label"), "Title")
assert unreal.EditorAssetLibrary.save_loaded_asset(struct)
assert unreal.EditorAssetLibrary.save_loaded_asset(table)
assert tables.set_property_by_string(table, "B", "Notes", "\r\n")
assert tables.set_property_by_string(table, "A", "Count", "99999999999") is False
assert tables.set_property_by_string(table, "B", "Count", "-2147483648")
assert unreal.EditorAssetLibrary.save_loaded_asset(table)
'''


def test_struct_edits_and_cell_writes_reach_the_next_editor_exactly(editor_report, editor_reports, tmp_path):
    project = tmp_path / "Project"
    saved = editor_report(project, EXACT_BUILD + EXACT_REPORT)
    assert saved["rows"] == [
        {"Name": "A", "Count": 1, "Label": "  lead", "Weight": 1e-07, "Precise": 0.123456789012, "Notes": '""'},
        {"Name": "B", "Count": 2, "Label": "\t", "Weight": -0.1, "Precise": 1e-300, "Notes": " "},
    ]
    assert saved["cells"][6:12] == ["A", "1", "  lead", "1e-07", "0.123456789012", '""']
    restarted, edited = editor_reports(project, EXACT_REPORT, EXACT_EDIT + EXACT_REPORT)
    assert restarted == saved
    assert edited["cells"][:6] == ["Name", "Count", "Title", "Weight", "Precise", "Notes"]
    expected = [dict(row) for row in saved["rows"]]
    for row in expected:
        row["Title"] = row.pop("Label")
    expected[1].update(Notes="\r\n", Count=-2147483648)
    assert edited["rows"] == expected
    assert editor_report(project, EXACT_REPORT) == edited
