#include "Widgets/Navigation/SBreadcrumbTrail.h"
#include "Debugging/WidgetTreeDump.h"

void DescribeBreadcrumbs(FWidgetDumpFields& OutFields, const TArray<FText>& CrumbTexts)
{
	TArray<FString> Quoted;
	for (const FText& Text : CrumbTexts)
	{
		Quoted.Add(FWidgetDumpFields::QuoteString(Text.ToString()));
	}
	OutFields.Add(TEXT("Crumbs"), TEXT("[") + FString::Join(Quoted, TEXT(",")) + TEXT("]"));
}
