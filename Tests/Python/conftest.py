"""Shared helpers of the end-to-end suite, which runs inside kestrix-editor."""
import json
import os
import subprocess

import pytest

import editor_host


@pytest.fixture
def log():
    """The editor's log lines from the start of the test, as (category, verbosity, text)."""
    editor_host.clear_log()

    class Lines:
        def all(self):
            return editor_host.log_lines()

        def has(self, category, verbosity, text):
            return (category, verbosity, text) in editor_host.log_lines()

    return Lines()


@pytest.fixture
def run_editor(tmp_path):
    """Runs a second editor process on a project of its own; returns (exit code, stdout, stderr)."""
    editor = os.environ["KESTRIX_EDITOR"]

    def run(*arguments, project=None, prepare=None, env=None):
        project_dir = project or (tmp_path / "Project")
        if prepare:
            prepare(project_dir)
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0", **(env or {}))
        done = subprocess.run([editor, str(project_dir), *arguments], capture_output=True, text=True, env=env, timeout=300)
        return done.returncode, done.stdout, done.stderr

    return run


@pytest.fixture
def editor_report(run_editor):
    """Runs a script in a second editor on the given project; returns the JSON it printed after "REPORT "."""

    def run(project, script):
        code, out, _ = run_editor("-ExecutePythonScript=" + script, project=project)
        assert code == 0, out
        printed = [line for line in out.splitlines() if line.startswith("LogPython: REPORT ")]
        assert len(printed) == 1, out
        return json.loads(printed[0][len("LogPython: REPORT "):])

    return run
