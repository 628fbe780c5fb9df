"""Settings files and pictures the editor writes on a full disk: the write fails loudly, the file it
would have replaced keeps every byte, no temporary file stays, and the next editor on a working disk
finds every setting. A temporary file left by a killed save goes at the next start."""
import json
import os

import pytest

import unreal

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


# Temporary files killed writes leave in the folders the editor writes into: a package's (cut),
# an ini flush's (empty), a thumbnail's and a picture's.
LEFTOVERS = ["Content/Kept/M_Kept.uasset.saving", "Saved/Config/WindowsEditor/EditorPerProjectUserSettings.ini.saving",
             "KX/Kestrix/Config/Config.ini.saving", "Config/DefaultEditor.ini.saving", "Saved/Thumbnails/Cube.png.saving",
             "Saved/Screenshots/Sketch.png.saving"]
# A file of the user's that only ends the same way, and one outside those folders, are no temporary files of the editor's.
NOT_LEFTOVERS = ["Content/Kept/notes.txt.saving", "Saved/notes.txt.saving", "Notes/Settings.ini.saving"]


def test_a_temporary_file_a_killed_write_left_goes_at_the_next_start(run_editor, tmp_path):
    project = tmp_path / "Project"
    warnings_of(run_editor, project, script=(
        "import unreal\n"
        "material = unreal.new_object(unreal.Material, unreal.new_object(unreal.Package, name='/Game/Kept/M_Kept'), 'M_Kept')\n"
        "assert unreal.EditorAssetLibrary.save_loaded_asset(material)\n"
        + FOLDER_COLOUR.format(index=1)))
    saved = project / "Content" / "Kept" / "M_Kept.uasset"
    kept = {path: path.read_bytes() for path in (saved, project / "Saved/Config/WindowsEditor/EditorPerProjectUserSettings.ini")}
    for relative in LEFTOVERS:
        (project / relative).parent.mkdir(parents=True, exist_ok=True)
        (project / relative).write_bytes(saved.read_bytes()[:20] if relative.endswith(".uasset.saving") else b"")
    for relative in NOT_LEFTOVERS:
        (project / relative).parent.mkdir(parents=True, exist_ok=True)
        (project / relative).write_text("mine")

    warnings_of(run_editor, project, script="import unreal\nassert unreal.EditorAssetLibrary.load_asset('/Game/Kept/M_Kept') is not None\n")
    # The plug-in's folder is linked into the project: the walk stays out of it.
    found = [os.path.relpath(os.path.join(folder, name), project) for folder, _, names in os.walk(project) for name in names if name.endswith(".saving")]
    assert sorted(found) == sorted(NOT_LEFTOVERS)
    assert {path: path.read_bytes() for path in kept} == kept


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
