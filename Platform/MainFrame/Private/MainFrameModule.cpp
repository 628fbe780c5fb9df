/*
 * Implements the MainFrame module. It makes the editor's main window once Slate is running, adds
 * it to the Slate application and sets it as the global tab manager's root window. It also builds
 * main menus from a fixed table of pull-downs, with one submenu per table entry, each filled from
 * that entry's sections. The window is held weakly, so IsWindowInitialized turns false once the
 * window is destroyed, and a later CreateDefaultMainFrame call can then make a new one.
 */
#include "Interfaces/IMainFrameModule.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "Widgets/SWindow.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "HAL/PlatformTime.h"
#include "Modules/ModuleManager.h"
#include "Framework/Commands/UICommandList.h"

namespace
{
	// Client area size used for the new window; it applies unless the window starts maximized.
	const FVector2D MainFrameClientSize(1280.0, 720.0);

	struct FMainMenuPullDown
	{
		const TCHAR* Label;
		TArray<FStandInSection> Sections;
	};

	// A function-local static keeps the table alive for the whole run. MakeMainMenu gives each
	// submenu delegate a raw pointer into this array, so those pointers must stay valid for as
	// long as a menu can be opened.
	const TArray<FMainMenuPullDown>& GetMainMenuPullDowns()
	{
		static const TArray<FMainMenuPullDown> PullDowns = {
			{ TEXT("File"), { { TEXT("FileLoadAndSave"), TEXT("Load and Save"), { TEXT("New Level..."), TEXT("Open Level..."), TEXT("Save Current Level") } } } },
			{ TEXT("Edit"), { { TEXT("EditHistory"), TEXT("History"), { TEXT("Undo"), TEXT("Redo") } } } },
			{ TEXT("Window"), { { TEXT("LevelEditor"), TEXT("Level Editor"), { TEXT("Content Browser"), TEXT("Outliner") } } } },
			{ TEXT("Tools"), { { TEXT("Programming"), TEXT("Programming"), { TEXT("New C++ Class...") } },
				{ TEXT("Instrumentation"), TEXT("Instrumentation"), { TEXT("Session Frontend") } } } },
			{ TEXT("Help"), { { TEXT("HelpOnline"), TEXT("Online"), { TEXT("Documentation") } } } },
		};
		return PullDowns;
	}

	void FillPullDown(FMenuBuilder& MenuBuilder, const FMainMenuPullDown* PullDown)
	{
		AddStandInSections(MenuBuilder, PullDown->Sections);
	}

	class FMainFrameModule : public IMainFrameModule
	{
	public:
		virtual void CreateDefaultMainFrame(const bool bStartImmersive, const bool bStartPIE) override
		{
			// Returns early when the window already exists or when Slate is not yet up, so
			// repeated calls never make a second window.
			if (MainWindow.IsValid() || !FSlateApplication::IsInitialized())
			{
				return;
			}
			const TSharedRef<SWindow> Window = SNew(SWindow)
				.Title(FText::FromString(FString::Printf(TEXT("%s - Unreal Editor"), *FApp::GetProjectName())))
				.ClientSize(MainFrameClientSize)
				.IsInitiallyMaximized(bStartImmersive);
			FSlateApplication::Get().AddWindow(Window);
			FGlobalTabmanager::Get()->SetRootWindow(Window);
			// The window is kept as a weak pointer because the Slate application owns it, so the
			// module never keeps it alive.
			MainWindow = Window;
		}

		virtual bool IsWindowInitialized() const override { return MainWindow.IsValid(); }
		virtual TSharedPtr<SWindow> GetParentWindow() const override { return MainWindow.Pin(); }

		virtual const TSharedRef<FUICommandList>& GetMainFrameCommandBindings() override { return CommandBindings; }

		virtual FMenuBuilder MakeMainMenu(const TSharedPtr<FUICommandList>& CommandList, const TSharedPtr<FExtender>& Extender) override
		{
			FMenuBuilder MenuBuilder(true, CommandList, Extender);
			for (const FMainMenuPullDown& PullDown : GetMainMenuPullDowns())
			{
				// The delegate receives a pointer to this table entry and fills the pull-down with
				// its sections only when the pull-down is opened.
				MenuBuilder.AddSubMenu(FText::FromString(PullDown.Label), FText(), FNewMenuDelegate::CreateStatic(&FillPullDown, &PullDown), true, FSlateIcon());
			}
			return MenuBuilder;
		}

	private:
		TWeakPtr<SWindow> MainWindow;
		// One command list is created with the module, so the reference returned by
		// GetMainFrameCommandBindings stays valid while the module exists.
		TSharedRef<FUICommandList> CommandBindings = MakeShared<FUICommandList>();
	};
}

IMPLEMENT_MODULE(FMainFrameModule, MainFrame)
