"""Assets made, saved, moved, fixed up and deleted by scripts, across restarts of the editor."""
import unreal


SETUP = (
    "import editor_host, unreal\n"
    "assert editor_host.load_module('KestrixTestFixtures')\n"
    "assets = unreal.EditorAssetLibrary\n"
    "lib = unreal.PythonBPLib\n"
)


def session(run_editor, project, body):
    code, out, err = run_editor(f"-ExecutePythonScript={SETUP}{body}", project=project)
    assert code == 0, err
    assert "Error" not in "".join(line for line in out.splitlines() if line.startswith("LogPython")), out
    return out


def test_references_survive_a_restart_follow_a_move_and_are_fixed_up(run_editor, tmp_path):
    project = tmp_path / "Project"
    session(run_editor, project, (
        "tools = unreal.AssetToolsHelpers.get_asset_tools()\n"
        "wood = tools.create_asset('Wood', '/Game/Materials', unreal.KestrixFixtureObject, None)\n"
        "wood.set_editor_property('label', 'oak grain')\n"
        "crate = tools.create_asset('Crate', '/Game/Props', unreal.KestrixFixtureObject, None)\n"
        "crate.set_editor_property('any_object', wood)\n"
        "print('saved', assets.save_asset('/Game/Materials/Wood'), assets.save_asset('/Game/Props/Crate'))\n"
        "print('moved', assets.rename_asset('/Game/Materials/Wood', '/Game/Moved/Oak'))\n"
        "print('into itself', assets.rename_directory('/Game/Props', '/Game/Props/Inner'))\n"
        "print('onto a taken name', assets.rename_asset('/Game/Moved/Oak', '/Game/Props/Crate'))\n"
    ))
    out = session(run_editor, project, (
        "print('found', sorted(assets.list_assets('/Game')))\n"
        "crate = assets.load_asset('/Game/Props/Crate')\n"
        "target = crate.get_editor_property('any_object')\n"
        "print('target', target.get_path_name(), target.get_editor_property('label'))\n"
        "print('deps', lib.get_all_deps('/Game/Props/Crate', True))\n"
        "print('fixed', lib.fix_up_redirectors_in_folder(['/Game']))\n"
        "print('deps now', lib.get_all_deps('/Game/Props/Crate', True))\n"
    ))
    assert "found ['/Game/Materials/Wood.Wood', '/Game/Moved/Oak.Oak', '/Game/Props/Crate.Crate']" in out
    assert "target /Game/Moved/Oak.Oak oak grain" in out
    assert "deps (['/Game/Materials/Wood', '/Game/Moved/Oak'], [-1, 0])" in out
    assert "fixed True" in out
    assert "deps now (['/Game/Moved/Oak'], [-1])" in out
    assert not (project / "Content" / "Materials" / "Wood.uasset").exists()
    out = session(run_editor, project, (
        "editor_host.queue_message_dialog_answer('No')\n"
        "print('kept', lib.delete_asset('/Game/Moved/Oak', True))\n"
        "print('referenced', lib.delete_asset('/Game/Moved/Oak', False))\n"
        "print('crate', lib.delete_asset('/Game/Props/Crate', False))\n"
        "print('left', sorted(assets.list_assets('/Game')))\n"
    ))
    assert "kept False" in out and "referenced False" in out and "crate True" in out
    assert "left ['/Game/Moved/Oak.Oak']" in out


def test_a_case_only_rename_respells_the_asset_and_its_file_across_a_restart(run_editor, tmp_path):
    project = tmp_path / "Project"
    out = session(run_editor, project, (
        "tools = unreal.AssetToolsHelpers.get_asset_tools()\n"
        "chair = tools.create_asset('Chair', '/Game/Props', unreal.KestrixFixtureObject, None)\n"
        "chair.set_editor_property('label', 'seat')\n"
        "crate = tools.create_asset('Crate', '/Game/Props', unreal.KestrixFixtureObject, None)\n"
        "crate.set_editor_property('any_object', chair)\n"
        "print('saved', assets.save_asset('/Game/Props/Chair'), assets.save_asset('/Game/Props/Crate'))\n"
        "print('renamed', assets.rename_asset('/Game/Props/Chair', '/Game/Props/chair'))\n"
        "print('named', chair.get_path_name())\n"
        "print('listed', sorted(assets.list_assets('/Game/Props')))\n"
    ))
    assert "saved True True" in out and "renamed True" in out
    assert "named /Game/Props/chair.chair" in out
    assert "listed ['/Game/Props/Crate.Crate', '/Game/Props/chair.chair']" in out
    assert sorted(path.name for path in (project / "Content" / "Props").iterdir()) == ["Crate.uasset", "chair.uasset"]
    out = session(run_editor, project, (
        "print('found', sorted(assets.list_assets('/Game/Props')))\n"
        "target = assets.load_asset('/Game/Props/Crate').get_editor_property('any_object')\n"
        "print('target', target.get_path_name(), target.get_editor_property('label'))\n"
    ))
    assert "found ['/Game/Props/Crate.Crate', '/Game/Props/chair.chair']" in out
    assert "target /Game/Props/chair.chair seat" in out
