"""Types reflected from code keep their Python names whatever user types are made first."""
import pytest

import unreal

CLASHING = r'''
import enum, json, unreal
def package(path):
    return unreal.new_object(unreal.Package, name=path)
switch_enum = unreal.new_object(unreal.UserDefinedEnum, package("/Game/Clash/StaticSwitchInfo"), "StaticSwitchInfo")
unreal.PythonEnumLib.set_enum_items(switch_enum, ["On", "Off"])
landscape_struct = unreal.new_object(unreal.UserDefinedStruct, package("/Game/Clash/Landscape"), "Landscape")
assert unreal.PythonStructLib.add_variable(landscape_struct, "int", "", None, 0, False, "Width")
unreal.new_object(unreal.UserDefinedEnum, package("/Game/Clash/LandscapeComponent"), "LandscapeComponent")

user_enum, user_struct, user_component = unreal.get_blueprint_generated_types(
    ["/Game/Clash/StaticSwitchInfo", "/Game/Clash/Landscape", "/Game/Clash/LandscapeComponent"])
switch = unreal.StaticSwitchInfo()
print("REPORT " + json.dumps({
    "engine struct": issubclass(unreal.StaticSwitchInfo, unreal.StructBase) and type(switch) is unreal.StaticSwitchInfo,
    "engine classes": issubclass(unreal.Landscape, unreal.Actor) and issubclass(unreal.LandscapeComponent, unreal.ActorComponent),
    "user enum": issubclass(user_enum, enum.IntEnum) and user_enum is not unreal.StaticSwitchInfo and len(list(user_enum)) == 2,
    "user struct": issubclass(user_struct, unreal.StructBase) and user_struct is not unreal.Landscape and type(user_struct()) is user_struct,
    "user enum named like a class": issubclass(user_component, enum.IntEnum),
    "single path": unreal.get_blueprint_generated_types("/Game/Clash/StaticSwitchInfo") is user_enum,
}))
'''


def test_user_types_made_before_engine_types_are_named_leave_them_their_names(editor_report, tmp_path):
    project = tmp_path / "Project"
    project.mkdir()
    report, out = editor_report(project, CLASHING, with_output=True)
    assert report == {"engine struct": True, "engine classes": True, "user enum": True, "user struct": True,
                      "user enum named like a class": True, "single path": True}
    clash = "LogPython: Warning: '{}' and '{}' have the same name ({}) when exposed to Python. Rename one of them using 'ScriptName' meta-data."
    for engine_type, user_type, name in [("/Script/Kestrix.StaticSwitchInfo", "/Game/Clash/StaticSwitchInfo.StaticSwitchInfo", "StaticSwitchInfo"),
                                         ("/Script/Landscape.Landscape", "/Game/Clash/Landscape.Landscape", "Landscape"),
                                         ("/Script/Landscape.LandscapeComponent", "/Game/Clash/LandscapeComponent.LandscapeComponent", "LandscapeComponent")]:
        assert clash.format(engine_type, user_type, name) in out


def test_a_path_that_names_no_type_asset_is_refused():
    with pytest.raises(ValueError, match="'/Game/Nowhere/E_None' is not the path of a type asset"):
        unreal.get_blueprint_generated_types("/Game/Nowhere/E_None")
    assert unreal.get_blueprint_generated_types([]) is None
