#include "EditorHostDrivers.h"
#include "EditorHost.h"
#include "Debugging/WidgetTreeDump.h"
#include "IToolTreeDumper.h"
#include "AssetRegistry/AssetData.h"
#include "DragAndDrop/ActorDragDropOp.h"
#include "DragAndDrop/AssetDragDropOp.h"
#include "DragAndDrop/CompositeDragDropOp.h"
#include "DragAndDrop/FolderDragDropOp.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/MultiBox/SMultiBoxWidget.h"
#include "Input/PointerHitTest.h"
#include "Layout/Children.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "Rendering/SlateImagePixels.h"
#include "UObject/Class.h"
#include "UObject/UObjectHash.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Input/SComboButton.h"
#include "Widgets/Input/SEditableText.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/Layout/SExpandableArea.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Views/ITableRow.h"
#include "Widgets/Views/SHeaderRow.h"
#include "Widgets/Views/STableViewBase.h"

// The drivers through which scripts act on an open tool window as a user would: drop things onto
// a widget, move and press the mouse over it, type into it, click and expand the rows of a list or
// tree, open a combo box or a context menu and pick from it. A widget is named by the tool's path
// and the widget's Aka name (or registered WidgetPath). A driver acts only where a user could: on a
// widget of an open tool window that is drawn, it and every widget around it up to the window
// visible; a driver that acts by the pointer also only where the pointer lands on the widget or
// on a widget inside it, as the window's hit test finds it (FPointerHitTest): not through a
// HitTestInvisible widget, not outside it, not where a widget on top covers it. Otherwise, and
// for a name that is not there, a pointer event kind or mouse button that does not exist or a
// widget of a type the driver does not act on, it does nothing, logs one Warning saying why and
// returns None. The Warnings name widget types as tool files do.
// A row or an option that a view does not show is refused in the same way. The open menu closes
// once one of its entries runs and at every press of the pointer drivers, as a menu does in the
// editor; choose_menu_entry refuses with the same Warning when no menu is open.

namespace
{
	// Where the drivers put a widget on the screen: its desired size at this offset.
	const FVector2D WidgetScreenOffset(100.0, 50.0);

	// One driver's call on a named widget, as its Warning names it.
	struct FDriverCall
	{
		// The driver's name in `editor_host`.
		const TCHAR* Driver = nullptr;
		// What it does to the widget, in the words "can't <Act> '<widget>'".
		const TCHAR* Act = nullptr;
		FString Tool;
		FString WidgetName;
	};

	FDriverCall MakeCall(const TCHAR* Driver, const TCHAR* Act, const std::string& Tool, const std::string& WidgetName)
	{
		return FDriverCall{ Driver, Act, FString(Tool.c_str()), FString(WidgetName.c_str()) };
	}

	// The one form of every refusal of the drivers.
	void WarnRefused(const FDriverCall& Call, const FString& Why)
	{
		UE_LOG(LogEditorHost, Warning, TEXT("%s: can't %s '%s' of %s: %s"), Call.Driver, Call.Act, *Call.WidgetName, *Call.Tool, *Why);
	}

	// The same form for a refusal where there is no widget to name.
	void WarnRefused(const TCHAR* Driver, const TCHAR* Act, const FString& Why)
	{
		UE_LOG(LogEditorHost, Warning, TEXT("%s: can't %s: %s"), Driver, Act, *Why);
	}

	IToolTreeDumper* FindToolDumper()
	{
		return FModuleManager::LoadModulePtr<IToolTreeDumper>(TEXT("KestrixToolDump"));
	}

	// The widget's type as a tool file writes it ("SSpinBox", "SListView<MultiColumn>"); the widget's
	// own type name for a widget that no tool file writes (a tab, a row).
	FString ToolTypeName(const SWidget& Widget)
	{
		IToolTreeDumper* Dumper = FindToolDumper();
		const FString Name = Dumper ? Dumper->GetToolFileTypeName(Widget) : FString();
		return Name.IsEmpty() ? Widget.GetTypeAsString() : Name;
	}

	py::object RefuseWidgetType(const FDriverCall& Call, const SWidget& Widget)
	{
		WarnRefused(Call, FString::Printf(TEXT("it does not act on widgets of type %s"), *ToolTypeName(Widget)));
		return py::none();
	}

	const TCHAR* const ToolNotOpen = TEXT("its tool window is not open");

	// Why a user could not see the widget; empty when it is drawn in an open window.
	FString WhyOutOfSight(const SWidget& Widget)
	{
		using EKind = FWidgetUndrawnCause::EKind;
		const FWidgetUndrawnCause Cause = FSlateApplication::Get().FindWhyWidgetIsNotDrawn(Widget);
		switch (Cause.Kind)
		{
		case EKind::None:
			return FString();
		case EKind::NotVisible:
			return Cause.Widget.Get() == &Widget ? FString::Printf(TEXT("it is %s"), *Widget.GetVisibility().ToString())
				: FString::Printf(TEXT("it is inside an %s that is %s"), *ToolTypeName(*Cause.Widget), *Cause.Widget->GetVisibility().ToString());
		case EKind::NotDrawnByParent:
			if (dynamic_cast<const SExpandableArea*>(Cause.Parent.Get()))
			{
				return TEXT("it is in the body of a collapsed expandable area");
			}
			if (dynamic_cast<const SDockTab*>(Cause.Widget.Get()))
			{
				return TEXT("its tab is behind another tab of its window");
			}
			return FString::Printf(TEXT("the %s around it does not draw it"), *ToolTypeName(*Cause.Parent));
		case EKind::NoLiveWindow:
			break;
		}
		return ToolNotOpen;
	}

	// How a driver reaches a widget: as a user sees it (to read it or type into it), or with the
	// pointer, which lands on the widget or on a widget inside it, or on a row of a view.
	enum class EReach : uint8
	{
		Sight,
		PointerOnWidget,
		PointerOnChild,
	};

	// Why the pointer passes through the widget and everything inside it, wherever it is; empty
	// when the point decides (FPointerHitTest). As in the engine, a HitTestInvisible widget hides
	// itself and everything inside it from the pointer.
	FString WhyPointerPassesThrough(const SWidget& Widget)
	{
		const EVisibility Visibility = Widget.GetVisibility();
		if (!Visibility.AreChildrenHitTestVisible())
		{
			return FString::Printf(TEXT("the pointer passes through it: it is %s"), *Visibility.ToString());
		}
		for (TSharedPtr<const SWidget> Parent = Widget.GetParentWidget(); Parent; Parent = Parent->GetParentWidget())
		{
			if (!Parent->GetVisibility().AreChildrenHitTestVisible())
			{
				return FString::Printf(TEXT("the pointer passes through the %s around it, which is %s"), *ToolTypeName(*Parent), *Parent->GetVisibility().ToString());
			}
		}
		return FString();
	}

	// Why a user could not reach the widget as the driver does; empty when it can.
	FString WhyOutOfReach(const SWidget& Widget, EReach Reach)
	{
		const FString Why = WhyOutOfSight(Widget);
		return Why.IsEmpty() && Reach != EReach::Sight ? WhyPointerPassesThrough(Widget) : Why;
	}

	// The named widget of the tool; null when none, with OutWhy saying whether the tool or the name is missing.
	TSharedPtr<SWidget> FindToolWidget(const FString& Tool, const FString& WidgetName, FString& OutWhy)
	{
		IToolTreeDumper* Finder = FindToolDumper();
		bool bToolFound = false;
		const TSharedPtr<SWidget> Widget = Finder ? Finder->FindToolWidget(Tool, WidgetName, bToolFound) : TSharedPtr<SWidget>();
		OutWhy = Widget ? FString() : bToolFound ? FString(TEXT("no widget has that name")) : FString(ToolNotOpen);
		return Widget;
	}

	// The named widget when a user could reach it as the driver does; otherwise null, after the
	// Warning saying why.
	TSharedPtr<SWidget> FindReachableWidget(const FDriverCall& Call, EReach Reach)
	{
		FString Why;
		const TSharedPtr<SWidget> Widget = FindToolWidget(Call.Tool, Call.WidgetName, Why);
		if (Widget)
		{
			Why = WhyOutOfReach(*Widget, Reach);
		}
		if (!Why.IsEmpty())
		{
			WarnRefused(Call, Why);
			return TSharedPtr<SWidget>();
		}
		return Widget;
	}

	// What a driver reaches, in the words of its docstring.
	const char* ReachWords(EReach Reach)
	{
		switch (Reach)
		{
		case EReach::PointerOnWidget:
			return "a widget that a user sees in an open tool window, where the pointer lands on it or on a widget inside it (not through "
				"a HitTestInvisible widget, nor outside it, nor where a widget on top covers it)";
		case EReach::PointerOnChild:
			return "the rows of a view that a user sees in an open tool window, where the pointer lands on them (not through a "
				"HitTestInvisible widget, nor where a widget on top covers them)";
		case EReach::Sight:
			break;
		}
		return "a widget that a user sees in an open tool window";
	}

	// A driver's docstring: what it does, then what it reaches and what it does elsewhere.
	std::string DriverDoc(EReach Reach, const char* What)
	{
		return std::string(What) + " It reaches only " + ReachWords(Reach) + ", as a user does; elsewhere it does nothing, "
			"logs a Warning saying why and returns None.";
	}

	// Runs Action on the named widget when a user could reach it as the driver does, else gives None.
	template <typename ActionType>
	py::object DriveWidget(const FDriverCall& Call, EReach Reach, ActionType Action)
	{
		const TSharedPtr<SWidget> Widget = FindReachableWidget(Call, Reach);
		return Widget ? Action(*Widget) : py::none();
	}

	// Runs Action on the named list or tree view; refuses any other widget.
	template <typename ActionType>
	py::object DriveTableView(const FDriverCall& Call, EReach Reach, ActionType Action)
	{
		return DriveWidget(Call, Reach, [&Call, &Action](SWidget& Target)
		{
			STableViewBase* View = dynamic_cast<STableViewBase*>(&Target);
			return View ? Action(*View) : RefuseWidgetType(Call, Target);
		});
	}

	// The open menu, which a right click or a combo opening showed, for choose_menu_entry, and the
	// widget it was opened from, which must stay within reach for an entry to be chosen. As in the
	// editor, choosing an entry closes the menu (with the sub-menus on the way to the entry, which
	// choose_menu_entry opens only while it chooses), and so does a press of the pointer outside it,
	// opening another menu included: every press of the drivers lands outside it. Menu is null while
	// no menu is open.
	struct FOpenMenu
	{
		TSharedPtr<SWidget> Menu;
		TWeakPtr<SWidget> Opener;
		FDriverCall OpenedBy;
	};
	FOpenMenu OpenMenu;

	void DismissOpenMenu()
	{
		OpenMenu = FOpenMenu();
	}

	bool IsOfType(const SWidget& Widget, const TCHAR* TypeName)
	{
		return Widget.GetTypeAsString().Equals(TypeName);
	}

	FGeometry ScreenGeometry(const SWidget& Widget)
	{
		return FGeometry::MakeRoot(Widget.GetDesiredSize(), FSlateLayoutTransform(WidgetScreenOffset));
	}

	py::object Handled(const FReply& Reply)
	{
		return py::bool_(Reply.IsEventHandled());
	}

	FPointerEvent LeftButtonEventAt(const FVector2D& ScreenPosition)
	{
		return FPointerEvent(0, ScreenPosition, ScreenPosition, TSet<FKey>{ EKeys::LeftMouseButton }, EKeys::LeftMouseButton, 0.0f);
	}

	// Why the pointer at (X, Y) of the frame's widget does not reach it; empty when it does.
	FString WhyPointerMisses(const FPointerHitTest& Frame, const FPointerHitTest::FLanding& Landing, double X, double Y)
	{
		using EOutcome = FPointerHitTest::EOutcome;
		switch (Landing.Outcome)
		{
		case EOutcome::Reaches:
			return FString();
		case EOutcome::Outside:
			return FString::Printf(TEXT("(%g, %g) is outside its box of %g x %g"), X, Y, Frame.GetWidgetGeometry().GetLocalSize().X, Frame.GetWidgetGeometry().GetLocalSize().Y);
		case EOutcome::Covered:
			return FString::Printf(TEXT("the %s on top covers it there"), *ToolTypeName(*Landing.Cover));
		case EOutcome::PassesThrough:
			break;
		}
		return TEXT("nothing there takes the pointer");
	}

	// Why the pointer reaches no point of the target that Noun names ("it", "row 2"), from where
	// it lands at the target's centre.
	FString WhyNoPointReaches(const FPointerHitTest::FLanding& Centre, const FString& Noun)
	{
		return Centre.Outcome == FPointerHitTest::EOutcome::Covered ? FString::Printf(TEXT("the %s on top covers %s"), *ToolTypeName(*Centre.Cover), *Noun)
			: FString::Printf(TEXT("nothing in %s takes the pointer"), *Noun);
	}

	// Where a driver that chooses its own point puts the pointer on Target (the frame's widget or
	// one inside it): a point where the pointer reaches it and the widget it lands on there;
	// unset, after the Warning saying why, when there is none.
	TOptional<FArrangedWidget> LandOn(const FDriverCall& Call, const FPointerHitTest& Frame, const SWidget& Target, const FString& Noun, FVector2D& OutPoint)
	{
		FPointerHitTest::FLanding Centre;
		const TOptional<FVector2D> Point = Frame.FindPointReaching(Target, Centre);
		if (!Point)
		{
			WarnRefused(Call, WhyNoPointReaches(Centre, Noun));
			return TOptional<FArrangedWidget>();
		}
		OutPoint = Point.GetValue();
		return Frame.HitAt(Point.GetValue());
	}

	// Runs Action on the widget at a point of it where the pointer reaches it, with the widget the
	// pointer lands on there; else gives None.
	template <typename ActionType>
	py::object ActAtItsPoint(const FDriverCall& Call, SWidget& Widget, ActionType Action)
	{
		const FPointerHitTest Frame(Widget.AsShared(), WidgetScreenOffset);
		FVector2D Point;
		const TOptional<FArrangedWidget> Hit = LandOn(Call, Frame, Widget, TEXT("it"), Point);
		return Hit ? Action(Widget, Hit.GetValue(), Point) : py::object(py::none());
	}

	// Runs Action on the named widget at a point of it where the pointer reaches it.
	template <typename ActionType>
	py::object DriveWidgetAtItsPoint(const FDriverCall& Call, ActionType Action)
	{
		return DriveWidget(Call, EReach::PointerOnWidget, [&Call, &Action](SWidget& Widget) { return ActAtItsPoint(Call, Widget, Action); });
	}

	// Carries the operation onto the widget and lets it go there.
	py::object Drop(const TCHAR* Driver, const std::string& Tool, const std::string& WidgetName, const TSharedRef<FDragDropOperation>& Operation)
	{
		return DriveWidgetAtItsPoint(MakeCall(Driver, TEXT("drop onto"), Tool, WidgetName), [&Operation](SWidget&, const FArrangedWidget& Hit, const FVector2D& Point)
		{
			const FDragDropEvent Event(LeftButtonEventAt(Point), Operation);
			return Handled(FSlateApplication::Get().RouteDragAndDrop(Hit.Widget, Hit.Geometry, Event));
		});
	}

	TSharedRef<FAssetDragDropOp> MakeAssetDrag(const std::vector<std::string>& PackageNames, const std::vector<std::string>& Folders)
	{
		TArray<FAssetData> Assets;
		for (const std::string& PackageName : PackageNames)
		{
			const FString Package(PackageName.c_str());
			Assets.Add(FAssetData(FName(*Package), FName(*FPaths::GetPath(Package)), FName(*FPaths::GetBaseFilename(Package)), FName(TEXT("Object"))));
		}
		TArray<FString> Paths;
		for (const std::string& Folder : Folders)
		{
			Paths.Add(FString(Folder.c_str()));
		}
		return FAssetDragDropOp::New(Assets, Paths);
	}

	TSharedRef<FFolderDragDropOp> MakeFolderDrag(const std::vector<std::string>& Folders)
	{
		TArray<FName> Names;
		for (const std::string& Folder : Folders)
		{
			Names.Add(FName(Folder.c_str()));
		}
		TSharedRef<FFolderDragDropOp> Operation = MakeShared<FFolderDragDropOp>();
		Operation->Init(Names);
		return Operation;
	}

	// The actors of the given object names; a name that no actor has is left out.
	TSharedRef<FActorDragDropOp> MakeActorDrag(const std::vector<std::string>& ActorNames)
	{
		TArray<TWeakObjectPtr<AActor>> Actors;
		TArray<UObject*> Candidates;
		if (UClass* ActorClass = FindObject<UClass>(nullptr, TEXT("/Script/Engine.Actor")))
		{
			GetObjectsOfClass(ActorClass, Candidates);
		}
		for (const std::string& Name : ActorNames)
		{
			for (UObject* Candidate : Candidates)
			{
				if (Candidate->GetFName() == FName(Name.c_str()))
				{
					TWeakObjectPtr<AActor>& Actor = Actors.AddDefaulted_GetRef();
					static_cast<FWeakObjectPtr&>(Actor) = Candidate;
					break;
				}
			}
		}
		TSharedRef<FActorDragDropOp> Operation = MakeShared<FActorDragDropOp>();
		Operation->Init(Actors);
		return Operation;
	}

	// The labels of a menu's entries, in order.
	TArray<FString> MenuLabels(const FMenuBuilder& Menu)
	{
		TArray<FString> Labels;
		for (const FMenuBuilder::FEntry& Entry : Menu.GetEntries())
		{
			Labels.Add(Entry.Label.ToString());
		}
		return Labels;
	}

	// Keeps the menu that Opener showed as the open one; the labels of its entries, or None when
	// it shows none, which leaves no menu open.
	py::object OpenMenuLabels(const TSharedPtr<SWidget>& Menu, SWidget& Opener, const FDriverCall& Call)
	{
		if (!Menu || !IsOfType(*Menu, TEXT("SMultiBoxWidget")))
		{
			DismissOpenMenu();
			return py::none();
		}
		OpenMenu = FOpenMenu{ Menu, Opener.AsShared(), Call };
		py::list Labels;
		for (const FString& Label : MenuLabels(static_cast<SMultiBoxWidget&>(*Menu).GetMenu()))
		{
			Labels.append(Label.ToStd());
		}
		return Labels;
	}

	// Right-clicks the widget: OutMenu is the menu it opens, a list's or tree's, an editable text's
	// (null when it has none). False for a widget of another type, which opens no menu.
	bool RightClick(SWidget& Widget, TSharedPtr<SWidget>& OutMenu)
	{
		if (STableViewBase* View = dynamic_cast<STableViewBase*>(&Widget))
		{
			OutMenu = View->SimulateRightClick();
		}
		else if (IsOfType(Widget, TEXT("SEditableText")))
		{
			OutMenu = static_cast<SEditableText&>(Widget).SimulateRightClick();
		}
		else if (IsOfType(Widget, TEXT("SEditableTextBox")))
		{
			OutMenu = static_cast<SEditableTextBox&>(Widget).SimulateRightClick();
		}
		else if (IsOfType(Widget, TEXT("SMultiLineEditableText")))
		{
			OutMenu = static_cast<SMultiLineEditableText&>(Widget).SimulateRightClick();
		}
		else if (IsOfType(Widget, TEXT("SMultiLineEditableTextBox")))
		{
			OutMenu = static_cast<SMultiLineEditableTextBox&>(Widget).SimulateRightClick();
		}
		else
		{
			return false;
		}
		return true;
	}

	bool IsInLiveWindow(const SWidget& Widget)
	{
		FSlateApplication& Application = FSlateApplication::Get();
		const TSharedPtr<SWindow> Window = Application.FindWidgetWindow(Widget.AsShared());
		return Window && Application.IsWindowLive(*Window);
	}

	// Why the open menu can no longer be chosen from; empty while the widget that opened it is in
	// sight. A widget that left its window while its tool shows another in its place (the tool
	// closed and opened again) is gone for good.
	FString WhyOpenMenuOutOfReach()
	{
		const TSharedPtr<SWidget> Opener = OpenMenu.Opener.Pin();
		if (!Opener || !IsInLiveWindow(*Opener))
		{
			FString NotFound;
			const TSharedPtr<SWidget> Shown = FindToolWidget(OpenMenu.OpenedBy.Tool, OpenMenu.OpenedBy.WidgetName, NotFound);
			if (Shown && Shown != Opener && IsInLiveWindow(*Shown))
			{
				return TEXT("the widget that opened the menu is gone");
			}
		}
		return Opener ? WhyOutOfSight(*Opener) : FString(ToolNotOpen);
	}

	// choose_menu_entry's call on the open menu, as its Warnings name it.
	FDriverCall ChooseFromOpenMenuCall()
	{
		return FDriverCall{ TEXT("choose_menu_entry"), TEXT("choose from the menu of"), OpenMenu.OpenedBy.Tool, OpenMenu.OpenedBy.WidgetName };
	}

	// A menu can be chosen from only while one is open and the widget that opened it is within reach.
	bool IsOpenMenuWithinReach()
	{
		if (!OpenMenu.Menu)
		{
			WarnRefused(TEXT("choose_menu_entry"), TEXT("choose an entry"), TEXT("no menu is open"));
			return false;
		}
		const FString Why = WhyOpenMenuOutOfReach();
		if (Why.IsEmpty())
		{
			return true;
		}
		WarnRefused(ChooseFromOpenMenuCall(), Why);
		return false;
	}

	// The first Count labels of the path, as "More > Deep".
	FString JoinLabelPath(const std::vector<std::string>& LabelPath, size_t Count)
	{
		FString Joined;
		for (size_t Level = 0; Level < Count; ++Level)
		{
			Joined += (Level == 0 ? TEXT("") : TEXT(" > ")) + FString(LabelPath[Level].c_str());
		}
		return Joined;
	}

	// Why the menu reached by the labels before Level has no entry of the label at Level.
	FString WhyNoMenuEntry(const FMenuBuilder& Menu, const std::vector<std::string>& LabelPath, size_t Level)
	{
		const FString Holder = Level == 0 ? FString(TEXT("the menu")) : FString::Printf(TEXT("the sub-menu '%s'"), *JoinLabelPath(LabelPath, Level));
		return FString::Printf(TEXT("%s holds no entry '%s' (%s)"), *Holder, *FString(LabelPath[Level].c_str()), *FString::Join(MenuLabels(Menu), TEXT(", ")));
	}

	// Chooses the entry at the end of the label path, opening the sub-menus before it. The menu
	// closes as an entry that runs is clicked; one that does not run (its command may not run now,
	// or it opens a sub-menu) leaves it open, as a click on it does in the editor.
	bool ChooseMenuEntry(const std::vector<std::string>& LabelPath)
	{
		if (!IsOpenMenuWithinReach())
		{
			return false;
		}
		if (LabelPath.empty())
		{
			WarnRefused(ChooseFromOpenMenuCall(), TEXT("no label names an entry"));
			return false;
		}
		FMenuBuilder Menu = static_cast<SMultiBoxWidget&>(*OpenMenu.Menu).GetMenu();
		for (size_t Level = 0; Level < LabelPath.size(); ++Level)
		{
			const int32 Index = Menu.GetEntries().IndexOfByPredicate([&](const FMenuBuilder::FEntry& Entry) { return Entry.Label.ToString() == FString(LabelPath[Level].c_str()); });
			if (Index == INDEX_NONE)
			{
				WarnRefused(ChooseFromOpenMenuCall(), WhyNoMenuEntry(Menu, LabelPath, Level));
				return false;
			}
			if (Level + 1 == LabelPath.size())
			{
				// The menu closes as the entry is clicked, before its command runs: a menu the
				// command opens stays open, and a choice the command makes finds none open.
				if (!Menu.CanClickEntry(Index))
				{
					return false;
				}
				DismissOpenMenu();
				return Menu.GetEntries()[Index].Action.Execute();
			}
			Menu = Menu.OpenSubMenu(Index);
		}
		return false;
	}

	// The row widgets of a list or tree view, header row left out.
	TArray<TSharedRef<SWidget>> RowsOf(SWidget& View)
	{
		TArray<TSharedRef<SWidget>> Rows;
		FChildren* Children = View.GetChildren();
		for (int32 Index = 0; Children && Index < Children->Num(); ++Index)
		{
			const TSharedRef<SWidget> Child = Children->GetChildAt(Index);
			if (dynamic_cast<ITableRow*>(&*Child))
			{
				Rows.Add(Child);
			}
		}
		return Rows;
	}

	// Whether the view shows a row (RowWord: "row", or "option" for a combo box's list) at Index;
	// otherwise false, after the Warning saying how many it shows.
	bool IsRowShown(const FDriverCall& Call, SWidget& View, int Index, const TCHAR* RowWord)
	{
		const int32 Count = RowsOf(View).Num();
		if (Index >= 0 && Index < Count)
		{
			return true;
		}
		WarnRefused(Call, FString::Printf(TEXT("there is no %s %d among the %d it shows"), RowWord, Index, Count));
		return false;
	}

	bool IsTreeView(const SWidget& Widget)
	{
		return Widget.GetTypeAsString().StartsWith(TEXT("STreeView<"));
	}

	// Clicks the row (RowWord: "row", or "option" for a combo box's list) at a point of it where
	// the pointer reaches it: the press goes to the widget it lands on there (the row or its text)
	// and on up to the row. None, after the Warning saying why, when the view shows no such row.
	py::object ClickRow(const FDriverCall& Call, SWidget& View, int Index, bool bDouble, const TCHAR* RowWord)
	{
		if (!IsRowShown(Call, View, Index, RowWord))
		{
			return py::none();
		}
		const TArray<TSharedRef<SWidget>> Rows = RowsOf(View);
		const FPointerHitTest Frame(View.AsShared(), WidgetScreenOffset);
		FVector2D Point;
		const TOptional<FArrangedWidget> Hit = LandOn(Call, Frame, *Rows[Index], FString::Printf(TEXT("row %d"), Index), Point);
		if (!Hit)
		{
			return py::none();
		}
		const FPointerEvent Event = LeftButtonEventAt(Point);
		FSlateApplication& Application = FSlateApplication::Get();
		return Handled(bDouble ? Application.RouteMouseButtonDoubleClick(Hit->Widget, Hit->Geometry, Event) : Application.RouteMouseButtonDown(Hit->Widget, Hit->Geometry, Event));
	}

	bool IsSpinBox(const SWidget& Widget)
	{
		return Widget.GetTypeAsString().StartsWith(TEXT("SSpinBox<"));
	}

	// A spin box is typed into as a user does: a click on it starts text mode (and gives it keyboard
	// focus), then every character is a key of its own, then Enter when asked. True when it took them all.
	py::object TypeIntoSpinBox(SWidget& SpinBox, const FString& Text, bool bCommit)
	{
		FSlateApplication& Application = FSlateApplication::Get();
		const TSharedRef<SWidget> Target = SpinBox.AsShared();
		const FGeometry Geometry = ScreenGeometry(SpinBox);
		const FPointerEvent Click = LeftButtonEventAt(Geometry.LocalToAbsolute(Geometry.GetLocalSize() * 0.5));
		bool bTaken = Application.RouteMouseButtonDown(Target, Geometry, Click).IsEventHandled();
		Application.RouteMouseButtonUp(Target, Geometry, Click);
		for (const TCHAR Character : Text)
		{
			bTaken = Application.RouteKeyChar(FCharacterEvent(Character)).IsEventHandled() && bTaken;
		}
		if (bCommit)
		{
			bTaken = Application.RouteKeyDown(FKeyEvent(EKeys::Enter)).IsEventHandled() && bTaken;
		}
		return py::bool_(bTaken);
	}

	py::object TypeText(const FDriverCall& Call, SWidget& Widget, const FString& Text, bool bCommit)
	{
		auto Drive = [&Text, bCommit](auto& TextWidget)
		{
			TextWidget.SimulateTyping(Text);
			if (bCommit)
			{
				TextWidget.SimulateCommit(ETextCommit::OnEnter);
			}
			return py::object(py::bool_(true));
		};
		if (IsOfType(Widget, TEXT("SEditableText"))) { return Drive(static_cast<SEditableText&>(Widget)); }
		if (IsOfType(Widget, TEXT("SEditableTextBox")) || IsOfType(Widget, TEXT("SSearchBox"))) { return Drive(static_cast<SEditableTextBox&>(Widget)); }
		if (IsOfType(Widget, TEXT("SMultiLineEditableText"))) { return Drive(static_cast<SMultiLineEditableText&>(Widget)); }
		if (IsOfType(Widget, TEXT("SMultiLineEditableTextBox"))) { return Drive(static_cast<SMultiLineEditableTextBox&>(Widget)); }
		if (IsSpinBox(Widget)) { return TypeIntoSpinBox(Widget, Text, bCommit); }
		return RefuseWidgetType(Call, Widget);
	}

	FKey KnownKey(const std::string& Name)
	{
		TArray<FKey> Keys;
		EKeys::GetAllKeys(Keys);
		const FName KeyName(Name.c_str());
		const FKey* Found = Keys.FindByPredicate([&KeyName](const FKey& Key) { return Key.GetFName() == KeyName; });
		if (!Found || Found->IsMouseButton())
		{
			throw py::value_error("'" + Name + "' is not a key the input system knows");
		}
		return *Found;
	}

	// The key goes to the widget with keyboard focus, which the widget takes first as a user
	// tabbing to it does. False when the widget cannot take focus or does not handle the key.
	py::object PressKey(SWidget& Widget, const FKey& Key)
	{
		FSlateApplication& Application = FSlateApplication::Get();
		if (!Widget.HasKeyboardFocus() && !Application.SetKeyboardFocus(Widget.AsShared(), EFocusCause::Navigation))
		{
			return py::bool_(false);
		}
		return Handled(Application.RouteKeyDown(FKeyEvent(Key)));
	}

	// The kinds of pointer_event, each delivering its event to the widget the pointer lands on and
	// its parents, whether it presses a button (which closes the open menu) and whether it is told
	// to the named widget alone (entering and leaving, which count as unhandled).
	struct FPointerEventKind
	{
		const char* Name;
		FReply (*Deliver)(const TSharedRef<SWidget>& Target, const FGeometry& Geometry, const FPointerEvent& Event);
		bool bPresses = false;
		bool bToNamedWidgetAlone = false;
	};
	const FPointerEventKind PointerEventKinds[] = {
		{ "down", [](const TSharedRef<SWidget>& Target, const FGeometry& Geometry, const FPointerEvent& Event) { return FSlateApplication::Get().RouteMouseButtonDown(Target, Geometry, Event); }, true, false },
		{ "up", [](const TSharedRef<SWidget>& Target, const FGeometry& Geometry, const FPointerEvent& Event) { return FSlateApplication::Get().RouteMouseButtonUp(Target, Geometry, Event); } },
		{ "double_click", [](const TSharedRef<SWidget>& Target, const FGeometry& Geometry, const FPointerEvent& Event) { return FSlateApplication::Get().RouteMouseButtonDoubleClick(Target, Geometry, Event); }, true, false },
		{ "move", [](const TSharedRef<SWidget>& Target, const FGeometry& Geometry, const FPointerEvent& Event) { return FSlateApplication::Get().RouteMouseMove(Target, Geometry, Event); } },
		{ "enter", [](const TSharedRef<SWidget>& Target, const FGeometry& Geometry, const FPointerEvent& Event) { Target->OnMouseEnter(Geometry, Event); return FReply::Unhandled(); }, false, true },
		{ "leave", [](const TSharedRef<SWidget>& Target, const FGeometry&, const FPointerEvent& Event) { Target->OnMouseLeave(Event); return FReply::Unhandled(); }, false, true },
	};

	// The mouse buttons of pointer_event by the names scripts hold them under.
	struct FMouseButtonName
	{
		const char* Name;
		const FKey* Key;
	};
	const FMouseButtonName MouseButtons[] = {
		{ "left", &EKeys::LeftMouseButton },
		{ "middle", &EKeys::MiddleMouseButton },
		{ "right", &EKeys::RightMouseButton },
	};

	// The names of a table's rows, as "a, b, c".
	template <typename RowType, size_t Count>
	FString RowNames(const RowType (&Rows)[Count])
	{
		FString Names;
		for (const RowType& Row : Rows)
		{
			Names += Names.IsEmpty() ? TEXT("") : TEXT(", ");
			Names += Row.Name;
		}
		return Names;
	}

	// The row of that name; null when none has it.
	template <typename RowType, size_t Count>
	const RowType* FindRow(const RowType (&Rows)[Count], const std::string& Name)
	{
		for (const RowType& Row : Rows)
		{
			if (Name == Row.Name)
			{
				return &Row;
			}
		}
		return nullptr;
	}

	// The docstring of pointer_event, naming the kinds and buttons from their tables.
	const std::string& PointerEventDoc()
	{
		static const std::string Doc = "A mouse event (" + RowNames(PointerEventKinds).ToStd() + ") at (x, y) in the widget, which sits at its desired size; "
			"buttons held from '" + RowNames(MouseButtons).Replace(TEXT(", "), TEXT("', '")).ToStd() + "'; a move comes from (from_x, from_y), by default one unit up and left.";
		return Doc;
	}

	// A press of the pointer closes the open menu, wherever it lands and whether or not the driver
	// goes on to act: a user's press lands outside the menu all the same.
	void DismissOpenMenuIfPress(const std::string& Kind)
	{
		const FPointerEventKind* Known = FindRow(PointerEventKinds, Kind);
		if (Known && Known->bPresses)
		{
			DismissOpenMenu();
		}
	}

	// The keys of the named buttons; false, with OutUnknown the first name that is no button, when one is not.
	bool FindPressedButtons(const std::vector<std::string>& Buttons, TSet<FKey>& OutPressed, std::string& OutUnknown)
	{
		for (const std::string& Button : Buttons)
		{
			const FMouseButtonName* Known = FindRow(MouseButtons, Button);
			if (!Known)
			{
				OutUnknown = Button;
				return false;
			}
			OutPressed.Add(*Known->Key);
		}
		return true;
	}

	py::object PointerEvent(const FDriverCall& Call, SWidget& Widget, const std::string& Kind, double X, double Y, const std::vector<std::string>& Buttons, py::object FromX, py::object FromY)
	{
		const FPointerEventKind* Known = FindRow(PointerEventKinds, Kind);
		if (!Known)
		{
			WarnRefused(Call, FString::Printf(TEXT("'%s' is not a pointer event kind (%s)"), Kind.c_str(), *RowNames(PointerEventKinds)));
			return py::none();
		}
		TSet<FKey> Pressed;
		std::string UnknownButton;
		if (!FindPressedButtons(Buttons, Pressed, UnknownButton))
		{
			WarnRefused(Call, FString::Printf(TEXT("'%s' is not a mouse button (%s)"), UnknownButton.c_str(), *RowNames(MouseButtons)));
			return py::none();
		}
		const FPointerHitTest Frame(Widget.AsShared(), WidgetScreenOffset);
		const FGeometry& Geometry = Frame.GetWidgetGeometry();
		const FVector2D Position = Geometry.LocalToAbsolute(FVector2D(X, Y));
		const FVector2D From = FromX.is_none() ? Position - FVector2D(1.0, 1.0) : Geometry.LocalToAbsolute(FVector2D(FromX.cast<double>(), FromY.cast<double>()));
		const FKey Effecting = Buttons.empty() ? EKeys::LeftMouseButton : *FindRow(MouseButtons, Buttons.front())->Key;
		const FPointerEvent Event(0, Position, From, Pressed, Effecting, 0.0f);
		// While a widget holds the pointer (a drag), the application gives it every event wherever it is.
		FArrangedWidget Receiver(Widget.AsShared(), Geometry);
		if (!FSlateApplication::Get().GetMouseCaptor())
		{
			const FPointerHitTest::FLanding Landing = Frame.LandAt(Widget, Position);
			const FString Why = WhyPointerMisses(Frame, Landing, X, Y);
			if (!Why.IsEmpty())
			{
				WarnRefused(Call, Why);
				return py::none();
			}
			Receiver = Known->bToNamedWidgetAlone ? Receiver : Landing.Hit.GetValue();
		}
		return Handled(Known->Deliver(Receiver.Widget, Receiver.Geometry, Event));
	}

	// (width, height, bytes) of the pixels that an image shows now, 4 bytes per pixel in the order
	// blue, green, red, alpha, rows from the top; None when it shows no pixels.
	py::object ImagePixels(const FDriverCall& Call, SWidget& Widget)
	{
		if (!IsOfType(Widget, TEXT("SImage")))
		{
			return RefuseWidgetType(Call, Widget);
		}
		const FSlateBrush* Brush = static_cast<SImage&>(Widget).GetImage();
		const TSharedPtr<const FSlateImagePixels> Pixels = Brush ? Brush->GetImagePixels() : nullptr;
		if (!Pixels)
		{
			return py::none();
		}
		return py::make_tuple(Pixels->Width, Pixels->Height, py::bytes((const char*)Pixels->Bytes.GetData(), (size_t)Pixels->Bytes.Num()));
	}
}

void RegisterEditorHostDrivers(py::module_& Module)
{
	Module.def("drop_assets", [](const std::string& Tool, const std::string& Widget, const std::vector<std::string>& Packages, const std::vector<std::string>& AssetFolders)
		{ return Drop(TEXT("drop_assets"), Tool, Widget, MakeAssetDrag(Packages, AssetFolders)); },
		py::arg("tool"), py::arg("widget"), py::arg("packages"), py::arg("asset_folders") = std::vector<std::string>(),
		DriverDoc(EReach::PointerOnWidget, "Drops assets (package names) and content folders dragged from the content browser; True when handled.").c_str());
	Module.def("drop_outliner_folders", [](const std::string& Tool, const std::string& Widget, const std::vector<std::string>& Folders)
		{ return Drop(TEXT("drop_outliner_folders"), Tool, Widget, MakeFolderDrag(Folders)); },
		py::arg("tool"), py::arg("widget"), py::arg("folders"), DriverDoc(EReach::PointerOnWidget, "Drops folders dragged from the world outliner.").c_str());
	Module.def("drop_actors", [](const std::string& Tool, const std::string& Widget, const std::vector<std::string>& Actors)
		{ return Drop(TEXT("drop_actors"), Tool, Widget, MakeActorDrag(Actors)); },
		py::arg("tool"), py::arg("widget"), py::arg("actors"), DriverDoc(EReach::PointerOnWidget, "Drops the actors of the given object names.").c_str());
	Module.def("drop_outliner_selection", [](const std::string& Tool, const std::string& Widget, const std::vector<std::string>& Actors, const std::vector<std::string>& Folders)
		{
			TSharedRef<FCompositeDragDropOp> Operation = MakeShared<FCompositeDragDropOp>();
			Operation->AddSubOp(MakeActorDrag(Actors));
			Operation->AddSubOp(MakeFolderDrag(Folders));
			return Drop(TEXT("drop_outliner_selection"), Tool, Widget, Operation);
		},
		py::arg("tool"), py::arg("widget"), py::arg("actors"), py::arg("folders"), DriverDoc(EReach::PointerOnWidget, "Drops actors and outliner folders dragged together as one operation.").c_str());
	Module.def("drop_external", [](const std::string& Tool, const std::string& Widget, py::object Text, py::object Files)
		{
			TSharedRef<FExternalDragOperation> Operation = MakeShared<FExternalDragOperation>();
			if (!Text.is_none()) { Operation->SetText(FString(Text.cast<std::string>().c_str())); }
			if (!Files.is_none())
			{
				TArray<FString> FileNames;
				for (const std::string& File : Files.cast<std::vector<std::string>>()) { FileNames.Add(FString(File.c_str())); }
				Operation->SetFiles(FileNames);
			}
			return Drop(TEXT("drop_external"), Tool, Widget, Operation);
		},
		py::arg("tool"), py::arg("widget"), py::arg("text") = py::none(), py::arg("files") = py::none(), DriverDoc(EReach::PointerOnWidget, "Drops text and/or files dragged from outside the editor.").c_str());
	Module.def("pointer_event", [](const std::string& Tool, const std::string& Widget, const std::string& Kind, double X, double Y,
			const std::vector<std::string>& Buttons, py::object FromX, py::object FromY)
		{
			DismissOpenMenuIfPress(Kind);
			const FDriverCall Call = MakeCall(TEXT("pointer_event"), TEXT("send a pointer event to"), Tool, Widget);
			return DriveWidget(Call, EReach::PointerOnWidget, [&](SWidget& Target) { return PointerEvent(Call, Target, Kind, X, Y, Buttons, FromX, FromY); });
		},
		py::arg("tool"), py::arg("widget"), py::arg("kind"), py::arg("x"), py::arg("y"), py::arg("buttons") = std::vector<std::string>(),
		py::arg("from_x") = py::none(), py::arg("from_y") = py::none(),
		DriverDoc(EReach::PointerOnWidget, PointerEventDoc().c_str()).c_str());
	Module.def("widget_size", [](const std::string& Tool, const std::string& Widget)
		{
			return DriveWidget(MakeCall(TEXT("widget_size"), TEXT("measure"), Tool, Widget), EReach::Sight,
				[](SWidget& Target) { const FVector2D Size = Target.GetDesiredSize(); return py::object(py::make_tuple(Size.X, Size.Y)); });
		},
		py::arg("tool"), py::arg("widget"), DriverDoc(EReach::Sight, "The size the widget asks for, as the drivers lay it out.").c_str());
	Module.def("image_pixels", [](const std::string& Tool, const std::string& Widget)
		{
			const FDriverCall Call = MakeCall(TEXT("image_pixels"), TEXT("read the pixels of"), Tool, Widget);
			return DriveWidget(Call, EReach::Sight, [&Call](SWidget& Target) { return ImagePixels(Call, Target); });
		},
		py::arg("tool"), py::arg("widget"), DriverDoc(EReach::Sight, "(width, height, bytes) that an image shows now, 4 bytes per pixel as B, G, R, A; None when it shows none.").c_str());
	Module.def("type_text", [](const std::string& Tool, const std::string& Widget, const std::string& Text, bool bCommit)
		{
			const FDriverCall Call = MakeCall(TEXT("type_text"), TEXT("type into"), Tool, Widget);
			return DriveWidget(Call, EReach::Sight, [&](SWidget& Target) { return TypeText(Call, Target, FString(Text.c_str()), bCommit); });
		},
		py::arg("tool"), py::arg("widget"), py::arg("text"), py::arg("commit") = false,
		DriverDoc(EReach::Sight, "Types text into an editable text or a spin box (clicked first, which types over its value), then presses Enter when asked.").c_str());
	Module.def("press_key", [](const std::string& Tool, const std::string& Widget, const std::string& Key)
		{
			const FKey Pressed = KnownKey(Key);
			return DriveWidget(MakeCall(TEXT("press_key"), TEXT("press a key on"), Tool, Widget), EReach::Sight, [&](SWidget& Target) { return PressKey(Target, Pressed); });
		},
		py::arg("tool"), py::arg("widget"), py::arg("key"),
		DriverDoc(EReach::Sight, "Presses a key ('Enter', 'Escape', 'BackSpace', 'Left', 'Up' ...) on the widget, which takes keyboard focus first; whether it was handled.").c_str());
	Module.def("right_click", [](const std::string& Tool, const std::string& Widget)
		{
			DismissOpenMenu();
			const FDriverCall Call = MakeCall(TEXT("right_click"), TEXT("right-click"), Tool, Widget);
			return DriveWidgetAtItsPoint(Call, [&Call](SWidget& Target, const FArrangedWidget&, const FVector2D&)
			{
				TSharedPtr<SWidget> Menu;
				return RightClick(Target, Menu) ? OpenMenuLabels(Menu, Target, Call) : RefuseWidgetType(Call, Target);
			});
		},
		py::arg("tool"), py::arg("widget"), DriverDoc(EReach::PointerOnWidget, "Opens the widget's context menu; the labels of its entries, or None when it opens none.").c_str());
	Module.def("open_combo_button", [](const std::string& Tool, const std::string& Widget)
		{
			DismissOpenMenu();
			const FDriverCall Call = MakeCall(TEXT("open_combo_button"), TEXT("open"), Tool, Widget);
			return DriveWidget(Call, EReach::PointerOnWidget, [&Call](SWidget& Target)
			{
				if (!IsOfType(Target, TEXT("SComboButton"))) { return RefuseWidgetType(Call, Target); }
				return ActAtItsPoint(Call, Target, [&Call](SWidget& Reached, const FArrangedWidget&, const FVector2D&)
				{
					SComboButton& Button = static_cast<SComboButton&>(Reached);
					Button.SetIsOpen(false);
					Button.SetIsOpen(true);
					return OpenMenuLabels(Button.GetMenuContent(), Reached, Call);
				});
			});
		},
		py::arg("tool"), py::arg("widget"), DriverDoc(EReach::PointerOnWidget, "Opens a combo button's drop-down; the labels of its menu entries, or None.").c_str());
	Module.def("choose_menu_entry", [](const std::vector<std::string>& LabelPath) { return ChooseMenuEntry(LabelPath); },
		py::arg("labels"), "Chooses the entry of the open menu at the end of the labels, opening the sub-menus named before it; "
		"whether it ran. The menu closes as an entry that runs is chosen, before its command runs, and at any press of the pointer drivers. "
		"Chooses nothing and answers False, "
		"with a Warning saying why, when no menu is open, a label names no entry of its menu (the Warning names those it holds) "
		"or the widget that opened the menu is out of a user's sight.");
	Module.def("click_row", [](const std::string& Tool, const std::string& Widget, int Index, bool bDouble)
		{
			DismissOpenMenu();
			const FDriverCall Call = MakeCall(TEXT("click_row"), TEXT("click a row of"), Tool, Widget);
			return DriveTableView(Call, EReach::PointerOnChild, [&](STableViewBase& View)
			{
				return ClickRow(Call, View, Index, bDouble, TEXT("row"));
			});
		},
		py::arg("tool"), py::arg("widget"), py::arg("index"), py::arg("double") = false, DriverDoc(EReach::PointerOnChild, "Clicks (or double-clicks) a row of a list or tree view, where the pointer lands on it.").c_str());
	Module.def("row_texts", [](const std::string& Tool, const std::string& Widget)
		{
			return DriveTableView(MakeCall(TEXT("row_texts"), TEXT("read the rows of"), Tool, Widget), EReach::Sight, [](STableViewBase& View)
			{
				py::list Texts;
				for (const TSharedRef<SWidget>& Row : RowsOf(View)) { Texts.append(FWidgetTreeDump::Dump(Row).ToStd()); }
				return py::object(Texts);
			});
		},
		py::arg("tool"), py::arg("widget"), DriverDoc(EReach::Sight, "The shown rows of a list or tree view, each as its widget tree dump.").c_str());
	Module.def("scroll_rows", [](const std::string& Tool, const std::string& Widget, float Offset)
		{
			return DriveTableView(MakeCall(TEXT("scroll_rows"), TEXT("scroll"), Tool, Widget), EReach::Sight, [Offset](STableViewBase& View)
			{
				View.SetScrollOffset(Offset);
				return py::object(py::bool_(true));
			});
		},
		py::arg("tool"), py::arg("widget"), py::arg("offset"), DriverDoc(EReach::Sight, "Scrolls a list or tree view to the item at the offset (fractions scroll into an item).").c_str());
	Module.def("expand_row", [](const std::string& Tool, const std::string& Widget, int Index)
		{
			const FDriverCall Call = MakeCall(TEXT("expand_row"), TEXT("expand a row of"), Tool, Widget);
			return DriveTableView(Call, EReach::Sight, [&Call, Index](STableViewBase& View)
			{
				if (!IsTreeView(View)) { return RefuseWidgetType(Call, View); }
				if (!IsRowShown(Call, View, Index, TEXT("row"))) { return py::object(py::none()); }
				const TArray<TSharedRef<SWidget>> Rows = RowsOf(View);
				ITableRow* Row = dynamic_cast<ITableRow*>(&*Rows[Index]);
				Row->ToggleExpansion();
				return py::object(py::bool_(Row->IsItemExpanded()));
			});
		},
		py::arg("tool"), py::arg("widget"), py::arg("index"), DriverDoc(EReach::Sight, "Expands or collapses a row of a tree view; whether it is expanded now.").c_str());
	Module.def("pick_combo_option", [](const std::string& Tool, const std::string& Widget, int Index)
		{
			DismissOpenMenu();
			const FDriverCall Call = MakeCall(TEXT("pick_combo_option"), TEXT("pick an option of"), Tool, Widget);
			return DriveWidget(Call, EReach::PointerOnWidget, [&Call, Index](SWidget& Target)
			{
				if (!IsOfType(Target, TEXT("SComboBox<TSharedPtr<FString>>"))) { return RefuseWidgetType(Call, Target); }
				return ActAtItsPoint(Call, Target, [&Call, Index](SWidget& Reached, const FArrangedWidget&, const FVector2D&)
				{
					SComboButton& Combo = static_cast<SComboButton&>(Reached);
					Combo.SetIsOpen(true);
					const TSharedPtr<SWidget> OptionList = Combo.GetMenuContent();
					return OptionList ? ClickRow(Call, *OptionList, Index, false, TEXT("option")) : py::object(py::none());
				});
			});
		},
		py::arg("tool"), py::arg("widget"), py::arg("index"), DriverDoc(EReach::PointerOnWidget, "Opens a combo box and clicks the option at the index.").c_str());
}
