#pragma once
#include "CoreMinimal.h"
#include "Misc/Optional.h"
#include "Layout/Visibility.h"
#include "Layout/Clipping.h"
#include "Layout/Geometry.h"
#include "Input/Reply.h"
#include "Input/Events.h"
#include "Input/DragAndDrop.h"
#include "GenericPlatform/ICursor.h"
#include "Types/WidgetActiveTimerDelegate.h"
#include "Types/ISlateMetaData.h"

class FChildren;
class FArrangedChildren;
class FPaintArgs;
class FSlateWindowElementList;
class FWidgetStyle;
class IToolTip;
class FWidgetDumpFields;
struct FSlateBaseNamedArgs;

DECLARE_DELEGATE_RetVal_TwoParams(FReply, FPointerEventHandler, const FGeometry&, const FPointerEvent&);
DECLARE_DELEGATE_TwoParams(FNoReplyPointerEventHandler, const FGeometry&, const FPointerEvent&);
DECLARE_DELEGATE_OneParam(FSimpleNoReplyPointerEventHandler, const FPointerEvent&);

// Base of every widget. A widget knows the type name it was created under (SNew records
// the type as written, template arguments included: "SListView<TSharedPtr<FString>>"),
// its parent and children, its visibility, enabled state, tool tip, render opacity and
// cursor, and its active timers. A layout pass asks every widget for its desired size
// (children first), then arranges children inside their parents and paints them into the
// draw elements of their window; each widget keeps the geometry it was given.
class SLATECORE_API SWidget : public TSharedFromThis<SWidget>
{
public:
	SWidget();
	virtual ~SWidget();
	SWidget(const SWidget&) = delete;
	SWidget& operator=(const SWidget&) = delete;

	// Applies the arguments every widget takes (tool tip, cursor, enabled state, visibility,
	// render opacity, tag); SNew calls it before the widget's own Construct.
	void SWidgetConstruct(const FSlateBaseNamedArgs& Args);
	// Records the type as SNew wrote it and where the widget was created.
	void SetDebugInfo(const FName& InType, const ANSICHAR* InFile, int32 OnLine);

	FName GetType() const { return TypeOfWidget; }
	FString GetTypeAsString() const { return TypeOfWidget.ToString(); }
	FString GetReadableLocation() const;
	virtual FString ToString() const;
	FName GetTag() const { return Tag; }
	void SetTag(FName InTag) { Tag = InTag; }

	// The first metadata of the given type, or null.
	template <typename MetaDataType>
	TSharedPtr<MetaDataType> GetMetaData() const
	{
		for (const TSharedRef<ISlateMetaData>& Entry : MetaData)
		{
			if (Entry->IsOfType<MetaDataType>())
			{
				return StaticCastSharedRef<MetaDataType>(Entry);
			}
		}
		return TSharedPtr<MetaDataType>();
	}
	void AddMetadata(const TSharedRef<ISlateMetaData>& AddMe) { MetaData.Add(AddMe); }

	virtual FChildren* GetChildren() = 0;
	virtual FChildren* GetAllChildren() { return GetChildren(); }
	TSharedPtr<SWidget> GetParentWidget() const { return ParentWidgetPtr.Pin(); }
	bool IsParentValid() const { return ParentWidgetPtr.IsValid(); }
	void AssignParentWidget(TSharedPtr<SWidget> InParent);
	// Forgets the parent when it is InExpectedParent; returns whether it did.
	bool ConditionallyDetatchParentWidget(SWidget* InExpectedParent);

	EVisibility GetVisibility() const { return Visibility.Get(EVisibility()); }
	virtual void SetVisibility(TAttribute<EVisibility> InVisibility) { Visibility = InVisibility; }
	// Whether the widget keeps its children, as drawn and as the pointer finds them, inside its box.
	EWidgetClipping GetClipping() const { return Clipping; }
	void SetClipping(EWidgetClipping InClipping) { Clipping = InClipping; }
	bool IsEnabled() const { return EnabledState.Get(true); }
	void SetEnabled(const TAttribute<bool>& InEnabledState) { EnabledState = InEnabledState; }

	void SetToolTipText(const TAttribute<FText>& InToolTipText);
	void SetToolTipText(const FText& InToolTipText);
	void SetToolTip(const TAttribute<TSharedPtr<IToolTip>>& InToolTip);
	TSharedPtr<IToolTip> GetToolTip();
	// The tool tip text set through SetToolTipText or the ToolTipText argument (stand-in reader).
	FText GetToolTipText() const { return ToolTipText.Get(FText()); }

	float GetRenderOpacity() const { return RenderOpacity; }
	void SetRenderOpacity(float InOpacity) { RenderOpacity = InOpacity; }
	void SetCursor(const TAttribute<TOptional<EMouseCursor::Type>>& InCursor) { Cursor = InCursor; }
	TOptional<EMouseCursor::Type> GetCursor() const { return Cursor.Get(TOptional<EMouseCursor::Type>()); }

	// The size the widget asks for; zero when collapsed. Within a layout pass it is the size
	// the pass computed, while a desired size memory is in use the size it keeps (computed and
	// kept on the first call), otherwise it is computed now.
	FVector2D GetDesiredSize() const;
	// The first step of a layout pass: the desired sizes of the children, then this widget's.
	void SlatePrepass(float InLayoutScaleMultiplier = 1.0f);
	// Where the children go inside AllottedGeometry, as the widget lays them out.
	void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
	{
		OnArrangeChildren(AllottedGeometry, ArrangedChildren);
	}
	// Keeps AllottedGeometry and draws the widget and its children into OutDrawElements, unless it
	// lies outside MyCullingRect (then only the geometries of its descendants are kept). Returns
	// the highest layer drawn into.
	int32 Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;

	// Where the widget was last arranged by a layout pass; the default until one arranged it.
	const FGeometry& GetCachedGeometry() const { return CachedGeometry; }
	const FGeometry& GetTickSpaceGeometry() const { return CachedGeometry; }
	const FGeometry& GetPaintSpaceGeometry() const { return CachedGeometry; }

	// Active timers run on the application's frames, at the virtual clock's time, while the
	// widget is drawn in a window that the application holds.
	TSharedRef<FActiveTimerHandle> RegisterActiveTimer(float TickPeriod, FWidgetActiveTimerDelegate TickFunction);
	void UnRegisterActiveTimer(const TSharedRef<FActiveTimerHandle>& ActiveTimerHandle);
	const TArray<TSharedRef<FActiveTimerHandle>>& GetActiveTimers() const { return ActiveTimers; }
	// Runs the timers that are due; a timer that answers Stop is removed.
	void ExecuteActiveTimers(double CurrentTime, float DeltaTime);

	void SetOnMouseButtonDown(FPointerEventHandler EventHandler) { PointerHandlers().ButtonDown = EventHandler; }
	void SetOnMouseButtonUp(FPointerEventHandler EventHandler) { PointerHandlers().ButtonUp = EventHandler; }
	void SetOnMouseMove(FPointerEventHandler EventHandler) { PointerHandlers().Move = EventHandler; }
	void SetOnMouseDoubleClick(FPointerEventHandler EventHandler) { PointerHandlers().DoubleClick = EventHandler; }
	void SetOnMouseEnter(FNoReplyPointerEventHandler EventHandler) { PointerHandlers().Enter = EventHandler; }
	void SetOnMouseLeave(FSimpleNoReplyPointerEventHandler EventHandler) { PointerHandlers().Leave = EventHandler; }

	// Input events. The defaults run the handlers set above and otherwise leave the event unhandled.
	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual void OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual void OnMouseLeave(const FPointerEvent& MouseEvent);
	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) { return FReply::Unhandled(); }
	virtual FReply OnKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) { return FReply::Unhandled(); }
	virtual FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent) { return FReply::Unhandled(); }
	virtual FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) { return FReply::Unhandled(); }
	virtual void OnFocusLost(const FFocusEvent& InFocusEvent) {}
	virtual void OnDragEnter(const FGeometry& MyGeometry, const FDragDropEvent& DragDropEvent) {}
	virtual void OnDragLeave(const FDragDropEvent& DragDropEvent) {}
	virtual FReply OnDragOver(const FGeometry& MyGeometry, const FDragDropEvent& DragDropEvent) { return FReply::Unhandled(); }
	virtual FReply OnDrop(const FGeometry& MyGeometry, const FDragDropEvent& DragDropEvent) { return FReply::Unhandled(); }
	virtual bool SupportsKeyboardFocus() const { return false; }
	// Whether the application's mouse events go to this widget first until it releases them.
	bool HasMouseCapture() const;
	// Whether the application's key events go to this widget first.
	bool HasKeyboardFocus() const;

	// Runs once per paint of the widget, before it draws, with the geometry it is drawn in; a
	// widget brings state that depends on its size up to date here.
	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) {}

	// Stand-in: appends the widget's key state for the tree dump (Debugging/WidgetTreeDump.h).
	// Subclasses add their own fields after their base's.
	virtual void DescribeState(FWidgetDumpFields& OutFields) const;
	// Stand-in: whether a child is drawn when this widget is (an expandable area does not
	// draw its collapsed body). Active timers of undrawn widgets do not run.
	virtual bool IsChildPainted(const SWidget& Child) const { return true; }

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const = 0;
	// Places the children; a widget without children places nothing.
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const {}
	// Draws the widget; by default only its children.
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;
	// Arranges the children and paints those that are drawn; the others only keep their geometry.
	int32 PaintArrangedChildren(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;
	bool ShouldBeEnabled(bool bParentEnabled) const { return bParentEnabled && IsEnabled(); }

private:
	// Keeps the geometries of the descendants of a widget that is not painted.
	void CacheDescendantGeometries(const FGeometry& AllottedGeometry) const;

	FName TypeOfWidget;
	// Where SNew made the widget: the macro's file literal and line, put into words only when asked.
	const ANSICHAR* CreatedInFile = nullptr;
	int32 CreatedOnLine = 0;
	FName Tag;
	TWeakPtr<SWidget> ParentWidgetPtr;
	TAttribute<EVisibility> Visibility;
	TAttribute<bool> EnabledState;
	TAttribute<FText> ToolTipText;
	TAttribute<TSharedPtr<IToolTip>> ToolTip;
	TAttribute<TOptional<EMouseCursor::Type>> Cursor;
	float RenderOpacity = 1.0f;
	EWidgetClipping Clipping = EWidgetClipping::Inherit;
	mutable FGeometry CachedGeometry;
	// The desired size of the layout pass or desired size memory numbered PrepassId.
	mutable FVector2D PrepassDesiredSize;
	mutable uint64 PrepassId = 0;
	TArray<TSharedRef<FActiveTimerHandle>> ActiveTimers;
	TArray<TSharedRef<ISlateMetaData>> MetaData;
	bool bRegisteredForActiveTimers = false;

	// The mouse handlers set through SetOnMouse...; few widgets have any, so they are made on the first.
	struct FPointerHandlers
	{
		FPointerEventHandler ButtonDown;
		FPointerEventHandler ButtonUp;
		FPointerEventHandler Move;
		FPointerEventHandler DoubleClick;
		FNoReplyPointerEventHandler Enter;
		FSimpleNoReplyPointerEventHandler Leave;
	};
	FPointerHandlers& PointerHandlers()
	{
		if (!SetPointerHandlers)
		{
			SetPointerHandlers = std::make_unique<FPointerHandlers>();
		}
		return *SetPointerHandlers;
	}
	std::unique_ptr<FPointerHandlers> SetPointerHandlers;
};
