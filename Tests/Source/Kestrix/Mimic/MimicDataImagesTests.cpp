// The data object's image brushes: pixel data, linear colours and image files shown by named images.
#include "MimicBuilderTestSupport.h"
#include "Mimic/MimicImagePixels.h"
#include "Mimic/MimicStyle.h"
#include "Kestrix.h"
#include "Rendering/SlateImagePixels.h"
#include "Styling/AppStyle.h"
#include "Brushes/SlateImageBrush.h"
#include "Widgets/Images/SImage.h"
#include "Modules/ModuleManager.h"
#include "TestProject.h"
#include <cmath>
#include <limits>

using namespace MimicBuilderTest;

namespace
{
	// A tool window with an image named Preview and a text block named Label.
	class MimicDataImages : public ::testing::Test
	{
	protected:
		MimicDataImages()
			: Tool(Files.Build(R"("SVerticalBox": { "Slots": [ { "SImage": { "Aka": "Preview" } }, { "STextBlock": { "Aka": "Label" } } ] })"))
		{
		}

		UMimicData& Data() const { return *Tool.Data; }
		SImage& Preview() const { return Tool.As<SImage>(TEXT("Preview")); }
		// The bytes of the pixels the image shows now.
		TArray<uint8> ShownBytes() const
		{
			const TSharedPtr<const FSlateImagePixels> Pixels = Preview().GetImage()->GetImagePixels();
			return Pixels ? Pixels->Bytes : TArray<uint8>();
		}

		FToolFiles Files;
		FBuiltTool Tool;
	};

	std::string SizeMismatch(int32 W, int32 H, int32 C, long long Product, int32 Count)
	{
		return std::string("VadadiDO Error: ") + FString::Printf(TEXT("SetImageData size not match: w: %d h:%d c:%d w*d*c: %lld vs data: %d   ID:Preview"), W, H, C, Product, Count).ToStd();
	}
}

TEST(MimicImagePixels, RawChannelsExpandToFourBytesPerPixelInBlueGreenRedAlphaOrder)
{
	struct FCase
	{
		TArray<uint8> Raw;
		int32 ChannelNum;
		bool bBGR;
		TArray<uint8> Expected;
	};
	const FCase Cases[] = {
		{ { 10, 20, 30 }, 3, false, { 30, 20, 10, 255 } },
		{ { 10, 20, 30 }, 3, true, { 10, 20, 30, 255 } },
		{ { 10, 20, 30, 40, 1, 2, 3, 4 }, 4, false, { 30, 20, 10, 40, 3, 2, 1, 4 } },
		{ { 10, 20, 30, 40 }, 4, true, { 10, 20, 30, 40 } },
		{ { 100, 128 }, 2, false, { 100, 100, 100, 128 } },
		{ { 100, 128, 5, 6 }, 2, true, { 100, 100, 100, 128, 5, 5, 5, 6 } },
		{ { 7 }, 1, true, { 7, 7, 7, 255 } },
		{ { 7, 8 }, 1, false, { 7, 7, 7, 255, 8, 8, 8, 255 } },
		{ { 1, 2, 3 }, 0, true, {} },
		{ {}, 3, true, {} },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(ExpandImageChannels(Case.Raw, Case.ChannelNum, Case.bBGR), Case.Expected) << Case.ChannelNum << " channels, BGR " << Case.bBGR;
	}
}

TEST(MimicImagePixels, LinearColoursBecomeTheLowBitsOfTheirTruncatedBytes)
{
	struct FCase
	{
		float Component;
		uint8 Byte;
	};
	const float Infinity = std::numeric_limits<float>::infinity();
	const FCase Cases[] = { { 1.0f, 255 }, { 0.0f, 0 }, { 0.5f, 127 }, { 1.5f, 126 }, { -0.5f, 129 }, { 0.999f, 254 }, { 1e20f, 0 },
		{ NAN, 0 }, { Infinity, 0 }, { -Infinity, 0 } };
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(LinearColorsToPixelBytes({ FLinearColor(Case.Component, 0.0f, 0.0f, 1.0f) }), TArray<uint8>({ 0, 0, Case.Byte, 255 })) << Case.Component;
	}
	EXPECT_EQ(LinearColorsToPixelBytes({ FLinearColor(1.0f, 0.0f, 0.0f, 1.0f), FLinearColor(0.0f, 0.5f, 1.0f, 0.0f) }),
		TArray<uint8>({ 0, 0, 255, 255, 255, 127, 0, 0 }));
	EXPECT_EQ(MultiplySaturated(1LL << 62, 4), std::numeric_limits<int64>::max());
	EXPECT_EQ(MultiplySaturated(-3, 5), -15);
}

TEST_F(MimicDataImages, DataAndPixelsShowInTheImageUnderNamesNeverUsedBeforeForIt)
{
	FTestLogCapture Log;
	// Two colours make a 2 by 1 image. Each pixel is written blue, green, red, alpha. Opaque red
	// gives 0, 0, 255, 255. Blue at half alpha gives 255, 0, 0, 127.
	Data().SetImagePixels(TEXT("Preview"), { FLinearColor(1.0f, 0.0f, 0.0f, 1.0f), FLinearColor(0.0f, 0.0f, 1.0f, 0.5f) }, 2, 1);
	// Lines(Log) must still be empty at the end, so none of the accepted calls in this test may
	// log anything.
	EXPECT_EQ(ShownBytes(), TArray<uint8>({ 0, 0, 255, 255, 255, 0, 0, 127 }));
	// The first brush for a name takes the name unchanged. Later brushes for the same name get a
	// counted suffix.
	EXPECT_EQ(Preview().GetImage()->GetResourceName(), FName(TEXT("Preview")));
	EXPECT_EQ(Preview().GetImage()->GetImageSize(), FVector2D(2.0, 1.0));
	// The image shows the very brush the data object keeps under the name, not a copy of it.
	EXPECT_EQ(Preview().GetImage(), Data().FindImageBrush(TEXT("Preview")));

	// This second store for the same name gets Preview_1, so the image's resource name differs
	// from the brush it replaces.
	Data().SetImagePixels(TEXT("Preview"), { FLinearColor(0.0f, 1.0f, 0.0f, 1.0f) }, 1, 1);
	EXPECT_EQ(Preview().GetImage()->GetResourceName(), FName(TEXT("Preview_1")));
	EXPECT_EQ(ShownBytes(), TArray<uint8>({ 0, 255, 0, 255 }));

	// This is 1 wide, 2 high and 3 channels, with bBGR false. Each pixel's first and third bytes
	// are therefore swapped and alpha 255 is added.
	Data().SetImageData(TEXT("Preview"), { 10, 20, 30, 40, 50, 60 }, 1, 2, 3, false);
	EXPECT_EQ(Preview().GetImage()->GetResourceName(), FName(TEXT("Preview_2")));
	EXPECT_EQ(ShownBytes(), TArray<uint8>({ 30, 20, 10, 255, 60, 50, 40, 255 }));
	const TSharedPtr<const FSlateImagePixels> Pixels = Preview().GetImage()->GetImagePixels();
	// GetPixel takes column then row and answers in red, green, blue order. Row 1 gives back the
	// raw 40, 50, 60 that were stored as 60, 50, 40.
	EXPECT_EQ(Pixels->GetPixel(0, 1), FColor(40, 50, 60, 255));

	// With two channels the first byte is spread over blue, green and red, and the second becomes
	// alpha.
	Data().SetImageData(TEXT("Preview"), { 1, 2 }, 1, 1, 2);
	EXPECT_EQ(ShownBytes(), TArray<uint8>({ 1, 1, 1, 2 }));
	// Four brushes have now been made for Preview (Preview to Preview_3), so the next free name is
	// Preview_4. A name never used comes back as it is.
	EXPECT_EQ(Data().GetUniqueBrushName(TEXT("Preview")), FName(TEXT("Preview_4")));
	EXPECT_EQ(Data().GetUniqueBrushName(TEXT("Other")), FName(TEXT("Other")));
	EXPECT_TRUE(BuilderLines(Log).empty());
}

TEST_F(MimicDataImages, SizesThatDoNotMatchTheDataAreRefusedWithoutTouchingTheImage)
{
	// Without a channel count, four bytes for a 1 by 1 image are accepted; this brush is the one
	// every refused case below must leave in place.
	Data().SetImageData(TEXT("Preview"), { 9, 9, 9, 9 }, 1, 1);
	const FSlateBrush* Shown = Preview().GetImage();
	struct FCase
	{
		TArray<uint8> Raw;
		int32 Width;
		int32 Height;
		int32 ChannelNum;
		std::string Line;
	};
	// Big * Big is 2^32, which does not fit in int32. Multiplying by zero channels still gives a
	// product of 0.
	const int32 Big = 1 << 16;
	// In order: 2*2*1 = 4 against 3 bytes. Five channels get their own message before any size
	// check. Negative sizes whose product 4 equals the 4 bytes are still refused. Zero width with
	// zero bytes is refused. Channels -1 gives -2. The huge product saturates to the int64 maximum
	// instead of wrapping.
	const FCase Cases[] = {
		{ { 1, 2, 3 }, 2, 2, 1, SizeMismatch(2, 2, 1, 4, 3) },
		{ { 1, 2, 3, 4, 5 }, 1, 1, 5, "VadadiDO Error: Error Channel Number 5   ID:Preview" },
		{ { 1, 2, 3, 4 }, -1, -1, 4, SizeMismatch(-1, -1, 4, 4, 4) },
		{ {}, 0, 3, 4, SizeMismatch(0, 3, 4, 0, 0) },
		{ { 1, 2 }, 2, 1, -1, SizeMismatch(2, 1, -1, -2, 2) },
		{ {}, Big, Big, 0, SizeMismatch(Big, Big, 0, 0, 0) },
		{ { 1 }, MAX_int32, MAX_int32, 4, SizeMismatch(MAX_int32, MAX_int32, 4, std::numeric_limits<int64>::max(), 1) },
	};
	for (const FCase& Case : Cases)
	{
		FTestLogCapture Log;
		Data().SetImageData(TEXT("Preview"), Case.Raw, Case.Width, Case.Height, Case.ChannelNum);
		// Each refusal writes exactly one line, so a case that also logged something else would
		// fail here.
		EXPECT_EQ(BuilderLines(Log), std::vector<std::string>({ Case.Line }));
		EXPECT_EQ(Preview().GetImage(), Shown);
	}
	// Only Preview has been used by the accepted store at the start, so the refusals above take no
	// name.
	EXPECT_EQ(Data().GetUniqueBrushName(TEXT("Preview")), FName(TEXT("Preview_1")));

	// Grey-free zero channels pass the first checks and fail on the bytes they make, using up a name.
	FTestLogCapture Log;
	Data().SetImageData(TEXT("Preview"), {}, 1, 1, 0);
	// The line reports c:4 and 1*1*4 = 4 against 0 because the size is checked on the expanded
	// bytes, not on the raw channel count.
	EXPECT_EQ(BuilderLines(Log), std::vector<std::string>({ SizeMismatch(1, 1, 4, 4, 0) }));
	EXPECT_EQ(Preview().GetImage(), Shown);
	EXPECT_EQ(Data().GetUniqueBrushName(TEXT("Preview")), FName(TEXT("Preview_3")));

	// These pixel stores compare width*height with the number of colours. 2*1 against 1 is
	// refused, as is 0*0 against 0. -1 * -1 gives 1, which matches the one colour, but is still
	// refused.
	Data().SetImagePixels(TEXT("Preview"), { FLinearColor::Red }, 2, 1);
	Data().SetImagePixels(TEXT("Preview"), {}, 0, 0);
	Data().SetImagePixels(TEXT("Preview"), { FLinearColor::Red }, -1, -1);
	EXPECT_EQ(Preview().GetImage(), Shown);
	const std::vector<std::string> Lines = BuilderLines(Log);
	// The first captured line is the zero-channel refusal above, which went into the same Log, so
	// it is skipped.
	EXPECT_EQ(std::vector<std::string>(Lines.begin() + 1, Lines.end()), std::vector<std::string>({
		"VadadiDO Error: SetImageData size not match: w: 2 h:1  w*d: 2 vs Pixels: 1   ID:Preview",
		"VadadiDO Error: SetImageData size not match: w: 0 h:0  w*d: 0 vs Pixels: 0   ID:Preview",
		"VadadiDO Error: SetImageData size not match: w: -1 h:-1  w*d: 1 vs Pixels: 1   ID:Preview" }));
}

TEST_F(MimicDataImages, AnImageFollowsTheBrushKeptForItsNameSoAReplacedBrushIsNeverShown)
{
	Data().SetImageData(TEXT("Preview"), { 1, 2, 3, 4 }, 1, 1);
	EXPECT_EQ(ShownBytes(), TArray<uint8>({ 1, 2, 3, 4 }));
	// No file is read to make this brush, so a path that does not exist still gives a brush that
	// replaces the kept one.
	FSlateBrush* FileBrush = Data().SetDynamicBrush(TEXT("Preview"), MakeShared<FSlateImageBrush>(TEXT("/no/such/file.png"), FVector2D(8.0, 8.0)));
	// The kept brush is replaced under the same name rather than added beside it.
	EXPECT_EQ(Data().NumImageBrushes(), 1);
	EXPECT_EQ(Preview().GetImage(), FileBrush);
	Data().SetDynamicBrush(TEXT("Preview"), nullptr);
	// With no brush kept for the name, both the image and any unknown name fall back to the app
	// style's Checkerboard brush.
	EXPECT_EQ(Preview().GetImage(), FAppStyle::GetBrush(TEXT("Checkerboard")));
	EXPECT_EQ(Data().GetShownImageBrush(TEXT("Unknown")), FAppStyle::GetBrush(TEXT("Checkerboard")));
}

TEST_F(MimicDataImages, ABrushForANameThatIsNoImageIsOnlyKept)
{
	const FSlateBrush* LabelBrushBefore = Data().GetShownImageBrush(TEXT("Label"));
	FTestLogCapture Log;
	// Label is a text block. Its brush is kept under the name with no warning, but no widget is
	// changed.
	Data().SetImageData(TEXT("Label"), { 1, 2, 3, 4 }, 1, 1);
	Data().SetImageData(TEXT("Missing"), { 1, 2, 3, 4 }, 1, 1);
	EXPECT_NE(Data().GetShownImageBrush(TEXT("Label")), LabelBrushBefore);
	EXPECT_NE(Data().FindImageBrush(TEXT("Missing")), nullptr);
	// Only the name with no widget at all warns. The list of available names follows the order the
	// tool declared its named widgets.
	EXPECT_EQ(BuilderLines(Log), std::vector<std::string>({ "VadadiDO Warning: Cant't find Widget by name: Missing  Availables: [Preview, Label, ]" }));
}

namespace
{
	// The module loaded on a project that links the repository's plug-in in, so that tool paths
	// are registered and the plug-in's folder is found.
	class MimicDataImageFiles : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The project is reset before the plug-in is linked, so that no tool paths from an
			// earlier test remain when the module registers its own.
			TestProject::Reset();
			TestProject::LinkRepositoryPlugin();
			Module = static_cast<FKestrixModule*>(FModuleManager::Get().LoadModule(TEXT("Kestrix")));
			// ASSERT_NE in SetUp stops the test body from running with a null module.
			ASSERT_NE(Module, nullptr);
		}
		void TearDown() override
		{
			// The module is unloaded before the project is reset, so the next test's LoadModule
			// starts the module afresh.
			FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
			TestProject::Reset();
		}

		FKestrixModule* Module = nullptr;
	};

	FString ShownResource(UMimicData& Data)
	{
		// This assumes GetShownImageBrush returns a brush. That holds for Preview here because a
		// brush is stored before each call.
		return Data.GetShownImageBrush(TEXT("Preview"))->GetResourceName().ToString();
	}
}

TEST_F(MimicDataImageFiles, FilesAreTakenFromTheToolFolderOrThePluginResourcesAndLoadedWhenDrawn)
{
	// The data object is registered for a tool file under /Project/Tools, and relative image paths
	// are resolved against that folder.
	UMimicData* Data = Module->GetToolsDataInstance(TEXT("/Project/Tools/Gallery.json"), FString());
	FTestLogCapture Log;
	// A relative path with no size given becomes /Project/Tools/icons/a.png at 256 by 256.
	Data->SetImageFrom(TEXT("Preview"), TEXT("icons/a.png"));
	EXPECT_EQ(ShownResource(*Data).ToStd(), "/Project/Tools/icons/a.png");
	EXPECT_EQ(Data->GetShownImageBrush(TEXT("Preview"))->GetImageSize(), FVector2D(256.0, 256.0));
	// A path beginning with a slash is used as given, and the explicit size 32 by 16 replaces the
	// default.
	Data->SetImageFrom(TEXT("Preview"), TEXT("/Elsewhere/b.png"), 32, 16);
	EXPECT_EQ(ShownResource(*Data).ToStd(), "/Elsewhere/b.png");
	EXPECT_EQ(Data->GetShownImageBrush(TEXT("Preview"))->GetImageSize(), FVector2D(32.0, 16.0));

	// A bare file name given to SetImageFromPath resolves into the plug-in's Resources folder.
	Data->SetImageFromPath(TEXT("Preview"), TEXT("PythonIcon_40x.png"));
	const FString PluginIcon = GetKestrixPluginBaseDir() + TEXT("/Resources/PythonIcon_40x.png");
	EXPECT_EQ(ShownResource(*Data), PluginIcon);
	EXPECT_TRUE(BuilderLines(Log).empty());
	const TSharedPtr<const FSlateImagePixels> Pixels = Data->GetShownImageBrush(TEXT("Preview"))->GetImagePixels();
	ASSERT_TRUE(Pixels.IsValid());
	// Reading the pixels loads the real icon file, whose width is 40.
	EXPECT_EQ(Pixels->Width, 40);

	UMimicData* Unregistered = NewObject<UMimicData>();
	// A data object made directly has no tool path to resolve against. It gets a brush with no
	// resource name and no pixels, and one warning.
	Unregistered->SetImageFrom(TEXT("Preview"), TEXT("icons/a.png"));
	EXPECT_TRUE(Unregistered->GetShownImageBrush(TEXT("Preview"))->GetResourceName().IsNone());
	EXPECT_FALSE(Unregistered->GetShownImageBrush(TEXT("Preview"))->GetImagePixels().IsValid());
	EXPECT_EQ(BuilderLines(Log), std::vector<std::string>({ "VadadiDO Warning: JsonPath from Instance from." }));
}
