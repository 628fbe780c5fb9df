/*
 * Pins FLinearColor's conversion from 8-bit FColor against a table of sRGB-decoded values. It also
 * checks that channels stay separate, that alpha is only divided by 255, and that
 * ReinterpretAsLinear bypasses the curve.
 */
#include "CoreTestHelpers.h"

namespace
{
	struct FChannelCase
	{
		uint8 Byte;
		float Linear;
	};

	// The sRGB curve: a straight segment up to 10/255, the 2.4 power above it.
	const FChannelCase SRGBChannels[] = {
		{ 0, 0.0f },
		{ 10, 0.0030353f },
		{ 11, 0.0033465f },
		{ 44, 0.0251869f },
		{ 128, 0.2158605f },
		{ 239, 0.8631572f },
		{ 255, 1.0f },
	};
}

TEST(LinearColorFromColor, DecodesEachColourChannelWithTheSRGBCurve)
{
	for (const FChannelCase& Case : SRGBChannels)
	{
		const FLinearColor Color(FColor(Case.Byte, Case.Byte, Case.Byte, 255));
		EXPECT_NEAR(Color.R, Case.Linear, 1e-6f) << int(Case.Byte);
		EXPECT_NEAR(Color.G, Case.Linear, 1e-6f) << int(Case.Byte);
		EXPECT_NEAR(Color.B, Case.Linear, 1e-6f) << int(Case.Byte);
	}
}

TEST(LinearColorFromColor, KeepsChannelsApartAndScalesAlphaLinearly)
{
	// 0x2C is 44, so R matches that table row; alpha 128 gives 128/255, about 0.502, with no
	// curve.
	const FLinearColor Color(FColor(0x2C, 0x3E, 0x50, 128));
	EXPECT_NEAR(Color.R, 0.0251869f, 1e-6f);
	EXPECT_NEAR(Color.G, 0.0481718f, 1e-6f);
	EXPECT_NEAR(Color.B, 0.0802198f, 1e-6f);
	EXPECT_NEAR(Color.A, 128.0f / 255.0f, 1e-6f);
	EXPECT_EQ(FLinearColor::FromSRGBColor(FColor(0x2C, 0x3E, 0x50, 128)), Color);
}

TEST(LinearColorFromColor, ReinterpretingSkipsTheCurve)
{
	// Without the curve, 128 reads as 128/255, about 0.502, rather than the table's 0.2158605.
	const FLinearColor Color = FColor(128, 0, 255, 255).ReinterpretAsLinear();
	EXPECT_NEAR(Color.R, 128.0f / 255.0f, 1e-6f);
	EXPECT_EQ(Color.B, 1.0f);
}
