#include "PropertyEditorModule.h"
#include "SDetailsView.h"
#include "Modules/ModuleManager.h"
#include "Debugging/WidgetTreeDump.h"

IMPLEMENT_MODULE(FPropertyEditorModule, PropertyEditor)

TSharedRef<IDetailsView> FPropertyEditorModule::CreateDetailView(const FDetailsViewArgs& DetailsViewArgs)
{
	++NumCreatedDetailViews;
	return SNew(SDetailsView, DetailsViewArgs);
}

void SDetailsView::Construct(const FArguments& InArgs, const FDetailsViewArgs& InDetailsViewArgs)
{
	DetailsViewArgs = InDetailsViewArgs;
}

void SDetailsView::SetObject(UObject* InObject, bool bForceRefresh)
{
	TArray<UObject*> Objects;
	if (InObject)
	{
		Objects.Add(InObject);
	}
	SetObjects(Objects, bForceRefresh);
}

void SDetailsView::SetObjects(const TArray<UObject*>& InObjects, bool bForceRefresh, bool bOverrideLock)
{
	if (bIsLocked && !bOverrideLock)
	{
		return;
	}
	SelectedObjects = InObjects;
}

void SDetailsView::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	static const TCHAR* const NameAreaNames[] = { TEXT("HideNameArea"), TEXT("ObjectsUseNameArea"), TEXT("ActorsUseNameArea"), TEXT("ComponentsAndActorsUseNameArea") };
	OutFields.Add(TEXT("NameArea"), NameAreaNames[DetailsViewArgs.NameAreaSettings]);
	OutFields.AddBool(TEXT("Lockable"), DetailsViewArgs.bLockable);
	OutFields.AddBool(TEXT("UpdatesFromSelection"), DetailsViewArgs.bUpdatesFromSelection);
	OutFields.AddBool(TEXT("AllowSearch"), DetailsViewArgs.bAllowSearch);
	OutFields.AddBool(TEXT("HideSelectionTip"), DetailsViewArgs.bHideSelectionTip);
	OutFields.AddBool(TEXT("SearchInitialKeyFocus"), DetailsViewArgs.bSearchInitialKeyFocus);
	OutFields.AddInt(TEXT("Objects"), SelectedObjects.Num());
}
