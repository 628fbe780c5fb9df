"""The examples of the tool authors' guide (docs/ToolFiles.md) run in the editor: its tool files
and include pieces are written where their first line says, its menu file becomes the project's,
then its Python blocks, one after the other as in one console session, open the tools and drive them."""
import ast
import json
import pathlib
import re

import editor_host
import unreal
import doc_examples
from doc_examples import fenced_blocks, quoted, run_python_blocks

GUIDE = pathlib.Path(__file__).resolve().parents[2] / "docs" / "ToolFiles.md"
# A tool file of the guide opens with a comment naming its path in the Python content folder.
TOOL_PATH = re.compile(r"^// (\S+\.json)")
MENU_SECTIONS = {"OnSelectAssetsMenu", "OnSelectFolderMenu", "OnOutlineMenu", "OnMainMenu", "OnMaterialEditorMenu",
                 "OnToolBar", "OnToolBarMimic", "OnTabContextMenu"}


def guide_files():
    """(path under the project, text) of every JSON example: tool files and pieces, and menu files."""
    content = pathlib.Path(editor_host.project_dir()) / "KX" / "Kestrix"
    files = []
    for line, text in fenced_blocks(GUIDE, "json"):
        named = TOOL_PATH.match(text)
        if named:
            files.append((content / "Python" / named.group(1), text))
            continue
        keys = json.loads(text).keys()
        assert keys and keys <= MENU_SECTIONS, f"docs/ToolFiles.md line {line}: neither a tool file nor a menu file"
        files.append((content / "UI" / "MenuConfig.json", text))
    return files


def table_under(heading):
    return doc_examples.table_under(GUIDE, heading)


def test_every_widget_family_has_a_tool_among_the_examples():
    families = {}
    for row in table_under("### Widget types"):
        families.setdefault(row[1], []).extend(quoted(row[0]))
    tools = [text for _, text in fenced_blocks(GUIDE, "json") if TOOL_PATH.match(text)]
    shown = {family for family, types in families.items() if any(f'"{name}"' in tool for tool in tools for name in types)}
    assert shown == set(families)


def test_the_data_object_table_lists_every_function_of_the_data_object():
    listed = {name for row in table_under("## The data object") for name in quoted(row[1])}
    functions = {name for name in vars(unreal.MimicData) if not name.startswith("_") and callable(getattr(unreal.MimicData, name))}
    assert listed == functions


def test_the_settings_table_is_the_settings_file_a_new_project_gets():
    config = pathlib.Path(editor_host.project_dir()) / "KX" / "Kestrix" / "Config" / "Config.ini"
    written = set()
    section = None
    for line in config.read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            section = line
        elif "=" in line:
            key, value = line.split("=", 1)
            written.add((section, key, value))
    documented = {(quoted(row[0])[0], quoted(row[1])[0], row[2]) for row in table_under("## Settings")}
    assert documented == written


def test_the_guide_shows_a_button_a_list_a_tree_a_combo_box_an_include_and_a_menu_entry():
    texts = "\n".join(text for _, text in fenced_blocks(GUIDE, "json"))
    for shown in ('"SButton"', '"SListView"', '"STreeView"', '"SComboBox"', '"ExternalJson"', '"MimicTools"'):
        assert shown in texts, shown


def write_guide_files():
    files = guide_files()
    for path, text in files:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    return files


def test_every_example_of_the_guide_runs_without_raising_or_logging_an_error():
    write_guide_files()
    failures = run_python_blocks(GUIDE, shared=True)
    assert not failures, "\n\n".join(failures)


def test_every_tool_of_the_guide_opens_without_a_warning(log):
    tools = [path for path, text in write_guide_files() if '"Root"' in text]
    assert len(tools) >= 6
    for tool in tools:
        editor_host.clear_log()
        assert unreal.MimicData.launch_mimic_tool(str(tool)) is True, tool
        assert [line for line in log.all() if line[1] in ("Warning", "Error")] == [], tool
        assert unreal.MimicData.request_close(str(tool)) is True, tool


def guide_section(heading):
    """The text of the guide's section under this "## " heading, up to the next one, its lines joined
    and its blanks folded, so that a claim is found across line breaks."""
    text = GUIDE.read_text(encoding="utf-8")
    start = text.index("\n## " + heading + "\n")
    end = text.find("\n## ", start + 1)
    return " ".join(text[start:end if end != -1 else len(text)].split())


def loader_warnings(log):
    return [text for category, verbosity, text in log.all() if category == "VadadiDO" and verbosity == "Warning"]


def test_the_surprises_of_misspelt_header_keys_and_missing_includes_hold(run_editor, log, tmp_path):
    surprises = guide_section("Surprises")
    for claim in ('`"TabLable"`', '`"Roots"`', '"No Widget"', "A missing include", "`File: <path> not exists.`",
                  "In the middle of a `Slots` list", "the window opens without that piece", "At the end of the list"):
        assert claim in surprises, claim

    misspelt = tmp_path / "Misspelt.json"
    misspelt.write_text('{\n\t"TabLable": "Misspelt",\n\t"InitPyCmd": "pass",\n\t"Roots": {"STextBlock": {"Text": "hello"}}\n}\n')
    code, out, _ = run_editor("-DumpTool=" + str(misspelt))
    assert code == 0 and "No Widget" in out and "hello" not in out, out
    assert [line for line in out.splitlines() if ": Warning: " in line and ("Misspelt" in line or "Root" in line or "TabLable" in line)] == [], out

    # An include at the end of a slot list, as the guide writes one, whose file is missing.
    broken = tmp_path / "Broken.json"
    broken.write_text('{\n\t"InitPyCmd": "pass",\n\t"Root": {"SVerticalBox": {"Slots": [\n'
                      '\t\t{"STextBlock": {"Text": "first"}},\n\t\t"ExternalJson": "Missing.json"\n\t]}}\n}\n')
    editor_host.clear_log()
    unreal.MimicData.launch_mimic_tool(str(broken))
    assert loader_warnings(log) == ["Can't ", "File: {} not exists.".format(tmp_path / "Missing.json"),
                                    "Deserialize File {} failed, check: '\\' ".format(broken)]
    unreal.MimicData.request_close(str(broken))
    # In the middle of the list, where the piece would have held its element and comma, the rest parses.
    middle = tmp_path / "Middle.json"
    middle.write_text('{\n\t"InitPyCmd": "pass",\n\t"Root": {"SVerticalBox": {"Slots": [\n\t\t{"STextBlock": {"Text": "first"}},\n'
                      '\t\t"ExternalJson": "Missing.json"\n\t\t{"STextBlock": {"Aka": "Last", "Text": "last"}}\n\t]}}\n}\n')
    editor_host.clear_log()
    assert unreal.MimicData.launch_mimic_tool(str(middle)) is True
    # The pair of warnings again at every read of the file, and nothing else.
    warnings = loader_warnings(log)
    assert warnings and len(warnings) % 2 == 0 and set(zip(warnings[::2], warnings[1::2])) == {("Can't ", "File: {} not exists.".format(tmp_path / "Missing.json"))}
    assert unreal.PythonBPLib.get_mimic_data(str(middle)).get_text("Last") == (True, "last")
    unreal.MimicData.request_close(str(middle))
    # The checking tool says where the whole parse stopped.
    code, _, err = run_editor("-DumpTool=" + str(broken))
    assert re.search(r"Json reader: .* which is line 6, column \d+ of " + re.escape(str(broken)), err), err


def test_missing_names_and_widgets_of_another_type_answer_and_log_as_the_guide_says(log):
    write_guide_files()
    assert unreal.MimicData.launch_mimic_tool("Guide/Texts.json")
    tool = unreal.PythonBPLib.get_mimic_data("Guide/Texts.json")
    rows = table_under("### Missing names and widgets of another type")
    assert rows
    for call, answer, logged in rows:
        [call], [answer] = quoted(call), quoted(answer)
        editor_host.clear_log()
        assert eval(call, {"tool": tool}) == ast.literal_eval(answer), call
        # "nothing", or the Warning that the cell quotes.
        assert [line for line in log.all() if line[0] != "LogPython"] == [("VadadiDO", "Warning", text) for text in quoted(logged)], call
    unreal.MimicData.request_close("Guide/Texts.json")


# What a slot list might hold that the troubleshooting table could name as making a file no valid JSON.
PARSE_FAULTS = [
    ("a missing comma or brace", '{ "STextBlock": { "Text": "a" } }\n{ "STextBlock": { "Text": "b" } }'),
    ("a comma after the last element", '{ "STextBlock": { "Text": "a" } },'),
    ("a `\\` in a string", '{ "STextBlock": { "Text": "C:\\Tools" } }'),
    ("a `//` in a value", '{ "STextBlock": { "Text": "https://example.com" } }'),
]


def test_the_troubleshooting_table_names_what_fails_a_load_and_nothing_that_loads(log, tmp_path):
    [meaning] = [row[1] for row in table_under("## Troubleshooting") if row[0].startswith("`Deserialize File")]
    for fault, slots in PARSE_FAULTS:
        tool = tmp_path / "Fault.json"
        tool.write_text('{ "InitPyCmd": "pass", "Root": { "SVerticalBox": { "Slots": [\n' + slots + '\n] } } }\n', encoding="utf-8")
        editor_host.clear_log()
        unreal.MimicData.launch_mimic_tool(str(tool))
        failed = any(text.startswith("Deserialize File ") for text in loader_warnings(log))
        unreal.MimicData.request_close(str(tool))
        assert (fault in meaning) == failed, fault


def test_checking_a_tool_file_builds_it_without_its_init_command_and_picturing_it_runs_it(run_editor, tmp_path):
    checking = guide_section("Checking a tool file")
    for claim in ("does not run `InitPyCmd`", "a list it fills dumps empty (`Items=0`)",
                  "`-SnapshotTool` opens the file as a tool window, `InitPyCmd` and all"):
        assert claim in checking, claim
    tool = tmp_path / "Filled.json"
    tool.write_text(json.dumps({
        "InitPyCmd": "print('init ran'); unreal.PythonBPLib.get_mimic_data(%JsonPath).set_list_view_items('Items', ['a', 'b'])",
        "Root": {"SVerticalBox": {"Slots": [{"SListView": {"Aka": "Items", "ListItemsSource": []}}]}}}))
    code, out, _ = run_editor("-DumpTool=" + str(tool))
    assert code == 0 and "init ran" not in out and 'Aka="Items"' in out and "Items=0" in out, out
    code, out, _ = run_editor("-SnapshotTool=" + str(tool), "-SnapshotOut=" + str(tmp_path / "Filled.png"))
    assert code == 0 and "LogPython: init ran" in out.splitlines(), out


# -- The guide's pictures, read back from the pixels ---------------------------------------------

def picture(tool_path, tmp_path, size=(0, 0)):
    """(width, height, RGBA rows) of a picture of the tool's window, at its own size unless one is given."""
    assert unreal.MimicData.launch_mimic_tool(tool_path) is True
    png = unreal.MimicData.snapshot_mimic_window(tool_path, unreal.Vector2D(*size), str(tmp_path / "Window.png"))
    unreal.MimicData.request_close(tool_path)
    width, height, rgba = editor_host.read_png(png)
    return width, height, [[tuple(rgba[(y * width + x) * 4:(y * width + x) * 4 + 3]) for x in range(width)] for y in range(height)]


def guide_tool(name):
    """The JSON of the guide's tool file of this path, its comment line dropped."""
    [text] = [text for _, text in fenced_blocks(GUIDE, "json") if text.startswith("// " + name)]
    return json.loads(text.split("\n", 1)[1])


def test_an_image_brush_written_as_a_bare_name_shows_the_brush_the_guide_names(tmp_path):
    shown = re.search(r'`"Image": "Icons.Help"` fails: .*? shows the "(\w+)" brush', guide_section("Values")).group(1)

    def images(brush):
        tool = tmp_path / "Images.json"
        tool.write_text(json.dumps({"InitPyCmd": "pass", "Root": {"SVerticalBox": {"Slots": [
            {"AutoHeight": True, "SImage": {"Image": brush, "DesiredSizeOverride": [32, 32]}},
            {"AutoHeight": True, "SImage": {"Aka": "Named", "Image": brush, "DesiredSizeOverride": [32, 32]}}]}}}))
        return picture(str(tool), tmp_path, (96, 96))

    bare = images("Icons.Help")
    assert bare == images({"Style": "FAppStyle", "Brush": shown})
    assert bare != images({"Style": "FAppStyle", "Brush": "NoBorder"})


def srgb_byte(linear):
    return round(255 * (12.92 * linear if linear <= 0.0031308 else 1.055 * linear ** (1 / 2.4) - 0.055))


def test_the_colour_block_of_the_values_tool_shows_its_colour(tmp_path):
    write_guide_files()
    [block] = [slot["SColorBlock"] for slot in guide_tool("Guide/Values.json")["Root"]["SVerticalBox"]["Slots"] if "SColorBlock" in slot]
    expected = tuple(srgb_byte(channel) for channel in block["Color"][:3])
    _, _, rows = picture("Guide/Values.json", tmp_path)
    shown = sum(1 for row in rows for pixel in row if max(abs(a - b) for a, b in zip(pixel, expected)) <= 1)
    assert shown >= block["Size"][0] * block["Size"][1], (expected, shown)


# The colours of a button's face and the brightness above which a pixel is a label's ink.
BUTTON_FACE = (106, 106, 106)
INK = 150


def test_the_first_tools_button_shows_its_whole_label_inside_its_face(tmp_path):
    write_guide_files()
    width, _, rows = picture("Guide/Greeter.json", tmp_path)
    button = [row for row in rows if row.count(BUTTON_FACE) >= 10]
    assert button
    face = [x for row in button for x, pixel in enumerate(row) if pixel == BUTTON_FACE]
    ink = [x for row in button for x, pixel in enumerate(row) if sum(pixel) / 3 > INK]
    assert ink and min(face) < min(ink) and max(ink) < max(face) < width - 2, (min(face), max(face), min(ink), max(ink), width)


def test_the_button_padding_the_guide_gives_holds(tmp_path):
    text = " ".join(GUIDE.read_text(encoding="utf-8").split())
    overhang = int(re.search(r"a label overhangs its button by (\d+) px a side", text).group(1))
    room = int(re.search(r'`"ContentPadding": \[(\d+), \d+\]` leaves the label the border\'s room', text).group(1))
    [padding] = [row[1] for row in table_under("### Common keys") if row[0] == "`ContentPadding`"]
    [setting] = [int(row[2]) for row in table_under("## Settings") if row[1] == "`SButtonHorizontalPadding`"]
    verb = re.search(r"\((\w+) by the setting `SButtonHorizontalPadding`", padding).group(1)
    assert verb == ("narrowed" if setting < 0 else "widened")

    tool = tmp_path / "Buttons.json"
    tool.write_text(json.dumps({"InitPyCmd": "pass", "Root": {"SVerticalBox": {"Slots": [
        {"AutoHeight": True, "HAlign": "Left", "STextBlock": {"Aka": "Label", "Text": "Greet"}},
        {"AutoHeight": True, "HAlign": "Left", "SButton": {"Aka": "Plain", "Text": "Greet"}},
        {"AutoHeight": True, "HAlign": "Left", "SButton": {"Aka": "Roomy", "Text": "Greet", "ContentPadding": [room, 2]}}]}}}))
    assert unreal.MimicData.launch_mimic_tool(str(tool)) is True
    label, plain, roomy = (editor_host.widget_size(str(tool), name)[0] for name in ("Label", "Plain", "Roomy"))
    unreal.MimicData.request_close(str(tool))
    assert plain == label - 2 * overhang
    assert roomy == plain + 2 * room > label
