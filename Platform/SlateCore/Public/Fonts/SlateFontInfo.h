/*
 * Holds the settings that pick a font to draw text with: a shared composite font or a font object,
 * a face name, a size and an outline. Equality compares field by field. The font objects, material
 * and composite font are compared by pointer identity, so two infos built from equal but separate
 * composite fonts compare unequal.
 */
#pragma once
#include "CoreMinimal.h"
#include "Fonts/CompositeFont.h"

// Only pointers to UObject are held, so a forward declaration is enough.
class UObject;

// The outline drawn around the glyphs of a font.
struct SLATECORE_API FFontOutlineSettings
{
	int32 OutlineSize = 0;
	bool bSeparateFillAlpha = false;
	bool bApplyOutlineToDropShadows = false;
	const UObject* OutlineMaterial = nullptr;
	FLinearColor OutlineColor = FLinearColor::Black;

	// This leaves out bApplyOutlineToDropShadows, so settings that differ only in that flag match
	// here but not under operator==.
	bool IsIdenticalToForCaching(const FFontOutlineSettings& Other) const
	{
		return OutlineSize == Other.OutlineSize && bSeparateFillAlpha == Other.bSeparateFillAlpha
			&& OutlineMaterial == Other.OutlineMaterial && OutlineColor == Other.OutlineColor;
	}
	bool operator==(const FFontOutlineSettings& Other) const
	{
		return IsIdenticalToForCaching(Other) && bApplyOutlineToDropShadows == Other.bApplyOutlineToDropShadows;
	}
};

// A font to draw text with: a composite font (or a font asset), the face within it and a size.
struct SLATECORE_API FSlateFontInfo
{
	// No font; size 24, as the engine's default font info.
	FSlateFontInfo() = default;
	// FontObject and FontMaterial stay null; only the composite font is set.
	FSlateFontInfo(const TSharedPtr<const FCompositeFont>& InCompositeFont, const int32 InSize, const FName& InTypefaceFontName = NAME_None,
		const FFontOutlineSettings& InOutlineSettings = FFontOutlineSettings())
		: OutlineSettings(InOutlineSettings), CompositeFont(InCompositeFont), TypefaceFontName(InTypefaceFontName), Size(InSize)
	{
	}

	// A font counts as valid with either source present.
	bool HasValidFont() const { return CompositeFont.IsValid() || FontObject != nullptr; }
	const FCompositeFont* GetCompositeFont() const { return CompositeFont.Get(); }

	bool IsIdenticalTo(const FSlateFontInfo& Other) const
	{
		return FontObject == Other.FontObject && FontMaterial == Other.FontMaterial && OutlineSettings == Other.OutlineSettings
			&& CompositeFont == Other.CompositeFont && TypefaceFontName == Other.TypefaceFontName && Size == Other.Size;
	}
	bool operator==(const FSlateFontInfo& Other) const { return IsIdenticalTo(Other); }
	bool operator!=(const FSlateFontInfo& Other) const { return !IsIdenticalTo(Other); }

	const UObject* FontObject = nullptr;
	const UObject* FontMaterial = nullptr;
	FFontOutlineSettings OutlineSettings;
	TSharedPtr<const FCompositeFont> CompositeFont;
	FName TypefaceFontName;
	// This stays 24 when default-constructed; any value is stored without a range check.
	int32 Size = 24;
};
