/*
 * Turns text values from the widget JSON into engine enum values for fill type, alignment,
 * justification, orientation, splitter resize mode, text wrapping and visibility. Each parser
 * passes MatchName a list of accepted spellings, often a full enum name plus a short form, and
 * returns success as a bool. The parsers differ at the edges. ParseBarFillType alone writes no
 * default before matching. Some accept a non-string value unchanged, while others read it through
 * AsString. An unknown name logs a Mimic error and returns false, except in ParseJustification,
 * which accepts it as Left.
 */
#include "Mimic/MimicParsers.h"
#include "Mimic/MimicLog.h"
#include <initializer_list>

namespace
{
	// An accepted spelling and the enum value it selects, built inline as the lists passed to
	// MatchName.
	template <typename EnumType>
	struct FNamedValue
	{
		const TCHAR* Name;
		EnumType Value;
	};

	// The value of the first name equal to the text, ignoring case; false when none is.
	template <typename EnumType>
	bool MatchName(const FString& Text, std::initializer_list<FNamedValue<EnumType>> Names, EnumType& OutValue)
	{
		// FString equality ignores case, so "left" matches "Left"; the order only matters if a
		// name repeats.
		for (const FNamedValue<EnumType>& Named : Names)
		{
			if (Text == Named.Name)
			{
				OutValue = Named.Value;
				return true;
			}
		}
		return false;
	}
}

bool ParseBarFillType(TSharedPtr<FJsonValue> JsonValue, EProgressBarFillType::Type& OutFillType)
{
	// A non-string value counts as success. This includes the null that a mistyped field arrives
	// as. The output is left as the caller set it.
	if (JsonValue->Type != EJson::String)
	{
		return true;
	}
	// No default is written first, so on an unknown name OutFillType also keeps the caller's
	// value.
	if (MatchName<EProgressBarFillType::Type>(JsonValue->AsString(), {
			{ TEXT("LeftToRight"), EProgressBarFillType::LeftToRight },
			{ TEXT("RightToLeft"), EProgressBarFillType::RightToLeft },
			{ TEXT("FillFromCenter"), EProgressBarFillType::FillFromCenter },
			{ TEXT("TopToBottom"), EProgressBarFillType::TopToBottom },
			{ TEXT("BottomToTop"), EProgressBarFillType::BottomToTop },
		}, OutFillType))
	{
		return true;
	}
	UE_LOG(Mimic, Error, TEXT("ParseBarFillType Type Error, need String:  LeftToRight/RightToLeft/FillFromCenter/TopToBottom/BottomToTop/UseMaterial"));
	return false;
}

bool ParseHAlign(TSharedPtr<FJsonValue> JsonValue, EHorizontalAlignment& OutAlignment)
{
	// Written before matching, so a false return still leaves Fill. The text comes through
	// AsString, so a non-string value is matched rather than skipped as in ParseBarFillType.
	OutAlignment = HAlign_Fill;
	if (MatchName<EHorizontalAlignment>(JsonValue->AsString(), {
			{ TEXT("HAlign_Fill"), HAlign_Fill }, { TEXT("Fill"), HAlign_Fill },
			{ TEXT("HAlign_Left"), HAlign_Left }, { TEXT("Left"), HAlign_Left },
			{ TEXT("HAlign_Center"), HAlign_Center }, { TEXT("Center"), HAlign_Center },
			{ TEXT("HAlign_Right"), HAlign_Right }, { TEXT("Right"), HAlign_Right },
		}, OutAlignment))
	{
		return true;
	}
	UE_LOG(Mimic, Error, TEXT("ParseOrientation ParseHAlign Type Error, need String:  Fill/Left/Center/Right"));
	return false;
}

bool ParseVAlign(TSharedPtr<FJsonValue> JsonValue, EVerticalAlignment& OutAlignment)
{
	// Written first, so an unknown name returns false with the output at Fill.
	OutAlignment = VAlign_Fill;
	// "VHAlign_Fill" is an old misspelling that tool files still use; "VAlign_Fill" is the proper name.
	if (MatchName<EVerticalAlignment>(JsonValue->AsString(), {
			{ TEXT("VHAlign_Fill"), VAlign_Fill }, { TEXT("VAlign_Fill"), VAlign_Fill }, { TEXT("Fill"), VAlign_Fill },
			{ TEXT("VAlign_Top"), VAlign_Top }, { TEXT("Top"), VAlign_Top },
			{ TEXT("VAlign_Center"), VAlign_Center }, { TEXT("Center"), VAlign_Center },
			{ TEXT("VAlign_Bottom"), VAlign_Bottom }, { TEXT("Bottom"), VAlign_Bottom },
		}, OutAlignment))
	{
		return true;
	}
	UE_LOG(Mimic, Error, TEXT("ParseVAlign Type Error, need String:  Fill/Top/Center/Bottom"));
	return false;
}

bool ParseJustification(TSharedPtr<FJsonValue> JsonValue, ETextJustify::Type& OutJustification)
{
	OutJustification = ETextJustify::Left;
	FString Text;
	// A non-string value fails here without a log and leaves the output at Left.
	if (!JsonValue->TryGetString(Text))
	{
		return false;
	}
	// The match result is ignored: "Center" and "Right" select those, and any other text, "Left"
	// or unknown, keeps Left and still returns true.
	MatchName<ETextJustify::Type>(Text, {
		{ TEXT("Center"), ETextJustify::Center },
		{ TEXT("Right"), ETextJustify::Right },
	}, OutJustification);
	return true;
}

bool ParseOrientation(TSharedPtr<FJsonValue> JsonValue, EOrientation& OutOrientation)
{
	OutOrientation = Orient_Horizontal;
	const FString Text = JsonValue->AsString();
	// Horizontal is already the output, so these whole-text matches return without a write.
	if (Text == TEXT("Orient_Horizontal") || Text == TEXT("Horizontal"))
	{
		return true;
	}
	// Any text that mentions vertical counts, "Orient_Vertical" included.
	if (Text.Contains(TEXT("Vertical"), ESearchCase::IgnoreCase))
	{
		OutOrientation = Orient_Vertical;
		return true;
	}
	UE_LOG(Mimic, Error, TEXT("ParseOrientation JsonValue Type Error, need String:  Horizontal or Vertical"));
	return false;
}

bool ParseResizeMode(TSharedPtr<FJsonValue> JsonValue, ESplitterResizeMode::Type& OutResizeMode)
{
	OutResizeMode = ESplitterResizeMode::FixedPosition;
	// Non-string input succeeds with FixedPosition, the value just written.
	if (JsonValue->Type != EJson::String)
	{
		return true;
	}
	if (MatchName<ESplitterResizeMode::Type>(JsonValue->AsString(), {
			{ TEXT("FixedPosition"), ESplitterResizeMode::FixedPosition },
			{ TEXT("FixedSize"), ESplitterResizeMode::FixedSize },
			{ TEXT("Fill"), ESplitterResizeMode::Fill },
		}, OutResizeMode))
	{
		return true;
	}
	UE_LOG(Mimic, Error, TEXT("ResizeMode Type Error, need String:  FixedPosition/FixedSize/Fill"));
	return false;
}

bool ParseTextWrappingPolicy(TSharedPtr<FJsonValue> JsonValue, ETextWrappingPolicy& OutPolicy)
{
	OutPolicy = ETextWrappingPolicy::DefaultWrapping;
	// Non-string input succeeds with DefaultWrapping, the value just written.
	if (JsonValue->Type != EJson::String)
	{
		return true;
	}
	// Both the full enum names and the short forms "PerCharacter" and "Default" are accepted.
	if (MatchName<ETextWrappingPolicy>(JsonValue->AsString(), {
			{ TEXT("AllowPerCharacterWrapping"), ETextWrappingPolicy::AllowPerCharacterWrapping },
			{ TEXT("PerCharacter"), ETextWrappingPolicy::AllowPerCharacterWrapping },
			{ TEXT("DefaultWrapping"), ETextWrappingPolicy::DefaultWrapping },
			{ TEXT("Default"), ETextWrappingPolicy::DefaultWrapping },
		}, OutPolicy))
	{
		return true;
	}
	UE_LOG(Mimic, Error, TEXT("ParseTextWrappingPolicy Type Error, need String:  AllowPerCharacterWrapping/DefaultWrapping"));
	return false;
}

bool ParseVisibility(TSharedPtr<FJsonValue> JsonValue, EVisibility& OutVisibility)
{
	OutVisibility = EVisibility::Visible;
	// Whole-name equality only, so "Visible" never matches "SelfHitTestInvisible". Any other text
	// returns false with the output left at Visible.
	if (MatchName<EVisibility>(JsonValue->AsString(), {
			{ TEXT("Visible"), EVisibility::Visible },
			{ TEXT("Collapsed"), EVisibility::Collapsed },
			{ TEXT("Hidden"), EVisibility::Hidden },
			{ TEXT("HitTestInvisible"), EVisibility::HitTestInvisible },
			{ TEXT("SelfHitTestInvisible"), EVisibility::SelfHitTestInvisible },
		}, OutVisibility))
	{
		return true;
	}
	UE_LOG(Mimic, Error, TEXT("ParseVisibility Type Error, need String:  Visible/Collapsed/Hidden/HitTestInvisible/SelfHitTestInvisible"));
	return false;
}
