"""The editor's Python: one persistent __main__, output in the log, errors as tracebacks."""
import json
import os

import editor_host
import unreal


def test_print_goes_to_the_log_and_main_persists(log):
    main_globals = __import__("__main__").__dict__
    exec("kestrix_e2e_value = 41", main_globals)
    print("printed", main_globals["kestrix_e2e_value"] + 1)
    unreal.log_warning("careful")
    unreal.log_error(123)
    assert log.has("LogPython", "Log", "printed 42")
    assert log.has("LogPython", "Warning", "careful")
    assert log.has("LogPython", "Error", "123")


def test_python_warnings_are_logged_as_warnings(run_editor):
    script = "import warnings\nwarnings.simplefilter('always')\nwarnings.warn('use the new call', DeprecationWarning)\n"
    code, out, _ = run_editor("-ExecutePythonScript=" + script)
    assert code == 0, out
    lines = out.splitlines()
    assert any(line.startswith("LogPython: Warning: ") and line.endswith("DeprecationWarning: use the new call")
               for line in lines), out
    assert not any(line.startswith("LogPython: Error: ") for line in lines), out


def test_first_start_copied_the_default_content_and_wrote_the_settings():
    project = editor_host.project_dir()
    config = os.path.join(project, "KX", "Kestrix", "Config", "Config.ini")
    assert os.path.isfile(os.path.join(project, "KX", "Kestrix", "UI", "MenuConfig.json"))
    with open(config) as handle:
        text = handle.read()
    assert "LogNumberLimit=10240" in text
    assert "MenuConfigFilePath=/KX/Kestrix/UI/MenuConfig.json" in text


def test_console_variable_is_registered_with_its_default():
    assert editor_host.console_variable("Kestrix.OverrideEnabled") == "-1"
    assert editor_host.console("kestrix.overrideenabled 1")
    assert editor_host.console_variable("Kestrix.OverrideEnabled") == "1"
    editor_host.console("Kestrix.OverrideEnabled -1")


def test_virtual_clock_advances_only_by_frames():
    before = editor_host.now()
    editor_host.frames(3, 0.5)
    assert abs(editor_host.now() - before - 1.5) < 1e-9


def test_a_tool_command_imports_a_helper_from_the_projects_content_python_wherever_the_editor_starts(run_editor, tmp_path):
    project = tmp_path / "Project"
    (project / "Content" / "Python").mkdir(parents=True)
    (project / "Content" / "Python" / "tool_helpers.py").write_text(
        "def greet(path):\n    print('Content/Python helper greets', path.rsplit('/', 1)[-1])\n")
    tool = tmp_path / "Tools" / "Helped.json"
    tool.parent.mkdir()
    tool.write_text(json.dumps({"TabLabel": "Helped", "InitPyCmd": "import tool_helpers; tool_helpers.greet(%JsonPath)",
                                "Root": {"STextBlock": {"Text": "helped"}}}))
    # A working folder with a module of the same name, and one of its own, which the engine would not find.
    elsewhere = tmp_path / "Elsewhere"
    elsewhere.mkdir()
    (elsewhere / "tool_helpers.py").write_text("def greet(path):\n    print('working folder helper')\n")
    (elsewhere / "stray_helper.py").write_text("")
    script = (f"unreal.MimicData.launch_mimic_tool({str(tool)!r})\n"
              "try:\n    import stray_helper\n    print('stray_helper imported')\n"
              "except ModuleNotFoundError:\n    print('stray_helper not found')\n")
    for working_folder in (elsewhere, project, tmp_path):
        code, out, _ = run_editor("-ExecutePythonScript=" + script, project=project, cwd=working_folder)
        printed = [line for line in out.splitlines() if line.startswith("LogPython: ")]
        assert code == 0 and printed == ["LogPython: Content/Python helper greets Helped.json", "LogPython: stray_helper not found"], (working_folder, out)
