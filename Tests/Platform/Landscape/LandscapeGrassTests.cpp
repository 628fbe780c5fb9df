#include "Landscape.h"
#include "LandscapeComponent.h"
#include "LandscapeDataAccess.h"
#include "LandscapeGrassType.h"
#include "Components/HierarchicalInstancedStaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionAdd.h"
#include "Materials/MaterialExpressionConstant.h"
#include "Materials/MaterialExpressionLandscapeGrassOutput.h"
#include "Templates/Function.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>

namespace
{
	// 2 by 2 components of 14 quads at scale 100 (1,400 units a side each), rising one local unit
	// (100 world units) per quad along X.
	ALandscape* MakeSloped(UWorld* World)
	{
		ALandscape* Landscape = World->SpawnActor<ALandscape>();
		Landscape->SetActorTransform(FTransform(FRotator::ZeroRotator, FVector::ZeroVector, FVector(100.0)));
		TMap<FGuid, TArray<uint16>> Heights;
		TArray<uint16>& Values = Heights.Add(FGuid());
		for (int32 Y = 0; Y <= 28; ++Y)
		{
			for (int32 X = 0; X <= 28; ++X) { Values.Add((uint16)(LandscapeDataAccess::MidValue + X * LANDSCAPE_INV_ZSCALE)); }
		}
		Landscape->Import(FGuid::NewGuid(), 0, 0, 28, 28, 2, 7, Heights, nullptr, {}, ELandscapeImportAlphamapType::Additive);
		return Landscape;
	}

	class LandscapeGrassTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			World = UWorld::CreateWorld(EWorldType::Editor, false);
			Landscape = MakeSloped(World);
			Material = NewObject<UMaterial>();
			Weight = AddExpression<UMaterialExpressionConstant>();
			Weight->R = 1.0f;
			Grass = NewObject<ULandscapeGrassType>();
			FGrassVariety& Variety = Grass->GrassVarieties.AddDefaulted_GetRef();
			Variety.GrassMesh = NewObject<UStaticMesh>();
			// 2.5 instances per 10 square metres: one per 200 by 200 units, 7 by 7 per component.
			Variety.GrassDensity = 2.5f;
			Variety.EndCullDistance = 5000;
			Output = AddExpression<UMaterialExpressionLandscapeGrassOutput>();
			FGrassInput& Input = Output->GrassTypes.AddDefaulted_GetRef();
			Input.Name = TEXT("Meadow");
			Input.GrassType = Grass;
			Input.Input.Expression = Weight;
			Landscape->LandscapeMaterial = Material;
		}
		void TearDown() override { World->DestroyWorld(false); }

		template <class ExpressionType> ExpressionType* AddExpression()
		{
			ExpressionType* Expression = NewObject<ExpressionType>(Material);
			Expression->Material = Material;
			Material->Expressions.Add(Expression);
			return Expression;
		}

		int32 InstanceCount() const
		{
			int32 Count = 0;
			for (const UHierarchicalInstancedStaticMeshComponent* Blades : Landscape->FoliageComponents) { Count += Blades->GetInstanceCount(); }
			return Count;
		}

		UWorld* World = nullptr;
		ALandscape* Landscape = nullptr;
		UMaterial* Material = nullptr;
		UMaterialExpressionConstant* Weight = nullptr;
		ULandscapeGrassType* Grass = nullptr;
		UMaterialExpressionLandscapeGrassOutput* Output = nullptr;
		FTestLogCapture Log;
	};
}

// The grass output's weight inputs are named after their grass types.
TEST_F(LandscapeGrassTest, GrassOutputInputsAreTheGrassTypes)
{
	ASSERT_EQ(Output->GetInputs().Num(), 1);
	EXPECT_EQ(Output->GetInputs()[0], &Output->GrassTypes[0].Input);
	EXPECT_EQ(Output->GetInputName(0), FName(TEXT("Meadow")));
	EXPECT_EQ(Output->GetInputName(1), NAME_None);
}

// With no cameras every component grows one instanced component of its grid of blades, standing
// on the heights; a new update replaces them, and a flush removes them.
TEST_F(LandscapeGrassTest, GrassGrowsOnTheHeightsOfEveryComponent)
{
	Landscape->UpdateGrass({}, true);
	ASSERT_EQ(Landscape->FoliageComponents.Num(), 4);
	EXPECT_EQ(InstanceCount(), 4 * 49);
	UHierarchicalInstancedStaticMeshComponent* First = Landscape->FoliageComponents[0];
	EXPECT_TRUE(First->IsRegistered());
	EXPECT_EQ(First->GetStaticMesh(), Grass->GrassVarieties[0].GrassMesh);
	FTransform Blade;
	ASSERT_TRUE(First->GetInstanceTransform(0, Blade, true));
	EXPECT_TRUE(Blade.GetLocation().Equals(FVector(100.0, 100.0, 100.0), 1e-3)) << *Blade.GetLocation().ToString();
	ASSERT_TRUE(First->GetInstanceTransform(48, Blade, true));
	EXPECT_TRUE(Blade.GetLocation().Equals(FVector(1300.0, 1300.0, 1300.0), 1e-3)) << *Blade.GetLocation().ToString();

	// A quarter of the weight: 3 by 3 blades a component, between the vertices.
	Weight->R = 0.25f;
	Landscape->UpdateGrass({}, false);
	EXPECT_FALSE(First->IsRegistered());
	ASSERT_EQ(Landscape->FoliageComponents.Num(), 4);
	EXPECT_EQ(InstanceCount(), 4 * 9);
	ASSERT_TRUE(Landscape->FoliageComponents[0]->GetInstanceTransform(0, Blade, true));
	EXPECT_TRUE(Blade.GetLocation().Equals(FVector(1400.0 / 6, 1400.0 / 6, 1400.0 / 6), 1e-3)) << *Blade.GetLocation().ToString();

	Landscape->FlushGrassComponents();
	EXPECT_EQ(Landscape->FoliageComponents.Num(), 0);
	EXPECT_EQ(Log.Lines.Num(), 0);
}

// Only components within a variety's cull distance of a camera grow it.
TEST_F(LandscapeGrassTest, CamerasCullFarComponents)
{
	Landscape->UpdateGrass({ FVector(-4900.0, 0.0, 0.0) }, true);
	ASSERT_EQ(Landscape->FoliageComponents.Num(), 1);
	FTransform Blade;
	ASSERT_TRUE(Landscape->FoliageComponents[0]->GetInstanceTransform(0, Blade, true));
	EXPECT_TRUE(Blade.GetLocation().Equals(FVector(100.0, 100.0, 100.0), 1e-3));
	Landscape->UpdateGrass({ FVector(-4900.0, 0.0, 0.0), FVector(2100.0, 2100.0, 50000.0) }, true);
	EXPECT_EQ(Landscape->FoliageComponents.Num(), 1) << "the second camera is far above";
	Landscape->UpdateGrass({ FVector(2100.0, 2100.0, 0.0) }, true);
	EXPECT_EQ(Landscape->FoliageComponents.Num(), 4);
}

// No grass without a material, a grass type, a mesh, a weight or a density; a weight the
// stand-in cannot evaluate says so.
TEST_F(LandscapeGrassTest, NothingGrowsWithoutWhatGrassNeeds)
{
	const TFunction<void()> Undo[] = {
		[this] { Landscape->LandscapeMaterial = nullptr; },
		[this] { Output->GrassTypes[0].GrassType = nullptr; },
		[this] { Grass->GrassVarieties[0].GrassMesh = nullptr; },
		[this] { Output->GrassTypes[0].Input.Expression = nullptr; },
		[this] { Weight->R = 0.0f; },
		[this] { Grass->GrassVarieties[0].GrassDensity = 0.0f; },
		[this] { Grass->GrassVarieties[0].GrassDensity = 0.001f; },
	};
	int32 Case = 0;
	for (const TFunction<void()>& Change : Undo)
	{
		TearDown();
		SetUp();
		Change();
		Landscape->UpdateGrass({}, true);
		EXPECT_EQ(Landscape->FoliageComponents.Num(), 0) << Case++;
	}
	EXPECT_EQ(Log.Lines.Num(), 0);

	Output->GrassTypes[0].Input.Expression = AddExpression<UMaterialExpressionAdd>();
	Landscape->UpdateGrass({}, true);
	EXPECT_EQ(Landscape->FoliageComponents.Num(), 0);
	ASSERT_EQ(Log.Lines.Num(), 1);
	EXPECT_EQ(Log.Lines[0].Verbosity, ELogVerbosity::Error);
	EXPECT_EQ(Log.Lines[0].Text, TEXT("UpdateGrass: the weight of grass \"Meadow\" comes from a MaterialExpressionAdd, which is not implemented; it grows nothing."));
}

// A density that would place more instances on a component than it may have grows none there.
TEST_F(LandscapeGrassTest, TooDenseGrassIsRefused)
{
	Grass->GrassVarieties[0].GrassDensity = 1.0e9f;
	Landscape->UpdateGrass({}, true);
	EXPECT_EQ(Landscape->FoliageComponents.Num(), 0);
	ASSERT_EQ(Log.Lines.Num(), 4);
	EXPECT_EQ(Log.Lines[0].Verbosity, ELogVerbosity::Warning);
	EXPECT_TRUE(Log.Lines[0].Text.StartsWith(TEXT("UpdateGrass: 19600000000 grass instances on "))) << *Log.Lines[0].Text;
}
