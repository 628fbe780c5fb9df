#pragma once
#include "CoreMinimal.h"
#include "Textures/SlateIcon.h"
#include "Framework/Commands/UIAction.h"

class FMenuBuilder;
class FUICommandList;
class FExtender;
class ISlateStyle;
class SWidget;

DECLARE_DELEGATE_OneParam(FNewMenuDelegate, FMenuBuilder&);

// Builds a menu. Headless: the builder records its entries in order, each with the section it
// was added in; drivers pick an entry (it runs when its can-execute test allows) or open a
// sub-menu (its delegate fills a new builder, as the engine fills it when the user hovers it).
class SLATE_API FMenuBuilder
{
public:
	enum class EEntryKind : uint8
	{
		Entry,
		SubMenu,
		Separator,
	};

	struct FEntry
	{
		EEntryKind Kind = EEntryKind::Entry;
		FName SectionName;
		FText SectionHeading;
		FText Label;
		FText ToolTip;
		FSlateIcon Icon;
		FUIAction Action;
		EUserInterfaceActionType::Type ActionType = EUserInterfaceActionType::Button;
		FNewMenuDelegate SubMenu;
		bool bOpenSubMenuOnClick = false;
		bool bShouldCloseWindowAfterMenuSelection = true;
	};

	FMenuBuilder(const bool bInShouldCloseWindowAfterMenuSelection, TSharedPtr<const FUICommandList> InCommandList,
		TSharedPtr<FExtender> InExtender = TSharedPtr<FExtender>(), const bool bInCloseSelfOnly = false, const ISlateStyle* InStyleSet = nullptr,
		bool bInSearchable = true, FName InMenuName = NAME_None, bool bInRecursivelySearchable = true)
		: bShouldCloseWindowAfterMenuSelection(bInShouldCloseWindowAfterMenuSelection)
		, bCloseSelfOnly(bInCloseSelfOnly)
		, StyleSet(InStyleSet)
		, bSearchable(bInSearchable)
		, MenuName(InMenuName)
		, bRecursivelySearchable(bInRecursivelySearchable)
	{
	}

	// Opens a section; entries added until EndSection belong to it. A section opened while
	// another is open ends the first.
	void BeginSection(FName InExtensionHook, const TAttribute<FText>& InHeadingText = TAttribute<FText>());
	void EndSection();
	void AddMenuEntry(const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FSlateIcon& InIcon, const FUIAction& UIAction,
		FName InExtensionHook = NAME_None, const EUserInterfaceActionType::Type UserInterfaceActionType = EUserInterfaceActionType::Button,
		FName InTutorialHighlightName = NAME_None);
	void AddSubMenu(const TAttribute<FText>& InMenuLabel, const TAttribute<FText>& InToolTip, const FNewMenuDelegate& InSubMenu,
		const bool bInOpenSubMenuOnClick, const FSlateIcon& InIcon, const bool bInShouldCloseWindowAfterMenuSelection = true,
		FName InExtensionHook = NAME_None, FName InTutorialHighlightName = NAME_None);
	void AddMenuSeparator(FName InExtensionHook = NAME_None);

	// The menu as a widget (an SMultiBoxWidget) holding a copy of the entries, at most InMaxHeight tall
	// when one is given. Headless: drivers read and pick its entries through the widget.
	TSharedRef<SWidget> MakeWidget(void* InCustomization = nullptr, TAttribute<float> InMaxHeight = TAttribute<float>()) const;

	// Stand-in readers and drivers.
	bool ShouldCloseWindowAfterMenuSelection() const { return bShouldCloseWindowAfterMenuSelection; }
	bool ShouldCloseSelfOnly() const { return bCloseSelfOnly; }
	const ISlateStyle* GetStyleSet() const { return StyleSet; }
	bool IsSearchable() const { return bSearchable; }
	bool IsRecursivelySearchable() const { return bRecursivelySearchable; }
	FName GetMenuName() const { return MenuName; }
	const TArray<FEntry>& GetEntries() const { return Entries; }
	// Runs the entry's action when its can-execute test allows; returns whether it ran.
	bool ClickEntry(int32 Index) const;
	// The sub-menu's entries, filled by its delegate now.
	FMenuBuilder OpenSubMenu(int32 Index) const;

private:
	bool bShouldCloseWindowAfterMenuSelection = true;
	bool bCloseSelfOnly = false;
	const ISlateStyle* StyleSet = nullptr;
	bool bSearchable = true;
	FName MenuName;
	bool bRecursivelySearchable = true;
	bool bSectionOpen = false;
	FName SectionName;
	FText SectionHeading;
	TArray<FEntry> Entries;
};
