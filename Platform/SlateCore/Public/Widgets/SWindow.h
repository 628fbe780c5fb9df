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
// Windows have no border and no title bar area, so the size in screen equals the client size.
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

	FVector2D GetPositionInScreen() const { return ScreenPosition; }
	FVector2D GetSizeInScreen() const { return ClientSize; }
	FVector2D GetClientSizeInScreen() const { return ClientSize; }
	// The border around the client area; the stand-in's windows have none.
	FMargin GetWindowBorderSize(bool bIncTitleBar = false) const { return FMargin(0.0f); }
	float GetDPIScaleFactor() const { return DPIScaleFactor; }
	void SetDPIScaleFactor(const float Factor) { DPIScaleFactor = Factor; }
	float GetOpacity() const { return Opacity; }
	void SetOpacity(const float InOpacity) { Opacity = InOpacity; }

	void MoveWindowTo(FVector2D NewPosition) { ScreenPosition = NewPosition; }
	void Resize(FVector2D NewClientSize) { ClientSize = NewClientSize; }
	void ReshapeWindow(FVector2D NewPosition, FVector2D NewSize);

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
