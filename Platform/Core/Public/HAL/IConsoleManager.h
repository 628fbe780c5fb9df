#pragma once
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"

class UWorld;
class FOutputDevice;

enum EConsoleVariableFlags { ECVF_Default = 0, ECVF_Cheat = 1, ECVF_ReadOnly = 4, ECVF_SetByConsole = 0x5000000 };

class CORE_API IConsoleObject
{
public:
	virtual ~IConsoleObject() = default;
	virtual const FString& GetHelp() const = 0;
	virtual class IConsoleVariable* AsVariable() { return nullptr; }
	virtual class IConsoleCommand* AsCommand() { return nullptr; }
};

// A console command's handler: the words after the command's name, the world it runs in (null
// when there is none) and where it writes what it has to say.
DECLARE_DELEGATE_ThreeParams(FConsoleCommandWithWorldArgsAndOutputDeviceDelegate, const TArray<FString>&, UWorld*, FOutputDevice&);

class IConsoleCommand : public IConsoleObject
{
public:
	virtual bool Execute(const TArray<FString>& Args, UWorld* InWorld, FOutputDevice& OutputDevice) = 0;
	virtual IConsoleCommand* AsCommand() override { return this; }
};

class CORE_API IConsoleVariable : public IConsoleObject
{
public:
	virtual void Set(const TCHAR* Value, EConsoleVariableFlags SetBy = ECVF_SetByConsole) = 0;
	void Set(int32 Value, EConsoleVariableFlags SetBy = ECVF_SetByConsole) { Set(*FString::FromInt(Value), SetBy); }
	void Set(float Value, EConsoleVariableFlags SetBy = ECVF_SetByConsole) { Set(*FString::SanitizeFloat(Value), SetBy); }
	virtual int32 GetInt() const = 0;
	virtual float GetFloat() const = 0;
	virtual FString GetString() const = 0;
	virtual IConsoleVariable* AsVariable() override { return this; }
};

// Console variables and commands by name (names ignore case). Registering a taken name returns
// the existing object (null when it is of the other kind).
class CORE_API IConsoleManager
{
public:
	static IConsoleManager& Get();

	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default);
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default);
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const FString& DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default);
	IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command, uint32 Flags = ECVF_Default);
	IConsoleVariable* FindConsoleVariable(const TCHAR* Name) const;
	IConsoleObject* FindConsoleObject(const TCHAR* Name) const;
	void UnregisterConsoleObject(IConsoleObject* Object);
	void UnregisterConsoleObject(const TCHAR* Name);
	// Runs "Name Value" (sets a variable) or "Name" (logs its value), or "Name Args..." (runs a
	// command in the world, writing to Ar); false when the name is unknown.
	bool ProcessUserConsoleInput(const TCHAR* Input, FOutputDevice& Ar, UWorld* InWorld);
	// The same without a world, writing to the global log.
	bool ProcessUserConsoleInput(const TCHAR* Input);

private:
	IConsoleVariable* Register(const TCHAR* Name, const FString& DefaultValue, bool bIsFloat, const TCHAR* Help);
	IConsoleObject* AddObject(const TCHAR* Name, IConsoleObject* Object);
	TMap<FString, IConsoleObject*> Objects;
};

// Registers the variable for as long as the object lives (the module image that holds it).
template <typename T>
class TAutoConsoleVariable
{
public:
	TAutoConsoleVariable(const TCHAR* Name, const T& DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default)
		: Variable(IConsoleManager::Get().RegisterConsoleVariable(Name, DefaultValue, Help, Flags)) {}
	~TAutoConsoleVariable() { IConsoleManager::Get().UnregisterConsoleObject(Variable); }
	TAutoConsoleVariable(const TAutoConsoleVariable&) = delete;
	TAutoConsoleVariable& operator=(const TAutoConsoleVariable&) = delete;

	T GetValueOnGameThread() const;
	IConsoleVariable* AsVariable() const { return Variable; }
	IConsoleVariable* operator->() const { return Variable; }

private:
	IConsoleVariable* Variable;
};

// Registers the command for as long as the object lives.
class FAutoConsoleCommandWithWorldArgsAndOutputDevice
{
public:
	FAutoConsoleCommandWithWorldArgsAndOutputDevice(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command, uint32 Flags = ECVF_Default)
		: Command(IConsoleManager::Get().RegisterConsoleCommand(Name, Help, Command, Flags)) {}
	~FAutoConsoleCommandWithWorldArgsAndOutputDevice() { IConsoleManager::Get().UnregisterConsoleObject(Command); }
	FAutoConsoleCommandWithWorldArgsAndOutputDevice(const FAutoConsoleCommandWithWorldArgsAndOutputDevice&) = delete;
	FAutoConsoleCommandWithWorldArgsAndOutputDevice& operator=(const FAutoConsoleCommandWithWorldArgsAndOutputDevice&) = delete;

private:
	IConsoleCommand* Command;
};

template <> inline int32 TAutoConsoleVariable<int32>::GetValueOnGameThread() const { return Variable->GetInt(); }
template <> inline float TAutoConsoleVariable<float>::GetValueOnGameThread() const { return Variable->GetFloat(); }
template <> inline FString TAutoConsoleVariable<FString>::GetValueOnGameThread() const { return Variable->GetString(); }
