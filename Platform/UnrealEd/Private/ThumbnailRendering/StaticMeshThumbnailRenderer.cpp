#include "StaticMeshThumbnailRenderer.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "Rendering/SceneRasterizer.h"
#include <cmath>

namespace
{
	// The direction the camera looks in and its field of view, as the editor's mesh thumbnails.
	const FRotator ViewRotation(-25.0, 45.0, 0.0);
	constexpr float FieldOfView = 30.0f;

	bool HasGeometry(const UStaticMesh* Mesh)
	{
		const FStaticMeshRenderData* RenderData = Mesh ? Mesh->GetRenderData() : nullptr;
		return RenderData && RenderData->LODResources.Num() > 0 && RenderData->LODResources[0].GetNumTriangles() > 0;
	}

	// A view whose cone holds the mesh's bounding sphere.
	FMinimalViewInfo ViewOf(const FBoxSphereBounds& Bounds, int32 Width, int32 Height)
	{
		FMinimalViewInfo View;
		View.FOV = FieldOfView;
		View.AspectRatio = (float)Width / (float)FMath::Max(1, Height);
		View.Rotation = ViewRotation;
		const double Radius = FMath::Max(Bounds.SphereRadius, 1.0);
		const double Distance = Radius / std::sin(FieldOfView * 0.5 * PI / 180.0) * 1.05;
		View.Location = Bounds.Origin - ViewRotation.Vector() * Distance;
		return View;
	}
}

bool FStaticMeshThumbnailRenderer::Draw(UObject* Object, int32 Width, int32 Height, TArray<FColor>& OutPixels)
{
	UStaticMesh* Mesh = Cast<UStaticMesh>(Object);
	if (!HasGeometry(Mesh)) { return false; }
	UWorld* Preview = UWorld::CreateWorld(EWorldType::EditorPreview, false, MakeUniqueObjectName(nullptr, UWorld::StaticClass(), TEXT("ThumbnailPreview")), nullptr, false);
	AStaticMeshActor* Actor = Preview->SpawnActor<AStaticMeshActor>();
	if (Actor) { Actor->GetStaticMeshComponent()->SetStaticMesh(Mesh); }
	FSceneRasterizerOptions Options;
	Options.bGameView = true;
	Options.bDrawDebugLines = false;
	FSceneRasterizer::Render(Preview, ViewOf(Mesh->GetBounds(), Width, Height), FIntPoint(Width, Height), Options, OutPixels);
	Preview->DestroyWorld(false);
	return Actor != nullptr;
}
