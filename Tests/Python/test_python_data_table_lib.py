"""Data tables read and edited through unreal.PythonDataTableLib."""
import itertools
import json

import pytest

import unreal

if not hasattr(unreal, "PythonDataTableLib"):
    pytest.skip("unreal.PythonDataTableLib is not exposed to Python", allow_module_level=True)

lib = unreal.PythonDataTableLib
structs = unreal.PythonStructLib
_numbers = itertools.count()

CSV = "---,Count,Label,Tags\r\nA,1,one,(\"x\")\r\nB,2,\"two, too\",()\r\nC,3,three,()\r\n"


def lines(log):
    return [(verbosity, text) for category, verbosity, text in log.all() if category == "VadadiDO"]


@pytest.fixture
def table():
    """A table of rows A, B, C of a struct with Count (int), Label (string) and Tags (string array)."""
    number = next(_numbers)
    struct = unreal.new_object(unreal.UserDefinedStruct, name=f"S_KxPyRow{number}")
    assert structs.add_variable(struct, "int", "", None, 0, False, "Count")
    assert structs.add_variable(struct, "string", "", None, 0, False, "Label")
    assert structs.add_variable(struct, "string", "", None, 1, False, "Tags")
    made = unreal.new_object(unreal.DataTable, name=f"DT_KxPy{number}")
    made.set_editor_property("row_struct", struct)
    assert unreal.DataTableFunctionLibrary.fill_data_table_from_csv_string(made, CSV)
    return made


def test_shape_names_and_cells(table):
    assert lib.get_shape(table) == [3, 3]
    assert [str(name) for name in lib.get_row_names(table)] == ["A", "B", "C"]
    assert [str(name) for name in lib.get_column_names(table)] == ["Count", "Label", "Tags"]
    assert str(lib.get_column_names(table, True, True)[0]) == "Name"
    assert str(lib.get_column_name(table, 0)) == "Count"
    assert str(lib.get_column_name(table, 0, False)).startswith("Count_")
    assert str(lib.get_row_name(table, 3)) == "None"
    assert lib.get_flatten_data_table(table) == ["1", "one", '("x")', "2", "two, too", "()", "3", "three", "()"]
    assert len(lib.get_flatten_data_table(table, True)) == 16
    assert lib.get_property_as_string(table, "b", "label") == "two, too"
    assert lib.get_property_as_string_at(table, 2, 0) == "3"
    assert lib.get_data_table_struct(table).get_name().startswith("S_KxPyRow")
    rows = json.loads(lib.get_table_as_json(table))
    assert rows[1] == {"Name": "B", "Count": 2, "Label": "two, too", "Tags": []}


def test_cell_writes_of_each_kind_keep_every_other_cell(table, log):
    before = lib.get_flatten_data_table(table)
    assert lib.set_property_by_string(table, "A", "Label", 'say "hi", then\r\nleave') is True
    assert lib.set_property_by_string_at(table, 1, 0, "42") is True
    assert lib.set_property_by_string_at(table, 2, 2, '("p","q")') is True
    after = lib.get_flatten_data_table(table)
    assert after[1] == 'say "hi", then\r\nleave' and after[3] == "42" and after[8] == '("p","q")'
    assert [cell for index, cell in enumerate(after) if index not in (1, 3, 8)] == [cell for index, cell in enumerate(before) if index not in (1, 3, 8)]
    assert lines(log) == []


def test_rejected_value_leaves_the_table_unchanged(table, log):
    before = lib.get_flatten_data_table(table)
    assert lib.set_property_by_string_at(table, 0, 0, "many") is False
    assert lib.get_flatten_data_table(table) == before
    assert lines(log) == [("Warning", "Problem assigning string 'many' to property 'Count' on row 'A' : The text 'many' is not a value of type int32.")]


@pytest.mark.parametrize("text", ["   ", "\t", "\r\n", '""', "  lead", '"quoted', 'ends "open'])
def test_string_cells_keep_the_exact_text_written(table, log, text):
    assert lib.set_property_by_string(table, "B", "Label", text) is True
    assert lib.get_property_as_string(table, "B", "Label") == text
    assert json.loads(lib.get_table_as_json(table))[1]["Label"] == text
    assert lines(log) == []


@pytest.mark.parametrize("text", ["99999999999", "2147483648", "-2147483649", "1e10"])
def test_an_integer_that_does_not_fit_is_refused_not_wrapped(table, log, text):
    assert lib.set_property_by_string_at(table, 0, 0, text) is False
    assert lib.get_property_as_string_at(table, 0, 0) == "1"
    assert lines(log) == [("Warning", f"Problem assigning string '{text}' to property 'Count' on row 'A' : The text '{text}' is not a value of type int32.")]


def test_fills_and_writes_that_would_lose_text_are_refused_with_a_warning(table, log):
    before = lib.get_flatten_data_table(table)
    fill = unreal.DataTableFunctionLibrary.fill_data_table_from_csv_string
    assert fill(table, '---,Count,Label,Tags\r\nA,1,"open,()\r\nB,2,x,()\r\nC,3,y,()\r\n') is False
    assert lib.get_flatten_data_table(table) == before
    assert lib.set_property_by_string(table, "A", "Label", "cut\0off") is False
    assert lib.get_flatten_data_table(table) == before
    assert unreal.DataTableFunctionLibrary.fill_data_table_from_json_string(table, '[{"Name":"A","Count":99999999999,"Label":"x","Tags":[]}]') is False
    assert lib.get_property_as_string(table, "A", "Count") == "0"
    assert [(category, verbosity, text) for category, verbosity, text in log.all() if verbosity == "Warning"] == [
        ("LogDataTable", "Warning", "Line 2 opens a quote that is never closed; the table is left as it was."),
        ("VadadiDO", "Warning", "Problem assigning string 'cut' to property 'Label' on row 'A' : The text holds a NUL character."),
        ("LogDataTable", "Warning", "Problem reading 'Count' on row 'A' : The number 99999999999 does not fit type int32."),
    ]


def test_a_cell_write_keeps_every_other_number_bit_for_bit(log):
    struct = unreal.new_object(unreal.UserDefinedStruct, name=f"S_KxPyExact{next(_numbers)}")
    assert structs.add_variable(struct, "float", "", None, 0, False, "Weight")
    assert structs.add_variable(struct, "double", "", None, 0, False, "Precise")
    made = unreal.new_object(unreal.DataTable, name=f"DT_KxPyExact{next(_numbers)}")
    made.set_editor_property("row_struct", struct)
    assert unreal.DataTableFunctionLibrary.fill_data_table_from_csv_string(made, "---,Weight,Precise\r\nA,1e-07,0.123456789012\r\nB,0.1,2.5\r\n")
    assert lib.set_property_by_string(made, "B", "Weight", "3")
    assert json.loads(lib.get_table_as_json(made)) == [
        {"Name": "A", "Weight": 1e-07, "Precise": 0.123456789012},
        {"Name": "B", "Weight": 3, "Precise": 2.5},
    ]
    assert lib.get_flatten_data_table(made) == ["1e-07", "0.123456789012", "3.000000", "2.500000"]


def exact_table():
    struct = unreal.new_object(unreal.UserDefinedStruct, name=f"S_KxPyWide{next(_numbers)}")
    assert structs.add_variable(struct, "int64", "", None, 0, False, "Big")
    assert structs.add_variable(struct, "double", "", None, 0, False, "Real")
    made = unreal.new_object(unreal.DataTable, name=f"DT_KxPyWide{next(_numbers)}")
    made.set_editor_property("row_struct", struct)
    return made


def test_int64_cells_go_through_json_digit_for_digit():
    made = exact_table()
    values = [2**63 - 1, -2**63, 9007199254740993, -9007199254740993, 2**53, 0]
    text = json.dumps([{"Name": f"R{index}", "Big": value, "Real": 0.5} for index, value in enumerate(values)])
    assert unreal.DataTableFunctionLibrary.fill_data_table_from_json_string(made, text) is True
    exported = lib.get_table_as_json(made)
    assert [row["Big"] for row in json.loads(exported)] == values
    assert [lib.get_property_as_string(made, f"R{index}", "Big") for index in range(len(values))] == [str(value) for value in values]
    # Export then import gives back every value.
    again = exact_table()
    assert unreal.DataTableFunctionLibrary.fill_data_table_from_json_string(again, exported) is True
    assert lib.get_table_as_json(again) == exported


@pytest.mark.parametrize("text, warning", [
    ('[{"Name":"A","Big":1,"Real":1e400}]', "Problem reading 'Real' on row 'A' : The number 1e400 does not fit type double."),
    ('[{"Name":"A","Big":1e400,"Real":1}]', "Problem reading 'Big' on row 'A' : The number 1e400 does not fit type int64."),
    ('[{"Name":"A","Big":9223372036854775808,"Real":1}]', "Problem reading 'Big' on row 'A' : The number 9223372036854775808 does not fit type int64."),
    ('[{"Name":"A","Big":1,\n"Real":}]', "Failed to parse the JSON data. Error: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal Line: 2 Ch: 8"),
])
def test_json_numbers_that_fit_no_cell_and_texts_that_do_not_parse_are_named(log, text, warning):
    made = exact_table()
    assert unreal.DataTableFunctionLibrary.fill_data_table_from_json_string(made, text) is False
    assert ("LogDataTable", "Warning", warning) in log.all()


def test_a_struct_cell_naming_members_the_struct_lacks_sets_those_it_has_and_names_the_others(log):
    pair = unreal.new_object(unreal.UserDefinedStruct, name=f"S_KxPyPair{next(_numbers)}")
    assert structs.add_variable(pair, "int", "", None, 0, False, "A")
    holder = unreal.new_object(unreal.UserDefinedStruct, name=f"S_KxPyHolder{next(_numbers)}")
    assert structs.add_variable(holder, "struct", "", pair, 0, False, "St")
    made = unreal.new_object(unreal.DataTable, name=f"DT_KxPyHolder{next(_numbers)}")
    made.set_editor_property("row_struct", holder)
    assert unreal.DataTableFunctionLibrary.fill_data_table_from_csv_string(made, "---,St\r\na,()\r\n")
    cell = lambda: lib.get_property_as_string(made, "a", "St")
    untouched = cell()

    assert lib.set_property_by_string(made, "a", "St", "(X=7)") is False
    assert cell() == untouched
    known = untouched[1:untouched.index("=")]
    assert lib.set_property_by_string(made, "a", "St", f"(X=7,{known}=5)") is False
    assert cell() == f"({known}=5)"
    fill = unreal.DataTableFunctionLibrary.fill_data_table_from_json_string
    assert fill(made, json.dumps([{"Name": "a", "St": "(Y=1)"}])) is False
    named = [text for category, verbosity, text in log.all() if verbosity == "Warning" and "has no member" in text]
    assert [(text.split(" : ")[0], text.split(": ")[-1]) for text in named] == [
        ("Problem assigning string '(X=7)' to property 'St' on row 'a'", f"{pair.get_name()} has no member X"),
        (f"Problem assigning string '(X=7,{known}=5)' to property 'St' on row 'a'", f"{pair.get_name()} has no member X"),
        ("Problem reading 'St' on row 'a'", f"{pair.get_name()} has no member Y"),
    ]


def test_out_of_range_and_missing_names_log_the_lines(table, log):
    assert lib.set_property_by_string_at(table, 3, 9, "x") is False
    assert lib.set_property_by_string_at(table, 0, -1, "x") is False
    assert lib.set_property_by_string(table, "A", "None", "x") is False
    assert lib.set_property_by_string(table, "Z", "Colour", "x") is False
    assert lib.get_property_as_string_at(table, 5, 5) == ""
    assert lib.get_property_as_string(table, "Z", "Colour") == ""
    assert lines(log) == [
        ("Warning", "RowIndex out of range, 3 / 2"),
        ("Warning", "ColumnIndex out of range, -1 / 2"),
        ("Warning", "Can't find RowName: Z, Skip SetPropertyByString"),
        ("Log", "Current Row names: [A, B, C]."),
        ("Warning", "Can't find PropertyName: Colour, Skip SetPropertyByString"),
        ("Log", "Current PropertyName(Column) names: [Count, Label, Tags]."),
        ("Error", "RowIndex out of range, Can't find Row Name At: 5 "),
        ("Log", "Can't fidn RowName : Z"),
        ("Log", "Can't fidn PropertyName : Colour"),
    ]


def test_row_operations(table):
    assert lib.add_row(table, "D") is True
    assert lib.add_row(table, "d") is False
    assert lib.duplicate_row(table, "A", "A2") is True
    assert lib.move_row(table, "D", True, 2) is True
    assert lib.rename_row(table, "B", "Bee") is True
    assert lib.remove_row(table, "C") is True
    assert [str(name) for name in lib.get_row_names(table)] == ["A", "A2", "D", "Bee"]
    assert lib.set_property_by_string(table, "A", "Count", "9")
    assert lib.reset_row(table, "A") is True
    assert lib.get_property_as_string(table, "A", "Count") == "0"
    assert lib.get_property_as_string(table, "A2", "Count") == "1"


def test_table_follows_struct_edits(table):
    struct = lib.get_data_table_struct(table)
    label = structs.get_guid_from_friendly_name(struct, "Label")
    assert structs.rename_variable(struct, label, "Title")
    assert structs.add_variable(struct, "bool", "", None, 0, False, "Done")
    assert [str(name) for name in lib.get_column_names(table)] == ["Count", "Title", "Tags", "Done"]
    assert lib.get_property_as_string(table, "B", "Title") == "two, too"
    assert lib.get_property_as_string(table, "B", "Done") == "False"


def test_null_table_gives_neutral_values(log):
    assert lib.get_shape(None) == []
    assert lib.get_table_as_json(None) == ""
    assert lib.set_property_by_string_at(None, 0, 0, "x") is False
    assert lines(log) == []
    assert lib.get_property_as_string(None, "A", "B") == ""
    assert lib.get_flatten_data_table(None) == []
    assert lib.get_data_table_struct(None) is None
    assert lines(log) == [("Warning", f"{function}: DataTable is None.")
                          for function in ("GetPropertyAsString", "GetFlattenDataTable", "GetDataTableStruct")]
