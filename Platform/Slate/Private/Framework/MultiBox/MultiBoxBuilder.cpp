/*
 * Records menus and toolbars as lists of plain entries rather than widgets, so they can be dumped
 * and clicked by index later. Sections and individual entries call the extender at named hooks
 * (Before and First when opening, After when closing or after an entry), passing the builder so
 * added entries land at that point. Each entry copies the section it was added in, which the dumps
 * use to print headers. Sub-menus and combo menus are not stored as content but produced on demand
 * by running their delegates into a fresh builder or widget. SMultiBoxWidget keeps a copy of a
 * menu builder so the menu can be read back from the widget.
 */
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/SMultiBoxWidget.h"
#include "Framework/Commands/UICommandList.h"
#include "Debugging/WidgetTreeDump.h"

const FMultiBoxCustomization FMultiBoxCustomization::None(NAME_None);

// The constructor's list is the bottom of the stack and PopCommandList never removes it, so
// GetTopCommandList always has an element to return.
FMultiBoxBuilder::FMultiBoxBuilder(TSharedPtr<const FUICommandList> InCommandList, TSharedPtr<FExtender> InExtender)
	: Extender(InExtender)
{
	CommandListStack.Add(InCommandList);
}

void FMultiBoxBuilder::PushCommandList(const TSharedPtr<const FUICommandList>& CommandList)
{
	CommandListStack.Add(CommandList);
}

void FMultiBoxBuilder::PopCommandList()
{
	// Pops beyond the constructor's list are ignored.
	if (CommandListStack.Num() > 1)
	{
		CommandListStack.Pop();
	}
}

TSharedPtr<const FUICommandList> FMultiBoxBuilder::GetTopCommandList() const
{
	return CommandListStack.Last();
}

FMenuBuilder::FMenuBuilder(const bool bInShouldCloseWindowAfterMenuSelection, TSharedPtr<const FUICommandList> InCommandList, TSharedPtr<FExtender> InExtender,
	const bool bInCloseSelfOnly, const ISlateStyle* InStyleSet, bool bInSearchable, FName InMenuName, bool bInRecursivelySearchable)
	: FMultiBoxBuilder(InCommandList, InExtender)
	, bShouldCloseWindowAfterMenuSelection(bInShouldCloseWindowAfterMenuSelection)
	, bCloseSelfOnly(bInCloseSelfOnly)
	, StyleSet(InStyleSet)
	, bSearchable(bInSearchable)
	, bRecursivelySearchable(bInRecursivelySearchable)
	, MenuName(InMenuName)
{
}

// With no extender the hooks do nothing; otherwise the extender receives this builder and whatever
// it adds goes into the entry list at this point.
void FMenuBuilder::ApplyHook(FName ExtensionHook, EExtensionHook::Position HookPosition)
{
	if (Extender.IsValid())
	{
		Extender->Apply(ExtensionHook, HookPosition, *this);
	}
}

// Opening a section first closes any open one, so its After hook runs. The Before hook runs while
// no section is open, so entries it adds carry no section; entries from the First hook already
// belong to the new one. The heading attribute is read once here.
void FMenuBuilder::BeginSection(FName InExtensionHook, const TAttribute<FText>& InHeadingText)
{
	EndSection();
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	bSectionOpen = true;
	SectionName = InExtensionHook;
	SectionHeading = InHeadingText.Get(FText());
	ApplyHook(InExtensionHook, EExtensionHook::First);
}

// Does nothing when no section is open. State is cleared before the After hook, so entries added
// there land outside the ended section.
void FMenuBuilder::EndSection()
{
	if (!bSectionOpen)
	{
		return;
	}
	const FName EndedHook = SectionName;
	bSectionOpen = false;
	SectionName = NAME_None;
	SectionHeading = FText();
	ApplyHook(EndedHook, EExtensionHook::After);
}

// Each entry copies the current section name, heading and the builder's close-after-selection
// flag, which is how the dump groups entries.
FMenuBuilder::FEntry& FMenuBuilder::AddEntry(EEntryKind Kind)
{
	FEntry& Entry = Entries.AddDefaulted_GetRef();
	Entry.Kind = Kind;
	Entry.SectionName = SectionName;
	Entry.SectionHeading = SectionHeading;
	Entry.bShouldCloseWindowAfterMenuSelection = bShouldCloseWindowAfterMenuSelection;
	return Entry;
}

// Label and tooltip attributes are read once here, so later changes of bound attributes do not
// show in the recorded entry.
void FMenuBuilder::AddMenuEntry(const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FSlateIcon& InIcon, const FUIAction& UIAction,
	FName InExtensionHook, const EUserInterfaceActionType::Type UserInterfaceActionType, FName InTutorialHighlightName)
{
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	FEntry& Entry = AddEntry(EEntryKind::Entry);
	Entry.Label = InLabel.Get(FText());
	Entry.ToolTip = InToolTip.Get(FText());
	Entry.Icon = InIcon;
	Entry.Action = UIAction;
	Entry.ActionType = UserInterfaceActionType;
	ApplyHook(InExtensionHook, EExtensionHook::After);
}

// The per-entry close flag overrides the builder's and later becomes the default of the builder
// OpenSubMenu creates.
void FMenuBuilder::AddSubMenu(const TAttribute<FText>& InMenuLabel, const TAttribute<FText>& InToolTip, const FNewMenuDelegate& InSubMenu,
	const bool bInOpenSubMenuOnClick, const FSlateIcon& InIcon, const bool bInShouldCloseWindowAfterMenuSelection,
	FName InExtensionHook, FName InTutorialHighlightName)
{
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	FEntry& Entry = AddEntry(EEntryKind::SubMenu);
	Entry.Label = InMenuLabel.Get(FText());
	Entry.ToolTip = InToolTip.Get(FText());
	Entry.Icon = InIcon;
	Entry.SubMenu = InSubMenu;
	Entry.bOpenSubMenuOnClick = bInOpenSubMenuOnClick;
	Entry.bShouldCloseWindowAfterMenuSelection = bInShouldCloseWindowAfterMenuSelection;
	ApplyHook(InExtensionHook, EExtensionHook::After);
}

void FMenuBuilder::AddMenuSeparator(FName InExtensionHook)
{
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	AddEntry(EEntryKind::Separator);
	ApplyHook(InExtensionHook, EExtensionHook::After);
}

bool FMenuBuilder::CanClickEntry(int32 Index) const
{
	// Only plain entries can be clicked; an index out of range gives false.
	return Entries.IsValidIndex(Index) && Entries[Index].Kind == EEntryKind::Entry && Entries[Index].Action.CanExecute();
}

bool FMenuBuilder::ClickEntry(int32 Index) const
{
	// Execute runs only after the checks pass; its result is returned.
	return CanClickEntry(Index) && Entries[Index].Action.Execute();
}

// Builds the sub-menu anew on every call by running the entry's delegate into a fresh builder that
// inherits the top command list, extender, style and search flags but no menu name. The close flag
// comes from the entry when the index is valid, else from this builder; an invalid index or a
// non-sub-menu entry gives an empty builder.
FMenuBuilder FMenuBuilder::OpenSubMenu(int32 Index) const
{
	FMenuBuilder SubMenuBuilder(Entries.IsValidIndex(Index) ? Entries[Index].bShouldCloseWindowAfterMenuSelection : bShouldCloseWindowAfterMenuSelection,
		GetTopCommandList(), Extender, bCloseSelfOnly, StyleSet, bSearchable, NAME_None, bRecursivelySearchable);
	if (Entries.IsValidIndex(Index) && Entries[Index].Kind == EEntryKind::SubMenu)
	{
		Entries[Index].SubMenu.ExecuteIfBound(SubMenuBuilder);
	}
	// Closes any section the delegate left open so its After hook still runs.
	SubMenuBuilder.EndSection();
	return SubMenuBuilder;
}

FToolBarBuilder::FToolBarBuilder(TSharedPtr<const FUICommandList> InCommandList, FMultiBoxCustomization InCustomization, TSharedPtr<FExtender> InExtender,
	const bool InForceSmallIcons)
	: FMultiBoxBuilder(InCommandList, InExtender)
{
}

void FToolBarBuilder::ApplyHook(FName ExtensionHook, EExtensionHook::Position HookPosition)
{
	if (Extender.IsValid())
	{
		Extender->Apply(ExtensionHook, HookPosition, *this);
	}
}

// Same hook order as the menu's BeginSection, but without a heading.
void FToolBarBuilder::BeginSection(FName InExtensionHook)
{
	EndSection();
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	bSectionOpen = true;
	SectionName = InExtensionHook;
	ApplyHook(InExtensionHook, EExtensionHook::First);
}

void FToolBarBuilder::EndSection()
{
	if (!bSectionOpen)
	{
		return;
	}
	const FName EndedHook = SectionName;
	bSectionOpen = false;
	SectionName = NAME_None;
	ApplyHook(EndedHook, EExtensionHook::After);
}

// Toolbar entries copy only the section name.
FToolBarBuilder::FEntry& FToolBarBuilder::AddEntry(EEntryKind Kind)
{
	FEntry& Entry = Entries.AddDefaulted_GetRef();
	Entry.Kind = Kind;
	Entry.SectionName = SectionName;
	return Entry;
}

// Label, tooltip and icon stay as attributes here, unlike menu entries, so the dump reads their
// values at dump time.
void FToolBarBuilder::AddToolBarButton(const FUIAction& InAction, FName InExtensionHook, const TAttribute<FText>& InLabelOverride,
	const TAttribute<FText>& InToolTipOverride, const TAttribute<FSlateIcon>& InIconOverride, const EUserInterfaceActionType::Type UserInterfaceActionType,
	FName InTutorialHighlightName)
{
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	FEntry& Entry = AddEntry(EEntryKind::Button);
	Entry.Action = InAction;
	Entry.ExtensionHook = InExtensionHook;
	Entry.Label = InLabelOverride;
	Entry.ToolTip = InToolTipOverride;
	Entry.Icon = InIconOverride;
	Entry.ActionType = UserInterfaceActionType;
	Entry.TutorialHighlightName = InTutorialHighlightName;
	ApplyHook(InExtensionHook, EExtensionHook::After);
}

// The combo's menu is produced only when OpenComboMenu runs the generator.
void FToolBarBuilder::AddComboButton(const FUIAction& InAction, const FOnGetContent& InMenuContentGenerator, const TAttribute<FText>& InLabelOverride,
	const TAttribute<FText>& InToolTipOverride, const TAttribute<FSlateIcon>& InIconOverride, bool bInSimpleComboBox, FName InTutorialHighlightName)
{
	FEntry& Entry = AddEntry(EEntryKind::ComboButton);
	Entry.Action = InAction;
	Entry.MenuContentGenerator = InMenuContentGenerator;
	Entry.Label = InLabelOverride;
	Entry.ToolTip = InToolTipOverride;
	Entry.Icon = InIconOverride;
	Entry.bSimpleComboBox = bInSimpleComboBox;
	Entry.TutorialHighlightName = InTutorialHighlightName;
}

bool FToolBarBuilder::ClickButton(int32 Index) const
{
	// False for an index out of range, an entry that is not a button, or an action that cannot
	// execute.
	if (!Entries.IsValidIndex(Index) || Entries[Index].Kind != EEntryKind::Button || !Entries[Index].Action.CanExecute())
	{
		return false;
	}
	return Entries[Index].Action.Execute();
}

TSharedPtr<SWidget> FToolBarBuilder::OpenComboMenu(int32 Index) const
{
	// Returns null unless the entry is a combo button with a bound generator; each call runs the
	// generator again.
	if (!Entries.IsValidIndex(Index) || Entries[Index].Kind != EEntryKind::ComboButton || !Entries[Index].MenuContentGenerator.IsBound())
	{
		return nullptr;
	}
	return Entries[Index].MenuContentGenerator.Execute();
}

// Each section is opened with its hook and heading, filled with one entry per label with no
// tooltip or icon and a default action, and closed so its After hook runs.
void AddStandInSections(FMenuBuilder& MenuBuilder, const TArray<FStandInSection>& Sections)
{
	for (const FStandInSection& Section : Sections)
	{
		MenuBuilder.BeginSection(Section.Hook, FText::FromString(Section.Heading));
		for (const TCHAR* Label : Section.Labels)
		{
			MenuBuilder.AddMenuEntry(FText::FromString(Label), FText(), FSlateIcon(), FUIAction());
		}
		MenuBuilder.EndSection();
	}
}

// Toolbar counterpart: each label becomes a button's label override, with no hook of its own.
void AddStandInSections(FToolBarBuilder& ToolBarBuilder, const TArray<FStandInSection>& Sections)
{
	for (const FStandInSection& Section : Sections)
	{
		ToolBarBuilder.BeginSection(Section.Hook);
		for (const TCHAR* Label : Section.Labels)
		{
			ToolBarBuilder.AddToolBarButton(FUIAction(), NAME_None, FText::FromString(Label));
		}
		ToolBarBuilder.EndSection();
	}
}

TSharedRef<SWidget> FMenuBuilder::MakeWidget(FMultiBoxCustomization* InCustomization, TAttribute<float> InMaxHeight) const
{
	// Construct copies the builder into the widget, so later changes to this builder do not reach
	// the widget.
	return SNew(SMultiBoxWidget, *this).MaxHeight(InMaxHeight);
}

void SMultiBoxWidget::Construct(const FArguments& InArgs, const FMenuBuilder& InMenu)
{
	Menu = MakeShared<FMenuBuilder>(InMenu);
	MaxHeight = InArgs._MaxHeight;
}

TOptional<float> SMultiBoxWidget::GetMaxHeight() const
{
	// An unset attribute gives an empty optional, otherwise its current value.
	return MaxHeight.IsSet() ? TOptional<float>(MaxHeight.Get()) : TOptional<float>();
}

void SMultiBoxWidget::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	OutFields.AddInt(TEXT("Entries"), Menu->GetEntries().Num());
	if (MaxHeight.IsSet())
	{
		// The maximum height is listed only when it was set.
		OutFields.AddNumber(TEXT("MaxHeight"), MaxHeight.Get());
	}
}
