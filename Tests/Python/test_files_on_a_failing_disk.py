"""Settings files and pictures the editor writes on a full disk: the write fails loudly, the file it
would have replaced keeps every byte, no temporary file stays, and the next editor on a working disk
finds every setting. A temporary file left by a killed save goes at the next start."""
import json
import os
import signal
import subprocess
import time

import pytest

import unreal
from conftest import ini_sections

if not hasattr(unreal, "PythonBPLib"):
    pytest.skip("the PythonBPLib library is not exposed to Python", allow_module_level=True)

REPORT_WARNINGS = (
    "import editor_host, json\n"
    "print('REPORT ' + json.dumps([text for _, verbosity, text in editor_host.log_lines() if verbosity == 'Warning']))\n"
)

# A project settings file past the 4 KiB a cut write kept, missing a setting that start-up adds.
USER_NOTES = "".join(f"Note{index:03d}=a setting of the user's, number {index}, kept whatever the disk does\n" for index in range(120))
CONFIG = ("[Settings]\nPythonContentFolder=/KX/Kestrix/Python\nMenuConfigFilePath=/KX/Kestrix/UI/MenuConfig.json\n\n"
          "[Advanced]\nMainbarExtensionHookName=Play\nSButtonHorizontalPadding=-16\n\n[UserNotes]\n" + USER_NOTES)


def warnings_of(run_editor, project, env=None, script="", timeout=300):
    code, out, _ = run_editor("-ExecutePythonScript=" + script + REPORT_WARNINGS, project=project, env=env, timeout=timeout)
    assert code == 0, out
    [line] = [line for line in out.splitlines() if line.startswith("LogPython: REPORT ")]
    return json.loads(line[len("LogPython: REPORT "):])


def among(warned, expected):
    """The Warnings that are expected, in the order warned, a doubled slash in a path read as one."""
    return [text for text in (text.replace("//", "/") for text in warned) if text in expected]


def temporary_files(folder):
    return sorted(path.name for path in folder.rglob("*.saving"))


def test_a_start_up_on_a_full_disk_keeps_the_settings_file_byte_for_byte(make_faulty_folder, run_editor, tmp_path):
    project = tmp_path / "Project"
    folder = make_faulty_folder(project / "KX" / "Kestrix" / "Config")
    config = folder.path / "Config.ini"
    config.write_text(CONFIG)
    assert len(CONFIG) > 8192
    folder.fail("full")

    warned = warnings_of(run_editor, project, folder.env)
    assert config.read_text() == CONFIG
    assert temporary_files(folder.path) == []
    assert any(text.startswith("Can't save settings to ") and text.endswith("/KX/Kestrix/Config/Config.ini, they are kept in memory for this session.")
               for text in warned), warned

    folder.heal()
    warnings_of(run_editor, project)
    settings = config.read_text()
    assert USER_NOTES in settings, "the next start keeps every setting of the user's"
    assert "LogNumberLimit=10240" in settings, "and adds the missing one"


THUMBNAIL = "unreal.PythonBPLib.save_thumbnail('/Engine/BasicShapes/Cube.Cube', {path!r})\n"
FOLDER_COLOUR = "unreal.PythonBPLib.set_folder_color('/Game/Folder{index}', unreal.LinearColor({index} / 256, 0.5, 0.25, 1))\n"

# Each writer: the folder it writes in, what a working disk gets, and what the full disk is asked.
WRITERS = {
    "folder colours": (
        "Saved/Config/WindowsEditor",
        "".join(FOLDER_COLOUR.format(index=index) for index in range(200)),
        FOLDER_COLOUR.format(index=999),
        "Can't write config file {folder}/EditorPerProjectUserSettings.ini",
    ),
    "thumbnails": (
        "Saved/Thumbnails",
        THUMBNAIL.format(path="{folder}/Cube.png"),
        THUMBNAIL.format(path="{folder}/Cube.png") + THUMBNAIL.format(path="{folder}/New.png"),
        "Thumbnail not saved: {folder}/New.png",
    ),
}


@pytest.mark.parametrize("writer", WRITERS)
def test_a_full_disk_leaves_every_file_as_it_was_and_says_so(make_faulty_folder, run_editor, tmp_path, writer):
    project = tmp_path / "Project"
    relative, fill, tried, warning = WRITERS[writer]
    folder = make_faulty_folder(project / relative)
    fill, tried, warning = (text.replace("{folder}", str(folder.path)) for text in (fill, tried, warning))
    warnings_of(run_editor, project, script="import unreal\n" + fill)
    before = {path.name: path.read_bytes() for path in folder.path.iterdir() if path.name != "filler"}
    assert before and all(before.values()), f"the working disk got every {writer} file"
    folder.fail("full")

    warned = warnings_of(run_editor, project, folder.env, "import unreal\n" + tried)
    assert {path.name: path.read_bytes() for path in folder.path.iterdir() if path.name != "filler"} == before
    assert warning in warned


@pytest.fixture
def start_hung_write():
    """Starts an editor on a project whose disk hangs in every write under a folder (or to that
    file) and has it run a script; gives the process once it has stopped in mid-write, its
    temporary file written and the file not yet replaced. Editors still there after the test are
    killed."""
    started = []

    def start(project, folder, script):
        editor = subprocess.Popen([os.environ["KESTRIX_EDITOR"], str(project), "-Quiet", "-ExecutePythonScript=import unreal\n" + script],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0", KESTRIX_FILE_FAULT=f"hung:{folder}"))
        started.append(editor)
        deadline = time.monotonic() + 240
        while time.monotonic() < deadline:
            pid, status = os.waitpid(editor.pid, os.WUNTRACED | os.WNOHANG)
            if pid:
                assert os.WIFSTOPPED(status), f"the editor ended without a write to {folder}"
                return editor
            time.sleep(0.05)
        pytest.fail(f"the editor made no write to {folder}")

    yield start
    for editor in started:
        if editor.poll() is None:
            editor.kill()
            editor.wait()


MATERIAL = ("material = unreal.new_object(unreal.Material, unreal.new_object(unreal.Package, name='/Game/Kept/M_Kept'), 'M_Kept')\n"
            "assert unreal.EditorAssetLibrary.save_loaded_asset(material)\n")
EXPORT = ("crate = unreal.PythonBPLib.spawn_actor_from_object(unreal.load_object(None, '/Engine/BasicShapes/Cube.Cube'), unreal.Vector(0, 0, 0))\n"
          "unreal.PythonBPLib.export_map(crate, {path!r}, False)\n")

# Writes a killed editor leaves unfinished: the folder whose disk hangs, and the script that writes there.
KILLED_WRITES = {
    "a package save": ("Content/Kept", "unreal.EditorAssetLibrary.save_loaded_asset(unreal.EditorAssetLibrary.load_asset('/Game/Kept/M_Kept'), False)\n"),
    "folder colours": ("Saved/Config/WindowsEditor", FOLDER_COLOUR.format(index=2)),
    "a thumbnail": ("Saved/Thumbnails", THUMBNAIL.format(path="{folder}/Cube.png")),
    "a map export": ("Saved/Exports", EXPORT.format(path="{folder}/Yard.t3d")),
}


def test_a_temporary_file_a_killed_write_left_goes_at_the_next_start(run_editor, start_hung_write, tmp_path):
    project = tmp_path / "Project"
    warnings_of(run_editor, project, script="import unreal\n" + MATERIAL + FOLDER_COLOUR.format(index=1))
    (project / "Saved" / "Exports").mkdir(parents=True)
    (project / "Saved" / "Thumbnails").mkdir(parents=True)
    (project / "Saved" / "Running").mkdir(parents=True)
    files = [path for path in project.rglob("*") if path.is_file() and not path.is_symlink() and "Plugins" not in path.parts]
    before = {path: path.read_bytes() for path in files}

    killed = []
    for folder, script in KILLED_WRITES.values():
        killed.append(start_hung_write(project, project / folder, script.replace("{folder}", str(project / folder))))
    running = start_hung_write(project, project / "Saved" / "Running", THUMBNAIL.format(path=str(project / "Saved" / "Running" / "Cube.png")))
    left = temporary_files_below(project)
    assert len(left) == len(KILLED_WRITES) + 1, left
    for editor in killed:
        editor.kill()
        editor.wait()
    [kept] = [path for path in left if path.parent.name == "Running"]

    # The next start removes what the killed editors left, says so, and leaves the running one's.
    code, out, _ = run_editor("-ExecutePythonScript=import unreal\nassert unreal.EditorAssetLibrary.load_asset('/Game/Kept/M_Kept') is not None\n", project=project)
    assert code == 0, out
    removed = [line for line in out.splitlines() if line.startswith("LogInit: Removed ")]
    assert sorted(removed) == sorted(f"LogInit: Removed {path}, left by a save that did not finish" for path in left if path != kept)
    assert temporary_files_below(project) == [kept]
    assert {path: path.read_bytes() for path in files} == before

    running.send_signal(signal.SIGCONT)
    assert running.wait(timeout=240) == 0
    assert temporary_files_below(project) == []
    assert (project / "Saved" / "Running" / "Cube.png").read_bytes().startswith(b"\x89PNG")


def temporary_files_below(folder):
    return sorted(path for path in folder.rglob("*.saving") if "Plugins" not in path.relative_to(folder).parts)


# Files of the user's that end as temporary files do, in any letter case, a pipe among them, and
# temporary files in a folder linked in from another project: no killed write of this project's
# editor left them.
USERS_OWN = ["Saved/holiday.png.saving", "Content/Photos/HOLIDAY.PNG.SAVING", "Content/Kept/M_Kept.uasset.saving",
             "Config/DefaultEditor.ini.Saving", "KX/Kestrix/Config/Config.ini.saving", "Saved/Exports/Yard.t3d.saving"]
OTHER_PROJECTS = ["Other.uasset.saving", "Cube.png.4711-9f86d081.saving"]


def test_the_start_up_sweep_keeps_what_no_killed_write_of_its_editor_left(run_editor, tmp_path):
    project = tmp_path / "Project"
    warnings_of(run_editor, project, script="import unreal\n" + MATERIAL)
    for relative in USERS_OWN:
        (project / relative).parent.mkdir(parents=True, exist_ok=True)
        (project / relative).write_text("mine")
    pipe = project / "Saved" / "Thumbnails" / "Cube.png.saving"
    pipe.parent.mkdir(parents=True)
    os.mkfifo(pipe)
    other = tmp_path / "Other" / "Content"
    other.mkdir(parents=True)
    for name in OTHER_PROJECTS:
        (other / name).write_text("the other project's")
    (project / "Content" / "Shared").symlink_to(other, target_is_directory=True)

    code, out, _ = run_editor("-ExecutePythonScript=import unreal\nassert unreal.EditorAssetLibrary.load_asset('/Game/Kept/M_Kept') is not None\n", project=project)
    assert code == 0, out
    assert [line for line in out.splitlines() if "Removed" in line] == []
    assert all((project / relative).read_text() == "mine" for relative in USERS_OWN)
    assert pipe.is_fifo()
    assert sorted(path.name for path in other.iterdir()) == sorted(OTHER_PROJECTS)


# Writers whose file is a pipe (or anything else that is not a regular file): the path in the
# project, the script, and the Warning of the failed write before and after the path.
NOT_A_FILE_WRITERS = {
    "settings at start-up": ("KX/Kestrix/Config/Config.ini", "", "Can't save settings to ", ", they are kept in memory for this session."),
    "folder colours": ("Saved/Config/WindowsEditor/EditorPerProjectUserSettings.ini", FOLDER_COLOUR.format(index=1), "Can't write config file ", ""),
    "thumbnails": ("Saved/Thumbnails/Cube.png", THUMBNAIL.format(path="{path}"), "Thumbnail not saved: ", ""),
}


@pytest.mark.parametrize("writer", NOT_A_FILE_WRITERS)
def test_a_pipe_in_place_of_a_file_fails_the_write_at_once(run_editor, tmp_path, writer):
    project = tmp_path / "Project"
    relative, script, before, after = NOT_A_FILE_WRITERS[writer]
    pipe = project / relative
    pipe.parent.mkdir(parents=True)
    os.mkfifo(pipe)
    # Nothing ever reads the pipe: a write that waits for a reader runs into the timeout.
    warned = warnings_of(run_editor, project, script="import unreal\n" + script.replace("{path}", str(pipe)), timeout=120)
    assert any(text.startswith(before) and text.endswith(relative + after) for text in warned), warned
    assert pipe.is_fifo()
    assert temporary_files(pipe.parent) == []


# Writers whose file is a link naming a file not there yet, in a folder that is: the path in the
# project, the script, and what the file made through the link starts with.
DANGLING_LINK_WRITERS = {
    "settings at start-up": ("KX/Kestrix/Config/Config.ini", "", b"["),
    "folder colours": ("Saved/Config/WindowsEditor/EditorPerProjectUserSettings.ini", FOLDER_COLOUR.format(index=1), b"[PathColor]"),
    "thumbnails": ("Saved/Thumbnails/Cube.png", THUMBNAIL.format(path="{path}"), b"\x89PNG"),
    "package saves": ("Content/Linked/M_Linked.uasset", (
        "material = unreal.new_object(unreal.Material, unreal.new_object(unreal.Package, name='/Game/Linked/M_Linked'), 'M_Linked')\n"
        "print('REPORT ' + json.dumps(unreal.EditorAssetLibrary.save_loaded_asset(material)))\n"), b""),
    "map exports": ("Saved/Exports/Yard.t3d", EXPORT.format(path="{path}"), b"Begin Map"),
    "pictures": ("Saved/Screenshots/Viewport.png", "import editor_host\neditor_host.save_viewport_picture('{path}')\n", b"\x89PNG"),
}


def test_a_dangling_link_in_place_of_a_file_is_written_through(run_editor, tmp_path):
    project = tmp_path / "Project"
    elsewhere = tmp_path / "Elsewhere"
    for relative, _, _ in DANGLING_LINK_WRITERS.values():
        (project / relative).parent.mkdir(parents=True, exist_ok=True)
        (elsewhere / relative).parent.mkdir(parents=True, exist_ok=True)
        (project / relative).symlink_to(elsewhere / relative)
    script = "import json, unreal\n" + "".join(script.replace(repr("{path}"), repr(str(project / relative)))
                                              for relative, script, _ in DANGLING_LINK_WRITERS.values())
    code, out, _ = run_editor("-ExecutePythonScript=" + script, project=project)
    assert code == 0, out
    assert "LogPython: REPORT true" in out.splitlines()
    # No write failed; the start-up scan of the content folder reads no package at a link naming none yet, as before.
    failed = [line for line in out.splitlines() if (": Warning: " in line or ": Error: " in line) and not line.startswith("LogAssetRegistry: ")
              and any(relative in line for relative, _, _ in DANGLING_LINK_WRITERS.values())]
    assert failed == []
    for writer, (relative, _, start) in DANGLING_LINK_WRITERS.items():
        assert (project / relative).is_symlink(), writer
        assert (elsewhere / relative).read_bytes().startswith(start) and (elsewhere / relative).stat().st_size > 0, writer
    assert temporary_files_below(tmp_path) == []


# Each settings file: its path in the project, a script that changes it, and the Warnings of a
# failed write of it.
SETTINGS_FILES = {
    "folder colours": ("Saved/Config/WindowsEditor/EditorPerProjectUserSettings.ini", FOLDER_COLOUR.format(index=9), ["Can't write config file {path}"]),
    "settings at start-up": ("KX/Kestrix/Config/Config.ini", "", ["Can't write config file {path}", "Can't save settings to {path}, they are kept in memory for this session."]),
}


@pytest.mark.parametrize("settings", SETTINGS_FILES)
def test_a_settings_file_that_could_not_be_read_is_never_written_over(run_editor, tmp_path, settings):
    project = tmp_path / "Project"
    relative, script, failed_write = SETTINGS_FILES[settings]
    path = project / relative
    warnings_of(run_editor, project, script="import unreal\n" + "".join(FOLDER_COLOUR.format(index=index) for index in range(1, 6)))
    config = project / "KX" / "Kestrix" / "Config" / "Config.ini"
    # A setting of the user's, and one missing, which start-up adds and so writes the file.
    config.write_text(config.read_text().replace("LogNumberLimit=10240", "LogNumberLimit=77").replace("SketchToolsEnabled=True\n", ""))
    before = path.read_bytes()

    warned = warnings_of(run_editor, project, {"KESTRIX_FILE_FAULT": f"unreadable:{path}"}, "import unreal\n" + script)
    assert path.read_bytes() == before
    expected = [f"Can't read config file {path}"] + [text.format(path=path) for text in failed_write]
    assert among(warned, expected) == expected

    # The next editor reads every setting and writes them back with its own.
    warnings_of(run_editor, project, script="import unreal\n" + FOLDER_COLOUR.format(index=7))
    colours = ini_sections((project / "Saved/Config/WindowsEditor/EditorPerProjectUserSettings.ini").read_text())["PathColor"]
    assert sorted(colours) == [f"/Game/Folder{index}" for index in (1, 2, 3, 4, 5, 7)]
    advanced = ini_sections(config.read_text())["Advanced"]
    assert advanced["LogNumberLimit"] == "77" and advanced["SketchToolsEnabled"] == "True"


# Settings files whose link backs out of a folder that is not there ("gone/../Kept.ini"): opening
# the link finds nothing and can make nothing, so each start reads no settings and its write fails
# with the Warnings of a failed write, leaving the file of the user's that the text spells alone.
@pytest.mark.parametrize("settings", SETTINGS_FILES)
def test_a_link_through_a_folder_not_there_is_never_written_through(run_editor, tmp_path, settings):
    project = tmp_path / "Project"
    relative, script, failed_write = SETTINGS_FILES[settings]
    path = project / relative
    warnings_of(run_editor, project, script="import unreal\n" + "".join(FOLDER_COLOUR.format(index=index) for index in range(1, 6)))
    # The user's own settings, a hand-set one among them, beside the link that only seems to name them.
    kept = path.parent / "Kept.ini"
    kept.write_text(path.read_text().replace("LogNumberLimit=10240", "LogNumberLimit=77"))
    before = kept.read_bytes()
    path.unlink()
    path.symlink_to("gone/../Kept.ini")

    for start in ("first", "second"):
        warned = warnings_of(run_editor, project, script="import unreal\n" + script)
        expected = [text.format(path=path) for text in failed_write]
        assert among(warned, expected) == expected, (start, warned)
        assert kept.read_bytes() == before, start
        assert os.readlink(path) == "gone/../Kept.ini", start
        assert not (path.parent / "gone").exists(), start
        assert temporary_files(path.parent) == [], start


def make_links_in_a_row(link, elsewhere, folder_links, file_links):
    """Makes link name a file through folder_links links to folders and then file_links links to
    files, all in elsewhere: opening link follows 1 + folder_links + file_links links. Gives the
    file at the end, which is not made."""
    folders, files = elsewhere / "Folders", elsewhere / "Files"
    folders.mkdir(parents=True)
    files.mkdir()
    for index in range(1, folder_links + 1):
        (folders / f"Folder{index}").symlink_to(f"Folder{index + 1}" if index < folder_links else files, target_is_directory=True)
    for index in range(1, file_links + 1):
        (files / f"Link{index}").symlink_to(f"Link{index + 1}" if index < file_links else link.name)
    link.symlink_to(folders / "Folder1" / "Link1")
    return files / link.name


SAVE_LINKED = ("import json, unreal\n"
               "material = unreal.new_object(unreal.Material, unreal.new_object(unreal.Package, name='/Game/Linked/M_Linked'), 'M_Linked')\n"
               "print('SAVED ' + json.dumps(unreal.EditorAssetLibrary.save_loaded_asset(material)))\n")


# The settings file and a package, each a link naming a file not there yet through links to folders
# and then links to files: opening the link to write follows every one of them, its own included,
# and gives up past 40. So the editor writes at the end of 40 links, and the next start finds what
# it wrote; past 40 each write fails with the Warnings of a failed write and makes nothing anywhere.
@pytest.mark.parametrize("folder_links, file_links", [(24, 15), (30, 15)])
def test_a_file_past_the_links_one_opening_follows_is_never_written(run_editor, tmp_path, folder_links, file_links):
    project = tmp_path / "Project"
    warnings_of(run_editor, project)
    config = project / "KX" / "Kestrix" / "Config" / "Config.ini"
    package = project / "Content" / "Linked" / "M_Linked.uasset"
    config.unlink()
    package.parent.mkdir(parents=True)
    ends = [make_links_in_a_row(path, tmp_path / "Elsewhere" / path.name, folder_links, file_links) for path in (config, package)]
    written = 1 + folder_links + file_links <= 40

    code, out, _ = run_editor("-ExecutePythonScript=" + SAVE_LINKED, project=project)
    assert code == 0, out
    lines = out.splitlines()
    assert "LogPython: SAVED " + json.dumps(written) in lines
    failed = [f"Can't write config file {config}", f"Can't save settings to {config}, they are kept in memory for this session.",
              f'Cannot save package /Game/Linked/M_Linked: the file "{package}" cannot be written']
    warned = [line.split(": Warning: ", 1)[1] for line in lines if ": Warning: " in line]
    assert among(warned, failed) == ([] if written else failed)
    assert [end.exists() for end in ends] == [written, written]
    assert config.is_symlink() and package.is_symlink()
    assert temporary_files_below(tmp_path) == []
    if written:
        assert config.read_text().startswith("[") and package.stat().st_size > 0
        loads = "import unreal\nassert unreal.EditorAssetLibrary.load_asset('/Game/Linked/M_Linked') is not None\n"
        code, out, _ = run_editor("-ExecutePythonScript=" + loads, project=project)
        assert code == 0, out


def long_name(length, character, extension):
    """A file name of exactly length bytes: as many of the character as fit before the extension,
    ASCII letters to make up the rest."""
    room = length - len(extension)
    count = room // len(character.encode())
    return character * count + "a" * (room - count * len(character.encode())) + extension


LONG_NAMES = [(length, character) for length in (233, 234, 248, 255) for character in ("a", "é", "日", "😀")]
SAVE_LONG_NAMES = (
    "import json, unreal\n"
    "cube = '/Engine/BasicShapes/Cube.Cube'\n"
    "saved = {}\n"
    "for thumbnail in THUMBNAILS:\n"
    "    unreal.PythonBPLib.save_thumbnail(cube, thumbnail)\n"
    "for name in PACKAGES:\n"
    "    material = unreal.new_object(unreal.Material, unreal.new_object(unreal.Package, name='/Game/Long/' + name), name)\n"
    "    saved[name] = unreal.EditorAssetLibrary.save_loaded_asset(material)\n"
    "print('REPORT ' + json.dumps(saved))\n"
)


def test_a_file_name_as_long_as_the_file_system_holds_is_saved(editor_report, run_editor, tmp_path):
    project = tmp_path / "Project"
    thumbnails = project / "Saved" / "Thumbnails"
    thumbnail_names = [long_name(length, character, ".png") for length, character in LONG_NAMES]
    packages = [long_name(length, character, ".uasset")[:-len(".uasset")] for length, character in LONG_NAMES]
    too_long_thumbnail = thumbnails / long_name(256, "a", ".png")
    too_long_package = long_name(256, "a", ".uasset")[:-len(".uasset")]
    script = SAVE_LONG_NAMES.replace("THUMBNAILS", repr([str(thumbnails / name) for name in thumbnail_names] + [str(too_long_thumbnail)]))
    saved, out = editor_report(project, script.replace("PACKAGES", repr(packages + [too_long_package])), with_output=True)

    assert saved == {**{name: True for name in packages}, too_long_package: False}
    assert all((thumbnails / name).read_bytes().startswith(b"\x89PNG") for name in thumbnail_names)
    assert sorted(path.name for path in thumbnails.iterdir()) == sorted(thumbnail_names)
    lines = out.splitlines()
    assert f"VadadiDO: Warning: Thumbnail not saved: {too_long_thumbnail}" in lines
    too_long_file = project / "Content" / "Long" / (too_long_package + ".uasset")
    assert f'LogPackageStore: Warning: Cannot save package /Game/Long/{too_long_package}: the file "{too_long_file}" cannot be written' in lines
    assert temporary_files_below(project) == []

    # The next start finds every package.
    loads = "import json, unreal\nprint('REPORT ' + json.dumps([unreal.EditorAssetLibrary.load_asset('/Game/Long/' + name) is not None for name in NAMES]))\n"
    assert editor_report(project, loads.replace("NAMES", repr(packages))) == [True] * len(packages)


def kill_a_thumbnail_write(start_hung_write, project):
    """Kills an editor of the project in mid-write of a thumbnail: its record and temporary file stay."""
    thumbnails = project / "Saved" / "Thumbnails"
    thumbnails.mkdir(parents=True)
    killed = start_hung_write(project, thumbnails, THUMBNAIL.format(path=str(thumbnails / "Cube.png")))
    killed.kill()
    killed.wait()


def test_a_record_folder_linked_in_from_another_project_is_never_read(run_editor, start_hung_write, tmp_path):
    # Another project's editor killed in mid-write, its record and temporary file left for its next start.
    other = tmp_path / "Other"
    kill_a_thumbnail_write(start_hung_write, other)
    records = other / "Saved" / "WritesInProgress"
    left = temporary_files_below(other)
    recorded = sorted(path.name for path in records.iterdir())
    assert len(left) == 1 and len(recorded) == 1

    # This project's record folder is a link to the other's: its start sweeps nothing there, and
    # its write in progress keeps no record there.
    project = tmp_path / "Project"
    thumbnails = project / "Saved" / "Thumbnails"
    thumbnails.mkdir(parents=True)
    (project / "Saved" / "WritesInProgress").symlink_to(records, target_is_directory=True)
    writing = start_hung_write(project, thumbnails, THUMBNAIL.format(path=str(thumbnails / "Cube.png")))
    assert temporary_files_below(other) == left
    assert sorted(path.name for path in records.iterdir()) == recorded
    writing.send_signal(signal.SIGCONT)
    assert writing.wait(timeout=240) == 0
    assert (thumbnails / "Cube.png").read_bytes().startswith(b"\x89PNG")
    assert (project / "Saved" / "WritesInProgress").is_symlink()

    # The other project's own next start removes what its killed editor left.
    code, out, _ = run_editor("-ExecutePythonScript=import unreal\n", project=other)
    assert code == 0, out
    assert [line for line in out.splitlines() if line.startswith("LogInit: Removed ")] == [f"LogInit: Removed {left[0]}, left by a save that did not finish"]
    assert temporary_files_below(other) == []


NOBODY = 65534


# A record folder another user owns, open to all, with a record planted there naming a file of this
# user's outside the project: no start reads or sweeps it, and a save goes on without a record
# there. Once the folder is this user's again, the start removes what this project's killed editor
# left, while the record another user owns stays with the file it names.
def test_a_record_folder_or_record_of_another_user_is_never_read(run_editor, start_hung_write, tmp_path):
    project = tmp_path / "Project"
    kill_a_thumbnail_write(start_hung_write, project)
    [left] = temporary_files_below(project)
    records = project / "Saved" / "WritesInProgress"
    outside = tmp_path.resolve() / "Outside" / "Cube.png.4711-9f86d081.saving"
    outside.parent.mkdir()
    outside.write_text("this user's")
    planted = records / "4711-9f86d081"
    planted.write_text(str(outside))
    os.chown(planted, NOBODY, NOBODY)
    os.chown(records, NOBODY, NOBODY)
    records.chmod(0o777)
    recorded = sorted(path.name for path in records.iterdir())
    assert len(recorded) == 2

    code, out, _ = run_editor("-ExecutePythonScript=import unreal\n", project=project)
    assert code == 0, out
    assert [line for line in out.splitlines() if line.startswith("LogInit: Removed ")] == []
    assert temporary_files_below(project) == [left]
    exports = project / "Saved" / "Exports"
    exports.mkdir()
    writing = start_hung_write(project, exports, EXPORT.format(path=str(exports / "Yard.t3d")))
    assert sorted(path.name for path in records.iterdir()) == recorded
    writing.send_signal(signal.SIGCONT)
    assert writing.wait(timeout=240) == 0
    assert (exports / "Yard.t3d").read_text().startswith("Begin Map")
    assert sorted(path.name for path in records.iterdir()) == recorded
    assert outside.read_text() == "this user's"

    os.chown(records, os.geteuid(), os.getegid())
    code, out, _ = run_editor("-ExecutePythonScript=import unreal\n", project=project)
    assert code == 0, out
    assert [line for line in out.splitlines() if line.startswith("LogInit: Removed ")] == [f"LogInit: Removed {left}, left by a save that did not finish"]
    assert temporary_files_below(project) == []
    assert sorted(path.name for path in records.iterdir()) == [planted.name]
    assert outside.read_text() == "this user's"
