/*
 * Keeps one name-keyed registry of console variables and commands and turns a line of user input
 * into a command call or a variable read or write. Each registration wraps its default value or
 * delegate in a private object and hands it to AddObject, which owns it from then on. Variables
 * keep their value as text and convert it on each read. Input is split at its first space into a
 * name and the rest. A command gets the rest as arguments, while a variable is printed when the
 * rest is empty and set to it otherwise.
 */
#include "HAL/IConsoleManager.h"
#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceRedirector.h"

namespace
{
	class FConsoleVariable : public IConsoleVariable
	{
	public:
		FConsoleVariable(const FString& InValue, bool bInIsFloat, const FString& InHelp) : Value(InValue), Help(InHelp), bIsFloat(bInIsFloat) {}
		virtual const FString& GetHelp() const override { return Help; }
		virtual void Set(const TCHAR* InValue, EConsoleVariableFlags SetBy) override { Value = InValue; }
		// Values registered as float are parsed as float and truncated, so "2.7" reads as 2.
		virtual int32 GetInt() const override { return bIsFloat ? (int32)FCString::Atof(*Value) : FCString::Atoi(*Value); }
		virtual float GetFloat() const override { return FCString::Atof(*Value); }
		virtual FString GetString() const override { return Value; }

	private:
		FString Value;
		FString Help;
		bool bIsFloat;
	};

	class FConsoleCommand : public IConsoleCommand
	{
	public:
		FConsoleCommand(const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& InCommand, const FString& InHelp) : Command(InCommand), Help(InHelp) {}
		virtual const FString& GetHelp() const override { return Help; }
		virtual bool Execute(const TArray<FString>& Args, UWorld* InWorld, FOutputDevice& OutputDevice) override
		{
			return Command.ExecuteIfBound(Args, InWorld, OutputDevice);
		}

	private:
		FConsoleCommandWithWorldArgsAndOutputDeviceDelegate Command;
		FString Help;
	};
}

IConsoleManager& IConsoleManager::Get()
{
	static IConsoleManager Singleton;
	return Singleton;
}

IConsoleObject* IConsoleManager::AddObject(const TCHAR* Name, IConsoleObject* Object)
{
	// A duplicate name keeps the first object: the new one is deleted and the existing one
	// returned, so callers must not use the pointer they passed in.
	if (IConsoleObject** Existing = Objects.Find(Name))
	{
		UE_LOG(LogConsoleManager, Warning, TEXT("Console object named '%s' already exists"), Name);
		delete Object;
		return *Existing;
	}
	Objects.Add(Name, Object);
	return Object;
}

IConsoleVariable* IConsoleManager::Register(const TCHAR* Name, const FString& DefaultValue, bool bIsFloat, const TCHAR* Help)
{
	// A null help text is stored as an empty string.
	return AddObject(Name, new FConsoleVariable(DefaultValue, bIsFloat, Help ? Help : TEXT("")))->AsVariable();
}

IConsoleCommand* IConsoleManager::RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command, uint32 Flags)
{
	return AddObject(Name, new FConsoleCommand(Command, Help ? Help : TEXT("")))->AsCommand();
}

IConsoleVariable* IConsoleManager::RegisterConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help, uint32 Flags)
{
	return Register(Name, FString::FromInt(DefaultValue), false, Help);
}

IConsoleVariable* IConsoleManager::RegisterConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help, uint32 Flags)
{
	// Marked float so that GetInt truncates the parsed float instead of reading the text as an
	// integer.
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
	// Every entry holding this pointer is removed, and the object is deleted only when at least
	// one was found, so an unregistered pointer is left alone.
	const int32 Removed = Objects.RemoveAll([Object](const TPair<FString, IConsoleObject*>& Pair) { return Pair.Value == Object; });
	if (Removed > 0) { delete Object; }
}

void IConsoleManager::UnregisterConsoleObject(const TCHAR* Name) { UnregisterConsoleObject(FindConsoleObject(Name)); }

bool IConsoleManager::ProcessUserConsoleInput(const TCHAR* Input)
{
	// Output goes to the global log, with no world.
	return ProcessUserConsoleInput(Input, *GLog, nullptr);
}

bool IConsoleManager::ProcessUserConsoleInput(const TCHAR* Input, FOutputDevice& Ar, UWorld* InWorld)
{
	FString Name, Value;
	const FString Text = FString(Input).TrimStartAndEnd();
	// For "Speed 2 3", Name is "Speed" and Value is "2 3". Input with no space leaves Value empty.
	if (!Text.Split(TEXT(" "), &Name, &Value)) { Name = Text; }
	IConsoleObject* Object = FindConsoleObject(*Name);
	if (IConsoleCommand* Command = Object ? Object->AsCommand() : nullptr)
	{
		TArray<FString> Args;
		// Repeated spaces produce no empty arguments.
		Value.ParseIntoArray(Args, TEXT(" "), true);
		// The command's own result is returned, which is false when its delegate is unbound.
		return Command->Execute(Args, InWorld, Ar);
	}
	IConsoleVariable* Variable = Object ? Object->AsVariable() : nullptr;
	if (!Variable) { return false; }
	// Empty or blank input after the name only logs the current value, and still counts as
	// handled.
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
