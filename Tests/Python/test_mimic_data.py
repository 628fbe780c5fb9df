"""The tool data object's class as scripts see it: unreal.MimicData and its process-wide answers."""
import pytest

import unreal

MimicData = unreal.MimicData


def plugin_lines(log):
    return [(verbosity, text) for category, verbosity, text in log.all() if category == "VadadiDO"]


def test_the_python_flag_reads_back_what_scripts_set():
    MimicData.set_python_flag(False)
    assert MimicData.get_python_flag() is False
    MimicData.set_python_flag(True)
    assert MimicData.get_python_flag() is True
    MimicData.set_python_flag(False)
    assert MimicData.get_python_flag() is False


def test_menu_answers_take_every_signed_32_bit_id_silently(log):
    for menu_id in (0, 1234, 2**31 - 1, -2**31, -294967296):
        assert MimicData.set_menu_item_can_execute(menu_id, menu_id % 2 == 0) is None
    exec("_can_execute = 1 > 2; unreal.MimicData.set_menu_item_can_execute(-294967296, _can_execute)", {"unreal": unreal})
    with pytest.raises(OverflowError):
        MimicData.set_menu_item_can_execute(2**32, True)
    assert plugin_lines(log) == []



def test_widget_state_functions_take_their_arguments_and_answer_neutrally_without_widgets(log):
    data = unreal.new_object(MimicData)
    missing = "Cant't find Widget by name: Gone  Availables: []"
    assert data.get_text("Gone") == (False, "")
    assert data.get_float_value("Gone") == (False, 0.0)
    assert data.get_int_value("Gone") == (False, 0)
    assert data.get_is_checked("Gone") is False
    assert data.get_is_expanded("Gone") is False
    assert data.set_text("Gone", "x") is None
    data.set_color_and_opacity("Gone", unreal.LinearColor(1.0, 0.0, 0.0, 1.0))
    data.set_is_expanded("Gone", True)
    data.set_object("Gone", data)
    assert plugin_lines(log) == [("Warning", missing)] * 9

    assert data.set_visibility("Gone", "Hidden") is False
    data.set_collapsed("Gone", True)
    data.set_grid_panel_column_fill("Gone", 0, 1.0)
    data.set_tool_tip_text("Gone", "tip")
    data.set_progress_bar_percent("Gone", 0.5)
    assert plugin_lines(log)[9:] == [
        ("Log", "SetToolTip failed, can't find Widget: Gone"),
        ("Log", "SetProgressBarPercent failed, can't find progressbar: Gone"),
    ]


def test_item_functions_return_their_out_arrays_and_answer_neutrally_without_views(log):
    data = unreal.new_object(MimicData)
    assert data.get_combo_box_items("Gone") == (False, [])
    assert data.get_combo_box_selected_item("Gone") == (False, "")
    assert data.set_combo_box_items("Gone", ["a"]) is False
    assert data.set_combo_box_selected_item("Gone", 0) is False
    assert data.get_list_view_items("Gone") == ([], [])
    assert data.get_list_view_multi_column_items("Gone") == ([], 0)
    assert data.get_list_view_multi_column_selection("Gone") == (False, [])
    assert data.get_tree_view_items("Gone") == (False, [], [])
    data.set_list_view_items("Gone", ["a"])
    data.set_list_view_selections("Gone", [0])
    data.set_list_view_multi_column_items("Gone", ["a", "b"], 2)
    data.set_list_view_multi_column_line("Gone", 0, ["a"], True)
    data.set_list_view_multi_column_selections("Gone", [0])
    data.set_tree_view_items("Gone", ["a"], [-1])
    data.add_column("Gone", "Label")
    data.set_column_lable("Gone", 0, "Label")
    assert [text for verbosity, text in plugin_lines(log)] == [
        "Can't find SComboBox with Aka name: Gone",
        "Can't find SComboBox with Aka name: Gone",
        "Can't find SComboBox with Aka name: Gone",
        "Can't find SComboBox with Aka name: Gone",
        "Can't Find ListView By AkaName: Gone, Need aka name in json.",
        "Can't Find ListViewMultiColumn By AkaName: Gone, Need aka name in json.",
        "Can't Find TreeView By AkaName: Gone, Need aka name in json.",
        "Can't Find ListView By AkaName: Gone",
        "Can't Find ListView By AkaName: Gone, Need aka name in json.",
        "Can't Find ListView By AkaName: Gone",
        "Can't Find ListView By AkaName: Gone",
        "Can't Find ListView By AkaName: Gone, Need aka name in json.",
        "Can't Find TreeView By AkaName: Gone",
    ]


def test_scroll_and_crumb_functions_take_their_defaults_and_answer_neutrally_without_widgets(log):
    data = unreal.new_object(MimicData)
    assert data.scroll_to("Gone") is False
    assert data.scroll_to("Gone", -1) is False
    assert data.set_scroll_box_offset("Gone", 3.5) is False
    assert data.get_scroll_box_offsets("Gone") == {}
    assert data.push_breadcrumb_string("Gone", "Maps", "/Game/Maps") is None
    assert data.pop_breadcrumb_string("Gone") == ""
    assert data.get_breadcrumbs_count_string("Gone") == -1
    assert data.clear_breadcrumbs_string("Gone") is None
    crumb_missing = ("Log", "Can't find SBreadcrumb with Aka name: Gone")
    assert plugin_lines(log) == [
        ("Log", "'ScrollTo failed', can't find Widget: Gone"),
        ("Log", "'ScrollTo failed', can't find Widget: Gone"),
        ("Log", "SetScrollBoxOffset--- failed, can't find Widget: Gone"),
        ("Log", "GetScrollBoxOffsets failed, can't find Widget: Gone"),
    ] + [crumb_missing] * 4
