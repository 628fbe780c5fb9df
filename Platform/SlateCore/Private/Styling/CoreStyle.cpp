/*
 * Holds the one core style set, created on first use and kept registered, and the engine's default
 * composite font. Get builds the style lazily, and SetStyle swaps in another one and moves the
 * registry entry to it. The default font is built once from the Roboto files in the engine's Slate
 * fonts folder and is shared by every font info that GetDefaultFontStyle makes.
 */
#include "Styling/CoreStyle.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Styling/StandInStyleContent.h"
#include "Misc/Paths.h"

namespace
{
	TSharedPtr<ISlateStyle>& CoreStyleInstance()
	{
		static TSharedPtr<ISlateStyle> Instance;
		return Instance;
	}

	// The faces of the engine's default font and the Roboto files that hold them.
	const TCHAR* const DefaultFontFaces[][2] = {
		{ TEXT("Regular"), TEXT("Roboto-Regular") },
		{ TEXT("Italic"), TEXT("Roboto-Italic") },
		{ TEXT("Bold"), TEXT("Roboto-Bold") },
		{ TEXT("BoldItalic"), TEXT("Roboto-BoldItalic") },
		{ TEXT("BoldCondensed"), TEXT("Roboto-BoldCondensed") },
		{ TEXT("Light"), TEXT("Roboto-Light") },
		{ TEXT("Black"), TEXT("Roboto-Black") },
		{ TEXT("BlackItalic"), TEXT("Roboto-BlackItalic") },
	};

	TSharedRef<const FCompositeFont> MakeDefaultFont()
	{
		TSharedRef<FCompositeFont> Font = MakeShared<FCompositeFont>();
		const FString FontsDir = FPaths::EngineContentDir() / TEXT("Slate/Fonts");
		for (const auto& Face : DefaultFontFaces)
		{
			// Each face is added under its typeface name, so "Bold" refers to Roboto-Bold.ttf in
			// FontsDir.
			Font->DefaultTypeface.AppendFont(Face[0], (FontsDir / Face[1]) + TEXT(".ttf"));
		}
		return Font;
	}
}

const ISlateStyle& FCoreStyle::Get()
{
	if (!IsInitialized())
	{
		ResetToDefault();
	}
	return *CoreStyleInstance();
}

void FCoreStyle::ResetToDefault()
{
	// Create is called with its default style set name.
	SetStyle(Create());
}

bool FCoreStyle::IsInitialized()
{
	return CoreStyleInstance().IsValid();
}

TSharedRef<ISlateStyle> FCoreStyle::Create(const FName& InStyleSetName)
{
	TSharedRef<FSlateStyleSet> Style = MakeShared<FSlateStyleSet>(InStyleSetName);
	Style->SetContentRoot(FPaths::EngineContentDir() / TEXT("Slate"));
	AddBaseStyleContent(*Style);
	return Style;
}

void FCoreStyle::SetStyle(const TSharedRef<ISlateStyle>& NewStyle)
{
	TSharedPtr<ISlateStyle>& Instance = CoreStyleInstance();
	if (Instance.IsValid())
	{
		// The old style is unregistered first because the registry refuses a second style under a
		// name it already holds.
		FSlateStyleRegistry::UnRegisterSlateStyle(*Instance);
	}
	Instance = NewStyle;
	FSlateStyleRegistry::RegisterSlateStyle(*Instance);
}

TSharedRef<const FCompositeFont> FCoreStyle::GetDefaultFont()
{
	// Built on the first call; later calls share the same font object.
	static const TSharedRef<const FCompositeFont> DefaultFont = MakeDefaultFont();
	return DefaultFont;
}

FSlateFontInfo FCoreStyle::GetDefaultFontStyle(const FName InTypefaceName, const int32 InSize, const FFontOutlineSettings& InOutlineSettings)
{
	return FSlateFontInfo(GetDefaultFont(), InSize, InTypefaceName, InOutlineSettings);
}
