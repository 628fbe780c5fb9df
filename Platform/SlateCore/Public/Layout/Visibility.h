#pragma once
#include "CoreMinimal.h"

// Whether a widget is drawn, takes up space and receives the pointer; used through
// its named constants only.
struct SLATECORE_API EVisibility
{
	static const EVisibility Visible;
	static const EVisibility Collapsed;
	static const EVisibility Hidden;
	static const EVisibility HitTestInvisible;
	static const EVisibility SelfHitTestInvisible;
	static const EVisibility All;

	EVisibility() : Value(VisibleBits) {}

	bool operator==(const EVisibility& Other) const { return Value == Other.Value; }
	bool operator!=(const EVisibility& Other) const { return Value != Other.Value; }

	// Drawn on screen (Visible, HitTestInvisible, SelfHitTestInvisible).
	bool IsVisible() const { return (Value & DrawnBit) != 0; }
	// The widget itself takes pointer input.
	bool IsHitTestVisible() const { return (Value & SelfHitBit) != 0; }
	// Its children may take pointer input.
	bool AreChildrenHitTestVisible() const { return (Value & ChildrenHitBit) != 0; }
	FString ToString() const;

private:
	enum : uint8
	{
		DrawnBit = 1 << 0,
		SelfHitBit = 1 << 1,
		ChildrenHitBit = 1 << 2,
		LayoutBit = 1 << 3,
		CollapsedBits = 0,
		HiddenBits = LayoutBit,
		HitTestInvisibleBits = DrawnBit | LayoutBit,
		SelfHitTestInvisibleBits = DrawnBit | LayoutBit | ChildrenHitBit,
		VisibleBits = DrawnBit | LayoutBit | ChildrenHitBit | SelfHitBit,
		AllBits = 0xff,
	};
	explicit EVisibility(uint8 InValue) : Value(InValue) {}
	uint8 Value;
};
