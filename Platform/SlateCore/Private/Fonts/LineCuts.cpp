#include "LineCuts.h"
#include "Containers/StringConv.h"
#include <initializer_list>
#include <utility>

namespace
{
	// A character of a UTF-8 text: its code point and how many bytes it takes. Bytes that are no
	// UTF-8 (which pango replaces) are each an invalid character one byte long.
	struct FCharacter
	{
		uint32 CodePoint = 0;
		uint32 Length = 1;
		bool bValid = false;
	};

	FCharacter CharacterAt(std::string_view Text, size_t At)
	{
		FCharacter Character;
		int32 Index = (int32)At;
		Character.bValid = StringConv::DecodeUtf8(reinterpret_cast<const uint8*>(Text.data()), (int32)Text.size(), Index, Character.CodePoint);
		Character.Length = (uint32)(Index - (int32)At);
		return Character;
	}

	bool InRanges(uint32 CodePoint, std::initializer_list<std::pair<uint32, uint32>> Ranges)
	{
		for (const auto& Range : Ranges)
		{
			if (CodePoint >= Range.first && CodePoint <= Range.second) { return true; }
		}
		return false;
	}

	// Letters of the right-to-left scripts' blocks (Hebrew to Arabic Extended-A, their
	// presentation forms, the historic ones).
	bool IsRightToLeftLetter(uint32 CodePoint)
	{
		return InRanges(CodePoint, { { 0x0590, 0x08FF }, { 0xFB1D, 0xFDFF }, { 0xFE70, 0xFEFF }, { 0x10800, 0x10FFF }, { 0x1E800, 0x1EFFF } });
	}

	// Characters that can put a line's text in another order than the order of its bytes: the
	// right-to-left letters and the marks and controls of direction.
	bool ChangesDirection(uint32 CodePoint)
	{
		return IsRightToLeftLetter(CodePoint) || InRanges(CodePoint, { { 0x200F, 0x200F }, { 0x202A, 0x202E }, { 0x2066, 0x2069 } });
	}

	bool IsAsciiLetter(uint32 CodePoint) { return (CodePoint >= 'a' && CodePoint <= 'z') || (CodePoint >= 'A' && CodePoint <= 'Z'); }

	// Letters of the Latin script: ASCII, Latin-1, Latin Extended-A and -B.
	bool IsLatinLetter(uint32 CodePoint) { return IsAsciiLetter(CodePoint) || (CodePoint >= 0xC0 && CodePoint <= 0x24F && CodePoint != 0xD7 && CodePoint != 0xF7); }

	// The letters a piece may start with after a blank: ASCII, Latin-1 and Latin Extended-A,
	// basic Greek and Cyrillic. Measured in every DejaVu face the renderer uses: no kerning pair,
	// ligature or contextual form reaches from the blank or what stands before it to one of them,
	// and each starts a run of its own script whatever stood before it.
	bool IsCutLetter(uint32 CodePoint)
	{
		return IsAsciiLetter(CodePoint) || InRanges(CodePoint, { { 0xC0, 0xD6 }, { 0xD8, 0xF6 }, { 0xF8, 0x17F }, { 0x391, 0x3A1 }, { 0x3A3, 0x3C9 }, { 0x400, 0x45F } });
	}

	// Letters whose script is their own (not common to all scripts): a run of common characters
	// before one takes its script.
	bool IsScriptLetter(uint32 CodePoint)
	{
		return IsLatinLetter(CodePoint) || IsCutLetter(CodePoint)
			|| InRanges(CodePoint, { { 0x3041, 0x3096 }, { 0x30A1, 0x30FA }, { 0x4E00, 0x9FFF }, { 0xAC00, 0xD7A3 } });
	}

	// Characters that pango's script runs never pair as brackets: ASCII but ()[]{}<>, the Latin
	// letters' blocks, Greek and Cyrillic, kana, CJK ideographs and Hangul syllables.
	bool IsUnpaired(uint32 CodePoint)
	{
		if (CodePoint < 0x80)
		{
			return std::string_view("()[]{}<>").find((char)CodePoint) == std::string_view::npos;
		}
		return InRanges(CodePoint, { { 0xC0, 0x24F }, { 0x370, 0x4FF }, { 0x3040, 0x30FF }, { 0x4E00, 0x9FFF }, { 0xAC00, 0xD7A3 } });
	}

	// Marks, joiners and selectors, which belong to the character before them.
	bool ContinuesCluster(uint32 CodePoint)
	{
		return InRanges(CodePoint, { { 0x0300, 0x036F }, { 0x0483, 0x0489 }, { 0x0591, 0x05C7 }, { 0x0610, 0x061A }, { 0x064B, 0x065F }, { 0x0670, 0x0670 },
			{ 0x06D6, 0x06ED }, { 0x1AB0, 0x1AFF }, { 0x1DC0, 0x1DFF }, { 0x200C, 0x200D }, { 0x20D0, 0x20FF }, { 0xFE00, 0xFE0F }, { 0xFE20, 0xFE2F },
			{ 0x1F3FB, 0x1F3FF }, { 0xE0100, 0xE01EF } });
	}

	bool IsBlank(char Byte) { return Byte == ' ' || Byte == '\t'; }

	// Whether Line[At] follows a zero width joiner, which joins it to the character before.
	bool FollowsJoiner(std::string_view Line, size_t At) { return At >= 3 && Line.substr(At - 3, 3) == "\xE2\x80\x8D"; }

	// What the cuts of a line depend on, found in one pass over it.
	struct FLineFacts
	{
		// No character reorders the line and every byte is UTF-8: pango lays the line out left
		// to right in the order of its bytes.
		bool bMayCut = true;
		// Only printable ASCII, tabs and Latin letters: every character's script run is Latin
		// or common to all scripts.
		bool bLatinOnly = true;
		// No character that pango may pair as a bracket, which carries its script to the
		// bracket that closes it.
		bool bUnpaired = true;
		size_t LastTab = std::string_view::npos;
		size_t FirstScriptLetter = std::string_view::npos;
	};

	FLineFacts FactsOf(std::string_view Line)
	{
		FLineFacts Facts;
		for (size_t At = 0; At < Line.size();)
		{
			const FCharacter Character = CharacterAt(Line, At);
			const uint32 CodePoint = Character.CodePoint;
			if (!Character.bValid || ChangesDirection(CodePoint))
			{
				Facts.bMayCut = false;
				return Facts;
			}
			Facts.LastTab = CodePoint == '\t' ? At : Facts.LastTab;
			Facts.bLatinOnly = Facts.bLatinOnly && (CodePoint < 0x80 ? (CodePoint >= ' ' && CodePoint < 0x7F) || CodePoint == '\t' : IsLatinLetter(CodePoint));
			Facts.bUnpaired = Facts.bUnpaired && IsUnpaired(CodePoint);
			Facts.FirstScriptLetter = Facts.FirstScriptLetter == std::string_view::npos && IsScriptLetter(CodePoint) ? At : Facts.FirstScriptLetter;
			At += Character.Length;
		}
		return Facts;
	}

	// Whether pieces of Line laid out one after the other may be cut before Line[At] and still be
	// the line's pixels. A piece starts after a blank, so no kerning or shaping reaches across the
	// cut (measured for the characters a piece may start with). A tab stops at the next multiple
	// of the tab width from the line's start: a piece after a tab starts on a stop, so its tabs
	// stop where the line's do, but a piece after a space may only hold no tab. And each piece's
	// script runs are the line's: a line of Latin and common characters only is Latin or common
	// anywhere (which shape alike, measured for every run of ASCII characters that are no
	// letters); in another line a piece starts with a letter of its own script, after the line's
	// first such letter, and no bracket carries a script from one piece to the next.
	bool MayCutBefore(std::string_view Line, size_t At, const FLineFacts& Facts)
	{
		const char Blank = Line[At - 1];
		if (!IsBlank(Blank) || (Blank == ' ' && Facts.LastTab != std::string_view::npos && Facts.LastTab >= At))
		{
			return false;
		}
		const FCharacter Next = CharacterAt(Line, At);
		if (Facts.bLatinOnly)
		{
			return (Next.CodePoint > ' ' && Next.CodePoint < 0x7F) || (Next.CodePoint == '\t' && Blank == '\t') || IsCutLetter(Next.CodePoint);
		}
		return Facts.bUnpaired && IsCutLetter(Next.CodePoint) && Facts.FirstScriptLetter < At;
	}
}

void LineCuts::ForEachCut(std::string_view Line, TFunctionRef<void(size_t)> Visit)
{
	const FLineFacts Facts = FactsOf(Line);
	if (!Facts.bMayCut)
	{
		return;
	}
	for (size_t At = 1; At < Line.size(); ++At)
	{
		// Most bytes follow no blank: one comparison each.
		if (IsBlank(Line[At - 1]) && MayCutBefore(Line, At, Facts))
		{
			Visit(At);
		}
	}
}

size_t LineCuts::ForcedPieceEnd(std::string_view Line, size_t Start, size_t Target)
{
	const size_t End = Start + Target;
	if (End >= Line.size())
	{
		return Line.size();
	}
	for (size_t At = End; At > End - Target / 8; --At)
	{
		if (IsBlank(Line[At - 1])) { return At; }
	}
	for (size_t At = End; At > Start; --At)
	{
		const bool bStartsCharacter = ((unsigned char)Line[At] & 0xC0) != 0x80;
		if (bStartsCharacter && !ContinuesCluster(CharacterAt(Line, At).CodePoint) && !FollowsJoiner(Line, At))
		{
			return At;
		}
	}
	size_t At = End;
	while (At < Line.size() && ((unsigned char)Line[At] & 0xC0) == 0x80) { ++At; }
	return At;
}
