#pragma once
#include "Widgets/Layout/SBorder.h"
#include "Misc/Optional.h"

// The column headers of a multi-column list or tree: each column has an id, a label and a
// width (a fill coefficient, or a fixed width). Rows ask it for the column ids. It is drawn as a
// strip with the columns' labels, the columns sharing its width as the rows' cells do (each
// column's width taken as its share).
class SLATE_API SHeaderRow : public SBorder
{
public:
	class FColumn
	{
	public:
		SLATE_BEGIN_ARGS(FColumn)
			: _FillWidth(1.0f)
			, _HAlignHeader(HAlign_Fill)
			, _VAlignHeader(VAlign_Fill)
			, _HAlignCell(HAlign_Fill)
			, _VAlignCell(VAlign_Fill)
			{}
			SLATE_ARGUMENT(FName, ColumnId)
			SLATE_ATTRIBUTE(FText, DefaultLabel)
			SLATE_ATTRIBUTE(FText, DefaultTooltip)
			SLATE_ATTRIBUTE(float, FillWidth)
			SLATE_ARGUMENT(TOptional<float>, FixedWidth)
			SLATE_ARGUMENT(EHorizontalAlignment, HAlignHeader)
			SLATE_ARGUMENT(EVerticalAlignment, VAlignHeader)
			SLATE_ARGUMENT(EHorizontalAlignment, HAlignCell)
			SLATE_ARGUMENT(EVerticalAlignment, VAlignCell)
			SLATE_DEFAULT_SLOT(FArguments, HeaderContent)
		SLATE_END_ARGS()

		FColumn(const FArguments& InArgs);

		FName ColumnId;
		TAttribute<FText> DefaultText;
		TAttribute<FText> DefaultTooltip;
		TAttribute<float> FillWidth;
		TOptional<float> FixedWidth;
		EHorizontalAlignment HeaderHAlignment;
		EVerticalAlignment HeaderVAlignment;
		EHorizontalAlignment CellHAlignment;
		EVerticalAlignment CellVAlignment;
		TSharedRef<SWidget> HeaderContent;

		float GetWidth() const { return FixedWidth.IsSet() ? FixedWidth.GetValue() : FillWidth.Get(1.0f); }
	};

	static FColumn::FArguments Column(const FName& InColumnId)
	{
		FColumn::FArguments NewArgs;
		NewArgs.ColumnId(InColumnId);
		return NewArgs;
	}

	SLATE_BEGIN_ARGS(SHeaderRow) {}
		// The columns, each added with "+ SHeaderRow::Column(Id)".
		WidgetArgsType& operator+(const FColumn::FArguments& ColumnArgs)
		{
			Slots.Add(ColumnArgs);
			return *this;
		}
		TArray<FColumn::FArguments> Slots;
	SLATE_END_ARGS()

	SHeaderRow();
	void Construct(const FArguments& InArgs);

	const TArray<FColumn>& GetColumns() const { return Columns; }
	void AddColumn(const FColumn::FArguments& NewColumnArgs) { InsertColumn(NewColumnArgs, INDEX_NONE); }
	// Inserts at InsertIdx, or last for INDEX_NONE.
	void InsertColumn(const FColumn::FArguments& NewColumnArgs, int32 InsertIdx);
	void RemoveColumn(const FName& InColumnId);
	void ClearColumns() { Columns.Empty(); }
	bool IsColumnVisible(const FName& InColumnId) const;

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	TArray<FColumn> Columns;
};
