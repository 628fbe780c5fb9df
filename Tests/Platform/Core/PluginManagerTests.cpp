/*
 * Checks plug-in discovery by building a project tree on disk under a temporary folder, pointing
 * the project directory at it with FScopedProjectDir, then querying the global plug-in manager.
 * DiscoveredNames collects every discovered plug-in name and sorts it, so tests can compare
 * against a fixed list.
 */
#include "CoreTestHelpers.h"
#include "Interfaces/IPluginManager.h"
#include <algorithm>

namespace
{
	std::vector<std::string> DiscoveredNames()
	{
		std::vector<std::string> Names;
		for (const TSharedRef<IPlugin>& Plugin : IPluginManager::Get().GetDiscoveredPlugins()) { Names.push_back(Plugin->GetName().ToStd()); }
		// Sorting makes the comparison independent of discovery order.
		std::sort(Names.begin(), Names.end());
		return Names;
	}
}

// A plug-in is a folder Plugins/<Name> holding <Name>.uplugin; a linked folder counts as the
// folder it points to, and its base folder is the path inside the project.
TEST(PluginManagerTest, FindsPluginsByTheirDescriptor)
{
	FTestTempFolder Temp;
	const FString Project = Temp / TEXT("Project");
	WriteRawFile(Project / TEXT("Plugins/Real/Real.uplugin"), "{}");
	WriteRawFile(Temp / TEXT("Elsewhere/Foo/Foo.uplugin"), "{}");
	// Foo's descriptor lives outside the project and is reachable only through this link.
	std::filesystem::create_directory_symlink(Temp.Path() / "Elsewhere" / "Foo", Temp.Path() / "Project" / "Plugins" / "Foo");
	// The descriptor name differs from its folder name, so this is not a plug-in.
	WriteRawFile(Project / TEXT("Plugins/NoDescriptor/Other.uplugin"), "{}");
	WriteRawFile(Project / TEXT("Plugins/Stray.uplugin"), "{}");
	// The link target "Gone" is never created.
	std::filesystem::create_directory_symlink(Temp.Path() / "Gone", Temp.Path() / "Project" / "Plugins" / "Dangling");
	FScopedProjectDir ProjectDir(Project);

	struct FCase { const char* Name; bool bFound; const char* BaseDir; };
	const FCase Cases[] = {
		{ "Real", true, "Project/Plugins/Real" },
		{ "Foo", true, "Project/Plugins/Foo" },
		{ "NoDescriptor", false, "" },
		{ "Stray", false, "" },
		{ "Dangling", false, "" },
		{ "Missing", false, "" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(Case.Name);
		ASSERT_EQ(Plugin.IsValid(), Case.bFound);
		if (Plugin.IsValid())
		{
			EXPECT_EQ(Plugin->GetName().ToStd(), Case.Name);
			// BaseDir is relative to Temp, e.g. Temp/Project/Plugins/Foo for the linked folder.
			EXPECT_EQ(Plugin->GetBaseDir(), Temp / Case.BaseDir);
			EXPECT_EQ(Plugin->GetContentDir(), (Temp / Case.BaseDir) / TEXT("Content"));
			EXPECT_TRUE(Plugin->IsEnabled());
		}
	}
	// None of the rejected folders show up in discovery either.
	EXPECT_EQ(DiscoveredNames(), (std::vector<std::string>{ "Foo", "Real" }));
}

TEST(PluginManagerTest, ProjectWithoutPluginsFolderHasNone)
{
	FTestTempFolder Temp;
	// "Bare" is never created, so the project has no Plugins folder.
	FScopedProjectDir ProjectDir(Temp / TEXT("Bare"));
	EXPECT_TRUE(DiscoveredNames().empty());
	EXPECT_FALSE(IPluginManager::Get().FindPlugin(TEXT("Anything")).IsValid());
	EXPECT_FALSE(IPluginManager::Get().FindPlugin(TEXT("")).IsValid());
}
