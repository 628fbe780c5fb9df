"""The examples of the README run as a user would run them: every Python block in the editor, each
in a namespace of its own, and the tool, menu and hotkey files loaded the way the plug-in loads them."""
import json
import pathlib
import re
import shutil

import editor_host
import unreal
from doc_examples import fenced_blocks, quoted, run_python_blocks, table_under

README = pathlib.Path(__file__).resolve().parents[2] / "README.md"
# Where each menu-file section shows, and the labels that lead to its entries there.
MENUS_OF_SECTIONS = {
    "OnSelectAssetsMenu": ("ContentBrowser.Assets", []),
    "OnSelectFolderMenu": ("ContentBrowser.Folders", []),
    "OnOutlineMenu": ("Viewport.Actors", []),
    "OnMainMenu": ("MainMenu", ["Tools"]),
    "OnMaterialEditorMenu": ("MaterialEditor", ["Tools"]),
    "OnToolBar": ("Toolbar", ["Python"]),
    "OnToolBarMimic": ("Toolbar", ["Mimic"]),
}


def json_example(kind):
    """The one JSON example of the README whose top-level keys say it is of this kind."""
    kinds = {"tool": lambda keys: "Root" in keys, "hotkeys": lambda keys: keys == {"Hotkeys"},
             "menus": lambda keys: keys <= MENUS_OF_SECTIONS.keys()}
    examples = [(line, text) for line, text in fenced_blocks(README, "json") if kinds[kind](json.loads(text).keys())]
    assert len(examples) == 1, f"README examples of {kind} files: {examples}"
    return examples[0]


def problems(printed):
    """The Warning and Error lines of an editor's printed log."""
    return [line for line in printed.splitlines() if re.match(r"^\w+: (Warning|Error): ", line)]


def test_every_json_example_is_a_tool_a_menu_or_a_hotkey_file():
    blocks = fenced_blocks(README, "json")
    assert blocks
    assert sorted(json_example(kind) for kind in ("tool", "menus", "hotkeys")) == sorted(blocks)


def test_every_python_example_runs_without_raising_or_logging_an_error():
    failures = run_python_blocks(README)
    assert not failures, "\n\n".join(failures)


def test_the_tool_file_example_opens_a_window_without_warnings_and_answers_its_events(log, tmp_path):
    _, text = json_example("tool")
    tool = str(tmp_path / "ReadmeTool.json")
    pathlib.Path(tool).write_text(text, encoding="utf-8")
    assert unreal.MimicData.launch_mimic_tool(tool) is True
    assert editor_host.type_text(tool, "Name", "Ada", True)
    assert [line for line in log.all() if line[1] in ("Warning", "Error")] == []
    assert ("LogPython", "Log", "Hello, Ada") in log.all()
    assert unreal.MimicData.request_close(tool) is True


def test_the_menu_file_example_shows_its_entries_and_runs_them(log):
    _, text = json_example("menus")
    menu_file = pathlib.Path(editor_host.project_dir()) / "KX" / "Kestrix" / "UI" / "MenuConfig.json"
    menu_file.write_text(text, encoding="utf-8")
    editor_host.clear_command_history()
    for section, content in json.loads(text).items():
        menu, labels = MENUS_OF_SECTIONS[section]
        for entry in content["items"]:
            editor_host.show_menu(menu, [], labels + [entry["name"]])
            if "command" in entry:
                assert entry["command"] in editor_host.command_history()
            else:
                assert unreal.MimicData.request_close(entry["MimicTools"]) is True
    assert [line for line in log.all() if line[1] in ("Warning", "Error")] == []


def test_the_hotkey_file_example_runs_its_commands_and_opens_its_tools(run_editor, tmp_path):
    _, text = json_example("hotkeys")
    project = tmp_path / "Project"
    shutil.copytree(README.parent / "Resources" / "DefaultPythonSource" / "KX", project / "KX")
    (project / "KX" / "Kestrix" / "UI" / "HotkeyConfig.json").write_text(text, encoding="utf-8")
    hotkeys = json.loads(text)["Hotkeys"]
    press_each = f"""
import json, editor_host, unreal
heard = {{}}
for name, action in {hotkeys!r}.items():
    chord = "Ctrl+Shift+" + name[-1]
    editor_host.set_chord("Kestrix", "HotKey" + name[-1], chord)
    editor_host.clear_command_history()
    pressed = editor_host.press_hotkey(chord)
    opened = "MimicTools" in action and unreal.MimicData.request_close(action["MimicTools"])
    heard[name] = [pressed, editor_host.command_history(), opened]
print("REPORT " + json.dumps(heard))
"""
    code, out, _ = run_editor("-ExecutePythonScript=" + press_each, project=project)
    assert code == 0, out
    heard = json.loads(next(line for line in out.splitlines() if line.startswith("LogPython: REPORT "))[len("LogPython: REPORT "):])
    for name, action in hotkeys.items():
        pressed, commands, opened = heard[name]
        assert pressed is True, name
        assert action["command"] in commands if "command" in action else opened is True, name
    # The plug-in logs each hotkey's action as a Warning ("ui Action: ..."); nothing else may warn.
    assert [line for line in problems(out) if not line.startswith("VadadiDO: Warning: ui Action: ")] == [], out


def readme_section(heading):
    """The text of the README's section under this "## " heading, up to the next one."""
    text = README.read_text(encoding="utf-8")
    start = text.index("\n## " + heading + "\n")
    end = text.find("\n## ", start + 1)
    return text[start:end if end != -1 else len(text)]


# The names engine scripts reach for most that the module does not have: the README's table names each.
MOST_USED_ABSENT = [
    "unreal.EditorLevelLibrary.spawn_actor_from_class", "unreal.EditorLevelLibrary.get_selected_level_actors",
    "unreal.EditorLevelLibrary.destroy_actor", "unreal.EditorLevelLibrary.get_editor_world",
    "unreal.EditorLevelLibrary.get_all_level_actors", "unreal.EditorLevelLibrary.spawn_actor_from_object",
    "unreal.MaterialEditingLibrary.set_material_instance_scalar_parameter_value",
    "unreal.MaterialEditingLibrary.set_material_instance_vector_parameter_value",
    "unreal.MaterialEditingLibrary.set_material_instance_texture_parameter_value",
    "unreal.EditorAssetLibrary.delete_directory", "unreal.EditorAssetLibrary.does_directory_exist",
    "unreal.EditorAssetLibrary.make_directory", "unreal.AssetRenameData", "unreal.MathLibrary",
    "unreal.SystemLibrary.get_project_directory", "unreal.Array", "unreal.Actor.tags", "unreal.StaticMesh.get_material",
    "unreal.AssetImportTask.factory", "unreal.AssetImportTask.options", "unreal.Paths", "unreal.EditorUtilityLibrary",
    "unreal.load_asset", "unreal.get_editor_subsystem", "unreal.EditorActorSubsystem", "unreal.EditorAssetSubsystem",
    "unreal.ScopedSlowTask", "unreal.ScopedEditorTransaction", "unreal.Factory", "unreal.Vector.ZERO",
    "unreal.Object.set_editor_properties", "unreal.Object.call_method",
]
# The editor subsystem classes the README says are there, though no script can reach them.
PRESENT_SUBSYSTEMS = ["LevelEditorSubsystem", "UnrealEditorSubsystem", "AssetEditorSubsystem"]


def module_attribute(dotted):
    """The module's attribute at this dotted path, or None where a step is missing."""
    found = unreal
    for name in dotted.split("."):
        found = getattr(found, name, None)
        if found is None:
            return None
    return found


def test_the_unreal_module_section_names_what_the_module_holds_and_follows_the_engines_conventions():
    section = readme_section("The `unreal` module here")
    holds = section[:section.index("It follows the engine's conventions")]
    named = set(re.findall(r"`([A-Za-z_][A-Za-z0-9_]*)`", holds)) - {"unreal"}
    assert named and [name for name in sorted(named) if not hasattr(unreal, name)] == []

    enum_examples = re.findall(r"`unreal\.([A-Za-z]+\.[A-Z][A-Z0-9_]+)`", section)
    assert enum_examples and [name for name in enum_examples if module_attribute(name) is None] == []


# A name of the module as scripts write it: unreal.X, unreal.X.y ...
MODULE_NAME = re.compile(r"unreal(\.\w+)+")


def test_the_names_the_readme_says_are_not_here_are_not_and_what_it_offers_instead_is():
    rows = table_under(README, "### Names scripts reach for that are not here")
    absent = [name for row in rows for name in quoted(row[0])]
    assert [name for name in absent if not MODULE_NAME.fullmatch(name) or module_attribute(name.removeprefix("unreal.")) is not None] == []
    offered = [name for row in rows for name in quoted(row[1]) if MODULE_NAME.fullmatch(name)]
    assert offered and [name for name in offered if module_attribute(name.removeprefix("unreal.")) is None] == []
    assert [name for name in MOST_USED_ABSENT if name not in absent] == []


def test_what_it_does_not_do_names_the_entry_points_the_module_lacks():
    section = readme_section("What it does not do")
    assert sorted(PRESENT_SUBSYSTEMS) == sorted(name for name in dir(unreal) if name.endswith("Subsystem") and name != "EditorSubsystem" and name != "Subsystem")
    for name in PRESENT_SUBSYSTEMS:
        assert "`{}`".format(name) in section, name
    try:
        unreal.Vector(1, 0, 0) + unreal.Vector(0, 1, 0)
    except TypeError:
        pass
    else:
        raise AssertionError("struct arithmetic works: the README says it does not")

    listed = set(re.findall(r"`(MaterialExpression[A-Za-z0-9]*)`", section))
    assert listed == {name for name in dir(unreal) if name.startswith("MaterialExpression")}
    count = len(listed - {"MaterialExpression"})
    assert "material expressions other than these {}:".format(count) in section
    assert "- Only {} material expression classes exist".format(count) in section
