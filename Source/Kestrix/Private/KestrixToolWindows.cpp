// Tool windows as windows: where the tab of a tool sits, its window's geometry, flash and
// pictures, the main window and the tabs activated lately.
#include "KestrixToolWindows.h"
#include "Kestrix.h"
#include "KestrixToolTabs.h"
#include "Mimic/MimicToolHeader.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"
#include "ImageUtils.h"
#include "Misc/FileHelper.h"

namespace
{
	// The ids of the registered tools, in order of registration; none while the module is not started.
	const TArray<FName>& RegisteredToolIds()
	{
		// A static empty array, so the returned reference stays valid when no module runs.
		static const TArray<FName> None;
		const FToolTabRegistry* Tabs = FindToolTabRegistry();
		// Otherwise the reference points into the live registry for as long as the caller loops
		// over it.
		return Tabs ? Tabs->RegisteredToolTabIds : None;
	}

	bool IsSameTool(FName ToolId, const FString& TabIdText)
	{
		// A full path and a short path of the same tool match, because both are shortened before
		// the case-insensitive compare.
		return GetShortToolPath(TabIdText).Equals(GetShortToolPath(ToolId.ToString()), ESearchCase::IgnoreCase);
	}

	TSharedPtr<SWindow> WindowOf(const TSharedRef<SWidget>& Widget)
	{
		// Null before Slate is initialized, and when the widget is in no window.
		return FSlateApplication::IsInitialized() ? FSlateApplication::Get().FindWidgetWindow(Widget) : TSharedPtr<SWindow>();
	}

	// The flash-and-resize walk: the window of the first registered tool of the id whose live tab
	// is in one; warns about the matching tools without a live tab and when nothing is found.
	TSharedPtr<SWindow> FindToolWindowToChange(FName ToolId)
	{
		const FString ShortPath = GetShortToolPath(ToolId.ToString());
		for (const FName& TabId : RegisteredToolIds())
		{
			if (!IsSameTool(ToolId, TabId.ToString()))
			{
				continue;
			}
			const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TabId));
			if (!Tab.IsValid())
			{
				UE_LOG(VadadiDO, Warning, TEXT("Can't find tab: %s"), *ShortPath);
				continue;
			}
			// A live tab that is in no window does not end the walk; the next matching tool is
			// tried.
			if (const TSharedPtr<SWindow> Window = WindowOf(Tab.ToSharedRef()))
			{
				return Window;
			}
		}
		// Reached when no match was found or each live match was in no window.
		UE_LOG(VadadiDO, Warning, TEXT("Can't find Tab, or tab is docked"));
		for (const FName& TabId : RegisteredToolIds())
		{
			UE_LOG(VadadiDO, Warning, TEXT("\t Exists: Tab: %s vs %s"), *GetShortToolPath(TabId.ToString()), *ShortPath);
		}
		return TSharedPtr<SWindow>();
	}
}

TSharedPtr<SWindow> FindLiveToolWindow(FName ToolId)
{
	for (const FName& TabId : RegisteredToolIds())
	{
		if (!IsSameTool(ToolId, TabId.ToString()))
		{
			continue;
		}
		// Unlike the flash-and-resize walk, this stops at the first matching live tab even when
		// its window is null, and logs nothing.
		if (const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TabId)))
		{
			return WindowOf(Tab.ToSharedRef());
		}
	}
	return TSharedPtr<SWindow>();
}

TSharedPtr<SDockTab> FindOpenToolTab(FName ToolId)
{
	const FToolTabRegistry* Tabs = FindToolTabRegistry();
	if (!Tabs)
	{
		return TSharedPtr<SDockTab>();
	}
	for (const TSharedPtr<SDockTab>& Tab : Tabs->OpenToolTabs)
	{
		// The tab type is the id its spawner was registered under, that is, the tool's full path.
		if (Tab.IsValid() && IsSameTool(ToolId, Tab->GetLayoutIdentifier().TabType.ToString()))
		{
			return Tab;
		}
	}
	return TSharedPtr<SDockTab>();
}

TSharedPtr<SWindow> FindOpenToolTabWindow(FName ToolId)
{
	const TSharedPtr<SDockTab> Tab = FindOpenToolTab(ToolId);
	if (!Tab.IsValid())
	{
		return TSharedPtr<SWindow>();
	}
	// The warning is logged whenever a tab is found, before its window is looked up.
	UE_LOG(VadadiDO, Warning, TEXT("Tab: %s is docked"), *GetShortToolPath(ToolId.ToString()));
	return WindowOf(Tab.ToSharedRef());
}

void ReportMissingToolTab(FName ToolId)
{
	const FString ShortPath = GetShortToolPath(ToolId.ToString());
	UE_LOG(VadadiDO, Warning, TEXT("Can't find tab: %s"), *ShortPath);
	for (const FName& TabId : RegisteredToolIds())
	{
		UE_LOG(VadadiDO, Warning, TEXT("\t Exists: Tab: %s vs %s"), *GetShortToolPath(TabId.ToString()), *ShortPath);
	}
}

bool ResizeToolWindow(FName ToolId, FVector2D Size, bool bTakeBorderOff)
{
	const TSharedPtr<SWindow> Window = FindToolWindowToChange(ToolId);
	if (!Window.IsValid())
	{
		return false;
	}
	if (bTakeBorderOff)
	{
		// For example, a border of 4 on each side at DPI scale 1.5 takes (4+4)*1.5 = 12 off each
		// axis, so 800x600 becomes 788x588. No lower bound is applied to the result.
		const float DPIScale = Window->GetDPIScaleFactor();
		const FMargin Border = Window->GetWindowBorderSize();
		const float BorderWidth = (Border.Left + Border.Right) * DPIScale;
		const float BorderHeight = (Border.Top + Border.Bottom) * DPIScale;
		Size = FVector2D(Size.X - BorderWidth, Size.Y - BorderHeight);
		// Only the left and top border sizes are logged.
		UE_LOG(VadadiDO, Log, TEXT("Border size: %f, %f.   DPIScale: %f"), Border.Left, Border.Top, DPIScale);
	}
	Window->Resize(Size);
	return true;
}

bool FlashToolTabWindow(FName ToolId)
{
	const TSharedPtr<SWindow> Window = FindToolWindowToChange(ToolId);
	if (!Window.IsValid())
	{
		return false;
	}
	Window->FlashWindow();
	return true;
}

bool SnapshotWidgetToPng(const TSharedRef<SWidget>& Widget, const FVector2D& WindowSize, const FString& FilePath)
{
	if (!FSlateApplication::IsInitialized())
	{
		return false;
	}
	// Zero opacity and no title bar keep the window out of sight while it is drawn. With no DPI
	// adjustment, WindowSize is taken as physical pixels.
	const TSharedRef<SWindow> Window = SNew(SWindow)
		.ClientSize(WindowSize)
		.AdjustInitialSizeAndPositionForDPIScale(false)
		.SupportsTransparency(EWindowTransparency::PerWindow)
		.InitialOpacity(0.0f)
		.CreateTitleBar(false)
		.SaneWindowPlacement(false)
		[
			Widget
		];
	// Added without being shown at once, then shown explicitly so that the screenshot has
	// something drawn.
	FSlateApplication::Get().AddWindow(Window, false);
	Window->ShowWindow();
	TArray<FColor> Colors;
	FIntVector OutSize;
	FSlateApplication::Get().TakeScreenshot(Window, Colors, OutSize);
	UE_LOG(VadadiDO, Log, TEXT("OutSizeB: %d, %d"), OutSize.X, OutSize.Y);
	// The window is hidden and destroyed before encoding, so the steps below leave no stray window
	// whatever their outcome.
	Window->HideWindow();
	Window->RequestDestroyWindow();
	UE_LOG(VadadiDO, Log, TEXT("WindowSize: %f %f  vs OutSize: %d, %d"), WindowSize.X, WindowSize.Y, OutSize.X, OutSize.Y);
	TArray<uint8> PngBytes;
	FImageUtils::PNGCompressImageArray(OutSize.X, OutSize.Y, Colors, PngBytes);
	// A picture that could not be made is not written as an empty file.
	return !PngBytes.IsEmpty() && FFileHelper::SaveArrayToFile(PngBytes, *FilePath);
}

TSharedPtr<SWindow> GetMainWindow()
{
	TSharedPtr<SWindow> MainWindow;
	if (!FSlateApplication::IsInitialized())
	{
		return MainWindow;
	}
	// Every matching window is counted, so that duplicates can be reported after the loop.
	int32 Found = 0;
	for (const TSharedRef<SWindow>& Window : FSlateApplication::Get().GetTopLevelWindows())
	{
		const FString Title = Window->GetTitle().ToString();
		UE_LOG(VadadiDO, Log, TEXT("Window: %s"), *Title);
		// Matching goes by title text alone, so any top-level window whose title holds this suffix
		// counts, and the last such window wins.
		if (Title.Contains(TEXT(" - Unreal Editor"), ESearchCase::IgnoreCase))
		{
			MainWindow = Window;
			++Found;
		}
	}
	if (Found >= 2)
	{
		UE_LOG(VadadiDO, Error, TEXT("Multi Main-Window was founded. %d"), Found);
	}
	return MainWindow;
}

FToolWindowState* FindToolWindowState()
{
	FKestrixModule* Module = FKestrixModule::Get();
	// Null while no module runs, just as FindToolTabRegistry is.
	return Module ? Module->GetToolWindows() : nullptr;
}
