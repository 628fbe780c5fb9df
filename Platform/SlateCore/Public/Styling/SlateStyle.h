#pragma once
#include "CoreMinimal.h"
#include "Styling/ISlateStyle.h"
#include <type_traits>

// The engine's style set: values stored by name with Set and read through ISlateStyle.
// The set owns the brushes handed to it and copies every other value.
class SLATECORE_API FSlateStyleSet : public ISlateStyle
{
public:
	explicit FSlateStyleSet(const FName& InStyleSetName);
	virtual ~FSlateStyleSet() override;

	virtual const FName& GetStyleSetName() const override { return StyleSetName; }
	virtual void GetResources(TArray<const FSlateBrush*>& OutResources) const override;
	virtual const TSet<FName> GetStyleKeys() const override;

	// The folder that relative resource paths start from, and the engine's core Slate folder.
	void SetContentRoot(const FString& InContentRootDir) { ContentRootDir = InContentRootDir; }
	void SetCoreContentRoot(const FString& InCoreContentRootDir) { CoreContentRootDir = InCoreContentRootDir; }
	const FString& GetContentRootDir() const { return ContentRootDir; }
	const FString& GetCoreContentRootDir() const { return CoreContentRootDir; }
	FString RootToContentDir(const FString& RelativePath, const TCHAR* Extension = TEXT("")) const;
	FString RootToCoreContentDir(const FString& RelativePath, const TCHAR* Extension = TEXT("")) const;

	void Set(const FName PropertyName, const float InFloat) { FloatValues.Add(PropertyName, InFloat); }
	void Set(const FName PropertyName, const FVector2D& InVector) { Vector2DValues.Add(PropertyName, InVector); }
	void Set(const FName PropertyName, const FLinearColor& InColor) { ColorValues.Add(PropertyName, InColor); }
	void Set(const FName PropertyName, const FSlateColor& InColor) { SlateColorValues.Add(PropertyName, InColor); }
	void Set(const FName PropertyName, const FMargin& InMargin) { MarginValues.Add(PropertyName, InMargin); }
	void Set(const FName PropertyName, const FSlateFontInfo& InFontInfo) { FontInfoResources.Add(PropertyName, InFontInfo); }
	// Takes ownership of the brush; a brush stored earlier under the name is freed.
	void Set(const FName PropertyName, FSlateBrush* InBrush);
	// Stores a copy of a widget style (FButtonStyle, FTextBlockStyle ...).
	template <typename WidgetStyleType, typename = std::enable_if_t<std::is_base_of_v<FSlateWidgetStyle, WidgetStyleType>>>
	void Set(const FName PropertyName, const WidgetStyleType& InStyle)
	{
		WidgetStyleValues.Add(PropertyName, MakeShared<WidgetStyleType>(InStyle));
	}

	virtual float GetFloat(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const override;
	virtual FVector2D GetVector(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const override;
	virtual const FLinearColor& GetColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const override;
	virtual const FSlateColor GetSlateColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const override;
	virtual const FMargin& GetMargin(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const override;
	virtual const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const override;
	virtual const FSlateBrush* GetOptionalBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr,
		const FSlateBrush* const DefaultBrush = FStyleDefaults::GetNoBrush()) const override;
	virtual const FSlateBrush* GetDefaultBrush() const override { return DefaultBrush.Get(); }
	virtual FSlateFontInfo GetFontStyle(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const override;

protected:
	virtual const FSlateWidgetStyle* GetWidgetStyleInternal(const FName DesiredTypeName, const FName StyleName,
		const FSlateWidgetStyle* DefaultStyle, bool bWarnIfNotFound) const override;

private:
	// Warns once per name and kind about a value the set does not hold.
	void LogMissingResource(const TCHAR* Kind, const FName& Name) const;

	FName StyleSetName;
	FString ContentRootDir;
	FString CoreContentRootDir;
	TSharedPtr<FSlateBrush> DefaultBrush;

	TMap<FName, float> FloatValues;
	TMap<FName, FVector2D> Vector2DValues;
	TMap<FName, FLinearColor> ColorValues;
	TMap<FName, FSlateColor> SlateColorValues;
	TMap<FName, FMargin> MarginValues;
	TMap<FName, FSlateFontInfo> FontInfoResources;
	TMap<FName, TSharedPtr<FSlateBrush>> BrushResources;
	TMap<FName, TSharedPtr<FSlateWidgetStyle>> WidgetStyleValues;
	mutable TSet<FString> MissingResources;
};
