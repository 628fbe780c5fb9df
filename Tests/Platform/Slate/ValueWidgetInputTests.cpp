/*
 * Drives sliders, spin boxes and expandable areas with pointer and key events routed through the
 * application. Routing lets mouse capture and keyboard focus decide which widget an event reaches.
 * Each widget is built with every callback appending to a Told list, and each case compares that
 * list, the final value and the handled flags with a table row. Geometry comes from PlacedAt, so
 * every local point is converted to screen space before routing. Tests that leave focus on a
 * widget clear it before the next case.
 */
#include "SlateTestHelpers.h"
#include "Widgets/Input/SSlider.h"
#include "Widgets/Input/SSpinBox.h"
#include "Widgets/Layout/SExpandableArea.h"
#include "Widgets/Layout/SSpacer.h"

// The pointer and keys of a user reaching sliders, spin boxes and expandable areas through the
// application's routing, as the editor host's drivers deliver them.

namespace
{
	// The last position is what RouteMouseMove compares against for a move's distance.
	FPointerEvent LeftButtonAt(const FVector2D& ScreenPosition, const FVector2D& LastScreenPosition)
	{
		return FPointerEvent(0, ScreenPosition, LastScreenPosition, TSet<FKey>{ EKeys::LeftMouseButton }, EKeys::LeftMouseButton, 0.0f);
	}

	FPointerEvent ButtonAt(const FVector2D& ScreenPosition, const FKey& Button = EKeys::LeftMouseButton)
	{
		return FPointerEvent(0, ScreenPosition, ScreenPosition, TSet<FKey>{ Button }, Button, 0.0f);
	}

	// A widget of the given size whose top left corner is at (100, 50) on the screen.
	FGeometry PlacedAt(const FVector2D& Size)
	{
		// The non-zero offset makes local and screen positions differ, so a widget that mixed them
		// up would read the wrong place.
		return FGeometry::MakeRoot(Size, FSlateLayoutTransform(FVector2D(100.0, 50.0)));
	}

	// Floats reach this overload at six significant digits, so 0.6f reads "0.6", and whole values
	// read without a point, as "60".
	FString Number(double Value)
	{
		return FString::Printf(TEXT("%g"), Value);
	}

	// Used by int32 spin boxes, so a clamped maximum prints in full as "2147483647".
	FString Number(int32 Value)
	{
		return FString::Printf(TEXT("%d"), Value);
	}

	// Press, Release and Move take points local to Geometry and route them through the
	// application, so a widget holding capture receives them wherever they land.
	FReply Press(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FVector2D& Local, const FKey& Button = EKeys::LeftMouseButton)
	{
		return FSlateApplication::Get().RouteMouseButtonDown(Widget, Geometry, ButtonAt(Geometry.LocalToAbsolute(Local), Button));
	}

	FReply Release(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FVector2D& Local, const FKey& Button = EKeys::LeftMouseButton)
	{
		return FSlateApplication::Get().RouteMouseButtonUp(Widget, Geometry, ButtonAt(Geometry.LocalToAbsolute(Local), Button));
	}

	FReply Move(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FVector2D& FromLocal, const FVector2D& ToLocal)
	{
		return FSlateApplication::Get().RouteMouseMove(Widget, Geometry, LeftButtonAt(Geometry.LocalToAbsolute(ToLocal), Geometry.LocalToAbsolute(FromLocal)));
	}
}

class ValueWidgetInputTest : public FSlateTest
{
};

// ---- SSlider ------------------------------------------------------------------------------

namespace
{
	// A horizontal bar 108 long, a vertical one 108 high: the handle (8 long) travels 100, so
	// its middle at 4 + 100 * F stands for the fraction F of the range.
	const FVector2D HorizontalSlider(108.0, 16.0);
	// On a vertical bar the fraction is read from the bottom: y = 24 is 84 from the bottom, 80
	// along the travel, so F = 0.8.
	const FVector2D VerticalSlider(16.0, 108.0);

	// Every event of a slider, in order: the value changes and the captures' starts and ends.
	TSharedRef<SSlider> MakeRecordedSlider(TArray<FString>& Told, EOrientation Orientation, float MinValue, float MaxValue, float Value, float StepSize = 0.01f,
		bool bMouseUsesStep = false)
	{
		// Told is captured by reference, so it must outlive the slider. StepSize drives the arrow
		// keys, and with MouseUsesStep it also drives presses.
		return SNew(SSlider)
			.Orientation(Orientation)
			.MinValue(MinValue)
			.MaxValue(MaxValue)
			.Value(Value)
			.StepSize(StepSize)
			.MouseUsesStep(bMouseUsesStep)
			.OnValueChanged_Lambda([&Told](float NewValue) { Told.Add(Number(NewValue)); })
			.OnMouseCaptureBegin_Lambda([&Told]() { Told.Add(TEXT("mouse begin")); })
			.OnMouseCaptureEnd_Lambda([&Told]() { Told.Add(TEXT("mouse end")); })
			.OnControllerCaptureBegin_Lambda([&Told]() { Told.Add(TEXT("keys begin")); })
			.OnControllerCaptureEnd_Lambda([&Told]() { Told.Add(TEXT("keys end")); });
	}

	struct FSliderPressCase
	{
		const TCHAR* Name;
		EOrientation Orientation;
		float MinValue;
		float MaxValue;
		float Value;
		FVector2D Press;
		float ExpectedValue;
		// The defaults describe an enabled, unlocked slider pressed with the left button, which
		// handles the press.
		bool bHandled = true;
		bool bLocked = false;
		bool bEnabled = true;
		FKey Button = EKeys::LeftMouseButton;
		bool bMouseUsesStep = false;
	};
}

TEST_F(ValueWidgetInputTest, ASliderPressPutsTheHandleUnderThePointer)
{
	// Worked on the 108-long bar: x 54 gives F = (54 - 4) / 100 = 0.5, so 5 of 10. x 2 lies before
	// 4, so the minimum. x 29 gives F = 0.25, so -0.5 of -1..1. With MouseUsesStep from 5, x 94
	// aims at 9 but moves one step, to 6. x 57 aims at 5.3, within half a step, so the value stays
	// at 5.
	const FSliderPressCase Cases[] = {
		{ TEXT("the middle of the bar"), Orient_Horizontal, 0.0f, 10.0f, 0.0f, FVector2D(54.0, 8.0), 5.0f },
		{ TEXT("left of the handle's first place is the minimum"), Orient_Horizontal, 0.0f, 10.0f, 3.0f, FVector2D(2.0, 8.0), 0.0f },
		{ TEXT("past the end is the maximum"), Orient_Horizontal, 0.0f, 10.0f, 3.0f, FVector2D(300.0, 8.0), 10.0f },
		{ TEXT("a range below zero"), Orient_Horizontal, -1.0f, 1.0f, 0.0f, FVector2D(29.0, 8.0), -0.5f },
		{ TEXT("a vertical bar grows upwards"), Orient_Vertical, 0.0f, 10.0f, 0.0f, FVector2D(8.0, 24.0), 8.0f },
		{ TEXT("locked"), Orient_Horizontal, 0.0f, 10.0f, 3.0f, FVector2D(54.0, 8.0), 3.0f, false, true },
		{ TEXT("disabled"), Orient_Horizontal, 0.0f, 10.0f, 3.0f, FVector2D(54.0, 8.0), 3.0f, false, false, false },
		{ TEXT("the right button"), Orient_Horizontal, 0.0f, 10.0f, 3.0f, FVector2D(54.0, 8.0), 3.0f, false, false, true, EKeys::RightMouseButton },
		{ TEXT("MouseUsesStep: one step towards the pointer"), Orient_Horizontal, 0.0f, 10.0f, 5.0f, FVector2D(94.0, 8.0), 6.0f, true, false, true,
			EKeys::LeftMouseButton, true },
		{ TEXT("MouseUsesStep: within half a step the value stays"), Orient_Horizontal, 0.0f, 10.0f, 5.0f, FVector2D(57.0, 8.0), 5.0f, true, false, true,
			EKeys::LeftMouseButton, true },
	};
	for (const FSliderPressCase& Case : Cases)
	{
		TArray<FString> Told;
		// Every press case uses a step size of 1, so the MouseUsesStep rows move by one whole
		// unit.
		TSharedRef<SSlider> Slider = MakeRecordedSlider(Told, Case.Orientation, Case.MinValue, Case.MaxValue, Case.Value, 1.0f, Case.bMouseUsesStep);
		Slider->SetLocked(Case.bLocked);
		Slider->SetEnabled(Case.bEnabled);
		const FGeometry Geometry = PlacedAt(Case.Orientation == Orient_Horizontal ? HorizontalSlider : VerticalSlider);

		// A press that is not handled takes no capture and fires no event, so Expected is empty
		// for those rows.
		EXPECT_EQ(Press(Slider, Geometry, Case.Press, Case.Button).IsEventHandled(), Case.bHandled) << Case.Name;
		EXPECT_FLOAT_EQ(Slider->GetValue(), Case.ExpectedValue) << Case.Name;
		EXPECT_EQ(Slider->HasMouseCapture(), Case.bHandled) << Case.Name;
		EXPECT_EQ(Release(Slider, Geometry, Case.Press, Case.Button).IsEventHandled(), Case.bHandled) << Case.Name;
		const TArray<FString> Expected = Case.bHandled ? TArray<FString>{ TEXT("mouse begin"), Number(Case.ExpectedValue), TEXT("mouse end") } : TArray<FString>();
		EXPECT_EQ(Told, Expected) << Case.Name;
		// The pressed slider may hold focus, so it is cleared before the next case builds its own
		// slider.
		FSlateApplication::Get().ClearKeyboardFocus();
	}
}

TEST_F(ValueWidgetInputTest, ASliderDraggedFollowsThePointerUntilTheRelease)
{
	TArray<FString> Told;
	TSharedRef<SSlider> Slider = MakeRecordedSlider(Told, Orient_Horizontal, 0.0f, 10.0f, 0.0f);
	TSharedRef<SWidget> Elsewhere = SNew(SSpacer);
	const FGeometry Geometry = PlacedAt(HorizontalSlider);

	// A press at x 54 sets the value to 5 and takes capture.
	Press(Slider, Geometry, FVector2D(54.0, 8.0));
	// The move to x 84 gives F = 0.8, so 8, even though y 30 lies below the 16-high bar.
	EXPECT_TRUE(Move(Slider, Geometry, FVector2D(54.0, 8.0), FVector2D(84.0, 30.0)).IsEventHandled()) << "off the bar across it still counts";
	// The captured pointer keeps reaching the slider whichever widget it is over.
	EXPECT_TRUE(Move(Elsewhere, PlacedAt(FVector2D(5.0, 5.0)), FVector2D(84.0, 30.0), FVector2D(-40.0, 8.0)).IsEventHandled());
	// x -40 lies before the handle's first place, so the value clamps to 0 before the release ends
	// capture.
	EXPECT_TRUE(Release(Slider, Geometry, FVector2D(-40.0, 8.0)).IsEventHandled());
	EXPECT_FALSE(Move(Slider, Geometry, FVector2D(-40.0, 8.0), FVector2D(54.0, 8.0)).IsEventHandled()) << "after the release";
	EXPECT_EQ(Told, (TArray<FString>{ TEXT("mouse begin"), TEXT("5"), TEXT("8"), TEXT("0"), TEXT("mouse end") }));
	EXPECT_FLOAT_EQ(Slider->GetValue(), 0.0f);
}

namespace
{
	struct FSliderKeysCase
	{
		const TCHAR* Name;
		EOrientation Orientation;
		float Value;
		TArray<FKey> Keys;
		TArray<bool> Handled;
		TArray<FString> Told;
		bool bLocked = false;
	};
}

TEST_F(ValueWidgetInputTest, AFocusedSliderStepsWithTheArrowsAlongItsBarBetweenTwoEnters)
{
	// The step is 0.1 over 0..1. On a vertical bar Left is handled but changes nothing. From 0.95
	// one step clamps to 1, and a further Right reports 1 again. A locked slider handles neither
	// Enter nor the arrows.
	const FSliderKeysCase Cases[] = {
		{ TEXT("the arrows move nothing before Enter"), Orient_Horizontal, 0.5f, { EKeys::Right, EKeys::Up }, { false, false }, {} },
		{ TEXT("Enter, steps along the bar, Enter"), Orient_Horizontal, 0.5f, { EKeys::Enter, EKeys::Right, EKeys::Right, EKeys::Left, EKeys::Enter, EKeys::Right },
			{ true, true, true, true, true, false }, { TEXT("keys begin"), TEXT("0.6"), TEXT("0.7"), TEXT("0.6"), TEXT("keys end") } },
		{ TEXT("a vertical bar steps with Up and Down; the arrows across it are held"), Orient_Vertical, 0.5f,
			{ EKeys::Enter, EKeys::Up, EKeys::Left, EKeys::Down, EKeys::Down }, { true, true, true, true, true },
			{ TEXT("keys begin"), TEXT("0.6"), TEXT("0.5"), TEXT("0.4") } },
		{ TEXT("steps stop at the ends"), Orient_Horizontal, 0.95f, { EKeys::Enter, EKeys::Right, EKeys::Right }, { true, true, true },
			{ TEXT("keys begin"), TEXT("1"), TEXT("1") } },
		{ TEXT("Escape ends it"), Orient_Horizontal, 0.5f, { EKeys::Enter, EKeys::Escape, EKeys::Right }, { true, true, false },
			{ TEXT("keys begin"), TEXT("keys end") } },
		{ TEXT("locked"), Orient_Horizontal, 0.5f, { EKeys::Enter, EKeys::Right }, { false, false }, {}, true },
	};
	for (const FSliderKeysCase& Case : Cases)
	{
		TArray<FString> Told;
		TSharedRef<SSlider> Slider = MakeRecordedSlider(Told, Case.Orientation, 0.0f, 1.0f, Case.Value, 0.1f);
		Slider->SetLocked(Case.bLocked);
		// Focus is needed for RouteKeyDown to reach the slider; each case asserts it was given.
		ASSERT_TRUE(FSlateApplication::Get().SetKeyboardFocus(Slider, EFocusCause::Navigation)) << Case.Name;
		TArray<bool> Handled;
		for (const FKey& Key : Case.Keys)
		{
			// Keys go to whichever widget has focus, so an unhandled key means the slider refused
			// it.
			Handled.Add(FSlateApplication::Get().RouteKeyDown(FKeyEvent(Key)).IsEventHandled());
		}
		EXPECT_EQ(Handled, Case.Handled) << Case.Name;
		EXPECT_EQ(Told, Case.Told) << Case.Name;
	}

	TArray<FString> Told;
	TSharedRef<SSlider> Slider = MakeRecordedSlider(Told, Orient_Horizontal, 0.0f, 1.0f, 0.5f, 0.1f);
	// Enter starts key capture, and taking focus away ends it with a single "keys end".
	FSlateApplication::Get().SetKeyboardFocus(Slider);
	FSlateApplication::Get().RouteKeyDown(FKeyEvent(EKeys::Enter));
	FSlateApplication::Get().ClearKeyboardFocus();
	EXPECT_EQ(Told, (TArray<FString>{ TEXT("keys begin"), TEXT("keys end") })) << "losing focus ends it";
	TSharedRef<SSlider> Unfocusable = SNew(SSlider).IsFocusable(false);
	EXPECT_FALSE(Unfocusable->SupportsKeyboardFocus());
}

// ---- SSpinBox -----------------------------------------------------------------------------

namespace
{
	// A spin box 50 wide: drags are measured against 100 units, the least a drag is measured against.
	const FVector2D SpinBoxSize(50.0, 20.0);

	// An unset optional leaves that limit off, and a Delta of 0 leaves values unsnapped.
	struct FSpinBoxSetup
	{
		double Value = 0.0;
		TOptional<double> MinValue;
		TOptional<double> MaxValue;
		TOptional<double> MinSliderValue;
		TOptional<double> MaxSliderValue;
		double Delta = 0.0;
		float SliderExponent = 1.0f;
		bool bEnableSlider = true;
	};

	template <typename NumericType>
	TOptional<NumericType> Narrowed(const TOptional<double>& Value)
	{
		// Casts a set limit to the box's numeric type and keeps an unset one unset, so a float or
		// int32 box can share one double setup.
		return Value.IsSet() ? TOptional<NumericType>((NumericType)Value.GetValue()) : TOptional<NumericType>();
	}

	// A spin box whose every event is told, in order: "begin", each value change, "end <value>",
	// "committed <value> <how>".
	template <typename NumericType>
	TSharedRef<SSpinBox<NumericType>> MakeRecordedSpinBox(const FSpinBoxSetup& Setup, TArray<FString>& Told)
	{
		// Indexed by the commit type's value, so its order follows that enum.
		static const TCHAR* const CommitNames[] = { TEXT("Default"), TEXT("OnEnter"), TEXT("OnUserMovedFocus"), TEXT("OnCleared") };
		TSharedRef<SSpinBox<NumericType>> SpinBox = SNew(SSpinBox<NumericType>)
			.Value((NumericType)Setup.Value)
			.Delta((NumericType)Setup.Delta)
			.SliderExponent(Setup.SliderExponent)
			.EnableSlider(Setup.bEnableSlider)
			.OnValueChanged_Lambda([&Told](NumericType Value) { Told.Add(Number(Value)); })
			.OnValueCommitted_Lambda([&Told](NumericType Value, ETextCommit::Type How) { Told.Add(TEXT("committed ") + Number(Value) + TEXT(" ") + CommitNames[How]); })
			.OnBeginSliderMovement_Lambda([&Told]() { Told.Add(TEXT("begin")); })
			.OnEndSliderMovement_Lambda([&Told](NumericType Value) { Told.Add(TEXT("end ") + Number(Value)); });
		// The limits are applied through setters after construction, so an unset optional clears
		// that limit.
		SpinBox->SetMinValue(Narrowed<NumericType>(Setup.MinValue));
		SpinBox->SetMaxValue(Narrowed<NumericType>(Setup.MaxValue));
		SpinBox->SetMinSliderValue(Narrowed<NumericType>(Setup.MinSliderValue));
		SpinBox->SetMaxSliderValue(Narrowed<NumericType>(Setup.MaxSliderValue));
		return SpinBox;
	}

	struct FSpinBoxDragCase
	{
		const TCHAR* Name;
		FSpinBoxSetup Setup;
		// The pointer's sideways moves, one event each, after a press at (10, 10).
		TArray<double> Moves;
		TArray<FString> Told;
	};

	template <typename NumericType>
	void RunDragCases(const TArray<FSpinBoxDragCase>& Cases)
	{
		const FGeometry Geometry = PlacedAt(SpinBoxSize);
		for (const FSpinBoxDragCase& Case : Cases)
		{
			TArray<FString> Told;
			TSharedRef<SSpinBox<NumericType>> SpinBox = MakeRecordedSpinBox<NumericType>(Case.Setup, Told);
			// The press is always at (10, 10); each move shifts x by its step from where the last
			// one ended.
			FVector2D Pointer(10.0, 10.0);
			EXPECT_TRUE(Press(SpinBox, Geometry, Pointer).IsEventHandled()) << Case.Name;
			for (const double Step : Case.Moves)
			{
				const FVector2D From = Pointer;
				Pointer.X += Step;
				EXPECT_TRUE(Move(SpinBox, Geometry, From, Pointer).IsEventHandled()) << Case.Name;
			}
			EXPECT_TRUE(Release(SpinBox, Geometry, Pointer).IsEventHandled()) << Case.Name;
			EXPECT_EQ(Told, Case.Told) << Case.Name;
			EXPECT_FALSE(SpinBox->HasMouseCapture()) << Case.Name;
			FSlateApplication::Get().ClearKeyboardFocus();
		}
	}
}

TEST_F(ValueWidgetInputTest, ASpinBoxDraggedSidewaysChangesItsValueByTheEnginesRule)
{
	// Unbounded, from 0: the 3 move stays within the drag distance. The 4 move then counts as
	// 4/100 of a value size of 1, giving 0.04, and 50 more gives 0.54.
	FSpinBoxSetup Unbounded;
	// From 50 on a slider range of 0..100: +10 counts as 10/100 of the range, giving 60, and -200
	// clamps to 0.
	FSpinBoxSetup Slider0To100;
	Slider0To100.Value = 50.0;
	Slider0To100.MinSliderValue = 0.0;
	Slider0To100.MaxSliderValue = 100.0;
	// No slider range, so the value range of 2 is used: 20 gives 0.4, and 200 clamps to the
	// maximum, 1.
	FSpinBoxSetup Values;
	Values.MinValue = -1.0;
	Values.MaxValue = 1.0;
	// From 5, a move of 100 counts as the whole slider range of 10 and stops at its top, 10,
	// though the value range reaches 100. -30 then gives 7.
	FSpinBoxSetup SliderInsideValues = Slider0To100;
	SliderInsideValues.Value = 5.0;
	SliderInsideValues.MaxSliderValue = 10.0;
	SliderInsideValues.MinValue = -100.0;
	SliderInsideValues.MaxValue = 100.0;
	// With exponent 2, 0.25 sits at fraction 0.5 of the slider. A move of 10 adds 0.1 to that
	// fraction, and 0.6 squared is 0.36.
	FSpinBoxSetup Exponent2Bounded;
	Exponent2Bounded.Value = 0.25;
	Exponent2Bounded.MinSliderValue = 0.0;
	Exponent2Bounded.MaxSliderValue = 1.0;
	Exponent2Bounded.SliderExponent = 2.0f;
	FSpinBoxSetup Exponent2Unbounded;
	Exponent2Unbounded.Value = 10.0;
	Exponent2Unbounded.SliderExponent = 2.0f;
	// Snapping keeps the unsnapped sum: 50 + 12 = 62 snaps to 60, and 62 + 2 = 64 snaps to 65.
	FSpinBoxSetup Snapped = Slider0To100;
	Snapped.Delta = 5.0;
	// With the slider off the press is still handled, but no move changes the value or starts a
	// drag.
	FSpinBoxSetup NoSlider;
	NoSlider.bEnableSlider = false;
	const TArray<FSpinBoxDragCase> Cases = {
		{ TEXT("within the drag distance nothing changes; past it each move counts as its share of 100 units of the value's size (at least 1)"),
			Unbounded, { 3.0, 4.0, 50.0 }, { TEXT("begin"), TEXT("0.04"), TEXT("0.54"), TEXT("end 0.54") } },
		{ TEXT("a slider range: the share of the range"), Slider0To100, { 10.0, -200.0 }, { TEXT("begin"), TEXT("60"), TEXT("0"), TEXT("end 0") } },
		{ TEXT("no slider range: the value range"), Values, { 20.0, 200.0 }, { TEXT("begin"), TEXT("0.4"), TEXT("1"), TEXT("end 1") } },
		{ TEXT("the slider range inside the value range holds the drag"), SliderInsideValues, { 100.0, -30.0 },
			{ TEXT("begin"), TEXT("10"), TEXT("7"), TEXT("end 7") } },
		{ TEXT("an exponent gives finer steps near the low end"), Exponent2Bounded, { 10.0 }, { TEXT("begin"), TEXT("0.36"), TEXT("end 0.36") } },
		{ TEXT("an exponent makes large values move faster"), Exponent2Unbounded, { 10.0, 10.0 }, { TEXT("begin"), TEXT("20"), TEXT("60"), TEXT("end 60") } },
		{ TEXT("Delta snaps what the drag gives"), Snapped, { 12.0, 2.0 }, { TEXT("begin"), TEXT("60"), TEXT("65"), TEXT("end 65") } },
		{ TEXT("without the slider it never drags"), NoSlider, { 50.0 }, {} },
	};
	RunDragCases<float>(Cases);
}

TEST_F(ValueWidgetInputTest, AnIntegerSpinBoxAddsUpSmallMovesAndStaysWithinItsKind)
{
	// From 4 over a range of 10, a move of 6 adds 0.6 and 30 adds 3. The sum of 7.6 is shown cut
	// to 7, and the first move already reports "4".
	FSpinBoxSetup ZeroToTen;
	ZeroToTen.Value = 4.0;
	ZeroToTen.MinValue = 0.0;
	ZeroToTen.MaxValue = 10.0;
	// Delta 2 snaps the same sums: 4.6 to 4, and 7.6 to 8.
	FSpinBoxSetup ZeroToTenBy2 = ZeroToTen;
	ZeroToTenBy2.Delta = 2.0;
	// The value size of 2e9 makes a move of 100 add about 2e9, which passes the int32 maximum and
	// stops at it.
	FSpinBoxSetup Huge;
	Huge.Value = 2000000000.0;
	// -100 over a range of 1050 lands below -50, and the step of 3 beyond that limit is not taken.
	FSpinBoxSetup SnapPastTheLimit;
	SnapPastTheLimit.MinValue = -50.0;
	SnapPastTheLimit.MaxValue = 1000.0;
	SnapPastTheLimit.Delta = 3.0;
	const TArray<FSpinBoxDragCase> Cases = {
		{ TEXT("fractions of a move add up"), ZeroToTen, { 6.0, 30.0 }, { TEXT("begin"), TEXT("4"), TEXT("7"), TEXT("end 7") } },
		{ TEXT("and snap to Delta"), ZeroToTenBy2, { 6.0, 30.0 }, { TEXT("begin"), TEXT("4"), TEXT("8"), TEXT("end 8") } },
		{ TEXT("a drag past the kind's largest number stops there"), Huge, { 100.0 }, { TEXT("begin"), TEXT("2147483647"), TEXT("end 2147483647") } },
		{ TEXT("a step of Delta past a limit stays at the limit"), SnapPastTheLimit, { -100.0 }, { TEXT("begin"), TEXT("-50"), TEXT("end -50") } },
	};
	RunDragCases<int32>(Cases);
}

namespace
{
	// What the user does after clicking a spin box: "[Name]" presses the key of that name,
	// "[FocusAway]" moves keyboard focus elsewhere, any other text is typed key by key.
	struct FSpinBoxTypingCase
	{
		const TCHAR* Name;
		FSpinBoxSetup Setup;
		TArray<FString> Actions;
		double ExpectedValue;
		TArray<FString> Told;
	};

	template <typename NumericType>
	void RunTypingCases(const TArray<FSpinBoxTypingCase>& Cases)
	{
		FSlateApplication& Application = FSlateApplication::Get();
		const FGeometry Geometry = PlacedAt(SpinBoxSize);
		for (const FSpinBoxTypingCase& Case : Cases)
		{
			TArray<FString> Told;
			TSharedRef<SSpinBox<NumericType>> SpinBox = MakeRecordedSpinBox<NumericType>(Case.Setup, Told);
			Press(SpinBox, Geometry, FVector2D(10.0, 10.0));
			Release(SpinBox, Geometry, FVector2D(10.0, 10.0));
			// A press and release without a drag must put the box into text mode with keyboard
			// focus, or the typed actions would go nowhere.
			EXPECT_TRUE(SpinBox->IsInTextMode()) << Case.Name << ": a click without a drag";
			EXPECT_TRUE(SpinBox->HasKeyboardFocus()) << Case.Name;
			for (const FString& Action : Case.Actions)
			{
				// Clearing focus with a mouse cause is expected to commit as OnUserMovedFocus.
				if (Action == TEXT("[FocusAway]"))
				{
					Application.ClearKeyboardFocus(EFocusCause::Mouse);
				}
				else if (Action.StartsWith(TEXT("[")))
				{
					// Mid strips the brackets, so "[Enter]" becomes the key name "Enter".
					EXPECT_TRUE(Application.RouteKeyDown(FKeyEvent(FKey(*Action.Mid(1, Action.Len() - 2)))).IsEventHandled()) << Case.Name << " " << *Action;
				}
				else
				{
					for (const TCHAR Character : Action)
					{
						// Each character is sent as its own event, so BackSpace erases only the
						// last one typed.
						EXPECT_TRUE(Application.RouteKeyChar(FCharacterEvent(Character)).IsEventHandled()) << Case.Name;
					}
				}
			}
			// Every case must end by leaving text mode, through a commit, Escape or loss of focus.
			EXPECT_FALSE(SpinBox->IsInTextMode()) << Case.Name;
			EXPECT_EQ(SpinBox->GetValue(), (NumericType)Case.ExpectedValue) << Case.Name;
			EXPECT_EQ(Told, Case.Told) << Case.Name;
			Application.ClearKeyboardFocus();
		}
	}
}

TEST_F(ValueWidgetInputTest, AClickedSpinBoxTakesATypedNumberOnEnterAndKeepsItsValueOnEscapeOrText)
{
	FSpinBoxSetup Two;
	Two.Value = 2.0;
	// The slider range tops out at 5 and the value range at 10, so a typed 8 is kept and a typed
	// 80 stops at 10.
	FSpinBoxSetup Ranged = Two;
	Ranged.MinValue = 0.0;
	Ranged.MaxValue = 10.0;
	Ranged.MinSliderValue = 0.0;
	Ranged.MaxSliderValue = 5.0;
	const TArray<FSpinBoxTypingCase> Cases = {
		{ TEXT("the typed number replaces the value's text and Enter commits it"), Two, { TEXT("12.5"), TEXT("[Enter]") }, 12.5,
			{ TEXT("12.5"), TEXT("committed 12.5 OnEnter") } },
		{ TEXT("blanks around a signed number"), Two, { TEXT(" -3 "), TEXT("[Enter]") }, -3.0, { TEXT("-3"), TEXT("committed -3 OnEnter") } },
		{ TEXT("text that holds no number keeps the value"), Two, { TEXT("abc"), TEXT("[Enter]") }, 2.0, {} },
		{ TEXT("nor does a number with an exponent"), Two, { TEXT("1e3"), TEXT("[Enter]") }, 2.0, {} },
		{ TEXT("Escape keeps the value"), Two, { TEXT("7"), TEXT("[Escape]") }, 2.0, {} },
		{ TEXT("BackSpace erases the last character typed"), Two, { TEXT("19"), TEXT("[BackSpace]"), TEXT("[BackSpace]"), TEXT("[BackSpace]"), TEXT("4"), TEXT("[Enter]") },
			4.0, { TEXT("4"), TEXT("committed 4 OnEnter") } },
		{ TEXT("Enter without typing commits the value shown"), Two, { TEXT("[Enter]") }, 2.0, { TEXT("2"), TEXT("committed 2 OnEnter") } },
		{ TEXT("losing focus commits what was typed"), Two, { TEXT("3"), TEXT("[FocusAway]") }, 3.0, { TEXT("3"), TEXT("committed 3 OnUserMovedFocus") } },
		{ TEXT("a typed value is held within the value range, not the slider range"), Ranged, { TEXT("8"), TEXT("[Enter]") }, 8.0,
			{ TEXT("8"), TEXT("committed 8 OnEnter") } },
		{ TEXT("and stops at its end"), Ranged, { TEXT("80"), TEXT("[Enter]") }, 10.0, { TEXT("10"), TEXT("committed 10 OnEnter") } },
	};
	RunTypingCases<float>(Cases);

	// The int32 box cuts -2.9 toward zero, to -2, and holds 99999999999 at the int32 maximum.
	const TArray<FSpinBoxTypingCase> IntegerCases = {
		{ TEXT("a typed fraction is cut toward zero"), Two, { TEXT("-2.9"), TEXT("[Enter]") }, -2.0, { TEXT("-2"), TEXT("committed -2 OnEnter") } },
		{ TEXT("a number past the kind's largest is held there"), Two, { TEXT("99999999999"), TEXT("[Enter]") }, 2147483647.0,
			{ TEXT("2147483647"), TEXT("committed 2147483647 OnEnter") } },
	};
	RunTypingCases<int32>(IntegerCases);
}

TEST_F(ValueWidgetInputTest, ASpinBoxReachedByTheKeyboardStartsTypingAndAPressInItsTextStartsNoDrag)
{
	TArray<FString> Told;
	FSpinBoxSetup Setup;
	Setup.Value = 2.0;
	TSharedRef<SSpinBox<float>> SpinBox = MakeRecordedSpinBox<float>(Setup, Told);
	const FGeometry Geometry = PlacedAt(SpinBoxSize);
	FSlateApplication& Application = FSlateApplication::Get();

	// Before anything has focus, a typed character reaches no widget.
	EXPECT_FALSE(Application.RouteKeyChar(FCharacterEvent('5')).IsEventHandled()) << "no focus, no text";
	// Reaching the box by navigation enters text mode without a click.
	ASSERT_TRUE(Application.SetKeyboardFocus(SpinBox, EFocusCause::Navigation));
	EXPECT_TRUE(SpinBox->IsInTextMode());
	Application.RouteKeyChar(FCharacterEvent('5'));
	// In text mode the press is handled, but the following 50-wide move starts no drag, so the
	// text "5" survives.
	EXPECT_TRUE(Press(SpinBox, Geometry, FVector2D(10.0, 10.0)).IsEventHandled());
	Move(SpinBox, Geometry, FVector2D(10.0, 10.0), FVector2D(60.0, 10.0));
	Release(SpinBox, Geometry, FVector2D(60.0, 10.0));
	EXPECT_TRUE(SpinBox->IsInTextMode());
	Application.RouteKeyChar(FCharacterEvent('1'));
	Application.RouteKeyDown(FKeyEvent(EKeys::Enter));
	// The 5 and 1 typed around the ignored drag commit together as 51.
	EXPECT_EQ(Told, (TArray<FString>{ TEXT("51"), TEXT("committed 51 OnEnter") }));
	// The commit left text mode, so Escape finds nothing to cancel.
	EXPECT_FALSE(Application.RouteKeyDown(FKeyEvent(EKeys::Escape)).IsEventHandled()) << "out of text mode";

	SpinBox->SetEnabled(false);
	// A disabled box does not handle a press.
	EXPECT_FALSE(Press(SpinBox, Geometry, FVector2D(10.0, 10.0)).IsEventHandled());
}

// ---- SExpandableArea ----------------------------------------------------------------------

namespace
{
	// One press and release on an area, its header content or its body content, with whether the
	// area toggles and whether the press is handled.
	struct FAreaClickCase
	{
		const TCHAR* Name;
		// Where the press and the release land: on the area itself, or on its header's or body's
		// content, in the space of the widget they land on (each at its desired size at (100, 50)).
		const TCHAR* On;
		FVector2D Press;
		FVector2D Release;
		bool bToggles;
		bool bPressHandled = true;
		FKey Button = EKeys::LeftMouseButton;
		bool bEnabled = true;
	};
}

TEST_F(ValueWidgetInputTest, AClickOnAnExpandableAreasHeaderTogglesItAndAClickOnItsBodyDoesNot)
{
	// The header row is 16 high: its 10-high content or the 12-high arrow, with 2 above and below.
	const FAreaClickCase Cases[] = {
		{ TEXT("the header's left end, over the arrow"), TEXT("area"), FVector2D(5.0, 5.0), FVector2D(5.0, 5.0), true },
		{ TEXT("the header's right end"), TEXT("area"), FVector2D(60.0, 15.0), FVector2D(60.0, 15.0), true },
		{ TEXT("pressed on the header, let go on the body"), TEXT("area"), FVector2D(5.0, 5.0), FVector2D(5.0, 30.0), false },
		{ TEXT("the body"), TEXT("area"), FVector2D(5.0, 30.0), FVector2D(5.0, 30.0), false, false },
		{ TEXT("the right button"), TEXT("area"), FVector2D(5.0, 5.0), FVector2D(5.0, 5.0), false, false, EKeys::RightMouseButton },
		{ TEXT("a disabled area"), TEXT("area"), FVector2D(5.0, 5.0), FVector2D(5.0, 5.0), false, false, EKeys::LeftMouseButton, false },
		{ TEXT("the header's content, which leaves the click to the area"), TEXT("header"), FVector2D(1.0, 1.0), FVector2D(1.0, 1.0), true },
		{ TEXT("the body's content"), TEXT("body"), FVector2D(1.0, 1.0), FVector2D(1.0, 1.0), false, false },
	};
	// The area starts expanded, so one toggle reports false and leaves it collapsed.
	for (const FAreaClickCase& Case : Cases)
	{
		TArray<bool> Told;
		// Fixed-size spacers give the header and body known desired sizes for the 16-high header
		// row.
		TSharedRef<SWidget> Header = SNew(SSpacer).Size(FVector2D(40.0, 10.0));
		TSharedRef<SWidget> Body = SNew(SSpacer).Size(FVector2D(40.0, 30.0));
		TSharedRef<SExpandableArea> Area = SNew(SExpandableArea)
			.HeaderContent()[Header]
			.BodyContent()[Body]
			.OnAreaExpansionChanged_Lambda([&Told](bool bExpanded) { Told.Add(bExpanded); });
		Area->SetEnabled(Case.bEnabled);
		// Routing to the header or body content tests that the event bubbles from the content up
		// to the area.
		const TSharedRef<SWidget> Target = FString(Case.On) == TEXT("header") ? Header : (FString(Case.On) == TEXT("body") ? Body : TSharedRef<SWidget>(Area));
		// The target is placed at its own desired size, so Press and Release coordinates are local
		// to whichever widget is clicked.
		const FGeometry Geometry = PlacedAt(Target->GetDesiredSize());

		EXPECT_EQ(Press(Target, Geometry, Case.Press, Case.Button).IsEventHandled(), Case.bPressHandled) << Case.Name;
		// The release is always sent, even when the press was not handled, so a release alone must
		// not toggle.
		Release(Target, Geometry, Case.Release, Case.Button);
		// Told only ever holds false here: one toggle away from the expanded start, or nothing.
		EXPECT_EQ(Told, Case.bToggles ? TArray<bool>{ false } : TArray<bool>()) << Case.Name;
		EXPECT_EQ(Area->IsExpanded(), !Case.bToggles) << Case.Name;
	}
}
