#include "DependencyGraph.h"
#include <algorithm>

namespace
{
	// The slots a table starts with, and the room a run that grows from nothing gets.
	constexpr int32 InitialSlotBits = 10;
	constexpr int32 InitialRoom = 4;

	// Fibonacci hashing: comparison indices are handed out in sequence, and the multiplication
	// spreads them over the high bits, which pick the slot.
	uint32 SpreadKey(uint32 Key, int32 SlotBits)
	{
		return (Key * 2654435769u) >> (32 - SlotBits);
	}
}

// ---- Package numbers

int32 FDependencyGraph::FPackageNumbers::Find(FName Package) const
{
	return Slots.Num() > 0 ? Slots[SlotOf(Package.GetComparisonIndex())].Number : INDEX_NONE;
}

int32 FDependencyGraph::FPackageNumbers::FindOrAdd(FName Package)
{
	if ((NumNumbers + 1) * 2 > Slots.Num()) { Grow(); }
	FSlot& Slot = Slots[SlotOf(Package.GetComparisonIndex())];
	if (Slot.Number == INDEX_NONE) { Slot = { Package.GetComparisonIndex(), NumNumbers++ }; }
	return Slot.Number;
}

void FDependencyGraph::FPackageNumbers::Empty()
{
	Slots.Empty();
	SlotBits = 0;
	NumNumbers = 0;
}

int32 FDependencyGraph::FPackageNumbers::SlotOf(uint32 Key) const
{
	const uint32 Mask = (uint32)Slots.Num() - 1;
	for (uint32 Slot = SpreadKey(Key, SlotBits);; Slot = (Slot + 1) & Mask)
	{
		const FSlot& Entry = Slots[(int32)Slot];
		if (Entry.Number == INDEX_NONE || Entry.Key == Key) { return (int32)Slot; }
	}
}

void FDependencyGraph::FPackageNumbers::Grow()
{
	TArray<FSlot> Old = MoveTemp(Slots);
	SlotBits = Old.Num() > 0 ? SlotBits + 1 : InitialSlotBits;
	Slots.SetNum(1 << SlotBits);
	for (const FSlot& Entry : Old)
	{
		if (Entry.Number != INDEX_NONE) { Slots[SlotOf(Entry.Key)] = Entry; }
	}
}

// ---- Runs of edges

FDependencyGraph::FEdges FDependencyGraph::FEdgeRuns::Get(int32 Number) const
{
	if (Number == INDEX_NONE || Number >= Runs.Num()) { return {}; }
	const FRun& Run = Runs[Number];
	return FEdges(Edges.GetData() + Run.First, (size_t)Run.Num);
}

void FDependencyGraph::FEdgeRuns::Assign(int32 Number, const TArray<FEdge>& NewEdges)
{
	FRun& Run = RunOf(Number);
	Run.Num = 0;
	if (NewEdges.Num() > Run.Room) { MoveToEnd(Number, NewEdges.Num()); }
	std::copy(NewEdges.begin(), NewEdges.end(), Edges.GetData() + Run.First);
	Run.Num = NewEdges.Num();
}

void FDependencyGraph::FEdgeRuns::Add(int32 Number, const FEdge& Edge)
{
	FRun& Run = RunOf(Number);
	if (Run.Num == Run.Room) { MoveToEnd(Number, std::max(InitialRoom, Run.Room * 2)); }
	Edges[Run.First + Run.Num++] = Edge;
}

void FDependencyGraph::FEdgeRuns::Remove(int32 Number, FName Package)
{
	if (Number == INDEX_NONE || Number >= Runs.Num()) { return; }
	FRun& Run = Runs[Number];
	FEdge* const First = Edges.GetData() + Run.First;
	FEdge* const Kept = std::remove_if(First, First + Run.Num, [Package](const FEdge& Edge) { return Edge.Package == Package; });
	Run.Num = (int32)(Kept - First);
}

void FDependencyGraph::FEdgeRuns::Empty()
{
	Runs.Empty();
	Edges.Empty();
	LeftRoom = 0;
}

FDependencyGraph::FEdgeRuns::FRun& FDependencyGraph::FEdgeRuns::RunOf(int32 Number)
{
	if (Number >= Runs.Num()) { Runs.SetNum(Number + 1); }
	return Runs[Number];
}

// Runs are only ever added to, never removed, so a reference to a run stays valid while its
// edges move.
void FDependencyGraph::FEdgeRuns::MoveToEnd(int32 Number, int32 Room)
{
	if (LeftRoom > Edges.Num() / 2) { TakeBackLeftRoom(); }
	FRun& Run = Runs[Number];
	const int32 First = Edges.AddDefaulted(Room);
	std::copy_n(Edges.GetData() + Run.First, Run.Num, Edges.GetData() + First);
	LeftRoom += Run.Room;
	Run.First = First;
	Run.Room = Room;
}

void FDependencyGraph::FEdgeRuns::TakeBackLeftRoom()
{
	TArray<FEdge> Packed;
	Packed.Reserve(Edges.Num() - LeftRoom);
	for (FRun& Run : Runs)
	{
		const int32 First = Packed.Num();
		Packed.Append(Edges.GetData() + Run.First, Run.Num);
		Run = { First, Run.Num, Run.Num };
	}
	Edges = MoveTemp(Packed);
	LeftRoom = 0;
}

// ---- The graph

FDependencyGraph::FEdges FDependencyGraph::GetDependencies(FName Package) const
{
	return Dependencies.Get(Numbers.Find(Package));
}

FDependencyGraph::FEdges FDependencyGraph::GetReferencers(FName Package) const
{
	return Referencers.Get(Numbers.Find(Package));
}

void FDependencyGraph::SetDependencies(FName Package, const TArray<FEdge>& NewDependencies)
{
	const int32 Number = NewDependencies.Num() > 0 ? Numbers.FindOrAdd(Package) : Numbers.Find(Package);
	if (Number == INDEX_NONE) { return; }
	for (const FEdge& Former : Dependencies.Get(Number)) { Referencers.Remove(Numbers.Find(Former.Package), Package); }
	Dependencies.Assign(Number, NewDependencies);
	for (const FEdge& Edge : NewDependencies) { Referencers.Add(Numbers.FindOrAdd(Edge.Package), { Package, Edge.bHard }); }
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
	Numbers.Empty();
	Dependencies.Empty();
	Referencers.Empty();
}
