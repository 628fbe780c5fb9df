#include "Physics/TriangleMeshBVH.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
	constexpr int32 NumBins = 16;
	constexpr int32 MaxLeafTriangles = 4;
	// A node that costs more to split than to keep is still split above this many triangles.
	constexpr int32 MaxLeafWhenCheaper = 16;
	constexpr int32 MaxStackDepth = 128;

	struct FBounds
	{
		float Min[3] = { std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max() };
		float Max[3] = { -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max() };

		void Grow(const float P[3])
		{
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				Min[Axis] = std::min(Min[Axis], P[Axis]);
				Max[Axis] = std::max(Max[Axis], P[Axis]);
			}
		}
		void Grow(const FBounds& Other)
		{
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				Min[Axis] = std::min(Min[Axis], Other.Min[Axis]);
				Max[Axis] = std::max(Max[Axis], Other.Max[Axis]);
			}
		}
		bool IsEmpty() const { return Min[0] > Max[0]; }
		float HalfArea() const
		{
			if (IsEmpty()) { return 0.f; }
			const float X = Max[0] - Min[0], Y = Max[1] - Min[1], Z = Max[2] - Min[2];
			return X * Y + Y * Z + Z * X;
		}
	};

	struct FBuildTriangle
	{
		FBounds Bounds;
		float Centroid[3];
	};

	struct FBuildTask
	{
		int32 Node;
		int32 Begin;
		int32 End;
	};

	// Where the ray enters the box, or false when it misses it within [0, MaxT].
	inline bool IntersectBox(const float Min[3], const float Max[3], const float Origin[3], const float InvDirection[3], float MaxT, float& OutEntry)
	{
		float Near = 0.f;
		float Far = MaxT;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			float T0 = (Min[Axis] - Origin[Axis]) * InvDirection[Axis];
			float T1 = (Max[Axis] - Origin[Axis]) * InvDirection[Axis];
			if (T0 > T1) { std::swap(T0, T1); }
			// NaN (origin on a face of a flat box) leaves the interval as it is.
			Near = T0 > Near ? T0 : Near;
			Far = T1 < Far ? T1 : Far;
		}
		OutEntry = Near;
		return Near <= Far;
	}

	inline void Cross(const float A[3], const float B[3], float Out[3])
	{
		Out[0] = A[1] * B[2] - A[2] * B[1];
		Out[1] = A[2] * B[0] - A[0] * B[2];
		Out[2] = A[0] * B[1] - A[1] * B[0];
	}

	inline float Dot(const float A[3], const float B[3]) { return A[0] * B[0] + A[1] * B[1] + A[2] * B[2]; }
}

FTriangleMeshBVH::FTriangleMeshBVH(const TArray<FVector3f>& Positions, const TArray<uint32>& Indices)
{
	TArray<FTriangle> Input;
	Input.Reserve(Indices.Num() / 3);
	for (int32 Corner = 0; Corner + 2 < Indices.Num(); Corner += 3)
	{
		const uint32 IA = Indices[Corner], IB = Indices[Corner + 1], IC = Indices[Corner + 2];
		if (IA >= (uint32)Positions.Num() || IB >= (uint32)Positions.Num() || IC >= (uint32)Positions.Num()) { continue; }
		const FVector3f& A = Positions[(int32)IA];
		const FVector3f& B = Positions[(int32)IB];
		const FVector3f& C = Positions[(int32)IC];
		FTriangle Triangle;
		Triangle.A[0] = A.X; Triangle.A[1] = A.Y; Triangle.A[2] = A.Z;
		Triangle.Edge1[0] = B.X - A.X; Triangle.Edge1[1] = B.Y - A.Y; Triangle.Edge1[2] = B.Z - A.Z;
		Triangle.Edge2[0] = C.X - A.X; Triangle.Edge2[1] = C.Y - A.Y; Triangle.Edge2[2] = C.Z - A.Z;
		Triangle.Index = Corner / 3;
		Input.Add(Triangle);
		Bounds += FVector(A);
		Bounds += FVector(B);
		Bounds += FVector(C);
	}
	Build(std::move(Input));
}

void FTriangleMeshBVH::Build(TArray<FTriangle>&& InTriangles)
{
	const int32 Count = InTriangles.Num();
	if (Count == 0) { return; }
	TArray<FBuildTriangle> Info;
	Info.SetNum(Count);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FTriangle& Triangle = InTriangles[Index];
		FBuildTriangle& Entry = Info[Index];
		float B[3], C[3];
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			B[Axis] = Triangle.A[Axis] + Triangle.Edge1[Axis];
			C[Axis] = Triangle.A[Axis] + Triangle.Edge2[Axis];
		}
		Entry.Bounds.Grow(Triangle.A);
		Entry.Bounds.Grow(B);
		Entry.Bounds.Grow(C);
		for (int32 Axis = 0; Axis < 3; ++Axis) { Entry.Centroid[Axis] = (Triangle.A[Axis] + B[Axis] + C[Axis]) / 3.f; }
	}
	TArray<int32> Order;
	Order.SetNum(Count);
	for (int32 Index = 0; Index < Count; ++Index) { Order[Index] = Index; }

	Nodes.Reserve(2 * Count);
	Nodes.AddDefaulted();
	TArray<FBuildTask> Tasks;
	Tasks.Add(FBuildTask{ 0, 0, Count });
	while (Tasks.Num() > 0)
	{
		const FBuildTask Task = Tasks.Pop();
		FBounds NodeBounds, CentroidBounds;
		for (int32 At = Task.Begin; At < Task.End; ++At)
		{
			NodeBounds.Grow(Info[Order[At]].Bounds);
			CentroidBounds.Grow(Info[Order[At]].Centroid);
		}
		{
			FNode& Node = Nodes[Task.Node];
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				Node.Min[Axis] = NodeBounds.Min[Axis];
				Node.Max[Axis] = NodeBounds.Max[Axis];
			}
			Node.FirstChildOrTriangle = Task.Begin;
			Node.NumTriangles = Task.End - Task.Begin;
		}
		const int32 NodeCount = Task.End - Task.Begin;
		if (NodeCount <= MaxLeafTriangles) { continue; }

		int32 Axis = 0;
		for (int32 Candidate = 1; Candidate < 3; ++Candidate)
		{
			if (CentroidBounds.Max[Candidate] - CentroidBounds.Min[Candidate] > CentroidBounds.Max[Axis] - CentroidBounds.Min[Axis]) { Axis = Candidate; }
		}
		const float Extent = CentroidBounds.Max[Axis] - CentroidBounds.Min[Axis];
		int32 Middle = Task.Begin + NodeCount / 2;
		if (Extent > 0.f)
		{
			// Binned surface-area heuristic along the widest axis of the centroids.
			FBounds BinBounds[NumBins];
			int32 BinCounts[NumBins] = {};
			const float Scale = NumBins / Extent * 0.9999f;
			auto BinOf = [&](int32 Triangle) { return std::min(NumBins - 1, (int32)((Info[Triangle].Centroid[Axis] - CentroidBounds.Min[Axis]) * Scale)); };
			for (int32 At = Task.Begin; At < Task.End; ++At)
			{
				const int32 Bin = BinOf(Order[At]);
				++BinCounts[Bin];
				BinBounds[Bin].Grow(Info[Order[At]].Bounds);
			}
			float LeftArea[NumBins - 1];
			int32 LeftCount[NumBins - 1];
			FBounds Running;
			int32 RunningCount = 0;
			for (int32 Split = 0; Split < NumBins - 1; ++Split)
			{
				Running.Grow(BinBounds[Split]);
				RunningCount += BinCounts[Split];
				LeftArea[Split] = Running.HalfArea();
				LeftCount[Split] = RunningCount;
			}
			float BestCost = std::numeric_limits<float>::max();
			int32 BestSplit = -1;
			Running = FBounds();
			RunningCount = 0;
			for (int32 Split = NumBins - 2; Split >= 0; --Split)
			{
				Running.Grow(BinBounds[Split + 1]);
				RunningCount += BinCounts[Split + 1];
				if (LeftCount[Split] == 0 || RunningCount == 0) { continue; }
				const float Cost = LeftArea[Split] * LeftCount[Split] + Running.HalfArea() * RunningCount;
				if (Cost < BestCost)
				{
					BestCost = Cost;
					BestSplit = Split;
				}
			}
			const float LeafCost = NodeBounds.HalfArea() * NodeCount;
			if (BestSplit >= 0 && BestCost >= LeafCost && NodeCount <= MaxLeafWhenCheaper) { continue; }
			if (BestSplit >= 0)
			{
				int32* Split = std::partition(&Order[Task.Begin], &Order[Task.Begin] + NodeCount, [&](int32 Triangle) { return BinOf(Triangle) <= BestSplit; });
				Middle = (int32)(Split - &Order[0]);
			}
		}
		if (Middle <= Task.Begin || Middle >= Task.End)
		{
			Middle = Task.Begin + NodeCount / 2;
			std::nth_element(&Order[Task.Begin], &Order[Middle], &Order[Task.Begin] + NodeCount,
				[&](int32 A, int32 B) { return Info[A].Centroid[Axis] < Info[B].Centroid[Axis]; });
		}
		const int32 Left = Nodes.Num();
		Nodes.AddDefaulted(2);
		Nodes[Task.Node].FirstChildOrTriangle = Left;
		Nodes[Task.Node].NumTriangles = 0;
		Tasks.Add(FBuildTask{ Left + 1, Middle, Task.End });
		Tasks.Add(FBuildTask{ Left, Task.Begin, Middle });
	}
	Triangles.SetNum(Count);
	for (int32 At = 0; At < Count; ++At) { Triangles[At] = InTriangles[Order[At]]; }
}

bool FTriangleMeshBVH::Raycast(const FVector3f& InOrigin, const FVector3f& InDirection, float MaxT, FRayHit& OutHit) const
{
	if (Nodes.Num() == 0) { return false; }
	const float Origin[3] = { InOrigin.X, InOrigin.Y, InOrigin.Z };
	const float Direction[3] = { InDirection.X, InDirection.Y, InDirection.Z };
	float InvDirection[3];
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		InvDirection[Axis] = std::abs(Direction[Axis]) > 1e-30f ? 1.f / Direction[Axis] : std::copysign(1e30f, Direction[Axis]);
	}
	struct FEntry
	{
		int32 Node;
		float Entry;
	};
	FEntry Stack[MaxStackDepth];
	int32 Depth = 0;
	float Entry = 0.f;
	if (!IntersectBox(Nodes[0].Min, Nodes[0].Max, Origin, InvDirection, MaxT, Entry)) { return false; }
	Stack[Depth++] = FEntry{ 0, Entry };
	float Best = MaxT;
	bool bHit = false;
	while (Depth > 0)
	{
		const FEntry Current = Stack[--Depth];
		if (Current.Entry > Best) { continue; }
		const FNode& Node = Nodes[Current.Node];
		if (Node.NumTriangles > 0)
		{
			for (int32 At = Node.FirstChildOrTriangle; At < Node.FirstChildOrTriangle + Node.NumTriangles; ++At)
			{
				const FTriangle& Triangle = Triangles[At];
				float P[3];
				Cross(Direction, Triangle.Edge2, P);
				const float Determinant = Dot(Triangle.Edge1, P);
				if (Determinant == 0.f) { continue; }
				const float InvDeterminant = 1.f / Determinant;
				const float S[3] = { Origin[0] - Triangle.A[0], Origin[1] - Triangle.A[1], Origin[2] - Triangle.A[2] };
				const float U = Dot(S, P) * InvDeterminant;
				if (U < 0.f || U > 1.f) { continue; }
				float Q[3];
				Cross(S, Triangle.Edge1, Q);
				const float V = Dot(Direction, Q) * InvDeterminant;
				if (V < 0.f || U + V > 1.f) { continue; }
				const float T = Dot(Triangle.Edge2, Q) * InvDeterminant;
				if (T < 0.f || T > Best) { continue; }
				Best = T;
				bHit = true;
				OutHit.T = T;
				OutHit.TriangleIndex = Triangle.Index;
				OutHit.bFrontFace = Determinant < 0.f;
				float Normal[3];
				Cross(Triangle.Edge2, Triangle.Edge1, Normal);
				OutHit.Normal = FVector3f(Normal[0], Normal[1], Normal[2]);
				OutHit.Corners[0] = FVector3f(Triangle.A[0], Triangle.A[1], Triangle.A[2]);
				OutHit.Corners[1] = FVector3f(Triangle.A[0] + Triangle.Edge1[0], Triangle.A[1] + Triangle.Edge1[1], Triangle.A[2] + Triangle.Edge1[2]);
				OutHit.Corners[2] = FVector3f(Triangle.A[0] + Triangle.Edge2[0], Triangle.A[1] + Triangle.Edge2[1], Triangle.A[2] + Triangle.Edge2[2]);
			}
			continue;
		}
		const int32 Left = Node.FirstChildOrTriangle;
		float LeftEntry = 0.f, RightEntry = 0.f;
		const bool bLeft = IntersectBox(Nodes[Left].Min, Nodes[Left].Max, Origin, InvDirection, Best, LeftEntry);
		const bool bRight = IntersectBox(Nodes[Left + 1].Min, Nodes[Left + 1].Max, Origin, InvDirection, Best, RightEntry);
		if (Depth + 2 > MaxStackDepth) { continue; }
		// The nearer child goes on top, so it is visited first.
		if (bLeft && bRight)
		{
			const bool bLeftFirst = LeftEntry <= RightEntry;
			Stack[Depth++] = bLeftFirst ? FEntry{ Left + 1, RightEntry } : FEntry{ Left, LeftEntry };
			Stack[Depth++] = bLeftFirst ? FEntry{ Left, LeftEntry } : FEntry{ Left + 1, RightEntry };
		}
		else if (bLeft) { Stack[Depth++] = FEntry{ Left, LeftEntry }; }
		else if (bRight) { Stack[Depth++] = FEntry{ Left + 1, RightEntry }; }
	}
	return bHit;
}
