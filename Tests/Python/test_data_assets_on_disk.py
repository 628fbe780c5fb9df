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


def test_a_struct_and_its_table_come_back_in_the_next_editor(editor_report, tmp_path):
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

    assert editor_report(project, REPORT) == saved

    edited = editor_report(project, EDIT + REPORT)
    assert [row["Name"] for row in edited["rows"]] == ['Odd, "row"', "Fresh"]
    assert edited["rows"][1]["Count"] == 99
    assert editor_report(project, REPORT) == edited
