"""Creates a small landscape in the editor world, raises a hill in its heightmap, reads the
heights back, traces onto the hill and saves a picture of it: python demo_landscape.py <picture.png>"""
import math
import sys

import editor_host
import unreal

lib = unreal.PythonLandscapeLib
picture = sys.argv[1] if len(sys.argv) > 1 else "landscape.png"

# Two by two components of one 63-quad section: 127 by 127 vertices, 100 units apart.
size_x, size_y = lib.cal_landscape_size(63, 1, 2, 2)
transform = unreal.Transform()
transform.translation = unreal.Vector(-6300, -6300, 0)
transform.scale3d = unreal.Vector(100, 100, 100)
landscape = lib.create_landscape(transform, 63, 1, 2, 2)
print("Created {} of {} x {} vertices in {} components".format(landscape.get_name(), size_x, size_y, len(lib.get_landscape_components(landscape))))

# A round hill in the middle: 128 steps of the 16-bit heights are one metre at this scale.
heights = lib.get_heightmap_data(landscape)
for y in range(size_y):
    for x in range(size_x):
        distance = math.hypot(x - size_x // 2, y - size_y // 2)
        heights[y * size_x + x] = 32768 + int(128 * 20 * max(0.0, 1.0 - distance / 40) ** 2)
print("Heightmap written:", lib.set_heightmap_data(landscape, heights))
read_back = lib.get_heightmap_data(landscape)
print("Read back {} heights, equal to those written: {}, highest {}".format(len(read_back), read_back == heights, max(read_back)))

world = unreal.PythonBPLib.get_all_worlds()[0]
x_count, y_count, samples = unreal.PythonBPLib.sample_heights(world, unreal.Vector(0, 0, 0), 200, 200, 100, 10000, "BlockAll", 0, 0.0, -1.0)
print("Hilltop traced at height {:.0f}".format(max(s.z for s in samples)))

unreal.PythonBPLib.set_level_viewport_camera_info(unreal.Vector(-9000, -9000, 6000), unreal.Rotator(pitch=-25, yaw=45))
editor_host.set_viewport_size(960, 540)
if editor_host.save_viewport_picture(picture):
    print("Saved the landscape picture to", picture)
