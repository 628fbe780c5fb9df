#pragma once
#include "CoreMinimal.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "EditorViewportClient.h"

class FLevelEditorViewportClient;
class FSceneViewport;
class FViewport;

// A viewport of the level editor: the widget that holds a level viewport client and the
// viewport it draws into.
class LEVELEDITOR_API SLevelViewport : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SLevelViewport)
		: _ViewportType(LVT_Perspective)
		, _ViewportSize(FIntPoint(640, 360))
		{}
		SLATE_ARGUMENT(ELevelViewportType, ViewportType)
		// The name the viewport's settings are kept under, such as "Viewport 1".
		SLATE_ARGUMENT(FName, ConfigKey)
		SLATE_ARGUMENT(FIntPoint, ViewportSize)
	SLATE_END_ARGS()

	SLevelViewport();
	virtual ~SLevelViewport() override;
	void Construct(const FArguments& InArgs);

	FLevelEditorViewportClient& GetLevelViewportClient() const { return *LevelViewportClient; }
	TSharedPtr<FLevelEditorViewportClient> GetViewportClient() const { return LevelViewportClient; }
	// The viewport that is drawn into; null once the widget has let go of it.
	FViewport* GetActiveViewport() const;
	TSharedPtr<FSceneViewport> GetSharedActiveViewport() const { return SceneViewport; }
	FName GetConfigKey() const { return ConfigKey; }

	// Whether the view looks through the actor the viewport pilots.
	bool IsLockedCameraViewEnabled() const;
	void ToggleActorPilotCameraView();
	bool CanToggleGameView() const;
	void ToggleGameView();
	bool IsInGameView() const;

private:
	TSharedPtr<FLevelEditorViewportClient> LevelViewportClient;
	TSharedPtr<FSceneViewport> SceneViewport;
	FName ConfigKey;
};
