"""Builds a small struct and a data table from the example CSV file of the default content, edits
one cell and prints the table as JSON. Its argument is the path of the CSV file."""
import sys

import unreal

CSV = sys.argv[1]


def main():
    struct = unreal.new_object(unreal.UserDefinedStruct, name="S_ExampleItem")
    for category, name in (("int", "Count"), ("string", "Label"), ("float", "Weight")):
        unreal.PythonStructLib.add_variable(struct, category, "", None, 0, False, name)
    print("== Struct members:", unreal.PythonStructLib.get_friendly_names(struct))

    table = unreal.new_object(unreal.DataTable, name="DT_ExampleItems")
    table.set_editor_property("row_struct", struct)
    with open(CSV, encoding="utf-8", newline="") as csv_file:
        unreal.DataTableFunctionLibrary.fill_data_table_from_csv_string(table, csv_file.read())
    print("== Shape [rows, columns]:", unreal.PythonDataTableLib.get_shape(table))

    unreal.PythonDataTableLib.set_property_by_string(table, "Bread", "Count", "5")
    print("== Bread's Count after the edit:", unreal.PythonDataTableLib.get_property_as_string(table, "Bread", "Count"))
    print("== The table as JSON:")
    print(unreal.PythonDataTableLib.get_table_as_json(table))


main()
