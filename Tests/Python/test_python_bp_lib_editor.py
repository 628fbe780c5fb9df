"""Editor commands, dialogs and notifications, and tool data objects, through unreal.PythonBPLib."""
import json
import os

import pytest

import editor_host
import unreal

lib = unreal.PythonBPLib
MimicData = unreal.MimicData

NO_DATA = "Can't find Tools Data Instance by Name: {}"


def plugin_lines(log):
    return [(verbosity, text) for category, verbosity, text in log.all() if category == "VadadiDO"]


def open_tool(relative_path, label):
    """Opens a tool whose text block "Label" shows the label; returns the tool file's path."""
    path = os.path.join(editor_host.project_dir(), "KX", "Kestrix", "Python", relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        json.dump({"Root": {"STextBlock": {"Text": label, "Aka": "Label"}}}, file)
    assert MimicData.launch_mimic_tool(relative_path) is True
    return path


def label_of(data):
    return data.get_text("Label")[1]


@pytest.fixture(scope="module")
def tools():
    """Tools whose paths share their last components in several ways."""
    paths = {name: open_tool(f"E2E/MimicDataLookup/{name}", name) for name in ("One/data.json", "Two/data.json", "One/Board.json", "One/a.json")}
    yield paths
    for name in paths:
        MimicData.request_close(f"E2E/MimicDataLookup/{name}")


@pytest.mark.parametrize("text, label", [
    ("Board.json", "One/Board.json"),
    ("BOARD.JSON", "One/Board.json"),
    ("MimicDataLookup/One/Board.json", "One/Board.json"),
    ("Two/data.json", "Two/data.json"),
    ("/two/DATA.json", "Two/data.json"),
    ("a.json", "One/a.json"),
])
def test_get_mimic_data_finds_the_one_tool_whose_path_ends_with_the_components(tools, log, text, label):
    data = lib.get_mimic_data(text)
    assert isinstance(data, MimicData)
    assert label_of(data) == label
    assert plugin_lines(log) == []


@pytest.mark.parametrize("text", ["data.json", "oard.json", "ne/Board.json", ".json", ""])
def test_get_mimic_data_of_an_ambiguous_partial_or_empty_text_warns_and_returns_none(tools, log, text):
    assert lib.get_mimic_data(text) is None
    assert plugin_lines(log) == [("Warning", NO_DATA.format(text))]


def test_get_mimic_data_of_a_full_path_and_the_list_of_all_paths(tools):
    paths = lib.get_all_mimic_data_paths()
    for name, path in tools.items():
        assert os.path.normpath(path) in [os.path.normpath(known) for known in paths]
        assert label_of(lib.get_mimic_data(path)) == name


# ------------------------------------------------------------------------------------------------
# Commands


def test_exec_python_command_runs_the_text_in_the_editors_python():
    lib.exec_python_command("import builtins; builtins.kx_exec_ran = 6 * 7")
    import builtins
    assert builtins.kx_exec_ran == 42


def test_execute_console_command_runs_in_the_editor_world():
    name = "Kestrix.OverrideEnabled"
    before = editor_host.console_variable(name)
    try:
        lib.execute_console_command(f"{name} 1")
        assert editor_host.console_variable(name) == "1"
    finally:
        editor_host.console(f"{name} {before}")


def test_gc_collects_an_object_marked_as_garbage():
    obj = unreal.new_object(MimicData)
    lib.add_flag(obj, 0x40000000)
    lib.gc(0)
    with pytest.raises(RuntimeError):
        obj.get_text("Label")


def test_call_function_calls_by_name_with_text_arguments_and_refuses_none(log):
    data = lib.get_mimic_data(open_tool("E2E/CallFunction/Tool.json", "before"))
    editor_host.clear_log()
    with pytest.warns(DeprecationWarning, match="Use obj.call_method instead"):
        assert lib.call_function(data, 'SetText Label "hello world"') is True
    assert data.get_text("Label") == (True, "hello world")
    assert lib.call_function(data, "NoSuchFunction 1") is False
    assert lib.call_function(None, "SetText Label x") is False
    assert plugin_lines(log) == [("Warning", "CallFunction: Object is None.")]


def test_plugin_folder_and_versions(log):
    assert os.path.realpath(lib.get_plugin_base_dir("Kestrix")) == os.path.realpath(os.path.join(editor_host.project_dir(), "Plugins", "Kestrix"))
    assert lib.get_plugin_base_dir("NoSuchPlugin") == ""
    assert plugin_lines(log) == [("Warning", "Can't find plugin: NoSuchPlugin")]
    version = lib.get_kestrix_version()
    assert list(version.items()) == [("Major", 1), ("Minor", 0), ("Patch", 9)]
    assert list(lib.get_unreal_version().items()) == [("Major", 5), ("Minor", 0), ("Patch", 3)]


def test_the_clipboard_round_trips_text():
    for text in ("plain", "two\nlines", "ünïcødé ✓", ""):
        lib.set_clipboard_content(text)
        assert editor_host.clipboard() == text
        assert lib.get_clipboard_content() == text
    editor_host.set_clipboard("from the host")
    assert lib.get_clipboard_content() == "from the host"


# ------------------------------------------------------------------------------------------------
# Dialogs


@pytest.fixture
def dialogs():
    editor_host.reset_dialogs()
    yield
    editor_host.reset_dialogs()


def stand_in_warnings(log):
    return [text for category, verbosity, text in log.all() if category == "LogStandIn" and verbosity == "Warning"]


@pytest.mark.parametrize("answer, confirmed", [("Yes", True), ("YesAll", True), ("Ok", True), ("Retry", True), ("Continue", True),
                                               ("No", False), ("NoAll", False), ("Cancel", False)])
def test_confirm_dialog_maps_each_answer(dialogs, answer, confirmed):
    editor_host.queue_message_dialog_answer(answer)
    assert lib.confirm_dialog("Delete it?", "Confirm") is confirmed
    assert editor_host.message_dialogs() == [{"type": "YesNo", "message": "Delete it?", "title": "Confirm", "answer": answer}]


def test_confirm_dialog_offers_cancel_when_asked_and_an_unanswered_box_cancels(dialogs, log):
    assert lib.confirm_dialog("Go on?", "Three buttons", True) is False
    assert [dialog["type"] for dialog in editor_host.message_dialogs()] == ["YesNoCancel"]
    assert stand_in_warnings(log) == ['No answer queued for the message dialog "Three buttons": answering Cancel']
    with pytest.raises(ValueError):
        editor_host.queue_message_dialog_answer("Maybe")


def test_message_dialog_shows_an_ok_box(dialogs):
    editor_host.queue_message_dialog_answer("Ok")
    assert lib.message_dialog("All done.", "Report") is None
    assert editor_host.message_dialogs() == [{"type": "Ok", "message": "All done.", "title": "Report", "answer": "Ok"}]


def test_directory_dialog_answered_and_cancelled(dialogs, log):
    editor_host.queue_file_dialog_answer(["/Data/Chosen"])
    editor_host.queue_file_dialog_answer(None)
    assert lib.open_directory_dialog("Pick a folder", "/Data") == (True, "/Data/Chosen")
    assert lib.open_directory_dialog("Pick again", "/Data") == (False, "")
    shown = editor_host.file_dialogs()
    assert [(d["kind"], d["title"], d["default_path"], d["confirmed"]) for d in shown] == [
        ("folder", "Pick a folder", "/Data", True), ("folder", "Pick again", "/Data", False)]
    assert stand_in_warnings(log) == []


@pytest.mark.parametrize("call, kind", [(lib.open_file_dialog, "open_file"), (lib.save_file_dialog, "save_file")])
def test_file_dialogs_answered_with_one_file_and_cancelled(dialogs, log, call, kind):
    editor_host.queue_file_dialog_answer(["/Data/a.json", "/Data/b.json"], 1)
    assert call("Choose", "/Data", "a.json", "Saved JSON (*.json)|*.json") == ["/Data/a.json"]
    assert call("Choose", "/Data", "", "") == []
    first, second = editor_host.file_dialogs()
    assert first == {"kind": kind, "title": "Choose", "default_path": "/Data", "default_file": "a.json", "file_types": "Saved JSON (*.json)|*.json",
                     "multiple": False, "has_parent_window": first["has_parent_window"], "confirmed": True, "paths": ["/Data/a.json", "/Data/b.json"]}
    assert second["confirmed"] is False
    assert stand_in_warnings(log) == [f'No answer queued for the {kind.replace("_", " ")} dialog "Choose": answering Cancel']


@pytest.mark.parametrize("default, opened_at, warns", [
    ("Game/Maps/", "/Game/Maps/", False),
    ("game", "/game", True),
    ("/Game", "/Game", True),
    ("/Game/", "/Game/", False),
    ("/Engine/Content/", "/Engine/Content/", False),
])
def test_pick_path_dialog_adds_the_root_slash_and_warns_without_a_trailing_one(dialogs, log, default, opened_at, warns):
    editor_host.queue_path_picker_answer("/Game/Chosen")
    assert lib.open_pick_path_dialog("Where?", default) == "/Game/Chosen"
    assert editor_host.path_pickers() == [{"title": "Where?", "default_path": opened_at, "answer": "/Game/Chosen"}]
    expected = [("Warning", 'DefaultPath should endswith "/", as it\'s a folder.')] if warns else []
    assert plugin_lines(log) == expected


def test_pick_path_dialog_defaults_cancel_and_the_folder_picker(dialogs, log):
    editor_host.queue_path_picker_answer(None)
    editor_host.queue_path_picker_answer("/Game/Props")
    assert lib.open_pick_path_dialog() == ""
    assert lib.get_folder_picker_path() == "/Game/Props"
    assert editor_host.path_pickers() == [{"title": "Pick Path", "default_path": "/Game/", "answer": None},
                                          {"title": "", "default_path": "/Game", "answer": "/Game/Props"}]
    assert plugin_lines(log) == [("Log", "Open Pick Path Dialog, user canceled."),
                                 ("Warning", 'DefaultPath should endswith "/", as it\'s a folder.')]
    assert stand_in_warnings(log) == []


def test_new_asset_path_dialog_answered_cancelled_silently_and_warned_about_folders(dialogs, log):
    editor_host.queue_asset_path_picker_answer("/Game/Meshes/Rock")
    editor_host.queue_asset_path_picker_answer(None)
    assert lib.open_new_asset_path_dialog("New mesh", "Game/Meshes/Stone", False) == "/Game/Meshes/Rock"
    assert lib.open_new_asset_path_dialog() == ""
    assert lib.open_new_asset_path_dialog("Folder?", "/Game/Meshes/") == ""
    assert editor_host.asset_path_pickers() == [
        {"title": "New mesh", "default_path": "/Game/Meshes/Stone", "allow_read_only_folders": False, "answer": "/Game/Meshes/Rock"},
        {"title": "Pick Asset Path", "default_path": "", "allow_read_only_folders": True, "answer": None},
        {"title": "Folder?", "default_path": "/Game/Meshes/", "allow_read_only_folders": True, "answer": None}]
    assert plugin_lines(log) == [("Warning", 'DefaultPath should not endswith "/", as it\'s a asset.')]
    assert stand_in_warnings(log) == ['No answer queued for the asset path picker "Folder?": answering Cancel']


# ------------------------------------------------------------------------------------------------
# Notifications


@pytest.fixture
def toasts():
    editor_host.clear_notifications()
    yield
    editor_host.clear_notifications()


@pytest.mark.parametrize("level, icon, verbosity", [(0, "NotificationList.DefaultMessage", "Log"), (1, "MessageLog.Warning", "Warning"),
                                                    (2, "MessageLog.Error", "Error"), (-1, "MessageLog.Error", "Error"), (3, None, "Log")])
def test_notification_levels_give_the_icon_and_the_console_line(toasts, log, level, icon, verbosity):
    lib.notification(f"level {level}", level)
    (toast,) = editor_host.notifications()
    assert toast["icon"] == (editor_host.app_style_brush(icon) if icon else None)
    assert toast["text"] == f"level {level}"
    assert toast["width"] is None and toast["hyperlink_text"] == ""
    assert plugin_lines(log) == [(verbosity, f"level {level}")]


def test_a_notification_expires_on_the_virtual_clock_at_its_width_and_may_keep_quiet(toasts, log):
    start = editor_host.now()
    lib.notification("Quiet", 1, 2.0, 420.0, False)
    (toast,) = editor_host.notifications()
    assert toast["width"] == 420.0
    assert toast["expire_time"] == pytest.approx(start + 0.5 + 2.0)
    assert plugin_lines(log) == []
    editor_host.advance_time(2.4)
    assert len(editor_host.notifications()) == 1
    editor_host.advance_time(toast["fade_out_duration"] + 0.2)
    assert editor_host.notifications() == []


def test_a_notification_hyperlink_logs_and_runs_its_command_on_each_click(toasts, log):
    import builtins
    builtins.kx_clicks = 0
    lib.notification("Built", 0, 5.0, -1.0, False, "Show log", "import builtins; builtins.kx_clicks += 1")
    lib.notification("No command", 0, 5.0, -1.0, False, "Nothing")
    lib.notification("No link")
    assert [toast["hyperlink_text"] for toast in editor_host.notifications()] == ["Show log", "Nothing", ""]
    assert editor_host.click_notification_hyperlink(0) is True
    assert editor_host.click_notification_hyperlink(0) is True
    assert editor_host.click_notification_hyperlink(1) is True
    assert editor_host.click_notification_hyperlink(2) is False
    assert builtins.kx_clicks == 2
    assert plugin_lines(log) == [("Log", "No link"),
                                 ("Log", "OnHyperlinkClickCommand: import builtins; builtins.kx_clicks += 1"),
                                 ("Log", "OnHyperlinkClickCommand: import builtins; builtins.kx_clicks += 1"),
                                 ("Log", "OnHyperlinkClickCommand: ")]


# ------------------------------------------------------------------------------------------------
# Images of a tool window


def write_png(path, width, height, rgba_rows):
    """A PNG file of 8-bit RGBA rows, each a bytes object of width * 4 bytes."""
    import struct
    import zlib

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in rgba_rows))
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b""))


@pytest.fixture(scope="module")
def gallery():
    """A tool window with an image named Preview; (its tool path, its data object)."""
    relative = "E2E/Gallery/Gallery.json"
    path = os.path.join(editor_host.project_dir(), "KX", "Kestrix", "Python", relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        json.dump({"Root": {"SVerticalBox": {"Slots": [{"SImage": {"Aka": "Preview"}}, {"STextBlock": {"Text": "x", "Aka": "Caption"}}]}}}, file)
    assert MimicData.launch_mimic_tool(relative) is True
    yield path, lib.get_mimic_data("Gallery/Gallery.json")
    MimicData.request_close(relative)


def shown_pixels(gallery):
    path, _ = gallery
    return editor_host.image_pixels(path, "Preview")


def test_image_data_shows_its_bytes_in_blue_green_red_alpha_order(gallery, log):
    _, data = gallery
    data.set_image_data("Preview", [10, 20, 30, 40, 50, 60], 2, 1, 3, False)
    assert shown_pixels(gallery) == (2, 1, bytes([30, 20, 10, 255, 60, 50, 40, 255]))
    data.set_image_data("Preview", [1, 2, 3, 4], 1, 1)
    assert shown_pixels(gallery) == (1, 1, bytes([1, 2, 3, 4]))
    data.set_image_data("Preview", [100, 128], 1, 1, 2)
    assert shown_pixels(gallery) == (1, 1, bytes([100, 100, 100, 128]))
    assert plugin_lines(log) == []


def test_image_pixels_show_linear_colours_as_their_truncated_bytes(gallery):
    _, data = gallery
    data.set_image_pixels("Preview", [unreal.LinearColor(1.0, 0.0, 0.0, 1.0), unreal.LinearColor(0.5, 1.5, 0.0, 0.0)], 1, 2)
    assert shown_pixels(gallery) == (1, 2, bytes([0, 0, 255, 255, 0, 126, 127, 0]))


@pytest.mark.parametrize("raw, width, height, channels, line", [
    ([1, 2, 3], 2, 2, 1, "SetImageData size not match: w: 2 h:2 c:1 w*d*c: 4 vs data: 3   ID:Preview"),
    ([1, 2, 3, 4, 5], 1, 1, 5, "Error Channel Number 5   ID:Preview"),
    ([], 0, 0, 4, "SetImageData size not match: w: 0 h:0 c:4 w*d*c: 0 vs data: 0   ID:Preview"),
    ([1, 2, 3, 4], -1, -1, 4, "SetImageData size not match: w: -1 h:-1 c:4 w*d*c: 4 vs data: 4   ID:Preview"),
    ([], 1, 1, 0, "SetImageData size not match: w: 1 h:1 c:4 w*d*c: 4 vs data: 0   ID:Preview"),
])
def test_image_data_that_does_not_fill_its_size_is_refused_and_the_image_kept(gallery, log, raw, width, height, channels, line):
    _, data = gallery
    data.set_image_data("Preview", [9, 9, 9, 9], 1, 1)
    editor_host.clear_log()
    data.set_image_data("Preview", raw, width, height, channels)
    assert plugin_lines(log) == [("Error", line)]
    assert shown_pixels(gallery) == (1, 1, bytes([9, 9, 9, 9]))


def test_image_files_beside_the_tool_or_in_the_plugin_are_decoded_when_drawn(gallery, log):
    path, data = gallery
    folder = os.path.join(os.path.dirname(path), "pictures")
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "dot.png"), 2, 1, [bytes([255, 0, 0, 255, 0, 0, 255, 128])])
    data.set_image_from("Preview", "pictures/dot.png")
    assert shown_pixels(gallery) == (2, 1, bytes([0, 0, 255, 255, 255, 0, 0, 128]))
    data.set_image_from("Preview", os.path.join(folder, "dot.png"), 8, 8)
    assert shown_pixels(gallery)[:2] == (2, 1)
    data.set_image_from_path("Preview", "PythonIcon_40x.png")
    width, height, pixels = shown_pixels(gallery)
    assert (width, height, len(pixels)) == (40, 40, 40 * 40 * 4)
    assert plugin_lines(log) == []

    data.set_image_from("Preview", "pictures/missing.png")
    assert shown_pixels(gallery) is None
    assert [text for category, verbosity, text in log.all() if category == "LogSlate"] == [
        f"Could not load image file {os.path.join(folder, 'missing.png')}: it cannot be read"]
