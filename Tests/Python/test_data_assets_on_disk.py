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


# Script lines that make a user struct of (category, enum or None, name) members and a table of it
# filled from CSV, and save both.
MAKE_TABLE = r'''
import unreal
assets = unreal.EditorAssetLibrary

def new_asset(cls, path):
    return unreal.new_object(cls, unreal.new_object(unreal.Package, name=path), path.rsplit("/", 1)[1])

def saved_struct_and_table(struct_path, members, table_path, csv):
    struct = new_asset(unreal.UserDefinedStruct, struct_path)
    for category, enum, name in members:
        assert unreal.PythonStructLib.add_variable(struct, category, "", enum, 0, False, name)
    table = new_asset(unreal.DataTable, table_path)
    table.set_editor_property("row_struct", struct)
    assert unreal.DataTableFunctionLibrary.fill_data_table_from_csv_string(table, csv)
    assert assets.save_loaded_asset(struct) and assets.save_loaded_asset(table)
'''

KEPT_BUILD = MAKE_TABLE + r'''
saved_struct_and_table("/Game/Data/S_Kept", [("int", None, "Count"), ("string", None, "Label")], "/Game/Data/DT_Kept",
                       '---,Count,Label\r\nA,1," one"\r\nB,2,"two, too"\r\n')
'''

KEPT_REPORT = r'''
import json, unreal
tables = unreal.PythonDataTableLib
table = unreal.EditorAssetLibrary.load_asset("/Game/Data/DT_Kept")
print("REPORT " + json.dumps({"struct": tables.get_data_table_struct_path(table), "rows": json.loads(tables.get_table_as_json(table))}))
'''


def test_a_table_saved_while_its_struct_is_missing_keeps_its_rows_and_finds_the_struct_again(editor_report, tmp_path):
    project = tmp_path / "Project"
    saved = editor_report(project, KEPT_BUILD + KEPT_REPORT)
    assert saved == {"struct": "/Game/Data/S_Kept", "rows": [{"Name": "A", "Count": 1, "Label": " one"}, {"Name": "B", "Count": 2, "Label": "two, too"}]}
    struct_file = project / "Content" / "Data" / "S_Kept.uasset"
    away = tmp_path / "S_Kept.uasset"
    struct_file.rename(away)

    missing, out = editor_report(project, KEPT_REPORT + 'assert unreal.EditorAssetLibrary.save_asset("/Game/Data/DT_Kept", False)\n', with_output=True)
    assert missing == {"struct": "", "rows": []}
    assert "LogDataTable: Warning: /Game/Data/DT_Kept.DT_Kept: its row struct /Game/Data/S_Kept.S_Kept cannot be loaded; the table keeps the rows its file holds unread" in out

    away.rename(struct_file)
    assert editor_report(project, KEPT_REPORT) == saved


RETYPED_BUILD = MAKE_TABLE + r'''
members = [("int", None, "Whole"), ("float", None, "Ratio"), ("string", None, "Label"), ("bool", None, "Flag"), ("name", None, "Tag")]
saved_struct_and_table("/Game/Data/S_Retyped", members, "/Game/Data/DT_Retyped",
                       "---,Whole,Ratio,Label,Flag,Tag\r\nA,7,2.75,twelve,True,Kept\r\nB,-3,-1e+30,12,False,Also\r\n")
'''

RETYPED_REPORT = r'''
import json, unreal
table = unreal.EditorAssetLibrary.load_asset("/Game/Data/DT_Retyped")
print("REPORT " + json.dumps(json.loads(unreal.PythonDataTableLib.get_table_as_json(table))))
'''

# Each member's category before and after, as an editor that retypes members saves the struct.
RETYPES = {"Whole": ("int", "float"), "Ratio": ("float", "int"), "Label": ("string", "int"), "Flag": ("bool", "string")}


def retype_members(struct_file):
    """Rewrites the saved struct so that each member of RETYPES has its new category."""
    lines = struct_file.read_text().splitlines()
    index = next(i for i, line in enumerate(lines) if line.startswith("\tVariablesDescriptions="))
    members = lines[index].split("),(")
    for number, member in enumerate(members):
        for name, (old, new) in RETYPES.items():
            if f'FriendlyName=\\"{name}\\"' in member:
                assert f'Category=\\"{old}\\"' in member, member
                members[number] = member.replace(f'Category=\\"{old}\\"', f'Category=\\"{new}\\"')
    lines[index] = "),(".join(members)
    struct_file.write_text("\n".join(lines) + "\n")


def test_rows_read_members_retyped_by_another_editor_as_a_load_converts_them(editor_report, tmp_path):
    project = tmp_path / "Project"
    saved = editor_report(project, RETYPED_BUILD + RETYPED_REPORT)
    assert saved == [{"Name": "A", "Whole": 7, "Ratio": 2.75, "Label": "twelve", "Flag": True, "Tag": "Kept"},
                     {"Name": "B", "Whole": -3, "Ratio": -1e30, "Label": "12", "Flag": False, "Tag": "Also"}]
    retype_members(project / "Content" / "Data" / "S_Retyped.uasset")

    loaded, out = editor_report(project, RETYPED_REPORT, with_output=True)
    # Numbers convert (an integer member takes a number without its fraction when it fits); a
    # string is no integer, and -1e+30 fits none, so those members keep their defaults.
    assert loaded == [{"Name": "A", "Whole": 7.0, "Ratio": 2, "Label": 0, "Flag": "True", "Tag": "Kept"},
                      {"Name": "B", "Whole": -3.0, "Ratio": 0, "Label": 0, "Flag": "False", "Tag": "Also"}]
    unread = [line.split("Warning: ", 1)[1] for line in out.splitlines() if "LogDataTable: Warning: " in line]
    assert len(unread) == 3, out
    assert unread[0].startswith("/Game/Data/DT_Retyped.DT_Retyped: in row 'A', the member Label_") and unread[0].endswith(' cannot be read from "twelve"; it keeps the member\'s default')
    assert "in row 'B', the member Ratio_" in unread[1] and "in row 'B', the member Label_" in unread[2]


ORDERED_BUILD = MAKE_TABLE + r'''
enum = new_asset(unreal.UserDefinedEnum, "/Game/Data/E_Order")
unreal.PythonEnumLib.set_enum_items(enum, ["Red", "Green", "Blue"])
assert assets.save_loaded_asset(enum)
saved_struct_and_table("/Game/Data/S_Ordered", [("byte", enum, "Kind"), ("int", None, "Count")], "/Game/Data/DT_Ordered",
                       "---,Kind,Count\r\nA,NewEnumerator2,1\r\nB,NewEnumerator0,2\r\n")
'''

# Another editor reorders the enumerators and respells a member, without loading the table.
ORDERED_EDIT = r'''
import unreal
assets, enums, structs = unreal.EditorAssetLibrary, unreal.PythonEnumLib, unreal.PythonStructLib
enum = assets.load_asset("/Game/Data/E_Order")
enums.move_enum_item(enum, 2, 0)
struct = assets.load_asset("/Game/Data/S_Ordered")
assert structs.rename_variable(struct, structs.get_guid_from_friendly_name(struct, "Count"), "COUNT")
assert assets.save_loaded_asset(enum) and assets.save_loaded_asset(struct)
assert unreal.find_object(None, "/Game/Data/DT_Ordered.DT_Ordered") is None
'''

ORDERED_REPORT = r'''
import json, unreal
table = unreal.EditorAssetLibrary.load_asset("/Game/Data/DT_Ordered")
enum = unreal.EditorAssetLibrary.load_asset("/Game/Data/E_Order")
print("REPORT " + json.dumps({"rows": json.loads(unreal.PythonDataTableLib.get_table_as_json(table)),
                              "display": [unreal.PythonEnumLib.get_display_name_by_index(enum, i) for i in range(3)]}))
'''


def test_a_table_keeps_its_values_when_another_editor_reorders_enumerators_and_respells_members(editor_report, tmp_path):
    project = tmp_path / "Project"
    saved = editor_report(project, ORDERED_BUILD + ORDERED_REPORT)
    assert saved["rows"] == [{"Name": "A", "Kind": "NewEnumerator2", "Count": 1}, {"Name": "B", "Kind": "NewEnumerator0", "Count": 2}]
    edited = editor_report(project, ORDERED_EDIT + ORDERED_REPORT)
    assert edited == {"display": ["Blue", "Red", "Green"],
                      "rows": [{"Name": "A", "Kind": "NewEnumerator2", "COUNT": 1}, {"Name": "B", "Kind": "NewEnumerator0", "COUNT": 2}]}
    assert editor_report(project, ORDERED_REPORT) == edited


TEXT_CELLS = ["  lead", "\ttab", '"quoted" then', " ", "trail  ", "INVTEXT(\"cut", "NSLOCTEXT(\"a\", \"b\", \"c\") then"]

TEXT_BUILD = r'''
import json, unreal
structs, tables, assets = unreal.PythonStructLib, unreal.PythonDataTableLib, unreal.EditorAssetLibrary
fills = unreal.DataTableFunctionLibrary
struct = unreal.new_object(unreal.UserDefinedStruct, unreal.new_object(unreal.Package, name="/Game/Data/S_Texts"), "S_Texts")
assert structs.add_variable(struct, "text", "", None, 0, False, "Line")
texts = [unreal.new_object(unreal.DataTable, unreal.new_object(unreal.Package, name=f"/Game/Data/DT_Text{way}"), f"DT_Text{way}") for way in range(3)]
for table in texts:
    table.set_editor_property("row_struct", struct)
cells = %r
quoted = lambda text: '"' + text.replace('"', '""') + '"'
assert fills.fill_data_table_from_csv_string(texts[0], "---,Line\r\n" + "".join(f"R{i},{quoted(text)}\r\n" for i, text in enumerate(cells)))
assert fills.fill_data_table_from_json_string(texts[1], json.dumps([{"Name": f"R{i}", "Line": text} for i, text in enumerate(cells)]))
for i, text in enumerate(cells):
    assert tables.add_row(texts[2], f"R{i}") and tables.set_property_by_string(texts[2], f"R{i}", "Line", text)
assert assets.save_loaded_asset(struct) and all(assets.save_loaded_asset(table) for table in texts)
''' % (TEXT_CELLS,)

# Each table's text cells as the text values hold them.
TEXT_REPORT = r'''
import editor_host, json, unreal
cells = []
for way in range(3):
    assert unreal.EditorAssetLibrary.load_asset(f"/Game/Data/DT_Text{way}")
    rows = editor_host.saved_contents(f"/Game/Data/DT_Text{way}")[f"/Game/Data/DT_Text{way}.DT_Text{way}"]["custom"]
    cells.append([list(row.values())[0] for _, row in rows])
print("REPORT " + json.dumps(cells))
'''


def test_text_cells_keep_their_exact_text_through_csv_json_cell_writes_and_a_restart(editor_report, tmp_path):
    project = tmp_path / "Project"
    assert editor_report(project, TEXT_BUILD + TEXT_REPORT) == [TEXT_CELLS] * 3
    assert editor_report(project, TEXT_REPORT) == [TEXT_CELLS] * 3
