// The answers that Python gives the menus: whether each entry may run, and whether Python is ready.
// The module owns them for one run; the data object's scripting functions write them.
#include "ContextMenu.h"
#include "Kestrix.h"
#include "PythonCommandText.h"

FMenuItemAnswers* FindMenuItemAnswers()
{
	FKestrixModule* Module = FKestrixModule::Get();
	return Module ? Module->GetMenuAnswers() : nullptr;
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
