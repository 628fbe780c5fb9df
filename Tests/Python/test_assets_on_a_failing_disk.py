"""Saves, renames, deletes and fix-ups that the disk refuses: each says False, and the next editor
finds every asset as it was last saved."""
import unreal

SETUP = (
    "import editor_host, json, unreal\n"
    "assert editor_host.load_module('KestrixTestFixtures')\n"
    "assets = unreal.EditorAssetLibrary\n"
    "lib = unreal.PythonBPLib\n"
    "tools = unreal.AssetToolsHelpers.get_asset_tools()\n"
)

# Two saved assets in the folder, the crate referring to the wood.
BUILD = (
    "wood = tools.create_asset('Wood', '/Game/Disk', unreal.KestrixFixtureObject, None)\n"
    "wood.set_editor_property('label', 'oak grain')\n"
    "wood.set_editor_property('count', 17)\n"
    "crate = tools.create_asset('Crate', '/Game/Disk', unreal.KestrixFixtureObject, None)\n"
    "crate.set_editor_property('any_object', wood)\n"
    "assert assets.save_asset('/Game/Disk/Wood') and assets.save_asset('/Game/Disk/Crate')\n"
)

# What a later editor finds, and the warnings of this session.
REPORT = (
    "crate = assets.load_asset('/Game/Disk/Crate')\n"
    "wood = crate.get_editor_property('any_object')\n"
    "report.update(assets=sorted(assets.list_assets('/Game', True)), wood=wood.get_path_name(),\n"
    "    label=wood.get_editor_property('label'), count=wood.get_editor_property('count'),\n"
    "    warnings=[text for _, verbosity, text in editor_host.log_lines() if verbosity == 'Warning'])\n"
    "print('REPORT ' + json.dumps(report))\n"
)


def session(editor_report, project, body, prefix=""):
    return editor_report(project, prefix + SETUP + "report = {}\n" + body + REPORT)


def files_of(folder):
    """Every file below the folder with its bytes, but the filler that fills a full disk."""
    return {path.relative_to(folder).as_posix(): path.read_bytes() for path in sorted(folder.rglob("*"))
            if path.is_file() and path.name != "filler"}


def try_on_failing_disk(faulty_folder, editor_report, project, fault, body):
    """Runs the body in an editor whose folder fails as the fault says; checks that no file of the
    project changed and returns the session's report."""
    before = files_of(project / "Content")
    faulty_folder.fail(fault)
    tried = session(editor_report, project, body, faulty_folder.prefix)
    assert files_of(project / "Content") == before
    return tried


def state(report):
    """What must come back after a restart: the assets, and the wood with its values."""
    return {key: report[key] for key in ("assets", "wood", "label", "count")}


def test_a_full_disk_fails_saves_and_renames_and_keeps_the_files(faulty_folder, editor_report, tmp_path):
    project = tmp_path / "Project"
    saved = session(editor_report, project, BUILD)
    tried = try_on_failing_disk(faulty_folder, editor_report, project, "full", (
        "wood = assets.load_asset('/Game/Disk/Wood')\n"
        "wood.set_editor_property('label', 'changed')\n"
        "report['saved'] = [assets.save_asset('/Game/Disk/Wood', False), assets.save_loaded_asset(wood, False)]\n"
        "report['renamed'] = assets.rename_asset('/Game/Disk/Wood', '/Game/Disk/Oak')\n"
    ))
    assert tried["saved"] == [False, False]
    assert tried["renamed"] is False
    assert any("Cannot save package /Game/Disk/Wood" in text for text in tried["warnings"])
    assert any("Cannot rename /Game/Disk/Wood.Wood to /Game/Disk/Oak" in text for text in tried["warnings"])
    assert tried["assets"] == saved["assets"] and tried["wood"] == "/Game/Disk/Wood.Wood"

    restarted = session(editor_report, project, "")
    assert state(restarted) == state(saved)
    assert restarted["warnings"] == []


def test_a_rename_that_cannot_be_saved_is_undone_and_a_fix_up_then_keeps_the_asset(editor_report, tmp_path):
    project = tmp_path / "Project"
    saved = session(editor_report, project, BUILD)
    moved = session(editor_report, project, (
        "report['too long'] = assets.rename_asset('/Game/Disk/Wood', '/Game/Moved/' + 'L' * 300)\n"
        "report['after'] = [assets.load_asset('/Game/Disk/Wood').get_path_name(), sorted(assets.list_assets('/Game', True))]\n"
        "report['renamed'] = assets.rename_asset('/Game/Disk/Wood', '/Game/Moved/Oak')\n"
        "report['fixed'] = lib.fix_up_redirectors_in_folder(['/Game'])\n"
    ))
    assert moved["too long"] is False
    assert moved["after"] == ["/Game/Disk/Wood.Wood", saved["assets"]]
    assert moved["renamed"] is True and moved["fixed"] is True
    assert (project / "Content" / "Moved" / "Oak.uasset").is_file()
    assert not (project / "Content" / "Disk" / "Wood.uasset").exists()

    restarted = session(editor_report, project, "")
    assert state(restarted) == dict(state(saved), assets=["/Game/Disk/Crate.Crate", "/Game/Moved/Oak.Oak"], wood="/Game/Moved/Oak.Oak")


def test_a_read_only_folder_fails_deletes_renames_and_fix_ups(faulty_folder, editor_report, tmp_path):
    project = tmp_path / "Project"
    saved = session(editor_report, project, BUILD + (
        "lamp = tools.create_asset('Lamp', '/Game/Disk', unreal.KestrixFixtureObject, None)\n"
        "assert assets.save_asset('/Game/Disk/Lamp') and assets.rename_asset('/Game/Disk/Lamp', '/Game/Disk/Moved/Lamp')\n"
    ))
    tried = try_on_failing_disk(faulty_folder, editor_report, project, "read_only", (
        "report['deleted'] = [lib.delete_asset('/Game/Disk/Crate', False), assets.delete_asset('/Game/Disk/Crate')]\n"
        "report['renamed'] = assets.rename_asset('/Game/Disk/Wood', '/Game/Disk/Oak')\n"
        "report['fixed'] = [lib.fix_up_redirectors_in_folder(['/Game/Disk']),\n"
        "    lib.fix_up_redirectors([unreal.find_object(None, '/Game/Disk/Lamp.Lamp')])]\n"
    ))
    assert tried["deleted"] == [False, False]
    assert tried["renamed"] is False
    assert tried["fixed"] == [False, False]
    assert tried["assets"] == saved["assets"]
    assert any("Cannot delete the assets of package /Game/Disk/Crate" in text for text in tried["warnings"])

    assert state(session(editor_report, project, "")) == state(saved)
