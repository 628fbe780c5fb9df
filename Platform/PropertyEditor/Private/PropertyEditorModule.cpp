/*
 * Implements the property editor module and its details view: the module counts and makes views,
 * and each view stores the arguments it was made with and the objects it was given. A view sizes
 * and paints itself as rows whose height comes from the normal font, and reports its arguments and
 * object count in a widget tree dump.
 */
#include "PropertyEditorModule.h"
#include "SDetailsView.h"
#include "Modules/ModuleManager.h"
#include "Debugging/WidgetTreeDump.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"
#include "UObject/Object.h"

namespace
{
	const FMargin RowPadding(6.0f, 3.0f);
	constexpr double MinDetailsWidth = 200.0;
	const FLinearColor PanelColor(FColor(36, 36, 36));
	const FLinearColor TitleColor(FColor(52, 52, 52));

	double RowHeight()
	{
		// One row is the font's measured text height plus 6 of vertical padding (3 above, 3
		// below); the horizontal 6 on each side is applied in OnPaint.
		return WidgetPaint::MeasureText(FString(), WidgetPaint::NormalFont()).Y + RowPadding.GetDesiredSize().Y;
	}
}

IMPLEMENT_MODULE(FPropertyEditorModule, PropertyEditor)

TSharedRef<IDetailsView> FPropertyEditorModule::CreateDetailView(const FDetailsViewArgs& DetailsViewArgs)
{
	++NumCreatedDetailViews;
	return SNew(SDetailsView, DetailsViewArgs);
}

void SDetailsView::Construct(const FArguments& InArgs, const FDetailsViewArgs& InDetailsViewArgs)
{
	DetailsViewArgs = InDetailsViewArgs;
}

void SDetailsView::SetObject(UObject* InObject, bool bForceRefresh)
{
	TArray<UObject*> Objects;
	// A null object gives an empty list, so SetObject(nullptr) empties an unlocked view.
	if (InObject)
	{
		Objects.Add(InObject);
	}
	SetObjects(Objects, bForceRefresh);
}

void SDetailsView::SetObjects(const TArray<UObject*>& InObjects, bool bForceRefresh, bool bOverrideLock)
{
	if (bIsLocked && !bOverrideLock)
	{
		return;
	}
	SelectedObjects = InObjects;
}

void SDetailsView::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	// Indexed by the enum's value, so the names must stay in the order of ENameAreaSettings; the
	// default ActorsUseNameArea is 2 and reads "ActorsUseNameArea".
	static const TCHAR* const NameAreaNames[] = { TEXT("HideNameArea"), TEXT("ObjectsUseNameArea"), TEXT("ActorsUseNameArea"), TEXT("ComponentsAndActorsUseNameArea") };
	OutFields.Add(TEXT("NameArea"), NameAreaNames[DetailsViewArgs.NameAreaSettings]);
	OutFields.AddBool(TEXT("Lockable"), DetailsViewArgs.bLockable);
	OutFields.AddBool(TEXT("UpdatesFromSelection"), DetailsViewArgs.bUpdatesFromSelection);
	OutFields.AddBool(TEXT("AllowSearch"), DetailsViewArgs.bAllowSearch);
	OutFields.AddBool(TEXT("HideSelectionTip"), DetailsViewArgs.bHideSelectionTip);
	OutFields.AddBool(TEXT("SearchInitialKeyFocus"), DetailsViewArgs.bSearchInitialKeyFocus);
	OutFields.AddInt(TEXT("Objects"), SelectedObjects.Num());
}

FVector2D SDetailsView::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// The title row plus one row per object, at a fixed width of 200: with a row height of 22 and
	// two objects the height is 66.
	return FVector2D(MinDetailsWidth, RowHeight() * (1 + SelectedObjects.Num()));
}

int32 SDetailsView::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
	const FLinearColor TextColor = InWidgetStyle.GetForegroundColor() * Tint;
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const double Height = RowHeight();
	// Background, title bar and text go on three layers from LayerId up, and the top one is
	// returned as the widget's highest layer.
	WidgetPaint::FillRect(OutDrawElements, LayerId, AllottedGeometry, FVector2D::ZeroVector, Allotted, PanelColor * Tint, bEnabled);
	WidgetPaint::FillRect(OutDrawElements, LayerId + 1, AllottedGeometry, FVector2D::ZeroVector, FVector2D(Allotted.X, Height), TitleColor * Tint, bEnabled);
	// Text is inset by the padding on both sides, 12 in all, and the width is clamped at zero for
	// very narrow panels.
	const FVector2D TextBox(FMath::Max(Allotted.X - RowPadding.GetDesiredSize().X, 0.0), Height);
	WidgetPaint::DrawText(OutDrawElements, LayerId + 2, AllottedGeometry, FVector2D(RowPadding.Left, RowPadding.Top), TextBox, TEXT("Details"),
		WidgetPaint::NormalFont(), TextColor, bEnabled);
	for (int32 Index = 0; Index < SelectedObjects.Num(); ++Index)
	{
		const FString Name = SelectedObjects[Index] ? SelectedObjects[Index]->GetName() : FString(TEXT("None"));
		WidgetPaint::DrawText(OutDrawElements, LayerId + 2, AllottedGeometry, FVector2D(RowPadding.Left, Height * (Index + 1) + RowPadding.Top), TextBox, Name,
			WidgetPaint::NormalFont(), TextColor, bEnabled);
	}
	return LayerId + 2;
}
