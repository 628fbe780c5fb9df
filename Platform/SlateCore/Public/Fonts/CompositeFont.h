#pragma once
#include "CoreMinimal.h"

// One font file of a typeface.
struct SLATECORE_API FFontData
{
	FFontData() = default;
	explicit FFontData(const FString& InFontFilename) : FontFilename(InFontFilename) {}

	const FString& GetFontFilename() const { return FontFilename; }
	bool operator==(const FFontData& Other) const { return FontFilename.Equals(Other.FontFilename); }

private:
	FString FontFilename;
};

// A named face of a typeface ("Regular", "Bold" ...) and the file that holds it.
struct SLATECORE_API FTypefaceEntry
{
	FTypefaceEntry() = default;
	FTypefaceEntry(const FName& InName, const FString& InFontFilename) : Name(InName), Font(InFontFilename) {}

	FName Name;
	FFontData Font;
};

// The faces of one font family.
struct SLATECORE_API FTypeface
{
	FTypeface& AppendFont(const FName& InName, const FString& InFontFilename)
	{
		Fonts.Emplace(InName, InFontFilename);
		return *this;
	}
	const FTypefaceEntry* FindFont(const FName& InName) const
	{
		return Fonts.FindByPredicate([&InName](const FTypefaceEntry& Entry) { return Entry.Name == InName; });
	}

	TArray<FTypefaceEntry> Fonts;
};

// A font made of typefaces; the stand-in keeps only the default typeface.
struct SLATECORE_API FCompositeFont
{
	FTypeface DefaultTypeface;
};
