#pragma once
#include "CoreMinimal.h"
#include <span>

// The dependency edges between packages, both ways, in flat arrays, so that following an edge
// touches a few cache lines however many packages the registry holds. Every package that has or
// is named by an edge has a slot in an open-addressed index keyed by its name's comparison index;
// the slot holds where the package's dependencies lie in one array of edges and where its
// referencers lie in another, so a lookup reads one slot, then the edges.
//
// A package keeps its slot when it loses its edges (its runs are empty then), so the index only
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
	enum EDirection
	{
		Dependencies,
		Referencers,
		NumDirections,
	};
	// A package's edges of one direction: a run of the direction's array, with room for Room edges.
	struct FRun
	{
		int32 First = 0;
		int32 Num = 0;
		int32 Room = 0;
	};
	// Aligned so that reading a slot reads one cache line.
	struct alignas(32) FSlot
	{
		uint32 Key = 0;
		bool bUsed = false;
		FRun Runs[NumDirections];
	};
	// The edges of one direction. A run that outgrows its room moves to the end with room for twice
	// as many; the room runs leave behind is taken back, by copying the runs in slot order, once it
	// passes half the array.
	struct FEdgeArray
	{
		TArray<FEdge> Edges;
		int32 LeftRoom = 0;
	};

	// The package's slot or null; a slot found or added stays where it is until a slot is added.
	const FSlot* FindSlot(FName Package) const;
	FSlot* FindSlot(FName Package);
	FSlot& FindOrAddSlot(FName Package);
	// The slot that holds the key, or the empty slot where it goes.
	int32 SlotIndexOf(uint32 Key) const;
	void GrowSlots();

	FEdges Get(const FSlot* Slot, EDirection Direction) const;
	// Starts reading the home slots of the packages the edges name.
	void PrefetchSlots(FEdges Edges) const;
	void Assign(FRun& Run, EDirection Direction, const TArray<FEdge>& NewEdges);
	void Add(FRun& Run, EDirection Direction, const FEdge& Edge);
	// Removes the edges naming the package, keeping the order of the others.
	void Remove(FRun& Run, EDirection Direction, FName Package);
	void MoveToEnd(FRun& Run, EDirection Direction, int32 Room);
	void TakeBackLeftRoom(EDirection Direction);

	TArray<FSlot> Slots;
	int32 SlotBits = 0;
	int32 NumUsed = 0;
	FEdgeArray EdgesOf[NumDirections];
};
