// The tool authors' guide (docs/ToolFiles.md) against the tables the plug-in works from: every
// widget type, key, event and placeholder it lists is one the code has, and every one the code has
// is listed. The guide's messages are compared with the code's log texts.
#include "CommandPlaceholders.h"
#include "ContextMenu.h"
#include "Mimic/MimicKeywords.h"
#include "Mimic/MimicToolHeader.h"
#include "Mimic/MimicWidgetTypes.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ToolFilesGuideTest
{
	using FGuideRow = std::vector<std::string>;
	using FGuideNames = std::set<std::string>;

	std::string GuideReadFile(const std::filesystem::path& Path)
	{
		std::ifstream File(Path, std::ios::binary);
		std::stringstream Text;
		Text << File.rdbuf();
		return Text.str();
	}

	const std::string& GuideText()
	{
		static const std::string Text = GuideReadFile(std::filesystem::path(KESTRIX_REPO_DIR) / "docs" / "ToolFiles.md");
		return Text;
	}

	std::string GuideTrim(const std::string& Text)
	{
		const size_t First = Text.find_first_not_of(' ');
		return First == std::string::npos ? std::string() : Text.substr(First, Text.find_last_not_of(' ') - First + 1);
	}

	// The body rows of the first table after the heading, each split into its cells. Cells hold no "|".
	std::vector<FGuideRow> GuideTable(const std::string& Heading)
	{
		std::vector<FGuideRow> Rows;
		std::istringstream Lines(GuideText());
		std::string Line;
		bool bUnderHeading = false;
		bool bInTable = false;
		int32 LineInTable = 0;
		while (std::getline(Lines, Line))
		{
			if (!bUnderHeading)
			{
				bUnderHeading = Line == Heading;
				continue;
			}
			if (Line.rfind("|", 0) != 0)
			{
				if (bInTable)
				{
					break;
				}
				continue;
			}
			bInTable = true;
			// The header row and its rule.
			if (LineInTable++ < 2)
			{
				continue;
			}
			// Rows are read by column number: a short row is padded with empty cells and reported.
			FGuideRow Cells;
			std::istringstream Parts(Line.substr(1, Line.size() - 2));
			std::string Cell;
			while (std::getline(Parts, Cell, '|'))
			{
				Cells.push_back(GuideTrim(Cell));
			}
			EXPECT_GE(Cells.size(), 3u) << "a row of the table under " << Heading << " has too few cells: " << Line;
			Cells.resize(std::max<size_t>(Cells.size(), 4));
			Rows.push_back(Cells);
		}
		EXPECT_FALSE(Rows.empty()) << "no table under " << Heading;
		return Rows;
	}

	// The texts between backticks of a cell, in order.
	std::vector<std::string> GuideQuoted(const std::string& Cell)
	{
		std::vector<std::string> Names;
		for (size_t Open = Cell.find('`'); Open != std::string::npos; Open = Cell.find('`', Open + 1))
		{
			const size_t Close = Cell.find('`', Open + 1);
			if (Close == std::string::npos)
			{
				break;
			}
			Names.push_back(Cell.substr(Open + 1, Close - Open - 1));
			Open = Close;
		}
		return Names;
	}

	std::string GuideOneQuoted(const std::string& Cell)
	{
		const std::vector<std::string> Names = GuideQuoted(Cell);
		EXPECT_EQ(Names.size(), 1u) << Cell;
		return Names.empty() ? std::string() : Names[0];
	}

	FGuideNames GuideQuotedSet(const std::string& Cell)
	{
		const std::vector<std::string> Names = GuideQuoted(Cell);
		return FGuideNames(Names.begin(), Names.end());
	}

	FGuideNames GuideNames(const TArray<FString>& Texts)
	{
		FGuideNames Names;
		for (const FString& Text : Texts)
		{
			Names.insert(Text.ToStd());
		}
		return Names;
	}

	std::string GuideJoin(const FGuideNames& Names)
	{
		std::string Text;
		for (const std::string& Name : Names)
		{
			Text += (Text.empty() ? "" : ", ") + Name;
		}
		return Text;
	}

	// One line per difference, so that a failure says what to add where.
	void ExpectGuideMatchesCode(const FGuideNames& Guide, const FGuideNames& Code, const std::string& What)
	{
		FGuideNames OnlyInGuide;
		FGuideNames OnlyInCode;
		std::set_difference(Guide.begin(), Guide.end(), Code.begin(), Code.end(), std::inserter(OnlyInGuide, OnlyInGuide.end()));
		std::set_difference(Code.begin(), Code.end(), Guide.begin(), Guide.end(), std::inserter(OnlyInCode, OnlyInCode.end()));
		EXPECT_TRUE(OnlyInGuide.empty()) << What << ": the guide lists what the code does not have: " << GuideJoin(OnlyInGuide);
		EXPECT_TRUE(OnlyInCode.empty()) << What << ": the guide does not list: " << GuideJoin(OnlyInCode);
	}

	// "Type event placeholders" lines, one per event of a type.
	std::string GuideEventLine(const std::string& Type, const std::string& Event, const FGuideNames& Placeholders)
	{
		return Type + " " + Event + " (" + GuideJoin(Placeholders) + ")";
	}

	FGuideNames CodeTypeEventLines()
	{
		FGuideNames Lines;
		for (const FMimicWidgetType& Type : GetMimicWidgetTypes())
		{
			for (const FMimicEventKey& Event : Type.Events)
			{
				Lines.insert(GuideEventLine(Type.Key.ToStd(), Event.Key.ToStd(), GuideNames(Event.Placeholders)));
			}
		}
		return Lines;
	}

	// Every key a widget object may hold by the code's tables: the keys the key table names, the
	// types' own keys and events, and the two structural keys.
	FGuideNames CodeWidgetKeys()
	{
		FGuideNames Keys = GuideNames(GetMimicKeyNames());
		for (const FMimicWidgetType& Type : GetMimicWidgetTypes())
		{
			Keys.erase(Type.Key.ToStd());
		}
		return Keys;
	}

	FGuideNames CodeOwnKeysAndEvents()
	{
		FGuideNames Keys;
		for (const FMimicWidgetType& Type : GetMimicWidgetTypes())
		{
			const FGuideNames Own = GuideNames(Type.OwnKeys);
			Keys.insert(Own.begin(), Own.end());
			for (const FMimicEventKey& Event : Type.Events)
			{
				Keys.insert(Event.Key.ToStd());
			}
		}
		return Keys;
	}
}

TEST(ToolFilesGuide, WidgetTypesAndTheirOwnKeysAreTheTypeRows)
{
	using namespace ToolFilesGuideTest;
	FGuideNames GuideRows;
	for (const FGuideRow& Row : GuideTable("### Widget types"))
	{
		GuideRows.insert(GuideOneQuoted(Row[0]) + ": " + GuideJoin(GuideQuotedSet(Row[3])));
	}
	FGuideNames CodeRows;
	for (const FMimicWidgetType& Type : GetMimicWidgetTypes())
	{
		CodeRows.insert(Type.Key.ToStd() + ": " + GuideJoin(GuideNames(Type.OwnKeys)));
	}
	ExpectGuideMatchesCode(GuideRows, CodeRows, "widget types with their own keys");
}

TEST(ToolFilesGuide, EventsWithTheirPlaceholdersAreTheTypeRows)
{
	using namespace ToolFilesGuideTest;
	FGuideNames GuideLines;
	for (const FGuideRow& Row : GuideTable("### Events"))
	{
		GuideLines.insert(GuideEventLine(GuideOneQuoted(Row[0]), GuideOneQuoted(Row[1]), GuideQuotedSet(Row[2])));
	}
	ExpectGuideMatchesCode(GuideLines, CodeTypeEventLines(), "events");
}

TEST(ToolFilesGuide, CommonKeysAreTheAttributeKeys)
{
	using namespace ToolFilesGuideTest;
	FGuideNames GuideKeys;
	for (const FGuideRow& Row : GuideTable("### Common keys"))
	{
		GuideKeys.insert(GuideOneQuoted(Row[0]));
	}
	ExpectGuideMatchesCode(GuideKeys, GuideNames(DecorateKeys), "common keys");
}

// What a widget object may hold is documented somewhere: a common key, an own key or event of a
// type, a structural key, or a key the key table lets through without effect.
TEST(ToolFilesGuide, EveryKeyTheKeyTableNamesIsDocumented)
{
	using namespace ToolFilesGuideTest;
	FGuideNames Documented = { "Aka", "Slots", "Content" };
	for (const FGuideRow& Row : GuideTable("### Common keys"))
	{
		Documented.insert(GuideOneQuoted(Row[0]));
	}
	const FGuideNames OwnKeys = CodeOwnKeysAndEvents();
	Documented.insert(OwnKeys.begin(), OwnKeys.end());
	FGuideNames LetThrough;
	for (const FGuideRow& Row : GuideTable("### Keys the key table lets through"))
	{
		LetThrough.insert(GuideOneQuoted(Row[0]));
	}
	FGuideNames Undocumented;
	for (const std::string& Key : CodeWidgetKeys())
	{
		if (!Documented.count(Key))
		{
			Undocumented.insert(Key);
		}
	}
	ExpectGuideMatchesCode(LetThrough, Undocumented, "keys the key table lets through");
}

namespace ToolFilesGuideTest
{
	// The guide's table under Heading, each key with the placeholders its command gets, against the
	// code's table of such keys.
	template <typename FKeyRow>
	void ExpectKeyTableMatches(const char* Heading, const TArray<FKeyRow>& CodeKeys, const char* What)
	{
		FGuideNames GuideRows;
		for (const FGuideRow& Row : GuideTable(Heading))
		{
			GuideRows.insert(GuideOneQuoted(Row[0]) + " (" + GuideJoin(GuideQuotedSet(Row[3])) + ")");
		}
		FGuideNames CodeRows;
		for (const FKeyRow& Key : CodeKeys)
		{
			CodeRows.insert(std::string(Key.Name) + " (" + GuideJoin(GuideNames(Key.Placeholders)) + ")");
		}
		ExpectGuideMatchesCode(GuideRows, CodeRows, What);
	}
}

TEST(ToolFilesGuide, HeaderKeysWithTheirPlaceholdersAreTheHeaderTable)
{
	ToolFilesGuideTest::ExpectKeyTableMatches("### The header keys", GetToolHeaderKeys(), "header keys");
}

TEST(ToolFilesGuide, MenuKeysWithTheirPlaceholdersAreTheMenuTable)
{
	ToolFilesGuideTest::ExpectKeyTableMatches("### Menu entry keys", GetMenuKeys(), "menu keys");
}

TEST(ToolFilesGuide, PlaceholdersAreThoseTheTablesFill)
{
	using namespace ToolFilesGuideTest;
	FGuideNames GuidePlaceholders;
	for (const FGuideRow& Row : GuideTable("### Placeholders"))
	{
		GuidePlaceholders.insert(GuideOneQuoted(Row[0]));
	}
	FGuideNames CodePlaceholders;
	for (const FMimicWidgetType& Type : GetMimicWidgetTypes())
	{
		for (const FMimicEventKey& Event : Type.Events)
		{
			const FGuideNames Names = GuideNames(Event.Placeholders);
			CodePlaceholders.insert(Names.begin(), Names.end());
		}
	}
	for (const FToolHeaderKey& Key : GetToolHeaderKeys())
	{
		const FGuideNames Names = GuideNames(Key.Placeholders);
		CodePlaceholders.insert(Names.begin(), Names.end());
	}
	for (const FMenuKey& Key : GetMenuKeys())
	{
		const FGuideNames Names = GuideNames(Key.Placeholders);
		CodePlaceholders.insert(Names.begin(), Names.end());
	}
	ExpectGuideMatchesCode(GuidePlaceholders, CodePlaceholders, "placeholders");
}

namespace ToolFilesGuideTest
{
	// Every text literal of the plug-in's sources, with the C escapes of quotes and backslashes
	// undone, and each also without a leading "%s".
	FGuideNames SourceTextLiterals()
	{
		FGuideNames Literals;
		const std::regex Literal(R"re(TEXT\("((?:[^"\\]|\\.)*)"\))re");
		for (const auto& Entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(KESTRIX_REPO_DIR) / "Source" / "Kestrix"))
		{
			if (Entry.path().extension() != ".cpp")
			{
				continue;
			}
			const std::string Text = GuideReadFile(Entry.path());
			for (std::sregex_iterator It(Text.begin(), Text.end(), Literal), End; It != End; ++It)
			{
				std::string Unescaped;
				const std::string Raw = (*It)[1];
				for (size_t Index = 0; Index < Raw.size(); ++Index)
				{
					Unescaped += Raw[Index] == '\\' && Index + 1 < Raw.size() ? Raw[++Index] : Raw[Index];
				}
				Literals.insert(Unescaped);
				// The builder's lines start with their indentation.
				if (Unescaped.rfind("%s", 0) == 0)
				{
					Literals.insert(Unescaped.substr(2));
				}
			}
		}
		return Literals;
	}
}

TEST(ToolFilesGuide, EveryTroubleshootingMessageIsALogTextOfThePlugin)
{
	using namespace ToolFilesGuideTest;
	const FGuideNames Literals = SourceTextLiterals();
	for (const FGuideRow& Row : GuideTable("## Troubleshooting"))
	{
		// The message as the guide quotes it, its closing blank included.
		const size_t Open = Row[0].find('`');
		const size_t Close = Row[0].rfind('`');
		ASSERT_NE(Open, Close) << Row[0];
		const std::string Message = Row[0].substr(Open + 1, Close - Open - 1);
		EXPECT_TRUE(Literals.count(Message)) << "no log text of the plug-in reads \"" << Message << "\"";
	}
}
