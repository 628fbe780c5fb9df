#pragma once
#include "Widgets/Input/SComboButton.h"
#include "Widgets/Views/SListView.h"
#include "Debugging/WidgetTreeDump.h"

// A drop-down list of options: a combo button whose menu is a single-selection list of the
// options (OnGenerateWidget makes each option's widget) and whose face is its content.
// Picking an option, or selecting one from code with a select kind other than OnNavigation,
// makes it the selected item and runs OnSelectionChanged when it differs from the one before;
// a navigation only moves the selection without telling.
template <typename OptionType>
class SComboBox : public SComboButton
{
public:
	typedef OptionType NullableOptionType;
	typedef typename TSlateDelegates<OptionType>::FOnGenerateWidget FOnGenerateWidget;
	typedef typename TSlateDelegates<NullableOptionType>::FOnSelectionChanged FOnSelectionChanged;

	SLATE_BEGIN_ARGS(SComboBox<OptionType>)
		: _Content()
		, _ButtonStyle(nullptr)
		, _ContentPadding(FMargin(4.0f, 2.0f))
		, _ForegroundColor(FSlateColor::UseForeground())
		, _OptionsSource(nullptr)
		, _InitiallySelectedItem(NullableOptionType())
		, _MaxListHeight(450.0f)
		, _HasDownArrow(true)
		, _IsFocusable(true)
		{}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_STYLE_ARGUMENT(FButtonStyle, ButtonStyle)
		SLATE_ATTRIBUTE(FMargin, ContentPadding)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ARGUMENT(const TArray<OptionType>*, OptionsSource)
		SLATE_EVENT(FOnSelectionChanged, OnSelectionChanged)
		SLATE_EVENT(FOnGenerateWidget, OnGenerateWidget)
		SLATE_EVENT(FSimpleDelegate, OnComboBoxOpening)
		SLATE_ARGUMENT(NullableOptionType, InitiallySelectedItem)
		SLATE_ARGUMENT(float, MaxListHeight)
		SLATE_ARGUMENT(bool, HasDownArrow)
		SLATE_ARGUMENT(bool, IsFocusable)
	SLATE_END_ARGS()

	SComboBox() = default;

	void Construct(const FArguments& InArgs)
	{
		OnSelectionChanged = InArgs._OnSelectionChanged;
		OnGenerateWidget = InArgs._OnGenerateWidget;
		OptionsSource = InArgs._OptionsSource;
		SelectedItem = InArgs._InitiallySelectedItem;

		ComboListView = SNew(SListView<OptionType>)
			.ListItemsSource(InArgs._OptionsSource)
			.OnGenerateRow(this, &SComboBox::GenerateMenuItemRow)
			.OnSelectionChanged(this, &SComboBox::OnSelectionChanged_Internal)
			.SelectionMode(ESelectionMode::Single);
		if (SelectedItem)
		{
			ComboListView->Private_SetItemSelection(SelectedItem, true);
		}

		SComboButton::Construct(SComboButton::FArguments()
			.ButtonStyle(InArgs._ButtonStyle)
			.ContentPadding(InArgs._ContentPadding)
			.ForegroundColor(InArgs._ForegroundColor)
			.HasDownArrow(InArgs._HasDownArrow)
			.IsFocusable(InArgs._IsFocusable)
			.OnComboBoxOpened(InArgs._OnComboBoxOpening)
			.ButtonContent()
			[
				InArgs._Content.Widget
			]
			.MenuContent()
			[
				ComboListView.ToSharedRef()
			]);
	}

	void ClearSelection() { ComboListView->ClearSelection(); }
	void SetSelectedItem(NullableOptionType InSelectedItem, ESelectInfo::Type InSelectInfo = ESelectInfo::OnNavigation)
	{
		if (InSelectedItem)
		{
			ComboListView->SetSelection(InSelectedItem, InSelectInfo);
		}
		else
		{
			ComboListView->ClearSelection();
		}
	}
	NullableOptionType GetSelectedItem() { return SelectedItem; }
	// Makes the option list show the current options again.
	void RefreshOptions() { ComboListView->RequestListRefresh(); }
	void SetOptionsSource(const TArray<OptionType>* InOptionsSource)
	{
		OptionsSource = InOptionsSource;
		ComboListView->SetItemsSource(InOptionsSource);
	}
	const TArray<OptionType>* GetOptionsSource() const { return OptionsSource; }
	// The list of the options in the menu.
	TSharedRef<SListView<OptionType>> GetComboListView() const { return ComboListView.ToSharedRef(); }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override
	{
		SComboButton::DescribeState(OutFields);
		OutFields.AddInt(TEXT("Options"), OptionsSource ? OptionsSource->Num() : 0);
		if (SelectedItem && OptionsSource)
		{
			OutFields.AddInt(TEXT("SelectedIndex"), OptionsSource->Find(SelectedItem));
		}
	}

private:
	TSharedRef<ITableRow> GenerateMenuItemRow(OptionType InItem, const TSharedRef<STableViewBase>& OwnerTable)
	{
		TSharedRef<SWidget> Content = OnGenerateWidget.IsBound() ? OnGenerateWidget.Execute(InItem) : SNullWidget::NullWidget;
		return SNew(STableRow<OptionType>, OwnerTable)[Content];
	}

	void OnSelectionChanged_Internal(NullableOptionType ProposedSelection, ESelectInfo::Type SelectInfo)
	{
		if (SelectInfo == ESelectInfo::OnNavigation)
		{
			SelectedItem = ProposedSelection;
			return;
		}
		if (ProposedSelection != SelectedItem)
		{
			SelectedItem = ProposedSelection;
			OnSelectionChanged.ExecuteIfBound(ProposedSelection, SelectInfo);
		}
		SetIsOpen(false);
	}

	TSharedPtr<SListView<OptionType>> ComboListView;
	const TArray<OptionType>* OptionsSource = nullptr;
	NullableOptionType SelectedItem = NullableOptionType();
	FOnSelectionChanged OnSelectionChanged;
	FOnGenerateWidget OnGenerateWidget;
};
