#pragma once
#include "CoreMinimal.h"

// Splits CSV text into rows of cells. Cells are separated by ","; a line ends at CR LF, LF or CR.
// A cell that starts with a double quote runs to the next lone double quote: commas and line
// breaks inside it are text, and two double quotes stand for one. Text after the closing quote
// up to the next separator is appended to the cell. A quote left open runs to the end of the text
// and is reported with the line it opened on, so that a reader can refuse the text.
// A leading UTF-8 byte-order mark is skipped; lines that hold nothing at all are skipped.
class CORE_API FCsvParser
{
public:
	typedef TArray<TArray<FString>> FRows;

	explicit FCsvParser(const FString& InSource);

	const FRows& GetRows() const { return Rows; }
	// The line (counted from 1) of a quote that is never closed; INDEX_NONE when every quote closes.
	int32 GetUnclosedQuoteLine() const { return UnclosedQuoteLine; }

	// The line GetUnclosedQuoteLine gives for the text, found by looking at its quotes only: a
	// reader of a large text checks it first and then reads the rows one at a time.
	static int32 FindUnclosedQuoteLine(const FString& InSource);

	// Reads the rows of a text one at a time, as the parser splits them, so that a large text
	// is never held as cells all at once. The text must outlive the reader.
	class CORE_API FRowReader
	{
	public:
		explicit FRowReader(const FString& InSource);
		// The next row into OutRow (its former cells dropped); false after the last row.
		bool ReadRow(TArray<FString>& OutRow);
		int32 GetUnclosedQuoteLine() const { return UnclosedQuoteLine; }

	private:
		const FString& Text;
		int32 Index = 0;
		int32 UnclosedQuoteLine = INDEX_NONE;
	};

private:
	FRows Rows;
	int32 UnclosedQuoteLine = INDEX_NONE;
};
