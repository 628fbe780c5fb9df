"""Files of the user's that the editor replaces, run as an ordinary user (root hands the editor to
one): a file the user may not write is refused with the Warning of a failed write and left as it
is, settings staying in memory; every other file is replaced and keeps its permission bits, owner
and group. Root writes every file, as the system lets it."""
import json
import os
import shutil
import subprocess
import tempfile

import pytest

import unreal

if not hasattr(unreal, "PythonBPLib"):
    pytest.skip("the PythonBPLib library is not exposed to Python", allow_module_level=True)

ROOT = os.geteuid() == 0
# The ordinary user root runs the editor as, and a group of that user's besides its own.
NOBODY = 65534
USERS = 100


def user_and_groups():
    """The user the editor writes as, its own group, and another group of its (its own when it has none)."""
    if ROOT:
        return NOBODY, NOBODY, USERS
    others = [group for group in os.getgroups() if group != os.getegid()]
    return os.geteuid(), os.getegid(), (others or [os.getegid()])[0]


REPORT = "print('REPORT ' + json.dumps([text for _, verbosity, text in editor_host.log_lines() if verbosity == 'Warning']))\n"
THUMBNAIL = "unreal.PythonBPLib.save_thumbnail('/Engine/BasicShapes/Cube.Cube', {path!r})\n"
FOLDER_COLOUR = "unreal.PythonBPLib.set_folder_color('/Game/Folder{index}', unreal.LinearColor(0.5, 0.5, 0.25, 1))\n"
SAVE_PACKAGE = "unreal.EditorAssetLibrary.save_loaded_asset(unreal.EditorAssetLibrary.load_asset('/Game/Kept/M_Kept'), False)\n"
MAKE_PACKAGE = ("material = unreal.new_object(unreal.Material, unreal.new_object(unreal.Package, name='/Game/Kept/M_Kept'), 'M_Kept')\n"
                "assert unreal.EditorAssetLibrary.save_loaded_asset(material)\n")

# Each writer: the file it replaces, the script that writes it (start-up writes the settings of
# Config.ini when one is missing), and the Warnings of a failed write of it.
WRITERS = {
    "a package": ("Content/Kept/M_Kept.uasset", SAVE_PACKAGE, ['Cannot save package /Game/Kept/M_Kept: the file "{path}" cannot be written']),
    "the folder colours' ini": ("Saved/Config/WindowsEditor/EditorPerProjectUserSettings.ini", FOLDER_COLOUR.format(index=2), ["Can't write config file {path}"]),
    "Config.ini": ("KX/Kestrix/Config/Config.ini", "", ["Can't write config file {path}", "Can't save settings to {path}, they are kept in memory for this session."]),
    "a thumbnail": ("Saved/Thumbnails/Cube.png", THUMBNAIL.format(path="{path}"), ["Thumbnail not saved: {path}"]),
}


@pytest.fixture
def project():
    """A project folder the ordinary user owns, where that user may reach it."""
    folder = tempfile.mkdtemp(prefix="kestrix-user-")
    user, group, _ = user_and_groups()
    os.chown(folder, user, group)
    yield folder
    shutil.rmtree(folder, ignore_errors=True)


def warnings_of(project, script, as_root=False):
    """Runs the script in an editor on the project, as the ordinary user unless as_root; its Warnings."""
    user, group, other = user_and_groups()
    identity = dict(user=user, group=group, extra_groups=[group, other]) if ROOT and not as_root else {}
    try:
        done = subprocess.run([os.environ["KESTRIX_EDITOR"], project, "-ExecutePythonScript=import unreal, editor_host, json\n" + script + REPORT],
                              capture_output=True, text=True, timeout=300, env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0", HOME=project), **identity)
    except PermissionError:
        pytest.skip("the ordinary user may not run the editor where it is built")
    assert done.returncode == 0, done.stdout + done.stderr
    [line] = [line for line in done.stdout.splitlines() if line.startswith("LogPython: REPORT ")]
    return [text.replace("//", "/") for text in json.loads(line[len("LogPython: REPORT "):])]


def prepare(project, bits, owner, group):
    """Every writer's file, written once by the editor, then given the access; Config.ini misses a
    setting, so that start-up writes it. The path of each file and its inode."""
    warnings_of(project, MAKE_PACKAGE + FOLDER_COLOUR.format(index=1) + THUMBNAIL.format(path=os.path.join(project, WRITERS["a thumbnail"][0])))
    config = os.path.join(project, WRITERS["Config.ini"][0])
    with open(config) as file:
        text = file.read()
    assert "SketchToolsEnabled=True\n" in text
    with open(config, "w") as file:
        file.write(text.replace("SketchToolsEnabled=True\n", ""))
    files = {}
    for writer, (relative, _, _) in WRITERS.items():
        path = os.path.join(project, relative)
        os.chown(path, owner, group)
        os.chmod(path, bits)
        files[writer] = (path, os.stat(path).st_ino)
    return files


def script_of_every_writer(files):
    return "".join(script.format(path=files[writer][0]) for writer, (_, script, _) in WRITERS.items())


def access_of(path):
    status = os.stat(path)
    return status.st_mode & 0o7777, status.st_uid, status.st_gid


# A file of mode 444 is refused to its user: each writer says so with the Warning of a failed
# write, the file keeps its bytes and access, and Config.ini's settings stay in memory (the missing
# one's default is in use, so nothing else warns).
def test_a_file_of_mode_444_is_refused_to_its_user_and_left_as_it_is(project):
    user, group, _ = user_and_groups()
    files = prepare(project, 0o444, user, group)
    before = {writer: open(path, "rb").read() for writer, (path, _) in files.items()}

    warned = warnings_of(project, script_of_every_writer(files))
    expected = [text.format(path=files[writer][0]) for writer, (_, _, failed) in WRITERS.items() for text in failed]
    assert sorted(warned) == sorted(expected)
    for writer, (path, inode) in files.items():
        assert open(path, "rb").read() == before[writer], writer
        assert (os.stat(path).st_ino, access_of(path)) == (inode, (0o444, user, group)), writer


# Every other file is replaced and keeps its bits, owner and group: a private file stays private,
# a file of the user's other group that group's.
@pytest.mark.parametrize("bits, other_group", [(0o600, False), (0o640, True)], ids=["private", "a group's"])
def test_a_replaced_file_keeps_its_permission_bits_owner_and_group(project, bits, other_group):
    user, group, other = user_and_groups()
    owning_group = other if other_group else group
    files = prepare(project, bits, user, owning_group)

    assert warnings_of(project, script_of_every_writer(files)) == []
    for writer, (path, inode) in files.items():
        assert os.stat(path).st_ino != inode, f"{writer} is replaced"
        assert access_of(path) == (bits, user, owning_group), writer


# Root writes a file of mode 444 as it always did, and the file keeps its access.
def test_root_replaces_a_file_of_mode_444(project):
    if not ROOT:
        pytest.skip("only root writes a file of mode 444")
    files = prepare(project, 0o444, NOBODY, USERS)

    assert warnings_of(project, script_of_every_writer(files), as_root=True) == []
    for writer, (path, inode) in files.items():
        assert os.stat(path).st_ino != inode, f"{writer} is replaced"
        assert access_of(path) == (0o444, NOBODY, USERS), writer
