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

