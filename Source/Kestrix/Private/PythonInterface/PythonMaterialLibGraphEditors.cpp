// The material library: lookups of graph editors and their surroundings in the editor's widget tree.
#include "PythonInterface/PythonMaterialLib.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "Kestrix.h"
#include "KestrixToolTabs.h"
#include "Layout/Children.h"
#include "Layout/WidgetPath.h"
#include "Widgets/Docking/SDockTab.h"

namespace
{
	bool IsOfTypeCaseSensitive(const SWidget& Widget, const TCHAR* TypeName)
	{
		// The exact type text, case included, unlike FindAncestorOfType, which ignores case.
		return Widget.GetTypeAsString().Equals(TypeName, ESearchCase::CaseSensitive);
	}

	// Every widget below Root of the type, depth first: each child is tested before its own children.
	TArray<TSharedRef<SWidget>> FindDescendantsOfType(const TSharedRef<SWidget>& Root, const TCHAR* TypeName)
	{
		TArray<TSharedRef<SWidget>> Found;
		// Pending is a stack. Children are pushed last to first, so the first child pops first,
		// giving a left-to-right preorder. Root itself is never returned, but the children of a
		// match are still searched, so nested matches are found too.
		TArray<TSharedRef<SWidget>> Pending = { Root };
		while (Pending.Num() > 0)
		{
			const TSharedRef<SWidget> Widget = Pending.Pop();
			if (Widget != Root && IsOfTypeCaseSensitive(*Widget, TypeName))
			{
				Found.Add(Widget);
			}
			FChildren* Children = Widget->GetChildren();
			for (int32 Index = Children ? Children->Num() - 1 : -1; Index >= 0; --Index)
			{
				Pending.Push(Children->GetChildAt(Index));
			}
		}
		return Found;
	}

	// The nearest ancestor whose type text is TypeName, ignoring case, or null; OutSteps counts the
	// steps up to it, or every ancestor when none matches.
	TSharedPtr<SWidget> FindAncestorOfType(const TSharedPtr<SWidget>& Widget, const FString& TypeName, int32& OutSteps)
	{
		OutSteps = 0;
		// A null widget or a widget with no parent gives null and zero steps. With no match,
		// OutSteps counts every ancestor up to the top.
		for (TSharedPtr<SWidget> Ancestor = Widget ? Widget->GetParentWidget() : nullptr; Ancestor; Ancestor = Ancestor->GetParentWidget())
		{
			++OutSteps;
			if (Ancestor->GetType().ToString().Equals(TypeName, ESearchCase::IgnoreCase))
			{
				return Ancestor;
			}
		}
		return nullptr;
	}
}

TArray<TSharedRef<SWidget>> UPythonMaterialLib::GetGraphEditorsOfTab(const TSharedPtr<SDockTab>& Tab)
{
	if (!Tab) { return {}; }
	UE_LOG(VadadiDO, Warning, TEXT("ActiveTab->GetTabLabel: %s"), *Tab->GetTabLabel().ToString());
	// This comparison only adds a log line and does not change the result.
	if (Tab->GetTabManagerPtr().Get() == FGlobalTabmanager::Get().Get())
	{
		UE_LOG(VadadiDO, Log, TEXT("\tGetTabManager == GlobalTabManager"));
	}
	FWidgetPath Path;
	// Without Slate, or when the tab is in no window's widget path, the result is empty.
	if (!FSlateApplication::IsInitialized() || !FSlateApplication::Get().FindPathToWidget(Tab.ToSharedRef(), Path, EVisibility::All)) { return {}; }
	// The path runs from the window down to the tab; the first toolkit host on it is the one
	// searched.
	for (const FArrangedWidget& Entry : Path.Widgets.GetInternalArray())
	{
		if (IsOfTypeCaseSensitive(*Entry.Widget, TEXT("SStandaloneAssetEditorToolkitHost")))
		{
			return FindDescendantsOfType(Entry.Widget, TEXT("SGraphEditorImpl"));
		}
	}
	return {};
}

TArray<TSharedRef<SDockTab>> UPythonMaterialLib::GetMaterialGraphTabs()
{
	TArray<TSharedRef<SDockTab>> Tabs;
	const FToolTabRegistry* Registry = FindToolTabRegistry();
	if (!Registry) { return Tabs; }
	// The registry's list is read from last to first. Expired weak entries and tabs whose labels
	// lack the prefix are skipped.
	for (int32 Index = Registry->RecentTabs.Num() - 1; Index >= 0; --Index)
	{
		const TSharedPtr<SDockTab> Tab = Registry->RecentTabs[Index].Pin();
		if (Tab && Tab->GetTabLabel().ToString().StartsWith(TEXT("MaterialGraph"), ESearchCase::IgnoreCase))
		{
			Tabs.Add(Tab.ToSharedRef());
		}
	}
	return Tabs;
}

TSharedPtr<SWidget> UPythonMaterialLib::GetAncestorOfType(const TSharedPtr<SWidget>& Widget, const FString& TypeName)
{
	int32 Steps = 0;
	return FindAncestorOfType(Widget, TypeName, Steps);
}

int32 UPythonMaterialLib::GetAncestorDistance(const TSharedPtr<SWidget>& Widget, const FString& TypeName)
{
	int32 Steps = 0;
	// With no matching ancestor this returns the full ancestor count rather than a marker, so a
	// caller cannot tell a miss from a match at the top.
	FindAncestorOfType(Widget, TypeName, Steps);
	return Steps;
}

int32 UPythonMaterialLib::GetDesiredWidthIn16Units(const TSharedPtr<SWidget>& Widget)
{
	// 0.0625 is one sixteenth. A desired width of 200 gives 12.5, which rounds to 13; a null
	// widget gives 0.
	return Widget ? FMath::RoundToInt(Widget->GetDesiredSize().X * 0.0625) : 0;
}
