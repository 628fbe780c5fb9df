#include "RHIDefinitions.h"

ERHIFeatureLevel::Type GetMaxSupportedFeatureLevel(EShaderPlatform Platform)
{
	switch (Platform)
	{
	case SP_PCD3D_SM5: case SP_METAL_SM5: case SP_VULKAN_SM5: case SP_METAL_MRT: case SP_METAL_MRT_MAC: case SP_METAL_MRT_TVOS:
		return ERHIFeatureLevel::SM5;
	case SP_METAL: case SP_PCD3D_ES3_1: case SP_OPENGL_PCES3_1: case SP_VULKAN_PCES3_1: case SP_VULKAN_ES3_1_ANDROID:
	case SP_METAL_MACES3_1: case SP_OPENGL_ES3_1_ANDROID: case SP_METAL_TVOS:
		return ERHIFeatureLevel::ES3_1;
	default:
		return ERHIFeatureLevel::Num;
	}
}

bool IsSupportedFeatureLevel(int32 FeatureLevel)
{
	return FeatureLevel == ERHIFeatureLevel::ES3_1 || FeatureLevel == ERHIFeatureLevel::SM5 || FeatureLevel == ERHIFeatureLevel::SM6;
}
