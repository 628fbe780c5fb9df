#pragma once
// Worlds, meshes and Blueprint classes for the tests of the editor world.
#include "CoreMinimal.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/Blueprint.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

namespace TestWorld
{
	// A fresh editor world, not the editor's own.
	inline UWorld* MakeWorld() { return UWorld::CreateWorld(EWorldType::Editor, false); }

	// A closed box mesh (twelve triangles facing out) from -HalfSize to HalfSize, in the transient package.
	inline UStaticMesh* MakeBoxMesh(FVector HalfSize = FVector(50.0))
	{
		TArray<FVector3f> Positions;
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			Positions.Add(FVector3f((float)((Corner & 1) ? HalfSize.X : -HalfSize.X), (float)((Corner & 2) ? HalfSize.Y : -HalfSize.Y), (float)((Corner & 4) ? HalfSize.Z : -HalfSize.Z)));
		}
		TArray<uint32> Indices = {
			0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
			2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6,
		};
		// The engine's winding: each triangle's normal (C - A) ^ (B - A) points out of the box.
		for (int32 Corner = 0; Corner < Indices.Num(); Corner += 3)
		{
			const FVector A(Positions[(int32)Indices[Corner]]), B(Positions[(int32)Indices[Corner + 1]]), C(Positions[(int32)Indices[Corner + 2]]);
			if ((((C - A) ^ (B - A)) | (A + B + C)) < 0.0) { std::swap(Indices[Corner + 1], Indices[Corner + 2]); }
		}
		UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
		Mesh->SetLODGeometry(0, Positions, Indices, {});
		Mesh->InitResources();
		return Mesh;
	}

	// One open square facing up, at Z = 0, from -HalfSize to HalfSize.
	inline UStaticMesh* MakeQuadMesh(double HalfSize = 50.0)
	{
		const float H = (float)HalfSize;
		UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
		Mesh->SetLODGeometry(0, { FVector3f(-H, -H, 0.f), FVector3f(H, -H, 0.f), FVector3f(H, H, 0.f), FVector3f(-H, H, 0.f) }, { 0, 2, 1, 0, 3, 2 }, {});
		Mesh->InitResources();
		return Mesh;
	}

	inline AStaticMeshActor* SpawnMeshActor(UWorld* World, UStaticMesh* Mesh, const FTransform& Transform, FName Name = NAME_None)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = Name;
		AStaticMeshActor* Actor = Cast<AStaticMeshActor>(World->SpawnActor(AStaticMeshActor::StaticClass(), &Transform, Parameters));
		if (Actor) { Actor->GetStaticMeshComponent()->SetStaticMesh(Mesh); }
		return Actor;
	}

	// A Blueprint as the editor holds a loaded one: its class made at run time from the parent,
	// with one editable string property "Note".
	template <class BlueprintType = UBlueprint>
	BlueprintType* MakeBlueprint(const TCHAR* LongPackageName, const TCHAR* AssetName, UClass* ParentClass)
	{
		UPackage* Package = CreatePackage(LongPackageName);
		Package->AddToRoot();
		BlueprintType* Blueprint = NewObject<BlueprintType>(Package, FName(AssetName), RF_Public | RF_Standalone | RF_MarkAsRootSet);
		UClass* Generated = NewObject<UClass>(Package, FName(*(FString(AssetName) + TEXT("_C"))), RF_Public | RF_MarkAsRootSet);
		Generated->SetSuperStruct(ParentClass);
		FStrProperty* Note = new FStrProperty(Generated, TEXT("Note"), RF_Public);
		Note->SetPropertyFlags(CPF_Edit);
		Generated->AddPropertyLast(Note);
		Generated->Bind();
		Generated->StaticLink(true);
		Generated->ClassGeneratedBy = Blueprint;
		Blueprint->GeneratedClass = Generated;
		Blueprint->ParentClass = ParentClass;
		return Blueprint;
	}
}
