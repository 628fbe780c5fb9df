#pragma once
#include "CoreMinimal.h"

class PROJECTS_API IPlugin
{
public:
	virtual ~IPlugin() = default;
	virtual const FString& GetName() const = 0;
	// The plug-in's folder, where its descriptor lies.
	virtual const FString& GetBaseDir() const = 0;
	virtual FString GetContentDir() const { return GetBaseDir() / TEXT("Content"); }
	virtual bool IsEnabled() const { return true; }
};

// Plug-ins are the folders Plugins/<Name> of the project that hold a <Name>.uplugin descriptor.
class PROJECTS_API IPluginManager
{
public:
	static IPluginManager& Get();
	TSharedPtr<IPlugin> FindPlugin(const FString& Name);
	TArray<TSharedRef<IPlugin>> GetDiscoveredPlugins();
};
