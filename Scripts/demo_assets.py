"""Assets on disk across two editor sessions. With the argument "create": makes three Blueprint
assets and a copy, saves them, and moves one of them twice, which leaves a chain of two
redirectors (packages that name the asset's next path) behind. With "inspect", in a restarted
editor on the same project: lists what the registry found, walks the dependencies of the first
redirector, follows the chain, fixes the redirectors up, and deletes the copy after answering the
confirmation dialog."""
import sys

import editor_host
import unreal

FOLDER = "/Game/Demo"
assets = unreal.EditorAssetLibrary
bplib = unreal.PythonBPLib


def create():
    tools = unreal.AssetToolsHelpers.get_asset_tools()
    for name in ("BP_Door", "BP_Window"):
        tools.create_asset(name, FOLDER, unreal.Blueprint, None)
    tools.duplicate_asset("BP_DoorCopy", FOLDER, assets.load_asset(f"{FOLDER}/BP_Door"))
    for name in ("BP_Door", "BP_Window", "BP_DoorCopy"):
        print("saved", name, assets.save_asset(f"{FOLDER}/{name}"))
    print("moved BP_Door:", assets.rename_asset(f"{FOLDER}/BP_Door", f"{FOLDER}/Old/BP_Door"))
    print("moved again:", assets.rename_asset(f"{FOLDER}/Old/BP_Door", f"{FOLDER}/New/BP_Door"))


def inspect():
    print("assets found at start-up:", sorted(assets.list_assets(FOLDER)))
    print("redirectors:", bplib.list_assets_by_class([FOLDER], ["ObjectRedirector"]))
    print("dependencies of the first redirector:", bplib.get_all_deps(f"{FOLDER}/BP_Door", True))
    print("referencers of the asset:", bplib.get_all_refs(f"{FOLDER}/New/BP_Door", True))
    redirector = unreal.load_object(None, f"{FOLDER}/BP_Door.BP_Door")
    print("the chain ends at:", bplib.get_redirectors_destination_object(redirector).get_path_name())
    print("fixed up:", bplib.fix_up_redirectors_in_folder([FOLDER]))
    print("redirectors left:", bplib.list_assets_by_class([FOLDER], ["ObjectRedirector"]))
    editor_host.queue_message_dialog_answer("Yes")
    print("deleted BP_DoorCopy:", bplib.delete_asset(f"{FOLDER}/BP_DoorCopy", True))
    print("assets now:", sorted(assets.list_assets(FOLDER)))


{"create": create, "inspect": inspect}[sys.argv[1]]()
