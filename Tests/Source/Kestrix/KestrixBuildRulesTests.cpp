// The module's two build declarations, the engine's Build.cs and our CMake one, name the same
// public and private dependencies, and the plug-in descriptor enables every engine plug-in whose
// modules the Build.cs names.
#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace
{
	std::string ReadRepoFile(const std::string& RelativePath)
	{
		std::ifstream Stream(std::string(KESTRIX_REPO_DIR) + "/" + RelativePath, std::ios::binary);
		return std::string((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
	}

	std::set<std::string> Words(const std::string& Text, const std::regex& Word)
	{
		std::set<std::string> Found;
		for (std::sregex_iterator It(Text.begin(), Text.end(), Word), End; It != End; ++It) { Found.insert((*It)[1].str()); }
		return Found;
	}

	// The names listed after PUBLIC or PRIVATE in the CMake declaration kestrix_module(Kestrix ...).
	std::set<std::string> CMakeDependencies(const std::string& Section)
	{
		const std::string Text = ReadRepoFile("Source/Kestrix/CMakeLists.txt");
		std::smatch Declaration;
		if (!std::regex_search(Text, Declaration, std::regex(R"(kestrix_module\(Kestrix([^)]*)\))"))) { return {}; }
		std::set<std::string> Found;
		std::string Current;
		std::istringstream Body(Declaration[1].str());
		for (std::string Word; Body >> Word;)
		{
			if (Word == "PUBLIC" || Word == "PRIVATE") { Current = Word; }
			else if (Current == Section) { Found.insert(Word); }
		}
		return Found;
	}

	// The quoted names added to PublicDependencyModuleNames or PrivateDependencyModuleNames in the Build.cs.
	std::set<std::string> BuildCsDependencies(const std::string& ListName)
	{
		const std::string Text = ReadRepoFile("Source/Kestrix/Kestrix.Build.cs");
		std::smatch List;
		if (!std::regex_search(Text, List, std::regex(ListName + R"(\.AddRange\(new string\[\]\s*\{([^}]*)\})"))) { return {}; }
		return Words(List[1].str(), std::regex(R"re("([A-Za-z0-9]+)")re"));
	}

	// Every module the Build.cs may name, and the engine plug-in that holds it (null: a module of
	// the engine itself, always there). A new dependency must be added here, so that nobody forgets
	// to ask whether the descriptor has to enable its plug-in.
	const struct
	{
		const char* Module;
		const char* Plugin;
	} ModulePlugins[] = {
		{ "Core", nullptr }, { "CoreUObject", nullptr }, { "Engine", nullptr }, { "AssetRegistry", nullptr },
		{ "RenderCore", nullptr }, { "ApplicationCore", nullptr }, { "DesktopPlatform", nullptr }, { "Projects", nullptr },
		{ "Json", nullptr }, { "ImageWrapper", nullptr }, { "SlateCore", nullptr }, { "Slate", nullptr },
		{ "AppFramework", nullptr }, { "EditorWidgets", nullptr }, { "PropertyEditor", nullptr }, { "UnrealEd", nullptr },
		{ "TargetPlatform", nullptr }, { "Landscape", nullptr }, { "LandscapeEditor", nullptr }, { "MainFrame", nullptr },
		{ "ContentBrowser", nullptr }, { "AssetTools", nullptr }, { "LevelEditor", nullptr }, { "MaterialEditor", nullptr },
		{ "ProceduralMeshComponent", "ProceduralMeshComponent" },
		{ "PythonScriptPlugin", "PythonScriptPlugin" },
		{ "EditorScriptingUtilities", "EditorScriptingUtilities" },
	};

	// The names of the plug-ins the descriptor lists with "Enabled": true.
	std::set<std::string> EnabledPlugins()
	{
		const std::string Text = ReadRepoFile("Kestrix.uplugin");
		std::smatch List;
		if (!std::regex_search(Text, List, std::regex(R"("Plugins"\s*:\s*\[([^\]]*)\])"))) { return {}; }
		const std::string Entries = List[1].str();
		std::set<std::string> Enabled;
		const std::regex EntryPattern(R"(\{([^}]*)\})");
		for (std::sregex_iterator It(Entries.begin(), Entries.end(), EntryPattern), End; It != End; ++It)
		{
			const std::string Entry = (*It)[1].str();
			std::smatch Name;
			if (std::regex_search(Entry, Name, std::regex(R"re("Name"\s*:\s*"([^"]*)")re")) && std::regex_search(Entry, std::regex(R"("Enabled"\s*:\s*true)")))
			{
				Enabled.insert(Name[1].str());
			}
		}
		return Enabled;
	}
}

TEST(KestrixBuildRules, BuildCsNamesTheDependenciesOfTheCMakeDeclaration)
{
	const std::set<std::string> Public = CMakeDependencies("PUBLIC");
	const std::set<std::string> Private = CMakeDependencies("PRIVATE");
	ASSERT_FALSE(Public.empty());
	ASSERT_FALSE(Private.empty());
	EXPECT_EQ(BuildCsDependencies("PublicDependencyModuleNames"), Public);
	EXPECT_EQ(BuildCsDependencies("PrivateDependencyModuleNames"), Private);
}

TEST(KestrixBuildRules, DescriptorEnablesThePluginOfEveryModuleTheBuildCsNames)
{
	std::set<std::string> Modules = BuildCsDependencies("PublicDependencyModuleNames");
	const std::set<std::string> Private = BuildCsDependencies("PrivateDependencyModuleNames");
	Modules.insert(Private.begin(), Private.end());
	ASSERT_FALSE(Modules.empty());
	std::set<std::string> Needed;
	for (const std::string& Module : Modules)
	{
		const auto* Row = std::find_if(std::begin(ModulePlugins), std::end(ModulePlugins), [&Module](const auto& Candidate) { return Module == Candidate.Module; });
		ASSERT_NE(Row, std::end(ModulePlugins)) << Module << " is not in the table: is it a module of the engine or of one of its plug-ins?";
		if (Row->Plugin) { Needed.insert(Row->Plugin); }
	}
	EXPECT_EQ(EnabledPlugins(), Needed) << "Kestrix.uplugin enables exactly the plug-ins the Build.cs needs";
}
