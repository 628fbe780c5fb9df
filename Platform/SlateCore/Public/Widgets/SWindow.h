#pragma once
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

// How a window's size is decided.
enum class ESizingRule : uint8
{
	FixedSize,
	Autosized,
	UserSized,
};

// Where a new window is placed when no position is given.
enum class EAutoCenter : uint8
{
	None,
	PrimaryWorkArea,
	PreferredWorkArea,
};

enum class EWindowType : uint8
{
	Normal,
	Menu,
	ToolTip,
	Notification,
	CursorDecorator,
	GameWindow,
};

enum class EWindowTransparency : uint8
{
	None,
	PerWindow,
	PerPixel,
};

DECLARE_DELEGATE_OneParam(FOnWindowClosed, const TSharedRef<class SWindow>&);

// A top-level window: a title, a position and client size in screen space, and one content
// widget. Headless: nothing is shown on a screen; the application keeps the windows it was
// given, and a shown window that it keeps is live (its widgets run their active timers).
// A window made with a title bar has a border around its client area and a title bar above
// it, both in slate units that its DPI scale turns into screen pixels; a window made without
// one is all client area. The position is the top-left corner of the whole window; the client
// size is in screen pixels, and the content is laid out in it at the window's DPI scale.
class SLATECORE_API SWindow : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SWindow)
		: _Type(EWindowType::Normal)
		, _ScreenPosition(FVector2D::ZeroVector)
		, _ClientSize(FVector2D::ZeroVector)
		, _SupportsTransparency(EWindowTransparency::None)
		, _InitialOpacity(1.0f)
		, _IsInitiallyMaximized(false)
		, _IsInitiallyMinimized(false)
		, _SizingRule(ESizingRule::UserSized)
		, _IsPopupWindow(false)
		, _IsTopmostWindow(false)
		, _FocusWhenFirstShown(true)
		, _HasCloseButton(true)
		, _SupportsMaximize(true)
		, _SupportsMinimize(true)
		, _CreateTitleBar(true)
		, _SaneWindowPlacement(true)
		, _AdjustInitialSizeAndPositionForDPIScale(true)
		, _AutoCenter(EAutoCenter::PreferredWorkArea)
		{}
		SLATE_ARGUMENT(EWindowType, Type)
		SLATE_ATTRIBUTE(FText, Title)
		SLATE_ARGUMENT(FVector2D, ScreenPosition)
		SLATE_ARGUMENT(FVector2D, ClientSize)
		SLATE_ARGUMENT(EWindowTransparency, SupportsTransparency)
		SLATE_ARGUMENT(float, InitialOpacity)
		SLATE_ARGUMENT(bool, IsInitiallyMaximized)
		SLATE_ARGUMENT(bool, IsInitiallyMinimized)
		SLATE_ARGUMENT(ESizingRule, SizingRule)
		SLATE_ARGUMENT(bool, IsPopupWindow)
		SLATE_ARGUMENT(bool, IsTopmostWindow)
		SLATE_ARGUMENT(bool, FocusWhenFirstShown)
		SLATE_ARGUMENT(bool, HasCloseButton)
		SLATE_ARGUMENT(bool, SupportsMaximize)
		SLATE_ARGUMENT(bool, SupportsMinimize)
		SLATE_ARGUMENT(bool, CreateTitleBar)
		SLATE_ARGUMENT(bool, SaneWindowPlacement)
		SLATE_ARGUMENT(bool, AdjustInitialSizeAndPositionForDPIScale)
		SLATE_ARGUMENT(EAutoCenter, AutoCenter)
		SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	FText GetTitle() const { return Title.Get(FText()); }
	void SetTitle(const FText& InTitle) { Title = InTitle; }

	void SetContent(TSharedRef<SWidget> InContent) { ChildSlot[InContent]; }
	TSharedRef<const SWidget> GetContent() const { return ChildSlot.GetWidget(); }

	// The border of a window with a title bar, and the height of that title bar, in slate units.
	static const float StandardBorderSize;
	static const float StandardTitleBarHeight;

	FVector2D GetPositionInScreen() const { return ScreenPosition; }
	// The whole window: client area, border and title bar.
	FVector2D GetSizeInScreen() const;
	FVector2D GetClientSizeInScreen() const { return ClientSize; }
	// The border around the client area in slate units, the title bar's height added to the top
	// when asked; nothing for a window without a title bar.
	FMargin GetWindowBorderSize(bool bIncTitleBar = false) const;
	// The client area's geometry: its size in slate units at its place in screen space.
	FGeometry GetWindowGeometryInScreen() const;
	float GetDPIScaleFactor() const { return DPIScaleFactor; }
	void SetDPIScaleFactor(const float Factor) { DPIScaleFactor = Factor > 0.0f ? Factor : 1.0f; }
	float GetOpacity() const { return Opacity; }
	void SetOpacity(const float InOpacity) { Opacity = InOpacity; }

	void MoveWindowTo(FVector2D NewPosition) { ScreenPosition = NewPosition; }
	// Gives the client area a new size; a negative side becomes 0.
	void Resize(FVector2D NewClientSize);
	void ReshapeWindow(FVector2D NewPosition, FVector2D NewSize);

	// Paints the window's background and content into OutDrawElements as the window is laid
	// out now (after the prepass); returns the highest layer drawn into.
	int32 PaintWindow(double CurrentTime, float DeltaTime, FSlateWindowElementList& OutDrawElements, const FWidgetStyle& InWidgetStyle, bool bParentEnabled);

	void ShowWindow() { bIsVisible = true; }
	void HideWindow() { bIsVisible = false; }
	bool IsVisible() const { return bIsVisible; }
	// Counts the flashes asked for; a headless window has nothing to flash.
	void FlashWindow() { ++FlashCount; }
	int32 GetFlashCount() const { return FlashCount; }

	// Asks the application to destroy the window at its next tick.
	void RequestDestroyWindow();
	void SetOnWindowClosed(const FOnWindowClosed& InDelegate) { OnWindowClosed = InDelegate; }
	// Tells the window it is being destroyed: it runs its closed delegate once.
	void NotifyWindowBeingDestroyed();

	bool HasTitleBar() const { return bCreateTitleBar; }
	ESizingRule GetSizingRule() const { return SizingRule; }
	EWindowTransparency GetTransparencySupport() const { return TransparencySupport; }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	TAttribute<FText> Title;
	FVector2D ScreenPosition;
	FVector2D ClientSize;
	float DPIScaleFactor = 1.0f;
	float Opacity = 1.0f;
	bool bIsVisible = false;
	bool bCreateTitleBar = true;
	bool bHasBeenDestroyed = false;
	int32 FlashCount = 0;
	ESizingRule SizingRule = ESizingRule::UserSized;
	EWindowTransparency TransparencySupport = EWindowTransparency::None;
	FOnWindowClosed OnWindowClosed;
};
