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


def test_dump_tool_shows_the_message_of_a_file_that_cannot_be_loaded(run_editor, tmp_path):
    missing = tmp_path / "Missing.json"
    code, out, _ = run_editor("-Quiet", "-DumpTool={}".format(missing))
    assert code == 0
    assert out.splitlines() == ["SVerticalBox", '  STextBlock slot(Fill=1 Padding=4) Text="Json File: {} is Not exists"'.format(missing)]
