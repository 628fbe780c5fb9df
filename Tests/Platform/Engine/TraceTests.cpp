#include "TestWorld.h"
#include "Components/InstancedStaticMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "Physics/PhysScene.h"
#include "Physics/TriangleMeshBVH.h"
#include <gtest/gtest.h>
#include <random>

namespace
{
	// The nearest triangle along the ray by testing every one: what the hierarchy must agree with.
	bool BruteForceRaycast(const TArray<FVector3f>& Positions, const TArray<uint32>& Indices, const FVector& Origin, const FVector& Direction, double& OutT, int32& OutTriangle)
	{
		bool bHit = false;
		for (int32 Corner = 0; Corner < Indices.Num(); Corner += 3)
		{
			const FVector A(Positions[(int32)Indices[Corner]]), B(Positions[(int32)Indices[Corner + 1]]), C(Positions[(int32)Indices[Corner + 2]]);
			const FVector E1 = B - A, E2 = C - A, P = Direction ^ E2;
			const double Determinant = E1 | P;
			if (Determinant == 0.0) { continue; }
			const FVector S = Origin - A;
			const double U = (S | P) / Determinant;
			const FVector Q = S ^ E1;
			const double V = (Direction | Q) / Determinant;
			const double T = (E2 | Q) / Determinant;
			if (U < 0.0 || V < 0.0 || U + V > 1.0 || T < 0.0 || T > 1.0 || (bHit && T >= OutT)) { continue; }
			bHit = true;
			OutT = T;
			OutTriangle = Corner / 3;
		}
		return bHit;
	}

	FHitResult Trace(const UWorld* World, const FVector& Start, const FVector& End, FName Profile = UCollisionProfile::BlockAll_ProfileName)
	{
		FHitResult Hit;
		World->LineTraceSingleByProfile(Hit, Start, End, Profile);
		return Hit;
	}
}

// The hierarchy finds the same nearest triangle as testing every triangle, on a random soup.
TEST(TriangleMeshBVH, AgreesWithTestingEveryTriangle)
{
	std::mt19937 Random(11);
	std::uniform_real_distribution<float> Coordinate(-100.f, 100.f);
	std::uniform_real_distribution<float> Offset(-8.f, 8.f);
	TArray<FVector3f> Positions;
	TArray<uint32> Indices;
	for (int32 Triangle = 0; Triangle < 3000; ++Triangle)
	{
		const FVector3f Centre(Coordinate(Random), Coordinate(Random), Coordinate(Random));
		for (int32 Corner = 0; Corner < 3; ++Corner)
		{
			Positions.Add(FVector3f(Centre.X + Offset(Random), Centre.Y + Offset(Random), Centre.Z + Offset(Random)));
			Indices.Add((uint32)(Positions.Num() - 1));
		}
	}
	const FTriangleMeshBVH BVH(Positions, Indices);
	EXPECT_EQ(BVH.GetNumTriangles(), 3000);
	int32 Hits = 0;
	for (int32 Ray = 0; Ray < 600; ++Ray)
	{
		const FVector Origin(Coordinate(Random) * 1.5f, Coordinate(Random) * 1.5f, Coordinate(Random) * 1.5f);
		const FVector Direction = FVector(Coordinate(Random), Coordinate(Random), Coordinate(Random)) * 2.0;
		double ExpectedT = 0.0;
		int32 ExpectedTriangle = INDEX_NONE;
		const bool bExpected = BruteForceRaycast(Positions, Indices, Origin, Direction, ExpectedT, ExpectedTriangle);
		FTriangleMeshBVH::FRayHit Hit;
		const bool bHit = BVH.Raycast(FVector3f(Origin), FVector3f(Direction), 1.f, Hit);
		ASSERT_EQ(bHit, bExpected) << "ray " << Ray;
		if (!bHit) { continue; }
		++Hits;
		EXPECT_NEAR(Hit.T, ExpectedT, 1.e-4) << "ray " << Ray;
	}
	EXPECT_GT(Hits, 100);
}

// Whether a trace by profile is blocked by a component depends on both sides' responses: the
// profile's response to the component's object type and the component's to the profile's type.
TEST(WorldTrace, ProfilesAndComponentResponsesDecideTheBlock)
{
	struct FCase
	{
		const TCHAR* ComponentProfile;
		const TCHAR* TraceProfile;
		bool bBlocked;
	};
	const FCase Cases[] = {
		{ TEXT("BlockAll"), TEXT("BlockAll"), true },
		{ TEXT("BlockAll"), TEXT("Pawn"), true },
		{ TEXT("OverlapAll"), TEXT("BlockAll"), false },
		{ TEXT("NoCollision"), TEXT("BlockAll"), false },
		{ TEXT("BlockAllDynamic"), TEXT("Spectator"), false },
		{ TEXT("BlockAll"), TEXT("Spectator"), true },
		{ TEXT("Pawn"), TEXT("BlockAllDynamic"), true },
		{ TEXT("Pawn"), TEXT("CharacterMesh"), false },
		{ TEXT("Trigger"), TEXT("BlockAll"), false },
		{ TEXT("InvisibleWall"), TEXT("UI"), false },
	};
	for (const FCase& Case : Cases)
	{
		UWorld* World = TestWorld::MakeWorld();
		AStaticMeshActor* Actor = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform());
		Actor->GetStaticMeshComponent()->SetCollisionProfileName(FName(Case.ComponentProfile));
		const FHitResult Hit = Trace(World, FVector(0, 0, 500), FVector(0, 0, -500), FName(Case.TraceProfile));
		EXPECT_EQ((bool)Hit.bBlockingHit, Case.bBlocked) << Case.ComponentProfile << " traced by " << Case.TraceProfile;
	}
}

// A trace hits the real triangles of turned, scaled and instanced meshes, and follows moves.
TEST(WorldTrace, HitsTheTrianglesWhereTheyStand)
{
	UWorld* World = TestWorld::MakeWorld();
	AStaticMeshActor* Box = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform(FRotator(0, 45, 0), FVector(0, 0, 0), FVector(2, 1, 1)));
	FHitResult Hit = Trace(World, FVector(0, 0, 500), FVector(0, 0, -500));
	ASSERT_TRUE(Hit.bBlockingHit);
	EXPECT_FALSE(Hit.bStartPenetrating);
	EXPECT_TRUE(Hit.Location.Equals(FVector(0, 0, 50), 1.e-9));
	EXPECT_NEAR(Hit.Time, 0.45, 1.e-6);
	EXPECT_NEAR(Hit.Distance, 450.0, 1.e-3);
	EXPECT_TRUE(Hit.Normal.Equals(FVector::UpVector, 1.e-6));
	EXPECT_EQ(Hit.GetActor(), Box);
	EXPECT_EQ(Hit.GetComponent(), Box->GetStaticMeshComponent());
	// Along the long axis (turned by 45 degrees) the scaled box reaches 100 * sqrt(2) / 2 * 2.
	Hit = Trace(World, FVector(500, 500, 0), FVector(0, 0, 0));
	ASSERT_TRUE(Hit.bBlockingHit);
	EXPECT_NEAR(Hit.Location.X, 100.0 / std::sqrt(2.0), 1.e-6);

	Box->SetActorLocation(FVector(0, 0, 1000));
	EXPECT_FALSE(Trace(World, FVector(0, 0, 500), FVector(0, 0, -500)).bBlockingHit);

	AActor* Holder = World->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr);
	UInstancedStaticMeshComponent* Instances = NewObject<UInstancedStaticMeshComponent>(Holder);
	Holder->SetRootComponent(Instances);
	Instances->SetStaticMesh(TestWorld::MakeBoxMesh());
	Instances->RegisterComponent();
	Instances->AddInstance(FTransform(FVector(-300, 0, 0)));
	Instances->AddInstance(FTransform(FVector(300, 0, 0)));
	Hit = Trace(World, FVector(300, 0, 500), FVector(300, 0, -500));
	ASSERT_TRUE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.Item, 1);
	EXPECT_EQ(Hit.GetComponent(), Instances);
	EXPECT_FALSE(Trace(World, FVector(0, 0, 500), FVector(0, 0, -500)).bBlockingHit);
}

// A trace that starts inside a closed blocking body reports a start-penetrating block at its
// start; an open surface has no inside; zero-length and NaN traces hit nothing.
TEST(WorldTrace, StartInsideZeroLengthAndNotANumber)
{
	UWorld* World = TestWorld::MakeWorld();
	TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform());
	TestWorld::SpawnMeshActor(World, TestWorld::MakeQuadMesh(), FTransform(FVector(500, 0, 0)));
	struct FCase
	{
		FVector Start;
		FVector End;
		bool bBlocking;
		bool bStartPenetrating;
	};
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	const FCase Cases[] = {
		{ FVector(0, 0, 0), FVector(0, 0, -10), true, true },
		{ FVector(0, 0, 0), FVector(0, 0, -500), true, true },
		{ FVector(0, 0, 40), FVector(0, 0, 500), true, true },
		{ FVector(500, 0, -10), FVector(500, 0, 10), true, false },
		{ FVector(500, 0, 10), FVector(500, 0, -10), true, false },
		{ FVector(0, 0, 0), FVector(0, 0, 0), false, false },
		{ FVector(0, 0, 500), FVector(0, 0, 500), false, false },
		{ FVector(0, 0, NaN), FVector(0, 0, -500), false, false },
		{ FVector(0, 0, 500), FVector(NaN, 0, -500), false, false },
	};
	for (const FCase& Case : Cases)
	{
		const FHitResult Hit = Trace(World, Case.Start, Case.End);
		EXPECT_EQ((bool)Hit.bBlockingHit, Case.bBlocking) << Case.Start.ToString().ToStd() << " -> " << Case.End.ToString().ToStd();
		EXPECT_EQ((bool)Hit.bStartPenetrating, Case.bStartPenetrating) << Case.Start.ToString().ToStd() << " -> " << Case.End.ToString().ToStd();
		if (Hit.bStartPenetrating)
		{
			EXPECT_EQ(Hit.Location, Case.Start);
			EXPECT_EQ(Hit.Time, 0.f);
			EXPECT_GT(Hit.PenetrationDepth, 0.f);
		}
	}
}

// A multi trace lists the overlaps before the first block, nearest first, then the block.
TEST(WorldTrace, MultiTraceListsOverlapsThenTheBlock)
{
	UWorld* World = TestWorld::MakeWorld();
	AStaticMeshActor* Near = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform(FVector(0, 0, 300)));
	AStaticMeshActor* Far = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform(FVector(0, 0, 150)));
	AStaticMeshActor* Floor = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform());
	AStaticMeshActor* Below = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform(FVector(0, 0, -200)));
	Near->GetStaticMeshComponent()->SetCollisionProfileName(UCollisionProfile::OverlapAll_ProfileName);
	Far->GetStaticMeshComponent()->SetCollisionProfileName(UCollisionProfile::OverlapAll_ProfileName);
	Below->GetStaticMeshComponent()->SetCollisionProfileName(UCollisionProfile::OverlapAll_ProfileName);
	TArray<FHitResult> Hits;
	ASSERT_TRUE(World->LineTraceMultiByChannel(Hits, FVector(0, 0, 1000), FVector(0, 0, -1000), ECC_WorldStatic));
	ASSERT_EQ(Hits.Num(), 3);
	EXPECT_EQ(Hits[0].GetActor(), Near);
	EXPECT_EQ(Hits[1].GetActor(), Far);
	EXPECT_EQ(Hits[2].GetActor(), Floor);
	EXPECT_TRUE(Hits[2].bBlockingHit && !Hits[0].bBlockingHit);
	FCollisionQueryParams IgnoreFloor;
	IgnoreFloor.AddIgnoredActor(Floor);
	FHitResult Hit;
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(0, 0, 1000), FVector(0, 0, -1000), ECC_WorldStatic, IgnoreFloor));
}
