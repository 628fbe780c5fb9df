"""Opens the example tool window of the default content and acts on it as a user and a script
would; every command of the tool prints what it received."""
import editor_host
import unreal

TOOL = "Example/ExampleTool.json"


def main():
    unreal.MimicData.launch_mimic_tool(TOOL)
    data = unreal.PythonBPLib.get_mimic_data(TOOL)

    print("== Combo box options:", data.get_combo_box_items("Shape")[1])
    editor_host.pick_combo_option(TOOL, "Shape", 1)
    print("== Combo box selection:", data.get_combo_box_selected_item("Shape")[1])

    data.set_list_view_items("Assets", ["Rock", "Tree", "Lamp", "Bench"])
    data.set_list_view_selections("Assets", [3])
    editor_host.click_row(TOOL, "Assets", 0, double=True)
    print("== List items and selection states:", data.get_list_view_items("Assets"))
    editor_host.right_click(TOOL, "Assets")
    editor_host.choose_menu_entry(["Say hello"])

    editor_host.expand_row(TOOL, "Outline", 1)
    editor_host.click_row(TOOL, "Outline", 2)
    print("== Tree items:", data.get_tree_view_items("Outline")[1])

    editor_host.pointer_event(TOOL, "Preview", "move", 16, 48, ["left"])
    editor_host.pointer_event(TOOL, "Preview", "down", 16, 48, ["left"])

    editor_host.drop_assets(TOOL, "Dropbox", ["/Game/Props/Chair"], ["/Game/Props"])
    editor_host.drop_outliner_folders(TOOL, "Dropbox", ["Lights"])
    editor_host.drop_external(TOOL, "Dropbox", text="a note", files=["C:\\Temp\\photo.png"])

    unreal.MimicData.request_close(TOOL)


main()
