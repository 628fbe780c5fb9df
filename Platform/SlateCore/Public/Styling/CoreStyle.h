#pragma once
#include "CoreMinimal.h"
#include "Styling/ISlateStyle.h"
#include "Fonts/CompositeFont.h"
#include "Fonts/SlateFontInfo.h"

// The engine's core style set "CoreStyle" and its default font. The set is made and
// registered on first use.
class SLATECORE_API FCoreStyle
{
public:
	static const ISlateStyle& Get();
	// Replaces the set with a freshly made one.
	static void ResetToDefault();
	static bool IsInitialized();
	static TSharedRef<ISlateStyle> Create(const FName& InStyleSetName = TEXT("CoreStyle"));
	// Makes the given set the core style and registers it in place of the previous one.
	static void SetStyle(const TSharedRef<ISlateStyle>& NewStyle);

	// The engine's default composite font (Roboto), one shared instance.
	static TSharedRef<const FCompositeFont> GetDefaultFont();
	// The default font in the given face ("Regular", "Bold", "Italic" ...) and size.
	static FSlateFontInfo GetDefaultFontStyle(const FName InTypefaceName, const int32 InSize,
		const FFontOutlineSettings& InOutlineSettings = FFontOutlineSettings());

	static constexpr int32 RegularTextSize = 9;
	static constexpr int32 SmallTextSize = 8;
};
