"""The kestrix-editor program: command line, scripts, exit codes, first start of a project."""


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


def test_bad_command_lines_give_one_clear_line(run_editor, tmp_path):
    code, _, err = run_editor("-NoSuchOption")
    assert code == 2 and err.strip() == "kestrix-editor: Unknown option: -NoSuchOption"

    missing = tmp_path / "missing.py"
    code, _, err = run_editor("-ExecutePythonScript={}".format(missing))
    assert code == 2 and err.strip() == "kestrix-editor: Can't read Python script: {}".format(missing)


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
