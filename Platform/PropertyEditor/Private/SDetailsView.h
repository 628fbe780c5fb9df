/*
 * Declares the concrete view made by the property editor module: it keeps a copy of its arguments,
 * the list of objects shown and a lock flag, and sizes and paints itself from them.
 */
#pragma once
#include "IDetailsView.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

// The property editor's details view. It is drawn as a panel with a "Details" title bar and a
// row naming each object it shows.
class SDetailsView : public IDetailsView
{
public:
	SLATE_BEGIN_ARGS(SDetailsView) {}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const FDetailsViewArgs& InDetailsViewArgs);

	virtual void SetObject(UObject* InObject, bool bForceRefresh = false) override;
	virtual void SetObjects(const TArray<UObject*>& InObjects, bool bForceRefresh = false, bool bOverrideLock = false) override;
	virtual const TArray<UObject*>& GetSelectedObjects() const override { return SelectedObjects; }
	// The view builds nothing from its objects, so there is nothing to refresh.
	virtual void ForceRefresh() override {}
	virtual bool IsLocked() const override { return bIsLocked; }
	virtual const FDetailsViewArgs& GetDetailsViewArgs() const override { return DetailsViewArgs; }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	FDetailsViewArgs DetailsViewArgs;
	// Pointers held as given; entries may be null and are drawn as None.
	TArray<UObject*> SelectedObjects;
	bool bIsLocked = false;
};
