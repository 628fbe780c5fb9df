"""Asset and folder paths as the libraries read them: a reference only as a whole text, names that
hold quotes (by their paths and by references to them), object paths looked up whole, and folders
that must exist to be moved."""
import os
import pathlib

import pytest

import editor_host
import unreal

ASSETS = unreal.EditorAssetLibrary
CUBE = "/Engine/BasicShapes/Cube.Cube"


def make_saved(name, folder):
    unreal.AssetToolsHelpers.get_asset_tools().create_asset(name, folder, unreal.Blueprint, None)
    assert ASSETS.save_asset(f"{folder}/{name}") is True


def asset_file(path):
    return os.path.join(editor_host.project_dir(), "Content", path[len("/Game/"):] + ".uasset")


def script_lines(log, path):
    """The libraries' own lines, with the path they name taken out."""
    return [(category, verbosity, text.replace(path, "<path>")) for category, verbosity, text in log.all()
            if category in ("LogEditorScripting", "VadadiDO") and verbosity != "Log"]


def test_names_holding_quotes_are_found_by_their_paths():
    editor_host.new_map()
    crate = unreal.find_object(None, editor_host.spawn_static_mesh(CUBE))
    lid = unreal.PythonBPLib.add_component(unreal.StaticMeshComponent, crate, None, "C'x'")
    package = unreal.new_object(unreal.Package, None, "/Game/Odd/Pack")
    odd = unreal.new_object(unreal.Blueprint, package, "Odd'Name'")
    for found, outer, name in ((lid, crate, "C'x'"), (odd, package, "Odd'Name'")):
        path = found.get_path_name()
        assert path.endswith("." + name)
        assert unreal.find_object(None, path) == found, path
        assert unreal.load_object(None, path) == found, path
        assert unreal.find_object(outer, name) == found, name
        assert unreal.load_object(outer, name) == found, name
    assert ASSETS.does_asset_exist("/Game/Odd/Pack.Odd'Name'") is True
    assert ASSETS.load_asset("/Game/Odd/Pack.Odd'Name'") == odd


# References to saved assets whose names hold quotes, and the path each stands for: everything
# between the first quote and the last character, quotes included.
QUOTED_REFERENCES = [
    ("Material'/Game/Q/Pk.It's'", "/Game/Q/Pk.It's"),
    ("'/Game/Q/Pk.It's'", "/Game/Q/Pk.It's"),
    ("Material'/Game/Q/Pk.Odd'Name''", "/Game/Q/Pk.Odd'Name'"),
    ("/Script/Engine.Blueprint'/Game/Q/Pk.Odd'Name''", "/Game/Q/Pk.Odd'Name'"),
]


@pytest.mark.parametrize("reference, path", QUOTED_REFERENCES)
def test_a_reference_to_a_name_holding_quotes_acts_on_that_asset(log, reference, path):
    make_saved("Kept", "/Game/Q")
    package = unreal.new_object(unreal.Package, None, "/Game/Q/Pk")
    named = unreal.new_object(unreal.Blueprint, package, path.split(".")[1])
    assert ASSETS.save_loaded_asset(named, False) is True
    assert named.get_path_name() == path
    editor_host.clear_log()
    assert unreal.find_object(None, reference) == named
    assert unreal.load_object(None, reference) == named
    assert ASSETS.does_asset_exist(reference) is True
    assert ASSETS.load_asset(reference) == named
    assert ASSETS.delete_asset(reference) is True
    assert [line for line in log.all() if line[1] in ("Warning", "Error")] == []
    assert ASSETS.does_asset_exist(path) is False
    assert not os.path.exists(asset_file("/Game/Q/Pk"))
    assert ASSETS.list_assets("/Game/Q") == ["/Game/Q/Kept.Kept"]


# Paths to the saved asset /Game/A/Kept that name something else: an object its package does not
# hold, and texts that look like a reference but are none as a whole.
NAMING_NOTHING = [
    "/Game/A/Kept.C",
    "/Game/A/Kept.Nope:Sub",
    "/Game/A/Kept.C.D.E",
    "Blueprint'/Game/A/Kept.Kept'junk'",
    "Blueprint'/Game/A/Kept.Kept''",
    "Blueprint'/Game/A/Kept'junk'",
    "Blue print'/Game/A/Kept.Kept'",
]

CALLS = {
    "find_object": lambda path: unreal.find_object(None, path),
    "load_object": lambda path: unreal.load_object(None, path),
    "load_asset": ASSETS.load_asset,
    "does_asset_exist": ASSETS.does_asset_exist,
    "delete_asset": ASSETS.delete_asset,
    "rename_asset": lambda path: ASSETS.rename_asset(path, "/Game/Moved/Kept"),
    "duplicate_asset": lambda path: ASSETS.duplicate_asset(path, "/Game/Moved/Copy"),
    "save_asset": lambda path: ASSETS.save_asset(path, False),
    "find_package_referencers_for_asset": ASSETS.find_package_referencers_for_asset,
    "sync_browser_to_objects": lambda path: (ASSETS.sync_browser_to_objects([path]), unreal.PythonBPLib.get_selected_assets_paths())[1],
    "PythonBPLib.delete_asset": lambda path: unreal.PythonBPLib.delete_asset(path, False),
    "get_asset_by_object_path": lambda path: str(unreal.AssetRegistryHelpers.get_asset_registry().get_asset_by_object_path(path).asset_name) != "None",
}


@pytest.mark.parametrize("path", NAMING_NOTHING)
def test_a_path_naming_no_asset_of_its_package_fails_as_for_a_missing_asset(log, path):
    make_saved("Kept", "/Game/A")
    make_saved("Other", "/Game/B")
    ASSETS.sync_browser_to_objects(["/Game/B/Other"])
    missing = path.replace("/Game/A/", "/Game/Gone/")
    for name, call in CALLS.items():
        editor_host.clear_log()
        result = call(path)
        lines = script_lines(log, path)
        editor_host.clear_log()
        assert (result, lines) == (call(missing), script_lines(log, missing)), name
        assert result in (None, False, []), name
    assert ASSETS.does_asset_exist("/Game/A/Kept") is True
    assert ASSETS.load_asset("/Game/A/Kept").get_path_name() == "/Game/A/Kept.Kept"
    assert os.path.isfile(asset_file("/Game/A/Kept"))
    assert sorted(ASSETS.list_assets("/Game")) == ["/Game/A/Kept.Kept", "/Game/B/Other.Other"]


# References whose path holds a quote no object bears: each reads as a reference to the package's
# main asset with text after its closing quote, so it is no reference but a text as it stands, and
# the Warning gives the reason that text is no package name.
NO_ROOT = "Path does not start with a valid root. Path must begin with: /Game/ or a mounted plug-in root"
JUNK_AFTER_CLOSING_QUOTE = [
    ("Blueprint'/Game/{}/D.D'junk'", "Path should start with a '/'"),
    ("'/Game/{}/D.D'junk'", "Path should start with a '/'"),
    ("Material'/Game/{}/D.D''", "Path should start with a '/'"),
    ("Material'/Game/{}/D.D'x'y'", "Path should start with a '/'"),
    # The package's name repeated in another case: names compare without it.
    ("Blueprint'/Game/{}/D.d'junk'", "Path should start with a '/'"),
    ("Material'/Game/{}/D.d''", "Path should start with a '/'"),
    ("Material'/Game/{}/d.D'junk'", "Path should start with a '/'"),
    ("/Script/Engine.Blueprint'/Game/{}/D.D'junk'", NO_ROOT),
]

# Each call with the text as its destination, or as the asset it acts on (the folder's asset D
# saved first), and the Warning's own words.
CALLS_ON_JUNK = [
    ("rename_asset", lambda text: ASSETS.rename_asset("/Game/Src/S", text), False, "asset"),
    ("duplicate_asset", lambda text: ASSETS.duplicate_asset("/Game/Src/S", text), False, "asset"),
    ("new_level", unreal.EditorLevelLibrary.new_level, False, "map"),
    ("delete_asset", ASSETS.delete_asset, True, "asset"),
    ("does_asset_exist", ASSETS.does_asset_exist, True, "asset"),
]


def test_a_reference_with_text_after_its_closing_quote_is_refused_with_a_warning(log):
    make_saved("S", "/Game/Src")
    for number, (name, call, on_saved, kind) in enumerate(CALLS_ON_JUNK):
        for row, (pattern, reason) in enumerate(JUNK_AFTER_CLOSING_QUOTE):
            folder = f"N{number}x{row}"
            text = pattern.format(folder)
            if on_saved:
                make_saved("D", "/Game/" + folder)
            editor_host.clear_log()
            before = content_tree()
            assert call(text) in (False, None), (name, text)
            assert [line for line in log.all() if line[1] in ("Warning", "Error")] == \
                [("LogEditorLevelLibrary" if kind == "map" else "LogEditorScripting", "Warning", f"{text} is not a valid {kind} path: {reason}")], (name, text)
            assert content_tree() == before, (name, text)
    # The same text with no reference around it is a path as it stands: its package is the destination.
    assert ASSETS.rename_asset("/Game/Src/S", "/Game/Plain/D.D'junk") is True
    assert ASSETS.list_assets("/Game/Plain") == ["/Game/Plain/D.D"]


def test_moving_a_folder_that_does_not_exist_is_refused_and_moves_nothing(log):
    make_saved("Kept", "/Game/Props")
    unreal.AssetToolsHelpers.get_asset_tools().create_asset("Loose", "/Game/Unsaved", unreal.Blueprint, None)
    os.makedirs(os.path.join(editor_host.project_dir(), "Content", "Empty"))
    cases = [
        ("/Game/Nowhere", "/Game/Elsewhere", False),
        # The start of a folder's name, and an asset's package, are no folders.
        ("/Game/Prop", "/Game/Elsewhere", False),
        ("/Game/Props/Kept", "/Game/Elsewhere", False),
        # A folder on disk with nothing in it, and one of assets not saved yet, are folders.
        ("/Game/Empty/", "/Game/Full", True),
        ("/Game/Unsaved", "/Game/Saved", True),
    ]
    for source, destination, moved in cases:
        editor_host.clear_log()
        assert ASSETS.rename_directory(source, destination) is moved, source
        warnings = [] if moved else [f"Cannot move the folder {source}: it does not exist"]
        assert [text for category, verbosity, text in log.all() if verbosity in ("Warning", "Error")] == warnings, source
        assert [(category, verbosity) for category, verbosity, text in log.all() if text in warnings] == [("LogEditorScripting", "Warning")] * len(warnings)
    assert ASSETS.list_assets("/Game/Props") == ["/Game/Props/Kept.Kept"]
    assert ASSETS.list_assets("/Game/Elsewhere") == []
    assert ASSETS.load_asset("/Game/Saved/Loose").get_path_name() == "/Game/Saved/Loose.Loose"
    assert os.path.isfile(asset_file("/Game/Props/Kept"))


def content_tree():
    """Every folder (ending in "/") and file under the project's Content folder."""
    content = os.path.join(editor_host.project_dir(), "Content")
    found = []
    for root, folders, files in os.walk(content):
        found += [os.path.relpath(os.path.join(root, name), content) + "/" for name in folders]
        found += [os.path.relpath(os.path.join(root, name), content) for name in files]
    return sorted(found)


def make_on_disk(*paths):
    """Folders (ending in "/") and files of other kinds than assets, under Content."""
    for path in paths:
        full = os.path.join(editor_host.project_dir(), "Content", path)
        os.makedirs(full if path.endswith("/") else os.path.dirname(full), exist_ok=True)
        if not path.endswith("/"):
            with open(full, "w") as file:
                file.write(path)


def moved(tree, source, destination):
    """The tree with the folder moved: what it held under the destination, whose folders are made."""
    source, destination = source.strip("/")[len("Game/"):] + "/", destination.strip("/")[len("Game/"):] + "/"
    after = {destination + entry[len(source):] if entry.startswith(source) else entry for entry in tree}
    parts = destination.split("/")[:-1]
    after |= {"/".join(parts[:count]) + "/" for count in range(1, len(parts) + 1)}
    return sorted(after)


# Moves of folders that hold no asset, one after the other, in the content folder or on a
# read-only disk: the destination, and the Warning's reason or None when the folder moves.
FOLDERS_OF_NO_ASSETS = [
    ("/Game/Empty", "/Game/Moved/Empty", None),
    ("/Game/Loose/", "/Game/Notes", None),
    ("/Game/Emptied", "/Game/Kept/Emptied", None),
    ("/Game/Spare", "/Game/Vacant", None),
    ("/Game/Notes", "/Game/Kept", "something is there already"),
    ("/Game/Spare2", "/Game/Kept/README", "something is there already"),
    ("/Game/Spare2", "/Game/Bad.Name", "Path may not contain '.'"),
    ("/Game/Spare2", "/Game/ReadOnly/Spare2", "it cannot be moved on disk"),
]


def test_a_folder_of_no_assets_moves_on_disk_with_what_it_holds(log):
    make_saved("Asset", "/Game/Kept")
    make_saved("Gone", "/Game/Emptied")
    assert ASSETS.delete_asset("/Game/Emptied/Gone") is True
    make_on_disk("Empty/", "Loose/readme.txt", "Loose/Sub/picture.png", "Loose/Sub/Deeper/", "Kept/README",
                 "Spare/Inner/", "Vacant/", "Spare2/", "ReadOnly/")
    folders = ASSETS.list_assets("/Game", True, True)
    for source, destination, refusal in FOLDERS_OF_NO_ASSETS:
        read_only = os.path.join(editor_host.project_dir(), "Content", "ReadOnly")
        editor_host.set_file_fault(read_only, "read_only" if "ReadOnly" in destination else "none")
        editor_host.clear_log()
        before = content_tree()
        assert ASSETS.rename_directory(source, destination) is (refusal is None), (source, destination)
        warnings = [] if refusal is None else [f"Cannot move the folder {source.rstrip('/')} to {destination}: {refusal}"]
        assert [(category, text) for category, verbosity, text in log.all() if verbosity in ("Warning", "Error")] == \
            [("LogEditorScripting", text) for text in warnings], (source, destination)
        assert content_tree() == (before if refusal else moved(before, source, destination)), (source, destination)
        assert ASSETS.list_assets("/Game", True, True) == folders, "the registry lists the folders of assets only"
    editor_host.set_file_fault(read_only, "none")
    assert ASSETS.list_assets("/Game/Kept") == ["/Game/Kept/Asset.Asset"]


def assert_moves_fail_on_disk_and_leave_the_tree(log, moves):
    """Each folder move fails on disk with its Warning and leaves the content folder as it was."""
    for source, destination in moves:
        editor_host.clear_log()
        before = content_tree()
        assert ASSETS.rename_directory(source, destination) is False, (source, destination)
        assert [(category, verbosity, text) for category, verbosity, text in log.all() if verbosity in ("Warning", "Error")] == \
            [("LogEditorScripting", "Warning", f"Cannot move the folder {source} to {destination}: it cannot be moved on disk")]
        assert content_tree() == before, (source, destination)


def test_a_folder_move_that_fails_on_disk_leaves_none_of_the_folders_it_made(log, make_faulty_folder, request):
    # Both kinds of failing disk run in the one project, each in a folder of its own.
    name = "Disk" + request.node.callspec.id.capitalize()
    disk = make_faulty_folder(pathlib.Path(editor_host.project_dir(), "Content", name))
    make_on_disk("A/readme.txt", f"{name}/Source/notes.txt", "T/Kept/")
    if disk.mounted:
        # Between two file systems; the destination's folders that were there before stay.
        assert_moves_fail_on_disk_and_leave_the_tree(log, [("/Game/A", f"/Game/{name}/X/Y/B"), (f"/Game/{name}/Source", "/Game/T/Kept/X/Y/B")])
    disk.fail("read_only")
    if not disk.mounted:
        editor_host.set_file_fault(str(disk.path), "read_only")
    assert_moves_fail_on_disk_and_leave_the_tree(log, [(f"/Game/{name}/Source", "/Game/T/X/Y/B")])
    editor_host.set_file_fault(str(disk.path), "none")
    disk.heal()
