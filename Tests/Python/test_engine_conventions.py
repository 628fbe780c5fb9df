"""The module `unreal` follows the engine's Python conventions: enum type and value names, struct
constructors in the engine's order, script names from the declarations, and script-visible
properties as attributes. A script that runs here either runs the same in the editor or fails here."""
import math
import pydoc

import pytest

import editor_host
import unreal

assert editor_host.load_module("KestrixPyExposureFixture")


# -- Enums: the type without its leading E, each value with its prefix ------------------------

@pytest.mark.parametrize("member, value", [
    (lambda: unreal.MaterialProperty.MP_BASE_COLOR, 5),
    (lambda: unreal.MaterialProperty.MP_EMISSIVE_COLOR, 0),
    (lambda: unreal.MaterialProperty.MP_WORLD_DISPLACEMENT_DEPRECATED, None),
    (lambda: unreal.TextureRenderTargetFormat.RTF_RGBA8, 2),
    (lambda: unreal.TextureRenderTargetFormat.RTF_R16F, 4),
    (lambda: unreal.MaterialShadingModel.MSM_DEFAULT_LIT, 1),
    (lambda: unreal.CollisionTraceFlag.CTF_USE_DEFAULT, 0),
    (lambda: unreal.CollisionTraceFlag.CTF_USE_COMPLEX_AS_SIMPLE, 3),
    (lambda: unreal.TextureFilter.TF_NEAREST, 0),
    (lambda: unreal.TextureCompressionSettings.TC_HDR_COMPRESSED, 10),
    (lambda: unreal.PyFixtureMode.HDR_BLEND, 7),
])
def test_enum_values_keep_their_prefix_in_upper_snake_case(member, value):
    if value is None:
        # Entries the declaration hides are not shown, as in the engine.
        with pytest.raises(AttributeError):
            member()
    else:
        assert member() == value and member().value == value


@pytest.mark.parametrize("owner, name", [
    (unreal, "EMaterialProperty"),
    (unreal, "ETextureRenderTargetFormat"),
    (unreal, "EMaterialShadingModel"),
    (unreal, "ECollisionTraceFlag"),
    (unreal, "EPyFixtureMode"),
    (unreal.MaterialProperty, "BASE_COLOR"),
    (unreal.TextureRenderTargetFormat, "RGBA8"),
    (unreal.MaterialShadingModel, "DEFAULT_LIT"),
    (unreal.MaterialProperty, "MP_MAX"),
    (unreal.MaterialProperty, "MP_DIFFUSE_COLOR"),
    (unreal, "KismetSystemLibrary"),
    (unreal, "KismetRenderingLibrary"),
])
def test_names_the_engine_does_not_have_are_missing(owner, name):
    assert not hasattr(owner, name)


def test_declared_script_names_name_enums_and_entries():
    kind = unreal.PyFixtureRenamedKind
    assert [(member.name, member.value) for member in kind] == [("PLAIN", 0), ("EXTRA_SPECIAL", 1)]
    assert not hasattr(unreal, "PyFixtureKind") and not hasattr(unreal, "EPyFixtureKind")


def test_enum_names_reach_errors_and_documentation(fixture_object):
    with pytest.raises(TypeError, match="must be PyFixtureMode, not MaterialProperty"):
        fixture_object.set_editor_property("mode", unreal.MaterialProperty.MP_BASE_COLOR)
    assert repr(unreal.MaterialShadingModel.MSM_UNLIT) == "<MaterialShadingModel.MSM_UNLIT: 0>"
    assert "mode=PyFixtureMode.HDR_BLEND" in unreal.PyFixtureLibrary.describe_scalars.__doc__


@pytest.fixture
def fixture_object():
    return unreal.new_object(unreal.PyFixtureObject)


# -- Struct constructors in the engine's order ---------------------------------------------------

def members(value, *names):
    return tuple(round(getattr(value, name), 4) for name in names)


@pytest.mark.parametrize("make, names, expected", [
    (lambda: unreal.Rotator(1, 2, 3), ("roll", "pitch", "yaw"), (1, 2, 3)),
    (lambda: unreal.Rotator(10, yaw=30), ("roll", "pitch", "yaw"), (10, 0, 30)),
    (lambda: unreal.Rotator(pitch=-5), ("roll", "pitch", "yaw"), (0, -5, 0)),
    (lambda: unreal.Vector(1, 2, 3), ("x", "y", "z"), (1, 2, 3)),
    (lambda: unreal.Vector2D(4, 5), ("x", "y"), (4, 5)),
    (lambda: unreal.IntPoint(6, 7), ("x", "y"), (6, 7)),
    (lambda: unreal.IntVector(1, 2, 3), ("x", "y", "z"), (1, 2, 3)),
    (lambda: unreal.LinearColor(0.25, 0.5, 0.75, 1), ("r", "g", "b", "a"), (0.25, 0.5, 0.75, 1)),
    (lambda: unreal.Color(1, 2, 3, 4), ("b", "g", "r", "a"), (1, 2, 3, 4)),
    (lambda: unreal.Quat(0, 0, 0, 1), ("x", "y", "z", "w"), (0, 0, 0, 1)),
    (lambda: unreal.Plane(1, 2, 3, 4), ("x", "y", "z", "w"), (1, 2, 3, 4)),
    (lambda: unreal.BoxSphereBounds(unreal.Vector(1, 1, 1), unreal.Vector(2, 2, 2), 3).sphere_radius, (), ()),
])
def test_positional_and_keyword_arguments_land_where_the_engine_puts_them(make, names, expected):
    assert members(make(), *names) == expected


def test_a_transform_is_made_from_location_rotator_and_scale():
    transform = unreal.Transform(unreal.Vector(1, 2, 3), unreal.Rotator(0, 0, 90), unreal.Vector(2, 2, 2))
    assert members(transform.translation, "x", "y", "z") == (1, 2, 3)
    assert members(transform.scale3d, "x", "y", "z") == (2, 2, 2)
    half = math.sqrt(0.5)
    assert members(transform.rotation, "x", "y", "z", "w") == (0, 0, round(half, 4), round(half, 4))
    assert members(unreal.Transform().scale3d, "x", "y", "z") == (1, 1, 1)
    assert members(unreal.Transform(rotation=unreal.Rotator(yaw=90)).scale3d, "x", "y", "z") == (1, 1, 1)


def test_a_box_made_from_corners_is_valid_and_an_empty_one_is_not():
    box = unreal.Box(unreal.Vector(-1, -1, -1), unreal.Vector(1, 1, 1))
    assert members(box.max, "x", "y", "z") == (1, 1, 1)
    assert box.is_valid == 1
    assert unreal.Box().is_valid == 0


@pytest.mark.parametrize("make, error, message", [
    (lambda: unreal.Rotator(1, 2, 3, 4), TypeError, "Rotator() takes at most 3 arguments (4 given)"),
    (lambda: unreal.Rotator(1, roll=2), TypeError, "Rotator() got multiple values for argument 'roll'"),
    (lambda: unreal.Transform(rotation=unreal.Quat(0, 0, 0, 1)), TypeError, "Transform: argument 'rotation' must be Rotator, not Quat"),
    (lambda: unreal.Transform(translation=unreal.Vector()), TypeError, "Transform() got an unexpected keyword argument 'translation'"),
    (lambda: unreal.Box(unreal.Vector(), unreal.Vector(), 1), TypeError, "Box() takes at most 2 arguments (3 given)"),
    (lambda: unreal.Guid(1, 2, 3, 4), TypeError, "Guid() takes at most 0 arguments (4 given)"),
])
def test_the_engine_constructors_refuse_what_the_engine_refuses(make, error, message):
    with pytest.raises(error) as raised:
        make()
    assert str(raised.value).startswith(message)


# -- Script names from the declarations ---------------------------------------------------------

def test_a_declared_script_name_wins_over_the_generic_conversion(tmp_path):
    assert hasattr(unreal.StaticMesh, "get_num_lods") and not hasattr(unreal.StaticMesh, "get_num_lo_ds")
    assert unreal.SystemLibrary.__name__ == "SystemLibrary" and unreal.RenderingLibrary.__name__ == "RenderingLibrary"
    source = tmp_path / "Tri.obj"
    source.write_text("v 0 0 0\nv 100 0 0\nv 0 100 0\nf 1 2 3\n")
    task = unreal.AssetImportTask()
    task.filename = str(source)
    task.destination_path = "/Game/Conventions"
    task.automated = True
    unreal.AssetToolsHelpers.get_asset_tools().import_asset_tasks([task])
    [path] = list(task.imported_object_paths)
    assert unreal.load_object(None, path).get_num_lods() == 1


# -- Script-visible properties as attributes ----------------------------------------------------

def test_script_visible_properties_are_attributes(fixture_object):
    fixture_object.script_label = "From an attribute"
    assert fixture_object.get_editor_property("script_label") == "From an attribute"
    fixture_object.set_editor_property("script_label", "From the editor property")
    assert fixture_object.script_label == "From the editor property"
    assert fixture_object.script_count == 3
    assert fixture_object.base_value == 7
    fixture_object.base_value = 8
    assert fixture_object.get_base_value() == 8


# The engine classes' properties that the engine's Python shows as attributes, with two values of their type.
@pytest.mark.parametrize("kind, name, first, second", [
    (lambda: unreal.MaterialExpressionConstant, "r", 0.5, -2.0),
    (lambda: unreal.MaterialExpressionConstant3Vector, "constant", unreal.LinearColor(1.0, 0.5, 0.25, 1.0), unreal.LinearColor()),
    (lambda: unreal.MaterialExpressionTextureSample, "texture",
     unreal.PythonTextureLib.create_texture2d_from_raw(bytes([255, 0, 0]), 1, 1, 3), None),
    (lambda: unreal.MaterialExpressionTextureCoordinate, "coordinate_index", 2, 5),
    (lambda: unreal.MaterialExpressionFunctionInput, "input_name", "Scale", "Bias"),
    (lambda: unreal.MaterialExpressionFunctionOutput, "output_name", "Colour", "Mask"),
])
def test_engine_properties_shown_to_scripts_are_attributes(kind, name, first, second):
    expression = unreal.new_object(kind())
    setattr(expression, name, first)
    assert expression.get_editor_property(name) == first
    expression.set_editor_property(name, second)
    assert getattr(expression, name) == second


def test_a_material_instances_parent_is_read_as_an_attribute_and_set_as_an_editor_property():
    material = unreal.new_object(unreal.Material)
    instance = unreal.new_object(unreal.MaterialInstanceConstant)
    assert instance.parent is None
    instance.set_editor_property("parent", material)
    assert instance.parent == material == instance.get_editor_property("parent")
    with pytest.raises(AttributeError) as raised:
        instance.parent = None
    assert str(raised.value) == f"Property 'Parent' for attribute 'parent' on '{instance.get_name()}' is read-only and cannot be set"
    assert instance.parent == material


def test_the_system_library_has_no_script_functions_and_its_documentation_says_so():
    assert [name for name in vars(unreal.SystemLibrary) if not name.startswith("_")] == []
    assert unreal.SystemLibrary.__doc__ == (
        "The engine's system library, here without functions for scripts: its line trace is called from\n"
        "C++ only. Scripts trace with unreal.PythonBPLib.multi_line_trace_at_once_by_profile.")


@pytest.mark.parametrize("action, error, message", [
    (lambda o: setattr(o, "script_count", 4), AttributeError,
     "Property 'ScriptCount' for attribute 'script_count' on 'PyFixtureObject_"),
    (lambda o: o.int_value, AttributeError, "'PyFixtureObject' object has no attribute 'int_value'"),
    (lambda o: setattr(o, "int_value", 1), AttributeError, "'PyFixtureObject' object has no attribute 'int_value'"),
    (lambda o: setattr(o, "script_label", 5), TypeError, "PyFixtureObject_"),
    (lambda o: delattr(o, "script_label"), AttributeError, "the attribute 'script_label' cannot be deleted"),
    (lambda o: setattr(unreal.Vector(), "q", 1), AttributeError, "'Vector' object has no attribute 'q'"),
])
def test_attributes_refuse_what_the_engine_refuses(fixture_object, action, error, message):
    with pytest.raises(error) as raised:
        action(fixture_object)
    assert str(raised.value).startswith(message)
    assert (fixture_object.script_label, fixture_object.script_count) == ("", 3)


def test_help_lists_the_editor_properties_with_type_and_access():
    text = pydoc.render_doc(unreal.PyFixtureObject, renderer=pydoc.plaintext)
    assert "**Editor Properties:** (see get_editor_property/set_editor_property)" in text
    for line in ["- ``script_count`` (int32): [Read-Only] Script Count: A count scripts only read.",
                 "- ``script_label`` (str): [Read-Write] Script Label: A label scripts read and write as an attribute.",
                 "- ``int_value`` (int32): [Read-Write] Int Value",
                 "- ``read_only_value`` (int32): [Read-Only] Read Only Value"]:
        assert line in text
    assert "hidden_value" not in text
    assert "- ``filename`` (str): [Read-Write] Filename" in unreal.AssetImportTask.__doc__
    assert "- ``roll`` (double): [Read-Write] Roll" in unreal.Rotator.__doc__

