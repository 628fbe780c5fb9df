#include "DependencyGraph.h"
#include "HAL/PlatformMisc.h"
#include <algorithm>

namespace
{
	// The slots an index starts with, and the room a run that grows from nothing gets.
	constexpr int32 InitialSlotBits = 10;
	constexpr int32 InitialRoom = 4;

	// Fibonacci hashing: comparison indices are handed out in increasing order, and the
	// multiplication spreads them over the high bits, which pick the slot.
	uint32 SpreadKey(uint32 Key, int32 SlotBits)
	{
		return (Key * 2654435769u) >> (32 - SlotBits);
	}
}

// ---- The index of packages

const FDependencyGraph::FSlot* FDependencyGraph::FindSlot(FName Package) const
{
	if (Slots.Num() == 0) { return nullptr; }
	const FSlot& Slot = Slots[SlotIndexOf(Package.GetComparisonIndex())];
	return Slot.bUsed ? &Slot : nullptr;
}

FDependencyGraph::FSlot* FDependencyGraph::FindSlot(FName Package)
{
	return const_cast<FSlot*>(static_cast<const FDependencyGraph*>(this)->FindSlot(Package));
}

FDependencyGraph::FSlot& FDependencyGraph::FindOrAddSlot(FName Package)
{
	if ((NumUsed + 1) * 2 > Slots.Num()) { GrowSlots(); }
	FSlot& Slot = Slots[SlotIndexOf(Package.GetComparisonIndex())];
	if (!Slot.bUsed)
	{
		Slot = { Package.GetComparisonIndex(), true, {} };
		++NumUsed;
	}
	return Slot;
}

int32 FDependencyGraph::SlotIndexOf(uint32 Key) const
{
	const uint32 Mask = (uint32)Slots.Num() - 1;
	for (uint32 Index = SpreadKey(Key, SlotBits);; Index = (Index + 1) & Mask)
	{
		const FSlot& Slot = Slots[(int32)Index];
		if (!Slot.bUsed || Slot.Key == Key) { return (int32)Index; }
	}
}

void FDependencyGraph::GrowSlots()
{
	TArray<FSlot> Old = MoveTemp(Slots);
	SlotBits = Old.Num() > 0 ? SlotBits + 1 : InitialSlotBits;
	// Made at its size at once, so that a large index is backed by huge pages: each lookup is a
	// random read, which would miss the address cache too with small pages.
	Slots.SetNumUninitialized(1 << SlotBits);
	for (const FSlot& Slot : Old)
	{
		if (Slot.bUsed) { Slots[SlotIndexOf(Slot.Key)] = Slot; }
	}
}

// ---- Runs of edges

FDependencyGraph::FEdges FDependencyGraph::Get(const FSlot* Slot, EDirection Direction) const
{
	if (!Slot) { return {}; }
	const FRun& Run = Slot->Runs[Direction];
	return FEdges(EdgesOf[Direction].Edges.GetData() + Run.First, (size_t)Run.Num);
}

void FDependencyGraph::Assign(FRun& Run, EDirection Direction, const TArray<FEdge>& NewEdges)
{
	Run.Num = 0;
	if (NewEdges.Num() > Run.Room) { MoveToEnd(Run, Direction, NewEdges.Num()); }
	std::copy(NewEdges.begin(), NewEdges.end(), EdgesOf[Direction].Edges.GetData() + Run.First);
	Run.Num = NewEdges.Num();
}

void FDependencyGraph::Add(FRun& Run, EDirection Direction, const FEdge& Edge)
{
	if (Run.Num == Run.Room) { MoveToEnd(Run, Direction, std::max(InitialRoom, Run.Room * 2)); }
	EdgesOf[Direction].Edges[Run.First + Run.Num++] = Edge;
}

void FDependencyGraph::Remove(FRun& Run, EDirection Direction, FName Package)
{
	FEdge* const First = EdgesOf[Direction].Edges.GetData() + Run.First;
	FEdge* const Kept = std::remove_if(First, First + Run.Num, [Package](const FEdge& Edge) { return Edge.Package == Package; });
	Run.Num = (int32)(Kept - First);
}

// Taking the room back moves runs within the array but no slot, so the run stays valid.
void FDependencyGraph::MoveToEnd(FRun& Run, EDirection Direction, int32 Room)
{
	FEdgeArray& Array = EdgesOf[Direction];
	if (Array.LeftRoom > Array.Edges.Num() / 2) { TakeBackLeftRoom(Direction); }
	const int32 First = Array.Edges.AddDefaulted(Room);
	std::copy_n(Array.Edges.GetData() + Run.First, Run.Num, Array.Edges.GetData() + First);
	Array.LeftRoom += Run.Room;
	Run.First = First;
	Run.Room = Room;
}

void FDependencyGraph::TakeBackLeftRoom(EDirection Direction)
{
	FEdgeArray& Array = EdgesOf[Direction];
	TArray<FEdge> Packed;
	Packed.Reserve(Array.Edges.Num() - Array.LeftRoom);
	for (FSlot& Slot : Slots)
	{
		FRun& Run = Slot.Runs[Direction];
		const int32 First = Packed.Num();
		Packed.Append(Array.Edges.GetData() + Run.First, Run.Num);
		Run = { First, Run.Num, Run.Num };
	}
	Array.Edges = MoveTemp(Packed);
	Array.LeftRoom = 0;
}

// ---- The graph

FDependencyGraph::FEdges FDependencyGraph::GetDependencies(FName Package) const
{
	const FEdges Edges = Get(FindSlot(Package), Dependencies);
	PrefetchSlots(Edges);
	return Edges;
}

FDependencyGraph::FEdges FDependencyGraph::GetReferencers(FName Package) const
{
	const FEdges Edges = Get(FindSlot(Package), Referencers);
	PrefetchSlots(Edges);
	return Edges;
}

// A walk over the graph asks for the packages it was just given, and each of their slots is a
// random read in an index that outgrows the caches: starting the reads now lets them overlap with
// each other and with the walk's own work instead of each stalling it in turn.
void FDependencyGraph::PrefetchSlots(FEdges Edges) const
{
	for (const FEdge& Edge : Edges) { FPlatformMisc::Prefetch(Slots.GetData() + SpreadKey(Edge.Package.GetComparisonIndex(), SlotBits)); }
}

void FDependencyGraph::SetDependencies(FName Package, const TArray<FEdge>& NewDependencies)
{
	FSlot* const Slot = NewDependencies.Num() > 0 ? &FindOrAddSlot(Package) : FindSlot(Package);
	if (!Slot) { return; }
	for (const FEdge& Former : Get(Slot, Dependencies))
	{
		if (FSlot* Named = FindSlot(Former.Package)) { Remove(Named->Runs[Referencers], Referencers, Package); }
	}
	Assign(Slot->Runs[Dependencies], Dependencies, NewDependencies);
	// Adding the referencers' slots may move every slot, this package's too.
	for (const FEdge& Edge : NewDependencies) { Add(FindOrAddSlot(Edge.Package).Runs[Referencers], Referencers, { Package, Edge.bHard }); }
}

void FDependencyGraph::MoveDependencies(FName From, FName To)
{
	const FEdges Moved = GetDependencies(From);
	if (Moved.empty()) { return; }
	const TArray<FEdge> Edges(Moved.data(), (int32)Moved.size());
	SetDependencies(From, {});
	SetDependencies(To, Edges);
}

void FDependencyGraph::Empty()
{
	Slots.Empty();
	SlotBits = 0;
	NumUsed = 0;
	for (FEdgeArray& Array : EdgesOf) { Array = {}; }
}
