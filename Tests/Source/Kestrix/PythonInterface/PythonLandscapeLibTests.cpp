/*
 * Checks the landscape helpers exposed to Python against an editor test world: size arithmetic and
 * its validation, creation of landscapes and streaming proxies, heightmap writes read back, and
 * the neutral results for null or refused arguments. Every actor is built with a uniform scale of
 * 100, so one quad spans 100 world units and a location turns into a quad offset by dividing by
 * 100. Heights reads the whole landscape a proxy belongs to, so most tests write with
 * SetHeightmapData and compare what comes back. The inherited Log and Lines() hold the captured
 * messages, and tests empty them before the calls whose messages they compare.
 */
#include "EditorWorldTestBase.h"
#include "PythonInterface/PythonLandscapeLib.h"
#include "PythonInterface/LandscapeImportSize.h"
#include "Components/HierarchicalInstancedStaticMeshComponent.h"
#include "Landscape.h"
#include "LandscapeComponent.h"
#include "LandscapeInfo.h"
#include "LandscapeStreamingProxy.h"
#include "Materials/Material.h"

namespace
{
	// Fixture adding helpers for transforms and expected height lists; the world, the captured Log
	// and Lines() come from FEditorWorldTestBase.
	class PythonLandscapeLibTest : public FEditorWorldTestBase
	{
	protected:
		// Zero rotation and a uniform scale of 100, so a location of 2800 on X is 28 quads.
		static FTransform Scaled(FVector Location = FVector::ZeroVector) { return FTransform(FRotator::ZeroRotator, Location, FVector(100.0)); }

		// Expected-value builder: Count copies of Value, e.g. Filled(32768, 4096) is the flat 64
		// by 64 vertex grid.
		static TArray<int32> Filled(int32 Value, int32 Count)
		{
			TArray<int32> Result;
			Result.Init(Value, Count);
			return Result;
		}

		// Reads into a fresh empty array, so the result holds only what GetHeightmapData wrote.
		static TArray<int32> Heights(ALandscapeProxy* Proxy)
		{
			TArray<int32> Result;
			UPythonLandscapeLib::GetHeightmapData(Proxy, Result);
			return Result;
		}
	};
}

TEST(LandscapeImportSize, SizesAndStaticLightingLOD)
{
	int32 SizeX = 0, SizeY = 0;
	// Each side is section size times sections times component count, plus one vertex: 63 * 1 * 8
	// + 1 = 505, and below 127 * 2 * 4 + 1 = 1017 by 127 * 2 * 2 + 1 = 509.
	UPythonLandscapeLib::CalLandscapeSize(63, 1, 8, 8, SizeX, SizeY);
	EXPECT_EQ(FIntPoint(SizeX, SizeY), FIntPoint(505, 505));
	UPythonLandscapeLib::CalLandscapeSize(127, 2, 4, 2, SizeX, SizeY);
	EXPECT_EQ(FIntPoint(SizeX, SizeY), FIntPoint(1017, 509));
	// Unchecked 32-bit arithmetic that wraps as two's complement, with no message.
	struct FWrapCase { int32 SectionSize; int32 Sections; int32 CountX; int32 CountY; FIntPoint Size; };
	// The same formula on unvalidated inputs, products wrapping modulo 2^32: -63 * 8 + 1 = -503;
	// 255 * 2 * -1 + 1 = -509; MAX_int32 squared wraps to 1, times MAX_int32 is MAX_int32, plus
	// one wraps to MIN_int32; 1 times MIN_int32 plus one is MIN_int32 + 1.
	const FWrapCase WrapCases[] = { { -63, 1, 8, 8, FIntPoint(-503, -503) }, { 255, 2, 1 << 23, -1, FIntPoint((int32)(255u * 2u * (1u << 23) + 1u), -509) },
		{ MAX_int32, MAX_int32, MAX_int32, MIN_int32, FIntPoint(MIN_int32, MIN_int32 + 1) }, { 1, 1, MAX_int32, 0, FIntPoint(MIN_int32, 1) } };
	for (const FWrapCase& Case : WrapCases)
	{
		// A capture per case, so the empty-log check covers this one call: the size helper stays
		// silent even when the result wrapped.
		FTestLogCapture Log;
		UPythonLandscapeLib::CalLandscapeSize(Case.SectionSize, Case.Sections, Case.CountX, Case.CountY, SizeX, SizeY);
		EXPECT_EQ(FIntPoint(SizeX, SizeY), Case.Size) << Case.SectionSize << " " << Case.Sections << " " << Case.CountX << " " << Case.CountY;
		EXPECT_TRUE(Log.Lines.IsEmpty());
	}

	// The LOD grows with the count passed in: 64 * 64 gives 0, 2049 squared gives 1, 4097 squared
	// gives 2, and 16 * 2048 squared = 67,108,864 is the first count to give 3.
	EXPECT_EQ(LandscapeImportSize::StaticLightingLOD(64 * 64), 0);
	EXPECT_EQ(LandscapeImportSize::StaticLightingLOD(2049ll * 2049), 1);
	EXPECT_EQ(LandscapeImportSize::StaticLightingLOD(4097ll * 4097), 2);
	EXPECT_EQ(LandscapeImportSize::StaticLightingLOD(4194304ll * 16 - 1), 2) << "fewer than sixteen times 2048 squared";
	EXPECT_EQ(LandscapeImportSize::StaticLightingLOD(4194304ll * 16), 3);

	struct FCase { int32 SectionSize; int32 Sections; int32 CountX; int32 CountY; bool bValid; };
	// Accepted: section sizes 7, 15, 31, 63, 127 or 255, one or two sections, positive counts
	// within 8192 quads a side. 255 * 2 * 16 = 8160 passes, 255 * 2 * 17 = 8670 fails, and
	// MAX_int32 counts fail rather than wrap.
	const FCase Cases[] = { { 63, 1, 1, 1, true }, { 255, 2, 16, 16, true }, { 7, 2, 1, 1, true }, { 64, 1, 1, 1, false }, { 0, 1, 1, 1, false },
		{ -1, 1, 1, 1, false }, { 511, 1, 1, 1, false }, { 63, 3, 1, 1, false }, { 63, 0, 1, 1, false }, { 63, 1, 0, 1, false }, { 63, 1, 1, -4, false },
		{ 255, 2, 17, 1, false }, { 255, 2, MAX_int32, MAX_int32, false } };
	for (const FCase& Case : Cases)
	{
		FLandscapeImportSize Size;
		FString Reason;
		EXPECT_EQ(LandscapeImportSize::Make(Case.SectionSize, Case.Sections, Case.CountX, Case.CountY, Size, Reason), Case.bValid)
			<< Case.SectionSize << " " << Case.Sections << " " << Case.CountX << " " << Case.CountY;
		// Reason is empty for exactly the accepted cases and filled for every refusal.
		EXPECT_EQ(Reason.IsEmpty(), Case.bValid);
	}
}

// A new landscape is flat at 32768, one height per vertex row after row; a written heightmap reads
// back as written, with values outside 0..65535 clamped; a list of the wrong length is refused.
TEST_F(PythonLandscapeLibTest, CreatesAFlatLandscapeAndRoundTripsItsHeightmap)
{
	// 63 quads, one section, one component: 64 by 64 vertices, so 4096 heightmap entries.
	ALandscape* Landscape = UPythonLandscapeLib::CreateLandscape(Scaled(FVector(0, 0, 10)), 63, 1, 1, 1);
	ASSERT_NE(Landscape, nullptr);
	EXPECT_EQ(Landscape->GetWorld(), World);
	EXPECT_FALSE(Landscape->bCanHaveLayersContent);
	EXPECT_EQ(Landscape->StaticLightingLOD, 0);
	EXPECT_EQ(Landscape->GetActorLocation(), FVector(0, 0, 10));
	EXPECT_TRUE(UPythonLandscapeLib::GetLandscapeGuid(Landscape).IsValid());
	EXPECT_EQ(UPythonLandscapeLib::GetLandscapeComponents(Landscape), Landscape->LandscapeComponents);
	TArray<int32> Data = Heights(Landscape);
	ASSERT_EQ(Data.Num(), 4096);
	EXPECT_EQ(Data, Filled(32768, 4096));

	// Index * 37 modulo 65536 gives nearby vertices different values; entries 1 and 2 then go out
	// of range to test clamping, and entry 3 sits on the upper bound.
	for (int32 Index = 0; Index < Data.Num(); ++Index) { Data[Index] = (Index * 37) % 65536; }
	Data[1] = 70000;
	Data[2] = -5;
	Data[3] = 65535;
	EXPECT_TRUE(UPythonLandscapeLib::SetHeightmapData(Landscape, Data));
	const TArray<int32> Read = Heights(Landscape);
	EXPECT_EQ(Read[1], 65535) << "clamped to the top";
	EXPECT_EQ(Read[2], 0) << "clamped to the bottom";
	// Rows are 64 vertices long, so entry 64 begins the second row and holds 64 * 37 = 2368.
	EXPECT_EQ(Read[64], 64 * 37) << "the 65th entry is vertex (MinX, MinY + 1)";
	Data[1] = 65535;
	Data[2] = 0;
	// With the two clamped entries restored, the whole readback matches what was sent, so no other
	// entry changed.
	EXPECT_EQ(Read, Data);
	// With a single component, its own HeightData uses the same row-major index: entry 65 holds 65
	// * 37 = 2405.
	EXPECT_EQ(Landscape->LandscapeComponents[0]->HeightData[65], (65 * 37) % 65536);

	// A list one short (4095) and an empty list are both refused, each logs the length mismatch,
	// and the heights stay as read before.
	Data.Pop();
	EXPECT_FALSE(UPythonLandscapeLib::SetHeightmapData(Landscape, Data));
	EXPECT_FALSE(UPythonLandscapeLib::SetHeightmapData(Landscape, {}));
	EXPECT_EQ(Heights(Landscape), Read);
	EXPECT_EQ(Lines(), (TArray<FString>{ TEXT("Log: SetHeightmapData fail. len(height_data): 4095 != 4096"), TEXT("Log: SetHeightmapData fail. len(height_data): 0 != 4096") }));
}

// A heightmap read in several bands of rows, the last one shorter, reads back every vertex as
// written, across component edges and band edges alike.
TEST_F(PythonLandscapeLibTest, ALargeHeightmapRoundTripsVertexByVertex)
{
	// 63 quads by 2 sections is 126 quads per component; 3 by 2 components make 378 by 252 quads,
	// hence the 379 by 253 vertex grid.
	ALandscape* Landscape = UPythonLandscapeLib::CreateLandscape(Scaled(), 63, 2, 3, 2);
	ASSERT_NE(Landscape, nullptr);
	constexpr int32 Width = 379, Height = 253;
	TArray<int32> Written;
	for (int32 Y = 0; Y < Height; ++Y)
	{
		// X * 131 + Y * 7919 modulo 65536 differs between neighbours in both directions, so a row
		// or column read from the wrong place would not match.
		for (int32 X = 0; X < Width; ++X) { Written.Add((X * 131 + Y * 7919) % 65536); }
	}
	EXPECT_TRUE(UPythonLandscapeLib::SetHeightmapData(Landscape, Written));
	const TArray<int32> Read = Heights(Landscape);
	ASSERT_EQ(Read.Num(), Width * Height);
	EXPECT_EQ(Read, Written);
}

// A proxy made against a landscape takes its GUID and lands beside it in landscape coordinates, so
// the landscape's heightmap spans both; a write to the proxy reaches the shared edge.
TEST_F(PythonLandscapeLibTest, ProxiesExtendTheLandscapeTheyShare)
{
	// 7 quads by 2 sections is 14 quads per component; two by one components span quads 0..28 in X
	// and 0..14 in Y.
	ALandscape* Landscape = UPythonLandscapeLib::CreateLandscape(Scaled(), 7, 2, 2, 1);
	ASSERT_NE(Landscape, nullptr);
	EXPECT_EQ(Landscape->LandscapeMaterial, nullptr);
	// A material on the landscape lets the proxy check below show the proxy's copy was cleared.
	Landscape->LandscapeMaterial = NewObject<UMaterial>(GetTransientPackage(), NAME_None, RF_Transient);
	// Drops the creation messages so the comparison below sees only the proxy's own lines.
	Log.Lines.Empty();
	// 2800 units is 28 quads, the landscape's right edge, so the two share the vertex column at X
	// 28.
	ALandscapeStreamingProxy* Proxy = UPythonLandscapeLib::CreateLandscapeProxy(Scaled(FVector(2800, 0, 0)), 7, 2, 1, 1, Landscape);
	ASSERT_NE(Proxy, nullptr);
	EXPECT_EQ(Lines(), (TArray<FString>{ TEXT("Warning: CreateLandscapeProxy not tested in UE5."), TEXT("Log: LandscapeOffset 2800,  0"), TEXT("Log: QuadsSpaceOffset 28,  0") }));
	EXPECT_EQ(Proxy->LandscapeActor, Landscape);
	EXPECT_EQ(Proxy->LandscapeMaterial, nullptr) << "cleared after the shared properties";
	EXPECT_EQ(UPythonLandscapeLib::GetLandscapeGuid(Proxy), UPythonLandscapeLib::GetLandscapeGuid(Landscape));
	EXPECT_FALSE(Proxy->bCastStaticShadow) << "cleared right after the spawn";
	EXPECT_TRUE(Proxy->GetOutermost()->IsDirty());
	EXPECT_EQ(Proxy->GetSectionBase(), FIntPoint(28, 0));
	// The 2800 of the transform plus the 2800-unit offset gives 5600.
	EXPECT_EQ(Proxy->GetActorLocation(), FVector(5600, 0, 0)) << "the offset comes on top of the transform";
	EXPECT_EQ(Proxy->GetLandscapeInfo(), Landscape->GetLandscapeInfo());
	int32 MinX, MinY, MaxX, MaxY;
	ASSERT_TRUE(Landscape->GetLandscapeInfo()->GetLandscapeExtent(MinX, MinY, MaxX, MaxY));
	// The proxy's 14 quads from X 28 reach 42, so the shared info spans 0..42 by 0..14.
	EXPECT_EQ(FIntRect(MinX, MinY, MaxX, MaxY), FIntRect(0, 0, 42, 14));
	// 43 by 15 = 645 vertices, read through the proxy.
	EXPECT_EQ(Heights(Proxy).Num(), 43 * 15) << "the whole landscape, whichever actor is asked";

	TArray<int32> ProxyHeights;
	// The proxy alone is 15 by 15 vertices, so its list has 225 entries.
	ProxyHeights.Init(1000, 15 * 15);
	EXPECT_TRUE(UPythonLandscapeLib::SetHeightmapData(Proxy, ProxyHeights));
	const TArray<int32> All = Heights(Landscape);
	// Row 5 of the 43-wide grid: X 27 lies only in the landscape and stays flat at 32768, while X
	// 28 and X 42 are the proxy's first and last columns.
	EXPECT_EQ(All[5 * 43 + 27], 32768);
	EXPECT_EQ(All[5 * 43 + 28], 1000) << "the edge shared with the landscape";
	EXPECT_EQ(All[5 * 43 + 42], 1000);
	// The landscape's second component covers X 14..28 with rows of 15 vertices, so entry 5 * 15 +
	// 14 is row 5, X 28, the shared edge seen from the landscape side.
	EXPECT_EQ(Landscape->LandscapeComponents[1]->HeightData[5 * 15 + 14], 1000);
}

// The GUID proxy is placed by its quad offset alone, worked out from the transform's location for -1, -1.
TEST_F(PythonLandscapeLibTest, GuidProxiesTakeTheirQuadOffset)
{
	const FGuid Guid = FGuid::NewGuid();
	// No landscape actor is given, so the offset comes from the location: 1000.7 / 100 = 10.007
	// becomes 10, and -500 / 100 is -5.
	ALandscapeStreamingProxy* FromTransform = UPythonLandscapeLib::CreateLandscapeProxyWithGuid(Scaled(FVector(1000.7, -500, 0)), 7, 1, 1, 1, Guid);
	ASSERT_NE(FromTransform, nullptr);
	EXPECT_EQ(FromTransform->GetSectionBase(), FIntPoint(10, -5));
	EXPECT_EQ(FromTransform->LandscapeActor, nullptr);
	EXPECT_EQ(UPythonLandscapeLib::GetLandscapeGuid(FromTransform), Guid);
	// Explicit offsets 3, 7 win over the same location used above.
	ALandscapeStreamingProxy* Given = UPythonLandscapeLib::CreateLandscapeProxyWithGuid(Scaled(FVector(1000.7, -500, 0)), 7, 1, 1, 1, Guid, 3, 7);
	ASSERT_NE(Given, nullptr);
	EXPECT_EQ(Given->GetSectionBase(), FIntPoint(3, 7));
	EXPECT_EQ(Lines(), (TArray<FString>{ TEXT("Warning: CreateLandscapeProxyWithGuid not tested in UE5."), TEXT("Log: Calculate QuadsSpaceOffset Based on Transform's Location"),
		TEXT("Log: QuadsSpaceOffset 10,  -5"), TEXT("Warning: CreateLandscapeProxyWithGuid not tested in UE5."), TEXT("Log: QuadsSpaceOffset 3,  7") }));
	// Both proxies share the GUID and are 7 quads wide: X runs 3..17 and Y -5..14, so 15 * 20 =
	// 300 vertices.
	EXPECT_EQ(Heights(Given).Num(), (17 - 3 + 1) * (14 - -5 + 1)) << "both proxies of the GUID: x 3..17, y -5..14";

	Log.Lines.Empty();
	// MAX_int32 - 3 plus 7 quads passes MAX_int32; the proxy is still returned, keeps base 0, 0,
	// and an error naming SetAbsoluteSectionBase is logged.
	ALandscapeStreamingProxy* Far = UPythonLandscapeLib::CreateLandscapeProxyWithGuid(Scaled(), 7, 1, 1, 1, Guid, MAX_int32 - 3, MIN_int32);
	ASSERT_NE(Far, nullptr);
	EXPECT_EQ(Far->GetSectionBase(), FIntPoint(0, 0)) << "a base beyond the range of landscape coordinates is refused";
	EXPECT_TRUE(Log.Lines.ContainsByPredicate([](const FTestLogCapture::FLine& Line) { return Line.Verbosity == ELogVerbosity::Error && Line.Text.StartsWith(TEXT("SetAbsoluteSectionBase:")); }));
}

// The adjacent proxy copies the source's size and lands one source width away in the direction
// asked; a null source and a code outside the four directions are refused.
TEST_F(PythonLandscapeLibTest, AdjacentProxiesLandBesideTheSource)
{
	// 126 quads a side at scale 100 make the source 12600 units wide, the shift expected in each
	// direction.
	ALandscape* Source = UPythonLandscapeLib::CreateLandscape(Scaled(), 63, 2, 1, 1);
	ASSERT_NE(Source, nullptr);
	Source->LandscapeMaterial = NewObject<UMaterial>(GetTransientPackage(), NAME_None, RF_Transient);
	FVector SourceCentre, Extent;
	// False takes the bounds of every component, not only colliding ones; the centre is compared
	// after each proxy moves.
	Source->GetActorBounds(false, SourceCentre, Extent);
	struct FCase { int32 Direction; FVector Shift; FIntPoint SectionBase; };
	// Codes 0..3 are +X, +Y, -X and -Y; 4, 7, -1 and MIN_int32 still return a proxy, but at the
	// source's place with base 0, 0.
	const FCase Cases[] = { { 0, FVector(12600, 0, 0), FIntPoint(126, 0) }, { 1, FVector(0, 12600, 0), FIntPoint(0, 126) }, { 2, FVector(-12600, 0, 0), FIntPoint(-126, 0) },
		{ 3, FVector(0, -12600, 0), FIntPoint(0, -126) }, { 4, FVector::ZeroVector, FIntPoint(0, 0) }, { 7, FVector::ZeroVector, FIntPoint(0, 0) },
		{ -1, FVector::ZeroVector, FIntPoint(0, 0) }, { MIN_int32, FVector::ZeroVector, FIntPoint(0, 0) } };
	for (const FCase& Case : Cases)
	{
		// Cleared per case so the line indices and the single-warning count refer to this call
		// alone.
		Log.Lines.Empty();
		ALandscapeStreamingProxy* Proxy = UPythonLandscapeLib::AddAdjacentLandscapeProxy(World, Source, Case.Direction);
		ASSERT_NE(Proxy, nullptr) << Case.Direction;
		FVector Centre;
		Proxy->GetActorBounds(false, Centre, Extent);
		EXPECT_TRUE((Centre - SourceCentre - Case.Shift).IsNearlyZero(1e-6)) << Case.Direction << ": " << *Centre.ToString();
		EXPECT_EQ(Proxy->GetSectionBase(), Case.SectionBase) << Case.Direction;
		EXPECT_EQ(UPythonLandscapeLib::GetLandscapeGuid(Proxy), UPythonLandscapeLib::GetLandscapeGuid(Source));
		EXPECT_EQ(Proxy->ComponentSizeQuads, 126);
		EXPECT_EQ(Proxy->LandscapeMaterial, Source->LandscapeMaterial);
		EXPECT_EQ(Lines()[1], TEXT("Log: SourceLandscape Size: 126 126, offset: 0 0"));
		EXPECT_EQ(Lines()[2], TEXT("Log: ComponentSizeQuads 126, QuadsPerSection 63, SectionsPerComponent 2, SizeX 127 SizeY 127"));
		EXPECT_EQ(Lines().FilterByPredicate([](const FString& Line) { return Line.StartsWith(TEXT("Warning")); }).Num(), 1) << Case.Direction;
		// Destroyed so the next case's proxy does not sit on top of this one.
		Proxy->Destroy();
	}
	Log.Lines.Empty();
	// A null source gives no proxy, only the two warnings.
	EXPECT_EQ(UPythonLandscapeLib::AddAdjacentLandscapeProxy(World, nullptr, 0), nullptr);
	EXPECT_EQ(Lines(), (TArray<FString>{ TEXT("Warning: AddAdjacentLandscapeProxy not tested in UE5."), TEXT("Warning: SourceLandscape null") }));
}

// Components of landscapes that are not this one's stay out of its heightmap, and an overlapping
// GUID proxy is kept out of the landscape it would overlap.
TEST_F(PythonLandscapeLibTest, OtherLandscapesAndOverlapsStayApart)
{
	// Two one-component landscapes 5000 units apart, each 8 by 8 = 64 vertices, each with its own
	// GUID.
	ALandscape* First = UPythonLandscapeLib::CreateLandscape(Scaled(), 7, 1, 1, 1);
	ALandscape* Second = UPythonLandscapeLib::CreateLandscape(Scaled(FVector(5000, 0, 0)), 7, 1, 1, 1);
	ASSERT_TRUE(First && Second);
	TArray<int32> Raised;
	Raised.Init(40000, 64);
	EXPECT_TRUE(UPythonLandscapeLib::SetHeightmapData(Second, Raised));
	// Writing the second leaves the first flat, so reads take only components of the landscape
	// asked.
	EXPECT_EQ(Heights(First), Filled(32768, 64));
	EXPECT_EQ(Heights(Second), Raised);

	Log.Lines.Empty();
	// First's GUID at offset 0, 0 puts this proxy over First's own component; creation warns about
	// the overlap but still returns the actor.
	ALandscapeStreamingProxy* Overlap = UPythonLandscapeLib::CreateLandscapeProxyWithGuid(Scaled(), 7, 1, 1, 1, UPythonLandscapeLib::GetLandscapeGuid(First), 0, 0);
	ASSERT_NE(Overlap, nullptr);
	EXPECT_TRUE(Log.Lines.ContainsByPredicate([](const FTestLogCapture::FLine& Line) { return Line.Verbosity == ELogVerbosity::Warning && Line.Text.Contains(TEXT("overlapping")); }));
	TArray<int32> Low;
	Low.Init(5, 64);
	EXPECT_TRUE(UPythonLandscapeLib::SetHeightmapData(First, Low));
	// The read through the overlapping proxy gives the values just written to First.
	EXPECT_EQ(Heights(Overlap), Low) << "the landscape's own components answer";
}

// Unset arguments, sizes the landscape cannot have and grass: a Warning and the neutral value;
// grass components are listed and flushed.
TEST_F(PythonLandscapeLibTest, UnsetArgumentsBadSizesAndGrass)
{
	// Section size 64 is not in the list; a zero count and 255 * 2 * 100000 quads fall outside
	// 1..8192; each returns null with one warning.
	EXPECT_EQ(UPythonLandscapeLib::CreateLandscape(Scaled(), 64, 1, 1, 1), nullptr);
	EXPECT_EQ(UPythonLandscapeLib::CreateLandscape(Scaled(), 63, 1, 0, 1), nullptr);
	EXPECT_EQ(UPythonLandscapeLib::CreateLandscape(Scaled(), 255, 2, 100000, 100000), nullptr);
	EXPECT_EQ(UPythonLandscapeLib::CreateLandscapeProxy(Scaled(), 63, 1, 1, 1, nullptr), nullptr);
	EXPECT_EQ(UPythonLandscapeLib::CreateLandscapeProxyWithGuid(Scaled(), 63, 1, 1, 1, FGuid()), nullptr);
	// Pre-filled so the test can see a null landscape leave the output untouched.
	TArray<int32> Data = { 7 };
	UPythonLandscapeLib::GetHeightmapData(nullptr, Data);
	EXPECT_EQ(Data, TArray<int32>{ 7 });
	EXPECT_FALSE(UPythonLandscapeLib::SetHeightmapData(nullptr, Data));
	EXPECT_EQ(UPythonLandscapeLib::GetLandscapeComponents(nullptr).Num(), 0);
	EXPECT_FALSE(UPythonLandscapeLib::GetLandscapeGuid(nullptr).IsValid());
	// A null entry shows the list is left as it was by a null proxy.
	TArray<UHierarchicalInstancedStaticMeshComponent*> Grass = { nullptr };
	UPythonLandscapeLib::LandscapeGetGrassComponents(nullptr, Grass);
	EXPECT_EQ(Grass.Num(), 1) << "unchanged";
	UPythonLandscapeLib::LandscapeFlushGrassComponents(nullptr);
	UPythonLandscapeLib::LandscapeUpdateGrass(nullptr, {}, true);
	// The landscape is valid and its creation logs nothing, so the null world gives the only
	// warnings here.
	EXPECT_EQ(UPythonLandscapeLib::AddAdjacentLandscapeProxy(nullptr, UPythonLandscapeLib::CreateLandscape(Scaled(), 7, 1, 1, 1), 0), nullptr);
	// Every line the calls above produce, in call order; the two proxy creators log two lines
	// each.
	const TArray<FString> Expected = {
		TEXT("Warning: CreateLandscape: SectionSize 64 is not one of 7, 15, 31, 63, 127, 255."),
		TEXT("Warning: CreateLandscape: 0 by 1 components of 63 quads do not make 1 to 8192 quads a side."),
		TEXT("Warning: CreateLandscape: 100000 by 100000 components of 510 quads do not make 1 to 8192 quads a side."),
		TEXT("Warning: CreateLandscapeProxy not tested in UE5."), TEXT("Warning: CreateLandscapeProxy: SharedLandscapeActor is None."),
		TEXT("Warning: CreateLandscapeProxyWithGuid not tested in UE5."), TEXT("Warning: CreateLandscapeProxyWithGuid: Guid is the zero GUID."),
		TEXT("Warning: GetHeightmapData: Landscape is None."), TEXT("Warning: SetHeightmapData: Landscape is None."),
		TEXT("Warning: GetLandscapeComponents: LandscapeProxy is None."), TEXT("Warning: GetLandscapeGuid: LandscapeProxy is None."),
		TEXT("Warning: LandscapeGetGrassComponents: LandscapeProxy is None."), TEXT("Warning: LandscapeFlushGrassComponents: LandscapeProxy is None."),
		TEXT("Warning: LandscapeUpdateGrass: LandscapeProxy is None."),
		TEXT("Warning: AddAdjacentLandscapeProxy not tested in UE5."), TEXT("Warning: AddAdjacentLandscapeProxy: WorldIn is None."),
	};
	EXPECT_EQ(Lines(), Expected);

	ALandscape* Landscape = UPythonLandscapeLib::CreateLandscape(Scaled(), 7, 1, 1, 1);
	// A registered grass component owned by the landscape, added to FoliageComponents, where the
	// grass helpers look.
	UHierarchicalInstancedStaticMeshComponent* Blades = NewObject<UHierarchicalInstancedStaticMeshComponent>(Landscape, NAME_None, RF_Transient);
	Blades->RegisterComponent();
	Landscape->FoliageComponents.Add(Blades);
	UPythonLandscapeLib::LandscapeGetGrassComponents(Landscape, Grass);
	EXPECT_EQ(Grass, TArray<UHierarchicalInstancedStaticMeshComponent*>{ Blades });
	// Flushing with false empties the foliage list and unregisters the component.
	UPythonLandscapeLib::LandscapeFlushGrassComponents(Landscape, false);
	UPythonLandscapeLib::LandscapeGetGrassComponents(Landscape, Grass);
	EXPECT_EQ(Grass.Num(), 0);
	EXPECT_FALSE(Blades->IsRegistered());
}
