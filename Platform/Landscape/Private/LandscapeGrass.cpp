#include "LandscapeProxy.h"
#include "LandscapeComponent.h"
#include "LandscapeDataAccess.h"
#include "LandscapeGrassType.h"
#include "Components/HierarchicalInstancedStaticMeshComponent.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionConstant.h"
#include "Materials/MaterialExpressionLandscapeGrassOutput.h"
#include <cmath>

DEFINE_LOG_CATEGORY_STATIC(LogLandscapeGrass, Log, All)

namespace
{
	// Square centimetres that a variety's density counts its instances in (10 square metres).
	constexpr double GrassDensityArea = 100000.0;
	// The most instances one grass variety places on one component.
	constexpr int32 MaxInstancesPerComponent = 1 << 20;

	// The weight a grass input gives everywhere: its constant, clamped to 0..1; 0 when nothing feeds
	// it. Weights computed by other expressions (layer samples, textures) are not evaluated.
	float GrassWeight(const FGrassInput& Grass)
	{
		const UMaterialExpression* Expression = Grass.Input.Expression;
		if (!Expression) { return 0.0f; }
		if (const UMaterialExpressionConstant* Constant = Cast<UMaterialExpressionConstant>(Expression))
		{
			return FMath::Clamp(Constant->R, 0.0f, 1.0f);
		}
		UE_LOG(LogLandscapeGrass, Error, TEXT("UpdateGrass: the weight of grass \"%s\" comes from a %s, which is not implemented; it grows nothing."),
			*Grass.Name.ToString(), *Expression->GetClass()->GetName());
		return 0.0f;
	}

	// The grass inputs of every grass output of the material.
	TArray<const FGrassInput*> GrassInputsOf(const UMaterialInterface* Material)
	{
		TArray<const FGrassInput*> Inputs;
		const UMaterial* Base = Material ? Material->GetMaterial() : nullptr;
		if (!Base) { return Inputs; }
		for (const UMaterialExpression* Expression : Base->Expressions)
		{
			if (const UMaterialExpressionLandscapeGrassOutput* Output = Cast<UMaterialExpressionLandscapeGrassOutput>(Expression))
			{
				for (const FGrassInput& Grass : Output->GrassTypes) { Inputs.Add(&Grass); }
			}
		}
		return Inputs;
	}

	double SquaredDistance(const FBox& Box, const FVector& Point)
	{
		const FVector Nearest(FMath::Clamp(Point.X, Box.Min.X, Box.Max.X), FMath::Clamp(Point.Y, Box.Min.Y, Box.Max.Y), FMath::Clamp(Point.Z, Box.Min.Z, Box.Max.Z));
		return FVector::DistSquared(Nearest, Point);
	}

	// Whether a camera is within the distance of the component; with no cameras every component is.
	bool IsNearACamera(const ULandscapeComponent& Component, const TArray<FVector>& Cameras, int32 CullDistance)
	{
		if (Cameras.Num() == 0) { return true; }
		const FBox Box = Component.Bounds.GetBox();
		for (const FVector& Camera : Cameras)
		{
			if (SquaredDistance(Box, Camera) <= (double)CullDistance * CullDistance) { return true; }
		}
		return false;
	}

	// The component's height at a point of its own quads, between the four vertices around it.
	double LocalHeightAt(const ULandscapeComponent& Component, double X, double Y)
	{
		const int32 Side = Component.GetVertexCountPerSide();
		const int32 X0 = FMath::Clamp((int32)std::floor(X), 0, Side - 2), Y0 = FMath::Clamp((int32)std::floor(Y), 0, Side - 2);
		const double FX = X - X0, FY = Y - Y0;
		auto Height = [&](int32 VX, int32 VY) { return (double)LandscapeDataAccess::GetLocalHeight(Component.HeightData[VY * Side + VX]); };
		const double Near = Height(X0, Y0) * (1.0 - FX) + Height(X0 + 1, Y0) * FX;
		const double Far = Height(X0, Y0 + 1) * (1.0 - FX) + Height(X0 + 1, Y0 + 1) * FX;
		return Near * (1.0 - FY) + Far * FY;
	}

	// Instances on a square grid over the component, as many as the density and weight give for its
	// area in the world, each at the centre of its cell and on the height field. A grid of more than
	// MaxInstancesPerComponent is refused with a Warning.
	TArray<FVector> GrassLocations(const ULandscapeComponent& Component, double InstancesPerSquareCm)
	{
		TArray<FVector> Locations;
		const FTransform& ToWorld = Component.GetComponentTransform();
		const double Quads = Component.ComponentSizeQuads;
		const double PerUnit = std::sqrt(InstancesPerSquareCm);
		const double CellsX = std::floor(Quads * std::abs(ToWorld.GetScale3D().X) * PerUnit);
		const double CellsY = std::floor(Quads * std::abs(ToWorld.GetScale3D().Y) * PerUnit);
		if (!(CellsX >= 1.0 && CellsY >= 1.0) || Component.HeightData.Num() != Component.GetVertexCountPerSide() * Component.GetVertexCountPerSide())
		{
			return Locations;
		}
		if (CellsX * CellsY > (double)MaxInstancesPerComponent)
		{
			UE_LOG(LogLandscapeGrass, Warning, TEXT("UpdateGrass: %.0f grass instances on %s are more than the %d one component may have; none grown there."),
				CellsX * CellsY, *Component.GetName(), MaxInstancesPerComponent);
			return Locations;
		}
		const int32 CountX = (int32)CellsX, CountY = (int32)CellsY;
		Locations.Reserve(CountX * CountY);
		for (int32 CellY = 0; CellY < CountY; ++CellY)
		{
			for (int32 CellX = 0; CellX < CountX; ++CellX)
			{
				const double X = (CellX + 0.5) * Quads / CountX, Y = (CellY + 0.5) * Quads / CountY;
				Locations.Add(ToWorld.TransformPosition(FVector(X, Y, LocalHeightAt(Component, X, Y))));
			}
		}
		return Locations;
	}
}

void ALandscapeProxy::FlushGrassComponents(const TSet<ULandscapeComponent*>* OnlyForComponents, bool bFlushGrassMaps)
{
	if (OnlyForComponents)
	{
		UE_LOG(LogLandscapeGrass, Error, TEXT("FlushGrassComponents: flushing the grass of some components only is not implemented; nothing flushed."));
		return;
	}
	for (UHierarchicalInstancedStaticMeshComponent* Grass : FoliageComponents)
	{
		if (Grass) { Grass->DestroyComponent(); }
	}
	FoliageComponents.Empty();
}

// The stand-in grows the grass afresh at each call, at once (so every call is as if forced to
// finish), one instanced component per landscape component and grass variety that has instances.
void ALandscapeProxy::UpdateGrass(const TArray<FVector>& Cameras, bool bForceSync)
{
	FlushGrassComponents();
	for (const FGrassInput* Grass : GrassInputsOf(GetLandscapeMaterial()))
	{
		const float Weight = GrassWeight(*Grass);
		if (!Grass->GrassType || Weight <= 0.0f) { continue; }
		for (const FGrassVariety& Variety : Grass->GrassType->GrassVarieties)
		{
			if (!Variety.GrassMesh || Variety.GrassDensity <= 0.0f) { continue; }
			for (const ULandscapeComponent* Component : LandscapeComponents)
			{
				if (!Component || !IsNearACamera(*Component, Cameras, Variety.EndCullDistance)) { continue; }
				const TArray<FVector> Locations = GrassLocations(*Component, Variety.GrassDensity * Weight / GrassDensityArea);
				if (Locations.Num() == 0) { continue; }
				UHierarchicalInstancedStaticMeshComponent* Instances = NewObject<UHierarchicalInstancedStaticMeshComponent>(this, NAME_None, RF_Transient);
				Instances->SetStaticMesh(Variety.GrassMesh);
				Instances->SetupAttachment(RootComponent);
				Instances->RegisterComponent();
				for (const FVector& Location : Locations) { Instances->AddInstance(FTransform(Location), true); }
				FoliageComponents.Add(Instances);
			}
		}
	}
}
