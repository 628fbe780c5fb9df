#pragma once
#include "CoreMinimal.h"
#include "AssetRegistry/AssetData.h"

// The registry's rows grouped by one of their names (package, folder or class). A group holds its
// rows side by side in the order they were added, so that a query copies them in one run, and
// each object path once. A row leaves its group in constant time however large the group is: its
// place is found through the group's positions and emptied (a row without an object path), and
// the group closes its empty places once they are half of it.
class FAssetRowIndex
{
public:
	void Add(FName Key, const FAssetData& Row);
	void Remove(FName Key, FName ObjectPath);
	bool Contains(FName Key) const { return Groups.Contains(Key); }
	void GetKeys(TArray<FName>& OutKeys) const { Groups.GetKeys(OutKeys); }
	void Empty() { Groups.Empty(); }

	// Visit(const FAssetData* Rows, int32 Count) for each run of the group's rows, in order.
	template <typename VisitorType> void ForEachRun(FName Key, VisitorType&& Visit) const
	{
		if (const FGroup* Group = Groups.Find(Key)) { Group->ForEachRun(Visit); }
	}

	// Visit(FName Key) for each group, in the order the groups were made.
	template <typename VisitorType> void ForEachKey(VisitorType&& Visit) const
	{
		for (const auto& Entry : Groups) { Visit(Entry.Key); }
	}

private:
	struct FGroup
	{
		TArray<FAssetData> Rows;
		TMap<FName, int32> Positions;
		int32 NumEmptied = 0;

		template <typename VisitorType> void ForEachRun(VisitorType& Visit) const
		{
			if (NumEmptied == 0)
			{
				Visit(Rows.GetData(), Rows.Num());
				return;
			}
			int32 First = 0;
			for (int32 Position = 0; Position <= Rows.Num(); ++Position)
			{
				if (Position < Rows.Num() && !Rows[Position].ObjectPath.IsNone()) { continue; }
				if (Position > First) { Visit(Rows.GetData() + First, Position - First); }
				First = Position + 1;
			}
		}

		void CloseEmptyPlaces();
	};

	TMap<FName, FGroup> Groups;
};
