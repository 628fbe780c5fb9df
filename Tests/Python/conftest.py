"""Shared helpers of the end-to-end suite, which runs inside kestrix-editor."""
import ctypes
import errno
import json
import os
import subprocess
import warnings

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

    def run(*arguments, project=None, prepare=None, env=None, cwd=None, timeout=300):
        project_dir = project or (tmp_path / "Project")
        if prepare:
            prepare(project_dir)
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0", **(env or {}))
        done = subprocess.run([editor, str(project_dir), *arguments], capture_output=True, text=True, env=env, timeout=timeout, cwd=cwd)
        return done.returncode, done.stdout, done.stderr

    return run


def reports_of(run_editor, project, scripts):
    """Runs the scripts in one second editor; the JSON each printed after "REPORT ", and the editor's output."""
    code, out, _ = run_editor(*("-ExecutePythonScript=" + script for script in scripts), project=project)
    assert code == 0, out
    printed = [line for line in out.splitlines() if line.startswith("LogPython: REPORT ")]
    assert len(printed) == len(scripts), out
    return [json.loads(line[len("LogPython: REPORT "):]) for line in printed], out


@pytest.fixture
def editor_reports(run_editor):
    """Runs scripts one after the other in one second editor on the given project; returns the JSON
    each printed after "REPORT ", in order. Scripts that need no fresh editor between them share it."""

    def run(project, *scripts):
        return reports_of(run_editor, project, scripts)[0]

    return run


@pytest.fixture
def editor_report(run_editor):
    """Runs a script in a second editor on the given project; returns the JSON it printed after "REPORT ",
    and with with_output also the editor's output."""

    def run(project, script, with_output=False):
        reports, out = reports_of(run_editor, project, [script])
        return (reports[0], out) if with_output else reports[0]

    return run


def ini_sections(text):
    """The sections of ini text, each a dict of its keys and values, read line by line as the editor reads them."""
    sections, current = {}, None
    for line in (line.strip() for line in text.splitlines()):
        if line.startswith("[") and line.endswith("]"):
            current = sections.setdefault(line[1:-1], {})
        elif "=" in line and current is not None:
            key, value = line.split("=", 1)
            current[key.rstrip()] = value.strip()
    return sections


CLONE_NEWNS = 0x00020000


def run_command(*command):
    """Runs the command; its error text when it fails, else None."""
    done = subprocess.run(command, capture_output=True, text=True)
    return (done.stderr.strip() or f"exit code {done.returncode}") if done.returncode else None


class FaultyFolder:
    """A folder whose file system fails on demand, as a full or a read-only disk.

    A tmpfs of its own is mounted there where this process may mount one, so that the editor
    meets the real failures (filled up, or remounted read-only); otherwise, and always for the
    "injected" kind, the editor's file layer injects the fault for that folder, for which every
    editor session that must see it starts with `prefix`."""

    def __init__(self, path, kind):
        self.path = path
        self.fault = "none"
        path.mkdir(parents=True)
        self.mounted = kind == "tmpfs" and self._mount()

    def _mount(self):
        error = self._own_mounts() or run_command("mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", str(self.path))
        if error:
            warnings.warn(f"no tmpfs can be mounted here ({error}); the editor's injected file fault stands in")
        return not error

    @staticmethod
    def _own_mounts():
        """Gives this process mounts of its own, so that a mount made here goes with the process and
        its editors even when it is killed; the reason when it cannot."""
        if ctypes.CDLL(None, use_errno=True).unshare(CLONE_NEWNS) != 0:
            return os.strerror(ctypes.get_errno())
        return run_command("mount", "--make-rprivate", "/")

    def fail(self, fault):
        """From now on the folder fails as a full ("full") or a read-only ("read_only") disk."""
        self.fault = fault
        if self.mounted and fault == "full":
            self._fill()
        elif self.mounted:
            assert run_command("mount", "-o", "remount,ro", str(self.path)) is None

    def heal(self):
        """From now on the folder works again."""
        if self.mounted and self.fault == "full":
            (self.path / "filler").unlink()
        elif self.mounted and self.fault == "read_only":
            assert run_command("mount", "-o", "remount,rw", str(self.path)) is None
        self.fault = "none"

    def _fill(self):
        filler = os.open(self.path / "filler", os.O_WRONLY | os.O_CREAT)
        try:
            while True:
                os.write(filler, bytes(4096))
        except OSError as error:
            if error.errno != errno.ENOSPC:
                raise
        finally:
            os.close(filler)

    @property
    def prefix(self):
        """The script lines that give an editor session the injected fault (none with a mount)."""
        if self.mounted or self.fault == "none":
            return ""
        return f"import editor_host\neditor_host.set_file_fault({str(self.path)!r}, {self.fault!r})\n"

    @property
    def env(self):
        """The environment that gives an editor the injected fault from its start, before any
        module writes a file (none with a mount)."""
        if self.mounted or self.fault == "none":
            return {}
        return {"KESTRIX_FILE_FAULT": f"{self.fault}:{self.path}"}

    def close(self):
        # A mount still in use is detached lazily rather than left behind.
        if self.mounted and run_command("umount", str(self.path)):
            assert run_command("umount", "-l", str(self.path)) is None


@pytest.fixture(params=["tmpfs", "injected"])
def make_faulty_folder(request):
    """Makes a FaultyFolder at the path it is given (which must not exist yet); mounts are undone
    after the test."""
    made = []

    def make(path):
        made.append(FaultyFolder(path, request.param))
        return made[-1]

    yield make
    for folder in made:
        folder.close()


@pytest.fixture(params=["tmpfs", "injected"])
def faulty_folder(request, tmp_path):
    """The folder Content/Disk of the project at tmp_path/Project, as a FaultyFolder; the mount,
    if any, is undone after the test."""
    folder = FaultyFolder(tmp_path / "Project" / "Content" / "Disk", request.param)
    yield folder
    folder.close()
