// Tool windows from scripts, by the path of their tool file: opening and closing them, their
// position and size, flashing them and pictures of them.
#include "Mimic/MimicData.h"
#include "Mimic/MimicToolHeader.h"
#include "Kestrix.h"
#include "KestrixToolTabs.h"
#include "KestrixToolWindows.h"
#include "ToolsSettings.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"
#include "Misc/DateTime.h"
#include "Misc/Paths.h"

namespace
{
	// What the position and size functions give when no window is found.
	const FVector2D NoWindowVector(-1.0, -1.0);
	// The largest side of a picture a script may ask for.
	constexpr double MaxSnapshotSide = 16384.0;

	// Gives the size of the whole window, or of its client area only when bClientSizeInScreen is
	// set. The position and size functions below use it both for a tool's own window and for the
	// window a docked tab sits in.
	FVector2D SizeOf(const SWindow& Window, bool bClientSizeInScreen)
	{
		return bClientSizeInScreen ? Window.GetClientSizeInScreen() : Window.GetSizeInScreen();
	}

	// A size other than (0, 0), which means the window's own size, must have both sides above 0
	// and at most MaxSnapshotSide: no window can be made otherwise.
	bool IsSnapshotSizeAllowed(const FVector2D& OverrideWindowSize)
	{
		// Exactly (0, 0) asks for the window's own size, which SnapshotMimicWindow fills in later
		// from the drawn picture. A half-zero size such as (0, 300) is not this case and fails the
		// next test, because X is not above 0.
		if (OverrideWindowSize.X == 0.0 && OverrideWindowSize.Y == 0.0)
		{
			return true;
		}
		// For example, (800, 600) passes and (20000, 600) fails the upper bound. A NaN side fails
		// every comparison, so it is refused as well.
		return OverrideWindowSize.X > 0.0 && OverrideWindowSize.Y > 0.0 && OverrideWindowSize.X <= MaxSnapshotSide && OverrideWindowSize.Y <= MaxSnapshotSide;
	}

	// Both components must be finite. A NaN or infinity in either one refuses the whole vector
	// before any window is looked up.
	bool IsFinite(const FVector2D& Value)
	{
		return FMath::IsFinite(Value.X) && FMath::IsFinite(Value.Y);
	}

	// A path with a NUL in it would be written under the part before the NUL: it is refused.
	bool IsSnapshotPathAllowed(const FString& ImageFilePath)
	{
		int32 NulIndex = INDEX_NONE;
		// When there is no NUL, FindChar returns false, which is the usual case. NulIndex is read
		// only when a NUL is found.
		if (!ImageFilePath.FindChar(TEXT('\0'), NulIndex))
		{
			return true;
		}
		// Only the part before the NUL is logged, so the message shows the path exactly as it
		// would have been cut.
		UE_LOG(VadadiDO, Warning, TEXT("Snapshot path refused, it holds a NUL character after: %s"), *ImageFilePath.Left(NulIndex));
		return false;
	}

	// The screenshot folder's KestrixMimicUI/<tool>_<local date and time>.png, absolute.
	FString MakeDefaultSnapshotPath(const FString& ToolsPath)
	{
		// The time is local and only to the second, so two snapshots of one tool taken within the
		// same second get the same name.
		const FDateTime Now = FDateTime::Now();
		// The base name drops both the folder and the extension. For example, a tool file Foo.json
		// gives Foo_YYYYMMDD_HHMMSS.png, with every field padded with zeros.
		const FString FileName = FPaths::GetBaseFilename(ToolsPath)
			+ FString::Printf(TEXT("_%04d%02d%02d_%02d%02d%02d"), Now.Year, Now.Month, Now.Day, Now.Hour, Now.Minute, Now.Second) + TEXT(".png");
		return FPaths::ConvertRelativePathToFull(FPaths::Combine(FPaths::ScreenShotDir(), TEXT("KestrixMimicUI"), FileName));
	}
}

bool UMimicData::LaunchMimicTool(const FString& ToolsPath)
{
	// A relative path is resolved under the Python content folder of the tool settings, and an
	// absolute path is used as given. Only the existence check uses the resolved path; the
	// spawner, the tab and every later lookup use ToolsPath as the caller wrote it.
	const FString FullPath = FPaths::IsRelative(ToolsPath) ? FToolsSettings::GetPythonContentFullPath(ToolsPath) : ToolsPath;
	if (!FPaths::FileExists(FullPath))
	{
		UE_LOG(VadadiDO, Warning, TEXT("File: %s not exist. LaunchMimicTool by: %s"), *FullPath, *ToolsPath);
		return false;
	}
	FKestrixModule* Module = FKestrixModule::Get();
	FName TabId;
	FVector2D Size;
	FVector2D Position;
	// RegisterToolTabSpawner fills TabId, Size and Position. A missing module or a failed
	// registration returns false before any tab is shown.
	if (!Module || !Module->RegisterToolTabSpawner(ToolsPath, TabId, Size, Position))
	{
		return false;
	}
	// This is only logged: a position given without a size is not acted on, and the tab is still
	// shown.
	if (Size.X <= 0.0 && Position.X > 0.0)
	{
		UE_LOG(VadadiDO, Warning, TEXT("TabPosition Not Implemented yet %s"), *ToolsPath);
	}
	// The FName of the tool path becomes the tool's id, and the other window functions in this
	// file find the window again by that same id.
	ShowToolTab(TabId, FName(*ToolsPath), Size, Position);
	// Whether the window is open now, floating or docked.
	return FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TabId)).IsValid();
}

bool UMimicData::RequestClose(const FString& ToolsPath)
{
	return RequestCloseToolTab(FName(*ToolsPath));
}

FVector2D UMimicData::GetMimicWindowPosition(const FString& ToolsPath)
{
	const FName ToolId(*ToolsPath);
	// A floating window of the tool's own is tried first, then the window that holds its tab. For
	// a docked tab, the position returned is therefore that of the host window.
	TSharedPtr<SWindow> Window = FindLiveToolWindow(ToolId);
	if (!Window.IsValid())
	{
		Window = FindOpenToolTabWindow(ToolId);
	}
	if (!Window.IsValid())
	{
		ReportMissingToolTab(ToolId);
		return NoWindowVector;
	}
	return Window->GetPositionInScreen();
}

FVector2D UMimicData::GetMimicWindowSize(const FString& ToolsPath, bool bClientSizeInScreen)
{
	const FName ToolId(*ToolsPath);
	if (const TSharedPtr<SWindow> Window = FindLiveToolWindow(ToolId))
	{
		return SizeOf(*Window, bClientSizeInScreen);
	}
	// A docked tab reports the size of the window it is docked in. Unlike the position query, a
	// missing tool returns (-1, -1) without calling ReportMissingToolTab.
	const TSharedPtr<SWindow> ParentWindow = FindOpenToolTabWindow(ToolId);
	if (!ParentWindow.IsValid())
	{
		return NoWindowVector;
	}
	const FVector2D Size = SizeOf(*ParentWindow, bClientSizeInScreen);
	UE_LOG(VadadiDO, Warning, TEXT("Tab is docked, Parent window size: %f, %f"), Size.X, Size.Y);
	return Size;
}

bool UMimicData::SetMimicWindowPosition(const FString& ToolsPath, FVector2D NewPosition)
{
	if (!IsFinite(NewPosition))
	{
		UE_LOG(VadadiDO, Warning, TEXT("Do not Move Window to a non-finite Position. %f, %f "), NewPosition.X, NewPosition.Y);
		return false;
	}
	const FName ToolId(*ToolsPath);
	// Only a tool in a window of its own can be moved. A docked tab returns false, and its host
	// window stays where it is.
	if (const TSharedPtr<SWindow> Window = FindLiveToolWindow(ToolId))
	{
		Window->MoveWindowTo(NewPosition);
		return true;
	}
	if (FindOpenToolTabWindow(ToolId).IsValid())
	{
		UE_LOG(VadadiDO, Warning, TEXT("Tab is docked, skip SetTabPosition"));
		return false;
	}
	ReportMissingToolTab(ToolId);
	return false;
}

bool UMimicData::SetMimicWindowSize(const FString& ToolsPath, FVector2D NewSize)
{
	// NaN passes this negative test, because every comparison with NaN is false. It is caught by
	// the IsFinite check that follows.
	if (NewSize.X < 0.0 || NewSize.Y < 0.0)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Do not Set a negative Value to Window. %f, %f "), NewSize.X, NewSize.Y);
		return false;
	}
	if (!IsFinite(NewSize))
	{
		UE_LOG(VadadiDO, Warning, TEXT("Do not Set a non-finite Value to Window. %f, %f "), NewSize.X, NewSize.Y);
		return false;
	}
	// The client sizes before and after are read for the log only. Each reading repeats the whole
	// window lookup, and a missing window reads as (-1, -1).
	const FVector2D Before = GetMimicWindowSize(ToolsPath, true);
	const bool bResized = ResizeToolWindow(FName(*ToolsPath), NewSize, true);
	const FVector2D After = GetMimicWindowSize(ToolsPath, true);
	if (bResized)
	{
		UE_LOG(VadadiDO, Log, TEXT("Resize from: %f, %f  -> %f, %f"), Before.X, Before.Y, After.X, After.Y);
	}
	return bResized;
}

bool UMimicData::FlashMimicWindow(const FString& ToolsPath)
{
	return FlashToolTabWindow(FName(*ToolsPath));
}

FString UMimicData::SnapshotMimicWindow(const FString& ToolsPath, FVector2D OverrideWindowSize, const FString& ImageFilePath)
{
	// The size is checked before the tool is looked up, so a refused size gives an empty string
	// even when the tool is missing.
	if (!IsSnapshotSizeAllowed(OverrideWindowSize))
	{
		UE_LOG(VadadiDO, Warning, TEXT("Snapshot size refused: %f, %f. Each side must be above 0 and at most %d, or both 0 for the window's own size."),
			OverrideWindowSize.X, OverrideWindowSize.Y, (int32)MaxSnapshotSide);
		return FString();
	}
	const TSharedPtr<SDockTab> Tab = FindOpenToolTab(FName(*ToolsPath));
	// The window found is the one that holds the tab, whether floating or docked. Without an
	// initialized Slate application there is no window, and an empty string is returned without a
	// log line.
	const TSharedPtr<SWindow> Window = Tab.IsValid() && FSlateApplication::IsInitialized() ? FSlateApplication::Get().FindWidgetWindow(Tab.ToSharedRef()) : nullptr;
	if (!Window.IsValid())
	{
		return FString();
	}
	// An empty ImageFilePath selects the default path under the screenshot folder. A path that is
	// given is used exactly as written.
	const FString FilePath = ImageFilePath.IsEmpty() ? MakeDefaultSnapshotPath(ToolsPath) : ImageFilePath;
	if (!IsSnapshotPathAllowed(FilePath))
	{
		return FString();
	}
	// Drawn only for the picture's size in pixels.
	TArray<FColor> WindowColors;
	FIntVector WindowPixels;
	// The colours are thrown away. Only WindowPixels is used, and only to fill a (0, 0) override
	// with the window's drawn size.
	FSlateApplication::Get().TakeScreenshot(Window.ToSharedRef(), WindowColors, WindowPixels);
	if (OverrideWindowSize.X == 0.0 && OverrideWindowSize.Y == 0.0)
	{
		OverrideWindowSize = FVector2D(WindowPixels.X, WindowPixels.Y);
	}
	// The size actually used is logged even when the write fails. On success the caller gets back
	// the path that was written, which is the default path when none was given.
	const bool bWritten = SnapshotWidgetToPng(Window.ToSharedRef(), OverrideWindowSize, FilePath);
	UE_LOG(VadadiDO, Log, TEXT("SnapshotMimic OutSize: %d, %d @ %s"), (int32)OverrideWindowSize.X, (int32)OverrideWindowSize.Y, *FilePath);
	if (!bWritten)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Snapshot not written: %s"), *FilePath);
		return FString();
	}
	return FilePath;
}
