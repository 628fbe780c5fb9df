// The module's two build declarations, the engine's Build.cs and our CMake one, name the same
// public and private dependencies.
#include <gtest/gtest.h>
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
