#pragma once
#include "CoreMinimal.h"
#include "Textures/SlateIcon.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/MultiBox/MultiBoxExtender.h"
#include "Framework/SlateDelegates.h"

class FMenuBuilder;
class FUICommandList;
class ISlateStyle;
class SWidget;

DECLARE_DELEGATE_OneParam(FNewMenuDelegate, FMenuBuilder&);

// How a user rearranged a toolbar; the stand-in knows only the untouched one.
struct SLATE_API FMultiBoxCustomization
{
	static const FMultiBoxCustomization None;

	explicit FMultiBoxCustomization(FName InCustomizationName) : CustomizationName(InCustomizationName) {}
	FName GetCustomizationName() const { return CustomizationName; }

private:
	FName CustomizationName;
};

// What menu and toolbar builders share: the extender whose extensions they apply at their hooks,
// and the command list of what is being added (an extension's while it runs).
class SLATE_API FMultiBoxBuilder
{
public:
	FMultiBoxBuilder(TSharedPtr<const FUICommandList> InCommandList, TSharedPtr<FExtender> InExtender);

	void PushCommandList(const TSharedPtr<const FUICommandList>& CommandList);
	void PopCommandList();
	TSharedPtr<const FUICommandList> GetTopCommandList() const;
	const TSharedPtr<FExtender>& GetExtender() const { return Extender; }

protected:
	TSharedPtr<FExtender> Extender;

private:
	TArray<TSharedPtr<const FUICommandList>> CommandListStack;
};

// Builds a menu. Headless: the builder records its entries in order, each with the section it
// was added in; drivers pick an entry (it runs when its can-execute test allows) or open a
// sub-menu (its delegate fills a new builder with the same extender, as the engine fills it when
// the user hovers it). Beginning a section applies the extensions before (and first in) its hook,
// ending it those after it; an entry's own hook gets the extensions before and after the entry.
class SLATE_API FMenuBuilder : public FMultiBoxBuilder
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

	// A null style set stands for the core style.
	FMenuBuilder(const bool bInShouldCloseWindowAfterMenuSelection, TSharedPtr<const FUICommandList> InCommandList,
		TSharedPtr<FExtender> InExtender = nullptr, const bool bInCloseSelfOnly = false, const ISlateStyle* InStyleSet = nullptr,
		bool bInSearchable = true, FName InMenuName = NAME_None, bool bInRecursivelySearchable = true);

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
	TSharedRef<SWidget> MakeWidget(FMultiBoxCustomization* InCustomization = nullptr, TAttribute<float> InMaxHeight = TAttribute<float>()) const;

	// Stand-in readers and drivers.
	const TArray<FEntry>& GetEntries() const { return Entries; }
	bool ShouldCloseWindowAfterMenuSelection() const { return bShouldCloseWindowAfterMenuSelection; }
	bool ShouldCloseSelfOnly() const { return bCloseSelfOnly; }
	const ISlateStyle* GetStyleSet() const { return StyleSet; }
	bool IsSearchable() const { return bSearchable; }
	bool IsRecursivelySearchable() const { return bRecursivelySearchable; }
	FName GetMenuName() const { return MenuName; }
	// Whether a click on the entry runs its action: an entry, not a sub-menu, whose can-execute test allows.
	bool CanClickEntry(int32 Index) const;
	// Runs the entry's action when a click on it does; returns whether it ran.
	bool ClickEntry(int32 Index) const;
	// The sub-menu's entries, filled by its delegate now.
	FMenuBuilder OpenSubMenu(int32 Index) const;

private:
	void ApplyHook(FName ExtensionHook, EExtensionHook::Position HookPosition);
	FEntry& AddEntry(EEntryKind Kind);

	bool bShouldCloseWindowAfterMenuSelection = true;
	bool bCloseSelfOnly = false;
	const ISlateStyle* StyleSet = nullptr;
	bool bSearchable = true;
	bool bRecursivelySearchable = true;
	FName MenuName;
	bool bSectionOpen = false;
	FName SectionName;
	FText SectionHeading;
	TArray<FEntry> Entries;
};

// Builds a toolbar: buttons and combo buttons in sections. Headless, like the menu builder:
// labels, tool tips and icons are kept as attributes and read when shown; drivers click a button
// or open a combo button's menu. Sections apply extensions at their hooks as menus do.
class SLATE_API FToolBarBuilder : public FMultiBoxBuilder
{
public:
	enum class EEntryKind : uint8
	{
		Button,
		ComboButton,
	};

	struct FEntry
	{
		EEntryKind Kind = EEntryKind::Button;
		FName SectionName;
		TAttribute<FText> Label;
		TAttribute<FText> ToolTip;
		TAttribute<FSlateIcon> Icon;
		FUIAction Action;
		EUserInterfaceActionType::Type ActionType = EUserInterfaceActionType::Button;
		FOnGetContent MenuContentGenerator;
		bool bSimpleComboBox = false;
		FName ExtensionHook;
		FName TutorialHighlightName;
	};

	FToolBarBuilder(TSharedPtr<const FUICommandList> InCommandList, FMultiBoxCustomization InCustomization, TSharedPtr<FExtender> InExtender = nullptr,
		const bool InForceSmallIcons = false);

	void BeginSection(FName InExtensionHook);
	void EndSection();
	void AddToolBarButton(const FUIAction& InAction, FName InExtensionHook = NAME_None, const TAttribute<FText>& InLabelOverride = TAttribute<FText>(),
		const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(), const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(),
		const EUserInterfaceActionType::Type UserInterfaceActionType = EUserInterfaceActionType::Button, FName InTutorialHighlightName = NAME_None);
	void AddComboButton(const FUIAction& InAction, const FOnGetContent& InMenuContentGenerator, const TAttribute<FText>& InLabelOverride = TAttribute<FText>(),
		const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(), const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(),
		bool bInSimpleComboBox = false, FName InTutorialHighlightName = NAME_None);

	// Stand-in readers and drivers.
	const TArray<FEntry>& GetEntries() const { return Entries; }
	// Runs the button's action when its can-execute test allows; returns whether it ran.
	bool ClickButton(int32 Index) const;
	// The menu that the combo button shows when opened, made now; null for any other entry.
	TSharedPtr<SWidget> OpenComboMenu(int32 Index) const;

private:
	void ApplyHook(FName ExtensionHook, EExtensionHook::Position HookPosition);
	FEntry& AddEntry(EEntryKind Kind);

	bool bSectionOpen = false;
	FName SectionName;
	TArray<FEntry> Entries;
};

// Stand-in: a section of one of the engine's own menus or toolbars, modelled by its hook, heading
// and labels; its entries only show, choosing them does nothing.
struct FStandInSection
{
	const TCHAR* Hook;
	const TCHAR* Heading;
	TArray<const TCHAR*> Labels;
};

// Adds the sections in order (menu entries, or toolbar buttons), each applying its hook's extensions.
SLATE_API void AddStandInSections(FMenuBuilder& MenuBuilder, const TArray<FStandInSection>& Sections);
SLATE_API void AddStandInSections(FToolBarBuilder& ToolBarBuilder, const TArray<FStandInSection>& Sections);
