/*
 * Builds the icon style set "MimicStyle". It first holds a fixed table of named PNG icons from the
 * plug-in's Resources folder, then one brush for each PNG or SVG file found below that folder.
 * Initialize creates and registers the set once. Shutdown unregisters it and checks that no other
 * reference is left. Scanned brushes are named by GetStyleNameFromIconPath and sized by
 * GetBrushSizeFromFileName, which any other code can call to arrive at the same names.
 */
#include "Mimic/MimicStyle.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Brushes/SlateImageBrush.h"
#include "Framework/Application/SlateApplication.h"
#include "Interfaces/IPluginManager.h"
#include "HAL/FileManager.h"
#include "Misc/Paths.h"

TSharedPtr<FSlateStyleSet> FMimicStyle::StyleInstance;

namespace
{
	// Icons that widgets and menus ask for by a name of their own; each file is a PNG under
	// the content root.
	struct FFixedIcon
	{
		// The name callers look the brush up by.
		const TCHAR* BrushName;
		// File name without extension, relative to the content root; AddFixedBrushes appends
		// ".png".
		const TCHAR* File;
		// Edge length of the square brush in slate units.
		float Size;
	};

	const FFixedIcon FixedIcons[] = {
		{ TEXT("PythonAction.Small"), TEXT("PythonIcon_20x"), 20.0f },
		{ TEXT("PythonAction"), TEXT("PythonIcon_40x"), 40.0f },
		{ TEXT("PythonActionGrey.Small"), TEXT("PythonGreyIcon_20x"), 20.0f },
		{ TEXT("PythonActionGrey"), TEXT("PythonGreyIcon_40x"), 40.0f },
		{ TEXT("PythonTools.Small"), TEXT("PythonToolsGreyIcon_20x"), 20.0f },
		{ TEXT("PythonTools"), TEXT("PythonToolsGreyIcon_40x"), 40.0f },
		{ TEXT("PythonMimicTools.Small"), TEXT("PythonMimicIcon_20x"), 20.0f },
		{ TEXT("PythonMimicTools"), TEXT("PythonMimicIcon_40x"), 40.0f },
		{ TEXT("PythonMimicToolsGrey.Small"), TEXT("PythonMimicGreyIcon_20x"), 20.0f },
		{ TEXT("PythonMimicToolsGrey"), TEXT("PythonMimicGreyIcon_40x"), 40.0f },
		{ TEXT("PythonSketch.Small"), TEXT("PythonSketchIcon_20x"), 20.0f },
		{ TEXT("PythonSketch"), TEXT("PythonSketchIcon_40x"), 40.0f },
		{ TEXT("PythonSketchGrey.Small"), TEXT("PythonSketchGreyIcon_20x"), 20.0f },
		{ TEXT("PythonSketchGrey"), TEXT("PythonSketchGreyIcon_40x"), 40.0f },
		{ TEXT("Briefcase"), TEXT("briefcase_32x"), 32.0f },
		{ TEXT("Mimic"), TEXT("Mimic_32x"), 32.0f },
		{ TEXT("Mimic_b"), TEXT("Mimic_b_32x"), 32.0f },
		{ TEXT("Flash"), TEXT("flash_32x"), 32.0f },
		{ TEXT("Lab"), TEXT("lab_32x"), 32.0f },
		{ TEXT("Lamp"), TEXT("lamp_32x"), 32.0f },
		{ TEXT("List"), TEXT("list_32x"), 32.0f },
		{ TEXT("Picture"), TEXT("picture_32x"), 32.0f },
	};

	// Used when a scanned file name carries no "_<N>x" size.
	const FVector2D DefaultIconSize(20.0, 20.0);
	const int32 MaxIconSize = 512;
	const TCHAR* const PluginFolderMarker = TEXT("/Plugins/Kestrix/");

	// The part of an icon path that its brush name is made from: the text after the plug-in
	// folder marker. A path without the marker (a file from elsewhere) is named from the whole
	// path, so that the scan and the menu code still agree on its name.
	FString GetPathInsidePlugin(const FString& FullPath)
	{
		// E.g. "D:/P/Plugins/Kestrix/Resources/Icons/a_16x.png" gives "Resources/Icons/a_16x.png";
		// the match ignores case.
		const int32 MarkerIndex = FullPath.Find(PluginFolderMarker, ESearchCase::IgnoreCase);
		if (MarkerIndex != INDEX_NONE)
		{
			return FullPath.Mid(MarkerIndex + FCString::Strlen(PluginFolderMarker));
		}
		FString WholePath = FullPath;
		// Strips every leading slash, so "/tmp/a.png" gives "tmp/a.png" and the style name does
		// not start with a dot.
		while (WholePath.RemoveFromStart(TEXT("/"))) {}
		return WholePath;
	}
}

void FMimicStyle::Initialize()
{
	if (StyleInstance.IsValid())
	{
		return;
	}
	StyleInstance = Create();
	FSlateStyleRegistry::RegisterSlateStyle(*StyleInstance);
}

void FMimicStyle::Shutdown()
{
	if (!StyleInstance.IsValid())
	{
		return;
	}
	FSlateStyleRegistry::UnRegisterSlateStyle(*StyleInstance);
	// The registry has let go by now, so this should be the last reference; the reset then frees
	// the set and its brushes.
	ensure(StyleInstance.IsUnique());
	StyleInstance.Reset();
}

void FMimicStyle::ReloadTextures()
{
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().GetRenderer()->ReloadTextureResources();
	}
}

const ISlateStyle& FMimicStyle::Get()
{
	// Dereferences without a check: only valid between Initialize and Shutdown.
	return *StyleInstance;
}

FName FMimicStyle::GetStyleSetName()
{
	static const FName StyleSetName(TEXT("MimicStyle"));
	return StyleSetName;
}

TSharedRef<FSlateStyleSet> FMimicStyle::Create()
{
	TSharedRef<FSlateStyleSet> Style = MakeShared<FSlateStyleSet>(GetStyleSetName());
	const FString BaseDir = GetKestrixPluginBaseDir();
	const FString ResourcesDir = BaseDir / TEXT("Resources");
	// Fixed brushes resolve their files against this root through RootToContentDir.
	Style->SetContentRoot(ResourcesDir);
	AddFixedBrushes(*Style);
	// Without the plug-in's folder there is nothing to scan (and a relative Resources folder
	// would name the working directory's).
	if (!BaseDir.IsEmpty())
	{
		// Scanned names keep the extension as a "_png" or "_svg" suffix, e.g.
		// "Resources.Icons.a_16x_png".
		AddScannedBrushes(*Style, ResourcesDir, TEXT("*.png"), false);
		AddScannedBrushes(*Style, ResourcesDir, TEXT("*.svg"), true);
	}
	return Style;
}

void FMimicStyle::AddFixedBrushes(FSlateStyleSet& Style)
{
	for (const FFixedIcon& Icon : FixedIcons)
	{
		const FVector2D Size(Icon.Size, Icon.Size);
		// E.g. "PythonIcon_20x" becomes <Resources>/PythonIcon_20x.png at 20x20.
		Style.Set(Icon.BrushName, new FSlateImageBrush(Style.RootToContentDir(Icon.File, TEXT(".png")), Size));
	}
}

void FMimicStyle::AddScannedBrushes(FSlateStyleSet& Style, const FString& ResourcesDir, const TCHAR* Wildcard, bool bVector)
{
	TArray<FString> Files;
	// Files only, no directories; the results include the folder path, then are made absolute
	// below.
	IFileManager::Get().FindFilesRecursive(Files, *ResourcesDir, Wildcard, true, false);
	for (const FString& File : Files)
	{
		const FString FullPath = FPaths::ConvertRelativePathToFull(File);
		const FString StyleName = GetStyleNameFromIconPath(FullPath);
		FVector2D Size = DefaultIconSize;
		// On failure Size keeps the 20x20 default.
		GetBrushSizeFromFileName(FullPath, Size);
		FSlateBrush* Brush = bVector
			? static_cast<FSlateBrush*>(new FSlateVectorImageBrush(FullPath, Size))
			: static_cast<FSlateBrush*>(new FSlateImageBrush(FullPath, Size));
		Style.Set(FName(StyleName), Brush);
		UE_LOG(LogTemp, Log, TEXT("Add MimicStyle.%s from %s"), *StyleName, *FullPath);
	}
}

FString GetKestrixPluginBaseDir()
{
	const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(TEXT("Kestrix"));
	return Plugin.IsValid() ? Plugin->GetBaseDir() : FString();
}

FString GetStyleNameFromIconPath(const FString& IconPath)
{
	FString FullPath = IconPath;
	if (FPaths::IsRelative(IconPath))
	{
		const FString BaseDir = GetKestrixPluginBaseDir();
		// A relative path is resolved against the plug-in folder and must exist, otherwise the
		// name is empty.
		FullPath = BaseDir.IsEmpty() ? IconPath : FPaths::ConvertRelativePathToFull(BaseDir, IconPath);
		if (BaseDir.IsEmpty() || !FPaths::FileExists(FullPath))
		{
			UE_LOG(LogTemp, Error, TEXT("Can't find relative Path: %s abs: %s"), *IconPath, *FullPath);
			return FString();
		}
	}
	const FString InsidePlugin = GetPathInsidePlugin(FullPath);
	int32 DotIndex = INDEX_NONE;
	FString StyleName = InsidePlugin;
	if (InsidePlugin.FindLastChar('.', DotIndex))
	{
		// Only the last dot changes: "a.b.png" becomes "a.b_png" and then "a.b_png" after the
		// slash step, because only "/" is replaced.
		StyleName = InsidePlugin.Left(DotIndex) + TEXT("_") + InsidePlugin.Mid(DotIndex + 1);
	}
	StyleName.ReplaceCharInline('/', '.');
	return StyleName;
}

bool GetBrushSizeFromFileName(const FString& FileName, FVector2D& OutSize)
{
	int32 UnderscoreIndex = INDEX_NONE;
	int32 DotIndex = INDEX_NONE;
	int32 LowerXIndex = INDEX_NONE;
	int32 UpperXIndex = INDEX_NONE;
	FileName.FindLastChar('_', UnderscoreIndex);
	FileName.FindLastChar('.', DotIndex);
	FileName.FindLastChar('x', LowerXIndex);
	FileName.FindLastChar('X', UpperXIndex);
	const int32 XIndex = FMath::Max(LowerXIndex, UpperXIndex);
	// Requires "_", then digits, then "x" or "X" directly before the last dot, e.g. "a_16x.png"
	// gives SizeText "16".
	if (UnderscoreIndex < 1 || DotIndex < 1 || XIndex != DotIndex - 1 || XIndex <= UnderscoreIndex)
	{
		return false;
	}
	const FString SizeText = FileName.Mid(UnderscoreIndex + 1, XIndex - UnderscoreIndex - 1);
	const int32 Size = FCString::Atoi(*SizeText);
	// The round trip refuses text that Atoi reads only partly, e.g. "016" or "1a6".
	if (FString::Printf(TEXT("%d"), Size) != SizeText)
	{
		UE_LOG(LogTemp, Warning, TEXT("GetBrushSizeFromFileName failed. From: %s != %d, FileName: %s"), *SizeText, Size, *FileName);
		return false;
	}
	if (Size < 1 || Size > MaxIconSize)
	{
		return false;
	}
	OutSize = FVector2D(Size, Size);
	return true;
}
