#pragma once
#include "CoreMinimal.h"
#include <span>

// The dependency edges between packages, both ways, in flat arrays, so that following an edge
// touches a few cache lines however many packages the registry holds. Every package that has or
// is named by an edge gets a dense number, found through an open-addressed index keyed by its
// name's comparison index; its dependencies lie in one run of one array, its referencers in one
// run of another, and each run is found by the package's number.
//
// A package keeps its number when it loses its edges (it has empty runs then), so the index only
// grows, as the name table does, and no slot of it is ever emptied.
class FDependencyGraph
{
public:
	struct FEdge
	{
		FName Package;
		bool bHard = false;
	};
	using FEdges = std::span<const FEdge>;

	// The package's dependencies or referencers in the order they were set or added, empty when it
	// has none; valid until the graph next changes.
	FEdges GetDependencies(FName Package) const;
	FEdges GetReferencers(FName Package) const;

	// Replaces the package's dependencies, and with them the referencer edges they give the
	// packages they name. Each package is named at most once.
	void SetDependencies(FName Package, const TArray<FEdge>& Dependencies);
	// Gives the package's dependencies, if it has any, to another package (a rename): they replace
	// that package's, and the first has none after.
	void MoveDependencies(FName From, FName To);
	void Empty();

private:
	// Package numbers by the comparison index of the package's name: linear probing in a table kept
	// at most half full.
	class FPackageNumbers
	{
	public:
		int32 Find(FName Package) const;
		int32 FindOrAdd(FName Package);
		void Empty();

	private:
		struct FSlot
		{
			uint32 Key = 0;
			int32 Number = INDEX_NONE;
		};
		// The slot that holds the key, or the empty slot where it goes.
		int32 SlotOf(uint32 Key) const;
		void Grow();

		TArray<FSlot> Slots;
		int32 SlotBits = 0;
		int32 NumNumbers = 0;
	};

	// Runs of edges, one per package number, in one array. Each run has room for some edges; a run
	// that outgrows its room moves to the end of the array with room for twice as many. The room
	// runs leave behind is taken back, by copying the runs in number order, once it passes half
	// the array.
	class FEdgeRuns
	{
	public:
		FEdges Get(int32 Number) const;
		void Assign(int32 Number, const TArray<FEdge>& NewEdges);
		void Add(int32 Number, const FEdge& Edge);
		// Removes the edges naming the package, keeping the order of the others.
		void Remove(int32 Number, FName Package);
		void Empty();

	private:
		struct FRun
		{
			int32 First = 0;
			int32 Num = 0;
			int32 Room = 0;
		};
		FRun& RunOf(int32 Number);
		void MoveToEnd(int32 Number, int32 Room);
		void TakeBackLeftRoom();

		TArray<FRun> Runs;
		TArray<FEdge> Edges;
		int32 LeftRoom = 0;
	};

	FPackageNumbers Numbers;
	FEdgeRuns Dependencies;
	FEdgeRuns Referencers;
};
