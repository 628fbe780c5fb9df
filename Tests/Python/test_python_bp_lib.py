"""Object properties by name through unreal.PythonBPLib, on the reflected classes of the fixture module."""
import contextlib
import io
import re

import pytest

import editor_host
import unreal

if not hasattr(unreal, "PythonBPLib"):
    pytest.skip("unreal.PythonBPLib is not exposed to Python", allow_module_level=True)

lib = unreal.PythonBPLib

NOT_FOUND = "Cant't find bool Property by Name: {}"
MISMATCH = "Property: {} is not match the type"
INVALID_PATH = "SoftObjectPath is not valid"


@pytest.fixture(scope="module", autouse=True)
def fixture_module():
    assert editor_host.load_module("KestrixTestFixtures")


@pytest.fixture
def obj():
    return unreal.new_object(unreal.KestrixFixtureObject)


def plugin_lines(log):
    return [(verbosity, text) for category, verbosity, text in log.all() if category == "VadadiDO"]


def xyz(vector):
    return (vector.x, vector.y, vector.z)


def test_text_lookup_ignores_case_and_finds_inherited_and_deprecated_properties(obj, log):
    assert lib.get_int_property(obj, "count") == 7
    assert lib.get_int_property(obj, "BASECOUNT") == 3
    assert lib.get_int_property(obj, "oldcount_deprecated") == 5
    assert lib.get_string_property(obj, "LaBeL") == "Hello"
    assert lib.get_bool_property(obj, "bfirstflag") is True
    assert xyz(lib.get_vector_property(obj, "location")) == (1.0, 2.0, 3.0)
    assert lib.get_object_property(obj, "AnyObject") is None
    assert plugin_lines(log) == []


@pytest.mark.parametrize("call, name, failure", [
    (lib.get_bool_property, "Missing", False),
    (lib.get_int_property, "missing Int", -1),
    (lib.get_string_property, "NoString", ""),
    (lib.get_object_property, "NoObject", None),
    (lib.get_int_property, "None", -1),
])
def test_getter_on_a_missing_name_warns_with_the_name_and_returns_its_failure_value(obj, log, call, name, failure):
    assert call(obj, name) == failure
    assert plugin_lines(log) == [("Warning", NOT_FOUND.format(name))]


def test_missing_vector_and_null_object_give_the_neutral_values(log):
    assert xyz(lib.get_vector_property(None, "Location")) == (0.0, 0.0, 0.0)
    assert lib.get_int_property(None, "Count") == -1
    assert plugin_lines(log) == [("Warning", NOT_FOUND.format("Location")), ("Warning", NOT_FOUND.format("Count"))]


def test_getters_refuse_a_property_of_another_kind(obj, log):
    assert lib.get_string_property(obj, "Count") == ""
    assert lib.get_int_property(obj, "Label") == -1
    assert lib.get_object_property(obj, "Count") is None
    assert xyz(lib.get_vector_property(obj, "Rotation")) == (0.0, 0.0, 0.0)
    assert plugin_lines(log) == [("Warning", MISMATCH.format(name)) for name in ("Count", "Label", "Count", "Rotation")]


def test_setters_write_their_kind_and_refuse_another_kind_keeping_the_value(obj, log):
    other = unreal.new_object(unreal.KestrixFixtureObject)
    assert lib.set_int_property(obj, "count", 11) is True
    assert lib.set_string_property(obj, "LABEL", "World") is True
    assert lib.set_object_property(obj, "AnyObject", other) is True
    assert plugin_lines(log) == []
    assert lib.get_int_property(obj, "Count") == 11
    assert lib.get_string_property(obj, "Label") == "World"
    assert lib.get_object_property(obj, "AnyObject") is other

    assert lib.set_int_property(obj, "Label", 3) is False
    assert lib.set_string_property(obj, "Count", "12") is False
    assert lib.set_bool_property(obj, "Missing", True) is False
    assert lib.get_string_property(obj, "Label") == "World"
    assert lib.get_int_property(obj, "Count") == 11
    assert plugin_lines(log) == [
        ("Warning", MISMATCH.format("Label")),
        ("Warning", MISMATCH.format("Count")),
        ("Warning", NOT_FOUND.format("Missing")),
    ]


def test_object_setter_refuses_an_object_outside_the_property_class(obj, log):
    target = unreal.new_object(unreal.KestrixFixtureTarget)
    assert lib.set_object_property(obj, "Target", target) is True
    assert lib.set_object_property(obj, "Target", unreal.new_object(unreal.KestrixFixtureObject)) is False
    assert lib.get_object_property(obj, "Target") is target
    assert plugin_lines(log) == [("Warning", MISMATCH.format("Target"))]
    assert lib.set_object_property(obj, "Target", None) is True
    assert lib.get_object_property(obj, "Target") is None


def test_bitfield_bool_changes_only_its_own_bit(obj, log):
    assert [lib.get_bool_property(obj, name) for name in ("bFirstFlag", "bSecondFlag", "bThirdFlag")] == [True, False, True]
    assert lib.set_bool_property(obj, "bSecondFlag", True) is True
    assert lib.set_bool_property(obj, "bFirstFlag", False) is True
    assert [lib.get_bool_property(obj, name) for name in ("bFirstFlag", "bSecondFlag", "bThirdFlag")] == [False, True, True]
    assert plugin_lines(log) == []


def test_float_functions_see_only_double_properties_and_never_log(obj, log):
    assert lib.get_float_property(obj, "Precise") == 2.25
    assert lib.get_float_property(obj, "BaseScale") == 0.75
    assert lib.get_float_property(obj, "Ratio") == -1.0
    assert lib.get_float_property(obj, "Missing") == -1.0
    assert lib.get_float_property(None, "Precise") == -1.0
    assert lib.set_float_property(obj, "Precise", 0.5) is True
    assert lib.get_float_property(obj, "Precise") == 0.5
    assert lib.set_float_property(obj, "Ratio", 3.0) is False
    assert plugin_lines(log) == []


def test_vector_setter_writes_vectors_and_fails_silently_on_a_rotator(obj, log):
    assert lib.set_vector_property(obj, "Location", unreal.Vector(4.0, 5.0, 6.5)) is True
    assert xyz(lib.get_vector_property(obj, "Location")) == (4.0, 5.0, 6.5)
    assert lib.set_vector_property(obj, "Rotation", unreal.Vector(7.0, 8.0, 9.0)) is False
    assert lib.set_vector_property(obj, "None", unreal.Vector(7.0, 8.0, 9.0)) is False
    assert lib.set_vector_property(None, "Location", unreal.Vector(7.0, 8.0, 9.0)) is False
    assert plugin_lines(log) == []


def test_all_property_names_with_the_default_flag_zero_and_null():
    names = lib.get_all_property_names(unreal.KestrixFixtureObject)
    assert names == ["bFirstFlag", "bSecondFlag", "bThirdFlag", "Count", "Label", "AnyObject", "Target", "Ratio", "Precise",
                     "Location", "Rotation", "Names", "Numbers", "OldCount_DEPRECATED", "BaseCount", "BaseScale"]
    assert lib.get_all_property_names(unreal.KestrixFixtureObject, flag=0) == []
    assert lib.get_all_property_names(unreal.KestrixFixtureObject, 0x2000) == ["Ratio"]
    assert lib.get_all_property_names(None) == []


def test_flags_are_read_added_and_cleared_and_null_gives_minus_one(obj):
    transactional = 0x8
    assert lib.get_object_flags(None) == -1
    lib.add_flag(None, transactional)
    lib.clear_flag(None, transactional)
    lib.add_flag(obj, transactional)
    assert lib.get_object_flags(obj) & transactional == transactional
    lib.clear_flag(obj, transactional)
    assert lib.get_object_flags(obj) & transactional == 0
    assert lib.get_object_flags(obj) != -1


def test_resource_size_is_minus_one_for_null(obj):
    assert lib.get_resource_size(None, True) == -1
    assert lib.get_resource_size(obj, True) == 0
    assert lib.get_resource_size(obj, False) > 0


def test_break_soft_object_takes_a_valid_path_apart_and_logs_it(log):
    assert lib.break_soft_object(unreal.SoftObjectPath("/Game/A.A:Sub")) == ["/Game/A.A", "Sub"]
    assert lib.break_soft_object(unreal.SoftObjectPath("/Game/B.B")) == ["/Game/B.B", ""]
    assert lib.get_soft_object_path_asset_path(unreal.SoftObjectPath("/Game/A.A:Sub")) == "/Game/A.A"
    assert lib.get_soft_object_path_sub_path(unreal.SoftObjectPath("/Game/A.A:Sub")) == "Sub"
    assert plugin_lines(log) == [("Log", "AssetPath: /Game/A.A, SubPath: Sub"), ("Log", "AssetPath: /Game/B.B, SubPath: ")]


def test_invalid_soft_object_path_warns_and_gives_empty_results(log):
    empty = unreal.SoftObjectPath()
    assert lib.break_soft_object(empty) == []
    assert lib.get_soft_object_path_asset_path(empty) == ""
    assert lib.get_soft_object_path_sub_path(empty) == ""
    assert plugin_lines(log) == [("Warning", INVALID_PATH)] * 3


def test_guid_from_string_reads_the_guid_forms_and_gives_the_zero_guid_for_garbage(log):
    digits = lib.guid_from_string("0123456789ABCDEFFEDCBA9876543210")
    assert digits != unreal.Guid()
    assert lib.guid_from_string("01234567-89AB-CDEF-FEDC-BA9876543210") == digits
    assert lib.guid_from_string("{01234567-89ab-cdef-fedc-ba9876543210}") == digits
    assert lib.guid_from_string("not a guid") == unreal.Guid()
    assert lib.guid_from_string("") == unreal.Guid()
    assert plugin_lines(log) == []


def test_bad_arguments_raise_python_errors_and_change_nothing(obj, log):
    with pytest.raises(TypeError, match=re.compile("property_?name", re.IGNORECASE)):
        lib.get_int_property(obj, 5)
    with pytest.raises(OverflowError):
        lib.set_int_property(obj, "Count", 2 ** 31)
    assert lib.get_int_property(obj, "Count") == 7
    assert plugin_lines(log) == []


def test_help_lists_the_functions_in_snake_case():
    text = io.StringIO()
    with contextlib.redirect_stdout(text):
        help(lib)
    for name in ("get_bool_property", "get_int_property", "get_float_property", "get_string_property", "get_object_property",
                 "get_vector_property", "set_bool_property", "set_int_property", "set_float_property", "set_string_property",
                 "set_object_property", "set_vector_property", "get_all_property_names", "get_object_flags", "add_flag",
                 "clear_flag", "get_resource_size", "break_soft_object", "get_soft_object_path_asset_path",
                 "get_soft_object_path_sub_path", "guid_from_string"):
        assert name in text.getvalue()
