/*
 * Keeps a style set's values in one map per kind, keyed by a property name joined with an optional
 * specifier. Each getter looks up the joined name. When the name is absent, the getter logs it
 * once per kind and name and returns a fallback: the FStyleDefaults value, the checkerboard
 * default brush or the caller's default. Widget styles are found by name alone and must also
 * report the requested type name.
 */
#include "Styling/SlateStyle.h"
#include "Brushes/SlateImageBrush.h"
#include "Misc/Paths.h"

DEFINE_LOG_CATEGORY(LogSlateStyle)

namespace
{
	// Width and height of the default checkerboard brush's tile.
	constexpr double CheckerboardSize = 16.0;

	template <typename ValueType>
	void AppendKeys(TSet<FName>& OutKeys, const TMap<FName, ValueType>& Values)
	{
		for (const auto& Pair : Values)
		{
			OutKeys.Add(Pair.Key);
		}
	}

	template <typename ValueType>
	const ValueType* FindValue(const TMap<FName, ValueType>& Values, const FName PropertyName, const ANSICHAR* Specifier)
	{
		// The specifier is joined to the property name before the lookup, exactly as Join does it.
		return Values.Find(ISlateStyle::Join(PropertyName, Specifier));
	}
}

FName ISlateStyle::Join(const FName PropertyName, const ANSICHAR* Specifier)
{
	// A null or empty specifier leaves the name as it is.
	if (!Specifier || !*Specifier)
	{
		return PropertyName;
	}
	// The specifier is appended directly: "Button" and ".Hovered" make "Button.Hovered".
	return FName(PropertyName.ToString() + Specifier);
}

FSlateStyleSet::FSlateStyleSet(const FName& InStyleSetName)
	: StyleSetName(InStyleSetName)
	, CoreContentRootDir(FPaths::EngineContentDir() / TEXT("Slate"))
{
	// Missing brushes resolve to this checkerboard image from the core content folder, 16 by 16,
	// tiled both ways and left untinted by its white colour.
	DefaultBrush = TSharedPtr<FSlateBrush>(MakeShared<FSlateImageBrush>(RootToCoreContentDir(TEXT("Checkerboard"), TEXT(".png")),
		FVector2D(CheckerboardSize, CheckerboardSize), FLinearColor::White, ESlateBrushTileType::Both));
}

FSlateStyleSet::~FSlateStyleSet() = default;

FString FSlateStyleSet::RootToContentDir(const FString& RelativePath, const TCHAR* Extension) const
{
	// For example, a root of "Root" with "Icons/Close" and ".png" gives "Root/Icons/Close.png".
	return (ContentRootDir / RelativePath) + Extension;
}

FString FSlateStyleSet::RootToCoreContentDir(const FString& RelativePath, const TCHAR* Extension) const
{
	// The same join against the engine's Slate folder, whatever content root has been set.
	return (CoreContentRootDir / RelativePath) + Extension;
}

void FSlateStyleSet::Set(const FName PropertyName, FSlateBrush* InBrush)
{
	// The set takes ownership of InBrush in a shared pointer; a second Set under the same name
	// replaces the first.
	BrushResources.Add(PropertyName, TSharedPtr<FSlateBrush>(InBrush));
}

void FSlateStyleSet::GetResources(TArray<const FSlateBrush*>& OutResources) const
{
	// Brushes come first, then those of every widget style; duplicates are kept, and OutResources
	// is appended to, not cleared.
	for (const auto& Pair : BrushResources)
	{
		OutResources.Add(Pair.Value.Get());
	}
	for (const auto& Pair : WidgetStyleValues)
	{
		Pair.Value->GetResources(OutResources);
	}
}

const TSet<FName> FSlateStyleSet::GetStyleKeys() const
{
	// A name used in several maps appears once in the result.
	TSet<FName> Keys;
	AppendKeys(Keys, FloatValues);
	AppendKeys(Keys, Vector2DValues);
	AppendKeys(Keys, ColorValues);
	AppendKeys(Keys, SlateColorValues);
	AppendKeys(Keys, MarginValues);
	AppendKeys(Keys, FontInfoResources);
	AppendKeys(Keys, BrushResources);
	AppendKeys(Keys, WidgetStyleValues);
	return Keys;
}

float FSlateStyleSet::GetFloat(const FName PropertyName, const ANSICHAR* Specifier) const
{
	const float* Found = FindValue(FloatValues, PropertyName, Specifier);
	if (!Found)
	{
		// Each missing value is logged before its fallback is returned, once per name for the life
		// of the set.
		LogMissingResource(TEXT("float"), Join(PropertyName, Specifier));
	}
	return Found ? *Found : FStyleDefaults::GetFloat();
}

FVector2D FSlateStyleSet::GetVector(const FName PropertyName, const ANSICHAR* Specifier) const
{
	const FVector2D* Found = FindValue(Vector2DValues, PropertyName, Specifier);
	if (!Found)
	{
		LogMissingResource(TEXT("vector"), Join(PropertyName, Specifier));
	}
	return Found ? *Found : FStyleDefaults::GetVector2D();
}

const FLinearColor& FSlateStyleSet::GetColor(const FName PropertyName, const ANSICHAR* Specifier) const
{
	const FLinearColor* Found = FindValue(ColorValues, PropertyName, Specifier);
	if (!Found)
	{
		LogMissingResource(TEXT("color"), Join(PropertyName, Specifier));
	}
	return Found ? *Found : FStyleDefaults::GetColor();
}

const FSlateColor FSlateStyleSet::GetSlateColor(const FName PropertyName, const ANSICHAR* Specifier) const
{
	// A slate colour may also be given as a plain linear colour.
	if (const FSlateColor* Found = FindValue(SlateColorValues, PropertyName, Specifier))
	{
		return *Found;
	}
	// Plain colours are tried only after slate colours, so a name present in both maps yields its
	// slate colour.
	if (const FLinearColor* Found = FindValue(ColorValues, PropertyName, Specifier))
	{
		return FSlateColor(*Found);
	}
	// Logged as "slate color" only when neither map has the name.
	LogMissingResource(TEXT("slate color"), Join(PropertyName, Specifier));
	return FSlateColor(FStyleDefaults::GetColor());
}

const FMargin& FSlateStyleSet::GetMargin(const FName PropertyName, const ANSICHAR* Specifier) const
{
	const FMargin* Found = FindValue(MarginValues, PropertyName, Specifier);
	if (!Found)
	{
		LogMissingResource(TEXT("margin"), Join(PropertyName, Specifier));
	}
	return Found ? *Found : FStyleDefaults::GetMargin();
}

const FSlateBrush* FSlateStyleSet::GetBrush(const FName PropertyName, const ANSICHAR* Specifier) const
{
	const TSharedPtr<FSlateBrush>* Found = FindValue(BrushResources, PropertyName, Specifier);
	if (!Found)
	{
		LogMissingResource(TEXT("brush"), Join(PropertyName, Specifier));
		// A missing brush gives the default checkerboard brush, not null.
		return GetDefaultBrush();
	}
	return Found->Get();
}

const FSlateBrush* FSlateStyleSet::GetOptionalBrush(const FName PropertyName, const ANSICHAR* Specifier, const FSlateBrush* const InDefaultBrush) const
{
	const TSharedPtr<FSlateBrush>* Found = FindValue(BrushResources, PropertyName, Specifier);
	// No warning here; the caller's default is returned, and it may be null.
	return Found ? Found->Get() : InDefaultBrush;
}

FSlateFontInfo FSlateStyleSet::GetFontStyle(const FName PropertyName, const ANSICHAR* Specifier) const
{
	const FSlateFontInfo* Found = FindValue(FontInfoResources, PropertyName, Specifier);
	if (!Found)
	{
		LogMissingResource(TEXT("font"), Join(PropertyName, Specifier));
	}
	return Found ? *Found : FStyleDefaults::GetFontInfo();
}

const FSlateWidgetStyle* FSlateStyleSet::GetWidgetStyleInternal(const FName DesiredTypeName, const FName StyleName,
	const FSlateWidgetStyle* DefaultStyle, bool bWarnIfNotFound) const
{
	// Widget styles are looked up by StyleName alone, with no specifier.
	const TSharedPtr<FSlateWidgetStyle>* Found = WidgetStyleValues.Find(StyleName);
	if (!Found)
	{
		if (bWarnIfNotFound)
		{
			UE_LOG(LogSlateStyle, Warning, TEXT("Style set '%s' has no widget style '%s'; the %s defaults are used."),
				*StyleSetName.ToString(), *StyleName.ToString(), *DesiredTypeName.ToString());
		}
		// A missing style gives the caller's DefaultStyle.
		return DefaultStyle;
	}
	if ((*Found)->GetTypeName() != DesiredTypeName)
	{
		if (bWarnIfNotFound)
		{
			UE_LOG(LogSlateStyle, Error, TEXT("Widget style '%s' of style set '%s' is a %s, not a %s."),
				*StyleName.ToString(), *StyleSetName.ToString(), *(*Found)->GetTypeName().ToString(), *DesiredTypeName.ToString());
		}
		// A style of the wrong type gives null, not DefaultStyle, so callers must handle null in
		// this case.
		return nullptr;
	}
	return Found->Get();
}

void FSlateStyleSet::LogMissingResource(const TCHAR* Kind, const FName& Name) const
{
	// Keys combine kind and name, such as "brush:Button.Hovered", so a float and a brush with the
	// same name are each reported once.
	FString Key = FString(Kind) + TEXT(":") + Name.ToString();
	if (MissingResources.Contains(Key))
	{
		return;
	}
	MissingResources.Add(Key);
	UE_LOG(LogSlateStyle, Warning, TEXT("Style set '%s' has no %s named '%s'."), *StyleSetName.ToString(), Kind, *Name.ToString());
}
