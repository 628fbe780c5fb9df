"""The plug-in's menus at the editor's hooks, its toolbar section, hotkeys and map-change handler,
driven as a user would through the default menu and hotkey files."""
import json
import os

import pytest

import editor_host
import unreal

MimicData = unreal.MimicData


def python_lines(log):
    return [text for category, verbosity, text in log.all() if category == "LogPython"]


@pytest.fixture(scope="module")
def actor_path():
    world = unreal.new_object(unreal.World, None, "HooksWorld")
    return unreal.new_object(unreal.Actor, world, "Cube").get_path_name()


@pytest.mark.parametrize("menu, selection, choose, heard", [
    ("ContentBrowser.Assets", ["/Game/Props/Chair.Chair", "/Game/Props/It's.It's"], ["Print Selected Assets"],
     "Kestrix: selected ['/Game/Props/Chair.Chair', \"/Game/Props/It's.It's\"]"),
    ("ContentBrowser.Assets", ["/Game/Props/Chair.Chair"], ["Print The Asset"], "Kestrix: the one selected is /Game/Props/Chair.Chair"),
    ("ContentBrowser.Assets", ["C:\\Odd'Name"], ["More", "Print With Arguments"],
     "Kestrix: ([\"C:\\\\Odd'Name\"], [1, -2], [0.5, 2.0], ['a b', \"it's\"])"),
    ("ContentBrowser.NewAsset", ["/Game/Props"], ["Print Selected Folders"], "Kestrix: selected ['/Game/Props']"),
    ("ContentBrowser.Folders", ["/Game/Props"], ["Print The Folder"], "Kestrix: the one selected is /Game/Props"),
    ("MainMenu", [], ["Tools", "Hello Kestrix"], "Hello from Kestrix"),
    ("Toolbar", [], ["Python", "Examples", "Print Arguments"], "Kestrix: ([7], [1.5], ['x'])"),
])
def test_each_menu_runs_the_chosen_entry_with_its_selection(log, menu, selection, choose, heard):
    editor_host.show_menu(menu, selection, choose)
    assert python_lines(log) == [heard]


def test_the_viewport_menu_hands_the_selected_actors_to_its_entries(log, actor_path):
    shown = editor_host.show_menu("Viewport.Actors", [actor_path], ["Print Selected Actors"])
    assert "[Actor Type Tools]\nSelect All of This Class\n[Python Tools Menus]\nPrint Selected Actors" in shown
    assert python_lines(log) == ["Kestrix: selected ['{}']".format(actor_path)]


def test_the_material_editor_menu_has_the_section_and_hands_no_package_for_objects_that_are_no_assets(log):
    marble = unreal.new_object(unreal.Blueprint, None, "HooksMarble")
    shown = editor_host.show_menu("MaterialEditor", [marble.get_path_name()])
    assert "  [Instrumentation]\n  Session Frontend\n  [Python Tools Menus]\n  Print Material Packages\n" in shown
    editor_host.clear_command_history()
    editor_host.show_menu("MaterialEditor", [marble.get_path_name()], ["Tools", "Print Material Packages"])
    assert editor_host.command_history() == ["unreal.log('Kestrix: selected ' + repr(%asset_paths))"]


def test_menus_show_sections_icons_and_can_execute_answers_from_python():
    shown = editor_host.show_menu("ContentBrowser.Assets", ["/Game/Props/Chair.Chair"])
    assert ("[Python Assets Tools]\n"
            "Print Selected Assets (icon: MimicStyle/Resources.list_32x_png)\n"
            "Print The Asset (icon: MimicStyle/PythonAction)\n"
            "More > (icon: MimicStyle/Resources.briefcase_32x_png)\n"
            "  Print With Arguments\n"
            "  Enabled By Python\n"
            "  Disabled By Python [disabled]\n"
            "[Common]\n") in shown
    assert "Hidden Entry" not in shown
    with pytest.raises(ValueError, match="'Disabled By Python' is disabled"):
        editor_host.show_menu("ContentBrowser.Assets", [], ["More", "Disabled By Python"])


def test_the_toolbar_section_shows_its_items_with_coloured_icons_once_python_is_ready():
    assert MimicData.get_python_flag() is True
    shown = editor_host.show_menu("Toolbar")
    assert "[Play]\nPlay (button)\nLaunch (button)\n[Python Tools]\nPython (menu) (icon: MimicStyle/PythonAction)\n" in shown
    assert "\nUI Sketch (button) (icon: MimicStyle/PythonSketch)\nMimic (menu) (icon: MimicStyle/PythonMimicTools)\n" in shown
    assert "PythonLegacy" not in shown


def test_tool_entries_open_their_windows_docked_or_floating(log):
    for choose in (["Mimic", "Example Tool"], ["Mimic", "Floating Example Tool"]):
        editor_host.show_menu("Toolbar", [], choose)
    opened = [line for line in python_lines(log) if " opened: " in line]
    assert [line.split(" opened: ")[0] for line in opened] == ["Example tool", "Floating example tool"]
    assert MimicData.request_close("Example/ExampleTool.json") is True
    assert MimicData.request_close("Example/FloatingExampleTool.json") is True


def test_hotkeys_run_their_command_or_open_their_tool(log):
    assert editor_host.set_chord("Kestrix", "HotKeyA", "Ctrl+Shift+A")
    assert editor_host.set_chord("Kestrix", "HotKeyB", "Ctrl+Shift+B")
    assert not editor_host.set_chord("Kestrix", "HotKeyZ", "Ctrl+Z")
    assert editor_host.press_hotkey("Ctrl+Shift+A") is True
    assert ("VadadiDO", "Warning", "ui Action: unreal.log('Hello from Kestrix hotkey A')") in log.all()
    assert "Hello from Kestrix hotkey A" in python_lines(log)
    assert editor_host.press_hotkey("Ctrl+Shift+B") is True
    assert any(line.startswith("Example tool opened: ") for line in python_lines(log))
    assert MimicData.request_close("Example/ExampleTool.json") is True
    assert editor_host.press_hotkey("Ctrl+Shift+Q") is False
    with pytest.raises(ValueError):
        editor_host.press_hotkey("Ctrl+Banana")


def test_a_map_change_runs_the_commands_of_the_open_tools_and_reports_tools_without(log):
    folder = os.path.join(editor_host.project_dir(), "KX", "Kestrix", "Python", "E2E")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "NoMapCommand.json"), "w") as file:
        json.dump({"InitPyCmd": "pass", "Root": {"STextBlock": {"Text": "x"}}}, file)
    assert MimicData.launch_mimic_tool("Example/ExampleTool.json") is True
    assert MimicData.launch_mimic_tool("E2E/NoMapCommand.json") is True
    world = unreal.new_object(unreal.World, None, "HarbourMap")
    editor_host.clear_log()
    editor_host.map_change("LoadMap", world.get_path_name())
    assert ("VadadiDO", "Log", "Mimic Tool: E2E/NoMapCommand.json has no OnMapChangedCommand.") in log.all()
    assert python_lines(log) == ["Example tool heard LoadMap of {}".format(world.get_path_name())]
    editor_host.clear_log()
    editor_host.map_change("TearDownWorld")
    assert len(python_lines(log)) == 1 and python_lines(log)[0].startswith("Example tool heard TearDownWorld of /")
    with pytest.raises(ValueError):
        editor_host.map_change("Explode")
    MimicData.request_close("Example/ExampleTool.json")
    MimicData.request_close("E2E/NoMapCommand.json")


def test_a_script_making_saving_and_opening_a_map_runs_the_open_tools_map_commands(log):
    assert MimicData.launch_mimic_tool("Example/ExampleTool.json") is True
    untitled = editor_host.new_map()
    editor_host.clear_log()
    assert unreal.EditorLevelLibrary.new_level("/Game/Maps/HookedHarbour")
    harbour = "/Game/Maps/HookedHarbour.HookedHarbour"
    assert python_lines(log) == ["Example tool heard TearDownWorld of " + untitled, "Example tool heard NewMap of " + harbour,
                                 "Example tool heard SaveMap of " + harbour]
    untitled = editor_host.new_map()
    editor_host.clear_log()
    assert unreal.EditorLevelLibrary.load_level("/Game/Maps/HookedHarbour")
    assert python_lines(log) == ["Example tool heard TearDownWorld of " + untitled, "Example tool heard LoadMap of " + harbour]
    editor_host.clear_log()
    assert unreal.EditorLevelLibrary.save_current_level()
    assert not unreal.EditorLevelLibrary.load_level("/Game/Maps/NoSuchMap")
    assert python_lines(log) == ["Example tool heard SaveMap of " + harbour]
    MimicData.request_close("Example/ExampleTool.json")
    editor_host.new_map()


def test_the_command_line_shows_a_menu_chooses_in_it_presses_hotkeys_and_changes_the_map(run_editor):
    def prepare(project):
        bindings = os.path.join(str(project), "Saved", "Config")
        os.makedirs(bindings, exist_ok=True)
        with open(os.path.join(bindings, "EditorKeyBindings.ini"), "w") as file:
            file.write("[UserDefinedChords]\nKestrix.HotKeyA=Ctrl+Shift+A\n")

    code, out, err = run_editor("-ShowMenu=ContentBrowser.Folders", "-Selection=/Game/A,/Game/B", "-Choose=Print Selected Folders",
                                "-PressHotkey=Ctrl+Shift+A", "-MapChange=NewMap", prepare=prepare)
    assert code == 0, err
    assert "[Python Tools Menus]\nPrint Selected Folders (icon: MimicStyle/Resources.picture_32x_png)\nPrint The Folder\n[Folder Options]\n" in out
    assert "LogPython: Kestrix: selected ['/Game/A', '/Game/B']" in out
    assert "LogPython: Hello from Kestrix hotkey A" in out

    code, out, err = run_editor("-ShowMenu=MainMenu", "-Choose=Tools/Nothing Here", "-Quiet")
    assert code == 1 and "The menu has no entry 'Nothing Here'" in err
    for bad in ("-ShowMenu=Nowhere", "-PressHotkey=Ctrl+Banana", "-MapChange=Explode", "-Choose=A"):
        code, out, err = run_editor(bad, "-Quiet")
        assert code == 2, bad
