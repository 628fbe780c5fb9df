"""What assets hold, saved by one editor and read by the next: references to objects no file holds,
user enums, folder colours, engine content and package files that are not all UTF-8."""
import json
import struct
import zlib

import pytest

import unreal
from conftest import ini_sections

if not hasattr(unreal, "PythonMeshLib") or not hasattr(unreal, "PythonEnumLib") or not hasattr(unreal, "EditorAssetLibrary"):
    pytest.skip("the mesh, enum or asset libraries are not exposed to Python", allow_module_level=True)


def warnings(out, category):
    prefix = f"{category}: Warning: "
    return [line[line.index(prefix) + len(prefix):] for line in out.splitlines() if prefix in line]


MESH_BUILD = r'''
import unreal
assets = unreal.EditorAssetLibrary
def material(path):
    return unreal.new_object(unreal.Material, unreal.new_object(unreal.Package, name=path), path.rsplit("/", 1)[1])
kept_a, kept_b = material("/Game/Mat/M_KeptA"), material("/Game/Mat/M_KeptB")
assert assets.save_loaded_asset(kept_a) and assets.save_loaded_asset(kept_b)
saved_later = material("/Game/Mat/M_SavedLater")
transient = unreal.new_object(unreal.Material, name="M_Scratch")
component = unreal.new_object(unreal.ProceduralMeshComponent)
for index, used in enumerate([saved_later, kept_a, transient, kept_b]):
    x = index * 200.0
    component.create_mesh_section(index, [unreal.Vector(x, 0, 0), unreal.Vector(x, 100, 0), unreal.Vector(x + 100, 0, 0)], [0, 1, 2], [], [], True)
    component.set_material(index, used)
assert unreal.PythonMeshLib.convert_procedural_mesh_to_static_mesh(component, "/Game/Meshes/SM_Slots") is not None
assert assets.save_asset("/Game/Meshes/SM_Slots")
assert assets.save_loaded_asset(saved_later)
'''

MESH_REPORT = r'''
import json, unreal
mesh = unreal.EditorAssetLibrary.load_asset("/Game/Meshes/SM_Slots")
slots = unreal.PythonMeshLib.get_static_mesh_materials(mesh)
print("REPORT " + json.dumps({
    "slots": [[str(slot.material_slot_name), slot.material_interface.get_path_name() if slot.material_interface else None] for slot in slots],
    "sections": mesh.get_num_sections(0),
}))
'''


def test_a_mesh_keeps_every_material_slot_when_a_material_is_transient(run_editor, editor_report, tmp_path):
    project = tmp_path / "Project"
    code, out, _ = run_editor("-ExecutePythonScript=" + MESH_BUILD + MESH_REPORT, project=project)
    assert code == 0, out
    lost = [text for text in warnings(out, "LogPackageStore") if text.startswith("Saving package /Game/Meshes/SM_Slots: StaticMaterials of /Game/Meshes/SM_Slots.SM_Slots")]
    assert len(lost) == 1, out
    assert "refers to /Engine/Transient.M_Scratch, which is not saved: it is transient; the reference is saved as None" in lost[0]

    saved = json.loads([line for line in out.splitlines() if line.startswith("LogPython: REPORT ")][0][len("LogPython: REPORT "):])
    assert [path for _, path in saved["slots"]] == ["/Game/Mat/M_SavedLater.M_SavedLater", "/Game/Mat/M_KeptA.M_KeptA",
                                                    "/Engine/Transient.M_Scratch", "/Game/Mat/M_KeptB.M_KeptB"]
    saved["slots"][2][1] = None
    assert editor_report(project, MESH_REPORT) == saved
    assert saved["sections"] == 4


ENUM_BUILD = r'''
import unreal
assets, enums, structs, tables = unreal.EditorAssetLibrary, unreal.PythonEnumLib, unreal.PythonStructLib, unreal.PythonDataTableLib
enum = unreal.new_object(unreal.UserDefinedEnum, unreal.new_object(unreal.Package, name="/Game/Data/E_Kind"), "E_Kind")
enums.set_enum_items(enum, ["Red", "Green", "Blue"])
enums.move_enum_item(enum, 2, 0)
assert enums.set_description_by_index(enum, 1, "The first colour, \"quoted\"")
enums.set_bitflags_type(enum, True)
assert assets.save_loaded_asset(enum)
struct = unreal.new_object(unreal.UserDefinedStruct, unreal.new_object(unreal.Package, name="/Game/Data/S_Kinded"), "S_Kinded")
assert structs.add_variable(struct, "byte", "", enum, 0, False, "Kind")
assert structs.add_variable(struct, "int", "", None, 0, False, "Count")
table = unreal.new_object(unreal.DataTable, unreal.new_object(unreal.Package, name="/Game/Data/DT_Kinds"), "DT_Kinds")
table.set_editor_property("row_struct", struct)
assert unreal.DataTableFunctionLibrary.fill_data_table_from_csv_string(table, "---,Kind,Count\r\nA,NewEnumerator2,1\r\nB,NewEnumerator0,2\r\n")
assert assets.save_loaded_asset(table), "the table names its struct, which is saved next"
assert assets.save_loaded_asset(struct)
'''

ENUM_REPORT = r'''
import json, unreal
enums, tables = unreal.PythonEnumLib, unreal.PythonDataTableLib
enum = unreal.EditorAssetLibrary.load_asset("/Game/Data/E_Kind")
table = unreal.EditorAssetLibrary.load_asset("/Game/Data/DT_Kinds")
count = enums.get_enum_len(enum)
print("REPORT " + json.dumps({
    "class": enum.get_class().get_name(),
    "names": [enums.get_name_by_index(enum, index) for index in range(count)],
    "display": [enums.get_display_name_by_index(enum, index) for index in range(count)],
    "descriptions": [enums.get_description_by_index(enum, index) for index in range(count)],
    "bitflags": enums.is_bitflags_type(enum),
    "cpp_form": enums.get_cpp_form(enum),
    "rows": json.loads(tables.get_table_as_json(table)),
}, sort_keys=True))
'''


def test_a_user_enum_and_a_table_that_uses_it_come_back_in_the_next_editor(editor_report, tmp_path):
    project = tmp_path / "Project"
    saved = editor_report(project, ENUM_BUILD + ENUM_REPORT)
    assert saved["names"] == ["E_Kind::NewEnumerator2", "E_Kind::NewEnumerator0", "E_Kind::NewEnumerator1"]
    assert saved["display"] == ["Blue", "Red", "Green"]
    assert saved["descriptions"][1] == "The first colour, \"quoted\""
    assert saved["bitflags"] is True
    assert [row["Kind"] for row in saved["rows"]] == ["NewEnumerator2", "NewEnumerator0"]

    assert editor_report(project, ENUM_REPORT) == saved


def test_folder_colours_are_kept_in_the_projects_per_user_editor_settings(run_editor, tmp_path):
    project = tmp_path / "Project"
    script = ('import unreal\nunreal.PythonBPLib.set_folder_color("/Game/Red", unreal.LinearColor(1, 0, 0, 1))\n'
              'unreal.PythonBPLib.set_folder_color("/Game/Dim", unreal.LinearColor(0.125, 0.5, 0.25, 1))\n'
              'unreal.PythonBPLib.clear_folder_color("/Game/Plain")\n')
    code, out, _ = run_editor("-ExecutePythonScript=" + script, project=project)
    assert code == 0, out
    settings = (project / "Saved" / "Config" / "WindowsEditor" / "EditorPerProjectUserSettings.ini").read_text()
    assert "[PathColor]" in settings
    assert "/Game/Red=(R=1,G=0,B=0,A=1)" in settings
    assert "/Game/Dim=(R=0.125,G=0.5,B=0.25,A=1)" in settings
    assert "/Game/Plain=(R=" in settings


def test_a_folder_path_the_settings_file_cannot_hold_is_refused_and_the_colours_after_it_stay_folder_colours(run_editor, tmp_path):
    project = tmp_path / "Project"
    # A path that would end its line, and one with a NUL after a folder coloured before it.
    bad = {"/Game/A\n[/Script/Other]\nX=1": "/Game/A\\n[/Script/Other]\\nX=1\" in [PathColor] of config file {}: it holds a line break",
           "/Game/Good1\x00Other": "/Game/Good1\\0Other\" in [PathColor] of config file {}: it holds a NUL character"}
    [line_break, nul] = bad
    indexes = {line_break: 7, **{f"/Game/Good{index}": index for index in range(1, 4)}, nul: 7}
    good = {path: f"(R={index / 8:g},G=0.5,B=0.25,A=1)" for path, index in indexes.items() if path not in bad}
    script = "import unreal\n" + "".join(
        f"unreal.PythonBPLib.set_folder_color({path!r}, unreal.LinearColor({index} / 8, 0.5, 0.25, 1))\n" for path, index in indexes.items())
    code, out, _ = run_editor("-ExecutePythonScript=" + script, project=project)
    assert code == 0, out
    settings = project / "Saved" / "Config" / "WindowsEditor" / "EditorPerProjectUserSettings.ini"
    assert warnings(out, "LogConfig") == ["Can't set \"" + logged.format(settings) for logged in bad.values()]

    # The next editor reads the file, adds a colour and writes it whole again.
    code, out, _ = run_editor("-ExecutePythonScript=import unreal\n"
                              "unreal.PythonBPLib.set_folder_color('/Game/Later', unreal.LinearColor(1, 0, 0, 1))\n", project=project)
    assert code == 0, out
    assert ini_sections(settings.read_text()) == {"PathColor": {**good, "/Game/Later": "(R=1,G=0,B=0,A=1)"}}


def png_pixels(data):
    """The rows of pixels (bytes each) of an 8-bit RGB or RGBA PNG without interlacing, the kinds thumbnails are written as."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    chunks, offset = {}, 8
    while offset < len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        chunks.setdefault(kind, b"")
        chunks[kind] += data[offset + 8:offset + 8 + length]
        offset += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert depth == 8 and colour in (2, 6)
    size = 4 if colour == 6 else 3
    raw, stride, rows = zlib.decompress(chunks[b"IDAT"]), width * size, []
    previous = bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left, up = line[i - size] if i >= size else 0, previous[i]
            up_left = previous[i - size] if i >= size else 0
            guess = {0: 0, 1: left, 2: up, 3: (left + up) // 2}.get(kind)
            if guess is None:
                p = left + up - up_left
                guess = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - up_left), 2, up_left))[2]
            line[i] = (line[i] + guess) & 0xFF
        rows.append([bytes(line[i:i + size]) for i in range(0, stride, size)])
        previous = line
    return rows


def test_engine_content_is_listed_and_draws_its_thumbnail(tmp_path):
    thumbnail = tmp_path / "Cube.png"
    listed = [str(path) for path in unreal.PythonBPLib.list_assets_by_class(["/Engine"], ["StaticMesh"])]
    unreal.PythonBPLib.save_thumbnail("/Engine/BasicShapes/Cube.Cube", str(thumbnail))
    assert {"/Engine/BasicShapes/Cube.Cube", "/Engine/BasicShapes/Plane.Plane", "/Engine/BasicShapes/Sphere.Sphere",
            "/Engine/BasicShapes/Cylinder.Cylinder"} <= set(listed)
    rows = png_pixels(thumbnail.read_bytes())
    middle = len(rows) // 2
    centre, corner = rows[middle][middle], rows[0][0]
    assert centre != corner, "the cube is drawn in the middle of its thumbnail"


def test_a_package_file_that_is_not_all_utf8_stays_listed_with_a_warning(run_editor, tmp_path):
    project = tmp_path / "Project"
    odd = project / "Content" / "Odd" / "Odd.uasset"
    odd.parent.mkdir(parents=True)
    odd.write_bytes(b'KestrixPackage 2\nPackage "/Game/Odd/Odd"\n'
                    b'Begin Object Class="/Script/Engine.DataTable" Name="Odd" Outer="/Game/Odd/Odd"\n'
                    b'\tRowStruct="None"\n\tCustomProperties "caf\xe9"\nEnd Object\n')
    code, out, _ = run_editor("-ExecutePythonScript=import json, unreal\n"
                              'print("REPORT " + json.dumps([str(p) for p in unreal.PythonBPLib.list_assets_by_class(["/Game/Odd"], ["DataTable"])]))\n',
                              project=project)
    assert code == 0, out
    assert 'LogPython: REPORT ["/Game/Odd/Odd.Odd"]' in out
    assert f"{odd}: line 5 is not UTF-8; its other bytes are kept" in warnings(out, "LogAssetRegistry")
