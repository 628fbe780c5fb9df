"""Makes a texture from raw bytes, draws it into a render target, reads the pixels back and saves
them as a PNG file: python demo_texture.py <picture.png>"""
import sys

import unreal

lib = unreal.PythonTextureLib
picture = sys.argv[1] if len(sys.argv) > 1 else "render_target.png"

# An 8 x 8 checker of red and blue with a green diagonal, rows from the bottom, three channels.
size = 8
raw = bytearray()
for y in range(size):
    for x in range(size):
        raw += bytes((0, 200, 0) if x == y else ((220, 40, 40) if (x + y) % 2 else (40, 60, 220)))
texture = lib.create_texture2d_from_raw(bytes(raw), size, size, 3, texture_filter_value=0)
print("Texture {} of {} x {}".format(texture.get_name(), texture.blueprint_get_size_x(), texture.blueprint_get_size_y()))

# Drawn over a 256 x 256 render target once with hard texel edges.
rt = unreal.RenderingLibrary.create_render_target2d(None, 256, 256, unreal.TextureRenderTargetFormat.RTF_RGBA8)
lib.set_render_target_data(rt, bytes(raw), size, size, 3, texture_filter_value=0)
pixels = lib.get_render_target_raw_data(rt)
print("Read back {} bytes; lower-left pixel (B, G, R, A): {}".format(len(pixels), pixels[255 * 256 * 4:255 * 256 * 4 + 4]))

colours = [unreal.Color(r=pixels[i + 2], g=pixels[i + 1], b=pixels[i], a=pixels[i + 3]) for i in range(0, len(pixels), 4)]
png = lib.png_compress_image_array(256, 256, colours)
with open(picture, "wb") as file:
    file.write(bytes(png))
print("Saved the render target as", picture)
