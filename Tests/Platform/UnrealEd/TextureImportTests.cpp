#include "Factories/TextureImport.h"
#include "Engine/Texture2D.h"
#include "IImageWrapperModule.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "Modules/ModuleManager.h"
#include "RenderingThread.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include "UnloadModulesAtExit.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include <gtest/gtest.h>
#include <cstring>

namespace
{
	FString TextureFixture(const TCHAR* Name) { return FString(KESTRIX_FIXTURES_DIR) / TEXT("Textures") / Name; }

	// A PNG file of the pixels in the project folder; its path.
	FString WritePicture(const TCHAR* Name, const TArray<uint8>& Pixels, ERGBFormat Format, int32 BitDepth)
	{
		const TSharedPtr<IImageWrapper> Writer = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper"))).CreateImageWrapper(EImageFormat::PNG);
		const int32 Side = 2;
		std::error_code Error;
		std::filesystem::create_directories(TestProject::Root() / "Pictures", Error);
		const FString Path = FString((TestProject::Root() / "Pictures").c_str()) / Name + TEXT(".png");
		const bool bWritten = Writer->SetRaw(Pixels.GetData(), Pixels.Num(), Side, Side, Format, BitDepth) && FFileHelper::SaveArrayToFile(Writer->GetCompressed(0), *Path);
		return bWritten ? Path : FString();
	}

	// Saves the texture's package, lets every object of it go and loads it again.
	UTexture2D* SaveAndLoadAgain(UTexture2D* Texture)
	{
		UPackage* Package = Texture->GetOutermost();
		const FString PackageName = Package->GetName();
		FString Filename;
		if (!FPackageName::TryConvertLongPackageNameToFilename(PackageName, Filename, FPackageName::GetAssetPackageExtension())
			|| !UPackage::SavePackage(Package, Texture, RF_Standalone, *Filename))
		{
			return nullptr;
		}
		const FString ObjectPath = Texture->GetPathName();
		ForEachObjectWithOuter(Package, [](UObject* Object) { Object->MarkAsGarbage(); });
		Package->MarkAsGarbage();
		FlushRenderingCommands();
		CollectGarbage();
		return LoadPackage(nullptr, *PackageName, 0) ? FindObject<UTexture2D>(nullptr, *ObjectPath) : nullptr;
	}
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

// Grey pictures import as grey sources and 16-bit pictures keep their 16 bits, as the engine
// imports them; the source comes back the same after a save and load, and the texels the
// renderer gets are its 8-bit form.
TEST(TextureImport, GreyAndSixteenBitPicturesKeepTheirSamplesInTheSource)
{
	TestProject::Reset();
	const auto Words = [](std::initializer_list<uint16> Values)
	{
		TArray<uint8> Bytes;
		for (const uint16 Value : Values) { Bytes.Append(reinterpret_cast<const uint8*>(&Value), 2); }
		return Bytes;
	};
	struct FCase
	{
		const TCHAR* Name;
		ERGBFormat Format;
		int32 BitDepth;
		TArray<uint8> Pixels;
		ETextureSourceFormat SourceFormat;
		EPixelFormat PixelFormat;
	};
	const FCase Cases[] = {
		{ TEXT("Grey16"), ERGBFormat::Gray, 16, Words({ 0, 32767, 40000, 65535 }), TSF_G16, PF_G8 },
		{ TEXT("Colour16"), ERGBFormat::RGBA, 16, Words({ 0, 1, 2, 65535, 300, 32768, 65535, 0, 9, 99, 999, 9999, 65535, 65534, 65533, 128 }), TSF_RGBA16, PF_B8G8R8A8 },
		{ TEXT("Grey8"), ERGBFormat::Gray, 8, TArray<uint8>({ 0, 127, 128, 255 }), TSF_G8, PF_G8 },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Name);
		const FString Path = WritePicture(Case.Name, Case.Pixels, Case.Format, Case.BitDepth);
		UTexture2D* Texture = TextureImport::ImportTexture(Path, TEXT("/Game/Textures"), FString(), false);
		ASSERT_NE(Texture, nullptr);
		UTexture2D* Loaded = SaveAndLoadAgain(Texture);
		ASSERT_NE(Loaded, nullptr);
		EXPECT_EQ(Loaded->Source.GetFormat(), Case.SourceFormat);
		TArray<uint8> Source;
		ASSERT_TRUE(Loaded->Source.GetMipData(Source));
		EXPECT_EQ(Source, Case.Pixels);
		EXPECT_EQ(Loaded->GetPixelFormat(), Case.PixelFormat);
		EXPECT_EQ(Loaded->GetSizeX(), 2);
	}
	FlushRenderingCommands();
}

// A picture whose data fails its checksum is not imported, and the Warning names the fault.
TEST(TextureImport, ADamagedPictureIsRefusedWithItsFaultNamed)
{
	TestProject::Reset();
	const FString Path = WritePicture(TEXT("Damaged"), TArray<uint8>({ 0, 127, 128, 255 }), ERGBFormat::Gray, 8);
	TArray<uint8> File;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(File, *Path));
	const int32 DataAt = 33;
	ASSERT_EQ(memcmp(File.GetData() + DataAt + 4, "IDAT", 4), 0);
	const int32 Length = (File[DataAt] << 24) | (File[DataAt + 1] << 16) | (File[DataAt + 2] << 8) | File[DataAt + 3];
	File[DataAt + 8 + Length] ^= 0x5A;
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(File, *Path));
	FTestLogCapture Log;
	EXPECT_EQ(TextureImport::ImportTexture(Path, TEXT("/Game/Textures"), FString(), false), nullptr);
	EXPECT_TRUE(Log.Contains(TEXT("LogImageWrapper"), ELogVerbosity::Warning, TEXT("Cannot read the PNG picture: IDAT: CRC error")));
}
