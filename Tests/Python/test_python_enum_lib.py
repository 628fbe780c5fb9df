"""User-defined enums read and edited through unreal.PythonEnumLib."""
import itertools

import pytest

import unreal

if not hasattr(unreal, "PythonEnumLib"):
    pytest.skip("unreal.PythonEnumLib is not exposed to Python", allow_module_level=True)

lib = unreal.PythonEnumLib
_numbers = itertools.count()


@pytest.fixture
def enum():
    """A fresh user enum of its own name, with no enumerators yet."""
    return unreal.new_object(unreal.UserDefinedEnum, name=f"E_KxPyEnum{next(_numbers)}")


def raw_names(enum):
    return [lib.get_name_by_index(enum, index) for index in range(lib.get_enum_len(enum))]


def display_names(enum):
    return [lib.get_display_name_by_index(enum, index) for index in range(lib.get_enum_len(enum))]


def test_set_enum_items_grows_then_shrinks_keeping_raw_names_by_position(enum, log):
    prefix = enum.get_name() + "::"
    lib.set_enum_items(enum, ["Red", "Green", "Blue"])
    assert raw_names(enum) == [prefix + "NewEnumerator0", prefix + "NewEnumerator1", prefix + "NewEnumerator2"]
    assert lib.get_display_name_map(enum) == {"NewEnumerator0": "Red", "NewEnumerator1": "Green", "NewEnumerator2": "Blue"}

    lib.set_enum_items(enum, ["Crimson", "Lime"])
    assert raw_names(enum) == [prefix + "NewEnumerator0", prefix + "NewEnumerator1"]
    assert display_names(enum) == ["Crimson", "Lime"]
    assert lib.get_cpp_form(enum) == 1
    assert [line for line in log.all() if line[0] == "VadadiDO"] == []


def test_enumerators_are_moved_renamed_described_and_flagged(enum):
    lib.set_enum_items(enum, ["P", "Q", "R", "S", "T"])
    lib.move_enum_item(enum, 1, 3)
    assert display_names(enum) == ["P", "R", "S", "Q", "T"]

    assert lib.set_display_name(enum, 0, "Pea") is True
    assert lib.set_display_name(enum, 1, "Pea") is False
    assert lib.get_display_name_by_index(enum, 0) == "Pea"

    assert lib.set_description_by_index(enum, 2, "Third") is True
    assert lib.get_description_by_index(enum, 2) == "Third"

    assert lib.is_bitflags_type(enum) is False
    lib.set_bitflags_type(enum, True)
    assert lib.is_bitflags_type(enum) is True


def test_no_enum_gives_neutral_values():
    assert lib.get_enum_len(None) == 0
    assert lib.get_name_by_index(None, 0) == ""
    assert lib.get_display_name_by_index(None, 0) == ""
    assert lib.get_description_by_index(None, 0) == ""
    assert lib.get_display_name_map(None) == {}
    assert lib.get_cpp_form(None) == -1
    assert lib.is_bitflags_type(None) is False
    assert lib.set_description_by_index(None, 0, "x") is False
    assert lib.set_enum_items(None, ["A"]) is None
