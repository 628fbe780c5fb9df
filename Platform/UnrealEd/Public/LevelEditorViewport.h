#pragma once
#include "CoreMinimal.h"
#include "EditorViewportClient.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class UActorFactory;
class ULevel;
struct FViewportCursorLocation;

// The client of a level editor viewport: an editor viewport on the editor world that can be
// locked to (piloting) an actor. Every one is listed by the editor while it exists.
class UNREALED_API FLevelEditorViewportClient : public FEditorViewportClient
{
public:
	FLevelEditorViewportClient();
	virtual ~FLevelEditorViewportClient() override;

	// Locks the camera to an actor (or unlocks it with null).
	void SetActorLock(AActor* Actor);
	const TWeakObjectPtr<AActor> GetActiveActorLock() const { return ActorLockedByUser; }
	bool IsAnyActorLocked() const { return ActorLockedByUser.IsValid(); }
	// Puts the camera where the locked actor stands, looking where it looks.
	void MoveCameraToLockedActor();
	virtual FMinimalViewInfo GetViewInfo() const override;

	// Places actors made from an object: an actor class, a Blueprint of one, or an asset an actor
	// factory takes (a static mesh). They go into the level at the editor's click location and are
	// selected when asked. The placed actors, or none.
	static TArray<AActor*> TryPlacingActorFromObject(ULevel* InLevel, UObject* ObjToUse, bool bSelectActors, EObjectFlags ObjectFlags,
		UActorFactory* FactoryToUse, const FName Name = NAME_None, const FViewportCursorLocation* Cursor = nullptr);

	// The view looks through the locked actor's camera instead of moving with it.
	bool bLockedCameraView = true;

private:
	TWeakObjectPtr<AActor> ActorLockedByUser;
};

// The level viewport client the user last worked in.
extern UNREALED_API FLevelEditorViewportClient* GCurrentLevelEditingViewportClient;
