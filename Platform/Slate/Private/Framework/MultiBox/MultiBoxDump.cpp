/*
 * Renders recorded menus and toolbars as indented text and picks entries by a path of labels. The
 * menu dump prints a header whenever the section or heading changes and recurses into each
 * sub-menu by building it with OpenSubMenu, two spaces deeper per level. The toolbar dump groups
 * by section name and expands a combo button's menu when its generator returns an SMultiBoxWidget.
 * The choosing functions match labels without regard to case, walk sub-menus and combo menus along
 * the path, and on failure put the reason in OutError and return false.
 */
#include "Framework/MultiBox/MultiBoxDump.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/SMultiBoxWidget.h"

namespace
{
	FString Indent(int32 Depth)
	{
		// Two spaces per level: depth 2 gives four spaces.
		return FString::ChrN(Depth * 2, ' ');
	}

	FString DescribeIcon(const FSlateIcon& Icon)
	{
		// Empty for an unset icon, else the style set and style names in parentheses.
		return Icon.IsSet() ? FString::Printf(TEXT(" (icon: %s/%s)"), *Icon.GetStyleSetName().ToString(), *Icon.GetStyleName().ToString()) : FString();
	}

	FString DescribeEnabled(const FUIAction& Action)
	{
		// Only actions that cannot execute are marked.
		return Action.CanExecute() ? FString() : FString(TEXT(" [disabled]"));
	}

	// The menu's widget holds its builder, as long as the widget lives; any other widget holds no menu.
	const FMenuBuilder* GetWidgetMenu(const TSharedPtr<SWidget>& Widget)
	{
		// The type is compared by name before the unchecked cast.
		return Widget.IsValid() && Widget->GetType() == FName(TEXT("SMultiBoxWidget")) ? &StaticCastSharedPtr<SMultiBoxWidget>(Widget)->GetMenu() : nullptr;
	}

	void AppendLine(FString& Text, int32 Depth, const FString& Line)
	{
		Text += Indent(Depth) + Line + TEXT("\n");
	}

	void DumpMenuAt(const FMenuBuilder& Menu, int32 Depth, FString& Text)
	{
		// Both start empty, so entries outside any section with no heading get no header line.
		FName LastSection;
		FString LastHeading;
		for (int32 Index = 0; Index < Menu.GetEntries().Num(); ++Index)
		{
			const FMenuBuilder::FEntry& Entry = Menu.GetEntries()[Index];
			const FString Heading = Entry.SectionHeading.ToString();
			if (Entry.SectionName != LastSection || Heading != LastHeading)
			{
				LastSection = Entry.SectionName;
				LastHeading = Heading;
				// A heading prints as "[Heading]"; a section with an empty heading prints as
				// "---".
				AppendLine(Text, Depth, Heading.IsEmpty() ? FString(TEXT("---")) : TEXT("[") + Heading + TEXT("]"));
			}
			switch (Entry.Kind)
			{
			case FMenuBuilder::EEntryKind::Entry:
				AppendLine(Text, Depth, Entry.Label.ToString() + DescribeIcon(Entry.Icon) + DescribeEnabled(Entry.Action));
				break;
			case FMenuBuilder::EEntryKind::SubMenu:
				AppendLine(Text, Depth, Entry.Label.ToString() + TEXT(" >") + DescribeIcon(Entry.Icon));
				// The sub-menu is built anew by its delegate on every dump and tracks its own
				// sections.
				DumpMenuAt(Menu.OpenSubMenu(Index), Depth + 1, Text);
				break;
			case FMenuBuilder::EEntryKind::Separator:
				AppendLine(Text, Depth, TEXT("---"));
				break;
			}
		}
	}

	// Sets the reason and returns false so callers can fail in one expression.
	bool FailChoice(FString& OutError, const FString& Reason)
	{
		OutError = Reason;
		return false;
	}

	// The last element of the path reached; the runner runs it.
	bool ChooseInMenu(const FMenuBuilder& Menu, const TArray<FString>& LabelPath, int32 Step, FString& OutError)
	{
		// Recursion only goes on when the next step exists, so this fires only for an empty path.
		if (!LabelPath.IsValidIndex(Step))
		{
			return FailChoice(OutError, TEXT("No entry to choose was given"));
		}
		const FString& Label = LabelPath[Step];
		// Separators are skipped; among entries with the same label the first wins.
		const int32 Index = Menu.GetEntries().IndexOfByPredicate([&Label](const FMenuBuilder::FEntry& Entry)
		{
			return Entry.Kind != FMenuBuilder::EEntryKind::Separator && Entry.Label.ToString().Equals(Label, ESearchCase::IgnoreCase);
		});
		if (Index == INDEX_NONE)
		{
			return FailChoice(OutError, FString::Printf(TEXT("The menu has no entry '%s'"), *Label));
		}
		const FMenuBuilder::FEntry& Entry = Menu.GetEntries()[Index];
		// A sub-menu must not be last and an entry must be last. For {"File", "Save"}, "File" must
		// be a sub-menu, which is rebuilt and searched for "Save" as the final, clickable entry.
		const bool bLast = Step == LabelPath.Num() - 1;
		if (Entry.Kind == FMenuBuilder::EEntryKind::SubMenu)
		{
			return bLast ? FailChoice(OutError, FString::Printf(TEXT("'%s' is a sub-menu, not an entry"), *Label))
						 : ChooseInMenu(Menu.OpenSubMenu(Index), LabelPath, Step + 1, OutError);
		}
		if (!bLast)
		{
			return FailChoice(OutError, FString::Printf(TEXT("'%s' is an entry, not a sub-menu"), *Label));
		}
		// Being disabled is checked before having no bound action, so a disabled entry reports as
		// disabled.
		if (!Entry.Action.CanExecute())
		{
			return FailChoice(OutError, FString::Printf(TEXT("'%s' is disabled"), *Label));
		}
		if (!Entry.Action.IsBound())
		{
			return FailChoice(OutError, FString::Printf(TEXT("'%s' does nothing in the headless editor"), *Label));
		}
		// ClickEntry repeats the checks and returns the action's own result.
		return Menu.ClickEntry(Index);
	}
}

FString DumpMenu(const FMenuBuilder& Menu)
{
	FString Text;
	DumpMenuAt(Menu, 0, Text);
	return Text;
}

// Sections are told apart by name only; a combo menu is printed one level deep only when its
// widget carries a menu builder, otherwise only the combo's own line appears.
FString DumpToolBar(const FToolBarBuilder& ToolBar)
{
	FString Text;
	FName LastSection;
	for (int32 Index = 0; Index < ToolBar.GetEntries().Num(); ++Index)
	{
		const FToolBarBuilder::FEntry& Entry = ToolBar.GetEntries()[Index];
		if (Entry.SectionName != LastSection)
		{
			LastSection = Entry.SectionName;
			AppendLine(Text, 0, LastSection.IsNone() ? FString(TEXT("---")) : TEXT("[") + LastSection.ToString() + TEXT("]"));
		}
		// Attributes are read now, so the dump shows their current values.
		const FString Label = Entry.Label.Get(FText()).ToString();
		switch (Entry.Kind)
		{
		case FToolBarBuilder::EEntryKind::Button:
			AppendLine(Text, 0, Label + TEXT(" (button)") + DescribeIcon(Entry.Icon.Get(FSlateIcon())) + DescribeEnabled(Entry.Action));
			break;
		case FToolBarBuilder::EEntryKind::ComboButton:
			AppendLine(Text, 0, Label + TEXT(" (menu)") + DescribeIcon(Entry.Icon.Get(FSlateIcon())));
			// MenuWidget lives for the whole if statement, which keeps Menu, a pointer into it,
			// valid while it is dumped.
			if (const TSharedPtr<SWidget> MenuWidget = ToolBar.OpenComboMenu(Index); const FMenuBuilder* Menu = GetWidgetMenu(MenuWidget))
			{
				DumpMenuAt(*Menu, 1, Text);
			}
			break;
		}
	}
	return Text;
}

bool ChooseMenuEntry(const FMenuBuilder& Menu, const TArray<FString>& LabelPath, FString& OutError)
{
	return ChooseInMenu(Menu, LabelPath, 0, OutError);
}

// The first label is matched against every toolbar item regardless of kind; the rest of the path
// belongs to a combo button's menu. A path of just {"Build"} naming a combo fails with "No entry
// to choose was given" from the menu step.
bool ChooseToolBarEntry(const FToolBarBuilder& ToolBar, const TArray<FString>& LabelPath, FString& OutError)
{
	if (LabelPath.IsEmpty())
	{
		return FailChoice(OutError, TEXT("No entry to choose was given"));
	}
	const FString& Label = LabelPath[0];
	const int32 Index = ToolBar.GetEntries().IndexOfByPredicate([&Label](const FToolBarBuilder::FEntry& Entry)
	{
		return Entry.Label.Get(FText()).ToString().Equals(Label, ESearchCase::IgnoreCase);
	});
	if (Index == INDEX_NONE)
	{
		return FailChoice(OutError, FString::Printf(TEXT("The toolbar has no item '%s'"), *Label));
	}
	const FToolBarBuilder::FEntry& Entry = ToolBar.GetEntries()[Index];
	if (Entry.Kind == FToolBarBuilder::EEntryKind::ComboButton)
	{
		// Held in a local so the menu pointer stays valid during ChooseInMenu.
		const TSharedPtr<SWidget> MenuWidget = ToolBar.OpenComboMenu(Index);
		const FMenuBuilder* Menu = GetWidgetMenu(MenuWidget);
		if (!Menu)
		{
			return FailChoice(OutError, FString::Printf(TEXT("'%s' opens no menu"), *Label));
		}
		TArray<FString> Rest = LabelPath;
		Rest.RemoveAt(0);
		return ChooseInMenu(*Menu, Rest, 0, OutError);
	}
	// A button takes exactly one label.
	if (LabelPath.Num() > 1)
	{
		return FailChoice(OutError, FString::Printf(TEXT("'%s' is a button, not a menu"), *Label));
	}
	if (!Entry.Action.CanExecute())
	{
		return FailChoice(OutError, FString::Printf(TEXT("'%s' is disabled"), *Label));
	}
	if (!Entry.Action.IsBound())
	{
		return FailChoice(OutError, FString::Printf(TEXT("'%s' does nothing in the headless editor"), *Label));
	}
	// ClickButton repeats the checks and returns the action's own result.
	return ToolBar.ClickButton(Index);
}
