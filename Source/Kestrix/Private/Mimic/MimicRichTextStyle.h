#pragma once
#include "CoreMinimal.h"

class ISlateStyle;
class FSlateStyleSet;

// The rich-text style set "MimicRichTextStyle" shared by every rich-text widget: text, hyperlink,
// inline-image and check-box styles and background brushes under "RichText." names, and one text
// style per colour keyword, so that a rich-text run named after an entry is drawn in its style.
class FMimicRichTextStyle
{
public:
	// Creates and registers the set unless it exists already.
	static void Initialize();
	// Unregisters the set and lets go of it.
	static void Shutdown();
	// Asks the renderer to reload its textures, when the Slate application runs.
	static void ReloadTextures();
	// The set; only between Initialize and Shutdown.
	static const ISlateStyle& Get();

private:
	static TSharedRef<FSlateStyleSet> Create();

	static TSharedPtr<FSlateStyleSet> StyleInstance;
};
