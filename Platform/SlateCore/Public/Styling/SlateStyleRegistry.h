#pragma once
#include "CoreMinimal.h"

class ISlateStyle;
struct FSlateBrush;

// The process-wide list of registered style sets, by name. The registry refers to a set
// without owning it; the owner unregisters it before freeing it.
class SLATECORE_API FSlateStyleRegistry
{
public:
	// Registers the set under its name. A second set of the same name is refused with an Error.
	static void RegisterSlateStyle(const ISlateStyle& InSlateStyle);
	static void UnRegisterSlateStyle(const ISlateStyle& InSlateStyle);
	static void UnRegisterSlateStyle(const FName StyleSetName);
	// The set registered under the name, or null.
	static const ISlateStyle* FindSlateStyle(const FName& InSlateStyleName);
	// The brushes of every registered set.
	static void GetAllResources(TArray<const FSlateBrush*>& OutResources);
};
