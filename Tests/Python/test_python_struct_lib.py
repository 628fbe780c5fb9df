"""User-defined structs read and edited through unreal.PythonStructLib."""
import itertools

import pytest

import unreal

if not hasattr(unreal, "PythonStructLib"):
    pytest.skip("unreal.PythonStructLib is not exposed to Python", allow_module_level=True)

lib = unreal.PythonStructLib
_numbers = itertools.count()
ZERO_GUID = "0" * 32


def lines(log):
    return [(verbosity, text) for category, verbosity, text in log.all() if category == "VadadiDO"]


def guid_text(guid):
    return "".join(f"{part:08X}" for part in (guid.a, guid.b, guid.c, guid.d))


@pytest.fixture
def struct():
    """A fresh user struct with the members Count (int) and Label (string)."""
    made = unreal.new_object(unreal.UserDefinedStruct, name=f"S_KxPyStruct{next(_numbers)}")
    assert lib.add_variable(made, "int", "", None, 0, False, "Count")
    assert lib.add_variable(made, "string", "", None, 0, False, "Label")
    return made


def test_members_of_each_container_kind_are_added_and_described(struct, log):
    assert lib.add_variable(struct, "float", "", None, 1, False, "Weights")
    assert lib.add_variable(struct, "name", "", None, 2, False, "Marks")
    assert lib.add_directory_variable(struct, "string", "", None, "int", "", None, False, "Scores")
    assert lib.get_friendly_names(struct) == ["Count", "Label", "Weights", "Marks", "Scores"]
    assert lines(log) == []

    description = lib.get_variable_description(struct, "weights")
    assert description["ContainerType"] == "1"
    assert description["Category"] == "float"
    assert description["PinValueType.TerminalSubCategoryObject"] == "None"
    assert lib.get_variable_description(struct, "Scores")["PinValueType.TerminalCategory"] == "int"
    assert lib.get_variable_description(struct, "Scores")["ContainerType"] == "3"
    assert lib.get_variable_description(struct, "Nobody") == {}

    names = lib.get_variable_names(struct)
    assert str(names[2]).startswith("Weights_")
    assert guid_text(lib.get_guid_from_property_name(names[2])) == description["VarGuid"]
    assert lib.get_guid_from_friendly_name(struct, "Weights") == lib.get_guid_from_property_name(names[2])


def test_map_container_is_added_as_single_value_and_unknown_kinds_are_refused(struct, log):
    assert lib.add_variable(struct, "int", "", None, 3, False, "Single") is True
    assert lib.get_variable_description(struct, "Single")["ContainerType"] == "0"
    # Unknown kinds are the engine's to refuse; the library adds no line of its own, and a value
    # that would wrap into a valid kind is refused too.
    for kind in (7, -1, 256):
        assert lib.add_variable(struct, "int", "", None, kind, False, "Odd") is False
    assert lib.get_friendly_names(struct) == ["Count", "Label", "Single"]
    assert lines(log) == [
        ("Warning", "ContainerTypeValue:3 == EPinContainerType::Map(Directory). Use the unrealPythonStructLib.add_directory_variable instead, and set the TerminalCategorys(value Type)"),
    ]
    assert [entry for entry in log.all() if entry[0] == "LogBlueprint"] == [("LogBlueprint", "Warning", "Unknown container type.")]


def test_names_defaults_and_removal(struct, log):
    assert lib.add_variable(struct, "bool", "", None, 0) is True
    assert lib.get_friendly_names(struct)[-1].startswith("MemberVar_")
    assert lib.add_variable(struct, "bool", "", None, 0, False, "count") is True
    assert ("Warning", "Var Name count is not unique. Use the default name.") in lines(log)

    count = lib.get_guid_from_friendly_name(struct, "Count")
    assert lib.change_variable_default_value(struct, count, "12") is True
    assert lib.get_variable_default_value(struct, count) == "12"
    assert lib.change_variable_default_value(struct, count, "twelve") is False
    assert lib.get_variable_default_value(struct, count) == "12"
    assert lib.rename_variable(struct, count, "Amount") is True
    assert lib.rename_variable(struct, count, "label") is False
    assert lib.is_unique_friendly_name(struct, "Count") is True

    log_before = len(lines(log))
    assert lib.change_variable_default_value(struct, unreal.Guid(), "1") is False
    assert lib.remove_variable_by_name(struct, "Amount") is False
    assert lines(log)[log_before:] == [("Warning", f"VarGuid Invalidate, {ZERO_GUID}"), ("Error", "Can't find PropertyName: Amount")]
    assert lib.remove_variable_by_name(struct, lib.get_variable_names(struct)[0]) is True
    assert lib.get_friendly_names(struct)[0] == "Label"


def test_logs_and_null_struct(struct, log):
    lib.log_var_desc(struct)
    written = lines(log)
    assert len(written) == 28
    assert written[0] == ("Log", "Var 0: Count") and written[14] == ("Log", "Var 1: Label")
    assert written[2] == ("Log", "\tCategory: int|None    DefaultValue: 0")

    lib.log_var_desc_by_friendly_name(struct, "Nobody")
    assert lines(log)[28:] == [("Log", f"None guid: {ZERO_GUID}"), ("Error", "Can't find GetVarDesc By Name: None")]

    assert lib.get_friendly_names(None) == []
    assert lib.get_guid_from_friendly_name(None, "x") == unreal.Guid()
    assert lines(log)[-2:] == [("Warning", "Strcut == null")] * 2


def accepted_categories(function):
    """The category names that the function's help lists."""
    line = next(line for line in function.__doc__.splitlines() if line.strip().startswith("category ("))
    listed = line.split("one of ", 1)[1].split(".", 1)[0]
    return listed.split(", ")


def engine_warnings(log):
    return [text for category, verbosity, text in log.all() if category == "LogBlueprint" and verbosity == "Warning"]


@pytest.mark.parametrize("add, refusal", [
    (lambda struct, category: lib.add_variable(struct, category, "", None, 0, False, "Extra"), "The member type is not supported."),
    (lambda struct, category: lib.add_directory_variable(struct, category, "", None, "int", "", None, False, "Extra"),
     "The member type is not supported."),
    (lambda struct, category: lib.add_directory_variable(struct, "string", "", None, category, "", None, False, "Extra"),
     "The value type of the map is not supported."),
], ids=["add_variable", "add_directory_variable key", "add_directory_variable value"])
def test_an_unknown_type_category_is_refused_by_the_engine_and_the_library_says_nothing(struct, log, add, refusal):
    assert add(struct, "banana") is False
    assert lines(log) == []
    assert engine_warnings(log) == [refusal]
    assert lib.get_friendly_names(struct) == ["Count", "Label"]


def test_every_category_the_help_names_makes_a_member(struct, log):
    names = accepted_categories(lib.add_variable)
    assert names == accepted_categories(lib.add_directory_variable)
    inner = unreal.new_object(unreal.UserDefinedStruct, name=f"S_KxPyInner{next(_numbers)}")
    assert lib.add_variable(inner, "int", "", None, 0)
    # A struct member needs its struct; every other category needs no object.
    for index, name in enumerate(names):
        sub_object = inner if name == "struct" else None
        assert lib.add_variable(struct, name.upper(), "", sub_object, 0, False, f"Single{index}") is True, name
        assert lib.add_directory_variable(struct, "int", "", None, name, "", sub_object, False, f"Map{index}") is True, name
    assert lines(log) == [] and engine_warnings(log) == []
