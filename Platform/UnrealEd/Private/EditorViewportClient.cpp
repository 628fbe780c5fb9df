/*
 * An editor viewport client that builds the camera view for perspective and orthographic
 * viewports, frames a bounding box, and draws the editor world into the canvas's render target
 * through FSceneRasterizer. Orthographic views ignore the free-look rotation and use a fixed
 * rotation for each view type. Their zoom becomes an ortho width through CameraZoomDivisor, and
 * FocusViewportOnBox applies the inverse of that formula. GetWorld reads the editor world context
 * on every call.
 */
#include "EditorViewportClient.h"
#include "CanvasTypes.h"
#include "Editor.h"
#include "Engine/World.h"
#include "Rendering/SceneRasterizer.h"
#include <cmath>
#include <numbers>

namespace
{
	// Ortho zoom is world units across CameraZoomDivisor pixels.
	constexpr float CameraZoomDivisor = 15000.f;

	// The fixed looking direction of an orthographic view type.
	FRotator OrthoRotation(ELevelViewportType Type, const FRotator& Freelook)
	{
		switch (Type)
		{
		// Rotations are given as (Pitch, Yaw, Roll); non-orthographic types fall through to the
		// free-look rotation.
		case LVT_OrthoXY: return FRotator(-90.0, 0.0, 0.0);
		case LVT_OrthoNegativeXY: return FRotator(90.0, 0.0, 0.0);
		case LVT_OrthoXZ: return FRotator(0.0, 90.0, 0.0);
		case LVT_OrthoNegativeXZ: return FRotator(0.0, -90.0, 0.0);
		case LVT_OrthoYZ: return FRotator(0.0, 0.0, 0.0);
		case LVT_OrthoNegativeYZ: return FRotator(0.0, 180.0, 0.0);
		default: return Freelook;
		}
	}
}

FEditorViewportClient::FEditorViewportClient() {}

FEditorViewportClient::~FEditorViewportClient() = default;

void FEditorViewportClient::Invalidate(bool bInvalidateChildViews, bool bInvalidateHitProxies)
{
	// Without a viewport nothing happens.
	if (!Viewport) { return; }
	Viewport->Invalidate();
	if (bInvalidateHitProxies) { Viewport->InvalidateHitProxy(); }
}

void FEditorViewportClient::FocusViewportOnBox(const FBox& BoundingBox, bool bInstant)
{
	if (!BoundingBox.IsValid) { return; }
	const FVector Centre = BoundingBox.GetCenter();
	// The radius is the box's half-diagonal, at least 10, so a point or a tiny box is not framed
	// from too close.
	const double Radius = FMath::Max(BoundingBox.GetExtent().Size(), 10.0);
	if (IsPerspective())
	{
		const double HalfFov = FMath::Clamp<double>(ViewFOV, 1.0, 179.0) * 0.5 * std::numbers::pi / 180.0;
		// Backs off along the view direction by Radius / tan(half FOV): with ViewFOV 90, tan 45°
		// is 1, so a radius of 100 puts the camera 100 units from the centre.
		SetViewLocation(Centre - GetViewRotation().Vector() * (Radius / std::tan(HalfFov)));
	}
	else
	{
		SetViewLocation(Centre);
		const int32 Width = Viewport ? FMath::Max(Viewport->GetSizeXY().X, 1) : 1;
		// Inverse of the width formula in GetViewInfo: radius 100 on a 1500-pixel viewport gives
		// zoom 2*100*15000/1500 = 2000, which GetViewInfo turns back into an ortho width of 200.
		SetOrthoZoom((float)(2.0 * Radius * CameraZoomDivisor / Width));
	}
	Invalidate();
}

FMinimalViewInfo FEditorViewportClient::GetViewInfo() const
{
	FMinimalViewInfo View;
	View.Location = GetViewLocation();
	View.FOV = ViewFOV;
	if (IsPerspective())
	{
		View.Rotation = GetViewRotation();
		View.ProjectionMode = ECameraProjectionMode::Perspective;
	}
	else
	{
		View.Rotation = OrthoRotation(ViewportType, GetViewRotation());
		View.ProjectionMode = ECameraProjectionMode::Orthographic;
		const int32 Width = Viewport ? FMath::Max(Viewport->GetSizeXY().X, 1) : 1;
		// Width grows with the viewport's pixel width, so the same zoom shows more of the world on
		// a wider viewport.
		View.OrthoWidth = OrthoZoom * Width / CameraZoomDivisor;
	}
	// A viewport of zero height keeps FMinimalViewInfo's default aspect ratio.
	if (Viewport && Viewport->GetSizeXY().Y > 0) { View.AspectRatio = (float)Viewport->GetSizeXY().X / Viewport->GetSizeXY().Y; }
	return View;
}

void FEditorViewportClient::Draw(FViewport* InViewport, FCanvas* Canvas)
{
	FSceneRasterizerOptions Options;
	Options.bGameView = IsInGameView();
	FSceneRasterizer::Render(GetWorld(), GetViewInfo(), InViewport->GetSizeXY(), Options, Canvas->GetRenderTarget()->GetSurfacePixels());
}

UWorld* FEditorViewportClient::GetWorld() const
{
	return GEditor ? GEditor->GetEditorWorldContext().World() : nullptr;
}
