#include "Interfaces/IMainFrameModule.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "Widgets/SWindow.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "HAL/PlatformTime.h"
#include "Modules/ModuleManager.h"

namespace
{
	const FVector2D MainFrameClientSize(1280.0, 720.0);

	class FMainFrameModule : public IMainFrameModule
	{
	public:
		virtual void CreateDefaultMainFrame(const bool bStartImmersive, const bool bStartPIE) override
		{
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
			MainWindow = Window;
		}

		virtual bool IsWindowInitialized() const override { return MainWindow.IsValid(); }
		virtual TSharedPtr<SWindow> GetParentWindow() const override { return MainWindow.Pin(); }

	private:
		TWeakPtr<SWindow> MainWindow;
	};
}

IMPLEMENT_MODULE(FMainFrameModule, MainFrame)
