#include "MaterialEditorModule.h"
#include "Framework/Commands/UICommandList.h"
#include "Framework/MultiBox/MultiBoxDump.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "Engine/Blueprint.h"
#include <gtest/gtest.h>

TEST(MaterialEditor, ItsMenuIsTheMainMenuWithTheFixedExtendersAndThoseItsDelegatesMakeForTheEditedObjects)
{
	IMaterialEditorModule& Module = FModuleManager::LoadModuleChecked<IMaterialEditorModule>(TEXT("MaterialEditor"));
	const auto AddEntry = [](const FString& Label)
	{
		const TSharedRef<FExtender> Extender = MakeShared<FExtender>();
		Extender->AddMenuExtension(TEXT("Instrumentation"), EExtensionHook::After, nullptr, FMenuExtensionDelegate::CreateLambda([Label](FMenuBuilder& Menu)
		{
			Menu.AddMenuEntry(FText::FromString(Label), FText(), FSlateIcon(), FUIAction());
		}));
		return Extender;
	};
	Module.GetMenuExtensibilityManager()->AddExtender(AddEntry(TEXT("fixed")));
	TArray<TSharedPtr<FUICommandList>> SeenCommands;
	Module.GetMenuExtensibilityManager()->GetExtenderDelegates().Add(FAssetEditorExtender::CreateLambda(
		[&](const TSharedRef<FUICommandList> Commands, const TArray<UObject*> Objects)
	{
		SeenCommands.Add(Commands);
		return AddEntry(FString::Printf(TEXT("%d edited: %s"), Objects.Num(), *Objects[0]->GetName()));
	}));
	Module.GetMenuExtensibilityManager()->GetExtenderDelegates().Add(FAssetEditorExtender());

	UObject* Material = NewObject<UBlueprint>(CreatePackage(TEXT("/Game/MaterialEditorTest")), TEXT("Marble"), RF_Public);
	const FMenuBuilder Menu = Module.MakeMaterialEditorMenu({ Material });
	EXPECT_TRUE(DumpMenu(Menu).Contains(TEXT("  [Instrumentation]\n  Session Frontend\n  ---\n  fixed\n  1 edited: Marble\n")));
	Module.MakeMaterialEditorMenu({ Material });
	ASSERT_EQ(SeenCommands.Num(), 2);
	EXPECT_NE(SeenCommands[0], SeenCommands[1]) << "each opened editor has commands of its own";
	FModuleManager::Get().UnloadModule(TEXT("MaterialEditor"));
	FModuleManager::Get().UnloadModule(TEXT("MainFrame"));
}
