#pragma once
#include "CoreMinimal.h"

class FMenuBuilder;
class FToolBarBuilder;

// Stand-in drivers that show a built menu or toolbar as a user sees it and choose in it as a user
// clicks. The text has one line per item, indented two blanks per sub-menu level: a section shows
// its heading in brackets where it begins ("[Heading]", or "[SectionName]" on a toolbar, whose
// sections have no heading), an entry its label, a sub-menu its label followed by " >" and then
// its entries (the sub-menu is filled now, as when the user opens it), a toolbar combo button its
// label followed by " (menu)" and then its menu, a toolbar button its label followed by
// " (button)", a menu separator "---". An icon adds " (icon: StyleSet/StyleName)"; an entry or button
// that may not run now (its can-execute test is asked) adds " [disabled]".
SLATE_API FString DumpMenu(const FMenuBuilder& Menu);
SLATE_API FString DumpToolBar(const FToolBarBuilder& ToolBar);

// Follows the labels (matched ignoring case) through sub-menus, or a toolbar's combo buttons, to
// one entry or button and runs it as a click does. False with a one-line reason when a label is
// not found, a path goes on past an entry, ends at a sub-menu, or the entry may not run now or
// does nothing in the headless editor.
SLATE_API bool ChooseMenuEntry(const FMenuBuilder& Menu, const TArray<FString>& LabelPath, FString& OutError);
SLATE_API bool ChooseToolBarEntry(const FToolBarBuilder& ToolBar, const TArray<FString>& LabelPath, FString& OutError);
