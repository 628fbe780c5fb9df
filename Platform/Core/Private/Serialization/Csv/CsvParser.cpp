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
	const FString& Text = InSource;
	int32 Index = 0;
	if (Text.Len() >= 3 && (uint8)Text[0] == 0xEF && (uint8)Text[1] == 0xBB && (uint8)Text[2] == 0xBF) { Index = 3; }

	TArray<FString> Row;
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
			Row.Add(MoveTemp(Cell));
			Cell = FString();
			bLineHasText = true;
			++Index;
		}
		else if (IsLineBreak(Character))
		{
			if (bLineHasText)
			{
				Row.Add(MoveTemp(Cell));
				Rows.Add(MoveTemp(Row));
			}
			Row = TArray<FString>();
			Cell = FString();
			bLineHasText = false;
			Index = SkipLineBreak(Text, Index);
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
		Row.Add(MoveTemp(Cell));
		Rows.Add(MoveTemp(Row));
	}
}
