#pragma once
#include "CoreMinimal.h"

// A platform content can be cooked and shaders compiled for ("WindowsEditor", "Android" ...).
class TARGETPLATFORM_API ITargetPlatform
{
public:
	virtual ~ITargetPlatform() = default;
	virtual FString PlatformName() const = 0;
	virtual FText DisplayName() const = 0;
	virtual bool IsEditor() const = 0;
};
