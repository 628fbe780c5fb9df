#pragma once
#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateWidgetStyle.h"
#include "Styling/StyleDefaults.h"
#include "Fonts/SlateFontInfo.h"

SLATECORE_API DECLARE_LOG_CATEGORY_EXTERN(LogSlateStyle, Log, All);

// A named collection of style values (numbers, colours, margins, brushes, fonts and
// widget styles), each looked up by name. A lookup may add a specifier to the name:
// GetBrush("Icon", ".Small") looks up "Icon.Small".
class SLATECORE_API ISlateStyle
{
public:
	ISlateStyle() = default;
	virtual ~ISlateStyle() = default;
	ISlateStyle(const ISlateStyle&) = delete;
	ISlateStyle& operator=(const ISlateStyle&) = delete;

	virtual const FName& GetStyleSetName() const = 0;
	// Appends every brush the set holds, its widget styles' brushes included.
	virtual void GetResources(TArray<const FSlateBrush*>& OutResources) const = 0;
	// The names of every value the set holds, of whatever kind.
	virtual const TSet<FName> GetStyleKeys() const = 0;

	virtual float GetFloat(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;
	virtual FVector2D GetVector(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;
	virtual const FLinearColor& GetColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;
	virtual const FSlateColor GetSlateColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;
	virtual const FMargin& GetMargin(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;

	// The named brush; a missing name gives the set's default brush, after a warning.
	virtual const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;
	// The named brush, or the given default without a warning.
	virtual const FSlateBrush* GetOptionalBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr,
		const FSlateBrush* const DefaultBrush = FStyleDefaults::GetNoBrush()) const = 0;
	// The checkerboard that stands in for a brush the set lacks.
	virtual const FSlateBrush* GetDefaultBrush() const = 0;

	// The named font; a missing name gives the default font, after a warning.
	virtual FSlateFontInfo GetFontStyle(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;

	// The named widget style of the given type. When the set holds none of that name and type,
	// the caller's default or else the type's default style (WidgetStyleType::GetDefault)
	// comes back, with a warning unless bWarnIfNotFound is false.
	template <typename WidgetStyleType>
	const WidgetStyleType& GetWidgetStyle(const FName PropertyName, const ANSICHAR* Specifier = nullptr,
		const WidgetStyleType* DefaultValue = nullptr, bool bWarnIfNotFound = true) const
	{
		const FSlateWidgetStyle* Found = GetWidgetStyleInternal(WidgetStyleType::TypeName, Join(PropertyName, Specifier), DefaultValue, bWarnIfNotFound);
		return Found ? *static_cast<const WidgetStyleType*>(Found) : WidgetStyleType::GetDefault();
	}

	// Whether the set holds a widget style of that name and type; never warns.
	template <typename WidgetStyleType>
	bool HasWidgetStyle(const FName StyleName) const
	{
		return GetWidgetStyleInternal(WidgetStyleType::TypeName, StyleName, nullptr, false) != nullptr;
	}

	// The property name with the specifier appended, as one name.
	static FName Join(const FName PropertyName, const ANSICHAR* Specifier);

protected:
	// The named style when its type is DesiredTypeName; otherwise DefaultStyle for a missing name
	// and null for a style of another type, each reported when bWarnIfNotFound is set.
	virtual const FSlateWidgetStyle* GetWidgetStyleInternal(const FName DesiredTypeName, const FName StyleName,
		const FSlateWidgetStyle* DefaultStyle, bool bWarnIfNotFound) const = 0;
};
