/*
 * Handles the Aka-name registry of UMimicData and its static menu flags. Each name maps to one
 * record holding the widget and its WidgetPath; AddNamedWidget overwrites a duplicate in place,
 * and every lookup returns null for an unknown name, with only GetWidgetByName logging the
 * registered names. The static methods read or write the answers that FindMenuItemAnswers returns,
 * and do nothing when it returns none.
 */
#include "Mimic/MimicData.h"
#include "Kestrix.h"
#include "ContextMenu.h"

UMimicData::UMimicData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UMimicData::~UMimicData() = default;

bool UMimicData::AddNamedWidget(FName AkaName, FString WidgetPath, TSharedPtr<SWidget> Widget)
{
	FNamedWidgetRecord* Existing = NamedWidgets.Find(AkaName);
	if (!Existing)
	{
		NamedWidgets.Add(MoveTemp(AkaName), FNamedWidgetRecord{ MoveTemp(Widget), MoveTemp(WidgetPath) });
		return true;
	}
	// Registering "Btn" twice leaves one entry: the second call logs, overwrites the record and
	// returns false.
	UE_LOG(VadadiDO, Log, TEXT("Key: %s Has existed in NamedWidget, Widget: %s @ %s"), *AkaName.ToString(),
		Widget.IsValid() ? *Widget->GetTypeAsString() : TEXT(""), *GetName());
	Existing->Widget = MoveTemp(Widget);
	Existing->WidgetPath = MoveTemp(WidgetPath);
	return false;
}

TSharedPtr<SWidget> UMimicData::GetWidgetByName(FName AkaName) const
{
	if (const FNamedWidgetRecord* Found = NamedWidgets.Find(AkaName))
	{
		return Found->Widget;
	}
	// The guard builds the name list only when the warning would be printed.
	if (UE_LOG_ACTIVE(VadadiDO, Warning))
	{
		FString Availables = TEXT("[");
		for (const TPair<FName, FNamedWidgetRecord>& Entry : NamedWidgets)
		{
			Availables += Entry.Key.ToString() + TEXT(", ");
		}
		Availables += TEXT("]");
		UE_LOG(VadadiDO, Warning, TEXT("Cant't find Widget by name: %s  Availables: %s"), *AkaName.ToString(), *Availables);
	}
	return nullptr;
}

TSharedPtr<SWidget> UMimicData::FindNamedWidget(FName AkaName) const
{
	const FNamedWidgetRecord* Found = NamedWidgets.Find(AkaName);
	return Found ? Found->Widget : nullptr;
}

bool UMimicData::HasNamedWidget(FName AkaName) const
{
	return NamedWidgets.Contains(AkaName);
}

const FString* UMimicData::FindNamedWidgetPath(FName AkaName) const
{
	const FNamedWidgetRecord* Found = NamedWidgets.Find(AkaName);
	return Found ? &Found->WidgetPath : nullptr;
}

TArray<FName> UMimicData::GetNamedWidgetNames() const
{
	TArray<FName> Names;
	NamedWidgets.GetKeys(Names);
	return Names;
}

TArray<FKestrixNamedWidget> UMimicData::GetNamedWidgets() const
{
	TArray<FKestrixNamedWidget> Named;
	for (const TPair<FName, FNamedWidgetRecord>& Entry : NamedWidgets)
	{
		Named.Add(FKestrixNamedWidget{ Entry.Value.Widget, Entry.Value.WidgetPath, Entry.Key });
	}
	return Named;
}

int32 UMimicData::NumNamedWidgets() const
{
	return NamedWidgets.Num();
}

void UMimicData::ForgetNamedWidgets()
{
	NamedWidgets.Empty();
}

void UMimicData::SetMenuItemCanExecute(int32 ID, bool bCanExecute)
{
	if (FMenuItemAnswers* Answers = FindMenuItemAnswers())
	{
		// The ID becomes an unsigned key, so -1 is stored as 4294967295. A later call for the same
		// ID replaces the earlier flag.
		Answers->MenuItemExecutableMap.Add((uint32)ID, bCanExecute);
	}
}

void UMimicData::SetPythonFlag(bool bIsReady)
{
	if (FMenuItemAnswers* Answers = FindMenuItemAnswers())
	{
		Answers->bPythonReady = bIsReady;
	}
}

bool UMimicData::GetPythonFlag()
{
	const FMenuItemAnswers* Answers = FindMenuItemAnswers();
	// False when there are no answers, the same as when Python has not been reported ready.
	return Answers && Answers->bPythonReady;
}
