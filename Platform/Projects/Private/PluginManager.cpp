/*
 * Finds the project's plug-ins on disk: FindPlugin checks for one name's descriptor file, and
 * GetDiscoveredPlugins tries that for each folder under the plug-ins directory. Nothing is cached;
 * each call builds new plug-in objects.
 */
#include "Interfaces/IPluginManager.h"
#include "Misc/Paths.h"
#include "HAL/FileManager.h"
#include <filesystem>

namespace
{
	class FDiscoveredPlugin : public IPlugin
	{
	public:
		FDiscoveredPlugin(const FString& InName, const FString& InBaseDir) : Name(InName), BaseDir(InBaseDir) {}
		virtual const FString& GetName() const override { return Name; }
		virtual const FString& GetBaseDir() const override { return BaseDir; }

	private:
		FString Name;
		FString BaseDir;
	};
}

IPluginManager& IPluginManager::Get()
{
	static IPluginManager Singleton;
	return Singleton;
}

TArray<TSharedRef<IPlugin>> IPluginManager::GetDiscoveredPlugins()
{
	TArray<TSharedRef<IPlugin>> Plugins;
	std::error_code Error;
	// A missing or unreadable plug-ins directory sets Error and yields no entries, so the list
	// comes back empty.
	for (const auto& Entry : std::filesystem::directory_iterator(*FPaths::ProjectPluginsDir(), Error))
	{
		// A linked plug-in folder counts as the folder it points to.
		if (!Entry.is_directory(Error)) { continue; }
		if (TSharedPtr<IPlugin> Plugin = FindPlugin(FString(Entry.path().filename().string()))) { Plugins.Add(Plugin.ToSharedRef()); }
	}
	return Plugins;
}

TSharedPtr<IPlugin> IPluginManager::FindPlugin(const FString& Name)
{
	// For the name Foo this is <plugins dir>/Foo/Foo.uplugin, and the base dir becomes the folder
	// holding it.
	const FString Descriptor = FPaths::ProjectPluginsDir() / Name / Name + TEXT(".uplugin");
	if (!IFileManager::Get().FileExists(*Descriptor)) { return nullptr; }
	return MakeShared<FDiscoveredPlugin>(Name, FPaths::GetPath(Descriptor));
}
