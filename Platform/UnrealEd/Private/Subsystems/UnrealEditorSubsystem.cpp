#include "Subsystems/UnrealEditorSubsystem.h"
#include "Editor.h"
#include "LevelEditorViewport.h"

bool UUnrealEditorSubsystem::GetLevelViewportCameraInfo(FVector& CameraLocation, FRotator& CameraRotation)
{
	CameraLocation = FVector::ZeroVector;
	CameraRotation = FRotator::ZeroRotator;
	for (const FLevelEditorViewportClient* Client : GEditor->GetLevelViewportClients())
	{
		if (Client && Client->IsPerspective())
		{
			CameraLocation = Client->GetViewLocation();
			CameraRotation = Client->GetViewRotation();
			return true;
		}
	}
	return false;
}

void UUnrealEditorSubsystem::SetLevelViewportCameraInfo(FVector CameraLocation, FRotator CameraRotation)
{
	for (FLevelEditorViewportClient* Client : GEditor->GetLevelViewportClients())
	{
		if (Client && Client->IsPerspective())
		{
			Client->SetViewLocation(CameraLocation);
			Client->SetViewRotation(CameraRotation);
			Client->Invalidate();
		}
	}
}

UWorld* UUnrealEditorSubsystem::GetEditorWorld()
{
	return GEditor->GetEditorWorldContext().World();
}

UWorld* UUnrealEditorSubsystem::GetGameWorld()
{
	return GEditor->PlayWorld;
}
