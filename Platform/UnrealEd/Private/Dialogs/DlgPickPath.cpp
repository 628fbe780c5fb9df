/*
 * Path dialog answered from its own process-wide queue, separate from the asset path picker's.
 * ShowModal takes the oldest queued answer and records the title, prior path and answer. When an
 * answer is given, it is stored as the new Path.
 */
#include "Dialogs/DlgPickPath.h"
#include "Dialogs/PathPickerAnswers.h"

namespace
{
	TPathPickerAnswers<SDlgPickPath::FShownPicker>& PathPickerAnswers()
	{
		static TPathPickerAnswers<SDlgPickPath::FShownPicker> Instance;
		return Instance;
	}
}

void SDlgPickPath::Construct(const FArguments& InArgs)
{
	Path = InArgs._DefaultPath;
	SWindow::Construct(SWindow::FArguments().Title(InArgs._Title).SizingRule(ESizingRule::UserSized).ClientSize(FVector2D(450.0, 450.0)));
}

EAppReturnType::Type SDlgPickPath::ShowModal()
{
	const TOptional<FString> Answer = PathPickerAnswers().Take(TEXT("path picker"), GetTitle().ToString());
	// Path is recorded before it is replaced, so the record shows the path the picker opened with.
	PathPickerAnswers().Shown.Add({ GetTitle().ToString(), Path.ToString(), Answer });
	if (!Answer.IsSet())
	{
		return EAppReturnType::Cancel;
	}
	// On Cancel, Path keeps its earlier value.
	Path = FText::FromString(Answer.GetValue());
	return EAppReturnType::Ok;
}

void SDlgPickPath::QueueAnswer(const TOptional<FString>& Answer)
{
	PathPickerAnswers().Queue.Add(Answer);
}

const TArray<SDlgPickPath::FShownPicker>& SDlgPickPath::GetShownPickers()
{
	return PathPickerAnswers().Shown;
}

void SDlgPickPath::ResetStandIn()
{
	PathPickerAnswers().Reset();
}
