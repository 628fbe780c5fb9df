/*
 * Chooses the picture drawn in place of a brush's image. FindStandInPicture answers in four ways.
 * A brush naming no image gets a plain white fill that its tint colours. An image outside the
 * engine content folder gets null, so its own pixels are used. An engine image whose base file
 * name is in the table gets that entry, and any other engine image gets the grey placeholder with
 * a cross. All pictures are static, so the returned pointers stay valid.
 */
#include "Rendering/StandInPictures.h"
#include "Misc/Paths.h"

namespace
{
	// An alpha of 0 draws nothing; the three-argument FColor values below are fully opaque.
	const FColor NoColor(0, 0, 0, 0);
	const FColor Accent(47, 128, 237);
	const FColor CheckOutline(160, 196, 248);
	const FColor GlyphWhite(255, 255, 255);
	const FColor PlaceholderLine(154, 154, 154);

	// Pairs a base file name with its picture; the table is searched in order and the first match
	// is used.
	struct FNamedPicture
	{
		const TCHAR* FileName;
		FStandInPicture Picture;
	};

	// By the file name of the engine's image, without folder and extension.
	const FNamedPicture KnownPictures[] = {
		{ TEXT("Button"), { FColor(106, 106, 106), FColor(42, 42, 42), EStandInGlyph::None, NoColor } },
		{ TEXT("Button_Hovered"), { FColor(122, 122, 122), FColor(42, 42, 42), EStandInGlyph::None, NoColor } },
		{ TEXT("Button_Pressed"), { FColor(80, 80, 80), FColor(42, 42, 42), EStandInGlyph::None, NoColor } },
		{ TEXT("Button_Disabled"), { FColor(74, 74, 74), FColor(42, 42, 42), EStandInGlyph::None, NoColor } },
		{ TEXT("TextBox"), { FColor(230, 230, 230), FColor(138, 138, 138), EStandInGlyph::None, NoColor } },
		{ TEXT("TextBox_Hovered"), { FColor(239, 239, 239), FColor(138, 138, 138), EStandInGlyph::None, NoColor } },
		{ TEXT("TextBox_ReadOnly"), { FColor(190, 190, 190), FColor(138, 138, 138), EStandInGlyph::None, NoColor } },
		{ TEXT("CheckBox"), { FColor(43, 43, 43), FColor(160, 160, 160), EStandInGlyph::None, NoColor } },
		{ TEXT("CheckBox_Hovered"), { FColor(43, 43, 43), FColor(200, 200, 200), EStandInGlyph::None, NoColor } },
		{ TEXT("CheckBox_Checked"), { Accent, CheckOutline, EStandInGlyph::Check, GlyphWhite } },
		{ TEXT("CheckBox_Checked_Hovered"), { Accent, CheckOutline, EStandInGlyph::Check, GlyphWhite } },
		{ TEXT("CheckBox_Undetermined"), { Accent, CheckOutline, EStandInGlyph::Dash, GlyphWhite } },
		{ TEXT("CheckBox_Undetermined_Hovered"), { Accent, CheckOutline, EStandInGlyph::Dash, GlyphWhite } },
		{ TEXT("RoundedSelection_16x"), { Accent, NoColor, EStandInGlyph::None, NoColor } },
		{ TEXT("ComboArrow"), { NoColor, NoColor, EStandInGlyph::DownArrow, NoColor } },
		{ TEXT("Delimiter"), { NoColor, NoColor, EStandInGlyph::RightArrow, NoColor } },
		{ TEXT("TreeArrow_Collapsed"), { NoColor, NoColor, EStandInGlyph::RightArrow, NoColor } },
		{ TEXT("TreeArrow_Expanded"), { NoColor, NoColor, EStandInGlyph::DownArrow, NoColor } },
		{ TEXT("Border"), { NoColor, FColor(74, 74, 74), EStandInGlyph::None, NoColor } },
		{ TEXT("GroupBorder"), { FColor(45, 45, 45), NoColor, EStandInGlyph::None, NoColor } },
		{ TEXT("DarkGroupBorder"), { FColor(26, 26, 26), NoColor, EStandInGlyph::None, NoColor } },
		{ TEXT("Menu_Background"), { FColor(42, 42, 42), FColor(17, 17, 17), EStandInGlyph::None, NoColor } },
		{ TEXT("Separator"), { FColor(80, 80, 80), NoColor, EStandInGlyph::None, NoColor } },
		{ TEXT("ProgressBar_Background"), { FColor(26, 26, 26), FColor(60, 60, 60), EStandInGlyph::None, NoColor } },
		{ TEXT("ProgressBar_Fill"), { Accent, NoColor, EStandInGlyph::None, NoColor } },
		{ TEXT("White"), { FColor(255, 255, 255), NoColor, EStandInGlyph::None, NoColor } },
		{ TEXT("TextBlockHighlightShape"), { FColor(255, 255, 255), NoColor, EStandInGlyph::None, NoColor } },
		{ TEXT("HyperlinkDotted"), { NoColor, FColor(255, 255, 255), EStandInGlyph::None, NoColor } },
		{ TEXT("HyperlinkUnderline"), { NoColor, FColor(255, 255, 255), EStandInGlyph::None, NoColor } },
		{ TEXT("Checkerboard"), { FColor(200, 200, 200), NoColor, EStandInGlyph::Checker, FColor(150, 150, 150) } },
	};

	// The cross is drawn in the same grey as the outline.
	const FStandInPicture Placeholder = { FColor(110, 110, 110), PlaceholderLine, EStandInGlyph::Cross, PlaceholderLine };
	// A brush that names no image is a plain area of its tint.
	const FStandInPicture PlainColor = { FColor(255, 255, 255), NoColor, EStandInGlyph::None, NoColor };
}

const FStandInPicture* FindStandInPicture(const FSlateBrush& Brush)
{
	if (Brush.GetResourceName().IsNone())
	{
		return &PlainColor;
	}
	FString Path = Brush.GetResourceName().ToString();
	// Normalizing gives the path the same separators as the engine content path before the prefix
	// test.
	FPaths::NormalizeFilename(Path);
	if (!Path.StartsWith(FPaths::EngineContentDir()))
	{
		return nullptr;
	}
	// The folder and extension are dropped, so a path ending in "CheckBox_Checked.png" gives
	// "CheckBox_Checked", matched below regardless of case.
	const FString FileName = FPaths::GetBaseFilename(Path);
	for (const FNamedPicture& Known : KnownPictures)
	{
		if (FileName.Equals(Known.FileName, ESearchCase::IgnoreCase))
		{
			return &Known.Picture;
		}
	}
	// Engine images missing from the table get the placeholder.
	return &Placeholder;
}

// Returns the same placeholder that FindStandInPicture hands out for unknown engine images.
const FStandInPicture& GetPlaceholderPicture()
{
	return Placeholder;
}
