#pragma once
#include "CoreMinimal.h"

// The rich-text style set "MimicRichTextStyle" shared by every rich-text widget.
class FMimicRichTextStyle
{
public:
	static void Initialize();
	static void Shutdown();
	static void ReloadTextures();
};
