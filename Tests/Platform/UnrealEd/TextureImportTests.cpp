#include "Factories/TextureImport.h"
#include "Engine/Texture2D.h"
#include "RenderingThread.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include "UnloadModulesAtExit.h"
#include <gtest/gtest.h>

namespace
{
	FString TextureFixture(const TCHAR* Name) { return FString(KESTRIX_FIXTURES_DIR) / TEXT("Textures") / Name; }
}

// PNG and JPEG files become texture assets of their size whose source holds the file's pixels;
// other files, missing ones, bad names and taken names (unless replacing) give no asset.
TEST(TextureImport, PictureFilesBecomeTextureAssetsWithTheirSource)
{
	TestProject::Reset();
	UTexture2D* Png = TextureImport::ImportTexture(TextureFixture(TEXT("Picture.png")), TEXT("/Game/Textures"), FString(), false);
	ASSERT_NE(Png, nullptr);
	EXPECT_EQ(Png->GetPathName(), TEXT("/Game/Textures/Picture.Picture"));
	EXPECT_EQ(Png->GetSizeX(), 32);
	EXPECT_TRUE(Png->Source.IsValid());
	EXPECT_EQ(Png->Source.GetFormat(), TSF_BGRA8);
	EXPECT_TRUE(Png->GetOutermost()->IsDirty());

	UTexture2D* Jpeg = TextureImport::ImportTexture(TextureFixture(TEXT("Gradient.jpg")), TEXT("/Game/Textures"), TEXT("Gradient"), false);
	ASSERT_NE(Jpeg, nullptr);
	EXPECT_EQ(Jpeg->GetSizeX(), 8);
	EXPECT_EQ(Jpeg->GetSizeY(), 6);
	TArray<uint8> Pixels;
	ASSERT_TRUE(Jpeg->Source.GetMipData(Pixels));
	EXPECT_EQ(Pixels.Num(), 8 * 6 * 4);

	// Importing over the JPEG with the PNG's pixels replaces its texels when asked to.
	EXPECT_EQ(TextureImport::ImportTexture(TextureFixture(TEXT("Picture.png")), TEXT("/Game/Textures"), TEXT("Gradient"), true), Jpeg);
	EXPECT_EQ(Jpeg->GetSizeX(), 32);

	FTestLogCapture Log;
	EXPECT_EQ(TextureImport::ImportTexture(TextureFixture(TEXT("Picture.png")), TEXT("/Game/Textures"), TEXT("Gradient"), false), nullptr);
	EXPECT_EQ(TextureImport::ImportTexture(TextureFixture(TEXT("NotAPicture.png")), TEXT("/Game/Textures"), FString(), false), nullptr);
	EXPECT_EQ(TextureImport::ImportTexture(TextureFixture(TEXT("Missing.png")), TEXT("/Game/Textures"), FString(), false), nullptr);
	EXPECT_EQ(TextureImport::ImportTexture(TextureFixture(TEXT("Picture.png")), TEXT("NotAPath"), FString(), false), nullptr);
	EXPECT_EQ(Log.CountInCategory(TEXT("LogTextureImport")), 4);
	FlushRenderingCommands();
}
