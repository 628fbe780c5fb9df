/*
 * Table-driven tests of FCsvParser: each case's text is parsed and its rows compared as nested
 * std::string vectors, and a second test checks the line reported for a quote that is never
 * closed, both by a parser object and by the static whole-text check.
 */
#include "Serialization/Csv/CsvParser.h"
#include <gtest/gtest.h>
#include <ostream>

namespace
{
	struct FCsvCase
	{
		const char* Label;
		const char* Text;
		std::vector<std::vector<std::string>> Rows;
	};

	// Turns every cell into std::string so a whole table compares with one EXPECT_EQ and prints
	// readably on failure.
	std::vector<std::vector<std::string>> Parse(const char* Text)
	{
		std::vector<std::vector<std::string>> Rows;
		const FCsvParser Parser{ FString(Text) };
		for (const TArray<FString>& Row : Parser.GetRows())
		{
			std::vector<std::string> Cells;
			for (const FString& Cell : Row) { Cells.push_back(Cell.ToStd()); }
			Rows.push_back(Cells);
		}
		return Rows;
	}
}

TEST(CsvParser, SplitsCellsAndLinesAsTheEngineReadsThem)
{
	const FCsvCase Cases[] = {
		{ "plain cells, CR LF", "a,b\r\nc,d\r\n", { { "a", "b" }, { "c", "d" } } },
		{ "LF and lone CR end lines", "a\nb\rc", { { "a" }, { "b" }, { "c" } } },
		{ "quoted comma and doubled quote", "\"x,y\",\"say \"\"hi\"\"\"", { { "x,y", "say \"hi\"" } } },
		{ "line breaks inside quotes", "\"one\r\ntwo\nthree\",z", { { "one\r\ntwo\nthree", "z" } } },
		{ "empty cells keep their place", ",,\r\n\"\",x,", { { "", "", "" }, { "", "x", "" } } },
		{ "empty lines are skipped", "a\r\n\r\n\nb", { { "a" }, { "b" } } },
		{ "unicode passes unchanged", "\xC3\xA9t\xC3\xA9,\xE6\x97\xA5", { { "\xC3\xA9t\xC3\xA9", "\xE6\x97\xA5" } } },
		{ "a byte-order mark is skipped", "\xEF\xBB\xBFName,v", { { "Name", "v" } } },
		{ "an open quote runs to the end", "\"abc,\r\ndef", { { "abc,\r\ndef" } } },
		{ "text after a closing quote joins the cell", "\"ab\"cd,e", { { "abcd", "e" } } },
		{ "a quote inside a bare cell is text", "ab\"c,d", { { "ab\"c", "d" } } },
	};
	for (const FCsvCase& Case : Cases)
	{
		EXPECT_EQ(Parse(Case.Text), Case.Rows) << Case.Label;
	}
}

TEST(CsvParser, ReportsTheLineOfAQuoteThatIsNeverClosed)
{
	const struct { const char* Label; const char* Text; int32 Line; } Cases[] = {
		{ "every quote closed", "a,\"b\r\nc\"\r\nd\r\n", INDEX_NONE },
		{ "open on the first line", "\"a,b\r\nc\r\n", 1 },
		{ "open after a quoted line break, CR LF counted once", "---,x\r\n\"one\r\ntwo\",1\r\nB,\"open\r\nC,3\r\n", 4 },
		{ "a quote inside a bare cell opens nothing", "ab\"c,d\r\n", INDEX_NONE },
		{ "a doubled quote before the end is text, not a close", "x\r\n\"ab\"\"", 2 },
		{ "three quotes: an escaped quote left open", "\"\"\"", 1 },
		{ "an empty quoted cell, then text", "\"\",x\r\n\"\"y\r\n", INDEX_NONE },
		{ "a quote after a closed cell's text is text", "\"ab\"c\"d,e\r\n", INDEX_NONE },
		{ "after a byte-order mark", "\xEF\xBB\xBF\"a\r\nb", 1 },
		{ "after a lone CR and an empty line", "a\r\rb,\"c\n", 3 },
	};
	// The check of a whole text before reading it row by row finds the same line as the parser.
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FCsvParser(FString(Case.Text)).GetUnclosedQuoteLine(), Case.Line) << Case.Label;
		EXPECT_EQ(FCsvParser::FindUnclosedQuoteLine(FString(Case.Text)), Case.Line) << Case.Label;
	}
}
