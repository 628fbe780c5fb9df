#pragma once
#include "CoreMinimal.h"
#include <string_view>

// One captured piece of a log line, styled as an output-log view shows it.
struct FKestrixLogRecord
{
	TSharedRef<FString> Message;
	uint8 Verbosity;
	int8 CategoryStartIndex;
	FName Category;
	FName Style;

	FKestrixLogRecord(const TSharedRef<FString>& InMessage, uint8 InVerbosity, int8 InCategoryStartIndex, const FName& InCategory, const FName& InStyle)
		: Message(InMessage), Verbosity(InVerbosity), CategoryStartIndex(InCategoryStartIndex), Category(InCategory), Style(InStyle) {}
};

// The captured records, oldest first. Once a limit is reached, adding a record overwrites the oldest
// one in place: the records form a ring, so dropping the oldest costs the same at any limit.
class FKestrixLogRecords
{
public:
	using FRecord = TSharedPtr<FKestrixLogRecord>;

	int32 Num() const { return Slots.Num(); }
	bool IsEmpty() const { return Slots.IsEmpty(); }
	// The record at Index counted from the oldest.
	const FRecord& operator[](int32 Index) const { return Slots[Wrap(Head + Index)]; }

	// Appends a record of the piece (its text is Prefix then Piece), keeping the newest Limit records,
	// or every record when Limit is negative. A full ring overwrites its
	// oldest record in place, reusing its storage when nothing else holds it or its message.
	void AddPiece(std::string_view Prefix, std::string_view Piece, uint8 Verbosity, int8 CategoryStartIndex, const FName& Category,
		const FName& Style, int32 Limit);
	void Empty();
	void Reset() { Empty(); }

	template <typename PredicateType>
	bool ContainsByPredicate(PredicateType Predicate) const
	{
		for (const FRecord& Record : *this)
		{
			if (Predicate(Record))
			{
				return true;
			}
		}
		return false;
	}

	class FIterator
	{
	public:
		FIterator(const FKestrixLogRecords& InRecords, int32 InIndex) : Records(&InRecords), Index(InIndex) {}
		const FRecord& operator*() const { return (*Records)[Index]; }
		FIterator& operator++() { ++Index; return *this; }
		bool operator!=(const FIterator& Other) const { return Index != Other.Index; }

	private:
		const FKestrixLogRecords* Records;
		int32 Index;
	};

	FIterator begin() const { return FIterator(*this, 0); }
	FIterator end() const { return FIterator(*this, Num()); }

private:
	int32 Wrap(int32 Index) const { return Index < Slots.Num() ? Index : Index - Slots.Num(); }
	// Puts the oldest record first again, so that the ring can grow or shrink.
	void Unwrap();
	// The slot that the next record goes into, or null when Limit is 0; a slot of a full ring
	// still holds the oldest record.
	FRecord* NextSlot(int32 Limit);

	TArray<FRecord> Slots;
	// Where the oldest record is.
	int32 Head = 0;
};

// Keeps the newest log lines in memory so that scripts can read the log back. Every
// record holds at most 600 characters; only a message's first piece carries the prefix.
class FKestrixLogCapture : public FOutputDevice
{
public:
	explicit FKestrixLogCapture(int32 InRecordLimit);
	virtual ~FKestrixLogCapture() override;

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	using FOutputDevice::Serialize;

	// Appends the records of one message, keeping the newest RecordLimit; true when it added any.
	bool AppendRecords(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, FKestrixLogRecords& OutRecords) const;

	int32 RecordLimit;
	FKestrixLogRecords Records;

	static constexpr int32 MaxRecordLength = 600;
};
