// The data object's functions that read and move the scroll position of a named scroll box or
// multi-line text box, and push, pop, count and clear the crumbs of a named string breadcrumb trail.
// Each finds its widget directly among the named widgets and reports a missing name with its own
// line; after a failure the widget is unchanged and the result is neutral.
#include "Mimic/MimicData.h"
#include "Kestrix.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/Navigation/SBreadcrumbTrail.h"

namespace
{
	using SStringBreadcrumbTrail = SBreadcrumbTrail<FString>;

	// The trail with string crumbs named AkaName. A missing name is logged; a widget of another kind,
	// an integer trail included, is never treated as a string trail and is passed over silently.
	TSharedPtr<SStringBreadcrumbTrail> FindStringBreadcrumbTrail(const UMimicData& Data, FName AkaName)
	{
		const TSharedPtr<SWidget> Widget = Data.FindNamedWidget(AkaName);
		if (!Widget)
		{
			UE_LOG(VadadiDO, Log, TEXT("Can't find SBreadcrumb with Aka name: %s"), *AkaName.ToString());
			return nullptr;
		}
		return CastWidget<SStringBreadcrumbTrail>(Widget);
	}
}

bool UMimicData::ScrollTo(FName AkaName, int32 LineIndex, int32 Offset)
{
	const TSharedPtr<SWidget> Widget = FindNamedWidget(AkaName);
	if (!Widget)
	{
		UE_LOG(VadadiDO, Log, TEXT("'ScrollTo failed', can't find Widget: %s"), *AkaName.ToString());
		return false;
	}
	const TSharedPtr<SMultiLineEditableTextBox> TextBox = CastWidget<SMultiLineEditableTextBox>(Widget);
	if (!TextBox)
	{
		UE_LOG(VadadiDO, Log, TEXT("'ScrollTo failed', Widget is not a SMultiLineEditableTextBox: %s"), *Widget->GetTypeAsString());
		return false;
	}
	if (LineIndex < 0)
	{
		TextBox->ScrollTo(ETextLocation::EndOfDocument);
	}
	else
	{
		TextBox->ScrollTo(FTextLocation(LineIndex, Offset));
	}
	return true;
}

bool UMimicData::SetScrollBoxOffset(FName AkaName, float Offset)
{
	const TSharedPtr<SWidget> Widget = FindNamedWidget(AkaName);
	if (!Widget)
	{
		UE_LOG(VadadiDO, Log, TEXT("SetScrollBoxOffset--- failed, can't find Widget: %s"), *AkaName.ToString());
		return false;
	}
	const TSharedPtr<SScrollBox> ScrollBox = CastWidget<SScrollBox>(Widget);
	if (!ScrollBox)
	{
		UE_LOG(VadadiDO, Log, TEXT("'SetScrollBoxOffset failed', Widget is not a SScrollBox: %s"), *Widget->GetTypeAsString());
		return false;
	}
	ScrollBox->SetScrollOffset(Offset);
	return true;
}

TMap<FString, float> UMimicData::GetScrollBoxOffsets(FName AkaName)
{
	TMap<FString, float> Offsets;
	const TSharedPtr<SWidget> Widget = FindNamedWidget(AkaName);
	if (!Widget)
	{
		UE_LOG(VadadiDO, Log, TEXT("GetScrollBoxOffsets failed, can't find Widget: %s"), *AkaName.ToString());
		return Offsets;
	}
	const TSharedPtr<SScrollBox> ScrollBox = CastWidget<SScrollBox>(Widget);
	if (!ScrollBox)
	{
		UE_LOG(VadadiDO, Log, TEXT("'GetScrollBoxOffsets failed', Widget is not a SScrollBox: %s"), *Widget->GetTypeAsString());
		return Offsets;
	}
	const float ScrollOffset = ScrollBox->GetScrollOffset();
	const float ViewFraction = ScrollBox->GetViewFraction();
	const float ViewOffsetFraction = ScrollBox->GetViewOffsetFraction();
	const float ScrollOffsetOfEnd = ScrollBox->GetScrollOffsetOfEnd();
	Offsets.Add(TEXT("Offset"), ScrollOffset);
	Offsets.Add(TEXT("ViewFraction"), ViewFraction);
	Offsets.Add(TEXT("ViewOffsetFraction"), ViewOffsetFraction);
	Offsets.Add(TEXT("ScrollOffsetOfEnd"), ScrollOffsetOfEnd);
	UE_LOG(VadadiDO, Log, TEXT("LogScrollBox: offset %f, viewFraction: %f, viewOffsetFraction: %f, ScrollOffsetOfEnd: %f"),
		ScrollOffset, ViewFraction, ViewOffsetFraction, ScrollOffsetOfEnd);
	return Offsets;
}

void UMimicData::PushBreadcrumb_String(FName AkaName, FString CrumbText, FString NewCrumbData)
{
	if (const TSharedPtr<SStringBreadcrumbTrail> Trail = FindStringBreadcrumbTrail(*this, AkaName))
	{
		Trail->PushCrumb(FText::FromString(CrumbText), NewCrumbData);
	}
}

FString UMimicData::PopBreadcrumb_String(FName AkaName)
{
	const TSharedPtr<SStringBreadcrumbTrail> Trail = FindStringBreadcrumbTrail(*this, AkaName);
	// The trail's own pop requires a crumb: an empty trail gives an empty string.
	if (!Trail || !Trail->HasCrumbs())
	{
		return FString();
	}
	return Trail->PopCrumb();
}

int32 UMimicData::GetBreadcrumbsCount_String(FName AkaName)
{
	const TSharedPtr<SStringBreadcrumbTrail> Trail = FindStringBreadcrumbTrail(*this, AkaName);
	return Trail ? Trail->NumCrumbs() : -1;
}

void UMimicData::ClearBreadcrumbs_String(FName AkaName, bool bPopAllCrumbsToClear)
{
	if (const TSharedPtr<SStringBreadcrumbTrail> Trail = FindStringBreadcrumbTrail(*this, AkaName))
	{
		Trail->ClearCrumbs(bPopAllCrumbsToClear);
	}
}
