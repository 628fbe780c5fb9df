"""Textures and render targets through unreal.PythonTextureLib: textures from raw bytes, bytes drawn
into render targets and read back, and colours compressed to PNG."""
import unreal

lib = unreal.PythonTextureLib
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def target(width, height):
    return unreal.RenderingLibrary.create_render_target2d(None, width, height, unreal.TextureRenderTargetFormat.RTF_RGBA8)


def lines(log):
    return [(verbosity, text) for category, verbosity, text in log.all() if category == "VadadiDO"]


def test_textures_from_bytes_and_lists(log):
    from_bytes = lib.create_texture2d_from_raw(bytes([10, 20, 30] * 6), 3, 2, 3, texture_filter_value=0)
    from_list = lib.create_texture2d_from_raw([10, 20, 30] * 6, 3, 2, 3)
    for texture in (from_bytes, from_list):
        assert isinstance(texture, unreal.Texture2D)
        assert (texture.blueprint_get_size_x(), texture.blueprint_get_size_y()) == (3, 2)
    assert lib.create_texture2d_from_raw(bytearray(4), 0, 4, 1) is None
    assert lib.create_texture2d_from_raw(b"\x01\x02\x03", 2, 2, 1) is None
    assert lib.create_texture2d_from_raw(bytes(5), 1, 1, 5) is None
    assert lib.create_texture2d_from_raw(b"", 0, 0, 4) is None
    # Sides whose product times the channels passes 64 bits are compared without overflowing.
    assert lib.create_texture2d_from_raw(bytes(4), 2**31 - 1, 2**31 - 1, 4) is None
    lib.set_render_target_data(target(1, 1), b"", 0, 0, 4)
    # Sides below 1 make no texture without a message; the other refusals warn.
    assert lines(log) == [("Warning", "RawData.Num(3) != Width(2) * Height(2) * ChannelNum(1)"),
                          ("Warning", "ChannelNum(5) should be 1, 2, 3 or 4."),
                          ("Warning", "RawData.Num(4) != Width(2147483647) * Height(2147483647) * ChannelNum(4)")]


def test_bytes_drawn_into_a_render_target_read_back_and_compressed(log):
    rt = target(4, 4)
    # Buffer rows from the bottom: red, then blue above it.
    lib.set_render_target_data(rt, bytes([255, 0, 0, 0, 0, 255]), 1, 2, 3, texture_filter_value=0)
    raw = lib.get_render_target_raw_data(rt)
    assert len(raw) == 4 * 4 * 4
    top_left, bottom_left = raw[0:4], raw[12 * 4:13 * 4]
    assert top_left == [255, 0, 0, 255]   # B, G, R, A: blue on top
    assert bottom_left == [0, 0, 255, 255]  # red at the bottom, the buffer's first row
    colours = [unreal.Color(r=raw[i + 2], g=raw[i + 1], b=raw[i], a=raw[i + 3]) for i in range(0, len(raw), 4)]
    png = lib.png_compress_image_array(4, 4, colours)
    assert bytes(png[:8]) == PNG_SIGNATURE
    assert bytes(lib.compress_image_array(4, 4, colours)[:8]) == PNG_SIGNATURE
    assert lib.png_compress_image_array(5, 4, colours) == []
    assert lines(log) == []


def test_missing_render_target(log):
    assert lib.get_render_target_raw_data(None) == []
    lib.set_render_target_data(None, bytes(3), 1, 1, 3)
    assert lines(log) == [("Warning", "RenderTargetTexture null.")]


def import_task(filename):
    task = unreal.AssetImportTask()
    task.set_editor_property("filename", filename)
    task.set_editor_property("destination_path", "/Game/PyPictures")
    task.set_editor_property("automated", True)
    task.set_editor_property("save", True)
    return task


def test_picture_files_import_as_textures(tmp_path, log):
    colours = [unreal.Color(r=255, g=0, b=0, a=255)] * 6
    picture = tmp_path / "Swatch.png"
    picture.write_bytes(bytes(lib.png_compress_image_array(3, 2, colours)))
    not_a_picture = tmp_path / "Notes.txt"
    not_a_picture.write_text("no pixels here")
    tasks = [import_task(str(picture)), import_task(str(not_a_picture))]
    unreal.AssetToolsHelpers.get_asset_tools().import_asset_tasks(tasks)

    assert list(tasks[0].get_editor_property("imported_object_paths")) == ["/Game/PyPictures/Swatch.Swatch"]
    [texture] = tasks[0].get_objects()
    assert isinstance(texture, unreal.Texture2D)
    assert (texture.blueprint_get_size_x(), texture.blueprint_get_size_y()) == (3, 2)
    assert unreal.EditorAssetLibrary.does_asset_exist("/Game/PyPictures/Swatch")
    assert list(tasks[1].get_editor_property("imported_object_paths")) == []
    assert ("LogAssetImport", "Warning", f"Cannot import {not_a_picture}: no importer reads \".txt\" files") in log.all()
