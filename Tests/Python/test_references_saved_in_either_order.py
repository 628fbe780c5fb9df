"""References between two new assets, saved in either order: the file of the first one saved names
the other by its path, and the next editor finds every reference once both files exist. A reference
to an object no file can hold (a transient material in a mesh slot) is still saved as None."""
import pytest

import unreal

if not hasattr(unreal, "PythonMeshLib") or not hasattr(unreal, "PythonMaterialLib") or not hasattr(unreal, "PythonStructLib"):
    pytest.skip("the mesh, material or struct libraries are not exposed to Python", allow_module_level=True)

# Each referrer with what it refers to; the build saves every pair in the order the test names.
BUILD = r'''
import json, unreal
assets, mel, structs, lib = unreal.EditorAssetLibrary, unreal.MaterialEditingLibrary, unreal.PythonStructLib, unreal.PythonBPLib

def new_asset(cls, path):
    return unreal.new_object(cls, unreal.new_object(unreal.Package, name=path), path.rsplit("/", 1)[1])

parent = new_asset(unreal.Material, "/Game/Refs/M_Parent")
instance = new_asset(unreal.MaterialInstanceConstant, "/Game/Refs/MI_Child")
instance.set_editor_property("parent", parent)

texture = new_asset(unreal.Texture2D, "/Game/Refs/T_Bricks")
material = new_asset(unreal.Material, "/Game/Refs/M_Bricks")
mel.create_material_expression(material, unreal.MaterialExpressionTextureSample, -400, 0).set_editor_property("texture", texture)

slot_material = new_asset(unreal.Material, "/Game/Refs/M_Slot")
component = unreal.new_object(unreal.ProceduralMeshComponent)
for index, used in enumerate([slot_material, unreal.new_object(unreal.Material, name="M_Scratch")]):
    x = index * 200.0
    component.create_mesh_section(index, [unreal.Vector(x, 0, 0), unreal.Vector(x, 100, 0), unreal.Vector(x + 100, 0, 0)], [0, 1, 2], [], [], True)
    component.set_material(index, used)
mesh = unreal.PythonMeshLib.convert_procedural_mesh_to_static_mesh(component, "/Game/Refs/SM_Slots")

row_struct = new_asset(unreal.UserDefinedStruct, "/Game/Refs/S_Row")
assert structs.add_variable(row_struct, "int", "", None, 0, False, "Count")
table = new_asset(unreal.DataTable, "/Game/Refs/DT_Rows")
table.set_editor_property("row_struct", row_struct)
assert unreal.DataTableFunctionLibrary.fill_data_table_from_csv_string(table, "---,Count\r\nA,7\r\nB,-3\r\n")

report = {"saved": []}
for referrer, referenced in [(instance, parent), (material, texture), (mesh, slot_material), (table, row_struct)]:
    for asset in ((referrer, referenced) if REFERRER_FIRST else (referenced, referrer)):
        report["saved"].append(assets.save_loaded_asset(asset))
report["deps"] = lib.get_all_deps("/Game/Refs/M_Bricks", False)[0]
'''

# What the referrers name, read the same way in the saving editor and in the next one.
REPORT = r'''
import json, unreal
assets = unreal.EditorAssetLibrary
report = globals().get("report", {})
def path(asset):
    return asset.get_path_name() if asset else None
load = assets.load_asset
samples = [e for e in unreal.PythonMaterialLib.get_material_expressions(load("/Game/Refs/M_Bricks")) if isinstance(e, unreal.MaterialExpressionTextureSample)]
table = load("/Game/Refs/DT_Rows")
report.update({
    "parent": path(load("/Game/Refs/MI_Child").get_editor_property("parent")),
    "texture": [path(sample.get_editor_property("texture")) for sample in samples],
    "slots": [path(slot.material_interface) for slot in unreal.PythonMeshLib.get_static_mesh_materials(load("/Game/Refs/SM_Slots"))],
    "row_struct": path(table.get_editor_property("row_struct")),
    "rows": unreal.PythonDataTableLib.get_table_as_json(table),
    "all_deps": unreal.PythonBPLib.get_all_deps("/Game/Refs/M_Bricks", False)[0],
})
print("REPORT " + json.dumps(report))
'''


def load_warnings(out):
    prefix = "LogPackageStore: Warning: "
    return [line[line.index(prefix) + len(prefix):] for line in out.splitlines() if prefix in line]


@pytest.mark.parametrize("referrer_first", [True, False], ids=["referrer saved first", "referenced saved first"])
def test_references_between_new_assets_come_back_whatever_the_save_order(editor_report, tmp_path, referrer_first):
    project = tmp_path / "Project"
    saved, out = editor_report(project, f"REFERRER_FIRST = {referrer_first}\n" + BUILD + REPORT, with_output=True)
    assert saved.pop("saved") == [True] * 8
    assert saved.pop("deps") == ["/Game/Refs/T_Bricks"], "the file names the texture in the session that saved it"
    # Only the transient material is lost, with its Warning; the slot stays.
    [lost] = load_warnings(out)
    assert lost.startswith("Saving package /Game/Refs/SM_Slots: StaticMaterials of /Game/Refs/SM_Slots.SM_Slots refers to /Engine/Transient.M_Scratch")
    assert lost.endswith("it is transient; the reference is saved as None")
    assert saved["slots"] == ["/Game/Refs/M_Slot.M_Slot", "/Engine/Transient.M_Scratch"]

    restarted, out = editor_report(project, REPORT, with_output=True)
    saved["slots"][1] = None
    assert restarted == saved
    assert saved["parent"] == "/Game/Refs/M_Parent.M_Parent" and saved["texture"] == ["/Game/Refs/T_Bricks.T_Bricks"]
    assert saved["row_struct"] == "/Game/Refs/S_Row.S_Row" and saved["all_deps"] == ["/Game/Refs/T_Bricks"]
    assert load_warnings(out) == []
