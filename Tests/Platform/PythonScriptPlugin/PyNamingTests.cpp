/*
 * Pins the script names that the Python plugin derives from reflected names. Names become snake
 * case split at case changes, with acronyms kept whole. Enum entries get an upper-case form, and a
 * bool's b prefix is dropped from property names. Each case pairs an input name with its exact
 * expected output.
 */
#include "PyNaming.h"
#include "UObject/UnrealType.h"
#include <gtest/gtest.h>

// The names scripts see for reflected names.
TEST(PyNaming, SplitsWordsAtCaseChangesAndKeepsAcronymsTogether)
{
	// Digits stay with the word before them (Texture2D gives texture2d), Class, a Python keyword,
	// gets a trailing underscore, and a leading digit gets a leading underscore (_2d_size).
	const struct { const TCHAR* Name; const TCHAR* Expected; } Cases[] = {
		{ TEXT("GetBoolProperty"), TEXT("get_bool_property") },
		{ TEXT("GuidFromString"), TEXT("guid_from_string") },
		{ TEXT("AddFlag"), TEXT("add_flag") },
		{ TEXT("GetHLSLCode"), TEXT("get_hlsl_code") },
		{ TEXT("ID"), TEXT("id") },
		{ TEXT("InGuidStr"), TEXT("in_guid_str") },
		{ TEXT("Texture2DFromFile"), TEXT("texture2d_from_file") },
		{ TEXT("GetVector2D"), TEXT("get_vector2d") },
		{ TEXT("K2_GetValue"), TEXT("k2_get_value") },
		{ TEXT("OldValue_DEPRECATED"), TEXT("old_value_deprecated") },
		{ TEXT("X"), TEXT("x") },
		{ TEXT("Class"), TEXT("class_") },
		{ TEXT("2DSize"), TEXT("_2d_size") },
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(PythonizeName(Case.Name).ToStd(), std::string(Case.Expected)) << Case.Name;
	}
}

TEST(PyNaming, UpperCaseForEnumEntries)
{
	EXPECT_EQ(PythonizeName(TEXT("SlowMotion"), EPyNameCase::Upper).ToStd(), "SLOW_MOTION");
	EXPECT_EQ(PythonizeName(TEXT("HDRBlend"), EPyNameCase::Upper).ToStd(), "HDR_BLEND");
}

TEST(PyNaming, BoolPropertiesLoseTheirPrefixOthersKeepIt)
{
	// A bool named b followed by an upper-case letter loses the b; an int named bCount keeps it,
	// and bonus, with a lower-case letter after the b, stays whole.
	FBoolProperty Flag(FFieldVariant(), FName(TEXT("bIsUVsValid")), RF_NoFlags);
	FIntProperty Count(FFieldVariant(), FName(TEXT("bCount")), RF_NoFlags);
	FBoolProperty Plain(FFieldVariant(), FName(TEXT("bonus")), RF_NoFlags);
	EXPECT_EQ(PythonizePropertyName(&Flag).ToStd(), "is_u_vs_valid");
	EXPECT_EQ(PythonizePropertyName(&Count).ToStd(), "b_count");
	EXPECT_EQ(PythonizePropertyName(&Plain).ToStd(), "bonus");
}
