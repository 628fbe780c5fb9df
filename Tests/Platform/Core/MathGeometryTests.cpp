/*
 * Tests the engine's geometry conventions: how rotators turn the axes, rotator and quaternion
 * round trips, transform composition and inversion, box growth and transformation, and planes. It
 * also checks that a bool array is stored as contiguous bytes, that FParse::Command matches whole
 * words, and which thread is the game thread. Most tests are driven by tables of cases, and
 * ExpectNear compares vectors with a tolerance of 1e-6.
 */
#include "CoreTestHelpers.h"
#include "Misc/Parse.h"
#include <random>
#include <thread>

namespace
{
	void ExpectNear(const FVector& Actual, const FVector& Expected, const char* What)
	{
		// Equals checks every component within 1e-6; on failure both vectors are printed.
		EXPECT_TRUE(Actual.Equals(Expected, 1.e-6)) << What << ": " << Actual.ToString().ToStd() << " instead of " << Expected.ToString().ToStd();
	}
}

// The engine's axes: yaw turns X toward Y, pitch turns X up toward Z, roll turns Y down toward -Z.
TEST(MathGeometry, RotatorsTurnTheAxesAsTheEngineDoes)
{
	struct FCase
	{
		FRotator Rotation;
		FVector Forward;
		FVector Right;
		FVector Up;
	};
	// FRotator takes pitch, yaw, roll. For example, yaw 90 turns forward from +X to +Y and right
	// from +Y to -X, while up stays +Z.
	const FCase Cases[] = {
		{ FRotator(0, 0, 0), FVector(1, 0, 0), FVector(0, 1, 0), FVector(0, 0, 1) },
		{ FRotator(0, 90, 0), FVector(0, 1, 0), FVector(-1, 0, 0), FVector(0, 0, 1) },
		{ FRotator(90, 0, 0), FVector(0, 0, 1), FVector(0, 1, 0), FVector(-1, 0, 0) },
		{ FRotator(-90, 0, 0), FVector(0, 0, -1), FVector(0, 1, 0), FVector(1, 0, 0) },
		{ FRotator(0, 0, 90), FVector(1, 0, 0), FVector(0, 0, -1), FVector(0, 1, 0) },
		{ FRotator(0, 180, 0), FVector(-1, 0, 0), FVector(0, -1, 0), FVector(0, 0, 1) },
	};
	for (const FCase& Case : Cases)
	{
		const FQuat Quat = Case.Rotation.Quaternion();
		ExpectNear(Quat.GetForwardVector(), Case.Forward, "forward");
		ExpectNear(Quat.GetRightVector(), Case.Right, "right");
		ExpectNear(Quat.GetUpVector(), Case.Up, "up");
		ExpectNear(Case.Rotation.Vector(), Case.Forward, "Vector()");
	}
}

// Rotator -> quaternion -> rotator gives the same rotation back, also near the poles.
TEST(MathGeometry, QuaternionsAndRotatorsRoundTrip)
{
	// The fixed seed makes the 200 rotations the same on every run. Pitch stays within 89 degrees
	// of level, away from the poles where one rotation has many rotators, and the other angles
	// stay off the 180 wrap.
	std::mt19937 Random(7);
	std::uniform_real_distribution<double> Angle(-179.0, 179.0);
	std::uniform_real_distribution<double> Pitch(-89.0, 89.0);
	for (int32 Index = 0; Index < 200; ++Index)
	{
		const FRotator Rotation(Pitch(Random), Angle(Random), Angle(Random));
		const FRotator Back = Rotation.Quaternion().Rotator();
		EXPECT_TRUE(Back.Equals(Rotation, 1.e-6)) << Rotation.ToString().ToStd() << " came back as " << Back.ToString().ToStd();
		const FVector Point(12.0, -3.0, 7.5);
		ExpectNear(Rotation.Quaternion().UnrotateVector(Rotation.Quaternion().RotateVector(Point)), Point, "unrotate");
	}
	// At pitch 90, yaw and roll cannot be told apart, so the directions are compared instead of
	// the angles.
	const FQuat Pole = FRotator(90.0, 30.0, 0.0).Quaternion();
	ExpectNear(Pole.Rotator().Quaternion().GetForwardVector(), Pole.GetForwardVector(), "pole forward");
	ExpectNear(Pole.Rotator().Quaternion().GetUpVector(), Pole.GetUpVector(), "pole up");
	EXPECT_TRUE(FRotator(0, 360, 0).Equals(FRotator::ZeroRotator)) << "angles compare modulo full turns";
}

// A child's world transform is its relative one times its parent's; GetRelativeTransform undoes
// that. (A parent scaled unevenly under a turned child would need shear, which no transform holds.)
TEST(MathGeometry, TransformsComposeAndInvert)
{
	const FTransform Parent(FRotator(10, 45, -20), FVector(100, -50, 25), FVector(2.5));
	const FTransform Child(FRotator(-30, 5, 60), FVector(4, 5, 6), FVector(1.5, 1, 2));
	// Child * Parent applies the child first and then the parent, as the next check shows.
	const FTransform World = Child * Parent;
	const FVector Point(1, 2, 3);
	ExpectNear(World.TransformPosition(Point), Parent.TransformPosition(Child.TransformPosition(Point)), "composed point");
	ExpectNear(World.InverseTransformPosition(World.TransformPosition(Point)), Point, "inverse point");
	// Scales here are uniform, so GetRelativeTransform must recover the child exactly.
	const FTransform Uniform(FRotator(0, 90, 0), FVector(10, 0, 0), FVector(2));
	const FTransform UniformChild(FRotator(15, 0, 0), FVector(1, 1, 1), FVector(3));
	EXPECT_TRUE((UniformChild * Uniform).GetRelativeTransform(Uniform).Equals(UniformChild, 1.e-6));
	ExpectNear(FTransform(FVector(0, 0, 5)).TransformPosition(FVector::ZeroVector), FVector(0, 0, 5), "translation only");
}

// The box around a turned box holds all eight corners; an invalid box stays invalid.
TEST(MathGeometry, BoxesGrowAndTransform)
{
	FBox Box;
	EXPECT_FALSE(Box.IsValid);
	Box += FVector(1, 2, 3);
	Box += FVector(-1, 5, 0);
	EXPECT_EQ(Box.Min, FVector(-1, 2, 0));
	EXPECT_EQ(Box.Max, FVector(1, 5, 3));
	// Turned 45 degrees, the unit cube's corners lie at distance sqrt(2) along X and Y, so its box
	// spans 10 ± sqrt(2) in X and ±sqrt(2) in Y, while Z stays ±1.
	const FBox Turned = FBox(FVector(-1, -1, -1), FVector(1, 1, 1)).TransformBy(FTransform(FRotator(0, 45, 0), FVector(10, 0, 0)));
	ExpectNear(Turned.Min, FVector(10 - std::sqrt(2.0), -std::sqrt(2.0), -1), "turned min");
	ExpectNear(Turned.Max, FVector(10 + std::sqrt(2.0), std::sqrt(2.0), 1), "turned max");
	EXPECT_FALSE(FBox().TransformBy(FTransform::Identity).IsValid);
	// The plane through (0,0,7) with normal up has W equal to 7, and PlaneDot gives the height
	// above it: 10 - 7 = 3.
	const FPlane Plane(FVector(0, 0, 7), FVector::UpVector);
	EXPECT_EQ(Plane.W, 7.0);
	EXPECT_EQ(Plane.PlaneDot(FVector(3, 4, 10)), 3.0);
}

// Arrays of bools are contiguous bytes, element by element, as reflection reads them.
TEST(MathGeometry, BoolArraysAreContiguousBytes)
{
	TArray<bool> Flags{ true, false };
	// The elements added by SetNum are false, as the comparison below shows.
	Flags.SetNum(4);
	Flags[3] = true;
	EXPECT_EQ(Flags, (TArray<bool>{ true, false, false, true }));
	const bool* Bytes = Flags.GetData();
	EXPECT_TRUE(Bytes[0] && !Bytes[1] && !Bytes[2] && Bytes[3]);
	int32 Count = 0;
	for (bool bFlag : Flags) { Count += bFlag ? 1 : 0; }
	EXPECT_EQ(Count, 2);
}

TEST(ParseCommand, MatchesWholeWordsAndMovesPastThem)
{
	struct FCase
	{
		const char* Text;
		const char* Word;
		bool bMatches;
		const char* Rest;
	};
	// Words match regardless of case and must end at a space or at the end of the text, so
	// "CAMERAS" does not match. On a match the stream moves past the word and the spaces after it;
	// on a miss it stays where it was.
	const FCase Cases[] = {
		{ "CAMERA ALIGN", "camera", true, "ALIGN" },
		{ "  camera   align", "CAMERA", true, "align" },
		{ "CAMERAS ALIGN", "CAMERA", false, "CAMERAS ALIGN" },
		{ "ALIGN", "ALIGN", true, "" },
		{ "", "ALIGN", false, "" },
	};
	for (const FCase& Case : Cases)
	{
		const TCHAR* Stream = Case.Text;
		EXPECT_EQ(FParse::Command(&Stream, Case.Word), Case.bMatches) << Case.Text;
		EXPECT_STREQ(Stream, Case.bMatches ? Case.Rest : Case.Text) << Case.Text;
	}
}

TEST(GameThread, OnlyTheThreadThatStartedTheEngineIsTheGameThread)
{
	EXPECT_TRUE(IsInGameThread());
	bool bOther = true;
	// A newly started thread is not the game thread.
	std::thread([&bOther] { bOther = IsInGameThread(); }).join();
	EXPECT_FALSE(bOther);
}
