/*
 * Holds mesh collision bodies for line traces against registered primitive components. Adding,
 * removing or dirtying a component only records the change. Each query first calls Refresh, which
 * rebuilds the bodies of dirty components, one per mesh instance, then rebuilds a sorted body list
 * and a box tree over it. A trace walks the tree, moves the segment into each body's mesh space
 * and casts against that mesh's triangle BVH. It checks first whether the start lies inside a
 * closed blocking body. The response to a trace is the lower of the body's and the trace's, and
 * multi traces report overlap hits that come before the block.
 */
#include "Physics/PhysScene.h"
#include "Physics/TriangleMeshBVH.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/Actor.h"
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace
{
	// A trace shorter than this hits nothing.
	constexpr double MinTraceLength = 1.e-4;
	// How far a ray from inside a body is followed to find the body's boundary.
	constexpr float InsideTestReach = 1.e30f;
	// A node covering this many bodies or fewer stays a leaf in BuildTree.
	constexpr int32 MaxBodiesPerLeaf = 2;

	// One placement of a mesh, as a trace sees it.
	struct FBody
	{
		UPrimitiveComponent* Component = nullptr;
		AActor* Owner = nullptr;
		const FTriangleMeshBVH* BVH = nullptr;
		FTransform LocalToWorld;
		FBox WorldBox;
		FCollisionResponseContainer Responses;
		ECollisionChannel ObjectType = ECC_WorldStatic;
		int32 InstanceIndex = INDEX_NONE;
		int32 ComponentId = 0;
		bool bClosed = false;
	};

	// The weak pointer lets RebuildBodies give a destroyed component no bodies while its map entry
	// stays.
	struct FComponentBodies
	{
		FWeakObjectPtr Component;
		TArray<FBody> Bodies;
	};

	// Nodes live in one array with node 0 as root; each box encloses the world boxes of every body
	// below it.
	struct FTreeNode
	{
		FBox Box;
		// An inner node's first child (the second follows); a leaf's first entry in the body list.
		int32 First = 0;
		// Bodies in a leaf; 0 for an inner node.
		int32 Count = 0;
	};

	// A ray through a body, in the body's mesh space; T runs along the trace from 0 to 1.
	struct FLocalRay
	{
		FVector3f Origin;
		FVector3f Direction;
	};

	// Direction is the whole trace delta mapped into mesh space, not normalised, so a BVH hit's T
	// is a fraction of the trace. A zero scale axis has no inverse, so such a body is never
	// traced.
	bool MakeLocalRay(const FBody& Body, const FVector& Start, const FVector& Delta, FLocalRay& OutRay)
	{
		const FVector& Scale = Body.LocalToWorld.Scale3D;
		if (Scale.X == 0.0 || Scale.Y == 0.0 || Scale.Z == 0.0) { return false; }
		OutRay.Origin = FVector3f(Body.LocalToWorld.InverseTransformPosition(Start));
		OutRay.Direction = FVector3f(Body.LocalToWorld.InverseTransformVector(Delta));
		return true;
	}

	FVector WorldNormal(const FBody& Body, const FVector3f& LocalNormal)
	{
		// Normals take the inverse scale before rotating. Example: scale (2,1,1) turns the local
		// normal (1,1,0)/√2 into (0.5,1,0) before normalising, keeping it perpendicular to the
		// scaled surface.
		return Body.LocalToWorld.Rotation.RotateVector(FVector(LocalNormal) / Body.LocalToWorld.Scale3D).GetSafeNormal();
	}

	// Slab test: each axis narrows the interval [0, MaxT] to where the segment is between that
	// axis's planes; the box is hit while the interval stays non-empty.
	bool RayHitsBox(const FBox& Box, const FVector& Start, const FVector& InvDelta, double MaxT)
	{
		double Near = 0.0, Far = MaxT;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			double T0 = (Box.Min[Axis] - Start[Axis]) * InvDelta[Axis];
			double T1 = (Box.Max[Axis] - Start[Axis]) * InvDelta[Axis];
			if (T0 > T1) { std::swap(T0, T1); }
			Near = T0 > Near ? T0 : Near;
			Far = T1 < Far ? T1 : Far;
		}
		return Near <= Far;
	}
}

struct FPhysScene::FImpl
{
	std::unordered_map<UPrimitiveComponent*, FComponentBodies> Components;
	// Components whose bodies must be rebuilt before the next query; filled by MarkComponentDirty
	// and drained by Refresh.
	TArray<UPrimitiveComponent*> Dirty;
	// Every body, ordered by component and instance, and the tree over their boxes.
	TArray<const FBody*> Bodies;
	TArray<FTreeNode> Tree;
	bool bTreeDirty = false;

	// Queries call this, so bodies and tree are never older than the last change. The tree is
	// rebuilt only when a component was rebuilt or removed.
	void Refresh()
	{
		for (UPrimitiveComponent* Component : Dirty) { RebuildBodies(Component); }
		Dirty.Reset();
		if (!bTreeDirty) { return; }
		bTreeDirty = false;
		Bodies.Reset();
		// The pointers point into each entry's Bodies array. Every path that changes or erases
		// those arrays sets bTreeDirty, so this list is rebuilt before it is read again.
		for (auto& [Component, Entry] : Components)
		{
			for (const FBody& Body : Entry.Bodies) { Bodies.Add(&Body); }
		}
		// Map iteration order is unspecified, so sorting by component id, then instance, gives the
		// tree the same input each time.
		std::sort(Bodies.begin(), Bodies.end(), [](const FBody* A, const FBody* B)
		{
			return A->ComponentId != B->ComponentId ? A->ComponentId < B->ComponentId : A->InstanceIndex < B->InstanceIndex;
		});
		BuildTree();
	}

	// A component no longer in the map is ignored. Otherwise its bodies are cleared first, so a
	// stale component or one with query collision off ends with none.
	void RebuildBodies(UPrimitiveComponent* Component)
	{
		auto Found = Components.find(Component);
		if (Found == Components.end()) { return; }
		bTreeDirty = true;
		FComponentBodies& Entry = Found->second;
		Entry.Bodies.Reset();
		if (!Entry.Component.IsValid() || !CollisionEnabledHasQuery(Component->GetCollisionEnabled())) { return; }
		TArray<FPrimitiveMeshInstance> Instances;
		Component->GetMeshInstances(Instances);
		for (const FPrimitiveMeshInstance& Instance : Instances)
		{
			const FTriangleMeshBVH* BVH = Instance.Mesh->GetCollisionBVH();
			// Instances without a BVH, with no triangles, or with a NaN transform produce no body.
			if (!BVH || BVH->GetNumTriangles() == 0 || Instance.LocalToWorld.ContainsNaN()) { continue; }
			FBody& Body = Entry.Bodies.AddDefaulted_GetRef();
			Body.Component = Component;
			Body.Owner = Component->GetOwner();
			Body.BVH = BVH;
			Body.LocalToWorld = Instance.LocalToWorld;
			// The small margin keeps bodies with a flat box, such as a single plane, from being
			// missed by box tests.
			Body.WorldBox = BVH->GetBounds().TransformBy(Instance.LocalToWorld).ExpandBy(1.e-3);
			Body.Responses = Component->GetCollisionResponseToChannels();
			Body.ObjectType = Component->GetCollisionObjectType();
			Body.InstanceIndex = Instance.InstanceIndex;
			Body.ComponentId = Component->GetUniqueID();
			Body.bClosed = Instance.Mesh->IsClosed();
		}
	}

	// Iterative build over body ranges. Example: 5 bodies split at index 2 into a leaf [0,2) and a
	// node [2,5), which splits at 3 into leaves [2,3) and [3,5).
	void BuildTree()
	{
		Tree.Reset();
		if (Bodies.Num() == 0) { return; }
		Tree.AddDefaulted();
		struct FTask { int32 Node; int32 Begin; int32 End; };
		TArray<FTask> Tasks;
		Tasks.Add(FTask{ 0, 0, Bodies.Num() });
		while (Tasks.Num() > 0)
		{
			const FTask Task = Tasks.Pop();
			FBox Box, Centres;
			for (int32 At = Task.Begin; At < Task.End; ++At)
			{
				Box += Bodies[At]->WorldBox;
				Centres += Bodies[At]->WorldBox.GetCenter();
			}
			Tree[Task.Node].Box = Box;
			Tree[Task.Node].First = Task.Begin;
			Tree[Task.Node].Count = Task.End - Task.Begin;
			if (Task.End - Task.Begin <= MaxBodiesPerLeaf) { continue; }
			const FVector Size = Centres.GetSize();
			// The split axis is the one where the body centres spread furthest.
			const int32 Axis = Size.X >= Size.Y && Size.X >= Size.Z ? 0 : (Size.Y >= Size.Z ? 1 : 2);
			const int32 Middle = (Task.Begin + Task.End) / 2;
			// Partial sort around the median centre, so each child gets half the range. This
			// reorders Bodies, which is how leaves end up with contiguous ranges.
			std::nth_element(Bodies.begin() + Task.Begin, Bodies.begin() + Middle, Bodies.begin() + Task.End,
				[Axis](const FBody* A, const FBody* B) { return A->WorldBox.GetCenter()[Axis] < B->WorldBox.GetCenter()[Axis]; });
			// The two children sit next to each other, so a node stores only the first. The node
			// is indexed again after AddDefaulted because growing Tree may move it.
			const int32 Left = Tree.Num();
			Tree.AddDefaulted(2);
			Tree[Task.Node].First = Left;
			Tree[Task.Node].Count = 0;
			Tasks.Add(FTask{ Left, Task.Begin, Middle });
			Tasks.Add(FTask{ Left + 1, Middle, Task.End });
		}
	}

	// Calls Visit for every body whose box the segment Start + T * Delta (T in 0..1) passes.
	template <typename VisitorType> void ForEachBodyAlong(const FVector& Start, const FVector& Delta, VisitorType&& Visit) const
	{
		if (Tree.Num() == 0) { return; }
		FVector InvDelta;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			// A zero axis gets a huge signed inverse instead of infinity. A start lying exactly on
			// a box plane then gives 0 rather than 0 times infinity, which would be NaN.
			InvDelta[Axis] = std::abs(Delta[Axis]) > 1e-300 ? 1.0 / Delta[Axis] : std::copysign(1e300, Delta[Axis]);
		}
		int32 Stack[64];
		int32 Depth = 0;
		Stack[Depth++] = 0;
		while (Depth > 0)
		{
			const FTreeNode& Node = Tree[Stack[--Depth]];
			if (!RayHitsBox(Node.Box, Start, InvDelta, 1.0)) { continue; }
			if (Node.Count > 0)
			{
				for (int32 At = Node.First; At < Node.First + Node.Count; ++At) { Visit(*Bodies[At]); }
			}
			else if (Depth + 2 <= 64)
			{
				Stack[Depth++] = Node.First;
				Stack[Depth++] = Node.First + 1;
			}
		}
	}

	// Calls Visit for every body whose box holds the point.
	template <typename VisitorType> void ForEachBodyAt(const FVector& Point, VisitorType&& Visit) const
	{
		if (Tree.Num() == 0) { return; }
		int32 Stack[64];
		int32 Depth = 0;
		Stack[Depth++] = 0;
		while (Depth > 0)
		{
			const FTreeNode& Node = Tree[Stack[--Depth]];
			// Boundary points count as inside, so a start on a body's box face is still tested.
			if (!Node.Box.IsInsideOrOn(Point)) { continue; }
			if (Node.Count > 0)
			{
				for (int32 At = Node.First; At < Node.First + Node.Count; ++At) { Visit(*Bodies[At]); }
			}
			else if (Depth + 2 <= 64)
			{
				Stack[Depth++] = Node.First;
				Stack[Depth++] = Node.First + 1;
			}
		}
	}
};

namespace
{
	// Both sides must block for a block, both must at least overlap for an overlap.
	ECollisionResponse QueryResponse(const FBody& Body, ECollisionChannel TraceChannel, const FCollisionResponseParams& ResponseParams)
	{
		// Responses are ordered Ignore, Overlap, Block, so the minimum wins. Example: a body that
		// blocks the channel, traced with Overlap toward its object type, counts as an overlap.
		return (ECollisionResponse)FMath::Min((int32)Body.Responses.GetResponse(TraceChannel), (int32)ResponseParams.CollisionResponse.GetResponse(Body.ObjectType));
	}

	bool Counts(const FBody& Body, const FCollisionQueryParams& Params)
	{
		// With no ignore lists nothing is ignored, and the component check is skipped.
		return (Params.IgnoredActorIds.Num() == 0 && Params.IgnoredComponentIds.Num() == 0) || !Params.IsIgnored(Body.Component);
	}

	// Where along the trace (0 to 1) it meets the plane of the hit triangle, worked out again in
	// world space and double precision; the single-precision answer when the plane is edge-on.
	double RefineTime(const FBody& Body, const FVector& Start, const FVector& Delta, const FTriangleMeshBVH::FRayHit& RayHit)
	{
		const FVector A = Body.LocalToWorld.TransformPosition(FVector(RayHit.Corners[0]));
		const FVector B = Body.LocalToWorld.TransformPosition(FVector(RayHit.Corners[1]));
		const FVector C = Body.LocalToWorld.TransformPosition(FVector(RayHit.Corners[2]));
		const FVector Normal = (C - A) ^ (B - A);
		const double Facing = Normal | Delta;
		// The cross product's direction cancels between numerator and denominator, so its winding
		// does not matter.
		const double Time = Facing != 0.0 ? (Normal | (A - Start)) / Facing : RayHit.T;
		// The world-space time is used only when finite and within 1e-3 of the BVH's time, then
		// clamped to 0..1; otherwise the BVH time stands.
		return std::isfinite(Time) && std::abs(Time - RayHit.T) < 1.e-3 ? FMath::Clamp(Time, 0.0, 1.0) : RayHit.T;
	}

	void FillHit(const FBody& Body, const FVector& Start, const FVector& End, float T, const FTriangleMeshBVH::FRayHit& RayHit, FHitResult& OutHit)
	{
		const FVector Delta = End - Start;
		// A hit at T 0 skips the plane refinement and is reported at the start.
		const double Time = T > 0.f ? RefineTime(Body, Start, Delta, RayHit) : 0.0;
		OutHit = FHitResult(Start, End);
		OutHit.bBlockingHit = false;
		OutHit.Time = (float)Time;
		OutHit.Distance = (float)(Delta.Size() * Time);
		OutHit.Location = OutHit.ImpactPoint = Start + Delta * Time;
		FVector Normal = WorldNormal(Body, RayHit.Normal);
		// The normal is flipped to face against the trace, whichever side of the triangle was hit.
		if ((Normal | Delta) > 0.0) { Normal = -Normal; }
		OutHit.Normal = OutHit.ImpactNormal = Normal;
		OutHit.FaceIndex = RayHit.TriangleIndex;
		OutHit.Item = Body.InstanceIndex;
		OutHit.Component = Body.Component;
		OutHit.HitObjectHandle = FActorInstanceHandle(Body.Owner);
	}

	// The exit along the trace's line when Start lies inside a closed body; false outside.
	bool StartsInside(const FBody& Body, const FVector& Start, const FVector& Delta, FTriangleMeshBVH::FRayHit& OutExit)
	{
		FLocalRay Ray;
		// The first triangle hit from the start along the trace's line, at up to InsideTestReach
		// times the trace length, is a back face only when the start is inside. This holds only
		// for closed meshes, so open ones never report it.
		return Body.bClosed && MakeLocalRay(Body, Start, Delta, Ray) && Body.BVH->Raycast(Ray.Origin, Ray.Direction, InsideTestReach, OutExit) && !OutExit.bFrontFace;
	}

	bool IsUsableTrace(const FVector& Start, const FVector& End)
	{
		return !Start.ContainsNaN() && !End.ContainsNaN() && (End - Start).Size() > MinTraceLength;
	}
}

FPhysScene::FPhysScene() : Impl(MakeUnique<FImpl>()) {}

FPhysScene::~FPhysScene() = default;

void FPhysScene::AddComponent(UPrimitiveComponent* Component)
{
	if (!Component) { return; }
	// Reuses an existing entry when the component is added again, refreshing its weak pointer and
	// queueing a rebuild.
	FComponentBodies& Entry = Impl->Components[Component];
	Entry.Component = FWeakObjectPtr(Component);
	MarkComponentDirty(Component);
}

void FPhysScene::RemoveComponent(UPrimitiveComponent* Component)
{
	// Unknown components change nothing. Setting the tree flag drops this component's bodies from
	// the list before the next query walks it.
	if (Impl->Components.erase(Component) == 0) { return; }
	Impl->Dirty.Remove(Component);
	Impl->bTreeDirty = true;
}

void FPhysScene::MarkComponentDirty(UPrimitiveComponent* Component)
{
	if (Impl->Components.count(Component)) { Impl->Dirty.AddUnique(Component); }
}

int32 FPhysScene::GetNumBodies() const
{
	// Refreshes first, so the count reflects every recorded change.
	Impl->Refresh();
	return Impl->Bodies.Num();
}

bool FPhysScene::RaycastSingle(const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
	const FCollisionResponseParams& ResponseParams, FHitResult& OutHit) const
{
	// OutHit is reset before any early return, so a rejected trace still reports its start and
	// end.
	OutHit = FHitResult(Start, End);
	if (!IsUsableTrace(Start, End)) { return false; }
	Impl->Refresh();
	const FVector Delta = End - Start;

	const FBody* InsideBody = nullptr;
	FTriangleMeshBVH::FRayHit Exit;
	// The first qualifying body in tree order wins; later bodies the start is inside are not
	// checked.
	Impl->ForEachBodyAt(Start, [&](const FBody& Body)
	{
		FTriangleMeshBVH::FRayHit BodyExit;
		if (!InsideBody && QueryResponse(Body, TraceChannel, ResponseParams) == ECR_Block && Counts(Body, Params) && StartsInside(Body, Start, Delta, BodyExit))
		{
			InsideBody = &Body;
			Exit = BodyExit;
		}
	});
	if (InsideBody)
	{
		FillHit(*InsideBody, Start, End, 0.f, Exit, OutHit);
		// A start-inside hit is at time 0 with a normal straight back along the trace. Its depth
		// is the trace length times the exit's T, the distance to the exit surface.
		OutHit.Normal = OutHit.ImpactNormal = -Delta.GetSafeNormal();
		OutHit.PenetrationDepth = (float)(Delta.Size() * Exit.T);
		OutHit.bBlockingHit = true;
		OutHit.bStartPenetrating = true;
		return true;
	}

	const FBody* HitBody = nullptr;
	FTriangleMeshBVH::FRayHit Nearest;
	// Best is passed as each cast's reach, so later bodies are searched only for nearer hits; the
	// first hit is taken even at T 1.
	float Best = 1.f;
	Impl->ForEachBodyAlong(Start, Delta, [&](const FBody& Body)
	{
		FLocalRay Ray;
		FTriangleMeshBVH::FRayHit RayHit;
		if (QueryResponse(Body, TraceChannel, ResponseParams) != ECR_Block || !Counts(Body, Params) || !MakeLocalRay(Body, Start, Delta, Ray)) { return; }
		if (Body.BVH->Raycast(Ray.Origin, Ray.Direction, Best, RayHit) && (!HitBody || RayHit.T < Best))
		{
			Best = RayHit.T;
			Nearest = RayHit;
			HitBody = &Body;
		}
	});
	if (!HitBody) { return false; }
	FillHit(*HitBody, Start, End, Nearest.T, Nearest, OutHit);
	OutHit.bBlockingHit = true;
	return true;
}

bool FPhysScene::RaycastMulti(const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
	const FCollisionResponseParams& ResponseParams, TArray<FHitResult>& OutHits) const
{
	OutHits.Reset();
	FHitResult Blocking;
	// Also refreshes the scene, which the overlap walk below relies on.
	const bool bBlocked = RaycastSingle(Start, End, TraceChannel, Params, ResponseParams, Blocking);
	if (!IsUsableTrace(Start, End)) { return false; }
	// Overlaps are looked for only up to the blocking hit, or the whole trace if nothing blocks.
	const float Limit = bBlocked ? Blocking.Time : 1.f;
	const FVector Delta = End - Start;
	Impl->ForEachBodyAlong(Start, Delta, [&](const FBody& Body)
	{
		FLocalRay Ray;
		FTriangleMeshBVH::FRayHit RayHit;
		if (QueryResponse(Body, TraceChannel, ResponseParams) != ECR_Overlap || !Counts(Body, Params) || !MakeLocalRay(Body, Start, Delta, Ray)) { return; }
		// FillHit leaves bBlockingHit false, which marks these as overlaps.
		if (Body.BVH->Raycast(Ray.Origin, Ray.Direction, Limit, RayHit)) { FillHit(Body, Start, End, RayHit.T, RayHit, OutHits.AddDefaulted_GetRef()); }
	});
	OutHits.Sort([](const FHitResult& A, const FHitResult& B) { return A.Time < B.Time; });
	// The blocking hit, when there is one, always comes last, after the overlaps sorted by time.
	if (bBlocked) { OutHits.Add(Blocking); }
	return bBlocked;
}
