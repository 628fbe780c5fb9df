/*
 * Copies rectangles of heights, row by row, between a caller's buffer and the components listed in
 * a ULandscapeInfo's section map. Writes record each touched component. Flush, which the
 * destructor also runs, then calls OnHeightsChanged on them so their meshes and bounds catch up.
 */
#include "LandscapeEdit.h"
#include <cstring>
#include "LandscapeComponent.h"
#include "LandscapeInfo.h"

namespace
{
	// The part of the rectangle MinX..MaxX by MinY..MaxY (inclusive) that a component holds; false when none.
	bool Overlap(const ULandscapeComponent* Component, int32 MinX, int32 MinY, int32 MaxX, int32 MaxY, FIntRect& OutRect)
	{
		int32 CompMinX, CompMinY, CompMaxX, CompMaxY;
		Component->GetComponentExtent(CompMinX, CompMinY, CompMaxX, CompMaxY);
		OutRect = FIntRect(FMath::Max(MinX, CompMinX), FMath::Max(MinY, CompMinY), FMath::Min(MaxX, CompMaxX), FMath::Min(MaxY, CompMaxY));
		// Components whose grid is not full-sized are skipped, so row pointers into HeightData
		// stay in range.
		return OutRect.Min.X <= OutRect.Max.X && OutRect.Min.Y <= OutRect.Max.Y && Component->HeightData.Num() == (int64)Component->GetVertexCountPerSide() * Component->GetVertexCountPerSide();
	}

	// Calls Copy(component row, data row, count) for each row of the rectangle that each component holds.
	template <typename CopyType> void ForEachHeightRow(const ULandscapeInfo* Info, int32 MinX, int32 MinY, int32 MaxX, int32 MaxY, int32 Stride, CopyType&& Copy)
	{
		if (!Info || MinX > MaxX || MinY > MaxY) { return; }
		// A stride of 0 or less means tightly packed rows. For example, MinX 0 and MaxX 63 give 64
		// per row.
		const int64 RowStride = Stride > 0 ? Stride : (int64)MaxX - MinX + 1;
		for (const auto& Entry : Info->XYtoComponentMap)
		{
			ULandscapeComponent* Component = Entry.Value;
			FIntRect Rect;
			if (!Component || !Overlap(Component, MinX, MinY, MaxX, MaxY, Rect)) { continue; }
			const int32 Side = Component->GetVertexCountPerSide();
			const int32 Count = Rect.Max.X - Rect.Min.X + 1;
			for (int32 Y = Rect.Min.Y; Y <= Rect.Max.Y; ++Y)
			{
				const int64 ComponentAt = (int64)(Y - Component->SectionBaseY) * Side + (Rect.Min.X - Component->SectionBaseX);
				// For a component at base X 63, with row Y 5 of a rectangle from (0,0) and stride
				// 127, the first copied height sits at 5*127+63 in the caller's data.
				const int64 DataAt = ((int64)Y - MinY) * RowStride + ((int64)Rect.Min.X - MinX);
				Copy(Component, Component->HeightData.GetData() + ComponentAt, DataAt, Count);
			}
		}
	}
}

FLandscapeEditDataInterface::FLandscapeEditDataInterface(ULandscapeInfo* InLandscapeInfo, bool bInUploadTextureChangesToGPU) : LandscapeInfo(InLandscapeInfo) {}

FLandscapeEditDataInterface::~FLandscapeEditDataInterface()
{
	// Pending edits are applied even if the caller never calls Flush.
	Flush();
}

void FLandscapeEditDataInterface::SetHeightData(int32 MinX, int32 MinY, int32 MaxX, int32 MaxY, const uint16* Data, int32 Stride, bool bCalcNormals)
{
	if (!Data) { return; }
	// Edge vertices shared by neighbours lie in both components, so each copy receives the same
	// value.
	ForEachHeightRow(LandscapeInfo, MinX, MinY, MaxX, MaxY, Stride, [this, Data](ULandscapeComponent* Component, uint16* Row, int64 DataAt, int32 Count)
	{
		memcpy(Row, Data + DataAt, Count * sizeof(uint16));
		// Meshes stay stale until Flush.
		Changed.Add(Component);
	});
}

void FLandscapeEditDataInterface::GetHeightDataFast(int32 MinX, int32 MinY, int32 MaxX, int32 MaxY, uint16* Data, int32 Stride)
{
	if (!Data) { return; }
	ForEachHeightRow(LandscapeInfo, MinX, MinY, MaxX, MaxY, Stride, [Data](ULandscapeComponent*, const uint16* Row, int64 DataAt, int32 Count)
	{
		// Shared edge vertices are read from each component in turn, so the last one in map order
		// wins.
		memcpy(Data + DataAt, Row, Count * sizeof(uint16));
	});
}

void FLandscapeEditDataInterface::Flush()
{
	for (ULandscapeComponent* Component : Changed)
	{
		if (Component) { Component->OnHeightsChanged(); }
	}
	Changed.Empty();
}
