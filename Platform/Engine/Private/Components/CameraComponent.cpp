/*
 * Fills a view from the component's world pose and lens settings; the projection mode is always
 * perspective, whatever OrthoWidth holds.
 */
#include "Camera/CameraComponent.h"

void UCameraComponent::GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView) const
{
	DesiredView.Location = GetComponentLocation();
	DesiredView.Rotation = GetComponentRotation();
	DesiredView.FOV = FieldOfView;
	DesiredView.OrthoWidth = OrthoWidth;
	DesiredView.AspectRatio = AspectRatio;
	DesiredView.ProjectionMode = ECameraProjectionMode::Perspective;
}
