#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "Templates/UniquePtr.h"

// The bounding-volume hierarchy of a set of triangles, which a ray searches for its nearest
// triangle without visiting most of the others.
class ITriangleMeshScene
{
public:
	virtual ~ITriangleMeshScene() = default;
	// The nearest triangle the ray meets with T in [0, MaxT], either face: its T along the ray
	// and its index in the set.
	virtual bool Raycast(const FVector3f& Origin, const FVector3f& Direction, float MaxT, float& OutT, int32& OutTriangle) const = 0;
};

// The module "TriangleMeshTraces": builds hierarchies with Embree (robust, high-quality build, one
// thread, as the engine's game thread traces). Loaded by name when first used.
class ITriangleMeshTracesModule : public IModuleInterface
{
public:
	static ITriangleMeshTracesModule& Get()
	{
		return FModuleManager::LoadModuleChecked<ITriangleMeshTracesModule>(TEXT("TriangleMeshTraces"));
	}

	// The hierarchy of the triangles whose corners are Corners, three a triangle; null when Embree
	// cannot make its device.
	virtual TUniquePtr<ITriangleMeshScene> BuildScene(const TArray<FVector3f>& Corners) = 0;
};
