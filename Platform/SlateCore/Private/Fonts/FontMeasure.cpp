#include "Fonts/FontMeasure.h"
#include "Rendering/SlateDrawingModule.h"
#include <cstring>
#include <algorithm>
#include <functional>
#include <string_view>

namespace
{
	// Measures kept at most; the cache starts over beyond it.
	constexpr int32 MaxCachedMeasures = 65536;
	// Long lines whose pieces are kept at most; the cache starts over beyond it.
	constexpr int32 MaxCachedLongLines = 16;
	// An unwrapped paragraph longer than this (bytes) is measured and drawn in pieces: pango's
	// layout of a whole line costs hundreds of bytes per character and all of it on every draw.
	constexpr size_t LongLineBytes = 16384;
	// About how long a piece is, and how far back from there a cut looks for a space.
	constexpr size_t PieceBytes = 4096;
	constexpr size_t SpaceSearchBytes = 512;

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

		FMeasureSettings(const FSlateFontInfo& Font, const FSlateTextElementLayout& Layout, float FontScale)
			: Size(Font.Size), Typeface(Font.TypefaceFontName), FontScaleBits(FloatBits(FontScale)), WrapWidthBits(FloatBits(Layout.WrapWidth)),
			  WrappingPolicy((int32)Layout.WrappingPolicy), Justification((int32)Layout.Justification), LineHeightBits(FloatBits(Layout.LineHeightPercentage))
		{
		}
		bool operator==(const FMeasureSettings& Other) const = default;
	};

	uint32 GetTypeHash(const FMeasureSettings& Settings)
	{
		uint32 Hash = HashCombine((uint32)Settings.Size, GetTypeHash(Settings.Typeface));
		for (uint32 Part : { Settings.FontScaleBits, Settings.WrapWidthBits, (uint32)Settings.WrappingPolicy, (uint32)Settings.Justification, Settings.LineHeightBits })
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

	template <typename KeyType>
	void AddBounded(TMap<KeyType, FVector2D>& Cache, KeyType&& Key, const FVector2D& Size)
	{
		if (Cache.Num() >= MaxCachedMeasures)
		{
			Cache.Empty();
		}
		Cache.Add(std::move(Key), Size);
	}

	// The length of the line break at At, as pango breaks paragraphs ("\r\n", "\r", "\n" or
	// U+2029), or 0 when there is none.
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

	bool IsLongLine(std::string_view Paragraph, const FSlateTextElementLayout& Layout) { return Paragraph.size() > LongLineBytes && Layout.WrapWidth <= 0.0f; }

	bool IsAscii(char Byte) { return (unsigned char)Byte < 0x80; }

	// Where the piece of Line starting at Start ends. A cut after a space keeps words, kerning
	// pairs and joined scripts whole; without one, a cut between two ASCII characters or before
	// one never splits a character from its marks; failing both, any character's first byte.
	size_t PieceEnd(std::string_view Line, size_t Start)
	{
		const size_t Target = Start + PieceBytes;
		if (Target >= Line.size())
		{
			return Line.size();
		}
		const size_t Lowest = Target - SpaceSearchBytes;
		for (size_t At = Target; At > Lowest; --At)
		{
			if (Line[At - 1] == ' ') { return At; }
		}
		for (size_t At = Target; At > Start + 1; --At)
		{
			if (IsAscii(Line[At]) && IsAscii(Line[At - 1])) { return At; }
		}
		for (size_t At = Target; At > Start + 1; --At)
		{
			if (IsAscii(Line[At])) { return At; }
		}
		size_t At = Target;
		while (At < Line.size() && ((unsigned char)Line[At] & 0xC0) == 0x80) { ++At; }
		return At;
	}

	// Calls Visit with each paragraph of the text in order while it answers true.
	template <typename FVisit>
	void ForEachParagraph(std::string_view Text, FVisit Visit)
	{
		size_t Start = 0;
		for (size_t At = 0; At < Text.size();)
		{
			// Most bytes start no line break: one comparison each, so that a long line is walked fast.
			if ((unsigned char)Text[At] > '\r' && Text[At] != '\xE2')
			{
				++At;
				continue;
			}
			const size_t BreakLength = LineBreakLength(Text, At);
			if (BreakLength == 0)
			{
				++At;
				continue;
			}
			if (!Visit(Text.substr(Start, At - Start)))
			{
				return;
			}
			At += BreakLength;
			Start = At;
		}
		Visit(Text.substr(Start));
	}
}

// A long line cut into pieces: where each starts (bytes into the line) and how far right of the
// line's left (slate units), the widths of the pieces before it added up.
struct FSlateFontMeasure::FLongLine
{
	TArray<int32> Starts;
	TArray<double> Lefts;
	FVector2D Size;
};

struct FSlateFontMeasure::FMeasureCaches
{
	TMap<FBlockKey, FVector2D> Blocks;
	TMap<FTextKey, FVector2D> Texts;
	TMap<FTextKey, TSharedPtr<FLongLine>> LongLines;
};

TSharedRef<FSlateFontMeasure> FSlateFontMeasure::Create()
{
	return MakeShareable(new FSlateFontMeasure());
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
	FTextKey TextKey{ FMeasureSettings(InFontInfo, InLayout, FontScale), (uint64)std::hash<std::string_view>()(Text.View()), Text.Len() };
	if (const FVector2D* Cached = Caches->Texts.Find(TextKey))
	{
		return *Cached;
	}
	FVector2D Size;
	WalkParagraphs(Text, InFontInfo, InLayout, FontScale, [&Size](const FString&, const FVector2D& ParagraphSize, double Top)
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
	WalkParagraphs(Text, InFontInfo, InLayout, FontScale, [&Paragraphs, TextStart, VisibleTop, VisibleBottom](std::string_view Paragraph, const FVector2D& Size, double Top)
	{
		if (Top >= VisibleBottom)
		{
			return false;
		}
		if (Top + Size.Y > VisibleTop)
		{
			Paragraphs.Add(FParagraph{ (int32)(Paragraph.data() - TextStart), (int32)Paragraph.size(), Size, Top });
		}
		return true;
	});
	return Paragraphs;
}

FSlateFontMeasure::FParagraphPart FSlateFontMeasure::MeasurePartInView(const FString& Text, const FParagraph& Paragraph, const FSlateFontInfo& InFontInfo,
	const FSlateTextElementLayout& InLayout, float FontScale, double VisibleLeft, double VisibleRight) const
{
	const std::string_view Line = Text.View().substr((size_t)Paragraph.Start, (size_t)Paragraph.Length);
	if (!IsLongLine(Line, InLayout))
	{
		return FParagraphPart{ FString(Line), 0.0 };
	}
	const TSharedPtr<FLongLine> Pieces = MeasureLongLine(Line, InFontInfo, InLayout, FontScale);
	// The first piece that ends right of VisibleLeft, up to the last that starts left of VisibleRight.
	const TArray<double>& Lefts = Pieces->Lefts;
	const int32 First = FMath::Max(0, (int32)(std::upper_bound(Lefts.begin(), Lefts.end(), VisibleLeft) - Lefts.begin()) - 1);
	const int32 End = FMath::Max(First + 1, (int32)(std::lower_bound(Lefts.begin(), Lefts.end(), VisibleRight) - Lefts.begin()));
	const size_t From = (size_t)Pieces->Starts[First];
	const size_t To = End < Pieces->Starts.Num() ? (size_t)Pieces->Starts[End] : Line.size();
	return FParagraphPart{ FString(Line.substr(From, To - From)), Lefts[First] };
}

template <typename FVisit>
void FSlateFontMeasure::WalkParagraphs(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale, FVisit Visit) const
{
	// Pango spaces lines by the line height percentage: two lines stand further apart than two
	// paragraphs measured alone, by this gap.
	double ParagraphGap = 0.0;
	if (InLayout.LineHeightPercentage > 0.0f && InLayout.LineHeightPercentage != 1.0f)
	{
		ParagraphGap = MeasureBlock(TEXT("\n"), InFontInfo, InLayout, FontScale).Y - 2.0 * MeasureBlock(FString(), InFontInfo, InLayout, FontScale).Y;
	}
	double Top = 0.0;
	ForEachParagraph(Text.View(), [&](std::string_view Paragraph)
	{
		const FVector2D Size = MeasureParagraph(Paragraph, InFontInfo, InLayout, FontScale);
		if (!Visit(Paragraph, Size, Top))
		{
			return false;
		}
		Top += Size.Y + ParagraphGap;
		return true;
	});
}

FVector2D FSlateFontMeasure::MeasureParagraph(std::string_view Paragraph, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const
{
	return IsLongLine(Paragraph, InLayout) ? MeasureLongLine(Paragraph, InFontInfo, InLayout, FontScale)->Size : MeasureBlock(FString(Paragraph), InFontInfo, InLayout, FontScale);
}

TSharedPtr<FSlateFontMeasure::FLongLine> FSlateFontMeasure::MeasureLongLine(std::string_view Line, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout,
	float FontScale) const
{
	FTextKey Key{ FMeasureSettings(InFontInfo, InLayout, FontScale), (uint64)std::hash<std::string_view>()(Line), (int32)Line.size() };
	if (const TSharedPtr<FLongLine>* Cached = Caches->LongLines.Find(Key))
	{
		return *Cached;
	}
	// The line's width is its pieces' widths added up, its height the tallest piece's (pango's
	// line is as tall as its tallest run).
	TSharedPtr<FLongLine> Pieces = MakeShared<FLongLine>();
	double Width = 0.0, Height = 0.0;
	for (size_t Start = 0; Start < Line.size();)
	{
		const size_t End = PieceEnd(Line, Start);
		const FVector2D Size = MeasureBlock(FString(Line.substr(Start, End - Start)), InFontInfo, InLayout, FontScale, false);
		Pieces->Starts.Add((int32)Start);
		Pieces->Lefts.Add(Width);
		Width += Size.X;
		Height = FMath::Max(Height, Size.Y);
		Start = End;
	}
	Pieces->Size = FVector2D(Width, Height);
	if (Caches->LongLines.Num() >= MaxCachedLongLines)
	{
		Caches->LongLines.Empty();
	}
	Caches->LongLines.Add(std::move(Key), Pieces);
	return Pieces;
}

FVector2D FSlateFontMeasure::MeasureBlock(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale, bool bKeep) const
{
	FBlockKey Key{ FMeasureSettings(InFontInfo, InLayout, FontScale), bKeep ? Text.ToStd() : std::string() };
	if (const FVector2D* Cached = bKeep ? Caches->Blocks.Find(Key) : nullptr)
	{
		return *Cached;
	}
	if (!TextLayout) { TextLayout = ISlateDrawingModule::Get().MakeTextBlockLayout(); }
	const FVector2D Size = TextLayout->GetPixelSize(Text, InFontInfo, InLayout, FontScale) / (double)FMath::Max(FontScale, 1.e-4f);
	if (bKeep)
	{
		AddBounded(Caches->Blocks, std::move(Key), Size);
	}
	return Size;
}

uint16 FSlateFontMeasure::GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return (uint16)FMath::Min(std::ceil(Measure(FString(), InFontInfo, FontScale).Y), 65535.0);
}
