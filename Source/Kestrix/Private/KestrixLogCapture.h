#pragma once
#include "CoreMinimal.h"

// One captured piece of a log line, styled as an output-log view shows it.
struct KESTRIX_API FKestrixLogRecord
{
	TSharedRef<FString> Message;
	uint8 Verbosity;
	int8 CategoryStartIndex;
	FName Category;
	FName Style;

	FKestrixLogRecord(const TSharedRef<FString>& InMessage, uint8 InVerbosity, int8 InCategoryStartIndex, const FName& InCategory, const FName& InStyle)
		: Message(InMessage), Verbosity(InVerbosity), CategoryStartIndex(InCategoryStartIndex), Category(InCategory), Style(InStyle) {}
};

// Keeps the newest log lines in memory so that scripts can read the log back. Every
// record holds at most 600 characters; only a message's first piece carries the prefix.
class KESTRIX_API FKestrixLogCapture : public FOutputDevice
{
public:
	explicit FKestrixLogCapture(int32 InRecordLimit);
	virtual ~FKestrixLogCapture() override;

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	using FOutputDevice::Serialize;

	// Appends the records of one message and trims to the limit; true when it added any.
	bool AppendRecords(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, TArray<TSharedPtr<FKestrixLogRecord>>& OutRecords) const;

	int32 RecordLimit;
	TArray<TSharedPtr<FKestrixLogRecord>> Records;

	static constexpr int32 MaxRecordLength = 600;
};
