/*
 * Renders small worlds through the scene rasterizer and checks single pixels against colours
 * worked out from the rasterizer's own colour and brightness helpers. Each test creates an editor
 * world, spawns box actors or debug lines, and calls Render for a 160 x 90 view, and then reads
 * pixels through FPicture. Expected colours come from Shaded, so they follow any change in actor
 * colouring or face lighting. The last test round-trips a picture through the PNG compressor and
 * the ImageWrapper module.
 */
#include "TestWorld.h"
#include "DrawDebugHelpers.h"
#include "Rendering/SceneRasterizer.h"
#include "IImageWrapperModule.h"
#include "ImageUtils.h"
#include "Modules/ModuleManager.h"
#include "UnloadModulesAtExit.h"
#include <cstring>
#include <gtest/gtest.h>

namespace
{
	constexpr int32 Width = 160;
	constexpr int32 Height = 90;

	// Expected colour of a face: each channel of the actor's colour is multiplied by the face's
	// brightness, rounded and clamped to 0..255. For example, a channel of 200 at brightness 0.8
	// gives 160.
	FColor Shaded(const AActor* Actor, const FVector& FaceNormal)
	{
		const FColor Base = FSceneRasterizer::GetActorColor(Actor);
		const float Brightness = FSceneRasterizer::GetFaceBrightness(FaceNormal);
		// Clamping keeps a brightness above 1 from wrapping the byte, so 200 at brightness 1.5
		// gives 255 and not 44.
		auto Channel = [Brightness](uint8 Value) { return (uint8)FMath::Clamp<int32>((int32)std::lround(Value * Brightness), 0, 255); };
		return FColor(Channel(Base.R), Channel(Base.G), Channel(Base.B));
	}

	struct FPicture
	{
		TArray<FColor> Pixels;
		// Pixels are row-major, so (X, Y) is at Y * 160 + X, and Centre reads (80, 45).
		FColor At(int32 X, int32 Y) const { return Pixels[Y * Width + X]; }
		FColor Centre() const { return At(Width / 2, Height / 2); }
	};

	FPicture Render(const UWorld* World, const FVector& Location, const FRotator& Rotation, bool bGameView = false, bool bOrtho = false)
	{
		FMinimalViewInfo View;
		View.Location = Location;
		View.Rotation = Rotation;
		View.ProjectionMode = bOrtho ? ECameraProjectionMode::Orthographic : ECameraProjectionMode::Perspective;
		// Only read in orthographic mode; a perspective view ignores it.
		View.OrthoWidth = 400.f;
		FSceneRasterizerOptions Options;
		Options.bGameView = bGameView;
		FPicture Picture;
		FSceneRasterizer::Render(World, View, FIntPoint(Width, Height), Options, Picture.Pixels);
		return Picture;
	}

	// Taken from default options, so the tests follow whatever background the rasterizer uses
	// unless told otherwise.
	const FColor Background = FSceneRasterizerOptions().Background;
}

// A box in front of the camera covers the middle of the picture in its actor's colour, shaded by
// the face it shows; the corners keep the background; looking away shows nothing.
TEST(SceneRasterizer, DrawsTheActorsTheCameraSees)
{
	UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false);
	AStaticMeshActor* Box = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform());
	FPicture Picture = Render(World, FVector(-400, 0, 0), FRotator::ZeroRotator);
	ASSERT_EQ(Picture.Pixels.Num(), Width * Height);
	EXPECT_EQ(Picture.Centre(), Shaded(Box, FVector(-1, 0, 0)));
	EXPECT_EQ(Picture.At(0, 0), Background);
	EXPECT_EQ(Picture.At(Width - 1, Height - 1), Background);
	// The box is 100 wide at 350 in front of a 90-degree view 160 pixels wide: about 46 pixels.
	int32 Covered = 0;
	for (int32 X = 0; X < Width; ++X) { Covered += Picture.At(X, Height / 2) != Background ? 1 : 0; }
	// Works out to 160 * 50 / 350 ≈ 22.9 covered pixels on the middle row, with two either way
	// allowed.
	EXPECT_NEAR(Covered, 160 * 50.0 / 350.0, 2.0);

	// Yaw 180 turns the camera away from the box, so the centre falls back to the background.
	EXPECT_EQ(Render(World, FVector(-400, 0, 0), FRotator(0, 180, 0)).Centre(), Background);
	// From above the top face shows, brighter.
	EXPECT_EQ(Render(World, FVector(0, 0, 400), FRotator(-90, 0, 0)).Centre(), Shaded(Box, FVector::UpVector));
	// The orthographic view straight down must show the same top-face colour as the perspective
	// one.
	EXPECT_EQ(Render(World, FVector(0, 0, 400), FRotator(-90, 0, 0), false, true).Centre(), Shaded(Box, FVector::UpVector));
}

// The nearer surface wins whatever the order the actors were made in; hidden actors are left out.
TEST(SceneRasterizer, DepthDecidesAndHiddenActorsStayOut)
{
	UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false);
	AStaticMeshActor* Far = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform(FVector(200, 0, 0)), FName(TEXT("FarBox")));
	AStaticMeshActor* Near = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(FVector(20.0)), FTransform(), FName(TEXT("NearBox")));
	// The depth checks below tell the boxes apart only by colour, so equal colours would make them
	// meaningless.
	ASSERT_NE(FSceneRasterizer::GetActorColor(Far), FSceneRasterizer::GetActorColor(Near));
	EXPECT_EQ(Render(World, FVector(-400, 0, 0), FRotator::ZeroRotator).Centre(), Shaded(Near, FVector(-1, 0, 0)));

	// Hidden in the editor, the near box drops out of the default (non-game) render, and the far
	// box shows through.
	Near->SetIsTemporarilyHiddenInEditor(true);
	EXPECT_EQ(Render(World, FVector(-400, 0, 0), FRotator::ZeroRotator).Centre(), Shaded(Far, FVector(-1, 0, 0)));
	Near->SetIsTemporarilyHiddenInEditor(false);
	Near->SetActorHiddenInGame(true);
	// Hidden in game only, it still draws in the editor view; only the game view below leaves it
	// out.
	EXPECT_EQ(Render(World, FVector(-400, 0, 0), FRotator::ZeroRotator).Centre(), Shaded(Near, FVector(-1, 0, 0)));
	EXPECT_EQ(Render(World, FVector(-400, 0, 0), FRotator::ZeroRotator, true).Centre(), Shaded(Far, FVector(-1, 0, 0)));
}

// Debug lines are drawn over the scene in their colour where nothing stands in front of them.
TEST(SceneRasterizer, DrawsDebugLines)
{
	UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false);
	DrawDebugLine(World, FVector(0, -100, 0), FVector(0, 100, 0), FColor(255, 0, 255), true);
	FPicture Picture = Render(World, FVector(-400, 0, 0), FRotator::ZeroRotator);
	int32 Magenta = 0;
	for (int32 X = 0; X < Width; ++X)
	{
		// With an even height the horizontal line may land on row 44 or 45, so both are counted.
		for (int32 Y = Height / 2 - 1; Y <= Height / 2; ++Y) { Magenta += Picture.At(X, Y) == FColor(255, 0, 255) ? 1 : 0; }
	}
	EXPECT_GE(Magenta, 40);
	// A thin wall between the camera and the line at x = -100 must hide the line at the centre.
	TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(FVector(20, 200, 200)), FTransform(FVector(-100, 0, 0)));
	EXPECT_NE(Render(World, FVector(-400, 0, 0), FRotator::ZeroRotator).Centre(), FColor(255, 0, 255));
}

// A picture saved as PNG reads back pixel for pixel.
TEST(SceneRasterizer, PicturesSaveAsPng)
{
	UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false);
	TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform());
	const FPicture Picture = Render(World, FVector(-400, 0, 0), FRotator::ZeroRotator);
	TArray<uint8> File;
	FImageUtils::PNGCompressImageArray(Width, Height, Picture.Pixels, File);
	TSharedPtr<IImageWrapper> Png = FModuleManager::LoadModuleChecked<IImageWrapperModule>(TEXT("ImageWrapper")).CreateImageWrapper(EImageFormat::PNG);
	ASSERT_TRUE(Png->SetCompressed(File.GetData(), File.Num()));
	TArray<uint8> Bgra;
	ASSERT_TRUE(Png->GetRaw(ERGBFormat::BGRA, 8, Bgra));
	ASSERT_EQ(Bgra.Num(), Width * Height * 4);
	// A byte compare works because FColor is laid out as B, G, R, A in memory, the same order
	// GetRaw was asked for.
	EXPECT_EQ(memcmp(Bgra.GetData(), Picture.Pixels.GetData(), Bgra.Num()), 0);
	TArray<uint8> Refused;
	// One column too many for the colours given; the compressor leaves the output empty instead of
	// reading past the array.
	FImageUtils::PNGCompressImageArray(Width + 1, Height, Picture.Pixels, Refused);
	EXPECT_EQ(Refused.Num(), 0);
}
