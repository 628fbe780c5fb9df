#include "Fonts/FontMeasure.h"
#include "Rendering/SlateDrawingModule.h"
#include <cstring>
#include <functional>
#include <string_view>

namespace
{
	// Measures kept at most; the cache starts over beyond it.
	constexpr int32 MaxCachedMeasures = 65536;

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

	// Calls Visit with each paragraph of the text in order while it answers true.
	template <typename FVisit>
	void ForEachParagraph(std::string_view Text, FVisit Visit)
	{
		size_t Start = 0;
		for (size_t At = 0; At < Text.size();)
		{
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

struct FSlateFontMeasure::FMeasureCaches
{
	TMap<FBlockKey, FVector2D> Blocks;
	TMap<FTextKey, FVector2D> Texts;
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
	WalkParagraphs(Text, InFontInfo, InLayout, FontScale, [&Paragraphs, VisibleTop, VisibleBottom](const FString& Paragraph, const FVector2D& Size, double Top)
	{
		if (Top >= VisibleBottom)
		{
			return false;
		}
		if (Top + Size.Y > VisibleTop)
		{
			Paragraphs.Add(FParagraph{ Paragraph, Size, Top });
		}
		return true;
	});
	return Paragraphs;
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
		const FString ParagraphText(Paragraph);
		const FVector2D Size = MeasureBlock(ParagraphText, InFontInfo, InLayout, FontScale);
		if (!Visit(ParagraphText, Size, Top))
		{
			return false;
		}
		Top += Size.Y + ParagraphGap;
		return true;
	});
}

FVector2D FSlateFontMeasure::MeasureBlock(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const
{
	FBlockKey Key{ FMeasureSettings(InFontInfo, InLayout, FontScale), Text.ToStd() };
	if (const FVector2D* Cached = Caches->Blocks.Find(Key))
	{
		return *Cached;
	}
	if (!TextLayout) { TextLayout = ISlateDrawingModule::Get().MakeTextBlockLayout(); }
	const FVector2D Size = TextLayout->GetPixelSize(Text, InFontInfo, InLayout, FontScale) / (double)FMath::Max(FontScale, 1.e-4f);
	AddBounded(Caches->Blocks, std::move(Key), Size);
	return Size;
}

uint16 FSlateFontMeasure::GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return (uint16)FMath::Min(std::ceil(Measure(FString(), InFontInfo, FontScale).Y), 65535.0);
}
