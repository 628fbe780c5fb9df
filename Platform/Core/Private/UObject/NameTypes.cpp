#include "UObject/NameTypes.h"
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace
{
	struct FNameIndices
	{
		uint32 Comparison = 0;
		uint32 Display = 0;
	};

	// The process-wide name table. Every distinct spelling has a record in one array: its
	// comparison index and length, then its text and a terminating zero, padded to whole records.
	// A spelling's display index is where its record starts, so reading a name's text is one read
	// from its index. A text's comparison index is the display index of its first spelling. Index
	// 0 is "None". Two open tables of hashes and display indices find names: one by exact spelling,
	// one by text ignoring case (ASCII case rules, as FString compares), whose entries point to
	// each text's first spelling. A name already made in this spelling costs one probe of the
	// first; a new spelling adds one probe of the second. Other spellings of "None" are the none
	// name and are not kept.
	class FNameTable
	{
	public:
		FNameTable()
		{
			BySpelling.Slots.resize(InitialSlots);
			ByText.Slots.resize(InitialSlots);
			const std::string_view None("None");
			AddRecord(None, 0);
			BySpelling.Insert(FindSpellingSlot(None, HashOf(None)), HashOf(None), 0);
			ByText.Insert(FindTextSlot(None, HashIgnoringCase(None)), HashIgnoringCase(None), 0);
		}

		FNameIndices Find(const TCHAR* Text)
		{
			const std::string_view Spelling(Text);
			const uint32 Hash = HashOf(Spelling);
			const size_t Slot = FindSpellingSlot(Spelling, Hash);
			const uint32 Display = BySpelling.Slots[Slot].Display;
			if (Display != EmptySlot) { return { Records[Display].Comparison, Display }; }
			return Add(Spelling, Hash, Slot);
		}

		const FNameEntry* EntryOf(uint32 Display) const { return reinterpret_cast<const FNameEntry*>(Records.GetData() + Display); }

		std::string_view SpellingOf(uint32 Display) const
		{
			const FSpelling* Record = Records.GetData() + Display;
			return std::string_view(reinterpret_cast<const char*>(Record + 1), Record->Length);
		}

	private:
		// The head of a spelling's record; the records after it hold its text.
		struct FSpelling
		{
			uint32 Comparison = 0;
			uint32 Length = 0;
		};
		static constexpr uint32 EmptySlot = ~0u;
		static constexpr size_t InitialSlots = 1024;

		struct FSlot
		{
			uint32 Hash = 0;
			uint32 Display = EmptySlot;
		};

		// An open table of display indices by hash, kept at most half full so that probes stay short.
		struct FIndexTable
		{
			std::vector<FSlot> Slots;
			size_t NumUsed = 0;

			// The slot holding an entry that Matches, or the empty slot where it would go.
			template <typename MatchType>
			size_t FindSlot(uint32 Hash, const MatchType& Matches) const
			{
				const size_t Mask = Slots.size() - 1;
				for (size_t Slot = Hash & Mask;; Slot = (Slot + 1) & Mask)
				{
					const FSlot& Entry = Slots[Slot];
					if (Entry.Display == EmptySlot || (Entry.Hash == Hash && Matches(Entry.Display))) { return Slot; }
				}
			}

			void Insert(size_t Slot, uint32 Hash, uint32 Display)
			{
				Slots[Slot] = { Hash, Display };
				if (++NumUsed * 2 > Slots.size()) { Grow(); }
			}

			void Grow()
			{
				std::vector<FSlot> Old(Slots.size() * 2);
				Old.swap(Slots);
				const size_t Mask = Slots.size() - 1;
				for (const FSlot& Entry : Old)
				{
					if (Entry.Display == EmptySlot) { continue; }
					size_t Slot = Entry.Hash & Mask;
					while (Slots[Slot].Display != EmptySlot) { Slot = (Slot + 1) & Mask; }
					Slots[Slot] = Entry;
				}
			}
		};

		static uint32 HashOf(std::string_view Spelling) { return (uint32)std::hash<std::string_view>()(Spelling); }

		static uint32 HashIgnoringCase(std::string_view Text)
		{
			uint32 Hash = 2166136261u;
			for (char C : Text) { Hash = (Hash ^ (uint8)FChar::ToLower(C)) * 16777619u; }
			return Hash;
		}

		static bool EqualsIgnoringCase(std::string_view A, std::string_view B)
		{
			if (A.size() != B.size()) { return false; }
			for (size_t Index = 0; Index < A.size(); ++Index)
			{
				if (FChar::ToLower(A[Index]) != FChar::ToLower(B[Index])) { return false; }
			}
			return true;
		}

		size_t FindSpellingSlot(std::string_view Spelling, uint32 Hash) const
		{
			return BySpelling.FindSlot(Hash, [&](uint32 Display) { return SpellingOf(Display) == Spelling; });
		}

		size_t FindTextSlot(std::string_view Spelling, uint32 Hash) const
		{
			return ByText.FindSlot(Hash, [&](uint32 Display) { return EqualsIgnoringCase(SpellingOf(Display), Spelling); });
		}

		FNameIndices Add(std::string_view Spelling, uint32 Hash, size_t Slot)
		{
			const uint32 Display = (uint32)Records.Num();
			const uint32 TextHash = HashIgnoringCase(Spelling);
			const size_t TextSlot = FindTextSlot(Spelling, TextHash);
			const bool bNewText = ByText.Slots[TextSlot].Display == EmptySlot;
			const uint32 Comparison = bNewText ? Display : ByText.Slots[TextSlot].Display;
			if (Comparison == 0) { return {}; }
			AddRecord(Spelling, Comparison);
			if (bNewText) { ByText.Insert(TextSlot, TextHash, Display); }
			BySpelling.Insert(Slot, Hash, Display);
			return { Comparison, Display };
		}

		// Appends the spelling's record; the records its text takes start zeroed, which ends the text.
		void AddRecord(std::string_view Spelling, uint32 Comparison)
		{
			const int32 Start = Records.Num();
			const int32 End = Start + 1 + (int32)((Spelling.size() + sizeof(FSpelling)) / sizeof(FSpelling));
			// Doubling by Reserve lets a large growth be backed by huge pages: names are read at random.
			if (End > Records.Max()) { Records.Reserve(std::max(End, Records.Max() * 2)); }
			Records.SetNum(End);
			Records[Start] = { Comparison, (uint32)Spelling.size() };
			std::memcpy(&Records[Start + 1], Spelling.data(), Spelling.size());
		}

		TArray<FSpelling> Records;
		FIndexTable BySpelling;
		FIndexTable ByText;
	};

	FNameTable& GetNameTable()
	{
		static FNameTable Table;
		return Table;
	}
}

FName::FName(const TCHAR* Text)
{
	if (!Text || !*Text) { return; }
	const FNameIndices Indices = GetNameTable().Find(Text);
	ComparisonIndex = Indices.Comparison;
	DisplayIndex = Indices.Display;
}

FString FName::ToString() const { return FString(GetNameTable().SpellingOf(DisplayIndex)); }

const FNameEntry* FName::GetDisplayNameEntry() const { return GetNameTable().EntryOf(DisplayIndex); }

FString FName::NameToDisplayString(const FString& InDisplayName, const bool bIsBool)
{
	const FString& Source = InDisplayName;
	int32 Start = 0;
	if (bIsBool && Source.Len() > 1 && Source[0] == 'b' && FChar::IsUpper(Source[1])) { Start = 1; }
	FString Result;
	TCHAR Previous = 0;
	for (int32 Index = Start; Index < Source.Len(); ++Index)
	{
		TCHAR Character = Source[Index];
		if (Character == '_') { Character = ' '; }
		const bool bStartsWord = (FChar::IsUpper(Character) && (FChar::IsLower(Previous) || FChar::IsDigit(Previous)))
			|| (FChar::IsDigit(Character) && FChar::IsAlpha(Previous))
			|| (FChar::IsUpper(Character) && FChar::IsUpper(Previous) && Index + 1 < Source.Len() && FChar::IsLower(Source[Index + 1]));
		if (bStartsWord && !Result.IsEmpty() && Previous != ' ') { Result.AppendChar(' '); }
		if (Result.IsEmpty() || Previous == ' ') { Character = FChar::ToUpper(Character); }
		if (Character == ' ' && (Result.IsEmpty() || Previous == ' ')) { continue; }
		Result.AppendChar(Character);
		Previous = Character;
	}
	return Result.TrimEnd();
}

const FName NAME_Cmd(TEXT("Cmd"));
