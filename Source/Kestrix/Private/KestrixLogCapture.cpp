#include "KestrixLogCapture.h"
#include "Framework/Text/TextRange.h"

namespace
{
	const FName StyleCommand(TEXT("Log.Command"));
	const FName StyleError(TEXT("Log.Error"));
	const FName StyleWarning(TEXT("Log.Warning"));
	const FName StyleNormal(TEXT("Log.Normal"));

	const FName& ChooseStyle(const FString& Text, ELogVerbosity::Type Verbosity, const FName& Category)
	{
		if (Category == NAME_Cmd)
		{
			return StyleCommand;
		}
		if (Verbosity == ELogVerbosity::Error || Text.Contains(TEXT("Error:"), ESearchCase::IgnoreCase))
		{
			return StyleError;
		}
		if (Verbosity == ELogVerbosity::Warning || Text.Contains(TEXT("Warning:"), ESearchCase::IgnoreCase))
		{
			return StyleWarning;
		}
		return StyleNormal;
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

bool FKestrixLogCapture::AppendRecords(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, TArray<TSharedPtr<FKestrixLogRecord>>& OutRecords) const
{
	if (Verbosity == ELogVerbosity::SetColor)
	{
		return false;
	}
	const FString Text(V);
	const FName& Style = ChooseStyle(Text, Verbosity, Category);
	const int32 RecordsBefore = OutRecords.Num();

	TArray<FTextRange> LineRanges;
	FTextRange::CalculateLineRangesFromString(Text, LineRanges);

	bool bIsFirstPiece = true;
	for (const FTextRange& Range : LineRanges)
	{
		if (Range.Len() <= 0)
		{
			continue;
		}
		const FString Line = Text.Mid(Range.BeginIndex, Range.Len()).ConvertTabsToSpaces(4);
		int32 Start = 0;
		while (Start < Line.Len())
		{
			const int32 CharactersLeft = Line.Len() - Start;
			int32 PieceLength;
			if (bIsFirstPiece)
			{
				int32 CategoryStartIndex = INDEX_NONE;
				const FString Prefix = FOutputDeviceHelper::FormatLogLine(Verbosity, Category, nullptr, ELogTimes::Local, -1.0, &CategoryStartIndex);
				// A prefix as long as a whole record still lets the line advance.
				PieceLength = FMath::Max(1, FMath::Min(MaxRecordLength - Prefix.Len(), CharactersLeft));
				OutRecords.Add(MakeShared<FKestrixLogRecord>(MakeShared<FString>(Prefix + Line.Mid(Start, PieceLength)), (uint8)Verbosity, (int8)CategoryStartIndex, Category, Style));
			}
			else
			{
				PieceLength = FMath::Min(MaxRecordLength, CharactersLeft);
				OutRecords.Add(MakeShared<FKestrixLogRecord>(MakeShared<FString>(Line.Mid(Start, PieceLength)), (uint8)Verbosity, (int8)INDEX_NONE, Category, Style));
			}
			bIsFirstPiece = false;
			Start += PieceLength;
		}
	}

	const bool bAddedRecords = OutRecords.Num() > RecordsBefore;
	if (RecordLimit >= 0 && OutRecords.Num() > RecordLimit)
	{
		OutRecords.RemoveAt(0, OutRecords.Num() - RecordLimit);
	}
	return bAddedRecords;
}
