/*
 * Checks the parts of a new landscape's size and derives its quad counts, its static lighting LOD
 * and a per-side vertex count. Only Make validates its inputs. It computes the quads in 64-bit
 * arithmetic, so a large component count cannot overflow before the range check. The other two
 * functions are unchecked arithmetic.
 */
#include "LandscapeImportSize.h"

bool LandscapeImportSize::Make(int32 SectionSize, int32 SectionsPerComponent, int32 ComponentCountX, int32 ComponentCountY, FLandscapeImportSize& OutSize, FString& OutReason)
{
	// (SectionSize + 1) & SectionSize is zero only when SectionSize + 1 is a power of two: 63
	// gives 64 & 63 = 0 and passes, while 62 gives 63 & 62 = 62 and fails.
	if (SectionSize < 7 || SectionSize > 255 || ((SectionSize + 1) & SectionSize) != 0)
	{
		OutReason = FString::Printf(TEXT("SectionSize %d is not one of 7, 15, 31, 63, 127, 255"), SectionSize);
		return false;
	}
	if (SectionsPerComponent != 1 && SectionsPerComponent != 2)
	{
		OutReason = FString::Printf(TEXT("SectionsPerComponent %d is neither 1 nor 2"), SectionsPerComponent);
		return false;
	}
	const int64 ComponentSize = (int64)SectionSize * SectionsPerComponent;
	const int64 QuadsX = ComponentSize * ComponentCountX, QuadsY = ComponentSize * ComponentCountY;
	// Every accepted side is at most 8192 quads, so the int32 casts below cannot truncate; e.g. 63
	// * 2 * 8 gives 1008 quads.
	if (ComponentCountX < 1 || ComponentCountY < 1 || QuadsX > MaxQuadsPerSide || QuadsY > MaxQuadsPerSide)
	{
		OutReason = FString::Printf(TEXT("%d by %d components of %lld quads do not make 1 to %d quads a side"), ComponentCountX, ComponentCountY, (long long)ComponentSize, MaxQuadsPerSide);
		return false;
	}
	OutSize = FLandscapeImportSize{ SectionSize, SectionsPerComponent, (int32)QuadsX, (int32)QuadsY };
	return true;
}

int32 LandscapeImportSize::StaticLightingLOD(int64 VertexCount)
{
	// Negative counts clamp to 0, giving LOD 0. For 4097 squared (16785409) vertices, 16785409 /
	// 4194304 + 1 = 5, CeilLog2 is 3 and the LOD is 2.
	const uint64 Factor = (uint64)FMath::Max<int64>(VertexCount, 0) / 4194304ull + 1ull;
	int32 CeilLog2 = 0;
	while ((1ull << CeilLog2) < Factor) { ++CeilLog2; }
	return (CeilLog2 + 1) / 2;
}

int32 LandscapeImportSize::VertexCountPerSide(int32 SectionSize, int32 SectionsPerComponent, int32 ComponentCount)
{
	// Unsigned arithmetic wraps without undefined behaviour; the cast back gives the two's complement value.
	return (int32)((uint32)SectionSize * (uint32)SectionsPerComponent * (uint32)ComponentCount + 1u);
}
