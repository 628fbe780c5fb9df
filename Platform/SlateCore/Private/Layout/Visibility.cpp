/*
 * Defines the named visibility constants from their bit patterns and turns a value into its name
 * for logs and dumps.
 */
#include "Layout/Visibility.h"

const EVisibility EVisibility::Visible(EVisibility::VisibleBits);
const EVisibility EVisibility::Collapsed(EVisibility::CollapsedBits);
const EVisibility EVisibility::Hidden(EVisibility::HiddenBits);
const EVisibility EVisibility::HitTestInvisible(EVisibility::HitTestInvisibleBits);
const EVisibility EVisibility::SelfHitTestInvisible(EVisibility::SelfHitTestInvisibleBits);
const EVisibility EVisibility::All(EVisibility::AllBits);

FString EVisibility::ToString() const
{
	switch (Value)
	{
	case VisibleBits: return TEXT("Visible");
	case CollapsedBits: return TEXT("Collapsed");
	case HiddenBits: return TEXT("Hidden");
	case HitTestInvisibleBits: return TEXT("HitTestInvisible");
	case SelfHitTestInvisibleBits: return TEXT("SelfHitTestInvisible");
	// Any value that is not one of the five named patterns, AllBits included, is printed as "All".
	default: return TEXT("All");
	}
}
