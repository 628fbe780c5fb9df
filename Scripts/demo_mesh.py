"""Imports the pedestal mesh of the default content, reads what the import recorded, edits its
sections, sockets and Nanite setting, saves it, counts instances of it in a box and a sphere and
turns a procedural mesh into a second asset: python demo_mesh.py <Pedestal.obj>"""
import sys

import unreal

lib = unreal.PythonMeshLib
source = sys.argv[1]


def placed_at(location):
    """An instance transform: moved to the location, not turned or scaled."""
    return unreal.Transform(location, unreal.Rotator(), unreal.Vector(1, 1, 1))


task = unreal.AssetImportTask()
task.filename = source
task.destination_path = "/Game/Demo"
task.automated = True
task.save = True
unreal.AssetToolsHelpers.get_asset_tools().import_asset_tasks([task])
mesh = unreal.load_object(None, task.get_editor_property("imported_object_paths")[0])
print("Imported", mesh.get_path_name(), "with", mesh.get_num_triangles(0), "triangles in", mesh.get_num_sections(0), "sections")
print("Material names the import recorded:", lib.get_imported_original_mat_names(mesh)[1])
print("LOD entries recorded:", lib.get_original_lod_data_count(mesh), "- LOD 0 sections:", lib.get_original_lod_mat_names(mesh, 0)[1])

# The top block takes the stone slot; a socket marks the top; Nanite on.
lib.set_lod_section_material_slot_index(mesh, 0, 1, 0, "Stone")
print("Slots:", [str(m.material_slot_name) for m in lib.get_static_mesh_materials(mesh)], "- section 1 casts a shadow:", lib.get_section_cast_shadow(mesh, 0, 1))
socket = unreal.new_object(unreal.StaticMeshSocket, mesh)
socket.set_editor_property("socket_name", "Top")
socket.set_editor_property("relative_location", unreal.Vector(0, 0, 100))
lib.set_static_mesh_sockets(mesh, [socket])
lib.apply_nanite(mesh, True)
print("Sockets:", [str(s.get_editor_property("socket_name")) for s in lib.get_static_mesh_sockets(mesh)],
      "Nanite:", mesh.get_editor_property("nanite_settings").enabled)
print("Saved:", unreal.EditorAssetLibrary.save_loaded_asset(mesh) if hasattr(unreal, "EditorAssetLibrary") else "(package dirty)")

# A row of five pedestals, 300 units apart: the box holds two, the sphere touches three.
instances = unreal.new_object(unreal.HierarchicalInstancedStaticMeshComponent)
instances.set_static_mesh(mesh)
for index in range(5):
    instances.add_instance(placed_at(unreal.Vector(index * 300, 0, 0)))
box = unreal.Box(unreal.Vector(-100, -100, 0), unreal.Vector(250, 100, 50))
print("Pedestals in the box:", lib.get_overlapping_box_count(instances, box))
print("Pedestals in the sphere:", lib.get_overlapping_sphere_count(instances, unreal.Vector(600, 0, 50), 240.0))

# A procedural ramp of two sections turned into an asset of its own.
ramp = unreal.new_object(unreal.ProceduralMeshComponent)
ramp.create_mesh_section(0, [unreal.Vector(0, 0, 0), unreal.Vector(0, 100, 0), unreal.Vector(200, 0, 50)], [0, 1, 2], [], [], True)
ramp.create_mesh_section(1, [unreal.Vector(200, 0, 50), unreal.Vector(0, 100, 0), unreal.Vector(200, 100, 50)], [0, 1, 2], [], [], True)
converted = lib.convert_procedural_mesh_to_static_mesh(ramp, "/Game/Demo/Ramp")
print("Converted", converted.get_path_name(), "with", converted.get_num_triangles(0), "triangles,",
      len(lib.get_static_mesh_materials(converted)), "material slot")
