/*
 * Writes a whole proxy's heights through its landscape's edit interface, so vertices shared with
 * neighbouring components change everywhere they appear.
 */
#include "LandscapeEditorUtils.h"
#include "LandscapeEdit.h"
#include "LandscapeInfo.h"
#include "LandscapeProxy.h"

bool LandscapeEditorUtils::SetHeightmapData(ALandscapeProxy* Landscape, const TArray<uint16>& Data)
{
	ULandscapeInfo* Info = Landscape ? Landscape->GetLandscapeInfo() : nullptr;
	if (!Info) { return false; }
	const FIntRect Local = Landscape->GetBoundingRect();
	// The bounding rect is proxy-local; adding the section offset gives landscape coordinates, so
	// local 0..63 at offset (128, 0) becomes 128..191.
	const FIntRect Rect(Local.Min + Landscape->LandscapeSectionOffset, Local.Max + Landscape->LandscapeSectionOffset);
	// The rectangle is inclusive: width 63 means 64 vertices per row; 64-bit math keeps the
	// product from overflowing.
	if ((int64)Data.Num() != ((int64)Rect.Width() + 1) * ((int64)Rect.Height() + 1)) { return false; }
	FLandscapeEditDataInterface LandscapeEdit(Info);
	LandscapeEdit.SetHeightData(Rect.Min.X, Rect.Min.Y, Rect.Max.X, Rect.Max.Y, Data.GetData(), 0, true);
	return true;
}
