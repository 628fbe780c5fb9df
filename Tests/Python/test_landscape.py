"""Landscapes through unreal.PythonLandscapeLib on a new map per test: creation, proxies,
heightmaps read to Python and written back, and what the world makes of the heights."""
import pytest

import editor_host
import unreal

lib = unreal.PythonLandscapeLib


@pytest.fixture
def world():
    editor_host.new_map()
    return unreal.PythonBPLib.get_all_worlds()[0]


def scaled(x=0.0, y=0.0, z=0.0):
    transform = unreal.Transform()
    transform.translation = unreal.Vector(x, y, z)
    transform.scale3d = unreal.Vector(100, 100, 100)
    return transform


def test_sizes_come_back_as_a_pair():
    assert lib.cal_landscape_size(63, 1, 8, 8) == (505, 505)
    assert lib.cal_landscape_size(127, 2, 4, 2) == (1017, 509)


def test_sizes_are_unchecked_32_bit_arithmetic_that_wraps(log):
    assert lib.cal_landscape_size(-63, 1, 8, 8) == (-503, -503)
    assert lib.cal_landscape_size(255, 2, 2**23, 1) == (-16777215, 511)
    assert [line for line in log.all() if line[0] == "VadadiDO"] == []


def test_heightmap_round_trip_across_a_landscape_and_its_proxy(world):
    landscape = lib.create_landscape(scaled(), 7, 2, 2, 1)
    assert isinstance(landscape, unreal.Landscape)
    components = lib.get_landscape_components(landscape)
    assert len(components) == 2 and all(isinstance(c, unreal.LandscapeComponent) for c in components)
    proxy = lib.create_landscape_proxy(scaled(2800), 7, 2, 1, 1, landscape)
    assert isinstance(proxy, unreal.LandscapeStreamingProxy)
    assert lib.get_landscape_guid(proxy) == lib.get_landscape_guid(landscape)

    heights = lib.get_heightmap_data(proxy)
    assert heights == [32768] * (43 * 15)
    own = [(i * 101) % 65536 for i in range(15 * 15)]
    own[0] = 70000
    own[1] = -1
    assert lib.set_heightmap_data(proxy, own)
    read = lib.get_heightmap_data(landscape)
    rows = [read[y * 43 + 28:y * 43 + 43] for y in range(15)]
    expected = [min(max(v, 0), 65535) for v in own]
    assert [v for row in rows for v in row] == expected
    assert read[27] == 32768

    assert not lib.set_heightmap_data(proxy, own[:-1])
    assert lib.get_heightmap_data(landscape) == read


def test_the_world_traces_and_draws_the_heights(world, tmp_path):
    landscape = lib.create_landscape(scaled(-700, -700), 7, 2, 1, 1)
    heights = lib.get_heightmap_data(landscape)
    heights[7 * 15 + 7] = 32768 + 128 * 5
    assert lib.set_heightmap_data(landscape, heights)
    x_count, y_count, samples = unreal.PythonBPLib.sample_heights(world, unreal.Vector(0, 0, 0), 2, 2, 1, 4000, "BlockAll", 0, 0.0, -1.0)
    assert x_count == 2 and y_count == 2
    assert all(490 < s.z < 500 for s in samples)

    unreal.PythonBPLib.set_level_viewport_camera_info(unreal.Vector(-2000, -2000, 1500), unreal.Rotator(pitch=-30, yaw=45))
    editor_host.set_viewport_size(320, 180)
    picture = str(tmp_path / "landscape.png")
    assert editor_host.save_viewport_picture(picture)
    with open(picture, "rb") as file:
        assert file.read(8) == b"\x89PNG\r\n\x1a\n"


def test_bad_input_gives_warnings_and_neutral_values(world, log):
    assert lib.create_landscape(scaled(), 64, 1, 1, 1) is None
    assert lib.create_landscape(scaled(), 63, 1, -1, 1) is None
    assert lib.add_adjacent_landscape_proxy(world, None, 0) is None
    assert lib.get_heightmap_data(None) == []
    assert lib.get_landscape_guid(None) == unreal.Guid()
    assert log.has("VadadiDO", "Warning", "SourceLandscape null")
    assert log.has("VadadiDO", "Warning", "CreateLandscape: SectionSize 64 is not one of 7, 15, 31, 63, 127, 255.")


def test_heights_that_are_no_32_bit_integers_raise_as_any_argument(world):
    landscape = lib.create_landscape(scaled(), 7, 1, 1, 1)
    with pytest.raises(OverflowError, match="argument 'height_data' item 1 is out of range for int32"):
        lib.set_heightmap_data(landscape, [5, 2**31] + [0] * 62)
    with pytest.raises(TypeError, match="argument 'height_data' item 2 must be int, not float"):
        lib.set_heightmap_data(landscape, [5, 6, 1.5] + [0] * 61)
    assert lib.get_heightmap_data(landscape) == [32768] * 64


def test_adjacent_proxy_lands_east_of_its_source(world):
    source = lib.create_landscape(scaled(), 63, 2, 1, 1)
    proxy = lib.add_adjacent_landscape_proxy(world, source, 0)
    source_centre, _ = source.get_actor_bounds(False)
    proxy_centre, _ = proxy.get_actor_bounds(False)
    assert round(proxy_centre.x - source_centre.x, 3) == 12600
    assert len(lib.get_heightmap_data(source)) == 253 * 127


def test_adjacent_proxy_with_a_direction_outside_its_four_is_centred_on_its_source(world, log):
    source = lib.create_landscape(scaled(), 63, 2, 1, 1)
    source_centre, _ = source.get_actor_bounds(False)
    for direction in (-1, 4, 7):
        proxy = lib.add_adjacent_landscape_proxy(world, source, direction)
        proxy_centre, _ = proxy.get_actor_bounds(False)
        assert (round(proxy_centre.x - source_centre.x, 3), round(proxy_centre.y - source_centre.y, 3)) == (0, 0)
        proxy.destroy_actor()
    warnings = [text for category, verbosity, text in log.all() if category == "VadadiDO" and verbosity == "Warning"]
    assert warnings == ["AddAdjacentLandscapeProxy not tested in UE5."] * 3


def test_grass_grows_from_the_landscape_material(world, log):
    mel = unreal.MaterialEditingLibrary
    material = unreal.new_object(unreal.Material, name="M_PyMeadow")
    weight = mel.create_material_expression(material, unreal.MaterialExpressionConstant, -300, 0)
    weight.set_editor_property("r", 1.0)
    grass = unreal.new_object(unreal.LandscapeGrassType, name="PyMeadowGrass")
    # 2.5 blades per 10 square metres: one per 200 by 200 units.
    grass.set_editor_property("grass_varieties", [unreal.GrassVariety(grass_mesh=unreal.new_object(unreal.StaticMesh, name="SM_PyBlade"),
                                                                      grass_density=2.5, end_cull_distance=5000)])
    output = mel.create_material_expression(material, unreal.MaterialExpressionLandscapeGrassOutput, 0, 0)
    output.set_editor_property("grass_types", [unreal.GrassInput(name="Meadow", grass_type=grass)])
    assert mel.connect_material_expressions(weight, "", output, "Meadow")

    landscape = lib.create_landscape(scaled(), 7, 2, 2, 2)
    heights = [32768 + 128 * (i % 29) for i in range(29 * 29)]
    assert lib.set_heightmap_data(landscape, heights)
    landscape.set_editor_property("landscape_material", material)
    lib.landscape_update_grass(landscape, [], True)
    blades = lib.landscape_get_grass_components(landscape)
    assert len(blades) == 4
    assert [component.get_instance_count() for component in blades] == [49] * 4
    found, first = blades[0].get_instance_transform(0, True)
    assert found
    assert [round(value, 3) for value in (first.translation.x, first.translation.y, first.translation.z)] == [100, 100, 100]

    lib.landscape_update_grass(landscape, [unreal.Vector(-4900, 0, 0)], False)
    assert len(lib.landscape_get_grass_components(landscape)) == 1
    lib.landscape_flush_grass_components(landscape)
    assert lib.landscape_get_grass_components(landscape) == []
    assert [line for line in log.all() if line[1] == "Error"] == []


BUILD_HILLS = r'''
import unreal
assert unreal.EditorLevelLibrary.new_level("/Game/Maps/Hills")
hills = unreal.PythonLandscapeLib.create_landscape(unreal.Transform(), 7, 1, 2, 1)
hills.set_actor_label("Hills")
assert unreal.PythonLandscapeLib.set_heightmap_data(hills, list(range(1000, 1000 + 15 * 8)))
assert unreal.EditorLevelLibrary.save_current_level()
'''

REPORT_HILLS = r'''
import json, unreal
assert unreal.EditorLevelLibrary.load_level("/Game/Maps/Hills")
hills = unreal.PythonBPLib.find_actors_by_label_name("Hills", unreal.PythonBPLib.get_all_worlds()[0])[0]
print("NAME " + hills.get_name())
print("REPORT " + json.dumps({"heights": unreal.PythonLandscapeLib.get_heightmap_data(hills)}))
'''


def report_name(out):
    """The object name of the landscape, from the line the report printed it on."""
    return next(line for line in out.splitlines() if line.startswith("LogPython: NAME "))[len("LogPython: NAME "):]


def set_saved_value(umap, class_name, name, value):
    """Sets the property of the first object of the class in the saved map to the value text."""
    lines = umap.read_text().splitlines()
    in_class = False
    for index, line in enumerate(lines):
        if line.startswith("Begin Object "):
            in_class = f'Class="/Script/Landscape.{class_name}"' in line
        elif in_class and line.startswith(f"\t{name}="):
            lines[index] = f'\t{name}="{value}"'
            umap.write_text("\n".join(lines) + "\n")
            return
    raise AssertionError(f"no {name} of a {class_name} in {umap}")


@pytest.mark.parametrize("class_name, name, value, problem", [
    ("LandscapeComponent", "ComponentSizeQuads", "1000", "has 1000 quads in 1 sections of 7, the landscape 7 in 1 of 7"),
    ("Landscape", "ComponentSizeQuads", "1000000", "components of 1000000 quads cannot be made of 1 sections of 7 quads"),
    ("Landscape", "NumSubsections", "3", "components of 7 quads cannot be made of 3 sections of 7 quads"),
    ("LandscapeComponent", "SectionBaseX", "2147483647", "at (2147483647, 0) lies beyond 16777216 quads from the origin"),
    ("LandscapeComponent", "HeightData", "(1,2,3)", "holds 3 heights for 8 by 8 vertices"),
])
def test_a_landscape_whose_saved_sizes_no_landscape_has_is_not_loaded(editor_report, run_editor, tmp_path, class_name, name, value, problem):
    project = tmp_path / "Project"
    assert editor_report(project, BUILD_HILLS + REPORT_HILLS)["heights"] == list(range(1000, 1000 + 15 * 8))
    umap = project / "Content" / "Maps" / "Hills.umap"
    set_saved_value(umap, class_name, name, value)
    report, out = editor_report(project, REPORT_HILLS, with_output=True)
    assert report == {"heights": []}
    refused = [line for line in out.splitlines() if line.startswith("LogLandscape: Warning: ")]
    assert len(refused) == 1, out
    file_and_landscape, reason = refused[0].split(" is not loaded: ")
    assert file_and_landscape.endswith("/Content/Maps/Hills.umap: the landscape /Game/Maps/Hills.Hills:PersistentLevel." + report_name(out)), refused[0]
    assert problem in reason, refused[0]
