"""kestrix-editor -DumpTool: the built widget tree of a tool file, one line per widget."""
from pathlib import Path

FIXTURES = Path(__file__).resolve().parent.parent / "Fixtures" / "Builder"


def zero_button_padding(project):
    """Keeps button paddings as the tool files give them, as the C++ fixture tests see them."""
    config = project / "KX" / "Kestrix" / "Config"
    config.mkdir(parents=True, exist_ok=True)
    (config / "Config.ini").write_text("[Advanced]\nSButtonHorizontalPadding=0\n")


def test_dump_tool_prints_the_built_tree(run_editor):
    for name in ("Layout", "Panels"):
        code, out, err = run_editor("-Quiet", "-DumpTool={}".format(FIXTURES / (name + ".json")), prepare=zero_button_padding)
        assert code == 0, err
        assert out == (FIXTURES / (name + ".dump")).read_text()


def test_dump_tool_of_a_file_that_cannot_be_loaded_fails_as_the_snapshot_does(run_editor, tmp_path):
    broken = tmp_path / "Broken.json"
    broken.write_text('{"Root": {"STextBlock": ')
    folder = tmp_path / "Folder.json"
    folder.mkdir()
    for tool in (tmp_path / "Missing.json", broken, folder):
        for option in ("-DumpTool", "-SnapshotTool"):
            code, out, err = run_editor("-Quiet", "{}={}".format(option, tool))
            assert (code, out, err.strip()) == (1, "", "kestrix-editor: can't open the tool {}".format(tool)), (option, tool)
