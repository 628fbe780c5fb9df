#include "Mimic/MimicData.h"
#include "Kestrix.h"

FMenuItemAnswers* FindMenuItemAnswers()
{
	FKestrixModule* Module = FKestrixModule::Get();
	return Module ? Module->MenuAnswers.Get() : nullptr;
}

UMimicData::UMimicData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UMimicData::~UMimicData() = default;

bool UMimicData::AddNamedWidget(FName AkaName, FString WidgetPath, TSharedPtr<SWidget> Widget)
{
	TSharedPtr<SWidget>* Existing = NamedWidget.Find(AkaName);
	if (!Existing)
	{
		NamedWidget.Add(AkaName, Widget);
		AkaToWidgetPath.Add(AkaName, MoveTemp(WidgetPath));
		return true;
	}
	UE_LOG(VadadiDO, Log, TEXT("Key: %s Has existed in NamedWidget, Widget: %s @ %s"), *AkaName.ToString(),
		Widget.IsValid() ? *Widget->GetTypeAsString() : TEXT(""), *GetName());
	*Existing = Widget;
	AkaToWidgetPath.FindChecked(AkaName) = MoveTemp(WidgetPath);
	return false;
}

TSharedPtr<SWidget> UMimicData::GetWidgetByName(FName AkaName) const
{
	if (const TSharedPtr<SWidget>* Found = NamedWidget.Find(AkaName))
	{
		return *Found;
	}
	if (UE_LOG_ACTIVE(VadadiDO, Warning))
	{
		FString Availables = TEXT("[");
		for (const TPair<FName, TSharedPtr<SWidget>>& Entry : NamedWidget)
		{
			Availables += Entry.Key.ToString() + TEXT(", ");
		}
		Availables += TEXT("]");
		UE_LOG(VadadiDO, Warning, TEXT("Cant't find Widget by name: %s  Availables: %s"), *AkaName.ToString(), *Availables);
	}
	return nullptr;
}

void UMimicData::SetMenuItemCanExecute(int32 ID, bool bCanExecute)
{
	if (FMenuItemAnswers* Answers = FindMenuItemAnswers())
	{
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
	return Answers && Answers->bPythonReady;
}

FString MakeMenuItemCanExecuteCommand(uint32 ID, const FString& Expression)
{
	// A body that returns its answer starts with "return "; only that leading keyword is rewritten.
	const TCHAR* const ReturnKeyword = TEXT("return ");
	const FString Trimmed = Expression.TrimStart();
	const FString Value = Trimmed.StartsWith(ReturnKeyword, ESearchCase::IgnoreCase) ? Trimmed.RightChop(FCString::Strlen(ReturnKeyword)) : Trimmed;
	// The reflected parameter is a signed 32-bit integer: ids above its range are written as the
	// negative number of the same 32 bits, so that Python accepts them and the same key comes back.
	const FString IDText = ID <= (uint32)MAX_int32 ? FString::Printf(TEXT("%u"), ID) : FString::Printf(TEXT("%d"), (int32)ID);
	const FString Code = FString::Printf(TEXT("_can_execute = %s\nunreal.MimicData.set_menu_item_can_execute(%s, _can_execute)"), *Value, *IDText);
	// The code goes to exec as one escaped string literal, so whatever quotes the expression holds
	// stay inside it.
	return TEXT("exec('") + EscapePythonStringLiteral(Code) + TEXT("')");
}

bool IsMenuItemExecutable(uint32 ID)
{
	const FMenuItemAnswers* Answers = FindMenuItemAnswers();
	if (const bool* Answer = Answers ? Answers->MenuItemExecutableMap.Find(ID) : nullptr)
	{
		return *Answer;
	}
	UE_LOG(VadadiDO, Warning, TEXT("ID: %u not existed in MenuItemExecutableMap"), ID);
	return true;
}

bool QueryMenuItemCanExecute(uint32 ID, FString Expression)
{
	// An expression that fails now must not leave an earlier answer standing as if it were new.
	if (FMenuItemAnswers* Answers = FindMenuItemAnswers())
	{
		Answers->MenuItemExecutableMap.Remove(ID);
	}
	RunPythonCommand(MakeMenuItemCanExecuteCommand(ID, Expression));
	return IsMenuItemExecutable(ID);
}
