#include "Dialogs/DlgPickPath.h"
#include "Dialogs/PathPickerAnswers.h"

namespace
{
	TPathPickerAnswers<SDlgPickPath::FShownPicker>& Answers()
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
	const TOptional<FString> Answer = Answers().Take(TEXT("path picker"), GetTitle().ToString());
	Answers().Shown.Add({ GetTitle().ToString(), Path.ToString(), Answer });
	if (!Answer.IsSet())
	{
		return EAppReturnType::Cancel;
	}
	Path = FText::FromString(Answer.GetValue());
	return EAppReturnType::Ok;
}

void SDlgPickPath::QueueAnswer(const TOptional<FString>& Answer)
{
	Answers().Queue.Add(Answer);
}

const TArray<SDlgPickPath::FShownPicker>& SDlgPickPath::GetShownPickers()
{
	return Answers().Shown;
}

void SDlgPickPath::ResetStandIn()
{
	Answers().Reset();
}
