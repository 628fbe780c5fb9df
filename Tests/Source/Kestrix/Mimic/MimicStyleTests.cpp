/*
 * Exercises the style set that turns icon files under the plug-in's Resources folder into Slate
 * brushes, along with the two free functions that name a brush from a path and size it from a file
 * name. The fixture writes a bare plug-in descriptor into a fresh test project and adds empty icon
 * files. Tests then call FMimicStyle::Initialize, look brushes up by name and check each brush's
 * file, size and image type. TearDown calls Shutdown before resetting the project, so every test
 * starts with no set registered, and log captures check the LogTemp messages the style code
 * writes.
 */
#include "Mimic/MimicStyle.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Framework/Application/SlateApplication.h"
#include "Misc/FileHelper.h"
#include "Modules/ModuleManager.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include <gtest/gtest.h>

namespace
{
	// Turns a path relative to the test project root into the absolute FString form that the style
	// code writes into brush resource names and log lines.
	FString ProjectPath(const char* RelativePath)
	{
		return FString((TestProject::Root() / RelativePath).string());
	}

	// Lays out a plug-in folder of its own under the test project, so that the scan sees
	// exactly the icon files a test writes. The scan never reads the files, so they stay empty.
	class MimicStyleTest : public ::testing::Test
	{
	protected:
		// The descriptor file is what makes the folder count as the plug-in folder; the test that
		// resets the project again gets only the fixed brushes.
		virtual void SetUp() override
		{
			TestProject::Reset();
			TestProject::WriteFile("Plugins/Kestrix/Kestrix.uplugin", TEXT("{}"));
		}

		virtual void TearDown() override
		{
			// Shutdown unregisters the set, as the register test checks, so the next test's
			// Initialize builds a new one from its own files.
			FMimicStyle::Shutdown();
			TestProject::Reset();
		}

		static void AddIcon(const char* PathInPlugin)
		{
			TestProject::WriteFile(std::filesystem::path("Plugins/Kestrix") / PathInPlugin, TEXT(""));
		}

		static const FSlateBrush* FindBrush(const TCHAR* Name)
		{
			// Passing nullptr as the fallback makes an unknown name return null instead of a
			// default brush, which lets tests assert that a brush is absent.
			return FMimicStyle::Get().GetOptionalBrush(Name, nullptr, nullptr);
		}
	};

	// One row of the size table: whether a size is expected, its value, and whether exactly one
	// LogTemp warning is expected.
	struct FSizeCase
	{
		const TCHAR* FileName;
		bool bHasSize;
		double Size;
		bool bWarns;
	};
}

TEST(MimicStyleNames, BrushSizeComesFromTheNumberBeforeAnXAtTheEndOfTheName)
{
	// A name that ends in a plain decimal number followed by x or X before the extension gives a
	// square size. The values 600, 0 and negative numbers fail silently while 512 passes. A
	// leading zero, a missing number, a plus sign or an x with no number before it fail with one
	// warning. Names with no x right before the extension fail silently.
	const FSizeCase Cases[] = {
		{ TEXT("icon_16x.png"), true, 16.0, false },
		{ TEXT("icon_512x.svg"), true, 512.0, false },
		{ TEXT("ICON_24X.PNG"), true, 24.0, false },
		{ TEXT("/Plugins/Kestrix/Resources/a_b/icon_1x.png"), true, 1.0, false },
		{ TEXT("icon_600x.png"), false, 0.0, false },
		{ TEXT("icon_0x.png"), false, 0.0, false },
		{ TEXT("icon_-4x.png"), false, 0.0, false },
		{ TEXT("icon_032x.png"), false, 0.0, true },
		{ TEXT("icon_x.png"), false, 0.0, true },
		{ TEXT("icon_+8x.png"), false, 0.0, true },
		{ TEXT("/Plugins/Kestrix/Resources/my_icons/iconx.png"), false, 0.0, true },
		{ TEXT("icon.png"), false, 0.0, false },
		{ TEXT("icon_32.png"), false, 0.0, false },
		{ TEXT("icon_32xa.png"), false, 0.0, false },
		{ TEXT("_16x.png"), false, 0.0, false },
		{ TEXT("iconx_16.png"), false, 0.0, false },
	};
	for (const FSizeCase& Case : Cases)
	{
		FTestLogCapture Log;
		// Preset to -1 so a failing call can be seen to leave the output alone.
		FVector2D Size(-1.0, -1.0);
		EXPECT_EQ(GetBrushSizeFromFileName(Case.FileName, Size), Case.bHasSize) << Case.FileName;
		const FVector2D Expected = Case.bHasSize ? FVector2D(Case.Size, Case.Size) : FVector2D(-1.0, -1.0);
		EXPECT_EQ(Size, Expected) << Case.FileName;
		EXPECT_EQ(Log.CountInCategory(TEXT("LogTemp")), Case.bWarns ? 1 : 0) << Case.FileName;
	}

	FTestLogCapture Log;
	FVector2D Size;
	// The warning shows the number's text next to its value read back, so "032" against 32
	// explains why a padded number is refused.
	GetBrushSizeFromFileName(TEXT("icon_032x.png"), Size);
	EXPECT_TRUE(Log.Contains(TEXT("LogTemp"), ELogVerbosity::Warning, TEXT("GetBrushSizeFromFileName failed. From: 032 != 32, FileName: icon_032x.png")));
}

TEST(MimicStyleNames, AbsolutePathsAreNamedFromTheTextAfterThePluginFolderWithoutLookingAtTheDisk)
{
	// Each row pairs an absolute path with its expected name. The name is the text after the
	// plug-in folder, matched in any case, with slashes and dots becoming dots and the extension
	// dot becoming an underscore; "Resources/a.b/c.png" gives "Resources.a.b.c_png".
	const TCHAR* Cases[][2] = {
		{ TEXT("/Game/Plugins/Kestrix/Resources/Icons/folder_32x.png"), TEXT("Resources.Icons.folder_32x_png") },
		{ TEXT("/Game/Plugins/Kestrix/Resources/Icons/folder_32x.svg"), TEXT("Resources.Icons.folder_32x_svg") },
		{ TEXT("/Game/plugins/KESTRIX/Resources/b.c.png"), TEXT("Resources.b.c_png") },
		{ TEXT("/Game/Plugins/Kestrix/Resources/a.b/c.png"), TEXT("Resources.a.b.c_png") },
		{ TEXT("/Game/Plugins/Kestrix/Resources/noextension"), TEXT("Resources.noextension") },
		// A file outside any plug-in folder is named from its whole path.
		{ TEXT("/Elsewhere/icons/a.png"), TEXT("Elsewhere.icons.a_png") },
	};
	FTestLogCapture Log;
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(GetStyleNameFromIconPath(Case[0]).ToStd(), FString(Case[1]).ToStd()) << Case[0];
	}
	// Absolute paths produce no log lines, since the disk is never checked for them.
	EXPECT_EQ(Log.Lines.Num(), 0);
}

TEST_F(MimicStyleTest, RelativePathsAreTakenFromThePluginFolderAndMustExist)
{
	AddIcon("Resources/Icons/folder_32x.png");
	FTestLogCapture Log;

	// A relative path is joined to the plug-in folder and, when the file exists, named exactly
	// like its absolute form.
	EXPECT_EQ(GetStyleNameFromIconPath(TEXT("Resources/Icons/folder_32x.png")).ToStd(), "Resources.Icons.folder_32x_png");
	EXPECT_EQ(Log.Lines.Num(), 0);

	// A missing relative file gives an empty name and one Error whose text carries both the
	// relative and the resolved absolute path.
	EXPECT_EQ(GetStyleNameFromIconPath(TEXT("Resources/Icons/gone.png")).ToStd(), "");
	const FString Missing = ProjectPath("Plugins/Kestrix/Resources/Icons/gone.png");
	EXPECT_TRUE(Log.Contains(TEXT("LogTemp"), ELogVerbosity::Error,
		FString::Printf(TEXT("Can't find relative Path: Resources/Icons/gone.png abs: %s"), *Missing)));
}

TEST_F(MimicStyleTest, TheSetHoldsTheFixedIconsAndEveryScannedIconSizedByItsName)
{
	AddIcon("Resources/a.png");
	AddIcon("Resources/sub/b_24x.png");
	AddIcon("Resources/c.svg");
	AddIcon("Resources/my_icons/iconx.png");
	AddIcon("Resources/DefaultPythonSource/KX/d_40x.png");
	AddIcon("Source/not_scanned.png");

	FTestLogCapture Log;
	FMimicStyle::Initialize();

	// The scan covers Resources and its subfolders only, so the file under Source gets no brush.
	const FString Resources = ProjectPath("Plugins/Kestrix/Resources");
	struct FExpected { const TCHAR* Name; const TCHAR* File; double Size; ESlateBrushImageType::Type Type; };
	// Names without a size suffix fall back to 20 by 20; .svg files become vector brushes and the
	// rest become full color.
	const FExpected Scanned[] = {
		{ TEXT("Resources.a_png"), TEXT("a.png"), 20.0, ESlateBrushImageType::FullColor },
		{ TEXT("Resources.sub.b_24x_png"), TEXT("sub/b_24x.png"), 24.0, ESlateBrushImageType::FullColor },
		{ TEXT("Resources.c_svg"), TEXT("c.svg"), 20.0, ESlateBrushImageType::Vector },
		{ TEXT("Resources.my_icons.iconx_png"), TEXT("my_icons/iconx.png"), 20.0, ESlateBrushImageType::FullColor },
		{ TEXT("Resources.DefaultPythonSource.KX.d_40x_png"), TEXT("DefaultPythonSource/KX/d_40x.png"), 40.0, ESlateBrushImageType::FullColor },
	};
	for (const FExpected& Icon : Scanned)
	{
		const FString File = Resources / Icon.File;
		const FSlateBrush* Brush = FindBrush(Icon.Name);
		ASSERT_NE(Brush, nullptr) << Icon.Name;
		EXPECT_EQ(Brush->GetResourceName().ToString().ToStd(), File.ToStd());
		EXPECT_EQ(Brush->GetImageSize(), FVector2D(Icon.Size, Icon.Size)) << Icon.Name;
		EXPECT_EQ(Brush->GetImageType(), Icon.Type) << Icon.Name;
		EXPECT_EQ(Brush->GetTint(), FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f)));
		EXPECT_EQ(Brush->GetTiling(), ESlateBrushTileType::NoTile);
		// Each scanned brush is announced once at Log verbosity with its style name and absolute
		// file.
		EXPECT_EQ(Log.Count(TEXT("LogTemp"), ELogVerbosity::Log, FString::Printf(TEXT("Add MimicStyle.%s from %s"), Icon.Name, *File)), 1);
	}
	EXPECT_EQ(Log.Count(TEXT("LogTemp"), ELogVerbosity::Warning,
		FString::Printf(TEXT("GetBrushSizeFromFileName failed. From: icons/icon != 0, FileName: %s"), *(Resources / TEXT("my_icons/iconx.png")))), 1);
	EXPECT_EQ(FindBrush(TEXT("Source.not_scanned_png")), nullptr);

	TArray<const FSlateBrush*> Brushes;
	FMimicStyle::Get().GetResources(Brushes);
	// The 22 fixed brushes plus the five scanned files; 22 is the count the no-plugin test sees on
	// its own.
	EXPECT_EQ(Brushes.Num(), 22 + 5);

	// Fixed brushes point at named files directly in Resources, whether or not the scan found
	// those files.
	const FSlateBrush* Fixed = FindBrush(TEXT("PythonAction.Small"));
	ASSERT_NE(Fixed, nullptr);
	EXPECT_EQ(Fixed->GetResourceName().ToString().ToStd(), (Resources / TEXT("PythonIcon_20x.png")).ToStd());
	EXPECT_EQ(Fixed->GetImageSize(), FVector2D(20.0, 20.0));
	EXPECT_EQ(FindBrush(TEXT("PythonTools"))->GetResourceName().ToString().ToStd(), (Resources / TEXT("PythonToolsGreyIcon_40x.png")).ToStd());
	EXPECT_EQ(FindBrush(TEXT("Mimic_b"))->GetImageSize(), FVector2D(32.0, 32.0));
}

TEST_F(MimicStyleTest, PathsThatDifferOnlyInSlashOrDotShareOneBrushAndTheLaterFileWins)
{
	AddIcon("Resources/a.b/c.png");
	AddIcon("Resources/a/b.c.png");
	FMimicStyle::Initialize();

	// Both files map to this one name, so the registration from the later file replaces the
	// earlier one.
	const FSlateBrush* Brush = FindBrush(TEXT("Resources.a.b.c_png"));
	ASSERT_NE(Brush, nullptr);
	// The scan goes through the files in name order: "a.b/c.png" before "a/b.c.png".
	EXPECT_TRUE(Brush->GetResourceName().ToString().EndsWith(TEXT("/Resources/a/b.c.png")));
}

TEST_F(MimicStyleTest, InitializeRegistersOneSetAndShutdownRemovesIt)
{
	FMimicStyle::Initialize();
	const ISlateStyle* First = &FMimicStyle::Get();
	FTestLogCapture Log;
	// A second Initialize while a set exists keeps the same instance and writes no log line.
	FMimicStyle::Initialize();

	EXPECT_EQ(&FMimicStyle::Get(), First);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("MimicStyle")), First);
	EXPECT_EQ(FMimicStyle::GetStyleSetName(), FName(TEXT("MimicStyle")));
	EXPECT_EQ(Log.Lines.Num(), 0);

	FMimicStyle::Shutdown();
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("MimicStyle")), nullptr);
}

TEST_F(MimicStyleTest, WithoutThePluginFolderOnlyTheFixedIconsExist)
{
	TestProject::Reset();
	FMimicStyle::Initialize();
	TArray<const FSlateBrush*> Brushes;
	FMimicStyle::Get().GetResources(Brushes);
	EXPECT_EQ(Brushes.Num(), 22);
}

TEST_F(MimicStyleTest, ReloadTexturesAsksTheRendererOnlyWhenTheApplicationExists)
{
	// With no Slate application this call must simply return.
	FMimicStyle::ReloadTextures();

	FSlateApplication::Create();
	// The renderer counts texture reloads, so one ReloadTextures call should raise the count by
	// exactly one.
	const int32 Before = FSlateApplication::Get().GetRenderer()->GetTextureReloadCount();
	FMimicStyle::ReloadTextures();
	EXPECT_EQ(FSlateApplication::Get().GetRenderer()->GetTextureReloadCount(), Before + 1);
	FSlateApplication::Shutdown();
}

// The fixed icons ship with the plug-in as real PNG pictures of the size their brush gives.
TEST_F(MimicStyleTest, TheRepositoryShipsEveryFixedIconAtItsSize)
{
	TestProject::Reset();
	// Links the real plug-in from the repository, so the fixed brushes point at shipped files.
	TestProject::LinkRepositoryPlugin();
	FMimicStyle::Initialize();

	TArray<const FSlateBrush*> Brushes;
	FMimicStyle::Get().GetResources(Brushes);
	int32 Fixed = 0;
	for (const FSlateBrush* Brush : Brushes)
	{
		const FString File = Brush->GetResourceName().ToString();
		// Only files lying directly in Resources are counted; scanned icons in subfolders are
		// skipped.
		if (!FPaths::GetPath(File).EndsWith(TEXT("/Resources")))
		{
			continue;
		}
		++Fixed;
		TArray<uint8> Bytes;
		ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *File)) << *File;
		ASSERT_GE(Bytes.Num(), 24) << *File;
		// A PNG file starts with its eight-byte signature, and its header chunk then holds width
		// and height as big-endian 32-bit values at byte offsets 16 and 20.
		EXPECT_EQ(memcmp(Bytes.GetData(), "\x89PNG\r\n\x1a\n", 8), 0) << *File;
		const uint32 Width = (uint32)Bytes[16] << 24 | (uint32)Bytes[17] << 16 | (uint32)Bytes[18] << 8 | Bytes[19];
		const uint32 Height = (uint32)Bytes[20] << 24 | (uint32)Bytes[21] << 16 | (uint32)Bytes[22] << 8 | Bytes[23];
		EXPECT_EQ(FVector2D(Width, Height), Brush->GetImageSize()) << *File;
	}
	// At least the 22 fixed brushes must be found; any scanned file at the top of Resources would
	// also pass the filter and be checked against its own size.
	EXPECT_GE(Fixed, 22);
}

TEST_F(MimicStyleTest, TheModuleRegistersTheSetWhileItIsLoaded)
{
	TestProject::Reset();
	TestProject::LinkRepositoryPlugin();
	// Loading the module must register the set as a side effect, and unloading must remove it.
	ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("Kestrix")), nullptr);
	const ISlateStyle* Registered = FSlateStyleRegistry::FindSlateStyle(TEXT("MimicStyle"));
	ASSERT_NE(Registered, nullptr);
	EXPECT_NE(Registered->GetOptionalBrush(TEXT("PythonSketch.Small"), nullptr, nullptr), nullptr);

	FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("MimicStyle")), nullptr);
}
