/*
 * Tests the asset functions of UPythonBPLib against a project reset before each test. Packages are
 * written as text files under Content/Walk and the asset registry is restarted so that it scans
 * them. The tests cover dependency and referencer walks, listing assets by class, content browser
 * selection, folder colours, redirectors, deletion, thumbnails, diffs and Blueprint class
 * hierarchies. TearDown unloads the registry so the next test starts from files alone.
 */
#include "PythonInterface/PythonBPLib.h"
#include "AssetToolsModule.h"
#include "AssetViewUtils.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "ContentBrowserModule.h"
#include "Engine/Blueprint.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Engine/Texture2D.h"
#include "HAL/FileManager.h"
#include "IContentBrowserSingleton.h"
#include "IImageWrapperModule.h"
#include "Misc/FileHelper.h"
#include "Misc/MessageDialog.h"
#include "Misc/PackageName.h"
#include "Modules/ModuleManager.h"
#include "ObjectTools.h"
#include "ThumbnailRendering/ThumbnailManager.h"
#include "UObject/ObjectRedirector.h"
#include "UObject/Package.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include <gtest/gtest.h>

namespace
{
	// Package files written as text, so that a test states its dependency graph directly:
	// "P1>P2,P3" is the package /Game/Walk/P1 whose object names P2 and P3.
	class PythonBPLibAssets : public ::testing::Test
	{
	protected:
		// Each test starts from an empty project and ends with the registry unloaded, so no scan
		// results carry over from one test to the next.
		void SetUp() override { TestProject::Reset(); }
		void TearDown() override { FModuleManager::Get().UnloadModule(TEXT("AssetRegistry")); }

		static FString PackageName(const FString& Short) { return TEXT("/Game/Walk/") + Short; }

		static void WritePackage(const FString& Short, const TArray<FString>& Imports, const TArray<FString>& SoftImports = {})
		{
			// Each import becomes its own "Import" line naming the full package path, and each
			// soft import a "SoftImport" line.
			FString Text = FString::Printf(TEXT("KestrixPackage 1\nPackage \"%s\"\n"), *PackageName(Short));
			for (const FString& Import : Imports) { Text += FString::Printf(TEXT("Import \"%s\"\n"), *PackageName(Import)); }
			for (const FString& Import : SoftImports) { Text += FString::Printf(TEXT("SoftImport \"%s\"\n"), *PackageName(Import)); }
			// One Blueprint object named like its package, so the object path of P1 is
			// /Game/Walk/P1.P1, as the listing test expects.
			Text += FString::Printf(TEXT("Begin Object Class=\"/Script/Engine.Blueprint\" Name=\"%s\" Outer=\"%s\"\nEnd Object\n"), *Short, *PackageName(Short));
			// Content/Walk on disk is the /Game/Walk folder, so file and package name match.
			TestProject::WriteFile(std::filesystem::path("Content/Walk") / (*(Short + TEXT(".uasset"))), Text);
		}

		// Writes every package of a graph such as "P1>P2,P3 P2>P4", then starts the registry anew.
		static void WriteGraph(const FString& Graph)
		{
			TArray<FString> Nodes;
			Graph.ParseIntoArray(Nodes, TEXT(" "));
			for (const FString& Node : Nodes)
			{
				FString Name, Targets;
				// "P2>" yields an empty target list, and the array parse drops empty pieces,
				// giving a package with no imports.
				Node.Split(TEXT(">"), &Name, &Targets);
				TArray<FString> Imports;
				Targets.ParseIntoArray(Imports, TEXT(","));
				WritePackage(Name, Imports);
			}
			// The registry is restarted only after all files are written, so it sees the whole
			// graph at once.
			FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"));
			FModuleManager::Get().LoadModule(TEXT("AssetRegistry"));
		}

		// Keeps the last path part of each name, joined by commas: {"/Game/Walk/P2",
		// "/Game/Walk/P3"} gives "P2,P3".
		static FString Short(const TArray<FString>& Names)
		{
			FString Result;
			for (const FString& Name : Names) { Result += (Result.IsEmpty() ? TEXT("") : TEXT(",")) + FPaths::GetCleanFilename(Name); }
			return Result;
		}
	};
}

// A parent of -1 marks a package the start names directly; any other parent is the output index of
// the package whose expansion found it. The outputs start with a stale entry, so each walk must
// replace them, not append. Dependency types 1 and 3 follow these imports, while 2 finds none
// here.
TEST_F(PythonBPLibAssets, DependencyWalksListEachPackageOnceWithItsParentsOutputIndex)
{
	const struct
	{
		const TCHAR* Graph;
		const TCHAR* Start;
		bool bReferencers;
		bool bRecursive;
		int32 DependencyType;
		const TCHAR* Expected;
		TArray<int32> Parents;
	} Cases[] = {
		{ TEXT("P1>P2,P3 P2>P4"), TEXT("P1"), false, false, 3, TEXT("P2,P3"), { -1, -1 } },
		{ TEXT("P1>P2,P3 P2>P4"), TEXT("P1"), false, true, 3, TEXT("P2,P3,P4"), { -1, -1, 0 } },
		// P3 is named twice before it is expanded; P5's parent is P4, at output index 2.
		{ TEXT("P1>P2,P3 P2>P3,P4 P4>P5"), TEXT("P1"), false, true, 3, TEXT("P2,P3,P4,P5"), { -1, -1, 0, 2 } },
		{ TEXT("P1>P2,P3 P2>P3,P4 P4>P5"), TEXT("P5"), true, true, 3, TEXT("P4,P2,P1"), { -1, 0, 1 } },
		{ TEXT("P1>P2,P3 P2>P3,P4 P4>P5"), TEXT("P3"), true, false, 3, TEXT("P1,P2"), { -1, -1 } },
		{ TEXT("A>B B>C C>A"), TEXT("A"), false, true, 3, TEXT("B,C,A"), { -1, 0, 1 } },
		{ TEXT("P1>P2,P3 P2>P4"), TEXT("P1"), false, true, 1, TEXT("P2,P3,P4"), { -1, -1, 0 } },
		{ TEXT("P1>P2,P3 P2>P4"), TEXT("P1"), false, true, 2, TEXT(""), {} },
		{ TEXT("P1>P2"), TEXT("Unknown"), false, true, 3, TEXT(""), {} },
	};
	for (const auto& Case : Cases)
	{
		// The graphs differ from case to case, so the project and registry are rebuilt for each
		// one.
		TestProject::Reset();
		WriteGraph(Case.Graph);
		TArray<FString> Names{ TEXT("stale") };
		TArray<int32> Parents{ 7 };
		const FName Start(*PackageName(Case.Start));
		// Referencers from P5 go upward: P4 names P5 (parent -1), P2 names P4 (parent 0), and P1
		// names P2 (parent 1).
		if (Case.bReferencers) { UPythonBPLib::GetAllRefs(Start, Case.bRecursive, Names, Parents, Case.DependencyType); }
		else { UPythonBPLib::GetAllDeps(Start, Case.bRecursive, Names, Parents, Case.DependencyType); }
		EXPECT_EQ(Short(Names), Case.Expected) << Case.Graph << " from " << Case.Start;
		EXPECT_EQ(Parents, Case.Parents) << Case.Graph << " from " << Case.Start;
	}
}

// Unlike an unknown start, which empties the outputs, NAME_None warns once per call and keeps the
// caller's arrays.
TEST_F(PythonBPLibAssets, AWalkFromNoneWarnsAndLeavesTheOutputsAlone)
{
	WriteGraph(TEXT("P1>P2"));
	FTestLogCapture Log;
	TArray<FString> Names{ TEXT("kept") };
	TArray<int32> Parents{ 4 };
	UPythonBPLib::GetAllDeps(NAME_None, true, Names, Parents);
	UPythonBPLib::GetAllRefs(NAME_None, true, Names, Parents);
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("PackagePath.IsNone.")), 2);
	EXPECT_EQ(Names, TArray<FString>{ TEXT("kept") });
	EXPECT_EQ(Parents, TArray<int32>{ 4 });
}

TEST_F(PythonBPLibAssets, ListAssetsByClassGivesObjectPathsUnderTheFoldersRecursively)
{
	WriteGraph(TEXT("P1>P2 P2>"));
	// A Blueprint outside /Game/Walk, so the listing must honour the folder it is given.
	TestProject::WriteFile("Content/Other/Elsewhere.uasset", TEXT("KestrixPackage 1\nPackage \"/Game/Other/Elsewhere\"\nBegin Object Class=\"/Script/Engine.Blueprint\" Name=\"Elsewhere\" Outer=\"/Game/Other/Elsewhere\"\nEnd Object\n"));
	// Unloaded again so the registry is not left with a scan made before this file was written.
	FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"));
	TArray<FName> Paths{ TEXT("stale") };
	// The stale entry is replaced. Results are object paths, not package names.
	UPythonBPLib::ListAssetsByClass({ TEXT("/Game/Walk") }, { TEXT("Blueprint") }, Paths);
	TArray<FString> Found;
	for (FName Path : Paths) { Found.Add(Path.ToString()); }
	EXPECT_EQ(Found, (TArray<FString>{ TEXT("/Game/Walk/P1.P1"), TEXT("/Game/Walk/P2.P2") }));
	// Searching from /Game for Object finds P1, P2 and Elsewhere, since subclasses and subfolders
	// are included.
	UPythonBPLib::ListAssetsByClass({ TEXT("/Game") }, { TEXT("Object") }, Paths);
	EXPECT_EQ(Paths.Num(), 3) << "derived classes count";
	// No match empties the array rather than leaving the previous three paths.
	UPythonBPLib::ListAssetsByClass({ TEXT("/Game/Walk") }, { TEXT("UserDefinedEnum") }, Paths);
	EXPECT_EQ(Paths.Num(), 0);
}

namespace
{
	// Loads the content browser module on first use.
	IContentBrowserSingleton& Browser()
	{
		return FModuleManager::LoadModuleChecked<FContentBrowserModule>(TEXT("ContentBrowser")).Get();
	}

	// A redirector in a new in-memory package, named by the package's short name and marked public
	// and standalone so it can be found by path.
	UObjectRedirector* MakeRedirector(const TCHAR* PackageName, UObject* Destination)
	{
		UObjectRedirector* Redirector = NewObject<UObjectRedirector>(CreatePackage(PackageName), FName(*FPackageName::GetShortName(PackageName)), RF_Public | RF_Standalone);
		Redirector->DestinationObject = Destination;
		return Redirector;
	}
}

// The "/All" prefix is dropped whatever its letter case, but the rest keeps the case it was shown
// in. "/All/EngineData" is also dropped before engine folders. Plugin folders come back unchanged,
// and so do paths already in internal form.
TEST_F(PythonBPLibAssets, SelectedFoldersComeBackInInternalFormFromTheAssetViewOrElseThePathView)
{
	struct FCase { const TCHAR* Shown; const TCHAR* Returned; };
	const FCase Cases[] = {
		{ TEXT("/All/Game/Props"), TEXT("/Game/Props") },
		{ TEXT("/all/GAME/Props"), TEXT("/GAME/Props") },
		{ TEXT("/All/Game"), TEXT("/Game") },
		{ TEXT("/All/EngineData/Engine/Basic"), TEXT("/Engine/Basic") },
		{ TEXT("/All/Plugins/Kestrix/Icons"), TEXT("/All/Plugins/Kestrix/Icons") },
		{ TEXT("/Game/Already"), TEXT("/Game/Already") },
	};
	for (const FCase& Case : Cases)
	{
		Browser().SetSelectedFolders({ Case.Shown });
		EXPECT_EQ(UPythonBPLib::GetSelectedFolder(), TArray<FString>{ Case.Returned }) << Case.Shown;
	}
	Browser().SetSelectedFolders({});
	// With no folder selected in the asset view, the path view's selection is used instead.
	Browser().SetSelectedPathViewFolders({ TEXT("/All/Game/Tree") });
	EXPECT_EQ(UPythonBPLib::GetSelectedFolder(), TArray<FString>{ TEXT("/Game/Tree") });
	UPythonBPLib::SetSelectedFolder({ TEXT("/Game/Maps") });
	EXPECT_EQ(UPythonBPLib::GetSelectedFolder(), TArray<FString>{ TEXT("/Game/Maps") });
}

TEST_F(PythonBPLibAssets, SelectingByPackageNamesTakesWhatGetSelectedAssetsPathsGivesAndAnEmptyListShowsTheFolderAgain)
{
	// The package name P1 selects P1, while the object path form of P2 and the missing package
	// select nothing, so only what GetSelectedAssetsPaths gives round-trips.
	WriteGraph(TEXT("P1> P2>"));
	UPythonBPLib::SetSelectedAssetsByPaths({ PackageName(TEXT("P1")), PackageName(TEXT("P2")) + TEXT(".P2"), TEXT("/Game/Nothing") });
	const TArray<FString> Selected = UPythonBPLib::GetSelectedAssetsPaths();
	EXPECT_EQ(Selected, TArray<FString>{ PackageName(TEXT("P1")) });
	UPythonBPLib::SetSelectedAssetsByPaths(Selected);
	EXPECT_EQ(UPythonBPLib::GetSelectedAssetsPaths(), Selected);

	// An empty list clears the selection and shows /Game/Walk again, the folder the selected asset
	// was in.
	UPythonBPLib::SetSelectedAssetsByPaths({});
	EXPECT_EQ(UPythonBPLib::GetSelectedAssetsPaths().Num(), 0);
	EXPECT_EQ(UPythonBPLib::GetSelectedFolder(), TArray<FString>{ TEXT("/Game/Walk") });
}

TEST_F(PythonBPLibAssets, AssetDataByPackageNamesKeepsTheOrderOfTheNames)
{
	WriteGraph(TEXT("P1> P2> P3>"));
	TArray<FAssetData> Found;
	// The missing name is skipped, but the rest keep the order of the names given, P3 before P1.
	UPythonBPLib::GetAssetsDataByPackageNames({ PackageName(TEXT("P3")), TEXT("/Game/None"), PackageName(TEXT("P1")) }, Found);
	ASSERT_EQ(Found.Num(), 2);
	EXPECT_EQ(Found[0].AssetName, FName(TEXT("P3")));
	EXPECT_EQ(Found[1].AssetName, FName(TEXT("P1")));
}

TEST_F(PythonBPLibAssets, FolderColoursAreSetAndClearedToTheDefault)
{
	UPythonBPLib::SetFolderColor(TEXT("/Game/StarterContent"), FLinearColor(0.0f, 1.0f, 0.0f));
	EXPECT_EQ(*AssetViewUtils::LoadColor(TEXT("/Game/StarterContent")), FLinearColor(0.0f, 1.0f, 0.0f));
	// Clearing a folder that was never coloured still leaves it reading the default colour.
	UPythonBPLib::ClearFolderColor(TEXT("/Game/NeverColoured"));
	EXPECT_EQ(*AssetViewUtils::LoadColor(TEXT("/Game/NeverColoured")), AssetViewUtils::GetDefaultColor());
}

TEST_F(PythonBPLibAssets, RedirectorChainsLeadToTheirFinalObjectAndACycleEndsInNone)
{
	FTestLogCapture Log;
	UObject* Target = NewObject<UBlueprint>(CreatePackage(TEXT("/Game/Chain/Target")), TEXT("Target"), RF_Public | RF_Standalone);
	// A chain of two redirectors: First points at Second, which points at Target.
	UObjectRedirector* Second = MakeRedirector(TEXT("/Game/Chain/Second"), Target);
	UObjectRedirector* First = MakeRedirector(TEXT("/Game/Chain/First"), Second);
	EXPECT_EQ(UPythonBPLib::GetRedirectorsDestinationObject(First), Target);
	EXPECT_EQ(UPythonBPLib::GetRedirectorsDestinationObject(nullptr), nullptr);
	// Now First and Second point at each other; the walk gives null and logs exactly one line.
	Second->DestinationObject = First;
	EXPECT_EQ(UPythonBPLib::GetRedirectorsDestinationObject(First), nullptr);
	EXPECT_EQ(Log.CountInCategory(TEXT("VadadiDO")), 1);
	// A redirector whose destination is null ends the walk with null as well.
	Second->DestinationObject = nullptr;
	EXPECT_EQ(UPythonBPLib::GetRedirectorsDestinationObject(First), nullptr);
}

TEST_F(PythonBPLibAssets, FixUpRedirectorsReportsWhetherItWasGivenAnyAndTheFolderFormRepairsASplitPath)
{
	FTestLogCapture Log;
	// Both functions report false for an empty list, and neither logs anything.
	EXPECT_FALSE(UPythonBPLib::FixUpRedirectors({}));
	EXPECT_FALSE(UPythonBPLib::FixUpRedirectorsInFolder({}));
	EXPECT_EQ(Log.CountInCategory(TEXT("VadadiDO")), 0);

	WriteGraph(TEXT("P1>P2 P2>"));
	UObject* P2 = LoadObject<UObject>(nullptr, *(PackageName(TEXT("P2")) + TEXT(".P2")));
	ASSERT_NE(P2, nullptr);
	IAssetTools& Tools = FModuleManager::LoadModuleChecked<FAssetToolsModule>(TEXT("AssetTools")).Get();
	// After the rename, /Game/Moved holds the moved asset and the redirector stays at
	// /Game/Walk/P2, so fixing /Game/Moved finds nothing to fix.
	ASSERT_TRUE(Tools.RenameAssets({ FAssetRenameData(P2, TEXT("/Game/Moved"), TEXT("P2")) }));
	EXPECT_FALSE(UPythonBPLib::FixUpRedirectorsInFolder({ TEXT("/Game/Moved") }));

	TArray<FString> Characters;
	// "/Game/Walk" split into one-character strings, as a caller passing a string where an array
	// is expected would give; the function rejoins them, warns and fixes the folder.
	for (TCHAR Character : FString(TEXT("/Game/Walk"))) { Characters.Add(FString(1, &Character)); }
	EXPECT_TRUE(UPythonBPLib::FixUpRedirectorsInFolder(Characters));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Correct parameter: folders in fix_up_redirectors_in_folder, it's need a array, not a string.")));
	FString Filename;
	EXPECT_FALSE(FPackageName::FindPackageFile(PackageName(TEXT("P2")), Filename));
	// The referencer was saved again: it no longer names the redirector.
	EXPECT_FALSE(TestProject::ReadFile("Content/Walk/P1.uasset").Contains(TEXT("/Game/Walk/P2")));
}

TEST_F(PythonBPLibAssets, DeleteAssetAsksTheDialogWhenToldAndReportsWhetherSomethingWent)
{
	WriteGraph(TEXT("P1> P2>"));
	// Clears earlier dialogs and queues No, so the first delete asks and is refused.
	FMessageDialog::ResetStandIn();
	FMessageDialog::QueueAnswer(EAppReturnType::No);
	EXPECT_FALSE(UPythonBPLib::DeleteAsset(PackageName(TEXT("P1"))));
	// Passing false deletes without asking, so only the first call showed a dialog.
	EXPECT_TRUE(UPythonBPLib::DeleteAsset(PackageName(TEXT("P1")), false));
	EXPECT_EQ(FMessageDialog::GetShownDialogs().Num(), 1);
	FTestLogCapture Log;
	// A package that does not exist reports false, and P2 is still on disk afterwards.
	EXPECT_FALSE(UPythonBPLib::DeleteAsset(TEXT("/Game/Walk/Nothing"), false));
	FString Filename;
	EXPECT_FALSE(FPackageName::FindPackageFile(PackageName(TEXT("P1")), Filename));
	EXPECT_TRUE(FPackageName::FindPackageFile(PackageName(TEXT("P2")), Filename));
}

TEST_F(PythonBPLibAssets, SaveThumbnailWritesAPngOfTheThumbnailSizeAtTheExactPathOrWarns)
{
	WriteGraph(TEXT("P1>"));
	FTestLogCapture Log;
	// The ".thumb" extension is kept as given: the file is written at exactly this path.
	const FString Output = FPaths::ProjectDir() / TEXT("Thumbs/p1.thumb");
	UPythonBPLib::SaveThumbnail(PackageName(TEXT("P1")) + TEXT(".P1"), Output);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("Thumbnail saved: ") + Output));
	TArray<uint8> Png;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Png, *Output));
	const TSharedPtr<IImageWrapper> Reader = FModuleManager::LoadModuleChecked<IImageWrapperModule>(TEXT("ImageWrapper")).CreateImageWrapper(EImageFormat::PNG);
	ASSERT_TRUE(Reader->SetCompressed(Png.GetData(), Png.Num()));
	EXPECT_EQ(Reader->GetWidth(), ThumbnailTools::DefaultThumbnailSize);
	TArray<uint8> Rgba;
	ASSERT_TRUE(Reader->GetRaw(ERGBFormat::RGBA, 8, Rgba));
	// A Blueprint thumbnail is filled with its class colour; a small tolerance allows for
	// compression.
	const FColor Blueprint = FThumbnailManager::GetClassColor(UBlueprint::StaticClass());
	EXPECT_NEAR(Rgba[0], Blueprint.R, 2);
	EXPECT_NEAR(Rgba[2], Blueprint.B, 2);

	// A missing object warns and writes no file.
	UPythonBPLib::SaveThumbnail(TEXT("/Game/Walk/Nothing.Nothing"), Output + TEXT("2"));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Get Object from AssetData.GetAsset(): null")));
	EXPECT_FALSE(IFileManager::Get().FileExists(*(Output + TEXT("2"))));
	// A folder where the file should be: the write fails and says so.
	IFileManager::Get().MakeDirectory(*(Output + TEXT("3")), true);
	UPythonBPLib::SaveThumbnail(PackageName(TEXT("P1")) + TEXT(".P1"), Output + TEXT("3"));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Thumbnail not saved: ") + Output + TEXT("3")));
	EXPECT_FALSE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("Thumbnail saved: ") + Output + TEXT("3")));
}

// A texture's thumbnail is its own pixels, averaged down to fit and centred: a wide texture red on
// the left and blue on the right fills a band across the middle, and a one-pixel checkerboard
// averages to grey.
TEST_F(PythonBPLibAssets, TextureThumbnailsAreTheirPixelsScaledDownToFit)
{
	// Source pixels are stored BGRA row by row, and the texture is announced to the registry so
	// SaveThumbnail can find it by object path.
	const auto MakeTexture = [](const TCHAR* PackageName, int32 Width, int32 Height, TFunction<FColor(int32, int32)> ColorAt)
	{
		UTexture2D* Texture = NewObject<UTexture2D>(CreatePackage(PackageName), FName(*FPackageName::GetShortName(PackageName)), RF_Public | RF_Standalone);
		TArray<uint8> Bgra;
		for (int32 Y = 0; Y < Height; ++Y)
		{
			for (int32 X = 0; X < Width; ++X)
			{
				const FColor Color = ColorAt(X, Y);
				Bgra.Append({ Color.B, Color.G, Color.R, Color.A });
			}
		}
		Texture->Source.Init(Width, Height, TSF_BGRA8, Bgra.GetData(), Bgra.Num());
		FAssetRegistryModule::GetRegistry().AssetCreated(Texture);
		return Texture;
	};
	// A failed ASSERT inside this lambda only leaves the lambda, so the caller checks the size
	// again before reading pixels.
	const auto ReadThumbnail = [](const FString& ObjectPath, const FString& Output, TArray<uint8>& OutRgba)
	{
		UPythonBPLib::SaveThumbnail(ObjectPath, Output);
		TArray<uint8> Png;
		ASSERT_TRUE(FFileHelper::LoadFileToArray(Png, *Output));
		const TSharedPtr<IImageWrapper> Reader = FModuleManager::LoadModuleChecked<IImageWrapperModule>(TEXT("ImageWrapper")).CreateImageWrapper(EImageFormat::PNG);
		ASSERT_TRUE(Reader->SetCompressed(Png.GetData(), Png.Num()));
		ASSERT_EQ(Reader->GetWidth(), ThumbnailTools::DefaultThumbnailSize);
		ASSERT_EQ(Reader->GetHeight(), ThumbnailTools::DefaultThumbnailSize);
		ASSERT_TRUE(Reader->GetRaw(ERGBFormat::RGBA, 8, OutRgba));
	};
	const int32 Size = ThumbnailTools::DefaultThumbnailSize;
	// Row-major RGBA: the pixel at (X, Y) starts at byte (Y * Size + X) * 4.
	const auto Pixel = [Size](const TArray<uint8>& Rgba, int32 X, int32 Y) { const uint8* P = &Rgba[(Y * Size + X) * 4]; return FColor(P[0], P[1], P[2], P[3]); };

	// A 2:1 texture scales to Size by Size/2 and is centred, so the band runs from Size/4 to
	// 3*Size/4 and the rows outside it are transparent.
	MakeTexture(TEXT("/Game/Tex/T_Flag"), 1024, 512, [](int32 X, int32) { return X < 512 ? FColor(255, 0, 0) : FColor(0, 0, 255); });
	TArray<uint8> Rgba;
	ReadThumbnail(TEXT("/Game/Tex/T_Flag.T_Flag"), FPaths::ProjectDir() / TEXT("Thumbs/flag.png"), Rgba);
	ASSERT_EQ(Rgba.Num(), Size * Size * 4);
	EXPECT_EQ(Pixel(Rgba, 4, Size / 2), FColor(255, 0, 0));
	EXPECT_EQ(Pixel(Rgba, Size - 5, Size / 2), FColor(0, 0, 255));
	EXPECT_EQ(Pixel(Rgba, Size / 2 - 1, Size / 4), FColor(255, 0, 0)) << "the band starts a quarter down";
	EXPECT_EQ(Pixel(Rgba, Size / 2, Size * 3 / 4 - 1), FColor(0, 0, 255)) << "and ends three quarters down";
	EXPECT_EQ(Pixel(Rgba, Size / 2, Size / 4 - 1).A, 0);
	EXPECT_EQ(Pixel(Rgba, Size / 2, Size * 3 / 4).A, 0);

	// Each 2x2 block holds two white and two black pixels, so the average is about 127.5, which
	// rounds to 128. A square texture fills the whole thumbnail, so alpha is 255 everywhere.
	MakeTexture(TEXT("/Game/Tex/T_Checker"), 1024, 1024, [](int32 X, int32 Y) { return (X + Y) % 2 ? FColor::White : FColor::Black; });
	ReadThumbnail(TEXT("/Game/Tex/T_Checker.T_Checker"), FPaths::ProjectDir() / TEXT("Thumbs/checker.png"), Rgba);
	for (const FIntPoint At : { FIntPoint(0, 0), FIntPoint(Size / 2, Size / 3), FIntPoint(Size - 1, Size - 1) })
	{
		const FColor Grey = Pixel(Rgba, At.X, At.Y);
		EXPECT_NEAR(Grey.R, 128, 1);
		EXPECT_EQ(Grey.R, Grey.G);
		EXPECT_EQ(Grey.A, 255);
	}
}

TEST_F(PythonBPLibAssets, DiffAssetsWarnsForTheMissingSideAndCloseEditorForAssetsClosesThem)
{
	FTestLogCapture Log;
	UObject* A = NewObject<UBlueprint>(CreatePackage(TEXT("/Game/Diff/A")), TEXT("A"), RF_Public);
	// The three failing calls leave two lines in total, each naming the missing side.
	UPythonBPLib::DiffAssets(A, nullptr);
	UPythonBPLib::DiffAssets(nullptr, A);
	UPythonBPLib::DiffAssets(nullptr, nullptr);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("DiffAssets Failed: AssetB == None")));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("DiffAssets Failed: AssetA == None")));
	EXPECT_EQ(Log.CountInCategory(TEXT("VadadiDO")), 2);
	// Comparing an asset with itself opens a diff recorded under its object path.
	UPythonBPLib::DiffAssets(A, A);
	IAssetTools& Tools = FModuleManager::LoadModuleChecked<FAssetToolsModule>(TEXT("AssetTools")).Get();
	EXPECT_EQ(Tools.GetOpenedDiffs().Last().Key, TEXT("/Game/Diff/A.A"));
}

TEST_F(PythonBPLibAssets, BlueprintClassHierarchiesGiveTheirPackagesNearestFirst)
{
	// Bind and StaticLink link the new class so its super chain can be walked.
	const auto MakeGeneratedClass = [](const TCHAR* PackageName, UClass* Super)
	{
		UBlueprintGeneratedClass* Class = NewObject<UBlueprintGeneratedClass>(CreatePackage(PackageName), FName(*(FPackageName::GetShortName(PackageName) + TEXT("_C"))), RF_Public);
		Class->SetSuperStruct(Super);
		Class->Bind();
		Class->StaticLink(true);
		return Class;
	};
	UClass* Base = MakeGeneratedClass(TEXT("/Game/BP/BP_Base"), UBlueprint::StaticClass());
	UClass* Child = MakeGeneratedClass(TEXT("/Game/BP/BP_Child"), Base);
	// The transient package already in the array stays at index 0, so results are appended after
	// it.
	TArray<UPackage*> Packages{ GetTransientPackage() };
	EXPECT_TRUE(UPythonBPLib::GetBPClassHierarchyPackage(Child, Packages));
	ASSERT_EQ(Packages.Num(), 3);
	EXPECT_EQ(Packages[1]->GetName(), TEXT("/Game/BP/BP_Child"));
	EXPECT_EQ(Packages[2]->GetName(), TEXT("/Game/BP/BP_Base"));
	Packages.Reset();
	// A native class has no Blueprint packages: the call still returns true and adds none.
	EXPECT_TRUE(UPythonBPLib::GetBPClassHierarchyPackage(UBlueprint::StaticClass(), Packages));
	EXPECT_EQ(Packages.Num(), 0);
}
