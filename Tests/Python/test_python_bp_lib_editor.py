"""Editor commands, dialogs and notifications, and tool data objects, through unreal.PythonBPLib."""
import json
import os

import pytest

import editor_host
import unreal

lib = unreal.PythonBPLib
MimicData = unreal.MimicData

NO_DATA = "Can't find Tools Data Instance by Name: {}"


def plugin_lines(log):
    return [(verbosity, text) for category, verbosity, text in log.all() if category == "VadadiDO"]


def open_tool(relative_path, label):
    """Opens a tool whose text block "Label" shows the label; returns the tool file's path."""
    path = os.path.join(editor_host.project_dir(), "KX", "Kestrix", "Python", relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        json.dump({"Root": {"STextBlock": {"Text": label, "Aka": "Label"}}}, file)
    assert MimicData.launch_mimic_tool(relative_path) is True
    return path


def label_of(data):
    return data.get_text("Label")[1]


@pytest.fixture(scope="module")
def tools():
    """Tools whose paths share their last components in several ways."""
    paths = {name: open_tool(f"E2E/MimicDataLookup/{name}", name) for name in ("One/data.json", "Two/data.json", "One/Board.json", "One/a.json")}
    yield paths
    for name in paths:
        MimicData.request_close(f"E2E/MimicDataLookup/{name}")


@pytest.mark.parametrize("text, label", [
    ("Board.json", "One/Board.json"),
    ("BOARD.JSON", "One/Board.json"),
    ("MimicDataLookup/One/Board.json", "One/Board.json"),
    ("Two/data.json", "Two/data.json"),
    ("/two/DATA.json", "Two/data.json"),
    ("a.json", "One/a.json"),
])
def test_get_mimic_data_finds_the_one_tool_whose_path_ends_with_the_components(tools, log, text, label):
    data = lib.get_mimic_data(text)
    assert isinstance(data, MimicData)
    assert label_of(data) == label
    assert plugin_lines(log) == []


@pytest.mark.parametrize("text", ["data.json", "oard.json", "ne/Board.json", ".json", ""])
def test_get_mimic_data_of_an_ambiguous_partial_or_empty_text_warns_and_returns_none(tools, log, text):
    assert lib.get_mimic_data(text) is None
    assert plugin_lines(log) == [("Warning", NO_DATA.format(text))]


def test_get_mimic_data_of_a_full_path_and_the_list_of_all_paths(tools):
    paths = lib.get_all_mimic_data_paths()
    for name, path in tools.items():
        assert os.path.normpath(path) in [os.path.normpath(known) for known in paths]
        assert label_of(lib.get_mimic_data(path)) == name
