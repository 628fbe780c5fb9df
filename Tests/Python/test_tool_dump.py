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
    listed = tmp_path / "List.json"
    listed.write_text('[1, 2]\n')
    for tool in (tmp_path / "Missing.json", broken, listed, folder):
        for option in ("-DumpTool", "-SnapshotTool"):
            code, out, err = run_editor("-Quiet", "{}={}".format(option, tool))
            lines = err.splitlines()
            assert (code, out, lines[0]) == (1, "", "kestrix-editor: can't open the tool {}".format(tool)), (option, tool)
            # Only a file that does not parse has a reader's position to show.
            assert len(lines) == (2 if tool in (broken, listed) else 1), (option, tool, err)
            if tool == listed:
                # The reader's message and its place are one sentence, also where the message ends one of its own.
                assert lines[1] == "kestrix-editor: Json reader: Json text holds no object at its top level, " \
                    "which is line 1, column 1 of {}".format(tool), option


def test_where_a_tool_file_stops_the_reader_is_the_checking_tools_own_output(run_editor, tmp_path):
    """The tool author reads the reader's position in the file where the fault is (an include here),
    counted in characters; the log of the load holds its one Warning and no more."""
    (tmp_path / "Part.json").write_text('  "STextBlock": { "Text": "Grüße" "Aka": "T" }\n', encoding="utf-8")
    tool = tmp_path / "Tool.json"
    tool.write_text('{\n  // the window\n  "Root": {\n  "ExternalJson": "Part.json"\n  }\n}\n')
    expected_end = ", which is line 1, column {} of {}".format(len('  "STextBlock": { "Text": "Grüße" "Aka"'), tmp_path / "Part.json")
    for option in ("-DumpTool", "-SnapshotTool"):
        code, out, err = run_editor("{}={}".format(option, tool))
        lines = err.splitlines()
        assert code == 1 and len(lines) == 2, (option, err)
        assert lines[1].startswith("kestrix-editor: Json reader: ") and lines[1].endswith(expected_end), (option, lines[1])
        assert "Json reader" not in out, option
        assert "VadadiDO: Warning: Deserialize File {} failed, check: '\\' ".format(tool) in out.splitlines(), option
    # -DumpTool loads the file once: one Warning.
    code, out, err = run_editor("-DumpTool={}".format(tool))
    assert out.count("Deserialize File") == 1, out


def test_dump_tool_loads_the_file_once(run_editor, tmp_path):
    (tmp_path / "Part.json").write_text('"STextBlock": { "Text": "included" }\n')
    tool = tmp_path / "Tool.json"
    tool.write_text('{ "Root": {\n"ExternalJson": "Part.json"\n} }\n')
    code, out, err = run_editor("-DumpTool={}".format(tool))
    assert code == 0, err
    assert out.splitlines().count("VadadiDO: Import External Json Path: Part.json") == 1, out
