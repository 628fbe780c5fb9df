#pragma once
#include "CoreMinimal.h"
#include "Layout/ArrangedWidget.h"
#include "Layout/Visibility.h"

// The children a widget arranged, each with its geometry, keeping those whose visibility the
// filter accepts: EVisibility::Visible keeps the drawn ones, EVisibility::All every one.
class SLATECORE_API FArrangedChildren
{
public:
	explicit FArrangedChildren(EVisibility InVisibilityFilter) : VisibilityFilter(InVisibilityFilter) {}

	bool Accepts(EVisibility InVisibility) const { return VisibilityFilter == EVisibility::All || InVisibility.IsVisible(); }
	// Adds the widget when its visibility passes the filter.
	void AddWidget(const FArrangedWidget& InWidgetGeometry);
	void AddWidget(EVisibility VisibilityOverride, const FArrangedWidget& InWidgetGeometry)
	{
		if (Accepts(VisibilityOverride))
		{
			Array.Add(InWidgetGeometry);
		}
	}

	int32 Num() const { return Array.Num(); }
	FArrangedWidget& operator[](int32 Index) { return Array[Index]; }
	const FArrangedWidget& operator[](int32 Index) const { return Array[Index]; }
	const TArray<FArrangedWidget>& GetInternalArray() const { return Array; }
	EVisibility GetFilter() const { return VisibilityFilter; }

private:
	EVisibility VisibilityFilter;
	TArray<FArrangedWidget> Array;
};
