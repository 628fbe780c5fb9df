#pragma once
#include "CoreMinimal.h"

// The icon style set "MimicStyle": every icon file of the plug-in as a brush.
class FMimicStyle
{
public:
	static void Initialize();
	static void Shutdown();
	static void ReloadTextures();
};
