/*
 * Checks landscape sizes, positions and height counts for imports, moves and loaded maps. It also
 * runs proxy lifecycle hooks that create, join and leave the world's ULandscapeInfo. Import cuts
 * one height grid into components and reregisters them so they join the info's map.
 * SetAbsoluteSectionBase moves the offset and every component, re-keying each through
 * SetSectionBase. PostLoad runs CheckProxy, and a proxy that fails loses all its landscape
 * components.
 */
#include "LandscapeProxy.h"
#include "Landscape.h"
#include "LandscapeComponent.h"
#include "LandscapeDataAccess.h"
#include "LandscapeInfo.h"
#include "LandscapeStreamingProxy.h"
#include "Engine/World.h"
#include "UObject/Package.h"
#include "Materials/MaterialInterface.h"
#include "LandscapePrivate.h"
#include <cstring>

DEFINE_LOG_CATEGORY(LogLandscape)

bool LandscapeExtents::IsValidSubsectionSize(int32 SubsectionSizeQuads)
{
	// One less than a power of two has no bits in common with the next number. For 63, 64 & 63 is
	// 0; for 64, 65 & 64 is 64. The range then allows 7, 15, 31, 63, 127 and 255.
	return SubsectionSizeQuads >= 7 && SubsectionSizeQuads <= 255 && ((SubsectionSizeQuads + 1) & SubsectionSizeQuads) == 0;
}

bool LandscapeExtents::CheckComponentSize(int32 ComponentSizeQuads, int32 NumSubsections, int32 SubsectionSizeQuads, FString& OutProblem)
{
	// For example, 2 sections of 63 must make 126; 127 fails.
	if ((NumSubsections == 1 || NumSubsections == 2) && IsValidSubsectionSize(SubsectionSizeQuads) && ComponentSizeQuads == NumSubsections * SubsectionSizeQuads)
	{
		return true;
	}
	OutProblem = FString::Printf(TEXT("components of %d quads cannot be made of %d sections of %d quads"), ComponentSizeQuads, NumSubsections, SubsectionSizeQuads);
	return false;
}

bool LandscapeExtents::IsWithinReach(int64 MinX, int64 MinY, int64 MaxX, int64 MaxY)
{
	const int64 Reach = LandscapeDataAccess::MaxCoordinate;
	// Compares only the extreme corners, so the whole rectangle is inside when both are.
	return FMath::Min(MinX, MinY) >= -Reach && FMath::Max(MaxX, MaxY) <= Reach;
}

namespace
{
	bool CheckComponent(const ALandscapeProxy& Proxy, const ULandscapeComponent& Component, FString& OutProblem)
	{
		// Vertices per side, in 64 bits so that the sums below cannot overflow.
		const int64 Side = (int64)Proxy.ComponentSizeQuads + 1;
		// Checks run in order, and only the first failure fills OutProblem.
		if (Component.ComponentSizeQuads != Proxy.ComponentSizeQuads || Component.NumSubsections != Proxy.NumSubsections || Component.SubsectionSizeQuads != Proxy.SubsectionSizeQuads)
		{
			OutProblem = FString::Printf(TEXT("its component %s has %d quads in %d sections of %d, the landscape %d in %d of %d"), *Component.GetName(),
				Component.ComponentSizeQuads, Component.NumSubsections, Component.SubsectionSizeQuads, Proxy.ComponentSizeQuads, Proxy.NumSubsections, Proxy.SubsectionSizeQuads);
		}
		else if (!LandscapeExtents::IsWithinReach(Component.SectionBaseX, Component.SectionBaseY, (int64)Component.SectionBaseX + Side - 1, (int64)Component.SectionBaseY + Side - 1))
		{
			OutProblem = FString::Printf(TEXT("its component %s at (%d, %d) lies beyond %d quads from the origin"), *Component.GetName(), Component.SectionBaseX, Component.SectionBaseY, LandscapeDataAccess::MaxCoordinate);
		}
		else if (Component.HeightData.Num() != Side * Side)
		{
			OutProblem = FString::Printf(TEXT("its component %s holds %d heights for %lld by %lld vertices"), *Component.GetName(), Component.HeightData.Num(), (long long)Side, (long long)Side);
		}
		else
		{
			return true;
		}
		return false;
	}
}

// The listed components must belong to this proxy. The size checks run over the components the
// actor actually owns, so both lists are covered.
bool LandscapeExtents::CheckProxy(const ALandscapeProxy& Proxy, FString& OutProblem)
{
	TArray<ULandscapeComponent*> Components;
	Proxy.GetComponents(Components);
	for (const ULandscapeComponent* Listed : Proxy.LandscapeComponents)
	{
		if (Listed && Listed->GetOwner() != &Proxy)
		{
			OutProblem = FString::Printf(TEXT("its component %s belongs to another actor"), *Listed->GetName());
			return false;
		}
	}
	const FIntPoint Offset = Proxy.GetSectionBase();
	if (!IsWithinReach(Offset.X, Offset.Y, Offset.X, Offset.Y))
	{
		OutProblem = FString::Printf(TEXT("its section offset (%d, %d) lies beyond %d quads from the origin"), Offset.X, Offset.Y, LandscapeDataAccess::MaxCoordinate);
		return false;
	}
	// A landscape that has no components yet has no sizes yet either.
	if (Components.Num() == 0) { return true; }
	// Sizes are checked before each component is compared against them.
	if (!CheckComponentSize(Proxy.ComponentSizeQuads, Proxy.NumSubsections, Proxy.SubsectionSizeQuads, OutProblem)) { return false; }
	for (const ULandscapeComponent* Component : Components)
	{
		if (!CheckComponent(Proxy, *Component, OutProblem)) { return false; }
	}
	return true;
}

ALandscapeProxy::ALandscapeProxy()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("RootComponent0"));
}

ALandscape* ALandscapeStreamingProxy::GetLandscapeActor()
{
	// A set reference wins; otherwise the main actor is found through the shared info.
	if (LandscapeActor) { return LandscapeActor; }
	const ULandscapeInfo* Info = GetLandscapeInfo();
	return Info ? Info->LandscapeActor() : nullptr;
}

ULandscapeInfo* ALandscapeProxy::GetLandscapeInfo() const
{
	// Never creates an info; it gives null for an invalid GUID or a world with none.
	return ULandscapeInfo::Find(GetWorld(), LandscapeGuid);
}

ULandscapeInfo* ALandscapeProxy::CreateLandscapeInfo(bool bMapCheck)
{
	ULandscapeInfo* Info = ULandscapeInfo::FindOrCreate(GetWorld(), LandscapeGuid);
	// Joining sets the info's sizes if it has no live proxy yet, and records this actor as main or
	// streaming.
	if (Info) { Info->RegisterActor(this, bMapCheck); }
	return Info;
}

void ALandscapeProxy::PostRegisterAllComponents()
{
	Super::PostRegisterAllComponents();
	// The info exists once components are registered, even when no landscape component created it.
	CreateLandscapeInfo();
}

void ALandscapeProxy::PostUnregisterAllComponents()
{
	// Leaves before Super so that the info does not keep this actor as main or streaming proxy
	// after unregistering.
	if (ULandscapeInfo* Info = GetLandscapeInfo()) { Info->UnregisterActor(this); }
	Super::PostUnregisterAllComponents();
}

void ALandscapeProxy::SetAbsoluteSectionBase(FIntPoint InSectionBase)
{
	const FIntRect Rect = GetBoundingRect();
	// The bounding rect is relative to the current offset, so adding the new offset gives where
	// the components would land. Refused moves leave everything unchanged.
	if (!LandscapeExtents::IsWithinReach((int64)InSectionBase.X + Rect.Min.X, (int64)InSectionBase.Y + Rect.Min.Y, (int64)InSectionBase.X + Rect.Max.X, (int64)InSectionBase.Y + Rect.Max.Y))
	{
		UE_LOG(LogLandscape, Error, TEXT("SetAbsoluteSectionBase: %s cannot move to (%d, %d): landscape coordinates stay within %d quads of the origin."),
			*GetName(), InSectionBase.X, InSectionBase.Y, LandscapeDataAccess::MaxCoordinate);
		return;
	}
	// For example, offset (0,0) moving to (126,0) gives a difference of 126, so a component at 63
	// moves to 189.
	const FIntPoint Difference = InSectionBase - LandscapeSectionOffset;
	LandscapeSectionOffset = InSectionBase;
	for (ULandscapeComponent* Component : LandscapeComponents)
	{
		if (Component) { Component->SetSectionBase(Component->GetSectionBase() + Difference); }
	}
}

FIntRect ALandscapeProxy::GetBoundingRect() const
{
	// No components gives a zero rectangle.
	if (LandscapeComponents.Num() == 0) { return FIntRect(); }
	FIntRect Rect(MAX_int32, MAX_int32, MIN_int32, MIN_int32);
	for (const ULandscapeComponent* Component : LandscapeComponents)
	{
		if (!Component) { continue; }
		Rect.Min = FIntPoint(FMath::Min(Rect.Min.X, Component->SectionBaseX), FMath::Min(Rect.Min.Y, Component->SectionBaseY));
		Rect.Max = FIntPoint(FMath::Max(Rect.Max.X, Component->SectionBaseX), FMath::Max(Rect.Max.Y, Component->SectionBaseY));
	}
	// Bases are near corners; adding one component's size gives the far corner. Bases 0 and 63
	// with 63 quads reach 126.
	Rect.Max = Rect.Max + FIntPoint(ComponentSizeQuads, ComponentSizeQuads);
	// The result is made relative to the offset, which callers add back.
	return FIntRect(Rect.Min - LandscapeSectionOffset, Rect.Max - LandscapeSectionOffset);
}

void ALandscapeProxy::GetSharedProperties(ALandscapeProxy* Landscape)
{
	if (!Landscape) { return; }
	// Recorded for undo before the properties change.
	Modify();
	LandscapeGuid = Landscape->LandscapeGuid;
	if (RootComponent && Landscape->GetRootComponent())
	{
		// The other actor's world scale becomes this root's relative scale.
		RootComponent->SetRelativeScale3D(Landscape->GetRootComponent()->GetComponentTransform().GetScale3D());
	}
	ComponentSizeQuads = Landscape->ComponentSizeQuads;
	NumSubsections = Landscape->NumSubsections;
	SubsectionSizeQuads = Landscape->SubsectionSizeQuads;
	// A material already set here is kept.
	if (!LandscapeMaterial) { LandscapeMaterial = Landscape->LandscapeMaterial; }
}

void ALandscapeProxy::Import(const FGuid& InGuid, int32 InMinX, int32 InMinY, int32 InMaxX, int32 InMaxY, int32 InNumSubsections, int32 InSubsectionSizeQuads,
	const TMap<FGuid, TArray<uint16>>& InImportHeightData, const TCHAR* const InHeightmapFileName,
	const TMap<FGuid, TArray<FLandscapeImportLayerInfo>>& InImportMaterialLayerInfos, ELandscapeImportAlphamapType InImportMaterialLayerType)
{
	const int64 ComponentSize = (int64)InNumSubsections * InSubsectionSizeQuads;
	const int64 QuadsX = (int64)InMaxX - InMinX, QuadsY = (int64)InMaxY - InMinY;
	const FIntPoint Offset = LandscapeSectionOffset;
	FString Problem;
	// The extent must split into whole components and stay within reach once offset. For example,
	// 0..126 with 2 sections of 63 gives 2 components per axis.
	if (!InGuid.IsValid() || !LandscapeExtents::CheckComponentSize((int32)ComponentSize, InNumSubsections, InSubsectionSizeQuads, Problem)
		|| QuadsX <= 0 || QuadsY <= 0 || QuadsX % ComponentSize != 0 || QuadsY % ComponentSize != 0
		|| !LandscapeExtents::IsWithinReach((int64)InMinX + Offset.X, (int64)InMinY + Offset.Y, (int64)InMaxX + Offset.X, (int64)InMaxY + Offset.Y))
	{
		UE_LOG(LogLandscape, Error, TEXT("Import: %s cannot hold the extent (%d, %d)-(%d, %d) in components of %d sections of %d quads."),
			*GetName(), InMinX, InMinY, InMaxX, InMaxY, InNumSubsections, InSubsectionSizeQuads);
		return;
	}
	const TArray<uint16>* Heights = InImportHeightData.Find(FGuid());
	const int64 VertsX = QuadsX + 1, VertsY = QuadsY + 1;
	// One height per vertex, row-major, with VertsX per row: 127 by 127 for the example above.
	if (!Heights || Heights->Num() != VertsX * VertsY)
	{
		UE_LOG(LogLandscape, Error, TEXT("Import: %s got %d heights for %lld by %lld vertices."), *GetName(), Heights ? Heights->Num() : 0, (long long)VertsX, (long long)VertsY);
		return;
	}
	LandscapeGuid = InGuid;
	NumSubsections = InNumSubsections;
	SubsectionSizeQuads = InSubsectionSizeQuads;
	ComponentSizeQuads = (int32)ComponentSize;
	for (int32 ComponentY = 0; ComponentY < QuadsY / ComponentSize; ++ComponentY)
	{
		for (int32 ComponentX = 0; ComponentX < QuadsX / ComponentSize; ++ComponentX)
		{
			// Local bases; Init adds the section offset, so component section bases are absolute.
			const int32 BaseX = InMinX + ComponentX * ComponentSizeQuads, BaseY = InMinY + ComponentY * ComponentSizeQuads;
			ULandscapeComponent* Component = NewObject<ULandscapeComponent>(this, NAME_None, RF_Transactional);
			// MidValue fills the grid only until the rows below overwrite it.
			Component->Init(BaseX + LandscapeSectionOffset.X, BaseY + LandscapeSectionOffset.Y, ComponentSizeQuads, NumSubsections, SubsectionSizeQuads, LandscapeDataAccess::MidValue);
			const int32 Side = Component->GetVertexCountPerSide();
			for (int32 Y = 0; Y < Side; ++Y)
			{
				// Neighbouring components start ComponentSizeQuads apart, so they read the same
				// shared edge row and column. ComponentX 1 starts 63 heights into each row.
				const uint16* Row = Heights->GetData() + (int64)(ComponentY * ComponentSizeQuads + Y) * VertsX + (int64)ComponentX * ComponentSizeQuads;
				memcpy(Component->HeightData.GetData() + Y * Side, Row, Side * sizeof(uint16));
			}
			// Placed at its local base, in quads, under the root, whose scale sets world size.
			Component->SetRelativeLocation(FVector(BaseX, BaseY, 0.0));
			Component->SetupAttachment(RootComponent);
			LandscapeComponents.Add(Component);
		}
	}
	// Re-registering runs each component's OnRegister, which adds it to the info map.
	ReregisterAllComponents();
}

void ALandscapeProxy::PostLoad()
{
	Super::PostLoad();
	FString Problem;
	// A proxy that passes keeps its data untouched.
	if (LandscapeExtents::CheckProxy(*this, Problem)) { return; }
	const FString& Filename = GetOutermost()->GetLoadedPath();
	// Names the loaded file when known, otherwise the package.
	UE_LOG(LogLandscape, Warning, TEXT("%s: the landscape %s is not loaded: %s."), Filename.IsEmpty() ? *GetOutermost()->GetName() : *Filename, *GetPathName(), *Problem);
	TArray<ULandscapeComponent*> Components;
	GetComponents(Components);
	// Every owned landscape component is destroyed and the list cleared, so none of them registers
	// into the info map.
	for (ULandscapeComponent* Component : Components) { Component->DestroyComponent(); }
	LandscapeComponents.Reset();
}

void ALandscapeProxy::RecreateComponentsState()
{
	for (ULandscapeComponent* Component : LandscapeComponents)
	{
		// Forces each mesh to rebuild and each bounds to update on next use.
		if (Component) { Component->OnHeightsChanged(); }
	}
}
