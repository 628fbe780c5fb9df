#include "PythonScriptPlugin.h"
#include "IncludePython.h"
#include "Modules/ModuleManager.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
	bool RunPython(const FString& Command)
	{
		return IPythonScriptPlugin::Get()->ExecPythonCommand(*Command);
	}

	// The entries of sys.path inside the project folder, in order.
	std::vector<std::string> ProjectEntriesOfSystemPath()
	{
		const std::string Root = TestProject::Root().string() + "/";
		std::vector<std::string> Entries;
		for (const py::handle Entry : py::list(py::module_::import("sys").attr("path")))
		{
			const std::string Text = Entry.cast<std::string>();
			if (Text.rfind(Root, 0) == 0) { Entries.push_back(Text); }
		}
		return Entries;
	}

	bool IsWorkingFolderOnSystemPath()
	{
		const py::object Path = py::module_::import("sys").attr("path");
		return Path.contains("") || Path.contains(py::module_::import("os").attr("getcwd")());
	}
}

// Before the first script runs, sys.path holds the Content/Python folders of the project and of each
// plug-in that has one, and not the working folder; shut-down takes them away, a restart adds them once.
TEST(PythonSystemPath, HoldsTheContentPythonFoldersOfTheProjectAndItsPluginsAndNotTheWorkingFolder)
{
	TestProject::Reset();
	TestProject::WriteFile("Content/Python/project_helper.py", TEXT("WHERE = 'project'"));
	TestProject::WriteFile("Plugins/Helper/Helper.uplugin", TEXT("{}"));
	TestProject::WriteFile("Plugins/Helper/Content/Python/plugin_helper.py", TEXT("WHERE = 'plug-in'"));
	TestProject::WriteFile("Plugins/Bare/Bare.uplugin", TEXT("{}"));
	TestProject::WriteFile("Plugins/Bare/Content/Readme.txt", TEXT("no Python folder here"));
	// A folder with a Content/Python but no descriptor is no plug-in.
	TestProject::WriteFile("Plugins/Loose/Content/Python/loose_helper.py", TEXT("WHERE = 'loose'"));
	TestProject::WriteFile("Elsewhere/stray_helper.py", TEXT("WHERE = 'working folder'"));
	ASSERT_EQ(chdir((TestProject::Root() / "Elsewhere").c_str()), 0);
	const std::string Root = TestProject::Root().string();
	const std::vector<std::string> Expected = { Root + "/Content/Python", Root + "/Plugins/Helper/Content/Python" };

	ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin")), nullptr);
	EXPECT_EQ(ProjectEntriesOfSystemPath(), Expected);
	EXPECT_FALSE(IsWorkingFolderOnSystemPath());
	FTestLogCapture Log;
	EXPECT_TRUE(RunPython(TEXT("import project_helper, plugin_helper; print(project_helper.WHERE, plugin_helper.WHERE)")));
	EXPECT_TRUE(Log.Contains(TEXT("LogPython"), ELogVerbosity::Log, TEXT("project plug-in")));
	EXPECT_FALSE(RunPython(TEXT("import stray_helper")));
	EXPECT_FALSE(RunPython(TEXT("import loose_helper")));

	FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin"));
	EXPECT_EQ(ProjectEntriesOfSystemPath(), std::vector<std::string>());
	ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin")), nullptr);
	EXPECT_EQ(ProjectEntriesOfSystemPath(), Expected);
	FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin"));
	TestProject::Reset();
}
