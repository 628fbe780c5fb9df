#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/SMultiBoxWidget.h"
#include "Debugging/WidgetTreeDump.h"

void FMenuBuilder::BeginSection(FName InExtensionHook, const TAttribute<FText>& InHeadingText)
{
	EndSection();
	bSectionOpen = true;
	SectionName = InExtensionHook;
	SectionHeading = InHeadingText.Get(FText());
}

void FMenuBuilder::EndSection()
{
	bSectionOpen = false;
	SectionName = NAME_None;
	SectionHeading = FText();
}

void FMenuBuilder::AddMenuEntry(const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FSlateIcon& InIcon, const FUIAction& UIAction,
	FName InExtensionHook, const EUserInterfaceActionType::Type UserInterfaceActionType, FName InTutorialHighlightName)
{
	FEntry& Entry = Entries.AddDefaulted_GetRef();
	Entry.SectionName = SectionName;
	Entry.SectionHeading = SectionHeading;
	Entry.Label = InLabel.Get(FText());
	Entry.ToolTip = InToolTip.Get(FText());
	Entry.Icon = InIcon;
	Entry.Action = UIAction;
	Entry.ActionType = UserInterfaceActionType;
	Entry.bShouldCloseWindowAfterMenuSelection = bShouldCloseWindowAfterMenuSelection;
}

void FMenuBuilder::AddSubMenu(const TAttribute<FText>& InMenuLabel, const TAttribute<FText>& InToolTip, const FNewMenuDelegate& InSubMenu,
	const bool bInOpenSubMenuOnClick, const FSlateIcon& InIcon, const bool bInShouldCloseWindowAfterMenuSelection,
	FName InExtensionHook, FName InTutorialHighlightName)
{
	FEntry& Entry = Entries.AddDefaulted_GetRef();
	Entry.Kind = EEntryKind::SubMenu;
	Entry.SectionName = SectionName;
	Entry.SectionHeading = SectionHeading;
	Entry.Label = InMenuLabel.Get(FText());
	Entry.ToolTip = InToolTip.Get(FText());
	Entry.Icon = InIcon;
	Entry.SubMenu = InSubMenu;
	Entry.bOpenSubMenuOnClick = bInOpenSubMenuOnClick;
	Entry.bShouldCloseWindowAfterMenuSelection = bInShouldCloseWindowAfterMenuSelection;
}

void FMenuBuilder::AddMenuSeparator(FName InExtensionHook)
{
	FEntry& Entry = Entries.AddDefaulted_GetRef();
	Entry.Kind = EEntryKind::Separator;
	Entry.SectionName = SectionName;
	Entry.SectionHeading = SectionHeading;
}

bool FMenuBuilder::ClickEntry(int32 Index) const
{
	if (!Entries.IsValidIndex(Index) || Entries[Index].Kind != EEntryKind::Entry || !Entries[Index].Action.CanExecute())
	{
		return false;
	}
	return Entries[Index].Action.Execute();
}

FMenuBuilder FMenuBuilder::OpenSubMenu(int32 Index) const
{
	FMenuBuilder SubMenuBuilder(bShouldCloseWindowAfterMenuSelection, nullptr);
	if (Entries.IsValidIndex(Index) && Entries[Index].Kind == EEntryKind::SubMenu)
	{
		Entries[Index].SubMenu.ExecuteIfBound(SubMenuBuilder);
	}
	return SubMenuBuilder;
}

TSharedRef<SWidget> FMenuBuilder::MakeWidget(void* InCustomization, TAttribute<float> InMaxHeight) const
{
	return SNew(SMultiBoxWidget, *this).MaxHeight(InMaxHeight);
}

void SMultiBoxWidget::Construct(const FArguments& InArgs, const FMenuBuilder& InMenu)
{
	Menu = MakeShared<FMenuBuilder>(InMenu);
	MaxHeight = InArgs._MaxHeight;
}

TOptional<float> SMultiBoxWidget::GetMaxHeight() const
{
	return MaxHeight.IsSet() ? TOptional<float>(MaxHeight.Get()) : TOptional<float>();
}

void SMultiBoxWidget::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	OutFields.AddInt(TEXT("Entries"), Menu->GetEntries().Num());
	if (MaxHeight.IsSet())
	{
		OutFields.AddNumber(TEXT("MaxHeight"), MaxHeight.Get());
	}
}
