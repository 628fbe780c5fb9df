/*
 * Static pass-throughs with no state of their own. Each getter hands its name, specifier and any
 * default to the FAppStyle getter of the same name and returns that result as is, so switching a
 * caller between the two classes changes nothing it gets back.
 */
#pragma once
#include "CoreMinimal.h"
#include "Styling/AppStyle.h"

// The editor's style set under its older name; every lookup goes to the application style.
class SLATECORE_API FEditorStyle
{
public:
	static const ISlateStyle& Get() { return FAppStyle::Get(); }
	static const FName& GetStyleSetName();

	static const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return FAppStyle::GetBrush(PropertyName, Specifier); }
	// DefaultBrush, which is FStyleDefaults' no-brush unless one is given, is passed on with the
	// name and specifier.
	static const FSlateBrush* GetOptionalBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr,
		const FSlateBrush* const DefaultBrush = FStyleDefaults::GetNoBrush())
	{
		return FAppStyle::GetOptionalBrush(PropertyName, Specifier, DefaultBrush);
	}
	static const FSlateBrush* GetDefaultBrush() { return FAppStyle::GetDefaultBrush(); }
	static const FSlateBrush* GetNoBrush() { return FAppStyle::GetNoBrush(); }
	static FSlateFontInfo GetFontStyle(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return FAppStyle::GetFontStyle(PropertyName, Specifier); }
	// This returns the reference FAppStyle gives, so the colour is not copied here; GetMargin does
	// the same.
	static const FLinearColor& GetColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return FAppStyle::GetColor(PropertyName, Specifier); }
	static const FSlateColor GetSlateColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return FAppStyle::GetSlateColor(PropertyName, Specifier); }
	static const FMargin& GetMargin(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return FAppStyle::GetMargin(PropertyName, Specifier); }
	static float GetFloat(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return FAppStyle::GetFloat(PropertyName, Specifier); }
	// WidgetStyleType is passed on explicitly, so it must be a type that FAppStyle::GetWidgetStyle
	// accepts.
	template <typename WidgetStyleType>
	static const WidgetStyleType& GetWidgetStyle(const FName PropertyName, const ANSICHAR* Specifier = nullptr)
	{
		return FAppStyle::GetWidgetStyle<WidgetStyleType>(PropertyName, Specifier);
	}
};
