#pragma once
#include "CoreMinimal.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Views/STableRow.h"

// A row of a multi-column list: one array of cell texts, shown cell by cell under the columns of
// the list's header row. The column whose id is "HeadRowColumns_<n>" shows cell n.
class SStringListRow : public SMultiColumnTableRow<TSharedPtr<TArray<FString>>>
{
public:
	SLATE_BEGIN_ARGS(SStringListRow) {}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const TSharedRef<STableViewBase>& InOwnerTable, TSharedPtr<TArray<FString>> InItem, bool bInRichText);
	virtual ~SStringListRow() override;

	virtual TSharedRef<SWidget> GenerateWidgetForColumn(const FName& ColumnName) override;

private:
	TSharedPtr<TArray<FString>> Item;
	bool bRichText = false;
};

// A read-only looking multi-line text that shows rich text in a list row and passes every click
// on to the row, so that clicking its text selects the row and double-clicking it raises the
// list's double-click event.
class SMuteEditableText : public SMultiLineEditableText
{
public:
	SLATE_BEGIN_ARGS(SMuteEditableText) {}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_ARGUMENT(TSharedPtr<ITextLayoutMarshaller>, Marshaller)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);
	virtual ~SMuteEditableText() override;

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
};

// The cell index that a column id names: the decimal number at the start of the text after its
// first "_" (0 when no digits follow); INDEX_NONE when the id has no "_" or the number is negative or
// beyond 32 bits.
int32 ColumnCellIndex(const FName& ColumnName);
