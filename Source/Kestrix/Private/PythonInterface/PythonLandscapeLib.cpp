/*
 * Creates landscape actors and streaming proxies in the editor, and reads or writes their
 * heightmaps, for Python-facing Blueprint calls. Each creation path spawns an actor and fills it
 * with a flat heightmap through Import. Each proxy path then sets a section base in quads and
 * rebuilds the landscape info; two of them first move the proxy by the same distance in world
 * units. Truncate, ToQuads and AddQuads keep those conversions within 32 bits. Heights travel as
 * int32 arrays: they are read band by band and clamped back to 0..65535 on write.
 */
#include "PythonInterface/PythonLandscapeLib.h"
#include "Kestrix.h"
#include "PythonBPLibUtils.h"
#include "LandscapeImportSize.h"
#include "Editor.h"
#include "Engine/World.h"
#include "Materials/MaterialInterface.h"
#include "Components/HierarchicalInstancedStaticMeshComponent.h"
#include "Landscape.h"
#include "LandscapeComponent.h"
#include "LandscapeDataAccess.h"
#include "LandscapeEdit.h"
#include "LandscapeEditorUtils.h"
#include "LandscapeInfo.h"
#include "LandscapeStreamingProxy.h"
#include <cmath>

namespace
{
	// The most heights a heightmap read hands out: a few of the largest landscape actors side by side.
	constexpr int64 MaxHeightmapSamples = 1ll << 28;

	// The side of the source a new adjacent proxy goes to, by direction code: East (+X), South (+Y),
	// West (-X), North (-Y), in source sizes.
	const FIntPoint AdjacentDirectionSteps[] = { FIntPoint(1, 0), FIntPoint(0, 1), FIntPoint(-1, 0), FIntPoint(0, -1) };

	// The step of a direction code; any other code is no step, so the proxy is centred on its source.
	FIntPoint AdjacentDirectionStep(int32 Direction)
	{
		// Codes 0..3 index the table: code 2 steps one source width toward -X, while 7 or -1 give
		// (0, 0).
		return Direction >= 0 && Direction < (int32)UE_ARRAY_COUNT(AdjacentDirectionSteps) ? AdjacentDirectionSteps[Direction] : FIntPoint(0, 0);
	}

	// The flat import data of a new landscape actor: every height 32768 and no paint layers, under the zero GUID.
	struct FFlatImportData
	{
		TMap<FGuid, TArray<uint16>> Heights;
		TMap<FGuid, TArray<FLandscapeImportLayerInfo>> Layers;

		explicit FFlatImportData(int64 VertexCount)
		{
			Heights.Add(FGuid()).Init(LandscapeDataAccess::MidValue, (int32)VertexCount);
			Layers.Add(FGuid());
		}
	};

	bool MakeSize(const TCHAR* Function, int32 SectionSize, int32 SectionsPerComponent, int32 ComponentCountX, int32 ComponentCountY, FLandscapeImportSize& OutSize)
	{
		FString Reason;
		// Make fills either OutSize or a reason. The reason is logged under the calling function's
		// name, and the caller gives up.
		if (LandscapeImportSize::Make(SectionSize, SectionsPerComponent, ComponentCountX, ComponentCountY, OutSize, Reason)) { return true; }
		UE_LOG(VadadiDO, Warning, TEXT("%s: %s."), Function, *Reason);
		return false;
	}

	// The most heights read at once: a band of rows that stays in the processor's cache while it is
	// widened, so a large heightmap is not first copied whole into a second array.
	constexpr int64 HeightBandSamples = 1 << 15;

	// Fills HeightData with the heights of MinX..MaxX by MinY..MaxY (inclusive), row after row;
	// vertices no component holds read as 0.
	void ReadHeightsInBands(FLandscapeEditDataInterface& LandscapeEdit, int32 MinX, int32 MinY, int32 MaxX, int32 MaxY, TArray<int32>& HeightData)
	{
		const int64 Width = (int64)MaxX - MinX + 1;
		// Each band holds at least one row. An extent 1009 vertices wide gives 32768 / 1009 = 32
		// rows, or 32288 heights per band, and the last band is cut short at MaxY.
		const int32 BandRows = (int32)FMath::Max<int64>(1, HeightBandSamples / Width);
		HeightData.Reset();
		// Reserving the full count up front keeps the appends below from reallocating.
		HeightData.Reserve((int32)(Width * ((int64)MaxY - MinY + 1)));
		TArray<uint16> Band;
		// The band bounds are 64-bit, so BandMinY + BandRows cannot overflow when MaxY is near
		// MAX_int32.
		for (int64 BandMinY = MinY; BandMinY <= MaxY; BandMinY += BandRows)
		{
			const int64 BandMaxY = FMath::Min<int64>(MaxY, BandMinY + BandRows - 1);
			Band.Reset();
			Band.SetNumZeroed((int32)(Width * (BandMaxY - BandMinY + 1)));
			LandscapeEdit.GetHeightDataFast(MinX, (int32)BandMinY, MaxX, (int32)BandMaxY, Band.GetData(), 0);
			// AddUninitialized returns the old length, so Widened points at the slots just added,
			// which the loop fills.
			int32* const Widened = HeightData.GetData() + HeightData.AddUninitialized(Band.Num());
			for (int32 Index = 0; Index < Band.Num(); ++Index) { Widened[Index] = Band[Index]; }
		}
	}

	// Heights as the landscape stores them, values outside 0..65535 clamped to the nearer end; a
	// plain loop over memory, which the compiler turns into vector instructions.
	void ClampHeights(const int32* Values, int32 Count, uint16* Heights)
	{
		// For example, -5 becomes 0 and 70000 becomes 65535.
		for (int32 Index = 0; Index < Count; ++Index) { Heights[Index] = (uint16)FMath::Clamp(Values[Index], 0, LandscapeDataAccess::MaxValue); }
	}

	UWorld* GetEditorWorld()
	{
		return GEditor ? GEditor->GetEditorWorldContext().World() : nullptr;
	}

	void Import(ALandscapeProxy* Proxy, const FGuid& Guid, const FLandscapeImportSize& Size, int32 MinX = 0, int32 MinY = 0)
	{
		const FFlatImportData Data(Size.GetVertexCount());
		// The vertex range runs from MinX to MinX + QuadsX; every caller here starts at 0, 0, with
		// additive alphamaps and no paint layers.
		Proxy->Import(Guid, MinX, MinY, MinX + Size.QuadsX, MinY + Size.QuadsY, Size.SectionsPerComponent, Size.SectionSize, Data.Heights, nullptr, Data.Layers, ELandscapeImportAlphamapType::Additive);
	}

	// A distance in world units as quads of the scale, rounded; 0 where the scale gives no finite count.
	int32 ToQuads(double Distance, double Scale)
	{
		// Rounds half up: 2550 over a scale of 100 is 25.5, giving 26, while -2550 gives -25. A
		// zero scale yields infinity or NaN, so the result is 0.
		const double Quads = std::floor(Distance / Scale + 0.5);
		return std::isfinite(Quads) && std::abs(Quads) < (double)MAX_int32 ? (int32)Quads : 0;
	}

	int32 Truncate(double Value)
	{
		// Cuts toward zero: 51299.9 gives 51299 and -0.7 gives 0. NaN, infinities and values past
		// the int32 range give 0.
		return std::isfinite(Value) && std::abs(Value) < (double)MAX_int32 ? (int32)Value : 0;
	}

	// A section base moved by a quad offset, kept within 32 bits (the proxy refuses bases that far out).
	FIntPoint AddQuads(FIntPoint Base, FIntPoint Offset)
	{
		// The sum is taken in 64 bits, so MAX_int32 plus 10 stays MAX_int32 instead of wrapping.
		auto Add = [](int32 A, int32 B) { return (int32)FMath::Clamp<int64>((int64)A + B, MIN_int32, MAX_int32); };
		return FIntPoint(Add(Base.X, Offset.X), Add(Base.Y, Offset.Y));
	}

	FVector RelativeScale(const AActor* Actor)
	{
		// An actor without a root component counts as unscaled.
		return Actor->GetRootComponent() ? Actor->GetRootComponent()->RelativeScale3D : FVector(1.0);
	}

	// The right-after-spawn setup of a new streaming proxy: no static shadows until it has its place.
	ALandscapeStreamingProxy* SpawnStreamingProxy(UWorld* World)
	{
		ALandscapeStreamingProxy* Proxy = World ? World->SpawnActor<ALandscapeStreamingProxy>() : nullptr;
		if (Proxy) { Proxy->bCastStaticShadow = false; }
		return Proxy;
	}
}

void UPythonLandscapeLib::CalLandscapeSize(int32 SectionSize, int32 SectionsPerComponent, int32 ComponentCountX, int32 ComponentCountY, int32& OutSizeX, int32& OutSizeY)
{
	// Only vertex counts per side are worked out here; unlike the creation paths, nothing goes
	// through MakeSize.
	OutSizeX = LandscapeImportSize::VertexCountPerSide(SectionSize, SectionsPerComponent, ComponentCountX);
	OutSizeY = LandscapeImportSize::VertexCountPerSide(SectionSize, SectionsPerComponent, ComponentCountY);
}

ALandscape* UPythonLandscapeLib::CreateLandscape(const FTransform& LandscapeTransform, const int32& SectionSize, const int32& SectionsPerComponent, const int32& ComponentCountX, const int32& ComponentCountY)
{
	FLandscapeImportSize Size;
	if (!MakeSize(TEXT("CreateLandscape"), SectionSize, SectionsPerComponent, ComponentCountX, ComponentCountY, Size)) { return nullptr; }
	UWorld* World = GetEditorWorld();
	ALandscape* Landscape = World ? World->SpawnActor<ALandscape>() : nullptr;
	if (!Landscape)
	{
		UE_LOG(VadadiDO, Warning, TEXT("CreateLandscape: no landscape could be spawned in the editor world."));
		return nullptr;
	}
	// The landscape has no edit layers and no material when its flat heightmap is imported under a
	// fresh GUID.
	Landscape->bCanHaveLayersContent = false;
	Landscape->LandscapeMaterial = nullptr;
	Landscape->SetActorTransform(LandscapeTransform);
	Import(Landscape, FGuid::NewGuid(), Size);
	Landscape->StaticLightingLOD = LandscapeImportSize::StaticLightingLOD(Size.GetVertexCount());
	// The layer info map is updated and the components are registered only after the import has
	// built the components.
	if (ULandscapeInfo* Info = Landscape->GetLandscapeInfo()) { Info->UpdateLayerInfoMap(Landscape, false); }
	Landscape->RegisterAllComponents();
	// Two change notices follow: first one naming LandscapeMaterial, so the handling for the
	// cleared material runs, then the general one.
	FPropertyChangedEvent MaterialChanged(ALandscape::StaticClass()->FindPropertyByName(TEXT("LandscapeMaterial")));
	Landscape->PostEditChangeProperty(MaterialChanged);
	// The engine's PostEditChange: a change event naming no property.
	FPropertyChangedEvent Changed(nullptr);
	Landscape->PostEditChangeProperty(Changed);
	return Landscape;
}

ALandscapeStreamingProxy* UPythonLandscapeLib::CreateLandscapeProxy(const FTransform& LandscapeTransform, const int32& SectionSize, const int32& SectionsPerComponent, const int32& ComponentCountX, const int32& ComponentCountY, ALandscape* SharedLandscapeActor)
{
	UE_LOG(VadadiDO, Warning, TEXT("CreateLandscapeProxy not tested in UE5."));
	FLandscapeImportSize Size;
	if (!IsArgumentSet(SharedLandscapeActor, TEXT("CreateLandscapeProxy"), TEXT("SharedLandscapeActor"))
		|| !MakeSize(TEXT("CreateLandscapeProxy"), SectionSize, SectionsPerComponent, ComponentCountX, ComponentCountY, Size))
	{
		return nullptr;
	}
	// These are the bounds of the shared actor's components, non-colliding ones included; their
	// minimum corner is the reference for the offset below.
	const FBox SharedBox = SharedLandscapeActor->GetComponentsBoundingBox(true);
	UWorld* World = GetEditorWorld();
	ALandscapeStreamingProxy* Proxy = SpawnStreamingProxy(World);
	if (!Proxy) { return nullptr; }
	Proxy->PreEditChange(nullptr);
	// The proxy copies the shared actor's settings and is linked to it before the import, which
	// uses the shared landscape's GUID.
	Proxy->GetSharedProperties(SharedLandscapeActor);
	Proxy->LandscapeActor = SharedLandscapeActor;
	Proxy->LandscapeMaterial = nullptr;
	Proxy->SetActorTransform(LandscapeTransform);
	Import(Proxy, SharedLandscapeActor->GetLandscapeGuid(), Size);
	Proxy->RecreateComponentsState();
	Proxy->StaticLightingLOD = LandscapeImportSize::StaticLightingLOD(Size.GetVertexCount());

	const UWorld* SharedWorld = SharedLandscapeActor->GetWorld();
	const FIntVector Origin = SharedWorld ? SharedWorld->OriginLocation : FIntVector();
	// This is the offset from the shared bounds' minimum corner to the requested location, plus
	// the world origin. A location X of 51200 with bounds starting at 0 and origin 0 gives 51200.
	const FIntPoint LandscapeOffset(Truncate(LandscapeTransform.GetLocation().X - SharedBox.Min.X) + Origin.X, Truncate(LandscapeTransform.GetLocation().Y - SharedBox.Min.Y) + Origin.Y);
	UE_LOG(VadadiDO, Log, TEXT("LandscapeOffset %d,  %d"), LandscapeOffset.X, LandscapeOffset.Y);
	// The proxy moves by that offset on top of the transform just set.
	Proxy->AddActorWorldOffset(FVector(LandscapeOffset.X, LandscapeOffset.Y, 0.0));
	const FVector SharedScale = RelativeScale(SharedLandscapeActor);
	// The same distance is counted in quads at the shared actor's scale and added to its section
	// base: 51200 at a scale of 100 is 512 quads.
	const FIntPoint QuadsSpaceOffset(ToQuads(LandscapeOffset.X, SharedScale.X), ToQuads(LandscapeOffset.Y, SharedScale.Y));
	Proxy->SetAbsoluteSectionBase(AddQuads(SharedLandscapeActor->GetSectionBase(), QuadsSpaceOffset));
	UE_LOG(VadadiDO, Log, TEXT("QuadsSpaceOffset %d,  %d"), QuadsSpaceOffset.X, QuadsSpaceOffset.Y);
	ULandscapeInfo::RecreateLandscapeInfo(World, false);
	Proxy->MarkPackageDirty();
	return Proxy;
}

ALandscapeStreamingProxy* UPythonLandscapeLib::CreateLandscapeProxyWithGuid(const FTransform& LandscapeTransform, const int32& SectionSize, const int32& SectionsPerComponent, const int32& ComponentCountX, const int32& ComponentCountY, FGuid Guid, int32 QuadsSpaceOffsetX, int32 QuadsSpaceOffsetY)
{
	UE_LOG(VadadiDO, Warning, TEXT("CreateLandscapeProxyWithGuid not tested in UE5."));
	FLandscapeImportSize Size;
	if (!MakeSize(TEXT("CreateLandscapeProxyWithGuid"), SectionSize, SectionsPerComponent, ComponentCountX, ComponentCountY, Size)) { return nullptr; }
	// The given GUID both tags the proxy and keys its import. The zero GUID is refused.
	if (!Guid.IsValid())
	{
		UE_LOG(VadadiDO, Warning, TEXT("CreateLandscapeProxyWithGuid: Guid is the zero GUID."));
		return nullptr;
	}
	UWorld* World = GetEditorWorld();
	ALandscapeStreamingProxy* Proxy = SpawnStreamingProxy(World);
	if (!Proxy) { return nullptr; }
	Proxy->LandscapeMaterial = nullptr;
	Proxy->SetActorTransform(LandscapeTransform);
	Proxy->SetLandscapeGuid(Guid);
	Import(Proxy, Guid, Size);
	Proxy->RecreateComponentsState();
	Proxy->StaticLightingLOD = LandscapeImportSize::StaticLightingLOD(Size.GetVertexCount());

	FIntPoint QuadsSpaceOffset(QuadsSpaceOffsetX, QuadsSpaceOffsetY);
	// Only the pair (-1, -1) asks for a derived offset: the location over the transform's scale,
	// so (25600, -12800) at a scale of 100 gives (256, -128). Any other pair, including -1 in a
	// single axis, is used as the absolute section base as given.
	if (QuadsSpaceOffsetX == -1 && QuadsSpaceOffsetY == -1)
	{
		UE_LOG(VadadiDO, Log, TEXT("Calculate QuadsSpaceOffset Based on Transform's Location"));
		const FVector Location = LandscapeTransform.GetLocation(), Scale = LandscapeTransform.GetScale3D();
		QuadsSpaceOffset = FIntPoint(ToQuads(Truncate(Location.X), Scale.X), ToQuads(Truncate(Location.Y), Scale.Y));
	}
	Proxy->SetAbsoluteSectionBase(QuadsSpaceOffset);
	UE_LOG(VadadiDO, Log, TEXT("QuadsSpaceOffset %d,  %d"), QuadsSpaceOffset.X, QuadsSpaceOffset.Y);
	ULandscapeInfo::RecreateLandscapeInfo(World, true);
	Proxy->MarkPackageDirty();
	return Proxy;
}

ALandscapeStreamingProxy* UPythonLandscapeLib::AddAdjacentLandscapeProxy(UWorld* WorldIn, ALandscapeProxy* SourceLandscape, int32 Direction)
{
	UE_LOG(VadadiDO, Warning, TEXT("AddAdjacentLandscapeProxy not tested in UE5."));
	if (!SourceLandscape)
	{
		UE_LOG(VadadiDO, Warning, TEXT("SourceLandscape null"));
		return nullptr;
	}
	if (!IsArgumentSet(WorldIn, TEXT("AddAdjacentLandscapeProxy"), TEXT("WorldIn"))) { return nullptr; }
	const FBox SourceBox = SourceLandscape->GetComponentsBoundingBox(true);
	// The source's world scale sizes the proxy and its step. The bounding rect is in quads, so
	// SizeX and SizeY count quads, and the log adds one to each for vertices.
	const FVector Scale = SourceLandscape->GetRootComponent() ? SourceLandscape->GetRootComponent()->GetComponentScale() : FVector(1.0);
	const FIntRect Rect = SourceLandscape->GetBoundingRect();
	const int32 SizeX = Rect.Width(), SizeY = Rect.Height();
	UE_LOG(VadadiDO, Log, TEXT("SourceLandscape Size: %d %d, offset: %d %d"), SizeX, SizeY,
		Truncate(((double)SourceLandscape->LandscapeSectionOffset.X + Rect.Min.X) * Scale.X), Truncate(((double)SourceLandscape->LandscapeSectionOffset.Y + Rect.Min.Y) * Scale.Y));
	const FGuid Guid = SourceLandscape->GetLandscapeGuid();
	UE_LOG(VadadiDO, Log, TEXT("ComponentSizeQuads %d, QuadsPerSection %d, SectionsPerComponent %d, SizeX %d SizeY %d"),
		SourceLandscape->ComponentSizeQuads, SourceLandscape->SubsectionSizeQuads, SourceLandscape->NumSubsections, SizeX + 1, SizeY + 1);
	// Both an empty rect and the zero GUID are refused before anything is spawned.
	if (SizeX <= 0 || SizeY <= 0 || !Guid.IsValid())
	{
		UE_LOG(VadadiDO, Warning, TEXT("AddAdjacentLandscapeProxy: %s has no landscape components to match."), *SourceLandscape->GetName());
		return nullptr;
	}
	ALandscapeStreamingProxy* Proxy = WorldIn->SpawnActor<ALandscapeStreamingProxy>();
	if (!Proxy)
	{
		UE_LOG(VadadiDO, Warning, TEXT("AddAdjacentLandscapeProxy: no proxy could be spawned in %s."), *WorldIn->GetName());
		return nullptr;
	}
	const double SourceZ = SourceLandscape->GetRootComponent() ? SourceLandscape->GetActorLocation().Z : 0.0;
	// The proxy starts at 0 in X and Y, at the source's height and scale, with no rotation; X and
	// Y come from the offset below.
	Proxy->SetActorTransform(FTransform(FRotator::ZeroRotator, FVector(0.0, 0.0, SourceZ), Scale));
	if (UMaterialInterface* Material = SourceLandscape->GetLandscapeMaterial()) { Proxy->LandscapeMaterial = Material; }
	// The proxy is imported with the source's section settings and rect size under the source's
	// GUID, and then given the source's shared properties.
	Import(Proxy, Guid, FLandscapeImportSize{ SourceLandscape->SubsectionSizeQuads, SourceLandscape->NumSubsections, SizeX, SizeY });
	Proxy->GetSharedProperties(SourceLandscape);

	const FBox ProxyBox = Proxy->GetComponentsBoundingBox(true);
	// The centres are matched first, then the step adds one source size. Direction 0 with SizeX
	// 1008 and a scale of 100 moves the proxy a further 100800 units along X, so it sits beside
	// the source.
	FVector Offset = SourceBox.GetCenter() - ProxyBox.GetCenter();
	const FIntPoint Step = AdjacentDirectionStep(Direction);
	Offset.X += Step.X * SizeX * Scale.X;
	Offset.Y += Step.Y * SizeY * Scale.Y;
	const FIntPoint LandscapeOffset(Truncate(Offset.X) + WorldIn->OriginLocation.X, Truncate(Offset.Y) + WorldIn->OriginLocation.Y);
	UE_LOG(VadadiDO, Log, TEXT("LandscapeOffset %d,  %d"), LandscapeOffset.X, LandscapeOffset.Y);
	Proxy->AddActorWorldOffset(FVector(LandscapeOffset.X, LandscapeOffset.Y, 0.0));
	// Unlike CreateLandscapeProxy, quads are counted at the proxy's own relative scale and added
	// to its own section base.
	const FVector ProxyScale = RelativeScale(Proxy);
	const FIntPoint QuadsSpaceOffset(ToQuads(LandscapeOffset.X, ProxyScale.X), ToQuads(LandscapeOffset.Y, ProxyScale.Y));
	Proxy->SetAbsoluteSectionBase(AddQuads(Proxy->GetSectionBase(), QuadsSpaceOffset));
	UE_LOG(VadadiDO, Log, TEXT("QuadsSpaceOffset %d,  %d"), QuadsSpaceOffset.X, QuadsSpaceOffset.Y);
	ULandscapeInfo::RecreateLandscapeInfo(WorldIn, false);
	return Proxy;
}

void UPythonLandscapeLib::GetHeightmapData(ALandscapeProxy* Landscape, TArray<int32>& HeightData)
{
	if (!IsArgumentSet(Landscape, TEXT("GetHeightmapData"), TEXT("Landscape"))) { return; }
	ULandscapeInfo* Info = Landscape->GetLandscapeInfo();
	if (!Info)
	{
		UE_LOG(VadadiDO, Warning, TEXT("GetHeightmapData: %s has no landscape info."), *Landscape->GetName());
		return;
	}
	FLandscapeEditDataInterface LandscapeEdit(Info);
	int32 MinX, MinY, MaxX, MaxY;
	// If the extent cannot be read, HeightData is left untouched, as on every early return here.
	if (!Info->GetLandscapeExtent(MinX, MinY, MaxX, MaxY)) { return; }
	// Both bounds are inclusive: an extent 0..2016 on each axis holds 2017 * 2017 = 4,068,289
	// heights. The product is formed in 64 bits, so it is checked before any int32 size is made.
	const int64 Count = ((int64)MaxX - MinX + 1) * ((int64)MaxY - MinY + 1);
	if (Count > MaxHeightmapSamples)
	{
		UE_LOG(VadadiDO, Warning, TEXT("GetHeightmapData: the extent (%d, %d)-(%d, %d) holds more than %lld heights."), MinX, MinY, MaxX, MaxY, (long long)MaxHeightmapSamples);
		return;
	}
	ReadHeightsInBands(LandscapeEdit, MinX, MinY, MaxX, MaxY, HeightData);
}

bool UPythonLandscapeLib::SetHeightmapData(ALandscapeProxy* Landscape, const TArray<int32>& HeightData)
{
	if (!IsArgumentSet(Landscape, TEXT("SetHeightmapData"), TEXT("Landscape"))) { return false; }
	if (!Landscape->GetLandscapeInfo())
	{
		UE_LOG(VadadiDO, Warning, TEXT("SetHeightmapData: %s has no landscape info."), *Landscape->GetName());
		return false;
	}
	TArray<uint16> Heights;
	Heights.SetNumUninitialized(HeightData.Num());
	// Every value is clamped first, so a height out of range is written as the nearer end rather
	// than refused.
	ClampHeights(HeightData.GetData(), HeightData.Num(), Heights.GetData());
	if (LandscapeEditorUtils::SetHeightmapData(Landscape, Heights)) { return true; }
	const FIntRect Rect = Landscape->GetBoundingRect();
	// The logged length is the bounding rect in vertices: a rect 1008 quads wide and high gives
	// 1009 * 1009 = 1,018,081 heights.
	UE_LOG(VadadiDO, Log, TEXT("SetHeightmapData fail. len(height_data): %d != %lld"), HeightData.Num(), (long long)(((int64)Rect.Width() + 1) * ((int64)Rect.Height() + 1)));
	return false;
}

TArray<ULandscapeComponent*> UPythonLandscapeLib::GetLandscapeComponents(ALandscapeProxy* LandscapeProxy)
{
	// Each getter below returns an empty or zero value when the proxy is rejected.
	return IsArgumentSet(LandscapeProxy, TEXT("GetLandscapeComponents"), TEXT("LandscapeProxy")) ? LandscapeProxy->LandscapeComponents : TArray<ULandscapeComponent*>();
}

FGuid UPythonLandscapeLib::GetLandscapeGuid(ALandscapeProxy* LandscapeProxy)
{
	return IsArgumentSet(LandscapeProxy, TEXT("GetLandscapeGuid"), TEXT("LandscapeProxy")) ? LandscapeProxy->GetLandscapeGuid() : FGuid();
}

void UPythonLandscapeLib::LandscapeFlushGrassComponents(ALandscapeProxy* LandscapeProxy, bool bFlushGrassMaps)
{
	if (IsArgumentSet(LandscapeProxy, TEXT("LandscapeFlushGrassComponents"), TEXT("LandscapeProxy"))) { LandscapeProxy->FlushGrassComponents(nullptr, bFlushGrassMaps); }
}

void UPythonLandscapeLib::LandscapeGetGrassComponents(ALandscapeProxy* LandscapeProxy, TArray<UHierarchicalInstancedStaticMeshComponent*>& OutGrasses)
{
	// OutGrasses is assigned only when the proxy is set; otherwise it keeps whatever the caller
	// passed in.
	if (IsArgumentSet(LandscapeProxy, TEXT("LandscapeGetGrassComponents"), TEXT("LandscapeProxy"))) { OutGrasses = LandscapeProxy->FoliageComponents; }
}

void UPythonLandscapeLib::LandscapeUpdateGrass(ALandscapeProxy* LandscapeProxy, const TArray<FVector>& Cameras, bool bForceSync)
{
	if (IsArgumentSet(LandscapeProxy, TEXT("LandscapeUpdateGrass"), TEXT("LandscapeProxy"))) { LandscapeProxy->UpdateGrass(Cameras, bForceSync); }
}
