/*
 * Checks two editor extension points. The first is an extensibility manager that merges its own
 * extenders with the ones its bound asset-editor delegates build for a list of objects. The second
 * is the asset editor subsystem, which the editor engine creates once and which broadcasts when an
 * asset opens or closes in an editor instance. The first test also shows that a repeated extender
 * and an unbound delegate add nothing. The second hooks lambdas onto both notifications and checks
 * the order in which they are heard.
 */
#include "Toolkits/AssetEditorToolkit.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "Editor/EditorEngine.h"
#include "Framework/Commands/UICommandList.h"
#include <gtest/gtest.h>

namespace
{
	// A minimal editor instance whose only behaviour is a fixed name, so the open listener can
	// show which instance it was handed.
	class FTestAssetEditor : public IAssetEditorInstance
	{
	public:
		virtual FName GetEditorName() const override { return TEXT("TestEditor"); }
	};
}

TEST(ExtensibilityManager, CombinesItsExtendersAndTheOnesItsBoundDelegatesMakeForTheObjects)
{
	FExtensibilityManager Manager;
	const TSharedRef<FExtender> Fixed = MakeShared<FExtender>();
	Fixed->AddMenuExtension(TEXT("Fixed"), EExtensionHook::After, nullptr, FMenuExtensionDelegate());
	Manager.AddExtender(Fixed);
	// Adding the same extender a second time must not list its extension twice; the check below
	// expects one.
	Manager.AddExtender(Fixed);
	// Starts at -1 so that a final value of 2 can only come from the delegate having run with both
	// objects.
	int32 ObjectsSeen = -1;
	Manager.GetExtenderDelegates().Add(FAssetEditorExtender::CreateLambda([&ObjectsSeen](const TSharedRef<FUICommandList>, const TArray<UObject*> Objects)
	{
		ObjectsSeen = Objects.Num();
		const TSharedRef<FExtender> Made = MakeShared<FExtender>();
		Made->AddMenuExtension(TEXT("Made"), EExtensionHook::After, nullptr, FMenuExtensionDelegate());
		return Made;
	}));
	// An unbound delegate; the merged result of exactly two extensions shows it contributes
	// nothing.
	Manager.GetExtenderDelegates().Add(FAssetEditorExtender());

	// The no-argument form includes no delegate-made extenders, so only the fixed one counts here.
	EXPECT_EQ(Manager.GetAllExtenders()->GetExtensions().Num(), 1) << "an extender is added once";
	// Two null pointers still count as objects: the delegate sees a list of 2, and its extension
	// follows the fixed one.
	const TSharedPtr<FExtender> All = Manager.GetAllExtenders(MakeShared<FUICommandList>(), { nullptr, nullptr });
	ASSERT_EQ(All->GetExtensions().Num(), 2);
	EXPECT_EQ(All->GetExtensions()[0]->Hook, FName(TEXT("Fixed")));
	EXPECT_EQ(All->GetExtensions()[1]->Hook, FName(TEXT("Made")));
	EXPECT_EQ(ObjectsSeen, 2);
	Manager.RemoveExtender(Fixed);
	// After removal the no-argument form has nothing left to merge.
	EXPECT_TRUE(Manager.GetAllExtenders()->GetExtensions().IsEmpty());
}

TEST(AssetEditorSubsystem, TheEditorKeepsOneAndItTellsWhenAnAssetOpensOrClosesInAnEditor)
{
	UEditorEngine* Editor = NewObject<UEditorEngine>();
	UAssetEditorSubsystem* Subsystem = Editor->GetEditorSubsystem<UAssetEditorSubsystem>();
	ASSERT_NE(Subsystem, nullptr);
	// Each call returns the same instance; asking for the abstract base class yields null rather
	// than a new subsystem.
	EXPECT_EQ(Editor->GetEditorSubsystem<UAssetEditorSubsystem>(), Subsystem);
	EXPECT_EQ(Editor->GetEditorSubsystemBase(UEditorSubsystem::StaticClass()), nullptr) << "an abstract class has no subsystem";

	FTestAssetEditor AssetEditor;
	UObject* Asset = NewObject<UObject>();
	TArray<FString> Heard;
	Subsystem->OnAssetOpenedInEditor().AddLambda([&Heard](UObject* Opened, IAssetEditorInstance* Instance) { Heard.Add(TEXT("open ") + Instance->GetEditorName().ToString()); });
	// Captures Asset by value so the close listener can check it is handed back the very object
	// that was opened.
	Subsystem->OnAssetClosedInEditor().AddLambda([&Heard, Asset](UObject* Closed, IAssetEditorInstance*) { Heard.Add(Closed == Asset ? TEXT("closed") : TEXT("other")); });
	Subsystem->NotifyAssetOpened(Asset, &AssetEditor);
	Subsystem->NotifyAssetClosed(Asset, &AssetEditor);
	EXPECT_EQ(Heard, TArray<FString>({ TEXT("open TestEditor"), TEXT("closed") }));
}
