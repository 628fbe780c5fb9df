"""The kestrix-editor program: command line, scripts, exit codes, first start of a project."""
import os
from pathlib import Path

import editor_host


def test_script_output_and_exit_codes(run_editor):
    code, out, _ = run_editor("-ExecutePythonScript=print('hello from a script')")
    assert code == 0
    assert "LogPython: hello from a script" in out.splitlines()

    code, out, _ = run_editor("-ExecutePythonScript=raise RuntimeError('bad')")
    assert code == 1
    assert "LogPython: Error: RuntimeError: bad" in out.splitlines()

    # Code that does not even compile has no traceback; it is reported all the same.
    code, out, _ = run_editor("-ExecutePythonScript=repr(%x)")
    assert code == 1
    assert "LogPython: Error: SyntaxError: invalid syntax" in out.splitlines()


def test_script_file_with_arguments(run_editor, tmp_path):
    script = tmp_path / "args.py"
    script.write_text("import sys\nprint('args', sys.argv[1:])\n")
    code, out, _ = run_editor("-ExecutePythonScript={} one two".format(script))
    assert code == 0
    assert "LogPython: args ['one', 'two']" in out.splitlines()


def test_a_script_that_does_not_compile_is_logged_and_fails_without_ending_the_editor(run_editor):
    cases = [
        ("-ExecutePythonScript=def", "LogPython: Error: SyntaxError: invalid syntax"),
        (b"-ExecutePythonScript=print('\xff')",
         "LogPython: Error: SyntaxError: (unicode error) 'utf-8' codec can't decode byte 0xff in position 0: invalid start byte"),
    ]
    for argument, error in cases:
        code, out, _ = run_editor(argument)
        assert code == 1, argument
        assert error in out.splitlines(), argument


def test_a_script_path_may_hold_blanks_and_quotes(run_editor, tmp_path):
    folder = tmp_path / "my scripts"
    folder.mkdir()
    script = folder / "it's \"quoted\".py"
    script.write_text("import sys\nprint('args', sys.argv[1:])\n")
    # One editor runs both values, in order.
    code, out, _ = run_editor("-ExecutePythonScript={}".format(script), "-ExecutePythonScript={} one \"two three\" it's".format(script))
    assert code == 0, out
    printed = [line for line in out.splitlines() if line.startswith("LogPython: args ")]
    assert printed == ["LogPython: args []", "LogPython: args ['one', 'two three', \"it's\"]"]


def test_python_reads_and_writes_utf8_names_whatever_the_locale(run_editor, tmp_path):
    project = tmp_path / "Projét 工具 x"
    script = ("import os, sys, editor_host\n"
              "path = os.path.join(editor_host.project_dir(), 'KX', 'ünïcode 名前.txt')\n"
              "open(path, 'w', encoding='utf-8').write('ok')\n"
              "print(sys.flags.utf8_mode, sys.getfilesystemencoding(), sorted(os.listdir(os.path.dirname(path))), open(path).read())\n")
    code, out, _ = run_editor("-ExecutePythonScript=" + script, project=project, env={"LC_ALL": "C", "LANG": "C"})
    assert code == 0
    assert "LogPython: 1 utf-8 ['Kestrix', 'ünïcode 名前.txt'] ok" in out.splitlines()


def test_log_lines_read_a_line_that_is_not_utf8(log):
    assert editor_host.load_module(b"No\xffSuchModule") is False
    assert ("LogModuleManager", "Warning", "No module named 'No\\xffSuchModule' can be found") in log.all()


def test_bad_command_lines_give_one_clear_line(run_editor, tmp_path):
    code, _, err = run_editor("-NoSuchOption")
    assert code == 2 and err.strip() == "kestrix-editor: Unknown option: -NoSuchOption"

    missing = tmp_path / "missing.py"
    code, _, err = run_editor("-ExecutePythonScript={}".format(missing))
    assert code == 2 and err.strip() == "kestrix-editor: Can't read Python script: {}".format(missing)


def bind_hotkey_a(project):
    bindings = project / "Saved" / "Config"
    bindings.mkdir(parents=True, exist_ok=True)
    (bindings / "EditorKeyBindings.ini").write_text("[UserDefinedChords]\nKestrix.HotKeyA=Ctrl+Shift+A\n")


def test_after_a_failure_the_editor_runs_everything_else_it_was_asked_then_exits_non_zero(run_editor, tmp_path):
    picture = tmp_path / "Sketch.png"
    everything_else = ["-ExecutePythonScript=print('the next script ran')", "-DumpTool=Example/ExampleTool.json",
                       "-SnapshotTool=MimicSketch/MimicSketch.json", "-SnapshotOut={}".format(picture),
                       "-ShowMenu=MainMenu", "-PressHotkey=Ctrl+Shift+A", "-MapChange=NewMap"]
    opens_the_example_then_raises = ("-ExecutePythonScript=unreal.MimicData.launch_mimic_tool('Example/ExampleTool.json')\n"
                                     "raise RuntimeError('first')")
    # Nothing ever writes to the pipe: a script read that waits for a writer runs into the timeout.
    pipe = tmp_path / "pipe.py"
    os.mkfifo(pipe)
    cases = [
        ("a script raised", [opens_the_example_then_raises], 1, "LogPython: Error: RuntimeError: first"),
        ("a script file is missing", [opens_the_example_then_raises.replace("raise RuntimeError('first')", "pass"),
                                      "-ExecutePythonScript={}".format(tmp_path / "missing.py")], 2, None),
        ("a script file is a pipe", [opens_the_example_then_raises.replace("raise RuntimeError('first')", "pass"),
                                     "-ExecutePythonScript={}".format(pipe)], 2, None),
        ("a menu entry is missing", [opens_the_example_then_raises.replace("raise RuntimeError('first')", "pass"),
                                     "-Choose=Tools/Nothing Here"], 1, None),
    ]
    for case, failing, expected_code, logged in cases:
        if picture.exists():
            picture.unlink()
        code, out, err = run_editor(*failing, *everything_else, project=tmp_path / case.replace(" ", "_"), prepare=bind_hotkey_a, timeout=120)
        lines = out.splitlines()
        assert code == expected_code, (case, err)
        assert logged is None or logged in lines, case
        assert "LogPython: the next script ran" in lines, case
        assert any('Aka="Shape"' in line for line in lines), case
        assert str(picture) in lines and picture.exists(), case
        assert "File >" in lines, case
        assert "LogPython: Hello from Kestrix hotkey A" in lines, case
        assert any(line.startswith("LogPython: Example tool heard") for line in lines), case


def test_relative_tool_paths_are_found_in_the_python_content_folder_then_the_current_folder(run_editor, tmp_path):
    here = tmp_path / "Here"
    here.mkdir()
    (here / "Local.json").write_text('{"Root": {"STextBlock": {"Text": "found in the current folder"}}}')
    project = tmp_path / "Project"
    # The content folder's file wins over one of the same relative path in the current folder.
    (here / "Example").mkdir()
    (here / "Example" / "ExampleTool.json").write_text('{"Root": {"STextBlock": {"Text": "the wrong file"}}}')

    code, out, err = run_editor("-Quiet", "-DumpTool=Example/ExampleTool.json", project=project, cwd=here)
    assert code == 0, err
    assert "the wrong file" not in out and 'Aka="Shape"' in out

    code, out, err = run_editor("-Quiet", "-DumpTool=Local.json", project=project, cwd=here)
    assert code == 0, err
    assert out.splitlines() == ['STextBlock Text="found in the current folder"']

    picture = tmp_path / "Local.png"
    for tool in ("Local.json", "MimicSketch/MimicSketch.json"):
        code, out, err = run_editor("-Quiet", "-SnapshotTool=" + tool, "-SnapshotOut={}".format(picture), project=project, cwd=here)
        assert code == 0, (tool, err)
        assert out.splitlines()[-1] == str(picture), tool


def test_first_start_logs_the_copy_then_a_second_start_does_not(run_editor, tmp_path):
    project = tmp_path / "Fresh"
    code, out, _ = run_editor(project=project)
    assert code == 0
    assert any(line.startswith("VadadiDO: Warning: Copy Default UI, Config, Python ") for line in out.splitlines())
    assert (project / "KX" / "Kestrix" / "Config" / "Config.ini").is_file()

    code, out, _ = run_editor(project=project)
    assert code == 0
    assert not any("Copy Default UI" in line for line in out.splitlines())


def test_log_limit_zero_turns_capture_off(run_editor):
    def prepare(project):
        config = project / "KX" / "Kestrix" / "Config"
        config.mkdir(parents=True)
        (config / "Config.ini").write_text("[Advanced]\nLogNumberLimit=0\n")

    code, out, _ = run_editor(prepare=prepare)
    assert code == 0
    assert "VadadiDO: Warning: LogNumberLimit setting: 0, Skip Log Functions" in out.splitlines()


def test_the_mesh_reader_trace_engine_and_drawing_libraries_are_loaded_when_first_used(run_editor, tmp_path):
    # The editor starts without Assimp, Embree and pango; the first glTF import loads the mesh
    # reader, the first trace of a mesh the trace engine, neither of them the drawing libraries.
    mesh = Path(__file__).resolve().parent.parent / "Fixtures" / "Meshes" / "Triangle.gltf"
    script = tmp_path / "first_use.py"
    script.write_text(
        "import editor_host, unreal\n"
        "def loaded():\n"
        "    maps = open('/proc/self/maps').read()\n"
        "    return [library for library in ('libassimp', 'libembree', 'libpango') if library in maps]\n"
        "print('start', loaded())\n"
        "task = unreal.AssetImportTask()\n"
        f"task.set_editor_property('filename', {str(mesh)!r})\n"
        "task.set_editor_property('destination_path', '/Game/Meshes')\n"
        "task.set_editor_property('automated', True)\n"
        "unreal.AssetToolsHelpers.get_asset_tools().import_asset_tasks([task])\n"
        "print('imported', len(task.get_editor_property('imported_object_paths')), loaded())\n"
        "editor_host.new_map()\n"
        "editor_host.spawn_static_mesh('/Engine/BasicShapes/Cube.Cube', location=(0, 0, 50))\n"
        "world = unreal.PythonBPLib.get_all_worlds()[0]\n"
        "hits, _ = unreal.PythonBPLib.multi_line_trace_at_once_by_profile(world, [unreal.Vector(0, 0, 500)], [unreal.Vector(0, 0, -500)], 'BlockAll', 0, 0.0)\n"
        "print('traced', hits, loaded())\n")
    code, out, _ = run_editor("-ExecutePythonScript={}".format(script))
    assert code == 0, out
    printed = [line for line in out.splitlines() if line.startswith("LogPython: ")]
    assert printed == ["LogPython: start []", "LogPython: imported 1 ['libassimp']", "LogPython: traced [True] ['libassimp', 'libembree']"]
