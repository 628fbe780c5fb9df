#pragma once
#include "CoreMinimal.h"

// The shader platforms a material can be compiled for, with the engine's values.
enum EShaderPlatform : uint16
{
	SP_PCD3D_SM5 = 0,
	SP_METAL = 11,
	SP_METAL_MRT = 12,
	SP_PCD3D_ES3_1 = 14,
	SP_OPENGL_PCES3_1 = 15,
	SP_METAL_SM5 = 16,
	SP_VULKAN_PCES3_1 = 17,
	SP_VULKAN_SM5 = 20,
	SP_VULKAN_ES3_1_ANDROID = 21,
	SP_METAL_MACES3_1 = 22,
	SP_OPENGL_ES3_1_ANDROID = 24,
	SP_METAL_MRT_MAC = 27,
	SP_METAL_TVOS = 30,
	SP_METAL_MRT_TVOS = 31,
	SP_NumPlatforms = 49,
};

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

namespace ERHIShadingPath
{
	enum Type : int32
	{
		Deferred,
		Forward,
		Mobile,
		Num
	};
}

namespace EMaterialQualityLevel
{
	enum Type : uint8
	{
		Low,
		High,
		Medium,
		Epic,
		Num
	};
}

enum EShaderFrequency : uint8
{
	SF_Vertex = 0,
	SF_Mesh = 1,
	SF_Amplification = 2,
	SF_Pixel = 3,
	SF_Geometry = 4,
	SF_Compute = 5,
	SF_RayGen = 6,
	SF_RayMiss = 7,
	SF_RayHitGroup = 8,
	SF_RayCallable = 9,
	SF_NumFrequencies = 10,
};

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

// The feature level a shader platform renders at: the mobile platforms ES3_1, the others SM5;
// Num for a value that names no platform.
RENDERCORE_API ERHIFeatureLevel::Type GetMaxSupportedFeatureLevel(EShaderPlatform Platform);
// Whether the feature level is one a material can still be compiled for.
RENDERCORE_API bool IsSupportedFeatureLevel(int32 FeatureLevel);
