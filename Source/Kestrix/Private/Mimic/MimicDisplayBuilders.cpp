/*
 * Builds display widgets (a text block, progress bar, throbber and details view) from their JSON
 * widget objects. The builders read construction-time settings from the object, give any absent or
 * unreadable setting a fixed default, and return the new widget. The name tables at the top map
 * accepted spellings of the throbber animation and the details name area onto engine enum values,
 * matched without regard to case.
 */
#include "Mimic/MimicWidgetBuilders.h"
#include "Mimic/MimicParsers.h"
#include "Modules/ModuleManager.h"
#include "PropertyEditorModule.h"
#include "Widgets/Images/SThrobber.h"
#include "Widgets/Notifications/SProgressBar.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// Pairs an accepted spelling with the throbber animation it selects; ReadThrobberAnimation
	// scans these in order.
	struct FNamedThrobberAnimation
	{
		const TCHAR* Name;
		SThrobber::EAnimation Animation;
	};

	// Spellings for the "Animate" key, compared as whole texts, so "vertical" selects Vertical and
	// never VerticalAndOpacity.
	const FNamedThrobberAnimation ThrobberAnimations[] = {
		{ TEXT("All"), SThrobber::All },
		{ TEXT("Vertical"), SThrobber::Vertical },
		{ TEXT("Horizontal"), SThrobber::Horizontal },
		{ TEXT("Opacity"), SThrobber::Opacity },
		{ TEXT("VerticalAndOpacity"), SThrobber::VerticalAndOpacity },
		{ TEXT("None"), SThrobber::None },
	};

	// The animation named by "Animate", ignoring case; All for an absent or unknown name.
	SThrobber::EAnimation ReadThrobberAnimation(const TSharedPtr<FJsonObject>& WidgetObject)
	{
		FString AnimationName;
		// A missing or non-string "Animate" fails this read and falls through to All, the same as
		// an unknown name.
		if (WidgetObject->TryGetStringField(TEXT("Animate"), AnimationName))
		{
			for (const FNamedThrobberAnimation& Named : ThrobberAnimations)
			{
				if (AnimationName.Equals(Named.Name, ESearchCase::IgnoreCase))
				{
					return Named.Animation;
				}
			}
		}
		return SThrobber::All;
	}

	struct FNamedNameAreaSettings
	{
		const TCHAR* Name;
		FDetailsViewArgs::ENameAreaSettings Settings;
	};

	// Accepted texts for "NameAreaSettings"; any text outside these four takes the actors fallback
	// in ReadNameAreaSettings.
	const FNamedNameAreaSettings NameAreaSettings[] = {
		{ TEXT("HideNameArea"), FDetailsViewArgs::HideNameArea },
		{ TEXT("ObjectsUseNameArea"), FDetailsViewArgs::ObjectsUseNameArea },
		{ TEXT("ActorsUseNameArea"), FDetailsViewArgs::ActorsUseNameArea },
		{ TEXT("ComponentsAndActorsUseNameArea"), FDetailsViewArgs::ComponentsAndActorsUseNameArea },
	};

	// The name area shown for objects when "NameAreaSettings" is absent or unreadable as text,
	// for actors only when its text names none of the four settings.
	FDetailsViewArgs::ENameAreaSettings ReadNameAreaSettings(const TSharedPtr<FJsonObject>& WidgetObject)
	{
		FString SettingName;
		if (!WidgetObject->TryGetStringField(TEXT("NameAreaSettings"), SettingName))
		{
			return FDetailsViewArgs::ObjectsUseNameArea;
		}
		for (const FNamedNameAreaSettings& Named : NameAreaSettings)
		{
			if (SettingName.Equals(Named.Name, ESearchCase::IgnoreCase))
			{
				return Named.Settings;
			}
		}
		return FDetailsViewArgs::ActorsUseNameArea;
	}

	// The boolean at Key, or bDefault when the key is absent or unreadable as a boolean, since
	// bValue starts as the default.
	bool ReadSwitch(const TSharedPtr<FJsonObject>& WidgetObject, const TCHAR* Key, bool bDefault)
	{
		bool bValue = bDefault;
		WidgetObject->TryGetBoolField(Key, bValue);
		return bValue;
	}
}

// Reads nothing from WidgetObject, so the block starts with the default text block arguments.
TSharedRef<SWidget> ParseSTextBlock(TSharedPtr<FJsonObject> WidgetObject)
{
	return SNew(STextBlock);
}

TSharedRef<SWidget> ParseSProgressBar(TSharedPtr<FJsonObject> WidgetObject)
{
	EProgressBarFillType::Type FillType = EProgressBarFillType::LeftToRight;
	// Without the key the fill stays LeftToRight; ParseBarFillType writes only on a match, so an
	// unknown or non-string value also leaves LeftToRight.
	if (WidgetObject->HasField(TEXT("FillType")))
	{
		// Read as a string: a value of another kind reaches the parser as null, reported by the JSON module.
		ParseBarFillType(WidgetObject->GetField<EJson::String>(TEXT("FillType")), FillType);
	}
	// Always given, so that the bar never shows the undetermined-progress animation.
	float Percent = 0.0f;
	// A missing or non-numeric "Percent" keeps 0, an empty bar; a value of 0.25 fills a quarter of
	// it.
	WidgetObject->TryGetNumberField(TEXT("Percent"), Percent);
	return SNew(SProgressBar).BarFillType(FillType).Percent(TOptional<float>(Percent));
}

TSharedRef<SWidget> ParseSThrobber(TSharedPtr<FJsonObject> WidgetObject)
{
	int32 NumPieces = 3;
	// Three pieces unless "NumPieces" holds a number.
	WidgetObject->TryGetNumberField(TEXT("NumPieces"), NumPieces);
	return SNew(SThrobber).NumPieces(NumPieces).Animate(ReadThrobberAnimation(WidgetObject));
}

TSharedRef<SWidget> ParseSDetailsView(TSharedPtr<FJsonObject> WidgetObject)
{
	// Only the six settings below come from the object; every other details view argument keeps
	// its engine default. Search is the only switch that defaults to on.
	FDetailsViewArgs DetailsViewArgs;
	DetailsViewArgs.bLockable = ReadSwitch(WidgetObject, TEXT("bLockable"), false);
	DetailsViewArgs.bUpdatesFromSelection = ReadSwitch(WidgetObject, TEXT("bUpdatesFromSelection"), false);
	DetailsViewArgs.bAllowSearch = ReadSwitch(WidgetObject, TEXT("bAllowSearch"), true);
	DetailsViewArgs.NameAreaSettings = ReadNameAreaSettings(WidgetObject);
	DetailsViewArgs.bHideSelectionTip = ReadSwitch(WidgetObject, TEXT("bHideSelectionTip"), false);
	DetailsViewArgs.bSearchInitialKeyFocus = ReadSwitch(WidgetObject, TEXT("bSearchInitialKeyFocus"), false);

	// The checked load asserts if the PropertyEditor module cannot be loaded, so this builder
	// needs that editor module to be available.
	FPropertyEditorModule& PropertyEditor = FModuleManager::LoadModuleChecked<FPropertyEditorModule>(TEXT("PropertyEditor"));
	return PropertyEditor.CreateDetailView(DetailsViewArgs);
}
