"""Tool windows opened and closed by scripts through unreal.MimicData."""
import builtins
import json
import os
import struct

import editor_host
import unreal

MimicData = unreal.MimicData


def write_tool(relative_path, tool):
    path = os.path.join(editor_host.project_dir(), "KX", "Kestrix", "Python", relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        json.dump(tool, file)
    return path


def test_a_script_opens_a_tool_whose_init_command_gets_the_path_and_closes_it_by_its_relative_path():
    path = write_tool("E2E/ScriptTool.json", {
        "InitPyCmd": "import builtins; builtins.script_tool_opened = %JsonPath",
        "OnClosePyCmd": "import builtins; builtins.script_tool_closed = True",
        "Root": {"STextBlock": {"Text": "x", "Aka": "Label"}},
    })
    builtins.script_tool_closed = False
    assert MimicData.launch_mimic_tool("E2E/ScriptTool.json") is True
    assert os.path.normpath(builtins.script_tool_opened) == os.path.normpath(path)

    assert MimicData.request_close("E2E/ScriptTool.json") is True
    assert builtins.script_tool_closed is True
    assert MimicData.request_close("E2E/ScriptTool.json") is False


def test_launching_a_missing_tool_answers_false_with_a_warning(log):
    assert MimicData.launch_mimic_tool("E2E/NoSuchTool.json") is False
    assert any(category == "VadadiDO" and verbosity == "Warning" and text.startswith("File: ") and text.endswith("not exist. LaunchMimicTool by: E2E/NoSuchTool.json")
               for category, verbosity, text in log.all())


def test_opening_and_closing_take_an_empty_path_by_default(log):
    assert MimicData.launch_mimic_tool() is False
    assert MimicData.request_close() is False


def test_event_commands_that_do_not_compile_are_logged_and_the_editor_goes_on(log):
    write_tool("E2E/BrokenCommands.json", {
        "InitPyCmd": "x%",
        "Root": {"STextBlock": {"Text": "x", "OnTick": "print("}},
    })
    assert MimicData.launch_mimic_tool("E2E/BrokenCommands.json") is True
    editor_host.frames(2)
    errors = [text for category, verbosity, text in log.all() if category == "LogPython" and verbosity == "Error"]
    assert errors.count("SyntaxError: invalid syntax") == 1
    assert errors.count("SyntaxError: '(' was never closed") >= 2
    assert MimicData.request_close("E2E/BrokenCommands.json") is True


def test_a_tool_that_opens_and_closes_itself_from_its_own_commands_ends(log):
    path = write_tool("E2E/SelfCalling.json", {
        "InitPyCmd": "unreal.MimicData.launch_mimic_tool(%JsonPath)",
        "OnClosePyCmd": "unreal.MimicData.request_close('E2E/SelfCalling.json')",
        "Root": {"STextBlock": {"Text": "x"}},
    })
    assert MimicData.launch_mimic_tool("E2E/SelfCalling.json") is True
    assert MimicData.request_close("E2E/SelfCalling.json") is True
    warnings = [text for category, verbosity, text in log.all() if category == "VadadiDO" and verbosity == "Warning"]
    assert [os.path.normpath(text.split(": ", 1)[1]) for text in warnings if text.startswith("Tool tab is already being")] == [os.path.normpath(path)] * 2


def png_size(path):
    """The width and height in a PNG file's header."""
    with open(path, "rb") as file:
        header = file.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n"
    return struct.unpack(">II", header[16:24])


def test_a_script_moves_resizes_flashes_and_pictures_a_tool_window(tmp_path):
    write_tool("E2E/Window.json", {
        "InitTabSize": [300, 200],
        "InitTabPosition": [40, 50],
        "Root": {"SButton": {"Aka": "Go", "Content": {"STextBlock": {"Text": "Go"}}}},
    })
    assert MimicData.launch_mimic_tool("E2E/Window.json") is True
    assert MimicData.get_mimic_window_position("E2E/Window.json") == unreal.Vector2D(40, 50)
    assert MimicData.get_mimic_window_size("E2E/Window.json", True) == unreal.Vector2D(300, 200)
    assert MimicData.set_mimic_window_position("E2E/Window.json", unreal.Vector2D(5, 6)) is True
    assert MimicData.get_mimic_window_position("e2e/window.json") == unreal.Vector2D(5, 6)
    assert MimicData.set_mimic_window_size("E2E/Window.json", unreal.Vector2D(-1, 5)) is False
    assert MimicData.flash_mimic_window("E2E/Window.json") is True

    picture = str(tmp_path / "Window.png")
    assert MimicData.snapshot_mimic_window("E2E/Window.json", unreal.Vector2D(240, 120), picture) == picture
    assert png_size(picture) == (240, 120)
    assert MimicData.snapshot_mimic_window("E2E/Window.json", unreal.Vector2D(0, 10), picture + "2") == ""
    assert MimicData.request_close("E2E/Window.json") is True
    assert MimicData.snapshot_mimic_window("E2E/Window.json") == ""


def test_window_values_that_are_not_finite_and_paths_with_a_nul_are_refused(tmp_path, log):
    write_tool("E2E/Refusing.json", {"InitTabSize": [300, 200], "InitTabPosition": [40, 50], "Root": {"STextBlock": {"Text": "x"}}})
    assert MimicData.launch_mimic_tool("E2E/Refusing.json") is True
    nan, inf = float("nan"), float("inf")
    for size in (unreal.Vector2D(nan, 100), unreal.Vector2D(100, inf), unreal.Vector2D(inf, inf)):
        assert MimicData.set_mimic_window_size("E2E/Refusing.json", size) is False
    for position in (unreal.Vector2D(nan, 0), unreal.Vector2D(0, -inf)):
        assert MimicData.set_mimic_window_position("E2E/Refusing.json", position) is False
    assert MimicData.get_mimic_window_size("E2E/Refusing.json", True) == unreal.Vector2D(300, 200)
    assert MimicData.get_mimic_window_position("E2E/Refusing.json") == unreal.Vector2D(40, 50)
    for size in (unreal.Vector2D(nan, nan), unreal.Vector2D(inf, 100)):
        assert MimicData.snapshot_mimic_window("E2E/Refusing.json", size, str(tmp_path / "never.png")) == ""

    picture = str(tmp_path / "short")
    assert MimicData.snapshot_mimic_window("E2E/Refusing.json", unreal.Vector2D(0, 0), picture + "\0.png") == ""
    assert os.listdir(tmp_path) == []
    assert MimicData.request_close("E2E/Refusing.json") is True

    warnings = [text for category, verbosity, text in log.all() if category == "VadadiDO" and verbosity == "Warning"]
    assert warnings[:5] == ["Do not Set a non-finite Value to Window. nan, 100.000000 ", "Do not Set a non-finite Value to Window. 100.000000, inf ",
                            "Do not Set a non-finite Value to Window. inf, inf ", "Do not Move Window to a non-finite Position. nan, 0.000000 ",
                            "Do not Move Window to a non-finite Position. 0.000000, -inf "]
    assert "Snapshot path refused, it holds a NUL character after: " + picture in warnings


def test_the_editor_pictures_a_tool_from_the_command_line(run_editor, tmp_path):
    project = tmp_path / "Snapshot"
    sketch = project / "KX" / "Kestrix" / "Python" / "MimicSketch" / "MimicSketch.json"
    picture = tmp_path / "Sketch.png"
    code, out, err = run_editor("-Quiet", "-SnapshotTool={}".format(sketch), "-SnapshotSize=320x240", "-SnapshotOut={}".format(picture), project=project)
    assert code == 0, err
    assert out.splitlines()[-1] == str(picture)
    assert png_size(picture) == (320, 240)

    # Without a size, the window's own size (the sketch's initial size), in the screenshot folder.
    code, out, err = run_editor("-Quiet", "-SnapshotTool={}".format(sketch), project=project)
    assert code == 0, err
    written = out.splitlines()[-1]
    assert os.path.dirname(written) == str(project / "Saved" / "Screenshots" / "KestrixMimicUI")
    assert png_size(written) == (480, 380)

    code, _, err = run_editor("-SnapshotTool={}".format(sketch), "-SnapshotSize=0x100", project=project)
    assert code == 2 and "-SnapshotSize needs a size such as 800x600" in err
    code, _, err = run_editor("-Quiet", "-SnapshotTool={}".format(tmp_path / "Missing.json"), project=project)
    assert code == 1 and "can't open the tool" in err
