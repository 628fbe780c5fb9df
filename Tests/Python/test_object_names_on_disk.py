"""Objects named with blanks, quotes and commas are saved and loaded back whole by the next editor,
with every reference to them; a name no file can hold is refused when the object is made; a saved
reference to one that its package no longer holds loads as None with a Warning."""
import json
import re

import pytest

import unreal

if not hasattr(unreal, "EditorAssetLibrary") or not hasattr(unreal, "PythonMaterialLib"):
    pytest.skip("the asset or material library is not exposed to Python", allow_module_level=True)

NAMES = ["Pk", "My Mat", "It", "It's", "a,b", "(p)"]
# Names that would be read back as another path or end a reference to them early, or hold a control
# character, with the end of the ValueError that refuses them.
REFUSED = [
    ("a.b", "its name holds '.', which separates the parts of an object path"),
    ("a:b", "its name holds ':', which separates the parts of an object path"),
    ("a/b", "its name holds '/', which separates the parts of an object path"),
    ("tab\there", "its name holds the control character U+0009"),
    ("line\nbreak", "its name holds the control character U+000A"),
    ("Bob', s", "its name holds a quote followed by ',', which ends a reference to it"),
]

BUILD = r'''
import json, unreal
mel, assets = unreal.MaterialEditingLibrary, unreal.EditorAssetLibrary
pk = unreal.new_object(unreal.Package, name="/Game/Q/Pk")
refused = []
for name, _ in REFUSED:
    try:
        unreal.new_object(unreal.Material, pk, name)
        refused.append(None)
    except ValueError as error:
        refused.append(str(error))
holder = unreal.new_object(unreal.Package, name="/Game/Q/Holder")
for index, name in enumerate(NAMES):
    material = unreal.new_object(unreal.Material, pk, name)
    material.set_editor_property("two_sided", index % 2 == 1)
    constant = mel.create_material_expression(material, unreal.MaterialExpressionConstant)
    constant.set_editor_property("r", index + 0.5)
    assert unreal.PythonMaterialLib.connect_material_property(constant, "", "MP_BaseColor")
    instance = unreal.new_object(unreal.MaterialInstanceConstant, holder, "MI_%d" % index)
    instance.set_editor_property("parent", material)
main = unreal.find_object(None, "/Game/Q/Pk.Pk")
print("REPORT " + json.dumps({"refused": refused, "saved": [assets.save_loaded_asset(main, False),
    assets.save_loaded_asset(unreal.find_object(None, "/Game/Q/Holder.MI_0"), False)]}))
'''

# Everything the saved objects hold, read by their paths.
REPORT = r'''
import json, unreal
materials = unreal.PythonMaterialLib
report = {}
for index, name in enumerate(NAMES):
    material = unreal.load_object(None, "/Game/Q/Pk." + name)
    instance = unreal.load_object(None, "/Game/Q/Holder.MI_%d" % index)
    report[name] = None if material is None else {
        "name": material.get_name(),
        "two sided": material.get_editor_property("two_sided"),
        "constants": [(e.get_path_name(), e.get_editor_property("r")) for e in materials.get_all_referenced_expressions(material)],
        "connections": [(c.left_output_name, c.right_expression_input_name) for c in materials.get_material_connections(material)],
        "parent of instance": instance.get_editor_property("parent").get_path_name() if instance and instance.get_editor_property("parent") else None,
    }
print("REPORT " + json.dumps(report, sort_keys=True))
'''

RESAVE = r'''
import json, unreal
assets = unreal.EditorAssetLibrary
print("REPORT " + json.dumps([assets.save_loaded_asset(unreal.load_object(None, path), False) for path in ["/Game/Q/Pk.Pk", "/Game/Q/Holder.MI_0"]]))
'''


def filled(script):
    return script.replace("REFUSED", repr(REFUSED), 1).replace("NAMES", repr(NAMES), 1)


def test_objects_named_with_blanks_quotes_and_commas_load_back_whole_after_a_restart(editor_reports, tmp_path):
    project = tmp_path / "Project"
    built, saved = editor_reports(project, filled(BUILD), filled(REPORT))
    assert built["saved"] == [True, True]
    for (name, why), error in zip(REFUSED, built["refused"]):
        assert error == f"new_object: an object of class 'Material' in '/Game/Q/Pk' cannot be named '{name}': {why}"
    for index, name in enumerate(NAMES):
        assert saved[name]["name"] == name
        assert saved[name]["two sided"] == (index % 2 == 1)
        [(expression, value)] = saved[name]["constants"]
        assert expression.startswith(f"/Game/Q/Pk.{name}:MaterialExpressionConstant_") and value == index + 0.5
        assert saved[name]["connections"] == [["None", "MP_BaseColor"]]
        assert saved[name]["parent of instance"] == f"/Game/Q/Pk.{name}"
    files = {path: (project / "Content" / "Q" / path).read_bytes() for path in ["Pk.uasset", "Holder.uasset"]}

    # A new editor finds every object and value; saving them again writes the same bytes.
    loaded, resaved = editor_reports(project, filled(REPORT), RESAVE)
    assert loaded == saved
    assert resaved == [True, True]
    assert {path: (project / "Content" / "Q" / path).read_bytes() for path in files} == files


# "It's" and its plain twin "It", an instance of each, and a table row that refers to "It's" by a
# member and an array element.
TWINS_BUILD = r'''
import json, unreal
structs, tables, assets = unreal.PythonStructLib, unreal.PythonDataTableLib, unreal.EditorAssetLibrary
pk = unreal.new_object(unreal.Package, name="/Game/DG/Pk")
it, its = unreal.new_object(unreal.Material, pk, "It"), unreal.new_object(unreal.Material, pk, "It's")
instances = unreal.new_object(unreal.Package, name="/Game/DG/MI")
for name, parent in [("MI", its), ("MI_Twin", it)]:
    unreal.new_object(unreal.MaterialInstanceConstant, instances, name).set_editor_property("parent", parent)
struct = unreal.new_object(unreal.UserDefinedStruct, unreal.new_object(unreal.Package, name="/Game/DG/S_Refs"), "S_Refs")
assert structs.add_variable(struct, "object", "", unreal.Material, 0, False, "One")
assert structs.add_variable(struct, "object", "", unreal.Material, 1, False, "Many")
table = unreal.new_object(unreal.DataTable, unreal.new_object(unreal.Package, name="/Game/DG/DT_Refs"), "DT_Refs")
table.set_editor_property("row_struct", struct)
assert tables.add_row(table, "Row")
assert tables.set_property_by_string(table, "Row", "One", "Material'/Game/DG/Pk.It's'")
assert tables.set_property_by_string(table, "Row", "Many", "(Material'/Game/DG/Pk.It's',Material'/Game/DG/Pk.It')")
print("REPORT " + json.dumps([assets.save_loaded_asset(unreal.find_object(None, path), False)
    for path in ["/Game/DG/Pk.It", "/Game/DG/MI.MI", "/Game/DG/S_Refs.S_Refs", "/Game/DG/DT_Refs.DT_Refs"]]))
'''

# Pk saved again, from a new package in memory, with "It" alone.
TWINS_RESAVE_WITHOUT_ITS = r'''
import json, unreal
it = unreal.new_object(unreal.Material, unreal.new_object(unreal.Package, name="/Game/DG/Pk"), "It")
print("REPORT " + json.dumps(unreal.EditorAssetLibrary.save_loaded_asset(it, False)))
'''

TWINS_REPORT = r'''
import json, unreal
parents = {}
for name in ["MI", "MI_Twin"]:
    parent = unreal.load_object(None, "/Game/DG/MI." + name).get_editor_property("parent")
    parents[name] = parent.get_path_name() if parent else None
table = unreal.load_object(None, "/Game/DG/DT_Refs.DT_Refs")
print("REPORT " + json.dumps({"parents": parents, "rows": json.loads(unreal.PythonDataTableLib.get_table_as_json(table))}))
'''


def test_a_saved_reference_to_an_object_no_longer_there_reads_none_with_a_warning_never_its_plain_twin(editor_report, tmp_path):
    project = tmp_path / "Project"
    assert editor_report(project, TWINS_BUILD) == [True, True, True, True]
    assert editor_report(project, TWINS_RESAVE_WITHOUT_ITS) is True

    loaded, out = editor_report(project, TWINS_REPORT, with_output=True)
    assert loaded == {
        "parents": {"MI": None, "MI_Twin": "/Game/DG/Pk.It"},
        "rows": [{"Name": "Row", "One": "None", "Many": ["None", "Material'/Game/DG/Pk.It'"]}],
    }
    # Each unread reference has the Warning of a value that cannot be read; member names lose their ids.
    warnings = [re.sub(r"_\d+_[0-9A-F]{32}", "", line) for line in out.splitlines() if line.startswith(("LogPackageStore: Warning", "LogDataTable: Warning"))]
    assert warnings == [
        f"LogPackageStore: Warning: {project / 'Content' / 'DG' / 'MI.uasset'}: the value of /Game/DG/MI.MI.Parent cannot be read: Material'/Game/DG/Pk.It's'",
        "LogDataTable: Warning: /Game/DG/DT_Refs.DT_Refs: in row 'Row', the member One cannot be read from Material'/Game/DG/Pk.It's'; it keeps the member's default",
        "LogDataTable: Warning: /Game/DG/DT_Refs.DT_Refs: in row 'Row', an element cannot be read from Material'/Game/DG/Pk.It's'; it keeps the member's default",
    ]
