#pragma once
#include "CoreMinimal.h"

// The renderer's feature levels; the stand-in draws the same at every level.
namespace ERHIFeatureLevel
{
	enum Type : int32
	{
		ES2_REMOVED,
		ES3_1,
		SM4_REMOVED,
		SM5,
		SM6,
		Num
	};
}

// How a texture is sampled between its texels.
enum class ESamplerFilter : uint8
{
	SF_Point,
	SF_Bilinear,
	SF_Trilinear,
};

// What sampling does outside 0..1.
enum class ESamplerAddressMode : uint8
{
	AM_Wrap,
	AM_Clamp,
	AM_Mirror,
};
