#include "HAL/IConsoleManager.h"
#include "Logging/LogMacros.h"

namespace
{
	class FConsoleVariable : public IConsoleVariable
	{
	public:
		FConsoleVariable(const FString& InValue, bool bInIsFloat, const FString& InHelp) : Value(InValue), Help(InHelp), bIsFloat(bInIsFloat) {}
		virtual const FString& GetHelp() const override { return Help; }
		virtual void Set(const TCHAR* InValue, EConsoleVariableFlags SetBy) override { Value = InValue; }
		virtual int32 GetInt() const override { return bIsFloat ? (int32)FCString::Atof(*Value) : FCString::Atoi(*Value); }
		virtual float GetFloat() const override { return FCString::Atof(*Value); }
		virtual FString GetString() const override { return Value; }

	private:
		FString Value;
		FString Help;
		bool bIsFloat;
	};
}

IConsoleManager& IConsoleManager::Get()
{
	static IConsoleManager Singleton;
	return Singleton;
}

IConsoleVariable* IConsoleManager::Register(const TCHAR* Name, const FString& DefaultValue, bool bIsFloat, const TCHAR* Help)
{
	if (IConsoleObject** Existing = Objects.Find(Name))
	{
		UE_LOG(LogConsoleManager, Warning, TEXT("Console object named '%s' already exists"), Name);
		return (*Existing)->AsVariable();
	}
	IConsoleVariable* Variable = new FConsoleVariable(DefaultValue, bIsFloat, Help ? Help : TEXT(""));
	Objects.Add(Name, Variable);
	return Variable;
}

IConsoleVariable* IConsoleManager::RegisterConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help, uint32 Flags)
{
	return Register(Name, FString::FromInt(DefaultValue), false, Help);
}

IConsoleVariable* IConsoleManager::RegisterConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help, uint32 Flags)
{
	return Register(Name, FString::SanitizeFloat(DefaultValue), true, Help);
}

IConsoleVariable* IConsoleManager::RegisterConsoleVariable(const TCHAR* Name, const FString& DefaultValue, const TCHAR* Help, uint32 Flags)
{
	return Register(Name, DefaultValue, false, Help);
}

IConsoleVariable* IConsoleManager::FindConsoleVariable(const TCHAR* Name) const
{
	IConsoleObject* Object = FindConsoleObject(Name);
	return Object ? Object->AsVariable() : nullptr;
}

IConsoleObject* IConsoleManager::FindConsoleObject(const TCHAR* Name) const
{
	IConsoleObject* const* Found = Objects.Find(Name);
	return Found ? *Found : nullptr;
}

void IConsoleManager::UnregisterConsoleObject(IConsoleObject* Object)
{
	if (!Object) { return; }
	const int32 Removed = Objects.RemoveAll([Object](const TPair<FString, IConsoleObject*>& Pair) { return Pair.Value == Object; });
	if (Removed > 0) { delete Object; }
}

void IConsoleManager::UnregisterConsoleObject(const TCHAR* Name) { UnregisterConsoleObject(FindConsoleObject(Name)); }

bool IConsoleManager::ProcessUserConsoleInput(const TCHAR* Input)
{
	FString Name, Value;
	const FString Text = FString(Input).TrimStartAndEnd();
	if (!Text.Split(TEXT(" "), &Name, &Value)) { Name = Text; }
	IConsoleVariable* Variable = FindConsoleVariable(*Name);
	if (!Variable) { return false; }
	if (Value.TrimStartAndEnd().IsEmpty())
	{
		UE_LOG(LogConsoleManager, Display, TEXT("%s = \"%s\""), *Name, *Variable->GetString());
	}
	else
	{
		Variable->Set(*Value.TrimStartAndEnd());
	}
	return true;
}
