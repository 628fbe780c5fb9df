/*
 * Tests the landscape in an editor world. It imports heights into components, joins proxies of one
 * GUID into a shared landscape information, and writes heights across proxy edges. It also traces
 * and draws the height field, refuses bad import sizes, checks extent arithmetic near the int32
 * limit, and saves and loads with a level. MakeProxy builds a proxy of one or more 14-quad
 * components from a height function of landscape coordinates. ReadAll reads back every height the
 * landscape information spans. Each test gets a fresh world from the fixture, which is destroyed
 * in TearDown.
 */
#include "Landscape.h"
#include "LandscapeComponent.h"
#include "LandscapeDataAccess.h"
#include "LandscapeEdit.h"
#include "LandscapeEditorUtils.h"
#include "LandscapeInfo.h"
#include "LandscapeStreamingProxy.h"
#include "Engine/CollisionProfile.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "Misc/PackageName.h"
#include "Rendering/SceneRasterizer.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include <gtest/gtest.h>

namespace
{
	// Heights of flat ground; the trace test raises a vertex by 128 steps above it.
	constexpr uint16 Flat = LandscapeDataAccess::MidValue;

	// A proxy of one component of 2 sections of 7 quads (15 by 15 vertices) at the section base,
	// scaled 100, its heights set by the function of landscape coordinates.
	template <class ProxyType> ProxyType* MakeProxy(UWorld* World, const FGuid& Guid, FIntPoint SectionBase, TFunctionRef<uint16(int32, int32)> Height, int32 Components = 1)
	{
		ProxyType* Proxy = World->SpawnActor<ProxyType>();
		// Placing the actor at the section base times the scale 100 puts landscape coordinate (X,
		// Y) at world (100X, 100Y).
		Proxy->SetActorTransform(FTransform(FRotator::ZeroRotator, FVector(SectionBase.X * 100.0, SectionBase.Y * 100.0, 0.0), FVector(100.0)));
		// Each component is 14 quads a side, two sections of 7.
		const int32 Quads = 14 * Components;
		TMap<FGuid, TArray<uint16>> Heights;
		TArray<uint16>& Values = Heights.Add(FGuid());
		// A side has one more vertex than quads, so one component needs 15 by 15 heights and two
		// need 29 by 29, stored row after row.
		for (int32 Y = 0; Y <= Quads; ++Y)
		{
			// Heights are sampled at landscape coordinates, offset by the section base, so
			// neighbouring proxies built from the same function agree on their shared edge.
			for (int32 X = 0; X <= Quads; ++X) { Values.Add(Height(SectionBase.X + X, SectionBase.Y + Y)); }
		}
		// The import works in local coordinates 0 to Quads; the absolute section base is set only
		// afterwards.
		Proxy->Import(Guid, 0, 0, Quads, Quads, 2, 7, Heights, nullptr, {}, ELandscapeImportAlphamapType::Additive);
		Proxy->SetAbsoluteSectionBase(SectionBase);
		return Proxy;
	}

	// Rises 100 per step in X and 3 per step in Y. Since 3Y stays below 100 for Y up to 33, every
	// vertex the tests use gets a distinct height, and a misplaced row or column shows.
	uint16 Ramp(int32 X, int32 Y) { return (uint16)(1000 + X * 100 + Y * 3); }
	uint16 Level(int32, int32) { return Flat; }

	TArray<uint16> ReadAll(ULandscapeInfo* Info, int32& MinX, int32& MinY, int32& MaxX, int32& MaxY)
	{
		TArray<uint16> Data;
		// Returns an empty array when there is no information or no extent; otherwise the four
		// extent outputs are filled.
		if (!Info || !Info->GetLandscapeExtent(MinX, MinY, MaxX, MaxY)) { return Data; }
		// The extent bounds are inclusive, so an extent of 0 to 28 holds 29 by 29 heights.
		Data.SetNumZeroed((MaxX - MinX + 1) * (MaxY - MinY + 1));
		FLandscapeEditDataInterface(Info).GetHeightDataFast(MinX, MinY, MaxX, MaxY, Data.GetData(), 0);
		return Data;
	}

	class LandscapeTest : public ::testing::Test
	{
	protected:
		void SetUp() override { World = UWorld::CreateWorld(EWorldType::Editor, false); }
		void TearDown() override { World->DestroyWorld(false); }
		UWorld* World = nullptr;
		FTestLogCapture Log;
	};
}

// Import makes a grid of components holding the heights row after row; every proxy of a GUID
// enters the world's one landscape information, which spans all of them.
TEST_F(LandscapeTest, ImportFillsComponentsAndTheLandscapeSpansItsProxies)
{
	const FGuid Guid = FGuid::NewGuid();
	ALandscape* Landscape = MakeProxy<ALandscape>(World, Guid, FIntPoint(0, 0), &Ramp, 2);
	ASSERT_EQ(Landscape->LandscapeComponents.Num(), 4);
	EXPECT_EQ(Landscape->ComponentSizeQuads, 14);
	// Components are ordered along X first, so index 1 is at (14, 0) and index 2 at (0, 14).
	EXPECT_EQ(Landscape->LandscapeComponents[1]->GetSectionBase(), FIntPoint(14, 0));
	EXPECT_EQ(Landscape->LandscapeComponents[2]->GetSectionBase(), FIntPoint(0, 14));
	// The first height of component 3 is its corner vertex (14, 14), which shows heights follow
	// landscape coordinates.
	EXPECT_EQ(Landscape->LandscapeComponents[3]->HeightData[0], Ramp(14, 14));
	EXPECT_EQ(Landscape->GetBoundingRect(), FIntRect(0, 0, 28, 28));
	ALandscapeStreamingProxy* East = MakeProxy<ALandscapeStreamingProxy>(World, Guid, FIntPoint(28, 0), &Ramp);
	// A different GUID, so this proxy must not join the first landscape's information.
	ALandscapeStreamingProxy* Stranger = MakeProxy<ALandscapeStreamingProxy>(World, FGuid::NewGuid(), FIntPoint(100, 0), &Level);

	ULandscapeInfo* Info = Landscape->GetLandscapeInfo();
	ASSERT_NE(Info, nullptr);
	EXPECT_EQ(East->GetLandscapeInfo(), Info);
	EXPECT_EQ(East->GetLandscapeActor(), Landscape) << "found through the GUID";
	EXPECT_NE(Stranger->GetLandscapeInfo(), Info);
	EXPECT_EQ(East->GetBoundingRect(), FIntRect(0, 0, 14, 14)) << "in the proxy's own coordinates";
	int32 MinX, MinY, MaxX, MaxY;
	const TArray<uint16> All = ReadAll(Info, MinX, MinY, MaxX, MaxY);
	// The landscape spans X 0 to 28 and the east proxy 28 to 42, sharing the column X = 28; Y
	// stops at 28.
	EXPECT_EQ(FIntRect(MinX, MinY, MaxX, MaxY), FIntRect(0, 0, 42, 28));
	ASSERT_EQ(All.Num(), 43 * 29);
	for (int32 Y = 0; Y <= 28; ++Y)
	{
		// The strip beyond the east proxy's 14 rows is held by no component and stays zero.
		for (int32 X = 0; X <= 42; ++X) { ASSERT_EQ(All[Y * 43 + X], X > 28 && Y > 14 ? 0 : Ramp(X, Y)) << X << "," << Y; }
	}

	East->Destroy();
	// Without the east proxy the extent shrinks back to 0 to 28 on both axes, 29 by 29 heights.
	EXPECT_EQ(ReadAll(Info, MinX, MinY, MaxX, MaxY).Num(), 29 * 29) << "a destroyed proxy leaves its landscape";
}

// A write through the landscape reaches every component holding a vertex, so the edge two proxies
// share stays one edge; the proxy-sized write takes exactly one height per vertex.
TEST_F(LandscapeTest, WritesAcrossProxiesKeepSharedEdgesTogether)
{
	const FGuid Guid = FGuid::NewGuid();
	ALandscape* Landscape = MakeProxy<ALandscape>(World, Guid, FIntPoint(0, 0), &Level);
	ALandscapeStreamingProxy* East = MakeProxy<ALandscapeStreamingProxy>(World, Guid, FIntPoint(14, 0), &Level);
	TArray<uint16> Block;
	// A 5 by 3 block of distinct heights for the rectangle X 12 to 16, Y 2 to 4, which straddles
	// the shared edge X = 14.
	for (int32 Index = 0; Index < 5 * 3; ++Index) { Block.Add((uint16)(40000 + Index)); }
	FLandscapeEditDataInterface(Landscape->GetLandscapeInfo()).SetHeightData(12, 2, 16, 4, Block.GetData(), 0, true);
	const ULandscapeComponent* West = Landscape->LandscapeComponents[0];
	const ULandscapeComponent* EastComponent = East->LandscapeComponents[0];
	// The block index is (Y - 2) * 5 + (X - 12), so vertex (14, 3) takes entry 1 * 5 + 2, stored
	// at row 3, column 14 of the west component's 15-wide data.
	EXPECT_EQ(West->HeightData[3 * 15 + 14], 40000 + 1 * 5 + 2) << "vertex (14, 3) in the west proxy";
	// In the east proxy the same vertex is local column 0.
	EXPECT_EQ(EastComponent->HeightData[3 * 15 + 0], 40000 + 1 * 5 + 2) << "the same vertex in the east proxy";
	// Vertex (16, 4) is the block's last entry, 2 * 5 + 4, at local column 2 of the east proxy.
	EXPECT_EQ(EastComponent->HeightData[4 * 15 + 2], 40000 + 2 * 5 + 4);
	EXPECT_EQ(EastComponent->HeightData[5 * 15 + 2], Flat) << "outside the rectangle";

	TArray<uint16> Whole;
	Whole.Init(7, 15 * 15);
	// One height short of the 225 a 15 by 15 proxy needs, so the write is refused.
	EXPECT_FALSE(LandscapeEditorUtils::SetHeightmapData(East, TArray<uint16>(Whole.GetData(), 15 * 15 - 1)));
	EXPECT_EQ(EastComponent->HeightData[3 * 15], 40000 + 1 * 5 + 2) << "a refused write changes nothing";
	EXPECT_TRUE(LandscapeEditorUtils::SetHeightmapData(East, Whole));
	// Writing the east proxy's local column 0 also reaches column 14 of the west component.
	EXPECT_EQ(West->HeightData[3 * 15 + 14], 7) << "the shared edge follows";
	EXPECT_EQ(West->HeightData[3 * 15 + 13], 40000 + 1 * 5 + 1) << "the rest of the west proxy keeps its heights";
	// A null proxy is refused too.
	EXPECT_FALSE(LandscapeEditorUtils::SetHeightmapData(nullptr, Whole));
}

// Traces meet the height field between its vertices, and move with a height change; the viewport
// draws it.
TEST_F(LandscapeTest, TracesHitAndPicturesShowTheHeightField)
{
	ALandscape* Landscape = MakeProxy<ALandscape>(World, FGuid::NewGuid(), FIntPoint(0, 0), &Level);
	// Lifting the actor to Z 50 puts its flat ground at that height.
	Landscape->SetActorLocation(FVector(0, 0, 50));
	FHitResult Hit;
	// The point (250, 250) lies between vertices, and the downward trace meets the flat ground at
	// the actor's height.
	ASSERT_TRUE(World->LineTraceSingleByProfile(Hit, FVector(250, 250, 1000), FVector(250, 250, -1000), UCollisionProfile::BlockAll_ProfileName));
	EXPECT_NEAR(Hit.ImpactPoint.Z, 50.0, 1e-3);
	EXPECT_EQ(Hit.GetActor(), Landscape);
	EXPECT_NEAR(Hit.ImpactNormal.Z, 1.0, 1e-6);

	// Raise vertex (3, 2) by one local unit (128 steps): 100 world units at the vertex, half of it midway to (2, 2).
	const uint16 Raised = Flat + 128;
	FLandscapeEditDataInterface(Landscape->GetLandscapeInfo()).SetHeightData(3, 2, 3, 2, &Raised, 0, true);
	// (300, 200) is vertex (3, 2) itself: 50 + 100 = 150.
	ASSERT_TRUE(World->LineTraceSingleByProfile(Hit, FVector(300, 200, 1000), FVector(300, 200, -1000), UCollisionProfile::BlockAll_ProfileName));
	EXPECT_NEAR(Hit.ImpactPoint.Z, 150.0, 1e-2);
	ASSERT_TRUE(World->LineTraceSingleByProfile(Hit, FVector(250, 200, 1000), FVector(250, 200, -1000), UCollisionProfile::BlockAll_ProfileName));
	// (250, 200) lies midway between vertices (2, 2) and (3, 2): 50 + 50 = 100.
	EXPECT_NEAR(Hit.ImpactPoint.Z, 100.0, 1e-2);
	EXPECT_FALSE(World->LineTraceSingleByProfile(Hit, FVector(1500, 250, 1000), FVector(1500, 250, -1000), UCollisionProfile::BlockAll_ProfileName)) << "beyond its 14 quads";

	FMinimalViewInfo View;
	// The camera looks straight down over the middle (700, 700) of the 1400-unit landscape. The
	// orthographic view is 2800 wide, twice the landscape, so the landscape fills the middle half
	// of the 64-pixel image.
	View.Location = FVector(700, 700, 5000);
	View.Rotation = FRotator(-90, 0, 0);
	View.ProjectionMode = ECameraProjectionMode::Orthographic;
	View.OrthoWidth = 2800.f;
	TArray<FColor> Pixels;
	FSceneRasterizer::Render(World, View, FIntPoint(64, 64), FSceneRasterizerOptions(), Pixels);
	const FColor Base = FSceneRasterizer::GetActorColor(Landscape);
	// The expected colour of a face: the actor's colour scaled by the face brightness for its
	// normal, rounded per channel.
	auto Shade = [&Base](const FVector& Normal)
	{
		const float Brightness = FSceneRasterizer::GetFaceBrightness(Normal);
		return FColor((uint8)std::lround(Base.R * Brightness), (uint8)std::lround(Base.G * Brightness), (uint8)std::lround(Base.B * Brightness));
	};
	EXPECT_EQ(Pixels[32 * 64 + 40], Shade(FVector(0, 0, 1))) << "the flat part, seen from above";
	EXPECT_EQ(Pixels[2 * 64 + 2], FSceneRasterizerOptions().Background) << "outside the landscape";
	int32 Sloped = 0;
	// Counts pixels that are neither the flat shade nor the background.
	for (const FColor& Pixel : Pixels) { Sloped += Pixel != Shade(FVector(0, 0, 1)) && Pixel != FSceneRasterizerOptions().Background; }
	EXPECT_GT(Sloped, 0) << "the raised vertex's slopes are shaded differently";
}

// Sizes the landscape cannot have and height lists of the wrong length import nothing.
TEST_F(LandscapeTest, ImportRefusesBadSizesAndHeightCounts)
{
	struct FCase { int32 MaxX; int32 NumSubsections; int32 SubsectionSize; int32 HeightCount; };
	// Each case breaks one rule of the good import, which is 14 quads, 2 sections of 7 and 225
	// heights. The cases are 224 or 226 heights, 3 sections, sections of 8, a 13-quad width even
	// with a matching 14 by 15 heights, a zero width and a negative width.
	const FCase Cases[] = { { 14, 2, 7, 224 }, { 14, 2, 7, 226 }, { 14, 3, 7, 225 }, { 14, 2, 8, 225 }, { 13, 2, 7, 14 * 15 }, { 0, 2, 7, 15 }, { -14, 2, 7, 225 } };
	for (const FCase& Case : Cases)
	{
		ALandscape* Landscape = World->SpawnActor<ALandscape>();
		TMap<FGuid, TArray<uint16>> Heights;
		Heights.Add(FGuid()).Init(Flat, Case.HeightCount);
		// Cleared before each import so the one expected error line belongs to this case.
		Log.Lines.Empty();
		Landscape->Import(FGuid::NewGuid(), 0, 0, Case.MaxX, 14, Case.NumSubsections, Case.SubsectionSize, Heights, nullptr, {}, ELandscapeImportAlphamapType::Additive);
		EXPECT_EQ(Landscape->LandscapeComponents.Num(), 0) << Case.MaxX << " " << Case.NumSubsections << " " << Case.SubsectionSize << " " << Case.HeightCount;
		ASSERT_EQ(Log.Lines.Num(), 1);
		EXPECT_EQ(Log.Lines[0].Verbosity, ELogVerbosity::Error);
	}
}

// A section base at the end of the 32-bit range (as a saved level may hold) gives an extent that
// stops at the range's end instead of wrapping around.
TEST_F(LandscapeTest, AComponentExtentNearTheInt32LimitDoesNotWrap)
{
	ULandscapeComponent* Component = NewObject<ULandscapeComponent>(World->SpawnActor<ALandscape>());
	// The section base X is 3 below MAX_int32. A 14-quad extent would end at MAX_int32 + 11, so
	// the expected maximum is clamped to MAX_int32, while Y, starting at MIN_int32, ends at
	// MIN_int32 + 14.
	Component->Init(MAX_int32 - 3, MIN_int32, 14, 2, 7, Flat);
	int32 MinX, MinY, MaxX, MaxY;
	Component->GetComponentExtent(MinX, MinY, MaxX, MaxY);
	EXPECT_EQ(FIntRect(MinX, MinY, MaxX, MaxY), FIntRect(MAX_int32 - 3, MIN_int32, MAX_int32, MIN_int32 + 14));
}

// The landscape saves with its level: heights, sizes, GUID, section bases and the proxy's landscape
// come back, and the loaded actors form the landscape again once registered.
TEST_F(LandscapeTest, SavesAndLoadsWithItsLevel)
{
	TestProject::Reset();
	UPackage* Package = CreatePackage(TEXT("/Game/Maps/Hills"));
	UWorld* Map = UWorld::CreateWorld(EWorldType::Editor, false, NAME_None, Package);
	const FGuid Guid = FGuid::NewGuid();
	ALandscape* Landscape = MakeProxy<ALandscape>(Map, Guid, FIntPoint(0, 0), &Ramp);
	ALandscapeStreamingProxy* East = MakeProxy<ALandscapeStreamingProxy>(Map, Guid, FIntPoint(14, 0), &Ramp);
	// The proxy is pointed at its landscape actor explicitly, so the saved reference can be
	// checked after loading.
	East->LandscapeActor = Landscape;
	int32 MinX, MinY, MaxX, MaxY;
	// Heights are read before saving, to compare with the loaded landscape.
	const TArray<uint16> Before = ReadAll(Landscape->GetLandscapeInfo(), MinX, MinY, MaxX, MaxY);
	// The names are kept because the loaded actors are found by name in the loaded level.
	const FString LandscapeName = Landscape->GetName(), EastName = East->GetName();
	FString Filename;
	ASSERT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(Package->GetName(), Filename, FPackageName::GetMapPackageExtension()));
	ASSERT_TRUE(UPackage::SavePackage(Package, Map, RF_Standalone, *Filename));
	Map->DestroyWorld(false);
	// The package and every object in it are marked as garbage. The check below demands that no
	// package of that name survives collection, so the load reads the saved file.
	ForEachObjectWithOuter(Package, [](UObject* Object) { Object->MarkAsGarbage(); });
	Package->MarkAsGarbage();
	CollectGarbage();
	ASSERT_EQ(FindPackage(nullptr, TEXT("/Game/Maps/Hills")), nullptr);

	// The object path names the world inside the package, in the form package.object.
	UWorld* Loaded = LoadObject<UWorld>(nullptr, TEXT("/Game/Maps/Hills.Hills"));
	ASSERT_NE(Loaded, nullptr);
	ALandscape* LoadedLandscape = FindObject<ALandscape>(Loaded->PersistentLevel, *LandscapeName);
	ALandscapeStreamingProxy* LoadedEast = FindObject<ALandscapeStreamingProxy>(Loaded->PersistentLevel, *EastName);
	ASSERT_NE(LoadedLandscape, nullptr);
	ASSERT_NE(LoadedEast, nullptr);
	EXPECT_EQ(LoadedLandscape->GetLandscapeGuid(), Guid);
	EXPECT_EQ(LoadedEast->GetLandscapeGuid(), Guid);
	EXPECT_EQ(LoadedEast->LandscapeActor, LoadedLandscape);
	EXPECT_EQ(LoadedEast->GetSectionBase(), FIntPoint(14, 0));
	EXPECT_EQ(LoadedEast->ComponentSizeQuads, 14);
	ASSERT_EQ(LoadedEast->LandscapeComponents.Num(), 1);
	EXPECT_EQ(LoadedEast->LandscapeComponents[0]->GetSectionBase(), FIntPoint(14, 0));
	EXPECT_EQ(LoadedEast->LandscapeComponents[0]->HeightData.Num(), 225);

	// The loaded level's actors are registered one by one, which this test expects to join them
	// into a landscape information again.
	for (AActor* Actor : Loaded->PersistentLevel->Actors)
	{
		if (Actor) { Actor->RegisterAllComponents(); }
	}
	EXPECT_EQ(ReadAll(LoadedLandscape->GetLandscapeInfo(), MinX, MinY, MaxX, MaxY), Before);
	// Two one-component proxies side by side span X 0 to 28 and Y 0 to 14.
	EXPECT_EQ(FIntRect(MinX, MinY, MaxX, MaxY), FIntRect(0, 0, 28, 14));
	Loaded->DestroyWorld(false);
}
