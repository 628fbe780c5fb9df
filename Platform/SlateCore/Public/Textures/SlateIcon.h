#pragma once
#include "CoreMinimal.h"

struct FSlateBrush;

// An icon named by a style set and a style name; the brush is looked up when asked for, so an
// icon may name a set that is registered later.
struct SLATECORE_API FSlateIcon
{
	FSlateIcon() = default;
	FSlateIcon(const FName InStyleSetName, const FName InStyleName)
		: StyleSetName(InStyleSetName), StyleName(InStyleName), bIsSet(true)
	{
	}

	const FName& GetStyleSetName() const { return StyleSetName; }
	const FName& GetStyleName() const { return StyleName; }
	bool IsSet() const { return bIsSet; }
	// The brush of the registered set under the style name; null when the icon is not set or
	// its set is not registered.
	const FSlateBrush* GetIcon() const;

private:
	FName StyleSetName;
	FName StyleName;
	bool bIsSet = false;
};
