"""The level viewport and traces through unreal.PythonBPLib: camera, pixels, piloting, traces and
the sample grid, on a new map per test."""
import pytest

import editor_host
import unreal

lib = unreal.PythonBPLib
CUBE = "/Engine/BasicShapes/Cube.Cube"
WIDTH, HEIGHT = 64, 36


@pytest.fixture
def world():
    editor_host.new_map()
    editor_host.set_viewport_type("perspective")
    editor_host.set_viewport_size(WIDTH, HEIGHT)
    lib.eject_pilot_level_actor()
    lib.set_level_viewport_is_in_game_view(False)
    return lib.get_all_worlds()[0]


def lines(log):
    return [(verbosity, text) for category, verbosity, text in log.all() if category == "VadadiDO"]


def centre_pixel():
    pixels, size = lib.get_viewport_pixels()
    assert (size.x, size.y) == (WIDTH, HEIGHT) and len(pixels) == WIDTH * HEIGHT
    pixel = pixels[(HEIGHT // 2) * WIDTH + WIDTH // 2]
    return (pixel.r, pixel.g, pixel.b), (pixels[0].r, pixels[0].g, pixels[0].b)


def test_camera_moves_and_the_picture_follows(world):
    editor_host.spawn_static_mesh(CUBE)
    lib.set_level_viewport_camera_info(unreal.Vector(-400, 0, 0), unreal.Rotator(0, 0, 0))
    found, location, rotation = lib.get_level_viewport_camera_info()
    assert found and (location.x, location.y, location.z) == (-400, 0, 0)
    centre, corner = centre_pixel()
    assert centre != corner
    lib.set_level_viewport_camera_info(unreal.Vector(-400, 0, 0), unreal.Rotator(0, 0, 180))
    centre, corner = centre_pixel()
    assert centre == corner


def test_camera_settings(world, log):
    assert lib.get_level_viewport_camera_fov() == 90.0
    lib.set_level_viewport_camera_speed(8)
    assert lib.get_level_viewport_camera_speed() == 8
    lib.set_level_viewport_camera_speed(0)
    lib.set_level_viewport_camera_speed(9)
    assert lib.get_level_viewport_camera_speed() == 8
    assert lines(log) == [("Warning", "The Value of SetLevelViewportCameraSpeed: 0 should greater then 0 and less then 9"),
                          ("Warning", "The Value of SetLevelViewportCameraSpeed: 9 should greater then 0 and less then 9")]
    lib.set_level_viewport_real_time(True)
    lib.set_level_viewport_real_time(False)
    editor_host.set_viewport_type("top")
    assert lib.get_level_viewport_camera_fov() == -1.0
    assert lib.get_level_viewport_camera_speed() == -1
    assert lib.get_level_viewport_camera_info()[0] is False
    lib.set_preview_platform("Android", "es3_1")
    lib.set_preview_platform("Android", "Vulkan")
    assert lines(log)[-2:] == [("Error", "Todo: not supported"), ("Error", "Param FeatureLevelName Error, should be: (ES2/ES3_1/SM4/SM5)")]


def test_game_view_piloting_focus_and_redraw(world, log):
    cube = unreal.find_object(None, editor_host.spawn_static_mesh(CUBE))
    cube.set_actor_hidden_in_game(True)
    lib.set_level_viewport_camera_info(unreal.Vector(-400, 0, 0), unreal.Rotator(0, 0, 0))
    shown, background = centre_pixel()
    lib.set_level_viewport_is_in_game_view(True)
    assert centre_pixel()[0] == background
    lib.set_level_viewport_is_in_game_view(False)
    assert centre_pixel()[0] == shown

    camera = lib.spawn_actor_from_class(unreal.CameraActor, unreal.Vector(-400, 0, 0), unreal.Rotator(0, 0, 180))
    lib.pilot_level_actor(camera)
    assert lib.get_pilot_level_actor() == camera
    assert centre_pixel()[0] == background
    lib.set_level_viewport_locked(False)
    lib.set_level_viewport_locked(True)
    lib.eject_pilot_level_actor()
    assert lib.get_pilot_level_actor() is None

    lib.select_actor(cube, True, True)
    lib.request_viewport_focus_on_selection()
    # The cube (radius 50 * sqrt(3)) fills the 90-degree view from that far along the view direction.
    found, location, rotation = lib.get_level_viewport_camera_info()
    assert found and abs(abs(location.x) - 86.60254) < 1e-4 and abs(location.y) < 1e-6
    lib.request_viewport_focus_on_selection(unreal.load_object(None, CUBE))
    lib.viewport_redraw()
    assert lines(log) == [("Error", "GUnrealEd null or ContextObj null")]


def test_traces_hit_the_geometry(world, log):
    editor_host.spawn_static_mesh(CUBE, location=(0, 0, 50))
    is_hit, locations = lib.multi_line_trace_at_once_by_profile(
        world, [unreal.Vector(0, 0, 500), unreal.Vector(0, 0, 50), unreal.Vector(300, 0, 500)],
        [unreal.Vector(0, 0, -500), unreal.Vector(0, 0, -500), unreal.Vector(300, 0, -500)], "BlockAll", 0, 0.0)
    assert is_hit == [True, False, False]
    assert [(v.x, v.y, v.z) for v in locations] == [(0, 0, 100), (0, 0, 0), (0, 0, 0)]
    assert lib.multi_line_trace_at_once_by_profile(world, [unreal.Vector()], [], "BlockAll", 0, 0.0) == ([], [])
    assert lines(log) == [("Error", "StartLocs.Num != EndLocs.Num @ MultiLineTraceAtOnceByProfile")]
    hit = unreal.HitResult(location=unreal.Vector(1, 2, 3))
    location = lib.get_hit_result_location(hit)
    assert (location.x, location.y, location.z) == (1, 2, 3)


def test_sample_heights_match_the_geometry(world, log):
    editor_host.spawn_static_mesh(CUBE, location=(0, 0, 50), scale=(1, 1, 1))
    editor_host.spawn_static_mesh(CUBE, location=(100, 0, 0), scale=(1, 1, 2))
    x_count, y_count, samples = lib.sample_heights(world, unreal.Vector(50, 0, 0), 200, 100, 50, 1000, "BlockAll", 0, 0.0, -1.0)
    assert (x_count, y_count) == (4, 2)
    heights = [(s.x, s.y, s.z) for s in samples]
    assert heights == [(-25, -25, 100), (25, -25, 100), (75, -25, 100), (125, -25, 100),
                       (-25, 25, 100), (25, 25, 100), (75, 25, 100), (125, 25, 100)]
    x_count, y_count, samples = lib.sample_heights(world, unreal.Vector(5000, 0, 0), 100, 100, 10, 1000, "BlockAll", 0, 0.0, -1.0)
    assert (x_count, y_count, len(samples)) == (10, 10, 100)
    assert {s.z for s in samples} == {-1.0}
    assert (samples[0].x, samples[0].y) == (4955, -45)
    assert lib.sample_heights(world, unreal.Vector(), 100, 100, 0, 1000, "BlockAll", 0, 0.0, -1.0) == (0, 0, [])
    assert [verbosity for verbosity, _ in lines(log)] == ["Error"]


def test_viewport_picture_is_a_png_of_the_pixels(world, tmp_path):
    editor_host.spawn_static_mesh(CUBE)
    lib.set_level_viewport_camera_info(unreal.Vector(-400, 0, 0), unreal.Rotator())
    path = str(tmp_path / "view.png")
    assert editor_host.save_viewport_picture(path)
    width, height, rgba = editor_host.read_png(path)
    pixels, size = lib.get_viewport_pixels()
    assert (width, height) == (size.x, size.y) == (WIDTH, HEIGHT)
    assert [tuple(rgba[i * 4:i * 4 + 4]) for i in range(width * height)] == [(p.r, p.g, p.b, p.a) for p in pixels]
    assert len({tuple(rgba[i * 4:i * 4 + 3]) for i in range(width * height)}) > 1
    assert editor_host.read_png(str(tmp_path / "missing.png")) is None
