#pragma once
#include "CoreMinimal.h"

class SWidget;

// The one empty widget of the process: what an unfilled slot holds. It takes no space
// and draws nothing. It is shared by every empty slot, so nothing should be set on it.
class SLATECORE_API SNullWidget
{
public:
	static TSharedRef<SWidget> NullWidget;
};
