#pragma once
#include "CoreMinimal.h"
#include "UnrealEdGlobals.h"
#include "UnrealClient.h"
#include "Camera/CameraTypes.h"

class UWorld;

// The kind of view: perspective, or orthographic along an axis.
enum ELevelViewportType : int32
{
	LVT_OrthoXY = 0,
	LVT_OrthoXZ = 1,
	LVT_OrthoYZ = 2,
	LVT_Perspective = 3,
	LVT_OrthoFreelook = 4,
	LVT_OrthoNegativeXY = 5,
	LVT_OrthoNegativeXZ = 6,
	LVT_OrthoNegativeYZ = 7,
	LVT_MAX,
	LVT_None = 255,
};

// Where an editor viewport's camera stands and looks.
struct FViewportCameraTransform
{
	void SetLocation(const FVector& Position) { ViewLocation = Position; }
	void SetRotation(const FRotator& Rotation) { ViewRotation = Rotation; }
	const FVector& GetLocation() const { return ViewLocation; }
	const FRotator& GetRotation() const { return ViewRotation; }

private:
	FVector ViewLocation;
	FRotator ViewRotation;
};

// What an editor viewport shows and how its camera behaves: location, rotation, field of view,
// speed setting, realtime and game view. Drawing it puts a picture of its world into the viewport.
class UNREALED_API FEditorViewportClient : public FViewportClient
{
public:
	FEditorViewportClient();
	virtual ~FEditorViewportClient() override;

	// The viewport this client draws into; null before the widget gives it one.
	FViewport* Viewport = nullptr;
	// The horizontal field of view of the perspective view, in degrees.
	float ViewFOV = 90.f;
	float FOVAngle = 90.f;

	void SetViewLocation(const FVector& NewLocation) { GetViewTransform().SetLocation(NewLocation); }
	void SetViewRotation(const FRotator& NewRotation) { GetViewTransform().SetRotation(NewRotation); }
	const FVector& GetViewLocation() const { return GetViewTransform().GetLocation(); }
	const FRotator& GetViewRotation() const { return GetViewTransform().GetRotation(); }
	FViewportCameraTransform& GetViewTransform() { return IsPerspective() ? ViewTransformPerspective : ViewTransformOrthographic; }
	const FViewportCameraTransform& GetViewTransform() const { return IsPerspective() ? ViewTransformPerspective : ViewTransformOrthographic; }

	ELevelViewportType GetViewportType() const { return ViewportType; }
	void SetViewportType(ELevelViewportType InViewportType) { ViewportType = InViewportType; Invalidate(); }
	bool IsPerspective() const { return ViewportType == LVT_Perspective; }
	bool IsOrtho() const { return !IsPerspective(); }
	float GetOrthoZoom() const { return OrthoZoom; }
	void SetOrthoZoom(float InOrthoZoom) { OrthoZoom = InOrthoZoom; }

	// The camera speed setting, 1 (slowest) to 8.
	int32 GetCameraSpeedSetting() const { return CameraSpeedSetting; }
	void SetCameraSpeedSetting(int32 SpeedSetting) { CameraSpeedSetting = SpeedSetting; }

	bool IsRealtime() const { return bIsRealtime; }
	void SetRealtime(bool bInRealtime) { bIsRealtime = bInRealtime; }
	void ToggleRealtime() { SetRealtime(!IsRealtime()); }

	// The game view hides what only the editor shows.
	bool IsInGameView() const { return bInGameView; }
	void SetGameView(bool bGameViewEnable) { bInGameView = bGameViewEnable; Invalidate(); }

	// Asks for a redraw of the viewport (and of its hit proxies).
	void Invalidate(bool bInvalidateChildViews = true, bool bInvalidateHitProxies = true);
	// Moves the camera so the box fills the view; an invalid box leaves it where it is.
	void FocusViewportOnBox(const FBox& BoundingBox, bool bInstant = false);
	// The view this client draws: its camera, or the camera it is locked to.
	virtual FMinimalViewInfo GetViewInfo() const;
	virtual void Draw(FViewport* InViewport, FCanvas* Canvas) override;
	virtual UWorld* GetWorld() const override;

protected:
	FViewportCameraTransform ViewTransformPerspective;
	FViewportCameraTransform ViewTransformOrthographic;
	ELevelViewportType ViewportType = LVT_Perspective;
	float OrthoZoom = 10000.f;
	int32 CameraSpeedSetting = 4;
	bool bIsRealtime = false;
	bool bInGameView = false;
};
