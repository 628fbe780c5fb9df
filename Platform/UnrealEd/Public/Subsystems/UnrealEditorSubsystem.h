#pragma once
#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "UnrealEditorSubsystem.generated.h"

class UWorld;

/** The editor's worlds and its level viewport camera, for scripts. */
UCLASS()
class UNREALED_API UUnrealEditorSubsystem : public UEditorSubsystem
{
	GENERATED_BODY()

public:
	/** The location and rotation of the first perspective level viewport's camera; false (and zeros) without one. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	bool GetLevelViewportCameraInfo(FVector& CameraLocation, FRotator& CameraRotation);

	/** Moves the camera of every perspective level viewport. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	void SetLevelViewportCameraInfo(FVector CameraLocation, FRotator CameraRotation);

	/** The world the editor edits. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	UWorld* GetEditorWorld();

	/** The world of the running play-in-editor session, or None. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	UWorld* GetGameWorld();
};
