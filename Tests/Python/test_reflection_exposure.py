"""The module `unreal` built from reflection: classes, functions, objects, structs and enums."""
import inspect
import pydoc
import re

import pytest

import editor_host
import unreal


# Loaded after Python started, as the plug-in's own module is: its types must still appear.
assert editor_host.load_module("KestrixPyExposureFixture")


def guid(*parts):
    """A Guid of these four parts, set as the engine lets scripts set them: as editor properties."""
    value = unreal.Guid()
    for name, part in zip("abcd", parts):
        value.set_editor_property(name, part)
    return value


@pytest.fixture
def lib():
    return unreal.PyFixtureLibrary


@pytest.fixture
def fixture_object():
    return unreal.new_object(unreal.PyFixtureObject)


# -- Types in the module ------------------------------------------------------------------------

def test_types_of_a_module_loaded_later_are_listed_with_their_super_chain():
    names = set(dir(unreal))
    assert {"Object", "BlueprintFunctionLibrary", "Class", "Package", "StructBase", "Vector", "Vector2D", "Rotator",
            "LinearColor", "Color", "Guid", "SoftObjectPath", "PyFixtureLibrary", "PyFixtureObject", "PyFixtureRecord",
            "PyFixtureMode", "new_object", "find_object", "load_object"} <= names
    assert unreal.PyFixtureObject.__mro__ == (unreal.PyFixtureObject, unreal.PyFixtureBase, unreal.Object, object)
    assert issubclass(unreal.PyFixtureLibrary, unreal.BlueprintFunctionLibrary)
    assert unreal.PyFixtureRecord.__mro__[1] is unreal.StructBase
    with pytest.raises(AttributeError):
        unreal.NoSuchType


def test_a_star_import_brings_every_type_of_the_listing():
    # Types are made when first named; a star import names none of them, yet gets them all.
    imported = {}
    exec("from unreal import *", imported)
    assert {name for name in dir(unreal) if not name.startswith("_")} <= set(imported)


def test_help_shows_the_classes_and_the_functions_in_snake_case():
    module_text = pydoc.render_doc(unreal, renderer=pydoc.plaintext)
    assert "class PyFixtureLibrary(BlueprintFunctionLibrary)" in module_text
    assert "class Vector(StructBase)" in module_text
    text = pydoc.render_doc(unreal.PyFixtureLibrary, renderer=pydoc.plaintext)
    for line in ["add_numbers(a, b=2)", "PyFixtureLibrary.add_numbers(a, b=2) -> int32", "Adds two numbers.",
                 "get_hlsl_code_size(texture2d_count, is_u_vs_valid)", "any_class_name(class_)",
                 "try_split(text, separator='.')", "-> (bool, out_left=str, out_right=str)", "a (int32):"]:
        assert line in text
    # A default that is no literal is described in the docstring only.
    assert "rotation=Rotator(roll=0.0, pitch=0.0, yaw=0.0)" in unreal.PyFixtureLibrary.scale_vector.__doc__


def test_help_puts_the_comment_of_each_parameter_and_of_the_result_in_their_places():
    assert unreal.PyFixtureLibrary.add_numbers.__doc__.splitlines()[1:] == [
        "Adds two numbers.", "", "Args:", "    a (int32): The first number.", "    b (int32): The second number.", "",
        "Returns:", "    int32: Their sum."]


@pytest.mark.parametrize("owner, name, signature", [
    ("PyFixtureLibrary", "add_numbers", "(a, b=2)"),
    ("PyFixtureLibrary", "get_hlsl_code_size", "(texture2d_count, is_u_vs_valid)"),
    ("PyFixtureLibrary", "describe_scalars",
     "(flag=True, byte=3, big=-5, single=0.5, number=2.5, tag='None', text='text', mode=<PyFixtureMode.HDR_BLEND: 7>)"),
    ("PyFixtureLibrary", "increment", "(value, step=1)"),
    ("PyFixtureLibrary", "count_letters", "(text)"),
    ("PyFixtureObject", "add_to_int_value", "(self, /, delta=1)"),
    ("PyFixtureBase", "get_base_value", "(self, /)"),
])
def test_functions_have_snake_case_names_and_parameters_with_their_defaults(owner, name, signature):
    function = getattr(getattr(unreal, owner), name)
    assert str(inspect.signature(function)) == signature


# -- Calls --------------------------------------------------------------------------------------

@pytest.mark.parametrize("call, expected", [
    (lambda l: l.add_numbers(1), 3),
    (lambda l: l.add_numbers(1, 5), 6),
    (lambda l: l.add_numbers(b=5, a=1), 6),
    (lambda l: l.add_numbers(-2147483648, 0), -2147483648),
    (lambda l: l.describe_scalars(), "true 3 -5 0.5 2.5 None text 7"),
    (lambda l: l.describe_scalars(False, 255, 2**62, 1, -1.25, "Tag", "t", unreal.PyFixtureMode.SLOW_MOTION),
     "false 255 4611686018427387904 1 -1.25 Tag t 1"),
    (lambda l: l.describe_scalars(mode=0), "true 3 -5 0.5 2.5 None text 0"),
    (lambda l: l.get_hlsl_code_size(4, is_u_vs_valid=True), 4),
    (lambda l: l.any_class_name(class_=unreal.Object), "Object"),
    (lambda l: l.describe_object(None), "None"),
    # A lone out parameter is the result; several outs form a tuple; a return value comes first.
    (lambda l: l.count_letters("abcd"), 4),
    (lambda l: l.split_path("a/b/c"), ("a/b", "c")),
    (lambda l: l.try_split("a.b"), (True, "a", "b")),
    (lambda l: l.try_split("a-b", separator="-"), (True, "a", "b")),
    (lambda l: l.try_split("ab"), (False, "", "")),
    # An in/out reference parameter is an argument and a result.
    (lambda l: l.increment(5), 6),
    (lambda l: l.increment(5, step=3), 8),
    (lambda l: l.collect_garbage_now(), None),
])
def test_calls_take_defaults_and_keywords_and_return_outputs(lib, call, expected):
    assert call(lib) == expected


def test_containers_become_lists_dicts_and_sets_and_back(lib):
    assert lib.doubled([1, 2, 3]) == [2, 4, 6]
    assert lib.doubled((1, 2)) == [2, 4]
    assert lib.doubled([]) == []
    assert lib.invert({1: "one", 2: "two"}) == {"one": 1, "two": 2}
    assert lib.unique(["Red", "Green", "Red"]) == {"Red", "Green"}
    # Any sequence is an array: a string hands over its characters.
    assert lib.unique("éàé") == {"é", "à"}
    assert lib.doubled(range(3)) == [0, 2, 4]
    moved = lib.offsets([unreal.Vector(1, 2, 3), unreal.Vector()], unreal.Vector(1, 1, 1))
    assert moved == [unreal.Vector(2, 3, 4), unreal.Vector(1, 1, 1)]


class Height(int):
    """An int of a type of its own, which takes the general conversion of an item."""


# Plain ints go straight into an int32 array; any other int may follow or precede them, in a list
# or any other sequence, and the item numbers of errors count from the sequence's start.
@pytest.mark.parametrize("values", [
    [-2**30, 0, 2**30 - 1],
    [1, 2, True, Height(4), 5, 6],
    [Height(7), 8, 9],
    (1, Height(2), 3),
    [3] * 1000 + [Height(1)] + [2] * 1000,
])
def test_int_arrays_take_plain_and_derived_ints_in_any_order(lib, values):
    assert lib.doubled(values) == [2 * int(v) for v in values]


@pytest.mark.parametrize("values, message", [
    ([1, 2, 2**31], "item 2 is out of range for int32 (got 2147483648)"),
    ([1, Height(2), 3, -2**31 - 1], "item 3 is out of range for int32"),
    ([1, True, 3, "4"], "item 3 must be int, not str"),
    ((1, 2, 3.0), "item 2 must be int, not float"),
])
def test_int_array_errors_name_the_item_after_plain_ints(lib, values, message):
    with pytest.raises((OverflowError, TypeError), match=re.escape("doubled: argument 'values' " + message)):
        lib.doubled(values)


def test_structs_and_enums_pass_by_value(lib):
    assert lib.scale_vector(unreal.Vector(1, 2, 3)) == unreal.Vector(2, 4, 6)
    assert lib.scale_vector(unreal.Vector(1, 2, 3), 0.5, unreal.Rotator(yaw=90)) == unreal.Vector(0.5, 1, 1.5)
    text = lib.describe_structs(unreal.LinearColor(1, 0.5, 0.25, 1), unreal.Color(r=1, g=2, b=3, a=4), guid(1, 2, 3, 4),
                                unreal.SoftObjectPath("/Game/Maps/Level.Level:PersistentLevel"), unreal.Vector2D(3, 4))
    assert text == "1 0.5 0.25 1|1 2 3 4|00000001000000020000000300000004|/Game/Maps/Level.Level|PersistentLevel|3 4"
    assert lib.next_mode() is unreal.PyFixtureMode.SLOW_MOTION
    assert lib.next_mode(unreal.PyFixtureMode.SLOW_MOTION) is unreal.PyFixtureMode.HDR_BLEND
    record = lib.make_record(3, "three")
    assert (record.count, record.label, record.target, record.values) == (3, "three", None, [0, 1, 2])


@pytest.mark.parametrize("call, error, message", [
    (lambda l: l.add_numbers(2**31), OverflowError, "add_numbers: argument 'a' is out of range for int32 (got 2147483648)"),
    (lambda l: l.add_numbers(1, -2**31 - 1), OverflowError, "add_numbers: argument 'b' is out of range for int32"),
    (lambda l: l.describe_scalars(byte=256), OverflowError, "describe_scalars: argument 'byte' is out of range for uint8"),
    (lambda l: l.describe_scalars(byte=-1), OverflowError, "describe_scalars: argument 'byte' is out of range for uint8"),
    (lambda l: l.describe_scalars(mode=300), OverflowError, "describe_scalars: argument 'mode' is out of range for PyFixtureMode"),
    (lambda l: l.add_numbers("1"), TypeError, "add_numbers: argument 'a' must be int, not str"),
    (lambda l: l.add_numbers(1.5), TypeError, "add_numbers: argument 'a' must be int, not float"),
    (lambda l: l.describe_scalars(flag="yes"), TypeError, "describe_scalars: argument 'flag' must be bool, not str"),
    (lambda l: l.describe_scalars(number="2"), TypeError, "describe_scalars: argument 'number' must be float, not str"),
    (lambda l: l.describe_scalars(tag=None), TypeError, "describe_scalars: argument 'tag' must be str, not NoneType"),
    (lambda l: l.describe_object("x"), TypeError, "describe_object: argument 'object' must be Object, not str"),
    (lambda l: l.describe_fixture(unreal.new_object(unreal.Package)), TypeError,
     "describe_fixture: argument 'fixture' must be PyFixtureBase, not Package"),
    (lambda l: l.fixture_class_name(unreal.Object), TypeError,
     "fixture_class_name: argument 'fixture_class' must be a class derived from PyFixtureBase, not class Object"),
    (lambda l: l.scale_vector((1, 2, 3)), TypeError, "scale_vector: argument 'value' must be Vector, not tuple"),
    (lambda l: l.scale_vector(unreal.Rotator()), TypeError, "scale_vector: argument 'value' must be Vector, not Rotator"),
    (lambda l: l.next_mode(unreal.PyFixtureMode), TypeError, "next_mode: argument 'mode' must be PyFixtureMode"),
    (lambda l: l.doubled([1, "2"]), TypeError, "doubled: argument 'values' item 1 must be int, not str"),
    (lambda l: l.doubled(12), TypeError, "doubled: argument 'values' must be list, not int"),
    (lambda l: l.doubled("12"), TypeError, "doubled: argument 'values' item 0 must be int, not str"),
    (lambda l: l.invert({"1": "one"}), TypeError, "invert: argument 'map' key must be int, not str"),
    (lambda l: l.invert({1: 1}), TypeError, "invert: argument 'map' value must be str, not int"),
    (lambda l: l.unique({"a": 1}), TypeError, "unique: argument 'names' must be list, not dict"),
    (lambda l: l.add_numbers(), TypeError, "add_numbers() missing required argument 'a'"),
    (lambda l: l.add_numbers(1, 2, 3), TypeError, "add_numbers() takes at most 2 arguments (3 given)"),
    (lambda l: l.add_numbers(1, c=2), TypeError, "add_numbers() got an unexpected keyword argument 'c'"),
    (lambda l: l.add_numbers(1, a=2), TypeError, "add_numbers() got multiple values for argument 'a'"),
    (lambda l: l.count_letters("a", "out"), TypeError, "count_letters() takes at most 1 arguments (2 given)"),
    (lambda l: unreal.PyFixtureObject.add_to_int_value(unreal.new_object(unreal.PyFixtureBase)), TypeError,
     "add_to_int_value() must be called on a PyFixtureObject object, not PyFixtureBase"),
])
def test_bad_arguments_raise_before_reaching_cpp(lib, call, error, message):
    with pytest.raises(error) as raised:
        call(lib)
    assert str(raised.value).startswith(message)


def test_a_reflected_call_may_run_python_that_calls_back(lib):
    import __main__
    assert lib.run_python("import unreal, __main__\n__main__.nested = unreal.PyFixtureLibrary.add_numbers(40, 2)")
    assert __main__.nested == 42
    assert not lib.run_python("raise ValueError('inner')")
    assert lib.add_numbers(1, 1) == 2


# -- Objects ------------------------------------------------------------------------------------

def test_objects_keep_their_identity_and_describe_themselves(lib, fixture_object):
    assert lib.return_same(fixture_object) is fixture_object
    assert lib.describe_object(fixture_object) == fixture_object.get_path_name()
    assert fixture_object.get_path_name() == "/Engine/Transient." + fixture_object.get_name()
    assert fixture_object.get_outer() is unreal.find_object(None, "/Engine/Transient")
    assert fixture_object.get_class() is unreal.PyFixtureObject.static_class()
    assert fixture_object.get_class().get_name() == "PyFixtureObject"
    assert isinstance(fixture_object.get_class(), unreal.Class)
    assert re.fullmatch(r"<Object '/Engine/Transient\.PyFixtureObject_\d+' \(0x[0-9a-f]+\) Class 'PyFixtureObject'>", repr(fixture_object))
    assert unreal.PyFixtureBase.cast(fixture_object) is fixture_object
    with pytest.raises(TypeError):
        unreal.PyFixtureObject.cast(unreal.new_object(unreal.PyFixtureBase))
    assert fixture_object.get_base_value() == 7
    assert fixture_object.add_to_int_value() == 43
    assert fixture_object.add_to_int_value(delta=7) == 50


def test_new_find_and_load_object():
    outer = unreal.new_object(unreal.PyFixtureBase, name="ExposureOuter")
    inner = unreal.new_object(unreal.PyFixtureObject.static_class(), outer, "Inner")
    made = unreal.PyFixtureObject(outer=outer, name="Made")
    assert inner.get_path_name() == "/Engine/Transient.ExposureOuter:Inner"
    assert isinstance(made, unreal.PyFixtureObject) and made.get_outer() is outer
    assert unreal.find_object(outer, "Inner") is inner
    assert unreal.find_object(None, "/Engine/Transient.ExposureOuter:Made") is made
    assert unreal.load_object(None, "/Engine/Transient.ExposureOuter:Inner") is inner
    assert unreal.find_object(outer, "Missing") is None
    with pytest.raises(TypeError, match="abstract"):
        unreal.new_object(unreal.Object)
    with pytest.raises(TypeError, match="new_object: argument 'type' must be a class, not str"):
        unreal.new_object("PyFixtureObject")
    with pytest.raises(TypeError, match="new_object: argument 'outer' must be Object or None, not int"):
        unreal.new_object(unreal.PyFixtureObject, 5)


def test_classes_are_passed_as_python_types_or_class_objects(lib):
    assert lib.fixture_class_name(unreal.PyFixtureObject) == "PyFixtureObject"
    assert lib.fixture_class_name(unreal.PyFixtureBase.static_class()) == "PyFixtureBase"
    assert lib.fixture_class_name(None) == "None"
    assert lib.any_class_name(unreal.Package) == "Package"


def test_a_cpp_exception_becomes_a_python_exception_and_finally_blocks_run(lib):
    assert lib.grow_labels("a", 3, False) == (3, ["a"])
    finished = []
    with pytest.raises(RuntimeError, match="^grow_labels: C\\+\\+ exception: .*vector::reserve"):
        try:
            lib.grow_labels("label", 2**62, False)
        finally:
            finished.append("length")
    with pytest.raises(MemoryError, match="^grow_labels: out of memory in C\\+\\+ \\(std::bad_alloc\\)$"):
        try:
            lib.grow_labels("label", 1, True)
        finally:
            finished.append("memory")
    assert finished == ["length", "memory"]
    assert lib.add_numbers(1, 2) == 3


# -- Editor properties --------------------------------------------------------------------------

@pytest.mark.parametrize("name, initial, new_value", [
    ("enabled", True, False),
    ("first_bit", False, True),
    ("int_value", 42, -7),
    ("byte_value", 0, 200),
    ("big_value", 0, 2**40),
    ("float_value", 1.5, 0.25),
    ("double_value", 2.25, -1e300),
    ("string_value", "Hello", "Grüße"),
    ("name_value", "None", "SomeName"),
    ("text_value", "", "Some text"),
    ("vector_value", unreal.Vector(1, 2, 3), unreal.Vector(-1, 0, 1)),
    ("mode", unreal.PyFixtureMode.SLOW_MOTION, unreal.PyFixtureMode.HDR_BLEND),
    ("names", [], ["a", "b"]),
    ("counts", {}, {"a": 1}),
    ("tags", set(), {"ExposureTag"}),
    ("triple", [0, 0, 0], [1, 2, 3]),
    ("base_value", 7, 8),
])
def test_editor_properties_round_trip_every_kind(fixture_object, name, initial, new_value):
    assert fixture_object.get_editor_property(name) == initial
    fixture_object.set_editor_property(name, new_value)
    assert fixture_object.get_editor_property(name) == new_value


def test_editor_properties_by_exact_name_objects_classes_and_bitfields(fixture_object):
    other = unreal.new_object(unreal.PyFixtureBase)
    fixture_object.set_editor_property("ObjectValue", other)
    fixture_object.set_editor_property("FixtureClass", unreal.PyFixtureObject)
    fixture_object.set_editor_property("bSecondBit", True)
    assert fixture_object.get_editor_property("object_value") is other
    assert fixture_object.get_editor_property("fixture_class") is unreal.PyFixtureObject.static_class()
    assert (fixture_object.get_editor_property("first_bit"), fixture_object.get_editor_property("second_bit")) == (False, True)


def test_struct_properties_are_copies(fixture_object):
    record = fixture_object.get_editor_property("record")
    record.count = 5
    assert fixture_object.get_editor_property("record").count == 0
    fixture_object.set_editor_property("record", record)
    assert fixture_object.get_editor_property("record").count == 5


@pytest.mark.parametrize("name, value, error, message", [
    ("missing", 1, AttributeError, "'PyFixtureObject_"),
    ("read_only_value", 1, AttributeError, "Property 'ReadOnlyValue' on 'PyFixtureObject_"),
    ("hidden_value", 1, AttributeError, "Property 'HiddenValue' on 'PyFixtureObject_"),
    ("int_value", "1", TypeError, "set_editor_property: value for 'int_value' must be int, not str"),
    ("int_value", 2**31, OverflowError, "set_editor_property: value for 'int_value' is out of range for int32"),
    ("names", ["a", 1], TypeError, "set_editor_property: value for 'names' item 1 must be str, not int"),
    ("triple", [1, 2], TypeError, "set_editor_property: value for 'triple' must be a list of 3 items, not list"),
    ("object_value", unreal.Vector(), TypeError, "set_editor_property: value for 'object_value' must be Object, not Vector"),
])
def test_editor_property_errors_leave_the_value_unchanged(fixture_object, name, value, error, message):
    with pytest.raises(error) as raised:
        fixture_object.set_editor_property(name, value)
    assert str(raised.value).startswith(message)
    assert fixture_object.get_editor_property("int_value") == 42
    assert fixture_object.get_editor_property("names") == []


def test_hidden_properties_cannot_be_read(fixture_object):
    assert fixture_object.get_editor_property("read_only_value") == 5
    with pytest.raises(AttributeError, match="is protected and cannot be read"):
        fixture_object.get_editor_property("hidden_value")


# -- Structs and enums --------------------------------------------------------------------------

def test_structs_are_value_classes():
    vector = unreal.Vector(1, 2, z=3)
    assert (vector.x, vector.y, vector.z) == (1.0, 2.0, 3.0)
    assert unreal.Vector() == unreal.Vector(0, 0, 0) and unreal.Vector(1) != unreal.Vector(2)
    copy = vector.copy()
    copy.x = 10
    assert vector.x == 1.0 and copy.x == 10.0
    vector.set_editor_property("Y", 5)
    assert vector.get_editor_property("y") == 5.0
    assert re.fullmatch(r"<Struct 'Vector' \(0x[0-9a-f]+\) \{x: 1\.0, y: 5\.0, z: 3\.0\}>", repr(vector))
    assert hash(guid(1, 2, 3, 4)) == hash(guid(1, 2, 3, 4))
    path = unreal.SoftObjectPath("/Game/A.A:Inner")
    assert (path.asset_path_name, path.sub_path_string) == ("/Game/A.A", "Inner")
    assert unreal.Color(r=1).export_text() == "(B=0,G=0,R=1,A=0)"
    assert unreal.LinearColor(0.5).r == 0.5 and unreal.LinearColor(0.5).a == 0.0


@pytest.mark.parametrize("make, error, message", [
    (lambda: unreal.Vector(1, 2, 3, 4), TypeError, "Vector() takes at most 3 arguments (4 given)"),
    (lambda: unreal.Vector(w=1), TypeError, "Vector() got an unexpected keyword argument 'w'"),
    (lambda: unreal.Vector(1, x=2), TypeError, "Vector() got multiple values for argument 'x'"),
    (lambda: unreal.Vector("1"), TypeError, "Vector: argument 'x' must be float, not str"),
    (lambda: unreal.Color(r=256), OverflowError, "Color: argument 'r' is out of range for uint8"),
    (lambda: setattr(unreal.Vector(), "x", None), TypeError, "Vector: attribute 'x' must be float, not NoneType"),
    (lambda: unreal.Vector().w, AttributeError, "'Vector' object has no attribute 'w'"),
])
def test_struct_errors(make, error, message):
    with pytest.raises(error) as raised:
        make()
    assert str(raised.value).startswith(message)


def test_enums_have_upper_snake_case_members_without_max():
    mode = unreal.PyFixtureMode
    assert [(member.name, member.value) for member in mode] == [("OFF", 0), ("SLOW_MOTION", 1), ("HDR_BLEND", 7)]
    assert mode(7) is mode.HDR_BLEND and mode.HDR_BLEND == 7


# -- Lifetime -----------------------------------------------------------------------------------

def test_a_wrapper_keeps_its_object_alive_and_releases_it_when_dropped(lib):
    kept = unreal.new_object(unreal.PyFixtureObject, name="ExposureKept")
    dropped = unreal.new_object(unreal.PyFixtureObject, name="ExposureDropped")
    record = lib.make_record(1, "held", unreal.new_object(unreal.PyFixtureBase, name="ExposureHeldByStruct"))
    del dropped
    lib.collect_garbage_now()
    assert kept.get_name() == "ExposureKept"
    assert unreal.find_object(None, "/Engine/Transient.ExposureDropped") is None
    assert record.target.get_name() == "ExposureHeldByStruct"


def test_garbage_and_destroyed_objects_raise_instead_of_crashing(lib):
    doomed = unreal.new_object(unreal.PyFixtureObject, name="ExposureDoomed")
    lib.mark_as_garbage(doomed)
    # Marked but not yet collected: still whole, so it may be named and passed, not used.
    assert doomed.get_name() == "ExposureDoomed"
    assert lib.describe_object(doomed) == "/Engine/Transient.ExposureDoomed"
    with pytest.raises(RuntimeError, match="is garbage"):
        doomed.get_editor_property("int_value")
    with pytest.raises(RuntimeError, match="is garbage"):
        doomed.add_to_int_value()
    lib.collect_garbage_now()
    for use in [doomed.get_name, lambda: doomed.set_int_value(1), lambda: doomed.get_editor_property("int_value")]:
        with pytest.raises(RuntimeError, match="The object '/Engine/Transient.ExposureDoomed' has been destroyed"):
            use()
    with pytest.raises(RuntimeError, match="describe_object: argument 'object' refers to the object '/Engine/Transient.ExposureDoomed', which has been destroyed"):
        lib.describe_object(doomed)
    assert repr(doomed) == "<Object '/Engine/Transient.ExposureDoomed' (destroyed) Class 'PyFixtureObject'>"
    replacement = unreal.new_object(unreal.PyFixtureObject, name="ExposureDoomed")
    assert replacement is not doomed and replacement.get_name() == "ExposureDoomed"


# The plug-in's script libraries, whose headers group their functions under section banners.
PLUGIN_LIBRARIES = ["PythonBPLib", "PythonLevelLib", "PythonTestLib", "PythonDataTableLib", "PythonEnumLib",
                    "PythonStructLib", "PythonTextureLib", "PythonMeshLib", "PythonLandscapeLib", "PythonMaterialLib",
                    "MimicData"]


def library_functions():
    """("Library.function", function) of every function of the plug-in's libraries, as scripts reach them."""
    for library in PLUGIN_LIBRARIES:
        owner = getattr(unreal, library)
        for name in vars(owner):
            function = getattr(owner, name)
            if not name.startswith("_") and callable(function) and not isinstance(function, type):
                yield f"{library}.{name}", function


def test_help_of_every_library_function_says_what_it_does():
    # The line after the signature is the function's own description, before its arguments.
    undescribed = [name for name, function in library_functions()
                   if len((function.__doc__ or "").splitlines()) < 2 or not function.__doc__.splitlines()[1].strip()]
    assert undescribed == []


def test_help_of_a_library_function_shows_only_its_own_comment():
    for library in PLUGIN_LIBRARIES:
        owner = getattr(unreal, library)
        for name, function in vars(owner).items():
            if name.startswith("_") or not callable(function):
                continue
            doc = function.__doc__ or ""
            assert "----" not in doc and "-- " not in doc and ".cpp)" not in doc, f"{library}.{name}: {doc}"
    # The first function after a banner starts with its own text.
    doc = unreal.PythonBPLib.add_component.__doc__
    assert "Actors, worlds" not in doc
    assert "Adds a component of the class to the actor" in doc
