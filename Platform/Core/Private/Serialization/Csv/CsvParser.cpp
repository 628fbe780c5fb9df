#include "Serialization/Csv/CsvParser.h"

namespace
{
	bool IsLineBreak(TCHAR Character) { return Character == '\r' || Character == '\n'; }

	// Moves past one line break (CR LF counts as one).
	int32 SkipLineBreak(const FString& Text, int32 Index)
	{
		if (Text[Index] == '\r' && Index + 1 < Text.Len() && Text[Index + 1] == '\n') { return Index + 2; }
		return Index + 1;
	}

	// The line, counted from 1, that the index is on.
	int32 LineOf(const FString& Text, int32 End)
	{
		int32 Line = 1;
		for (int32 Index = 0; Index < End; Index = IsLineBreak(Text[Index]) ? SkipLineBreak(Text, Index) : Index + 1)
		{
			if (IsLineBreak(Text[Index])) { ++Line; }
		}
		return Line;
	}

	bool IsCellEnd(TCHAR Character) { return Character == ',' || IsLineBreak(Character); }

	// Where the text starts after a leading byte-order mark.
	int32 FirstIndex(const FString& Text)
	{
		return Text.Len() >= 3 && (uint8)Text[0] == 0xEF && (uint8)Text[1] == 0xBB && (uint8)Text[2] == 0xBF ? 3 : 0;
	}

	// Reads a quoted cell's text from just after its opening quote; returns the index after the
	// closing quote, INDEX_NONE when the quote is never closed.
	int32 ReadQuoted(const FString& Text, int32 Index, FString& OutCell)
	{
		while (Index < Text.Len())
		{
			const TCHAR Character = Text[Index];
			if (Character != '"')
			{
				OutCell.AppendChar(Character);
				++Index;
				continue;
			}
			if (Index + 1 < Text.Len() && Text[Index + 1] == '"')
			{
				OutCell.AppendChar('"');
				Index += 2;
				continue;
			}
			return Index + 1;
		}
		return INDEX_NONE;
	}
}

FCsvParser::FCsvParser(const FString& InSource)
{
	FRowReader Reader(InSource);
	TArray<FString> Row;
	while (Reader.ReadRow(Row)) { Rows.Add(MoveTemp(Row)); }
	UnclosedQuoteLine = Reader.GetUnclosedQuoteLine();
}

int32 FCsvParser::FindUnclosedQuoteLine(const FString& InSource)
{
	// A quote opens a quoted cell only where the cell is still empty: at the start or after a
	// separator (a quoted cell that held nothing cannot be followed by a quote: two quotes are
	// one quote's text). Quotes are found by search, the text between them is not looked at.
	const std::string_view Text = InSource.View();
	const size_t Start = (size_t)FirstIndex(InSource);
	for (size_t Quote = Text.find('"', Start); Quote != std::string_view::npos; Quote = Text.find('"', Quote + 1))
	{
		if (Quote != Start && !IsCellEnd(Text[Quote - 1])) { continue; }
		size_t Closing = Text.find('"', Quote + 1);
		while (Closing != std::string_view::npos && Closing + 1 < Text.size() && Text[Closing + 1] == '"')
		{
			Closing = Text.find('"', Closing + 2);
		}
		if (Closing == std::string_view::npos) { return LineOf(InSource, (int32)Quote); }
		Quote = Closing;
	}
	return INDEX_NONE;
}

FCsvParser::FRowReader::FRowReader(const FString& InSource) : Text(InSource), Index(FirstIndex(InSource)) {}

bool FCsvParser::FRowReader::ReadRow(TArray<FString>& OutRow)
{
	OutRow.Reset();
	FString Cell;
	bool bLineHasText = false;
	while (Index < Text.Len())
	{
		const TCHAR Character = Text[Index];
		if (Character == '"' && Cell.IsEmpty())
		{
			const int32 Closed = ReadQuoted(Text, Index + 1, Cell);
			if (Closed == INDEX_NONE)
			{
				UnclosedQuoteLine = LineOf(Text, Index);
				Index = Text.Len();
			}
			else { Index = Closed; }
			bLineHasText = true;
		}
		else if (Character == ',')
		{
			OutRow.Add(MoveTemp(Cell));
			Cell = FString();
			bLineHasText = true;
			++Index;
		}
		else if (IsLineBreak(Character))
		{
			Index = SkipLineBreak(Text, Index);
			if (bLineHasText)
			{
				OutRow.Add(MoveTemp(Cell));
				return true;
			}
		}
		else
		{
			Cell.AppendChar(Character);
			bLineHasText = true;
			++Index;
		}
	}
	if (bLineHasText)
	{
		OutRow.Add(MoveTemp(Cell));
		return true;
	}
	return false;
}
