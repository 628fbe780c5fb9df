#pragma once
#include "CoreMinimal.h"

class FSlateStyleSet;
class ISlateStyle;

// The icon style set "MimicStyle": the plug-in's fixed icons under names of their own, plus one
// brush for every PNG and SVG file under the plug-in's Resources folder, named after its path.
// Built once at module start-up and registered with the Slate style registry; files added later
// are not picked up.
class FMimicStyle
{
public:
	// Creates and registers the set; does nothing when it already exists.
	static void Initialize();
	// Unregisters the set and frees it. Expects the set made by Initialize.
	static void Shutdown();
	// Asks the Slate renderer to reload its textures, when the Slate application exists.
	static void ReloadTextures();
	// The set; Initialize must have run.
	static const ISlateStyle& Get();
	static FName GetStyleSetName();

private:
	static TSharedRef<FSlateStyleSet> Create();
	static void AddFixedBrushes(FSlateStyleSet& Style);
	// Adds one brush per file matching the wildcard under the folder, each sized by its name.
	static void AddScannedBrushes(FSlateStyleSet& Style, const FString& ResourcesDir, const TCHAR* Wildcard, bool bVector);

	static TSharedPtr<FSlateStyleSet> StyleInstance;
};

// The folder of the plug-in "Kestrix" as the plug-in manager reports it; empty when the plug-in
// is not found.
FString GetKestrixPluginBaseDir();

// The brush name under which "MimicStyle" holds an icon file: its path after "/Plugins/Kestrix/"
// with the "." of the extension turned into "_" and every "/" into ".". A relative path is taken
// from the plug-in's folder and must name an existing file (otherwise an Error and an empty name);
// an absolute path is used as given. Shared by the icon scan and the menu entries' icons.
FString GetStyleNameFromIconPath(const FString& IconPath);

// Reads the square icon size from a name ending in "_<N>x.<extension>" with N in 1 to 512.
// False, with OutSize untouched, when the name carries no such size.
bool GetBrushSizeFromFileName(const FString& FileName, FVector2D& OutSize);
