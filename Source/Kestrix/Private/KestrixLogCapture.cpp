/*
 * Captures log output into a ring of styled records. Serialize hands each message to
 * AppendRecords, which picks one style for the whole message, splits it into lines, expands tabs
 * and cuts each line into pieces sized to MaxRecordLength. Only the message's first piece carries
 * the formatted prefix. Each piece goes through FKestrixLogRecords::AddPiece, which gets a slot
 * from NextSlot under RecordLimit and reuses the storage of the displaced record when nothing else
 * holds it. The destructor detaches the device from GLog.
 */
#include "KestrixLogCapture.h"
#include <algorithm>

namespace
{
	const FName StyleCommand(TEXT("Log.Command"));
	const FName StyleError(TEXT("Log.Error"));
	const FName StyleWarning(TEXT("Log.Warning"));
	const FName StyleNormal(TEXT("Log.Normal"));

	// Whether Word, which ends with a colon, occurs in Text, comparing A-Z without case. Only the
	// colons of the text are candidates, so a line without any is passed over at once.
	bool ContainsColonWordIgnoringCase(std::string_view Text, std::string_view Word)
	{
		// Word must not be empty. A colon that ends Word sits at index Word.size()-1 or later, and
		// the candidate starts Word.size()-1 before that colon; e.g. for "Error:" in "x error: y",
		// the colon at 7 gives Start 2.
		for (size_t Colon = Text.find(':', Word.size() - 1); Colon != std::string_view::npos; Colon = Text.find(':', Colon + 1))
		{
			const size_t Start = Colon + 1 - Word.size();
			size_t Index = 0;
			while (Index < Word.size() && FChar::ToLower(Text[Start + Index]) == FChar::ToLower(Word[Index]))
			{
				++Index;
			}
			if (Index == Word.size())
			{
				return true;
			}
		}
		return false;
	}

	const FName& ChooseStyle(std::string_view Text, ELogVerbosity::Type Verbosity, const FName& Category)
	{
		// Command-category lines get the command style whatever their text. Error is tested before
		// warning, so a line with both words is styled as an error.
		if (Category == NAME_Cmd)
		{
			return StyleCommand;
		}
		if (Verbosity == ELogVerbosity::Error || ContainsColonWordIgnoringCase(Text, "Error:"))
		{
			return StyleError;
		}
		if (Verbosity == ELogVerbosity::Warning || ContainsColonWordIgnoringCase(Text, "Warning:"))
		{
			return StyleWarning;
		}
		return StyleNormal;
	}

	// Calls Visit with each line of Text, without its end: lines end at LF, CR or CR LF.
	template <typename VisitorType>
	void ForEachLine(std::string_view Text, VisitorType Visit)
	{
		size_t LineBegin = 0;
		for (size_t Index = 0; Index < Text.size(); ++Index)
		{
			const TCHAR C = Text[Index];
			if (C != '\r' && C != '\n')
			{
				continue;
			}
			// A CR LF pair ends one line, not two. The empty text after a final line end is still
			// visited, and the caller's empty check drops it.
			Visit(Text.substr(LineBegin, Index - LineBegin));
			if (C == '\r' && Index + 1 < Text.size() && Text[Index + 1] == '\n')
			{
				++Index;
			}
			LineBegin = Index + 1;
		}
		Visit(Text.substr(LineBegin));
	}
}

FKestrixLogRecords::FRecord* FKestrixLogRecords::NextSlot(int32 Limit)
{
	// Below the limit, or with no limit, the ring grows; it is unwrapped first so the new slot at
	// the end is the newest.
	if (Limit < 0 || Slots.Num() < Limit)
	{
		Unwrap();
		return &Slots.Add_GetRef(FRecord());
	}
	// E.g. Limit 3 with 5 slots: after unwrapping, the first 5-2=3 are removed, the 2 newest stay
	// and the new slot makes 3. With Limit 0 every slot goes and null is returned.
	if (Slots.Num() > Limit || Limit == 0)
	{
		// The limit shrank: keep the newest Limit - 1, then the new one.
		Unwrap();
		Slots.RemoveAt(0, Slots.Num() - FMath::Max(0, Limit - 1));
		return Limit > 0 ? &Slots.Add_GetRef(FRecord()) : nullptr;
	}
	// A full ring at the limit returns the head slot, which holds the oldest record, for
	// overwriting, and Head moves on to the next oldest.
	FRecord* Slot = &Slots[Head];
	Head = Wrap(Head + 1);
	return Slot;
}

void FKestrixLogRecords::AddPiece(std::string_view Prefix, std::string_view Piece, uint8 Verbosity, int8 CategoryStartIndex, const FName& Category,
	const FName& Style, int32 Limit)
{
	FRecord* Slot = NextSlot(Limit);
	if (!Slot)
	{
		return;
	}
	// The record is reused only when this slot is its sole holder and it is the sole holder of its
	// message, so a reader that kept either one sees no change.
	const bool bReusable = Slot->IsValid() && Slot->IsUnique() && (*Slot)->Message.IsUnique();
	TSharedRef<FString> Message = bReusable ? (*Slot)->Message : MakeShared<FString>();
	Message->Reset();
	Message->Reserve((int32)(Prefix.size() + Piece.size()));
	Message->Append(Prefix.data(), (int32)Prefix.size());
	Message->Append(Piece.data(), (int32)Piece.size());
	if (bReusable)
	{
		FKestrixLogRecord& Record = **Slot;
		Record.Verbosity = Verbosity;
		Record.CategoryStartIndex = CategoryStartIndex;
		Record.Category = Category;
		Record.Style = Style;
	}
	else
	{
		*Slot = MakeShared<FKestrixLogRecord>(Message, Verbosity, CategoryStartIndex, Category, Style);
	}
}

void FKestrixLogRecords::Empty()
{
	Slots.Empty();
	Head = 0;
}

void FKestrixLogRecords::Unwrap()
{
	if (Head != 0)
	{
		std::rotate(Slots.begin(), Slots.begin() + Head, Slots.end());
		Head = 0;
	}
}

FKestrixLogCapture::FKestrixLogCapture(int32 InRecordLimit)
	: RecordLimit(InRecordLimit)
{
}

FKestrixLogCapture::~FKestrixLogCapture()
{
	if (GLog)
	{
		GLog->RemoveOutputDevice(this);
	}
}

void FKestrixLogCapture::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	AppendRecords(V, Verbosity, Category, Records);
}

bool FKestrixLogCapture::AppendRecords(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, FKestrixLogRecords& OutRecords) const
{
	// SetColor messages carry no text to capture and are dropped.
	if (Verbosity == ELogVerbosity::SetColor || !V)
	{
		return false;
	}
	const std::string_view Text(V);
	const FName& Style = ChooseStyle(Text, Verbosity, Category);
	bool bAddedRecords = false;
	// Lines with tabs are expanded into this buffer.
	FString Expanded;
	ForEachLine(Text, [&](std::string_view Line)
	{
		if (Line.empty())
		{
			return;
		}
		if (Line.find('\t') != std::string_view::npos)
		{
			// Tabs become spaces at 4-column stops; Expanded outlives the Line view for the rest
			// of this line's pass.
			Expanded = FString(Line).ConvertTabsToSpaces(4);
			Line = Expanded.View();
		}
		const int32 LineLength = (int32)Line.size();
		int32 Start = 0;
		while (Start < LineLength)
		{
			const int32 CharactersLeft = LineLength - Start;
			int32 PieceLength;
			if (!bAddedRecords)
			{
				int32 CategoryStartIndex = INDEX_NONE;
				// The prefix is formatted only for the message's first piece, with local time, and
				// reports where the category starts in it.
				const FString Prefix = FOutputDeviceHelper::FormatLogLine(Verbosity, Category, nullptr, ELogTimes::Local, -1.0, &CategoryStartIndex);
				// A prefix as long as a whole record still lets the line advance.
				PieceLength = FMath::Max(1, FMath::Min(MaxRecordLength - Prefix.Len(), CharactersLeft));
				OutRecords.AddPiece(Prefix.View(), Line.substr((size_t)Start, (size_t)PieceLength), (uint8)Verbosity, (int8)CategoryStartIndex, Category, Style, RecordLimit);
			}
			else
			{
				// Later pieces carry no prefix and no category index; e.g. a 1000-character line
				// after a 40-character prefix gives pieces of 560 and 440.
				PieceLength = FMath::Min(MaxRecordLength, CharactersLeft);
				OutRecords.AddPiece({}, Line.substr((size_t)Start, (size_t)PieceLength), (uint8)Verbosity, (int8)INDEX_NONE, Category, Style, RecordLimit);
			}
			bAddedRecords = true;
			Start += PieceLength;
		}
	});
	return bAddedRecords;
}
