#include "AssetRowIndex.h"

void FAssetRowIndex::Add(FName Key, const FAssetData& Row)
{
	FGroup& Group = Groups.FindOrAdd(Key);
	Group.Positions.Add(Row.ObjectPath, Group.Rows.Num());
	Group.Rows.Add(Row);
}

void FAssetRowIndex::Remove(FName Key, FName ObjectPath)
{
	FGroup* Group = Groups.Find(Key);
	const int32* Position = Group ? Group->Positions.Find(ObjectPath) : nullptr;
	if (!Position) { return; }
	Group->Rows[*Position] = FAssetData();
	Group->Positions.Remove(ObjectPath);
	++Group->NumEmptied;
	if (Group->Positions.Num() == 0) { Groups.Remove(Key); }
	else if (Group->NumEmptied * 2 > Group->Rows.Num()) { Group->CloseEmptyPlaces(); }
}

void FAssetRowIndex::FGroup::CloseEmptyPlaces()
{
	Rows.RemoveAll([](const FAssetData& Row) { return Row.ObjectPath.IsNone(); });
	NumEmptied = 0;
	for (int32 Position = 0; Position < Rows.Num(); ++Position) { Positions.Add(Rows[Position].ObjectPath, Position); }
}
