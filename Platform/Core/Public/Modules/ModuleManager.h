#pragma once
#include "Modules/ModuleInterface.h"
#include "Containers/Map.h"
#include "Logging/LogMacros.h"
#include "UObject/NameTypes.h"
#include <functional>

// Loads modules by name: a shared library lib<Name>.so found on the search paths
// whose exported InitializeModule makes the module object, or an initializer that an
// in-process library registered. Libraries stay mapped after unloading, as an engine
// module image does, so their process-wide values outlive a module restart.
class CORE_API FModuleManager
{
public:
	typedef std::function<IModuleInterface*()> FInitializer;

	static FModuleManager& Get();
	// Modules still loaded when the process ends are let go without being shut down: one that a
	// library loads for itself when first needed (as Slate loads ImageWrapper) has no one to
	// unload it.
	~FModuleManager();

	IModuleInterface* LoadModule(const FName InModuleName);
	IModuleInterface& LoadModuleChecked(const FName InModuleName);
	bool UnloadModule(const FName InModuleName, bool bIsShutdown = false);
	// Shuts every loaded module down, the last loaded first.
	void UnloadModulesAtShutdown();
	bool IsModuleLoaded(const FName InModuleName) const;
	IModuleInterface* GetModule(const FName InModuleName) const;
	bool ModuleExists(const TCHAR* ModuleName) const;
	TArray<FName> GetLoadedModuleNames() const;

	void AddModuleSearchPath(const FString& Directory);
	// Makes a module loadable without a library of its own.
	void RegisterStaticModule(const FName InModuleName, FInitializer Initializer);

	template <typename TModuleInterface> static TModuleInterface* GetModulePtr(const FName ModuleName)
	{
		return static_cast<TModuleInterface*>(Get().GetModule(ModuleName));
	}
	template <typename TModuleInterface> static TModuleInterface& GetModuleChecked(const FName ModuleName)
	{
		IModuleInterface* Module = Get().GetModule(ModuleName);
		check(Module);
		return *static_cast<TModuleInterface*>(Module);
	}
	template <typename TModuleInterface> static TModuleInterface& LoadModuleChecked(const FName ModuleName)
	{
		return static_cast<TModuleInterface&>(Get().LoadModuleChecked(ModuleName));
	}
	template <typename TModuleInterface> static TModuleInterface* LoadModulePtr(const FName ModuleName)
	{
		return static_cast<TModuleInterface*>(Get().LoadModule(ModuleName));
	}

private:
	FInitializer FindInitializer(const FName InModuleName);

	struct FLoadedModule
	{
		FName Name;
		IModuleInterface* Module = nullptr;
	};
	TArray<FLoadedModule> LoadedModules;
	TArray<FString> SearchPaths;
	TMap<FName, FInitializer> StaticInitializers;
};

// Exports the entry point through which the module manager creates the module object.
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	extern "C" DLLEXPORT IModuleInterface* InitializeModule() { return new ModuleImplClass(); }
