/*
 * Asset path dialog whose ShowModal opens no window. Each call takes the oldest answer from a
 * process-wide TPathPickerAnswers queue and records the picker as shown. QueueAnswer feeds that
 * queue, GetShownPickers reports what was shown, and ResetStandIn clears both. The chosen path is
 * kept split into a folder and an asset name.
 */
#include "Dialogs/DlgPickAssetPath.h"
#include "Dialogs/PathPickerAnswers.h"

namespace
{
	TPathPickerAnswers<SDlgPickAssetPath::FShownPicker>& AssetPathPickerAnswers()
	{
		static TPathPickerAnswers<SDlgPickAssetPath::FShownPicker> Instance;
		return Instance;
	}
}

void SDlgPickAssetPath::Construct(const FArguments& InArgs)
{
	bAllowReadOnlyFolders = InArgs._AllowReadOnlyFolders;
	DefaultAssetPath = InArgs._DefaultAssetPath.ToString();
	SetFullAssetPath(DefaultAssetPath);
	SWindow::Construct(SWindow::FArguments().Title(InArgs._Title).SizingRule(ESizingRule::UserSized).ClientSize(FVector2D(450.0, 450.0)));
}

EAppReturnType::Type SDlgPickAssetPath::ShowModal()
{
	// The queue is consumed before the record is added, so the record holds the answer given; the
	// answer is unset when Cancel is returned.
	const TOptional<FString> Answer = AssetPathPickerAnswers().Take(TEXT("asset path picker"), GetTitle().ToString());
	AssetPathPickerAnswers().Shown.Add({ GetTitle().ToString(), DefaultAssetPath, bAllowReadOnlyFolders, Answer });
	if (!Answer.IsSet())
	{
		return EAppReturnType::Cancel;
	}
	SetFullAssetPath(Answer.GetValue());
	return EAppReturnType::Ok;
}

FText SDlgPickAssetPath::GetFullAssetPath() const
{
	// With no asset name, the folder alone is the full path.
	if (AssetName.IsEmpty())
	{
		return AssetPath;
	}
	return FText::FromString(AssetPath.ToString() / AssetName.ToString());
}

void SDlgPickAssetPath::SetFullAssetPath(const FString& FullAssetPath)
{
	FString Folder;
	FString Name;
	// Splits at the last slash, so "/Game/Maps/Level" gives folder "/Game/Maps" and name "Level".
	// A path without a slash becomes the name, with an empty folder.
	if (!FullAssetPath.Split(TEXT("/"), &Folder, &Name, ESearchCase::CaseSensitive, ESearchDir::FromEnd))
	{
		Name = FullAssetPath;
	}
	AssetPath = FText::FromString(Folder);
	AssetName = FText::FromString(Name);
}

void SDlgPickAssetPath::QueueAnswer(const TOptional<FString>& Answer)
{
	AssetPathPickerAnswers().Queue.Add(Answer);
}

const TArray<SDlgPickAssetPath::FShownPicker>& SDlgPickAssetPath::GetShownPickers()
{
	return AssetPathPickerAnswers().Shown;
}

void SDlgPickAssetPath::ResetStandIn()
{
	AssetPathPickerAnswers().Reset();
}
