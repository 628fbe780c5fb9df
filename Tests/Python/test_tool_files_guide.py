"""The examples of the tool authors' guide (docs/ToolFiles.md) run in the editor: its tool files
and include pieces are written where their first line says, its menu file becomes the project's,
then its Python blocks, one after the other as in one console session, open the tools and drive them."""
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
    """The text of the guide's section under this "## " heading, up to the next one."""
    text = GUIDE.read_text(encoding="utf-8")
    start = text.index("\n## " + heading + "\n")
    end = text.find("\n## ", start + 1)
    return text[start:end if end != -1 else len(text)]


def test_the_surprises_of_misspelt_header_keys_and_missing_includes_hold(run_editor, log, tmp_path):
    surprises = guide_section("Surprises")
    for claim in ('`"TabLable"`', '`"Roots"`', '"No Widget"', "A missing include", "`File: <path> not exists.`"):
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
    warnings = [text for category, verbosity, text in log.all() if category == "VadadiDO" and verbosity == "Warning"]
    assert warnings == ["Can't ", "File: {} not exists.".format(tmp_path / "Missing.json"),
                        "Deserialize File {} failed, check: '\\' ".format(broken)], warnings
    unreal.MimicData.request_close(str(broken))
    # The checking tool says where the whole parse stopped.
    code, _, err = run_editor("-DumpTool=" + str(broken))
    assert re.search(r"Json reader: .* which is line 6, column \d+ of " + re.escape(str(broken)), err), err
