// The plug-in's one editor module as the engine's build tool declares it. The dependency lists are
// the same as those of the module's CMake declaration beside this file (a test compares them), so
// the plug-in folder builds when it is dropped into a project's Plugins folder of an engine install.
using UnrealBuildTool;

public class Kestrix : ModuleRules
{
	public Kestrix(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core", "CoreUObject", "Engine", "AssetRegistry", "RenderCore",
		});

		PrivateDependencyModuleNames.AddRange(new string[]
		{
			"ApplicationCore", "DesktopPlatform", "Projects", "Json", "ImageWrapper", "SlateCore", "Slate", "AppFramework",
			"EditorWidgets", "PropertyEditor", "UnrealEd", "TargetPlatform", "Landscape", "LandscapeEditor",
			"ProceduralMeshComponent", "MainFrame", "ContentBrowser", "AssetTools", "LevelEditor", "MaterialEditor",
			"PythonScriptPlugin",
		});
	}
}
