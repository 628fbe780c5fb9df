#pragma once
#include "Engine/Texture.h"
#include "RHIDefinitions.h"

// The render hardware's address mode for a texture's address setting.
inline ESamplerAddressMode SamplerAddressOf(TextureAddress Address)
{
	switch (Address)
	{
	case TA_Clamp: return ESamplerAddressMode::AM_Clamp;
	case TA_Mirror: return ESamplerAddressMode::AM_Mirror;
	default: return ESamplerAddressMode::AM_Wrap;
	}
}
