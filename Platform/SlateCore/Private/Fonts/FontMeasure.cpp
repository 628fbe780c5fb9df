#include "Fonts/FontMeasure.h"
#include "Rendering/SlateDrawingModule.h"
#include "TextPieces.h"
#include <cstring>
#include <algorithm>
#include <functional>
#include <limits>
#include <string_view>

namespace
{
	// Measures kept at most; the cache starts over beyond it.
	constexpr int32 MaxCachedMeasures = 65536;
	// Long lines whose pieces are kept at most; the cache starts over beyond it.
	constexpr int32 MaxCachedLongLines = 16;
	// Strings indexed before the first sweep of the indexes of texts no longer alive.
	constexpr int32 MinIndexedStrings = 64;
	// Of a long text's paragraphs the index keeps every long one and every this many-th one, so
	// that finding the view walks a few short paragraphs and the index stays small beside the text.
	constexpr int32 IndexSpacing = 256;
	// Layouts kept for pieces laid out whole hold at most this much text (bytes) together, about
	// forty times as much memory; the layouts of the lines drawn longest ago go first.
	constexpr int64 MaxKeptLayoutBytes = 2 << 20;

	uint32 FloatBits(float Value)
	{
		uint32 Bits;
		std::memcpy(&Bits, &Value, sizeof(Bits));
		return Bits;
	}

	// What, besides the text, decides a measure.
	struct FMeasureSettings
	{
		int32 Size = 0;
		FName Typeface;
		uint32 FontScaleBits = 0;
		uint32 WrapWidthBits = 0;
		int32 WrappingPolicy = 0;
		int32 Justification = 0;
		uint32 LineHeightBits = 0;
		bool bRightToLeftWhenNeutral = false;

		FMeasureSettings(const FSlateFontInfo& Font, const FSlateTextElementLayout& Layout, float FontScale)
			: Size(Font.Size), Typeface(Font.TypefaceFontName), FontScaleBits(FloatBits(FontScale)), WrapWidthBits(FloatBits(Layout.WrapWidth)),
			  WrappingPolicy((int32)Layout.WrappingPolicy), Justification((int32)Layout.Justification), LineHeightBits(FloatBits(Layout.LineHeightPercentage)),
			  bRightToLeftWhenNeutral(Layout.bRightToLeftWhenNeutral)
		{
		}
		bool operator==(const FMeasureSettings& Other) const = default;
	};

	uint32 GetTypeHash(const FMeasureSettings& Settings)
	{
		uint32 Hash = HashCombine((uint32)Settings.Size, GetTypeHash(Settings.Typeface));
		for (uint32 Part : { Settings.FontScaleBits, Settings.WrapWidthBits, (uint32)Settings.WrappingPolicy, (uint32)Settings.Justification, Settings.LineHeightBits,
			(uint32)Settings.bRightToLeftWhenNeutral })
		{
			Hash = HashCombine(Hash, Part);
		}
		return Hash;
	}

	// A paragraph is kept by its exact text: texts that differ only in case differ in width.
	struct FBlockKey
	{
		FMeasureSettings Settings;
		std::string Text;
		bool operator==(const FBlockKey& Other) const = default;
	};

	uint32 GetTypeHash(const FBlockKey& Key) { return HashCombine(GetTypeHash(Key.Settings), (uint32)std::hash<std::string_view>()(Key.Text)); }

	// A whole text is kept by a digest, so that the cache holds no copy of a long text.
	struct FTextKey
	{
		FMeasureSettings Settings;
		uint64 Digest = 0;
		int32 Length = 0;
		bool operator==(const FTextKey& Other) const = default;
	};

	uint32 GetTypeHash(const FTextKey& Key) { return HashCombine(GetTypeHash(Key.Settings), HashCombine((uint32)Key.Digest, (uint32)(Key.Digest >> 32))); }

	// A text's shared string is known by its address (checked against the string itself, as an
	// address can be used again once the string is freed).
	struct FStringKey
	{
		FMeasureSettings Settings;
		const FString* String = nullptr;
		bool operator==(const FStringKey& Other) const = default;
	};

	uint32 GetTypeHash(const FStringKey& Key) { return HashCombine(GetTypeHash(Key.Settings), (uint32)std::hash<const void*>()(Key.String)); }

	template <typename KeyType>
	void AddBounded(TMap<KeyType, FVector2D>& Cache, KeyType&& Key, const FVector2D& Size)
	{
		if (Cache.Num() >= MaxCachedMeasures)
		{
			Cache.Empty();
		}
		Cache.Add(std::move(Key), Size);
	}

	// The length of the paragraph break at At, or 0 when there is none. These are the breaks
	// pango ends a paragraph at: "\r\n", "\r", "\n" and U+2029. U+2028 breaks a line inside its
	// paragraph (pango lays the paragraph's lines out together: one direction, one alignment,
	// and no line after a separator that ends the paragraph); vertical tab, form feed and U+0085
	// stay on the line.
	size_t LineBreakLength(std::string_view Text, size_t At)
	{
		if (Text[At] == '\n')
		{
			return 1;
		}
		if (Text[At] == '\r')
		{
			return At + 1 < Text.size() && Text[At + 1] == '\n' ? 2 : 1;
		}
		return Text.compare(At, 3, "\xE2\x80\xA9") == 0 ? 3 : 0;
	}

	// Where the paragraph that starts at From ends: at the next paragraph break, else at the text's end.
	size_t ParagraphEnd(std::string_view Text, size_t From)
	{
		for (size_t At = From; At < Text.size(); ++At)
		{
			// Most bytes start no paragraph break: one comparison each, so that a long line is walked fast.
			if (((unsigned char)Text[At] <= '\r' || Text[At] == '\xE2') && LineBreakLength(Text, At) > 0)
			{
				return At;
			}
		}
		return Text.size();
	}

	// Calls Visit with each paragraph of the text in order while it answers true.
	template <typename FVisit>
	void ForEachParagraph(std::string_view Text, FVisit Visit)
	{
		for (size_t Start = 0;;)
		{
			const size_t End = ParagraphEnd(Text, Start);
			if (!Visit(Text.substr(Start, End - Start)) || End == Text.size())
			{
				return;
			}
			Start = End + LineBreakLength(Text, End);
		}
	}

	uint64 Digest(std::string_view Text) { return (uint64)std::hash<std::string_view>()(Text); }

	// InLayout for a paragraph that reads from right to left or not: laid out alone, a paragraph
	// with no character of a strong direction then reads as the text around it makes it read.
	FSlateTextElementLayout ReadingLayout(const FSlateTextElementLayout& InLayout, bool bRightToLeft)
	{
		FSlateTextElementLayout Layout = InLayout;
		Layout.bRightToLeftWhenNeutral = bRightToLeft;
		return Layout;
	}

	// Reads the paragraphs of a text from its top in the directions pango's layout of the whole
	// text reads them: a paragraph's own (that of its first character of a strong direction); for
	// one with none, that of the paragraph before it, and above the first paragraph with one, that
	// of the text's first such character (in a text with none, the direction the layout gives it).
	class FParagraphDirections
	{
	public:
		FParagraphDirections(ISlateTextBlockLayout& InLayout, std::string_view InText, const FSlateTextElementLayout& InTextLayout)
			: Layout(InLayout), Text(InText), bRightToLeftWhenNeutral(InTextLayout.bRightToLeftWhenNeutral)
		{
		}

		// Whether Paragraph (a view into the text), the one after the paragraph last read, reads from right to left.
		bool IsRightToLeft(std::string_view Paragraph)
		{
			const ESlateTextDirection Own = Layout.FindDirection(Paragraph);
			if (Own != ESlateTextDirection::Neutral)
			{
				Last = Own;
			}
			else if (Last == ESlateTextDirection::Neutral)
			{
				const ESlateTextDirection After = Layout.FindDirection(Text.substr((size_t)(Paragraph.data() - Text.data()) + Paragraph.size()));
				Last = After != ESlateTextDirection::Neutral ? After : (bRightToLeftWhenNeutral ? ESlateTextDirection::RightToLeft : ESlateTextDirection::LeftToRight);
			}
			return Last == ESlateTextDirection::RightToLeft;
		}

		// Goes on after a paragraph whose direction is known.
		void Follow(bool bRightToLeft) { Last = bRightToLeft ? ESlateTextDirection::RightToLeft : ESlateTextDirection::LeftToRight; }

	private:
		ISlateTextBlockLayout& Layout;
		std::string_view Text;
		bool bRightToLeftWhenNeutral = false;
		// The direction of the paragraph last read; Neutral before the first.
		ESlateTextDirection Last = ESlateTextDirection::Neutral;
	};
}

// A long text measured with some settings: its size, and some of its paragraphs as they were
// placed, each with the pieces of a long line and how far down the paragraphs above it reach.
struct FSlateFontMeasure::FTextIndex
{
	struct FMark
	{
		FParagraph Paragraph;
		TSharedPtr<FLongLine> Pieces;
		double BottomBefore = 0.0;
	};

	double ParagraphGap = 0.0;
	FVector2D Size;
	TArray<FMark> Marks;
	// When it was last asked for, in finds of the measure.
	uint64 LastFind = 0;
};

struct FSlateFontMeasure::FMeasureCaches
{
	// The index a string shares, held for as long as the string lives.
	struct FIndexedString
	{
		TWeakPtr<const FString> String;
		TSharedPtr<FTextIndex> Index;
	};

	// A layout kept for a piece laid out whole, held by the line it belongs to.
	struct FKeptLayout
	{
		TWeakPtr<FLongLine> Line;
		int32 Piece = 0;
		int64 Bytes = 0;
	};

	TMap<FBlockKey, FVector2D> Blocks;
	TMap<FTextKey, FVector2D> Texts;
	TMap<FTextKey, TSharedPtr<FLongLine>> LongLines;
	// Indexes of long texts by the string their copies share, and by digest for an equal text
	// made anew. Every text alive keeps its index: a window holds as many long texts as it likes,
	// and a later frame finds each one's index without reading a character.
	TMap<FStringKey, FIndexedString> IndexesByString;
	TMap<FTextKey, TSharedPtr<FTextIndex>> IndexesByDigest;
	// Strings held before the next sweep, twice those alive after the last one: sweeps cost
	// the strings they find, spread over as many new ones.
	int32 StringCapacity = MinIndexedStrings;
	uint64 Finds = 0;
	uint64 LastSweep = 0;
	// The layouts lines keep, and the text they hold together (bytes); draws of lines so far.
	TArray<FKeptLayout> KeptLayouts;
	int64 KeptBytes = 0;
	uint64 Draws = 0;

	// Forgets the strings no longer alive, and the indexes that no string alive holds and that
	// nothing asked for since the last sweep (a text made anew every frame keeps its index).
	void SweepIndexes()
	{
		IndexesByString.RemoveAll([](const auto& Pair) { return Pair.Value.String.expired(); });
		TSet<const FTextIndex*> Held;
		for (const auto& Pair : IndexesByString) { Held.Add(Pair.Value.Index.Get()); }
		IndexesByDigest.RemoveAll([&](const auto& Pair) { return !Held.Contains(Pair.Value.Get()) && Pair.Value->LastFind < LastSweep; });
		LastSweep = Finds;
		StringCapacity = FMath::Max(MinIndexedStrings, 2 * IndexesByString.Num());
	}

	// Counts a layout that Line keeps for a piece of Bytes bytes. Past MaxKeptLayoutBytes the
	// other lines give up their layouts, those drawn longest ago first (a line no longer alive
	// has given its up already).
	void CountKeptLayout(const TSharedPtr<FLongLine>& Line, int32 Piece, int64 Bytes)
	{
		KeptLayouts.Add(FKeptLayout{ Line, Piece, Bytes });
		KeptBytes += Bytes;
		if (KeptBytes <= MaxKeptLayoutBytes)
		{
			return;
		}
		KeptLayouts.RemoveAll([this](const FKeptLayout& Kept)
		{
			if (!Kept.Line.expired())
			{
				return false;
			}
			KeptBytes -= Kept.Bytes;
			return true;
		});
		// Line was drawn last: its layouts sort after every other line's.
		KeptLayouts.Sort([](const FKeptLayout& A, const FKeptLayout& B) { return A.Line.Pin()->LastDrawn < B.Line.Pin()->LastDrawn; });
		int32 Given = 0;
		for (; Given < KeptLayouts.Num() && KeptBytes > MaxKeptLayoutBytes && KeptLayouts[Given].Line.Pin() != Line; ++Given)
		{
			KeptLayouts[Given].Line.Pin()->Kept.Remove(KeptLayouts[Given].Piece);
			KeptBytes -= KeptLayouts[Given].Bytes;
		}
		KeptLayouts.RemoveAt(0, Given);
	}
};

TSharedRef<FSlateFontMeasure> FSlateFontMeasure::Create()
{
	return MakeShareable(new FSlateFontMeasure());
}

FSlateTextElementLayout FSlateFontMeasure::ParagraphLayout(const FSlateTextElementLayout& InLayout, const FParagraph& Paragraph)
{
	return ReadingLayout(InLayout, Paragraph.bRightToLeft);
}

double FSlateFontMeasure::JustifiedOffset(ETextJustify::Type Justification, bool bRightToLeft, double Width, double LineWidth)
{
	const double Spare = Width - LineWidth;
	if (Justification == ETextJustify::Center)
	{
		return Spare / 2.0;
	}
	return (Justification == ETextJustify::Right) != bRightToLeft ? Spare : 0.0;
}

FSlateFontMeasure::FSlateFontMeasure() : Caches(MakeUnique<FMeasureCaches>()) {}

FSlateFontMeasure::~FSlateFontMeasure() = default;

FVector2D FSlateFontMeasure::Measure(const FString& Text, const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return Measure(Text, InFontInfo, FSlateTextElementLayout(), FontScale);
}

FVector2D FSlateFontMeasure::Measure(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const
{
	// Whole texts are kept by a digest: a text of many lines is measured once, not once per line
	// on every layout pass, and the cache holds no copy of it.
	FTextKey TextKey{ FMeasureSettings(InFontInfo, InLayout, FontScale), Digest(Text.View()), Text.Len() };
	if (const FVector2D* Cached = Caches->Texts.Find(TextKey))
	{
		return *Cached;
	}
	FVector2D Size;
	WalkParagraphs(Text, InFontInfo, InLayout, FontScale, [&Size](std::string_view, const FVector2D& ParagraphSize, double Top, bool)
	{
		Size = FVector2D(FMath::Max(Size.X, ParagraphSize.X), Top + ParagraphSize.Y);
		return true;
	});
	AddBounded(Caches->Texts, std::move(TextKey), Size);
	return Size;
}

TArray<FSlateFontMeasure::FParagraph> FSlateFontMeasure::MeasureParagraphsInView(const FString& Text, const FSlateFontInfo& InFontInfo,
	const FSlateTextElementLayout& InLayout, float FontScale, double VisibleTop, double VisibleBottom) const
{
	TArray<FParagraph> Paragraphs;
	const char* const TextStart = Text.View().data();
	WalkParagraphs(Text, InFontInfo, InLayout, FontScale, [&Paragraphs, TextStart, VisibleTop, VisibleBottom](std::string_view Paragraph, const FVector2D& Size, double Top,
		bool bRightToLeft)
	{
		if (Top >= VisibleBottom)
		{
			return false;
		}
		if (Top + Size.Y > VisibleTop)
		{
			Paragraphs.Add(FParagraph{ (int32)(Paragraph.data() - TextStart), (int32)Paragraph.size(), Size, Top, bRightToLeft });
		}
		return true;
	});
	return Paragraphs;
}

TArray<FSlateFontMeasure::FParagraphPart> FSlateFontMeasure::MeasurePartsInView(const FString& Text, const FParagraph& Paragraph, const FSlateFontInfo& InFontInfo,
	const FSlateTextElementLayout& InLayout, float FontScale, double VisibleLeft, double VisibleRight, double VisibleTop, double VisibleBottom) const
{
	const std::string_view Line = Text.View().substr((size_t)Paragraph.Start, (size_t)Paragraph.Length);
	if (Line.size() <= MaxBlockBytes(InFontInfo, InLayout, FontScale))
	{
		FParagraphPart Whole;
		Whole.Length = (int32)Line.size();
		return { Whole };
	}
	const FSlateTextElementLayout LineLayout = ParagraphLayout(InLayout, Paragraph);
	return PartsInView(MeasureLongLine(Line, InFontInfo, LineLayout, FontScale), Line, InFontInfo, LineLayout, FontScale, VisibleLeft, VisibleRight, VisibleTop, VisibleBottom);
}

FVector2D FSlateFontMeasure::Measure(const FText& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const
{
	const TSharedPtr<FTextIndex> Index = FindOrIndexText(Text, InFontInfo, InLayout, FontScale);
	return Index ? Index->Size : Measure(Text.ToString(), InFontInfo, InLayout, FontScale);
}

TArray<FSlateFontMeasure::FParagraph> FSlateFontMeasure::MeasureParagraphsInView(const FText& Text, const FSlateFontInfo& InFontInfo,
	const FSlateTextElementLayout& InLayout, float FontScale, double VisibleTop, double VisibleBottom) const
{
	const TSharedPtr<FTextIndex> Index = FindOrIndexText(Text, InFontInfo, InLayout, FontScale);
	if (!Index)
	{
		return MeasureParagraphsInView(Text.ToString(), InFontInfo, InLayout, FontScale, VisibleTop, VisibleBottom);
	}
	// The walk starts at the last mark above which every paragraph ends above the view, and goes
	// on as the walk from the text's top would: marked paragraphs as kept, the others measured.
	const TArray<FTextIndex::FMark>& Marks = Index->Marks;
	int32 NextMark = FMath::Max(0, (int32)(std::upper_bound(Marks.begin(), Marks.end(), VisibleTop,
		[](double Value, const FTextIndex::FMark& Mark) { return Value < Mark.BottomBefore; }) - Marks.begin()) - 1);
	const std::string_view View = Text.ToString().View();
	FParagraphDirections Directions(Layout(), View, InLayout);
	TArray<FParagraph> Paragraphs;
	size_t Start = (size_t)Marks[NextMark].Paragraph.Start;
	double Top = Marks[NextMark].Paragraph.Top;
	for (;;)
	{
		FParagraph Paragraph;
		if (NextMark < Marks.Num() && (size_t)Marks[NextMark].Paragraph.Start == Start)
		{
			Paragraph = Marks[NextMark++].Paragraph;
			Directions.Follow(Paragraph.bRightToLeft);
		}
		else
		{
			const std::string_view Line = View.substr(Start, ParagraphEnd(View, Start) - Start);
			const bool bRightToLeft = Directions.IsRightToLeft(Line);
			Paragraph = FParagraph{ (int32)Start, (int32)Line.size(), MeasureBlock(FString(Line), InFontInfo, ReadingLayout(InLayout, bRightToLeft), FontScale), Top, bRightToLeft };
		}
		if (Paragraph.Top >= VisibleBottom)
		{
			break;
		}
		if (Paragraph.Top + Paragraph.Size.Y > VisibleTop)
		{
			Paragraphs.Add(Paragraph);
		}
		const size_t End = Start + (size_t)Paragraph.Length;
		if (End >= View.size())
		{
			break;
		}
		Start = End + LineBreakLength(View, End);
		Top = Paragraph.Top + Paragraph.Size.Y + Index->ParagraphGap;
	}
	return Paragraphs;
}

TArray<FSlateFontMeasure::FParagraphPart> FSlateFontMeasure::MeasurePartsInView(const FText& Text, const FParagraph& Paragraph, const FSlateFontInfo& InFontInfo,
	const FSlateTextElementLayout& InLayout, float FontScale, double VisibleLeft, double VisibleRight, double VisibleTop, double VisibleBottom) const
{
	const std::string_view Line = Text.ToString().View().substr((size_t)Paragraph.Start, (size_t)Paragraph.Length);
	const TSharedPtr<FTextIndex> Index = Line.size() > MaxBlockBytes(InFontInfo, InLayout, FontScale) ? FindOrIndexText(Text, InFontInfo, InLayout, FontScale) : nullptr;
	if (Index)
	{
		const TArray<FTextIndex::FMark>& Marks = Index->Marks;
		const auto Mark = std::lower_bound(Marks.begin(), Marks.end(), Paragraph.Start,
			[](const FTextIndex::FMark& Candidate, int32 Start) { return Candidate.Paragraph.Start < Start; });
		if (Mark != Marks.end() && Mark->Paragraph.Start == Paragraph.Start && Mark->Paragraph.Length == Paragraph.Length && Mark->Pieces)
		{
			return PartsInView(Mark->Pieces, Line, InFontInfo, ParagraphLayout(InLayout, Paragraph), FontScale, VisibleLeft, VisibleRight, VisibleTop, VisibleBottom);
		}
	}
	return MeasurePartsInView(Text.ToString(), Paragraph, InFontInfo, InLayout, FontScale, VisibleLeft, VisibleRight, VisibleTop, VisibleBottom);
}

TArray<FSlateFontMeasure::FParagraphPart> FSlateFontMeasure::PartsInView(const TSharedPtr<FLongLine>& Line, std::string_view Paragraph, const FSlateFontInfo& InFontInfo,
	const FSlateTextElementLayout& InLayout, float FontScale, double VisibleLeft, double VisibleRight, double VisibleTop, double VisibleBottom) const
{
	Line->LastDrawn = ++Caches->Draws;
	TArray<FParagraphPart> Parts;
	Line->ForEachRunInView(VisibleLeft, VisibleRight, VisibleTop, VisibleBottom, [&](int32 First, int32 End)
	{
		const FLongLine::FPiece& Piece = Line->Pieces[First];
		const FLongLine::FPiece& Last = Line->Pieces[End - 1];
		FParagraphPart Part;
		Part.Start = Piece.Start;
		Part.Length = Last.Start + Last.Length - Piece.Start;
		Part.Left = Piece.Left;
		Part.Top = Piece.Top;
		if (Piece.bKeepsLayout)
		{
			TSharedPtr<ISlateLaidOutText>& Laid = Line->Kept.FindOrAdd(First);
			if (!Laid)
			{
				Laid = Layout().LayOut(FString(Paragraph.substr((size_t)Part.Start, (size_t)Part.Length)), InFontInfo, InLayout, FontScale);
				// Gives up other lines' layouts only, so Laid stays this line's.
				Caches->CountKeptLayout(Line, First, Part.Length);
			}
			Part.Laid = Laid;
		}
		Parts.Add(Part);
	});
	return Parts;
}

TSharedPtr<FSlateFontMeasure::FTextIndex> FSlateFontMeasure::FindOrIndexText(const FText& Text, const FSlateFontInfo& InFontInfo,
	const FSlateTextElementLayout& InLayout, float FontScale) const
{
	const std::string_view View = Text.ToString().View();
	if (View.size() <= TextPieces::LongLineBytes)
	{
		return nullptr;
	}
	const FTextDisplayStringPtr Shared = FTextInspector::GetSharedDisplayString(Text);
	const FMeasureSettings Settings(InFontInfo, InLayout, FontScale);
	FMeasureCaches& Cache = *Caches;
	const uint64 Find = ++Cache.Finds;
	// Copies of the text share its string: the index is found without reading a character.
	FStringKey StringKey{ Settings, Shared.Get() };
	if (const FMeasureCaches::FIndexedString* Found = Cache.IndexesByString.Find(StringKey))
	{
		if (!Found->String.owner_before(Shared) && !Shared.owner_before(Found->String))
		{
			Found->Index->LastFind = Find;
			return Found->Index;
		}
	}
	// An equal text made anew (a getter's fresh text every frame) finds its index by digest.
	FTextKey DigestKey{ Settings, Digest(View), (int32)View.size() };
	TSharedPtr<FTextIndex> Index;
	if (const TSharedPtr<FTextIndex>* Found = Cache.IndexesByDigest.Find(DigestKey))
	{
		Index = *Found;
	}
	else
	{
		Index = IndexText(View, InFontInfo, InLayout, FontScale);
		Cache.IndexesByDigest.Add(std::move(DigestKey), Index);
	}
	if (Cache.IndexesByString.Num() >= Cache.StringCapacity)
	{
		Cache.SweepIndexes();
	}
	Index->LastFind = Find;
	Cache.IndexesByString.Add(std::move(StringKey), FMeasureCaches::FIndexedString{ Shared, Index });
	return Index;
}

TSharedPtr<FSlateFontMeasure::FTextIndex> FSlateFontMeasure::IndexText(std::string_view View, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout,
	float FontScale) const
{
	TSharedPtr<FTextIndex> Index = MakeShared<FTextIndex>();
	Index->ParagraphGap = MeasureParagraphGap(InFontInfo, InLayout, FontScale);
	const size_t BlockBytes = MaxBlockBytes(InFontInfo, InLayout, FontScale);
	// Measured and placed as WalkParagraphs places them, so that sizes and places are the same to the bit.
	FParagraphDirections Directions(Layout(), View, InLayout);
	double Top = 0.0;
	double Bottom = std::numeric_limits<double>::lowest();
	int32 Count = 0;
	ForEachParagraph(View, [&](std::string_view Paragraph)
	{
		const bool bRightToLeft = Directions.IsRightToLeft(Paragraph);
		const FSlateTextElementLayout LineLayout = ReadingLayout(InLayout, bRightToLeft);
		const TSharedPtr<FLongLine> Pieces = Paragraph.size() > BlockBytes ? MeasurePieces(Paragraph, InFontInfo, LineLayout, FontScale) : nullptr;
		const FVector2D Size = Pieces ? Pieces->Size : MeasureBlock(FString(Paragraph), InFontInfo, LineLayout, FontScale);
		if (Count++ % IndexSpacing == 0 || Pieces)
		{
			Index->Marks.Add(FTextIndex::FMark{ FParagraph{ (int32)(Paragraph.data() - View.data()), (int32)Paragraph.size(), Size, Top, bRightToLeft }, Pieces, Bottom });
		}
		Index->Size = FVector2D(FMath::Max(Index->Size.X, Size.X), Top + Size.Y);
		Bottom = FMath::Max(Bottom, Top + Size.Y);
		Top += Size.Y + Index->ParagraphGap;
		return true;
	});
	return Index;
}

template <typename FVisit>
void FSlateFontMeasure::WalkParagraphs(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale, FVisit Visit) const
{
	const double ParagraphGap = MeasureParagraphGap(InFontInfo, InLayout, FontScale);
	const size_t BlockBytes = MaxBlockBytes(InFontInfo, InLayout, FontScale);
	FParagraphDirections Directions(Layout(), Text.View(), InLayout);
	double Top = 0.0;
	ForEachParagraph(Text.View(), [&](std::string_view Paragraph)
	{
		const bool bRightToLeft = Directions.IsRightToLeft(Paragraph);
		const FVector2D Size = MeasureParagraph(Paragraph, BlockBytes, InFontInfo, ReadingLayout(InLayout, bRightToLeft), FontScale);
		if (!Visit(Paragraph, Size, Top, bRightToLeft))
		{
			return false;
		}
		Top += Size.Y + ParagraphGap;
		return true;
	});
}

double FSlateFontMeasure::MeasureParagraphGap(const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const
{
	// Pango spaces lines by the line height percentage: two lines stand further apart than two
	// paragraphs measured alone, by this gap.
	if (InLayout.LineHeightPercentage > 0.0f && InLayout.LineHeightPercentage != 1.0f)
	{
		return MeasureBlock(TEXT("\n"), InFontInfo, InLayout, FontScale).Y - 2.0 * MeasureBlock(FString(), InFontInfo, InLayout, FontScale).Y;
	}
	return 0.0;
}

size_t FSlateFontMeasure::MaxBlockBytes(const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const
{
	if (InLayout.WrapWidth > 0.0f)
	{
		return std::numeric_limits<size_t>::max();
	}
	return FMath::Min(TextPieces::LongLineBytes, TextPieces::SurelyPlacedBytes(MeasureLineHeight(InFontInfo, FontScale), FontScale));
}

double FSlateFontMeasure::MeasureLineHeight(const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return MeasureBlock(FString(), InFontInfo, FSlateTextElementLayout(), FontScale).Y;
}

FVector2D FSlateFontMeasure::MeasureParagraph(std::string_view Paragraph, size_t BlockBytes, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout,
	float FontScale) const
{
	return Paragraph.size() > BlockBytes ? MeasureLongLine(Paragraph, InFontInfo, InLayout, FontScale)->Size : MeasureBlock(FString(Paragraph), InFontInfo, InLayout, FontScale);
}

TSharedPtr<FSlateFontMeasure::FLongLine> FSlateFontMeasure::MeasureLongLine(std::string_view Line, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout,
	float FontScale) const
{
	FTextKey Key{ FMeasureSettings(InFontInfo, InLayout, FontScale), Digest(Line), (int32)Line.size() };
	if (const TSharedPtr<FLongLine>* Cached = Caches->LongLines.Find(Key))
	{
		return *Cached;
	}
	TSharedPtr<FLongLine> Pieces = MeasurePieces(Line, InFontInfo, InLayout, FontScale);
	if (Caches->LongLines.Num() >= MaxCachedLongLines)
	{
		Caches->LongLines.Empty();
	}
	Caches->LongLines.Add(std::move(Key), Pieces);
	return Pieces;
}

ISlateTextBlockLayout& FSlateFontMeasure::Layout() const
{
	if (!TextLayout) { TextLayout = ISlateDrawingModule::Get().MakeTextBlockLayout(); }
	return *TextLayout;
}

FVector2D FSlateFontMeasure::MeasureBlock(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const
{
	FBlockKey Key{ FMeasureSettings(InFontInfo, InLayout, FontScale), Text.ToStd() };
	if (const FVector2D* Cached = Caches->Blocks.Find(Key))
	{
		return *Cached;
	}
	const FVector2D Size = Layout().GetPixelSize(Text, InFontInfo, InLayout, FontScale) / TextPieces::PixelsPerUnit(FontScale);
	AddBounded(Caches->Blocks, std::move(Key), Size);
	return Size;
}

uint16 FSlateFontMeasure::GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return (uint16)FMath::Min(std::ceil(Measure(FString(), InFontInfo, FontScale).Y), 65535.0);
}
