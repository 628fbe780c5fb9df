"""Lists, trees, combo boxes, context menus, images and drop targets of a tool window opened with
launch_mimic_tool, driven through the tool's data object and the editor host's drivers."""
import builtins
import json
import os
import statistics
import struct
import time
import zlib

import pytest

import editor_host
import unreal

MimicData = unreal.MimicData
TOOL = "E2E/Widgets.json"

RECORD = "import builtins; builtins.seen.append({})"


def record(expression):
    return RECORD.format(expression)


MENU = {"items": [
    {"name": "Run", "command": record("('menu', %strArgs, %intArgs, %paths, '%tool_path')"), "strArgs": ["x'y"], "intArgs": [3], "needPaths": True},
    {"name": "More", "items": [{"name": "Deep", "command": record("('deep',)")}]},
    {"name": "Broken", "command": "def ("},
]}

WIDGETS = {"SVerticalBox": {"Slots": [
    {"SComboBox": {"Aka": "Combo", "OptionsSource": ["a", "b", 'c"q'], "OnSelectionChanged": record("('combo', %)")}},
    {"SComboButton": {"Aka": "ComboButton", "ButtonContent": {"STextBlock": {"Text": "Pick"}}, "OnGetMenuContent": MENU}},
    {"SListView": {"Aka": "List", "ListItemsSource": ["one", "same", "same"],
                   "OnSelectionChanged": record("('list', %Item, %Index)"),
                   "OnMouseButtonDoubleClick": record("('double', %Item, %Index)"),
                   "OnContextMenuOpening": MENU}},
    {"SListView": {"Aka": "RichList", "RichText": True, "ListItemsSource": ["<RichText.Bold>bold</>"],
                   "OnMouseButtonDoubleClick": record("('rich', %Index)")}},
    {"SListView": {"Aka": "PlainList", "ListItemsSource": ["p"]}},
    {"SListView<MultiColumn>": {"Aka": "Table", "ListItemsSource": [["a1", "a2", "a3"], ["b1", "b2"]],
                                "SHeaderRow": {"Aka": "Header", "Columns": [{"DefaultLabel": "First"}, {"FillWidth": 2}]},
                                "OnSelectionChanged": record("('table', %Index, '%Item')")}},
    {"STreeView": {"Aka": "Tree", "TreeItemSource": ["root", "kid", "kid", "leaf"], "TreeItemParentIndices": [-1, 0, 0, 2],
                   "OnSelectionChanged": record("('tree', %Item, %Index)"), "OnContextMenuOpening": MENU}},
    {"SEditableText": {"Aka": "Edit", "OnTextChanged": record("('typed', %)"), "OnContextMenuOpening": MENU}},
    {"SEditableTextBox": {"Aka": "EditNoMenu", "OnContextMenuOpening": {}}},
    {"SSearchBox": {"Aka": "Search", "OnTextChanged": record("('search', %)")}},
    {"SImage": {"Aka": "Picture", "ImagePath": "picture.png", "OnMouseButtonDown": record("('click',)"),
                "OnMouseMove": record("('move', %uv, %mouse_flags)"), "OnMouseEnter": record("('enter', %uv, %mouse_flags)"),
                "OnMouseLeave": record("('leave', '%uv', %mouse_flags)")}},
    {"SDropTarget": {"Aka": "Drop", "OnDrop": record("dict(%**kwargs)"), "Content": {"STextBlock": {"Text": "drop here"}}}},
    {"SDropTarget": {"Aka": "NamedDrop", "OnDrop": record("(%assets, %assets_folders, %folders, %actors)"),
                     "Content": {"STextBlock": {"Text": "names"}}}},
    {"SCheckBox": {"Aka": "Check", "OnCheckStateChanged": record("('check', %)")}},
]}}


def write_tool(relative_path, tool):
    path = os.path.join(editor_host.project_dir(), "KX", "Kestrix", "Python", relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        json.dump(tool, file)
    return path


def png_bytes(width, height, rgb):
    """A real PNG file of one colour."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + bytes(rgb) * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def mimic_data(tool_path):
    if hasattr(unreal.PythonBPLib, "get_mimic_data"):
        return unreal.PythonBPLib.get_mimic_data(tool_path)
    name = "UMimicData_" + os.path.splitext(os.path.basename(tool_path))[0]
    return unreal.find_object(None, "/Engine/Transient." + name)


@pytest.fixture(scope="module")
def data():
    path = write_tool(TOOL, {"Root": WIDGETS})
    with open(os.path.join(os.path.dirname(path), "picture.png"), "wb") as file:
        file.write(png_bytes(4, 2, (200, 10, 10)))
    builtins.seen = []
    assert MimicData.launch_mimic_tool(TOOL) is True
    yield mimic_data(TOOL)
    MimicData.request_close(TOOL)


@pytest.fixture
def seen(data):
    builtins.seen = []
    return builtins.seen


def test_a_combo_box_lists_its_options_and_runs_its_command_with_the_picked_one_escaped(data, seen, log):
    assert data.get_combo_box_items("Combo") == (True, ["a", "b", 'c"q'])
    assert data.get_combo_box_selected_item("Combo") == (True, "a")

    assert editor_host.pick_combo_option(TOOL, "Combo", 2) is True
    assert seen == [("combo", 'c"q')]
    assert data.get_combo_box_selected_item("Combo") == (True, 'c"q')

    assert data.set_combo_box_selected_item("Combo", 1) is True
    assert data.set_combo_box_selected_item("Combo", -1) is False
    assert data.set_combo_box_selected_item("Combo", 3) is False
    assert seen[1:] == [("combo", "b")]

    assert data.set_combo_box_items("Combo", ["x", "y"]) is True
    assert seen[2:] == [("combo", "x")]
    assert data.get_combo_box_items("Combo") == (True, ["x", "y"])
    assert data.set_combo_box_items("Combo", []) is True
    assert data.get_combo_box_selected_item("Combo") == (True, "x")
    assert data.get_combo_box_items("NoSuchCombo") == (False, [])
    assert log.has("VadadiDO", "Warning", "Can't find SComboBox with Aka name: NoSuchCombo")


def test_a_list_reports_selections_by_the_item_itself_and_replaces_its_items(data, seen):
    assert data.get_list_view_items("List") == (["one", "same", "same"], [0, 0, 0])

    data.set_list_view_selections("List", [2, 0, 99, -1])
    assert data.get_list_view_items("List") == (["one", "same", "same"], [1, 0, 1])
    # The second of two equal items is found as itself, not as the first equal one.
    data.set_list_view_selections("List", [2])
    data.set_list_view_selections("List", [0])
    assert seen[-2:] == [("list", "same", 2), ("list", "one", 0)]

    seen.clear()
    assert editor_host.click_row(TOOL, "List", 1, double=True) is True
    assert seen == [("double", "same", 1)]

    data.set_list_view_items("List", ["n\"ew", "two"])
    assert data.get_list_view_items("List") == (['n"ew', "two"], [0, 0])
    seen.clear()
    assert editor_host.click_row(TOOL, "List", 0) is True
    assert seen == [("list", 'n"ew', 0)]


def test_a_click_on_the_text_of_a_rich_text_row_reaches_the_row(data, seen):
    assert "SMuteEditableText" in editor_host.row_texts(TOOL, "RichList")[0]
    assert editor_host.click_row(TOOL, "RichList", 0, double=True) is True
    assert seen == [("rich", 0)]


def test_a_multi_column_list_cuts_replaces_and_selects_rows_under_its_header(data, seen, log):
    assert data.get_list_view_multi_column_items("Table") == (["a1", "a2", "a3", "b1", "b2"], 3)
    rows = editor_host.row_texts(TOOL, "Table")
    assert 'Text="a1"' in rows[0] and 'Text="a3"' not in rows[0]

    data.set_list_view_multi_column_items("Table", ["a", "b", "c", "d", "e", "f", "g"], 3)
    assert data.get_list_view_multi_column_items("Table") == (["a", "b", "c", "d", "e", "f", "g"], 3)
    data.set_list_view_multi_column_line("Table", 1, ["D", "E"], True)
    assert data.get_list_view_multi_column_items("Table")[0] == ["a", "b", "c", "D", "E", "f", "g"]
    data.set_list_view_multi_column_line("Table", 5, ["x"], False)
    assert log.has("VadadiDO", "Error", "Index is out of range: Table")

    data.set_list_view_multi_column_selections("Table", [1])
    assert seen == [("table", 1, "%Item")]
    data.set_list_view_multi_column_selections("Table", [2, 1])
    assert data.get_list_view_multi_column_selection("Table") == (True, [2, 1])

    data.add_column("Header", "Third")
    assert 'Text="c"' in editor_host.row_texts(TOOL, "Table")[0]
    data.set_column_lable("Header", 5, "Nope")
    assert log.has("VadadiDO", "Log", "SetColumnLable index out of range: 3")
    # A relabelled column keeps its number, so it shows the same cell.
    data.set_column_lable("Header", 0, "Renamed")
    assert 'Text="a"' in editor_host.row_texts(TOOL, "Table")[0]


def test_a_tree_shows_its_first_root_expanded_and_reports_every_item_in_input_order(data, seen, log):
    assert data.get_tree_view_items("Tree") == (True, ["root", "kid", "kid", "leaf"], [0, 0, 0, 0])
    assert len(editor_host.row_texts(TOOL, "Tree")) == 3
    assert editor_host.expand_row(TOOL, "Tree", 2) is True
    assert 'Text="leaf"' in editor_host.row_texts(TOOL, "Tree")[3]

    assert editor_host.click_row(TOOL, "Tree", 2) is True
    assert seen == [("tree", "kid", 2)]

    data.set_tree_view_items("Tree", ["a", "b"], [1, 0])
    assert log.has("VadadiDO", "Error", "Parent index 0 of tree item 1 would make a cycle, the item is shown as a root")
    assert data.get_tree_view_items("Tree") == (True, ["a", "b"], [0, 0])
    data.set_tree_view_items("Tree", [], [])
    assert editor_host.row_texts(TOOL, "Tree") == []


def test_context_menus_open_from_the_tool_file_and_run_the_chosen_entry(data, seen, log):
    # The test before left the tree empty, with no room for the pointer: it shows a row again.
    data.set_tree_view_items("Tree", ["root"], [-1])
    for widget in ("List", "Tree", "Edit"):
        assert editor_host.right_click(TOOL, widget) == ["Run", "More", "Broken"]
    assert editor_host.choose_menu_entry(["Run"]) is True
    assert seen == [("menu", ["x'y"], [3], [], "%tool_path")]
    assert editor_host.right_click(TOOL, "Tree") == ["Run", "More", "Broken"]
    assert editor_host.choose_menu_entry(["More", "Deep"]) is True
    assert seen[1:] == [("deep",)]
    # A command that does not even compile is reported like any other Python error.
    assert editor_host.open_combo_button(TOOL, "ComboButton") == ["Run", "More", "Broken"]
    assert editor_host.choose_menu_entry(["Broken"]) is True
    assert any(category == "LogPython" and verbosity == "Error" and text.startswith("SyntaxError") for category, verbosity, text in log.all())

    # Without a menu object a list opens nothing and an editable text keeps its own menu.
    assert editor_host.right_click(TOOL, "PlainList") is None
    assert editor_host.right_click(TOOL, "EditNoMenu") is None


def test_typed_text_reaches_the_commands_as_one_literal(data, seen):
    assert editor_host.type_text(TOOL, "Edit", "it's '''here'''") is True
    assert seen[-1] == ("typed", "it's '''here'''")
    assert editor_host.type_text(TOOL, "Search", "") is True


def test_an_image_runs_its_mouse_commands_with_position_and_buttons(data, seen):
    assert editor_host.widget_size(TOOL, "Picture") == (150.0, 150.0)
    editor_host.pointer_event(TOOL, "Picture", "move", 75, 75, ["left", "right"])
    editor_host.pointer_event(TOOL, "Picture", "move", 75, 75, [], from_x=75, from_y=75)
    editor_host.pointer_event(TOOL, "Picture", "enter", 0, 0)
    editor_host.pointer_event(TOOL, "Picture", "leave", 0, 0, ["middle"])
    assert editor_host.pointer_event(TOOL, "Picture", "down", 10, 10, ["left"]) is True
    assert seen == [("move", (0.5, 0.5), 5), ("enter", (0.0, 0.0), 0), ("leave", "%uv", 2), ("click",)]


def test_an_image_without_its_file_warns_and_shows_the_checkerboard(log):
    write_tool("E2E/MissingImage.json", {"Root": {"SImage": {"Aka": "Gone", "ImagePath": "nowhere.png"}}})
    assert MimicData.launch_mimic_tool("E2E/MissingImage.json") is True
    assert log.has("Mimic", "Warning",
                   "Can't find Image, \"ImagePath\": nowhere.png. It's a relative path to current Mimic Tools json file, or a absolute path")
    assert editor_host.widget_size("E2E/MissingImage.json", "Gone") == (16.0, 16.0)
    MimicData.request_close("E2E/MissingImage.json")


def test_drops_of_every_kind_reach_the_command_as_python_literals(data, seen):
    assert editor_host.drop_assets(TOOL, "Drop", ["/Game/A/Rock", "/Game/B/Tree"], ["/Game/C"]) is True
    assert editor_host.drop_outliner_folders(TOOL, "Drop", ["Lights/Key"]) is True
    assert editor_host.drop_outliner_selection(TOOL, "Drop", [], ["Props"]) is True
    assert editor_host.drop_external(TOOL, "Drop", text='say "hi"\nnow', files=["C:\\tmp\\a.txt"]) is True
    assert editor_host.drop_external(TOOL, "Drop", files=["x\\y"]) is True
    empty = dict(assets=[], assets_folders=[], folders=[], actors=[], text="", files=[])
    assert seen == [
        dict(empty, assets=["/Game/A/Rock", "/Game/B/Tree"], assets_folders=["/Game/C"]),
        dict(empty, folders=["Lights/Key"]),
        dict(empty, folders=["Props"]),
        dict(empty, text='say "hi"\nnow', files=["C:/tmp/a.txt"]),
        dict(empty, files=["x/y"]),
    ]

    seen.clear()
    assert editor_host.drop_assets(TOOL, "NamedDrop", ["/Game/Q\"uote"], []) is True
    assert editor_host.drop_actors(TOOL, "NamedDrop", ["NoSuchActor"]) is True
    assert seen == [(['/Game/Q"uote'], [], [], []), ([], [], [], [])]


def driver_warning(driver, act, widget, tool, why):
    return ("LogEditorHost", "Warning", f"{driver}: can't {act} '{widget}' of {tool}: {why}")


@pytest.mark.parametrize("driver, act, widget, why", [
    ("drop_assets", "drop onto", "NoSuchWidget", "no widget has that name"),
    ("type_text", "type into", "Edt", "no widget has that name"),
    ("pointer_event", "send a pointer event to", "Picture", "'click' is not a pointer event kind (down, up, double_click, move, enter, leave)"),
    ("type_text", "type into", "Check", "it does not act on widgets of type SCheckBox"),
    ("click_row", "click a row of", "Combo", "it does not act on widgets of type SComboBox"),
    ("right_click", "right-click", "Picture", "it does not act on widgets of type SImage"),
    ("open_combo_button", "open", "List", "it does not act on widgets of type SListView"),
    ("pick_combo_option", "pick an option of", "ComboButton", "it does not act on widgets of type SComboButton"),
    ("image_pixels", "read the pixels of", "Edit", "it does not act on widgets of type SEditableText"),
])
def test_drivers_answer_none_and_say_why_for_a_name_a_kind_or_a_widget_they_do_not_act_on(data, seen, log, driver, act, widget, why):
    calls = {
        "drop_assets": lambda: editor_host.drop_assets(TOOL, widget, ["/Game/A"]),
        "type_text": lambda: editor_host.type_text(TOOL, widget, "x", True),
        "pointer_event": lambda: editor_host.pointer_event(TOOL, widget, "click", 1, 1, ["left"]),
        "click_row": lambda: editor_host.click_row(TOOL, widget, 0),
        "right_click": lambda: editor_host.right_click(TOOL, widget),
        "open_combo_button": lambda: editor_host.open_combo_button(TOOL, widget),
        "pick_combo_option": lambda: editor_host.pick_combo_option(TOOL, widget, 0),
        "image_pixels": lambda: editor_host.image_pixels(TOOL, widget),
    }
    assert calls[driver]() is None
    assert log.all() == [driver_warning(driver, act, widget, TOOL, why)]
    assert seen == []


UNSEEN = "E2E/Unseen.json"
UNSEEN_WIDGETS = {"InitTabSize": [320, 640], "Root": {"SVerticalBox": {"Slots": [
    {"SExpandableArea": {"Aka": "Area", "HeaderContent": {"STextBlock": {"Text": "Area"}}, "BodyContent": {"SVerticalBox": {"Aka": "Group", "Slots": [
        {"AutoHeight": True, "SButton": {"Aka": "Button", "Text": "Go", "OnClick": record("('button',)")}},
        {"AutoHeight": True, "SCheckBox": {"Aka": "Check", "OnCheckStateChanged": record("('check', %)")}},
        {"AutoHeight": True, "SEditableText": {"Aka": "Edit", "OnTextChanged": record("('typed', %)"), "OnContextMenuOpening": MENU}},
        {"AutoHeight": True, "SSlider": {"Aka": "Slider", "OnValueChanged": record("('slider', %)")}},
        {"AutoHeight": True, "SSpinBox": {"Aka": "Spin", "Type": "int", "OnValueChanged": record("('spin', %)")}},
        {"AutoHeight": True, "SListView": {"Aka": "List", "ListItemsSource": ["one", "two"], "OnSelectionChanged": record("('list', %Index)"),
                                           "OnContextMenuOpening": MENU}},
        {"AutoHeight": True, "STreeView": {"Aka": "Tree", "TreeItemSource": ["root", "kid"], "TreeItemParentIndices": [-1, 0],
                                           "OnSelectionChanged": record("('tree', %Index)")}},
        {"AutoHeight": True, "SComboBox": {"Aka": "Combo", "OptionsSource": ["a", "b"], "OnSelectionChanged": record("('combo', %)")}},
        {"AutoHeight": True, "SComboButton": {"Aka": "ComboButton", "ButtonContent": {"STextBlock": {"Text": "Pick"}}, "OnGetMenuContent": MENU}},
        {"AutoHeight": True, "SImage": {"Aka": "Picture", "OnMouseButtonDown": record("('image',)")}},
        {"AutoHeight": True, "SDropTarget": {"Aka": "Drop", "OnDrop": record("('drop',)"), "Content": {"STextBlock": {"Text": "drop"}}}},
        {"AutoHeight": True, "SBreadcrumbTrail": {"Aka": "Crumbs", "Type": "string", "OnCrumbClick": record("('crumb', %)")}},
        {"AutoHeight": True, "SListView<MultiColumn>": {"Aka": "Table", "ListItemsSource": [["a1", "a2"]], "OnSelectionChanged": record("('table', %Index)")}},
        {"AutoHeight": True, "SOverlay": {"Slots": [
            {"SButton": {"Aka": "Covered", "Text": "Under the lid", "OnClick": record("('covered',)")}},
            {"HAlign": "Left", "VAlign": "Top", "SColorBlock": {"Aka": "Lid", "Size": [20, 10]}},
        ]}},
        {"AutoHeight": True, "SOverlay": {"Slots": [
            {"SDropTarget": {"Aka": "Veiled", "OnDrop": record("('veiled',)"), "Content": {"STextBlock": {"Text": "drop"}}}},
            {"SColorBlock": {"Aka": "Veil", "Size": [300, 40]}},
        ]}},
    ]}}}},
]}}}

# Each driver as a call on one widget of the tool above: (driver, what it does in its Warning, widget, call).
UNSEEN_DRIVERS = [
    ("pointer_event", "send a pointer event to", "Button", lambda: editor_host.pointer_event(UNSEEN, "Button", "up", 3, 3, ["left"])),
    ("pointer_event", "send a pointer event to", "Check", lambda: editor_host.pointer_event(UNSEEN, "Check", "up", 3, 3, ["left"])),
    ("pointer_event", "send a pointer event to", "Picture", lambda: editor_host.pointer_event(UNSEEN, "Picture", "down", 3, 3, ["left"])),
    ("type_text", "type into", "Edit", lambda: editor_host.type_text(UNSEEN, "Edit", "typed", True)),
    ("type_text", "type into", "Spin", lambda: editor_host.type_text(UNSEEN, "Spin", "42", True)),
    ("press_key", "press a key on", "Slider", lambda: editor_host.press_key(UNSEEN, "Slider", "Enter")),
    ("click_row", "click a row of", "List", lambda: editor_host.click_row(UNSEEN, "List", 1)),
    ("expand_row", "expand a row of", "Tree", lambda: editor_host.expand_row(UNSEEN, "Tree", 0)),
    ("row_texts", "read the rows of", "Tree", lambda: editor_host.row_texts(UNSEEN, "Tree")),
    ("scroll_rows", "scroll", "List", lambda: editor_host.scroll_rows(UNSEEN, "List", 1.0)),
    ("pick_combo_option", "pick an option of", "Combo", lambda: editor_host.pick_combo_option(UNSEEN, "Combo", 1)),
    ("right_click", "right-click", "Edit", lambda: editor_host.right_click(UNSEEN, "Edit")),
    ("open_combo_button", "open", "ComboButton", lambda: editor_host.open_combo_button(UNSEEN, "ComboButton")),
    ("drop_assets", "drop onto", "Drop", lambda: editor_host.drop_assets(UNSEEN, "Drop", ["/Game/A"])),
    ("widget_size", "measure", "Check", lambda: editor_host.widget_size(UNSEEN, "Check")),
    ("image_pixels", "read the pixels of", "Picture", lambda: editor_host.image_pixels(UNSEEN, "Picture")),
]

# Each way a widget is out of a user's reach: (name, what puts the widget there, why the Warning gives).
UNSEEN_CONDITIONS = [
    ("collapsed", lambda data, widget: data.set_visibility(widget, "Collapsed"), "it is Collapsed"),
    ("hidden", lambda data, widget: data.set_visibility(widget, "Hidden"), "it is Hidden"),
    ("in a collapsed box", lambda data, widget: data.set_visibility("Group", "Collapsed"), "it is inside an SVerticalBox that is Collapsed"),
    ("in a hidden box", lambda data, widget: data.set_visibility("Group", "Hidden"), "it is inside an SVerticalBox that is Hidden"),
    ("in a collapsed area", lambda data, widget: data.set_is_expanded("Area", False), "it is in the body of a collapsed expandable area"),
    ("window closed", lambda data, widget: MimicData.request_close(UNSEEN), "its tool window is not open"),
]


@pytest.fixture
def unseen_tool():
    write_tool(UNSEEN, UNSEEN_WIDGETS)
    assert MimicData.launch_mimic_tool(UNSEEN) is True
    yield mimic_data(UNSEEN)
    MimicData.request_close(UNSEEN)


@pytest.mark.parametrize("condition, hide, why", UNSEEN_CONDITIONS, ids=[row[0] for row in UNSEEN_CONDITIONS])
@pytest.mark.parametrize("driver, act, widget, call", UNSEEN_DRIVERS, ids=[f"{row[0]}-{row[2]}" for row in UNSEEN_DRIVERS])
def test_drivers_reach_no_widget_a_user_cannot_see_and_say_why(unseen_tool, seen, log, condition, hide, why, driver, act, widget, call):
    hide(unseen_tool, widget)
    assert_refused(call, None, [driver_warning(driver, act, widget, UNSEEN, why)], log, seen)


def assert_refused(call, answer, lines, log, seen):
    """The call answers as a refusal does, logs exactly those lines and runs no command."""
    editor_host.clear_log()
    commands = len(editor_host.command_history())
    assert call() is answer
    assert log.all() == lines
    assert editor_host.command_history()[commands:] == []
    assert seen == []


def pointer(widget, kind="down", buttons=("left",), tool=UNSEEN, x=3, y=3):
    return lambda: editor_host.pointer_event(tool, widget, kind, x, y, list(buttons))


def outside(widget, x, y):
    """Why a press at (x, y) of the widget is refused: the point lies outside its box."""
    return lambda: "({:g}, {:g}) is outside its box of {:g} x {:g}".format(x, y, *editor_host.widget_size(UNSEEN, widget))


def reopen_after_right_click(data, widget):
    assert editor_host.right_click(UNSEEN, widget) == ["Run", "More", "Broken"]
    assert MimicData.request_close(UNSEEN) is True
    assert MimicData.launch_mimic_tool(UNSEEN) is True


def visibility(widget, value):
    return lambda data: data.set_visibility(widget, value)


def untouched(data):
    pass


PASSES_THROUGH = "the pointer passes through it: it is {}"
IN_HIT_TEST_INVISIBLE_GROUP = "the pointer passes through the SVerticalBox around it, which is HitTestInvisible"

# Each refusal a user would meet: (case, set-up on the open tool's data object, driver, what it does in
# its Warning, widget, call, its answer, why the Warning says it did nothing).
REFUSALS = [
    ("button HitTestInvisible", visibility("Button", "HitTestInvisible"), "pointer_event", "send a pointer event to", "Button",
     pointer("Button"), None, PASSES_THROUGH.format("HitTestInvisible")),
    ("press beside a button and its label", untouched, "pointer_event", "send a pointer event to", "Button",
     pointer("Button", x=18), None, outside("Button", 18, 3)),
    ("press left of a button's label", untouched, "pointer_event", "send a pointer event to", "Button",
     pointer("Button", "double_click", x=-10), None, outside("Button", -10, 3)),
    ("button covered by a later slot of an overlay", untouched, "pointer_event", "send a pointer event to", "Covered",
     pointer("Covered"), None, "the SColorBlock on top covers it there"),
    ("drop target covered everywhere", untouched, "drop_assets", "drop onto", "Veiled",
     lambda: editor_host.drop_assets(UNSEEN, "Veiled", ["/Game/A"]), None, "the SColorBlock on top covers it"),
    ("button in a HitTestInvisible box", visibility("Group", "HitTestInvisible"), "pointer_event", "send a pointer event to", "Button",
     pointer("Button"), None, IN_HIT_TEST_INVISIBLE_GROUP),
    ("slider HitTestInvisible", visibility("Slider", "HitTestInvisible"), "pointer_event", "send a pointer event to", "Slider",
     pointer("Slider"), None, PASSES_THROUGH.format("HitTestInvisible")),
    ("image entered SelfHitTestInvisible", visibility("Picture", "SelfHitTestInvisible"), "pointer_event", "send a pointer event to", "Picture",
     pointer("Picture", "enter"), None, "nothing there takes the pointer"),
    ("image right-clicked SelfHitTestInvisible", visibility("Picture", "SelfHitTestInvisible"), "right_click", "right-click", "Picture",
     lambda: editor_host.right_click(UNSEEN, "Picture"), None, "nothing in it takes the pointer"),
    ("list HitTestInvisible", visibility("List", "HitTestInvisible"), "click_row", "click a row of", "List",
     lambda: editor_host.click_row(UNSEEN, "List", 1), None, PASSES_THROUGH.format("HitTestInvisible")),
    ("tree in a HitTestInvisible box", visibility("Group", "HitTestInvisible"), "click_row", "click a row of", "Tree",
     lambda: editor_host.click_row(UNSEEN, "Tree", 0, double=True), None, IN_HIT_TEST_INVISIBLE_GROUP),
    ("text right-clicked HitTestInvisible", visibility("Edit", "HitTestInvisible"), "right_click", "right-click", "Edit",
     lambda: editor_host.right_click(UNSEEN, "Edit"), None, PASSES_THROUGH.format("HitTestInvisible")),
    ("combo box in a HitTestInvisible box", visibility("Group", "HitTestInvisible"), "pick_combo_option", "pick an option of", "Combo",
     lambda: editor_host.pick_combo_option(UNSEEN, "Combo", 1), None, IN_HIT_TEST_INVISIBLE_GROUP),
    ("drop target HitTestInvisible", visibility("Drop", "HitTestInvisible"), "drop_assets", "drop onto", "Drop",
     lambda: editor_host.drop_assets(UNSEEN, "Drop", ["/Game/A"]), None, PASSES_THROUGH.format("HitTestInvisible")),
    ("external drop in a HitTestInvisible box", visibility("Group", "HitTestInvisible"), "drop_external", "drop onto", "Drop",
     lambda: editor_host.drop_external(UNSEEN, "Drop", text="x"), None, IN_HIT_TEST_INVISIBLE_GROUP),
    ("spin box", untouched, "click_row", "click a row of", "Spin",
     lambda: editor_host.click_row(UNSEEN, "Spin", 0), None, "it does not act on widgets of type SSpinBox"),
    ("combo box", untouched, "type_text", "type into", "Combo",
     lambda: editor_host.type_text(UNSEEN, "Combo", "a"), None, "it does not act on widgets of type SComboBox"),
    ("breadcrumb trail", untouched, "click_row", "click a row of", "Crumbs",
     lambda: editor_host.click_row(UNSEEN, "Crumbs", 0), None, "it does not act on widgets of type SBreadcrumbTrail"),
    ("multi-column list", untouched, "open_combo_button", "open", "Table",
     lambda: editor_host.open_combo_button(UNSEEN, "Table"), None, "it does not act on widgets of type SListView<MultiColumn>"),
    ("tree", untouched, "type_text", "type into", "Tree",
     lambda: editor_host.type_text(UNSEEN, "Tree", "a"), None, "it does not act on widgets of type STreeView"),
    ("button name in capitals", untouched, "pointer_event", "send a pointer event to", "Button",
     pointer("Button", buttons=["Left"]), None, "'Left' is not a mouse button (left, middle, right)"),
    ("second button unknown", untouched, "pointer_event", "send a pointer event to", "Slider",
     pointer("Slider", "move", ["left", "back"]), None, "'back' is not a mouse button (left, middle, right)"),
    ("menu of a reopened tool", lambda data: reopen_after_right_click(data, "List"), "choose_menu_entry", "choose from the menu of", "List",
     lambda: editor_host.choose_menu_entry(["Run"]), False, "the widget that opened the menu is gone"),
    ("row past the rows", untouched, "click_row", "click a row of", "List",
     lambda: editor_host.click_row(UNSEEN, "List", 2), None, "there is no row 2 among the 2 it shows"),
    ("row below 0", untouched, "click_row", "click a row of", "Tree",
     lambda: editor_host.click_row(UNSEEN, "Tree", -1, double=True), None, "there is no row -1 among the 2 it shows"),
    ("option past the options", untouched, "pick_combo_option", "pick an option of", "Combo",
     lambda: editor_host.pick_combo_option(UNSEEN, "Combo", 2), None, "there is no option 2 among the 2 it shows"),
    ("list expanded", untouched, "expand_row", "expand a row of", "List",
     lambda: editor_host.expand_row(UNSEEN, "List", 0), None, "it does not act on widgets of type SListView"),
    ("multi-column list expanded", untouched, "expand_row", "expand a row of", "Table",
     lambda: editor_host.expand_row(UNSEEN, "Table", 0), None, "it does not act on widgets of type SListView<MultiColumn>"),
    ("row of a tree past its rows expanded", untouched, "expand_row", "expand a row of", "Tree",
     lambda: editor_host.expand_row(UNSEEN, "Tree", 2), None, "there is no row 2 among the 2 it shows"),
    ("menu chosen with no label", lambda data: editor_host.right_click(UNSEEN, "Edit"), "choose_menu_entry", "choose from the menu of", "Edit",
     lambda: editor_host.choose_menu_entry([]), False, "no label names an entry"),
    ("entry the menu does not hold", lambda data: editor_host.right_click(UNSEEN, "Edit"), "choose_menu_entry", "choose from the menu of", "Edit",
     lambda: editor_host.choose_menu_entry(["Walk"]), False, "the menu holds no entry 'Walk' (Run, More, Broken)"),
    ("entry the sub-menu does not hold", lambda data: editor_host.open_combo_button(UNSEEN, "ComboButton"), "choose_menu_entry", "choose from the menu of",
     "ComboButton", lambda: editor_host.choose_menu_entry(["More", "Run"]), False, "the sub-menu 'More' holds no entry 'Run' (Deep)"),
]


@pytest.mark.parametrize("case, set_up, driver, act, widget, call, answer, why", REFUSALS, ids=[row[0] for row in REFUSALS])
def test_drivers_refuse_what_a_user_could_not_do_and_say_why_in_a_tool_authors_words(unseen_tool, seen, log, case, set_up, driver, act, widget, call, answer, why):
    set_up(unseen_tool)
    assert_refused(call, answer, [driver_warning(driver, act, widget, UNSEEN, why() if callable(why) else why)], log, seen)


def test_a_misspelt_tool_path_is_a_tool_that_is_not_open(unseen_tool, seen, log):
    misspelt = "E2E/Unsen.json"
    assert_refused(pointer("Button", tool=misspelt), None, [
        ("VadadiDO", "Warning", f"Can't find Tools Data Instance by Name: {misspelt}"),
        driver_warning("pointer_event", "send a pointer event to", "Button", misspelt, "its tool window is not open"),
    ], log, seen)


def test_an_open_tool_whose_file_names_no_widget_has_no_widget_of_that_name(seen, log):
    nameless = "E2E/Nameless.json"
    write_tool(nameless, {"Root": {"SButton": {"Text": "Go", "OnClick": record("('button',)")}}})
    assert MimicData.launch_mimic_tool(nameless) is True
    assert_refused(pointer("Button", tool=nameless), None, [
        driver_warning("pointer_event", "send a pointer event to", "Button", nameless, "no widget has that name")], log, seen)
    MimicData.request_close(nameless)


def test_the_pointer_lands_on_a_visible_widget_inside_a_self_hit_test_invisible_one_and_keys_reach_any(unseen_tool, seen, log):
    unseen_tool.set_visibility("Group", "SelfHitTestInvisible")
    assert click(UNSEEN, "Button", 3, 3) == (True, True)
    unseen_tool.set_visibility("List", "SelfHitTestInvisible")
    assert editor_host.click_row(UNSEEN, "List", 1) is True
    assert seen == [("button",), ("list", 1)]

    seen.clear()
    unseen_tool.set_visibility("Group", "HitTestInvisible")
    assert click(UNSEEN, "Button", 3, 3) == (None, None)
    assert editor_host.type_text(UNSEEN, "Edit", "typed") is True
    assert editor_host.press_key(UNSEEN, "Slider", "Enter") is True
    assert seen[-1] == ("typed", "typed")
    assert [line for line in log.all() if line[1] == "Warning"] == [
        driver_warning("pointer_event", "send a pointer event to", "Button", UNSEEN, IN_HIT_TEST_INVISIBLE_GROUP)] * 2


# What a user reaches through what a SelfHitTestInvisible widget shows, the event going on up to it:
# (widget, call, its answer, the commands it runs).
THROUGH_WHAT_IT_SHOWS = [
    ("Button", lambda: click(UNSEEN, "Button", -2, 5), (True, True), [("button",)]),
    ("ComboButton", lambda: editor_host.open_combo_button(UNSEEN, "ComboButton"), ["Run", "More", "Broken"], []),
    ("Combo", lambda: editor_host.pick_combo_option(UNSEEN, "Combo", 1), True, [("combo", "b")]),
    ("List", lambda: editor_host.right_click(UNSEEN, "List"), ["Run", "More", "Broken"], []),
    ("Drop", lambda: editor_host.drop_assets(UNSEEN, "Drop", ["/Game/A"]), True, [("drop",)]),
    ("Area", lambda: (click(UNSEEN, "Area", 20, 5), mimic_data(UNSEEN).get_is_expanded("Area")), ((True, True), False), []),
]


@pytest.mark.parametrize("widget, call, answer, commands", THROUGH_WHAT_IT_SHOWS, ids=[row[0] for row in THROUGH_WHAT_IT_SHOWS])
def test_a_self_hit_test_invisible_widget_is_reached_through_what_it_shows_where_it_shows_it(unseen_tool, seen, log, widget, call, answer, commands):
    unseen_tool.set_visibility(widget, "SelfHitTestInvisible")
    assert call() == answer
    assert seen == commands
    assert [line for line in log.all() if line[1] == "Warning"] == []


@pytest.mark.parametrize("condition, hide, why", UNSEEN_CONDITIONS, ids=[row[0] for row in UNSEEN_CONDITIONS])
def test_a_menu_whose_widget_went_out_of_reach_runs_no_entry(unseen_tool, seen, log, condition, hide, why):
    assert editor_host.right_click(UNSEEN, "List") == ["Run", "More", "Broken"]
    hide(unseen_tool, "List")
    editor_host.clear_log()
    commands = len(editor_host.command_history())
    assert editor_host.choose_menu_entry(["Run"]) is False
    assert log.all() == [driver_warning("choose_menu_entry", "choose from the menu of", "List", UNSEEN, why)]
    assert editor_host.command_history()[commands:] == []
    assert seen == []


MENU_LABELS = ["Run", "More", "Broken"]
NO_MENU_OPEN = ("LogEditorHost", "Warning", "choose_menu_entry: can't choose an entry: no menu is open")

# Each thing a user does that closes the list's open context menu, as in the editor: (case, what is done).
MENU_CLOSERS = [
    ("an entry chosen", lambda: editor_host.choose_menu_entry(["More", "Deep"])),
    ("a button pressed", pointer("Button")),
    ("an image double-clicked", pointer("Picture", "double_click")),
    ("a right press on a check box", pointer("Check", buttons=["right"])),
    ("a row clicked", lambda: editor_host.click_row(UNSEEN, "Tree", 0)),
    ("a combo option picked", lambda: editor_host.pick_combo_option(UNSEEN, "Combo", 1)),
    ("a row past the rows clicked", lambda: editor_host.click_row(UNSEEN, "List", 5)),
    ("a combo button opened on a list", lambda: editor_host.open_combo_button(UNSEEN, "List")),
    ("a right click on a name not there", lambda: editor_host.right_click(UNSEEN, "Nobody")),
    ("a combo button opened in a tool not open", lambda: editor_host.open_combo_button("E2E/Unsen.json", "ComboButton")),
    ("a list without a menu right-clicked", lambda: editor_host.right_click(UNSEEN, "Table")),
]


@pytest.mark.parametrize("case, close", MENU_CLOSERS, ids=[row[0] for row in MENU_CLOSERS])
def test_a_menu_closes_once_an_entry_runs_or_the_pointer_presses_elsewhere(unseen_tool, seen, log, case, close):
    assert editor_host.right_click(UNSEEN, "List") == MENU_LABELS
    close()
    seen.clear()
    assert_refused(lambda: editor_host.choose_menu_entry(["Run"]), False, [NO_MENU_OPEN], log, seen)


def test_a_menu_stays_open_while_its_sub_menus_are_looked_through_and_the_pointer_only_moves(unseen_tool, seen, log):
    assert editor_host.right_click(UNSEEN, "List") == MENU_LABELS
    assert editor_host.choose_menu_entry(["More", "Nowhere"]) is False
    assert editor_host.pointer_event(UNSEEN, "Slider", "move", 3, 3) is not None
    assert editor_host.choose_menu_entry(["More", "Deep"]) is True
    assert editor_host.choose_menu_entry(["More", "Deep"]) is False
    assert seen == [("deep",)]
    assert [line for line in log.all() if line[1] == "Warning"] == [
        driver_warning("choose_menu_entry", "choose from the menu of", "List", UNSEEN, "the sub-menu 'More' holds no entry 'Nowhere' (Deep)"),
        NO_MENU_OPEN]


def test_a_menu_closes_before_the_chosen_entry_runs_so_its_command_finds_it_closed_and_keeps_a_menu_it_opens(log):
    tool = "E2E/MenuCommands.json"
    # An entry whose command chooses itself again, and one whose command opens the other button's menu.
    menu = {"items": [
        {"name": "Again", "command": "import editor_host; print('again', editor_host.choose_menu_entry(['Again']))"},
        {"name": "Reopen", "command": f"import editor_host; print('reopen', editor_host.open_combo_button({tool!r}, 'Other'))"},
        {"name": "Plain", "command": "print('plain')"},
    ]}
    write_tool(tool, {"Root": {"SVerticalBox": {"Slots": [
        {"SComboButton": {"Aka": "First", "ButtonContent": {"STextBlock": {"Text": "First"}}, "OnGetMenuContent": menu}},
        {"SComboButton": {"Aka": "Other", "ButtonContent": {"STextBlock": {"Text": "Other"}}, "OnGetMenuContent": menu}},
    ]}}})
    assert MimicData.launch_mimic_tool(tool) is True
    assert editor_host.open_combo_button(tool, "First") == ["Again", "Reopen", "Plain"]
    assert editor_host.choose_menu_entry(["Again"]) is True
    assert ("LogPython", "Log", "again False") in log.all() and NO_MENU_OPEN in log.all()
    assert editor_host.open_combo_button(tool, "First") == ["Again", "Reopen", "Plain"]
    assert editor_host.choose_menu_entry(["Reopen"]) is True
    assert editor_host.choose_menu_entry(["Plain"]) is True
    assert [line for line in log.all() if line[0] == "LogPython"] == [
        ("LogPython", "Log", "again False"), ("LogPython", "Log", "reopen ['Again', 'Reopen', 'Plain']"), ("LogPython", "Log", "plain")]


def test_long_lists_and_deep_trees_show_the_rows_in_view_and_keep_every_item(tmp_path):
    count, depth = 20000, 10000
    tool = "E2E/LongViews.json"
    write_tool(tool, {"InitTabSize": [300, 400], "Root": {"SVerticalBox": {"Slots": [
        {"SListView": {"Aka": "Long", "ListItemsSource": [str(i) for i in range(count)]}},
        {"STreeView": {"Aka": "Deep", "TreeItemSource": [str(i) for i in range(depth)], "TreeItemParentIndices": list(range(-1, depth - 1))}},
    ]}}})
    assert MimicData.launch_mimic_tool(tool) is True
    try:
        data = mimic_data(tool)
        items, stats = data.get_list_view_items("Long")
        assert len(items) == count and items[-1] == str(count - 1) and stats == [0] * count
        found, tree_items, _ = data.get_tree_view_items("Deep")
        assert found and len(tree_items) == depth
        # The first root is expanded: it and its one child are the tree's rows.
        assert len(editor_host.row_texts(tool, "Deep")) == 2
        assert len(editor_host.row_texts(tool, "Long")) < 500

        data.set_list_view_selections("Long", [count - 1, 15001])
        assert data.get_list_view_items("Long")[1][15001] == 1
        assert editor_host.scroll_rows(tool, "Long", 15000) is True
        picture = str(tmp_path / "Long.png")
        assert MimicData.snapshot_mimic_window(tool, unreal.Vector2D(300, 400), picture) == picture
        rows = editor_host.row_texts(tool, "Long")
        assert 'Text="15000"' in rows[0] and "Selected" not in rows[0].splitlines()[0]
        assert 'Text="15001"' in rows[1] and "Selected" in rows[1].splitlines()[0]
        assert len(rows) < 500
    finally:
        assert MimicData.request_close(tool) is True


def test_an_open_tool_is_laid_out_every_frame_so_scripts_read_the_current_scroll_fractions():
    tool = "E2E/Scrolling.json"
    write_tool(tool, {"InitTabSize": [300, 200], "Root": {"SScrollBox": {"Aka": "Scroller", "Slots": [
        {"STextBlock": {"Aka": "Lines", "Text": "\n".join(str(line) for line in range(60))}}]}}})
    assert MimicData.launch_mimic_tool(tool) is True
    try:
        data = mimic_data(tool)

        def fractions():
            offsets = data.get_scroll_box_offsets("Scroller")
            return offsets["ViewFraction"], offsets["ScrollOffsetOfEnd"]

        editor_host.frames(1)
        view, end = fractions()
        assert 0.0 < view < 1.0 and end > 0.0
        assert MimicData.set_mimic_window_size(tool, unreal.Vector2D(300, 400)) is True
        editor_host.frames(1)
        taller_view, taller_end = fractions()
        assert taller_view > view and taller_end < end
        # The same content seen through the taller view: its length is the end plus the view's.
        assert taller_end / (1.0 - taller_view) == pytest.approx(end / (1.0 - view))

        data.set_text("Lines", "one")
        editor_host.frames(1)
        assert fractions() == (1.0, 0.0)
    finally:
        assert MimicData.request_close(tool) is True


VALUES = "E2E/Values.json"
VALUE_WIDGETS = {"InitTabSize": [240, 160], "Root": {"SVerticalBox": {"Slots": [
    {"AutoHeight": True, "SSlider": {"Aka": "Slider", "Value": 0.25, "OnValueChanged": record("('slider', %)")}},
    {"AutoHeight": True, "SSpinBox": {"Aka": "Spin", "Type": "int", "Value": 5, "MinSliderValue": 0, "MaxSliderValue": 100,
                                      "OnValueChanged": record("('spin', %)")}},
    {"AutoHeight": True, "SExpandableArea": {"Aka": "Area", "InitiallyCollapsed": True, "OnAreaExpansionChanged": record("('area', %)"),
                                             "HeaderContent": {"STextBlock": {"Text": "More"}},
                                             "BodyContent": {"SColorBlock": {"Color": [0, 1, 0, 1], "ColorIsHSV": False, "Size": [60, 20]}}}},
]}}}
HANDLE = (216, 216, 216)


def picture_pixels(tool, path):
    """The tool window's picture, written to a PNG file and read back: {(x, y): (r, g, b)}."""
    assert MimicData.snapshot_mimic_window(tool, unreal.Vector2D(240, 160), path) == path
    width, height, rgba = editor_host.read_png(path)
    return {(x, y): tuple(rgba[(y * width + x) * 4:(y * width + x) * 4 + 3]) for y in range(height) for x in range(width)}


def click(tool, widget, x, y):
    return (editor_host.pointer_event(tool, widget, "down", x, y, ["left"]), editor_host.pointer_event(tool, widget, "up", x, y, ["left"]))


def test_sliders_spin_boxes_and_expandable_areas_take_the_pointer_and_keys_and_run_their_commands(seen):
    write_tool(VALUES, VALUE_WIDGETS)
    assert MimicData.launch_mimic_tool(VALUES) is True
    try:
        values = mimic_data(VALUES)
        # The drivers lay a slider out at its desired size, 16 long: its 8-long handle travels 8.
        assert editor_host.widget_size(VALUES, "Slider") == (16.0, 16.0)
        assert editor_host.pointer_event(VALUES, "Slider", "down", 12, 8, ["left"]) is True
        assert editor_host.pointer_event(VALUES, "Slider", "move", 8, 3, ["left"], from_x=12, from_y=8) is True
        assert editor_host.pointer_event(VALUES, "Slider", "up", 8, 3, ["left"]) is True
        assert editor_host.pointer_event(VALUES, "Slider", "move", 4, 8, [], from_x=8, from_y=3) is False
        assert values.get_float_value("Slider") == (True, 0.5)
        assert editor_host.press_key(VALUES, "Slider", "Right") is False
        assert [editor_host.press_key(VALUES, "Slider", key) for key in ("Enter", "Right", "Enter")] == [True, True, True]
        with pytest.raises(ValueError):
            editor_host.press_key(VALUES, "Slider", "NoSuchKey")
        assert editor_host.press_key(VALUES, "Nowhere", "Enter") is None
        assert seen == [("slider", 1.0), ("slider", 0.5), ("slider", 0.51)]

        # Ten units right on the spin box's slider range of 100: a tenth of it.
        seen.clear()
        assert editor_host.pointer_event(VALUES, "Spin", "down", 5, 5, ["left"]) is True
        assert editor_host.pointer_event(VALUES, "Spin", "move", 15, 5, ["left"], from_x=5, from_y=5) is True
        assert editor_host.pointer_event(VALUES, "Spin", "up", 15, 5, ["left"]) is True
        assert editor_host.type_text(VALUES, "Spin", "42", True) is True
        assert editor_host.type_text(VALUES, "Spin", "4x2", True) is True
        assert editor_host.type_text(VALUES, "Spin", "7") is True
        assert editor_host.press_key(VALUES, "Spin", "Escape") is True
        assert values.get_int_value("Spin") == (True, 42)
        assert seen == [("spin", 15), ("spin", 42)]

        seen.clear()
        assert click(VALUES, "Area", 5, 5) == (True, True)
        assert values.get_is_expanded("Area") is True
        assert click(VALUES, "Area", 5, 5) == (True, True)
        assert seen == [("area", True), ("area", False)]
    finally:
        assert MimicData.request_close(VALUES) is True


def test_a_drag_goes_to_the_widget_holding_the_pointer_wherever_it_goes_and_a_press_there_is_refused(seen, log):
    write_tool(VALUES, VALUE_WIDGETS)
    assert MimicData.launch_mimic_tool(VALUES) is True
    try:
        assert editor_host.pointer_event(VALUES, "Slider", "down", 12, 8, ["left"]) is True
        assert editor_host.pointer_event(VALUES, "Slider", "move", 60, 40, ["left"], from_x=12, from_y=8) is True
        assert editor_host.pointer_event(VALUES, "Slider", "up", 60, 40, ["left"]) is True
        editor_host.clear_log()
        assert editor_host.pointer_event(VALUES, "Slider", "down", 60, 40, ["left"]) is None
        assert log.all() == [driver_warning("pointer_event", "send a pointer event to", "Slider", VALUES, "(60, 40) is outside its box of 16 x 16")]
        assert seen == [("slider", 1.0), ("slider", 1.0)]
    finally:
        assert MimicData.request_close(VALUES) is True


def test_a_picture_shows_the_slider_handle_where_the_pointer_put_it_and_the_body_of_an_area_a_click_expanded(seen, tmp_path):
    write_tool(VALUES, VALUE_WIDGETS)
    assert MimicData.launch_mimic_tool(VALUES) is True
    try:
        pictures = {}
        for value, x in ((0.0, 4), (0.5, 8), (1.0, 12)):
            click(VALUES, "Slider", x, 8)
            pictures[value] = picture_pixels(VALUES, str(tmp_path / "slider{}.png".format(value)))
        # Only the handle moves: its first column where the pictures differ.
        moved = [xy for xy in pictures[0.0] if len({picture[xy] for picture in pictures.values()}) > 1]
        first = {value: min(x for (x, y) in moved if picture[(x, y)] == HANDLE) for value, picture in pictures.items()}
        assert first[1.0] - first[0.0] > 150
        assert abs((first[0.5] - first[0.0]) - (first[1.0] - first[0.5])) <= 1

        green = (0, 255, 0)
        collapsed_size = editor_host.widget_size(VALUES, "Area")
        assert green not in pictures[1.0].values()
        assert click(VALUES, "Area", 5, 5) == (True, True)
        assert editor_host.widget_size(VALUES, "Area")[1] == collapsed_size[1] + 20
        expanded = picture_pixels(VALUES, str(tmp_path / "expanded.png"))
        assert sum(1 for rgb in expanded.values() if rgb == green) >= 59 * 19
        assert seen[-1] == ("area", True)
    finally:
        assert MimicData.request_close(VALUES) is True


def text_under_boxes(depth):
    widget = {"STextBlock": {"Aka": "Text", "Text": "deep"}}
    for _ in range(depth):
        widget = {"SVerticalBox": {"Slots": [widget]}}
    return {"Root": widget}


def test_a_pointer_event_that_no_widget_takes_costs_in_proportion_to_the_depth_of_the_tool():
    # Every box on the way up is given its geometry: a click (down, up) and a press of a button
    # that presses nothing, 8 times deeper, must cost about 8 times more, not 2 to the 14th.
    depths = (2, 16)
    tools = {depth: "E2E/Depth{}.json".format(depth) for depth in depths}
    for depth, tool in tools.items():
        write_tool(tool, text_under_boxes(depth))
        assert MimicData.launch_mimic_tool(tool) is True
    try:
        seconds = {depth: [] for depth in depths}
        for _ in range(9):
            for depth, tool in tools.items():
                start = time.perf_counter()
                for _ in range(3):
                    assert click(tool, "Text", 2, 3) == (False, False)
                    assert editor_host.pointer_event(tool, "Text", "down", 2, 3, ["middle"]) is False
                seconds[depth].append(time.perf_counter() - start)
        ratio = statistics.median(seconds[16]) / statistics.median(seconds[2])
        assert ratio < 32, seconds
    finally:
        for tool in tools.values():
            assert MimicData.request_close(tool) is True
