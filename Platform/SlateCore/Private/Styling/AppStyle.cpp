#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Styling/StandInStyleContent.h"
#include "EditorStyleSet.h"

namespace
{
	FName& AppStyleSetName()
	{
		static FName Name(EditorStyleSetName);
		return Name;
	}

	// The editor style, made once and registered whenever it is missing from the registry.
	const ISlateStyle& RegisteredEditorStyle()
	{
		static const TSharedRef<FSlateStyleSet> EditorStyle = CreateStandInEditorStyle();
		// Re-registers the style after it has been unregistered; the test compares objects, not
		// names.
		if (FSlateStyleRegistry::FindSlateStyle(EditorStyle->GetStyleSetName()) != &*EditorStyle)
		{
			FSlateStyleRegistry::RegisterSlateStyle(*EditorStyle);
		}
		return *EditorStyle;
	}
}

const ISlateStyle& FAppStyle::Get()
{
	if (const ISlateStyle* Found = FSlateStyleRegistry::FindSlateStyle(AppStyleSetName()))
	{
		return *Found;
	}
	if (AppStyleSetName() == FName(EditorStyleSetName))
	{
		return RegisteredEditorStyle();
	}
	return FCoreStyle::Get();
}

const FName FAppStyle::GetAppStyleSetName()
{
	return AppStyleSetName();
}

void FAppStyle::SetAppStyleSetName(const FName& InName)
{
	// Only the name changes; Get resolves it again on every call, so the style may be registered
	// later.
	AppStyleSetName() = InName;
}

const FName& FEditorStyle::GetStyleSetName()
{
	static const FName Name(EditorStyleSetName);
	return Name;
}
