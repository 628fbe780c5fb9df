/*
 * Keeps the loaded modules in load order and finds a module's initializer among static
 * registrations first, then as the InitializeModule export of lib<Name>.so in the search paths and
 * in this library's folder. LoadModule creates and starts a module once; UnloadModule stops and
 * deletes one, and shutdown unloads them last loaded first.
 */
#include "Modules/ModuleManager.h"
#include "Misc/Paths.h"
#include "HAL/FileManager.h"
#include <dlfcn.h>

namespace
{
	// The folder of this library: module libraries are built beside it.
	FString OwnLibraryDirectory()
	{
		Dl_info Info;
		// dladdr on a function of this library yields the file the library was loaded from.
		if (dladdr(reinterpret_cast<void*>(&OwnLibraryDirectory), &Info) && Info.dli_fname)
		{
			return FPaths::GetPath(FPaths::ConvertRelativePathToFull(FString(Info.dli_fname)));
		}
		return FString();
	}
}

FModuleManager& FModuleManager::Get()
{
	static FModuleManager Singleton;
	return Singleton;
}

FModuleManager::~FModuleManager()
{
	for (const FLoadedModule& Entry : LoadedModules)
	{
		// Modules still listed are deleted without ShutdownModule or PreUnloadCallback.
		delete Entry.Module;
	}
}

void FModuleManager::AddModuleSearchPath(const FString& Directory) { SearchPaths.AddUnique(Directory); }

void FModuleManager::RegisterStaticModule(const FName InModuleName, FInitializer Initializer)
{
	StaticInitializers.Add(InModuleName, std::move(Initializer));
}

FModuleManager::FInitializer FModuleManager::FindInitializer(const FName InModuleName)
{
	if (const FInitializer* Static = StaticInitializers.Find(InModuleName)) { return *Static; }
	TArray<FString> Directories = SearchPaths;
	// The library's own folder is tried after every added path. The first folder holding the file
	// decides, and a load or export failure there does not go on to later folders.
	Directories.AddUnique(OwnLibraryDirectory());
	for (const FString& Directory : Directories)
	{
		const FString Path = Directory / FString::Printf(TEXT("lib%s.so"), *InModuleName.ToString());
		if (!IFileManager::Get().FileExists(*Path)) { continue; }
		// Lazily bound, as the engine loads its modules: a function's symbol is looked up when it is
		// first called, not all of them at load (which was much of the editor's start).
		void* Handle = dlopen(*Path, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
		if (!Handle)
		{
			UE_LOG(LogModuleManager, Error, TEXT("Can't load module library %s: %s"), *Path, dlerror());
			return nullptr;
		}
		using FEntryPoint = IModuleInterface* (*)();
		FEntryPoint EntryPoint = reinterpret_cast<FEntryPoint>(dlsym(Handle, "InitializeModule"));
		if (!EntryPoint)
		{
			UE_LOG(LogModuleManager, Error, TEXT("Module library %s exports no InitializeModule"), *Path);
			return nullptr;
		}
		return EntryPoint;
	}
	return nullptr;
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	// A module loads once; a second call returns the same object without starting it again.
	if (IModuleInterface* Existing = GetModule(InModuleName)) { return Existing; }
	FInitializer Initializer = FindInitializer(InModuleName);
	if (!Initializer)
	{
		UE_LOG(LogModuleManager, Warning, TEXT("No module named '%s' can be found"), *InModuleName.ToString());
		return nullptr;
	}
	IModuleInterface* Module = Initializer();
	// A null module from its initializer is not listed and logs nothing.
	if (!Module) { return nullptr; }
	// Listed before start-up, as the engine does, so that start-up code can find its own module.
	LoadedModules.Add({ InModuleName, Module });
	Module->StartupModule();
	return Module;
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	IModuleInterface* Module = LoadModule(InModuleName);
	check(Module);
	return *Module;
}

bool FModuleManager::UnloadModule(const FName InModuleName, bool bIsShutdown)
{
	const int32 Index = LoadedModules.IndexOfByPredicate([&InModuleName](const FLoadedModule& Entry) { return Entry.Name == InModuleName; });
	if (Index == INDEX_NONE) { return false; }
	IModuleInterface* Module = LoadedModules[Index].Module;
	Module->PreUnloadCallback();
	Module->ShutdownModule();
	// Looked up again by pointer, since PreUnloadCallback or ShutdownModule may load or unload
	// other modules and shift Index.
	LoadedModules.RemoveAt(LoadedModules.IndexOfByPredicate([Module](const FLoadedModule& Entry) { return Entry.Module == Module; }));
	delete Module;
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	// Always takes the last entry, so modules go down in reverse load order and any loaded during
	// shutdown go first.
	while (!LoadedModules.IsEmpty()) { UnloadModule(LoadedModules.Last().Name, true); }
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const { return GetModule(InModuleName) != nullptr; }

IModuleInterface* FModuleManager::GetModule(const FName InModuleName) const
{
	const FLoadedModule* Found = LoadedModules.FindByPredicate([&InModuleName](const FLoadedModule& Entry) { return Entry.Name == InModuleName; });
	return Found ? Found->Module : nullptr;
}

bool FModuleManager::ModuleExists(const TCHAR* ModuleName) const
{
	// May dlopen the library to find its export, and the library then stays mapped, but no module
	// is created.
	return const_cast<FModuleManager*>(this)->FindInitializer(FName(ModuleName)) != nullptr;
}

TArray<FName> FModuleManager::GetLoadedModuleNames() const
{
	TArray<FName> Names;
	for (const FLoadedModule& Entry : LoadedModules) { Names.Add(Entry.Name); }
	return Names;
}
