#include "TestWorld.h"
#include "TestLogCapture.h"
#include "Components/InstancedStaticMeshComponent.h"
#include "Engine/Level.h"
#include "Engine/Selection.h"
#include "EngineUtils.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/PackageName.h"
#include "UObject/UObjectIterator.h"
#include <gtest/gtest.h>

namespace
{
	void ExpectNear(const FVector& Actual, const FVector& Expected)
	{
		EXPECT_TRUE(Actual.Equals(Expected, 1.e-6)) << Actual.ToString().ToStd() << " instead of " << Expected.ToString().ToStd();
	}
}

// A new world has its persistent level (the current one) with a settings actor; its actors and
// components belong to it, class defaults to no world; a destroyed world is garbage.
TEST(World, NewWorldsHoldTheirLevelSettingsAndActors)
{
	UWorld* World = TestWorld::MakeWorld();
	ASSERT_NE(World->PersistentLevel, nullptr);
	EXPECT_EQ(World->GetCurrentLevel(), World->PersistentLevel);
	EXPECT_EQ(World->GetLevels(), TArray<ULevel*>{ World->PersistentLevel });
	ASSERT_NE(World->GetWorldSettings(), nullptr);
	EXPECT_EQ(World->GetWorldSettings()->GetLevel(), World->PersistentLevel);
	EXPECT_EQ(World->GetMapName(), FPackageName::GetShortName(World->GetOutermost()->GetName()));

	AStaticMeshActor* Actor = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform(FVector(1, 2, 3)));
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->GetWorld(), World);
	EXPECT_EQ(Actor->GetStaticMeshComponent()->GetWorld(), World);
	EXPECT_TRUE(Actor->GetStaticMeshComponent()->IsRegistered());
	EXPECT_EQ(AStaticMeshActor::StaticClass()->GetDefaultObject()->GetWorld(), nullptr);
	EXPECT_TRUE(World->PersistentLevel->Actors.Contains(Actor));

	World->DestroyWorld(false);
	EXPECT_TRUE(World->IsPendingKill());
	EXPECT_TRUE(Actor->IsPendingKill());
	EXPECT_FALSE(Actor->GetStaticMeshComponent()->IsRegistered());
}

TEST(World, SpawningRefusesWhatCannotBePlaced)
{
	UWorld* World = TestWorld::MakeWorld();
	FTestLogCapture Log;
	FActorSpawnParameters Named;
	Named.Name = FName(TEXT("Twin"));
	EXPECT_NE(World->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr, Named), nullptr);
	EXPECT_EQ(World->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr, Named), nullptr);
	EXPECT_EQ(Log.CountInCategory(TEXT("LogSpawn")), 1);
	EXPECT_EQ(World->SpawnActor(nullptr, (const FTransform*)nullptr), nullptr);
	EXPECT_EQ(World->SpawnActor(UStaticMeshComponent::StaticClass(), (const FTransform*)nullptr), nullptr);
	EXPECT_EQ(World->SpawnActor(UClass::StaticClass(), (const FTransform*)nullptr), nullptr);
}

TEST(World, DestroyedActorsLeaveTheirLevelOnce)
{
	UWorld* World = TestWorld::MakeWorld();
	AStaticMeshActor* Actor = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform());
	UStaticMeshComponent* Component = Actor->GetStaticMeshComponent();
	EXPECT_TRUE(Actor->Destroy());
	EXPECT_FALSE(Actor->Destroy());
	EXPECT_TRUE(Actor->IsPendingKill());
	EXPECT_TRUE(Component->IsPendingKill());
	EXPECT_FALSE(World->PersistentLevel->Actors.Contains(Actor));
	// A destroyed actor still names its world until it is collected.
	EXPECT_EQ(Actor->GetWorld(), World);
	bool bIteratorSeesGarbage = false;
	for (TObjectIterator<AStaticMeshActor> It; It; ++It) { bIteratorSeesGarbage |= *It == Actor; }
	EXPECT_TRUE(bIteratorSeesGarbage);
	int32 Iterated = 0;
	for (FActorIterator It(World); It; ++It) { Iterated += *It == Actor ? 1 : 0; }
	EXPECT_EQ(Iterated, 0);
}

// Labels start from the class name, numbered like the object name (number 0 adds nothing).
TEST(World, ActorLabelsStartFromTheClassAndTheNameNumber)
{
	UWorld* World = TestWorld::MakeWorld();
	struct FCase
	{
		const TCHAR* ObjectName;
		const TCHAR* Label;
	};
	const FCase Cases[] = {
		{ TEXT("StaticMeshActor_0"), TEXT("StaticMeshActor") },
		{ TEXT("StaticMeshActor_3"), TEXT("StaticMeshActor3") },
		{ TEXT("Hero"), TEXT("StaticMeshActor") },
		{ TEXT("Hero_x1"), TEXT("StaticMeshActor") },
	};
	for (const FCase& Case : Cases)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(Case.ObjectName);
		AActor* Actor = World->SpawnActor(AStaticMeshActor::StaticClass(), (const FTransform*)nullptr, Parameters);
		EXPECT_EQ(Actor->GetActorLabel(false), FString()) << Case.ObjectName;
		EXPECT_EQ(Actor->GetActorLabel(), FString(Case.Label)) << Case.ObjectName;
	}
	AActor* Actor = World->SpawnActor(AStaticMeshActor::StaticClass(), (const FTransform*)nullptr);
	Actor->SetActorLabel(TEXT("  Crate  "));
	EXPECT_EQ(Actor->GetActorLabel(), FString(TEXT("Crate")));
	Actor->SetActorLabel(TEXT(""));
	EXPECT_FALSE(Actor->GetActorLabel(false).IsEmpty());
}

// Attaching keeps the relative transform, the world transform, or snaps, as the rules say; world
// transforms follow the parent; a cycle is refused.
TEST(World, AttachmentRulesAndTransformsFollowTheParent)
{
	UWorld* World = TestWorld::MakeWorld();
	AStaticMeshActor* ParentActor = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform(FRotator(0, 90, 0), FVector(100, 0, 0)));
	USceneComponent* Parent = ParentActor->GetRootComponent();
	struct FCase
	{
		const FAttachmentTransformRules* Rules;
		FVector ExpectedWorld;
	};
	const FCase Cases[] = {
		{ &FAttachmentTransformRules::KeepRelativeTransform, FVector(100, 10, 0) },
		{ &FAttachmentTransformRules::KeepWorldTransform, FVector(10, 0, 0) },
		{ &FAttachmentTransformRules::SnapToTargetIncludingScale, FVector(100, 0, 0) },
	};
	for (const FCase& Case : Cases)
	{
		AStaticMeshActor* Child = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform(FVector(10, 0, 0)));
		USceneComponent* Root = Child->GetRootComponent();
		ASSERT_TRUE(Root->AttachToComponent(Parent, *Case.Rules));
		EXPECT_EQ(Root->GetAttachParent(), Parent);
		EXPECT_TRUE(Parent->GetAttachChildren().Contains(Root));
		ExpectNear(Child->GetActorLocation(), Case.ExpectedWorld);
		EXPECT_EQ(Child->GetAttachParentActor(), ParentActor);
	}
	const FVector Before = Parent->GetAttachChildren()[0]->GetComponentLocation();
	ParentActor->SetActorLocation(FVector(100, 0, 50));
	ExpectNear(Parent->GetAttachChildren()[0]->GetComponentLocation(), Before + FVector(0, 0, 50));
	EXPECT_FALSE(Parent->AttachToComponent(Parent->GetAttachChildren()[0], FAttachmentTransformRules::KeepRelativeTransform));
	EXPECT_FALSE(Parent->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform));
	EXPECT_FALSE(Parent->AttachToComponent(nullptr, FAttachmentTransformRules::KeepRelativeTransform));
}

// An actor of a class made at run time gets its own components, not its class default's.
TEST(World, ActorsOfBlueprintClassesOwnTheirComponents)
{
	UWorld* World = TestWorld::MakeWorld();
	UBlueprint* Blueprint = TestWorld::MakeBlueprint(TEXT("/Game/Tests/BP_Crate"), TEXT("BP_Crate"), AStaticMeshActor::StaticClass());
	AStaticMeshActor* Actor = Cast<AStaticMeshActor>(World->SpawnActor(Blueprint->GeneratedClass.Get(), (const FTransform*)nullptr));
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->GetRootComponent()->GetOwner(), Actor);
	EXPECT_EQ(Actor->GetStaticMeshComponent(), Actor->GetRootComponent());
	TArray<UActorComponent*> Components;
	Actor->GetComponents(Components);
	EXPECT_EQ(Components, TArray<UActorComponent*>{ Actor->GetStaticMeshComponent() });
	EXPECT_TRUE(Actor->GetStaticMeshComponent()->IsRegistered());
}

TEST(World, InstancesTransformWithTheirComponent)
{
	UWorld* World = TestWorld::MakeWorld();
	AActor* Actor = World->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr);
	UInstancedStaticMeshComponent* Instances = NewObject<UInstancedStaticMeshComponent>(Actor);
	Actor->SetRootComponent(Instances);
	Instances->SetStaticMesh(TestWorld::MakeBoxMesh());
	Instances->RegisterComponent();
	Actor->SetActorLocation(FVector(0, 0, 100));
	EXPECT_EQ(Instances->AddInstance(FTransform(FVector(10, 0, 0))), 0);
	EXPECT_EQ(Instances->AddInstance(FTransform(FVector(0, 0, 150)), true), 1);
	FTransform Out;
	ASSERT_TRUE(Instances->GetInstanceTransform(0, Out, true));
	ExpectNear(Out.GetLocation(), FVector(10, 0, 100));
	ASSERT_TRUE(Instances->GetInstanceTransform(1, Out, false));
	ExpectNear(Out.GetLocation(), FVector(0, 0, 50));
	EXPECT_FALSE(Instances->GetInstanceTransform(2, Out));
	EXPECT_EQ(Instances->GetInstanceCount(), 2);
	ExpectNear(Instances->Bounds.GetBox().Max, FVector(60, 50, 200));
}

// The selection keeps its order, takes an object once, and skips destroyed objects when walked.
TEST(Selection, KeepsOrderAndSkipsDestroyedObjects)
{
	UWorld* World = TestWorld::MakeWorld();
	USelection* Selection = NewObject<USelection>(GetTransientPackage());
	AActor* A = World->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr);
	AActor* B = World->SpawnActor(AStaticMeshActor::StaticClass(), (const FTransform*)nullptr);
	AActor* C = World->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr);
	Selection->Select(B);
	Selection->Select(A);
	Selection->Select(B);
	Selection->Select(C);
	Selection->Select(nullptr);
	EXPECT_EQ(Selection->Num(), 3);
	EXPECT_EQ(Selection->CountSelections<AStaticMeshActor>(), 1);
	A->Destroy();
	TArray<UObject*> Walked;
	for (FSelectionIterator It(*Selection); It; ++It) { Walked.Add(*It); }
	EXPECT_EQ(Walked, (TArray<UObject*>{ B, C }));
	Selection->DeselectAll(AStaticMeshActor::StaticClass());
	EXPECT_FALSE(Selection->IsSelected(B));
	EXPECT_TRUE(Selection->IsSelected(C));
}
