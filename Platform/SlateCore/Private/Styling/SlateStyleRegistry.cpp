/*
 * Maps style set names to the style objects registered under them. The map holds raw pointers and
 * owns none, so a style must outlive its registration. The first style under a name keeps it.
 * Unregistering by object removes the entry only when that object is the one registered, while
 * unregistering by name removes whatever is there.
 */
#include "Styling/SlateStyleRegistry.h"
#include "Styling/ISlateStyle.h"

namespace
{
	TMap<FName, const ISlateStyle*>& Repository()
	{
		static TMap<FName, const ISlateStyle*> Styles;
		return Styles;
	}
}

void FSlateStyleRegistry::RegisterSlateStyle(const ISlateStyle& InSlateStyle)
{
	const FName& Name = InSlateStyle.GetStyleSetName();
	if (Repository().Contains(Name))
	{
		UE_LOG(LogSlateStyle, Error, TEXT("A style set named '%s' is registered already; the second one is not registered."), *Name.ToString());
		return;
	}
	Repository().Add(Name, &InSlateStyle);
}

void FSlateStyleRegistry::UnRegisterSlateStyle(const ISlateStyle& InSlateStyle)
{
	const ISlateStyle* const* Found = Repository().Find(InSlateStyle.GetStyleSetName());
	if (Found && *Found == &InSlateStyle)
	{
		Repository().Remove(InSlateStyle.GetStyleSetName());
	}
}

void FSlateStyleRegistry::UnRegisterSlateStyle(const FName StyleSetName)
{
	Repository().Remove(StyleSetName);
}

const ISlateStyle* FSlateStyleRegistry::FindSlateStyle(const FName& InSlateStyleName)
{
	const ISlateStyle* const* Found = Repository().Find(InSlateStyleName);
	return Found ? *Found : nullptr;
}

void FSlateStyleRegistry::GetAllResources(TArray<const FSlateBrush*>& OutResources)
{
	for (const auto& Pair : Repository())
	{
		Pair.Value->GetResources(OutResources);
	}
}
