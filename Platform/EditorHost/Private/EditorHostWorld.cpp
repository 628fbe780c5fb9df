#include "EditorHost.h"
#include "Editor.h"
#include "EditorLevelUtils.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/Level.h"
#include "Engine/LevelStreaming.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "LevelEditor.h"
#include "LevelEditorViewport.h"
#include "Modules/ModuleManager.h"
#include "SLevelViewport.h"
#include "IncludePython.h"
#include <array>

DEFINE_LOG_CATEGORY_STATIC(LogEditorHost, Log, All)

// Scripts that set up scenes for the editor call these. A call that cannot be done logs an Error
// and returns an empty result (an empty path, False).
namespace
{
	using FTriple = std::array<double, 3>;

	UWorld* EditorWorld()
	{
		return GEditor ? GEditor->GetEditorWorldContext().World() : nullptr;
	}

	SLevelViewport* FirstViewport()
	{
		FLevelEditorModule* LevelEditor = FModuleManager::GetModulePtr<FLevelEditorModule>(TEXT("LevelEditor"));
		TSharedPtr<SLevelViewport> Viewport = LevelEditor ? LevelEditor->GetFirstActiveLevelViewport() : nullptr;
		if (!Viewport) { UE_LOG(LogEditorHost, Error, TEXT("The level editor has no viewport")); }
		return Viewport.get();
	}

	bool ViewportTypeByName(const std::string& Name, ELevelViewportType& OutType)
	{
		static const std::pair<const char*, ELevelViewportType> Types[] = {
			{ "perspective", LVT_Perspective }, { "top", LVT_OrthoXY }, { "bottom", LVT_OrthoNegativeXY }, { "front", LVT_OrthoXZ },
			{ "back", LVT_OrthoNegativeXZ }, { "left", LVT_OrthoYZ }, { "right", LVT_OrthoNegativeYZ }, { "ortho_freelook", LVT_OrthoFreelook },
		};
		for (const auto& [TypeName, Type] : Types)
		{
			if (Name == TypeName)
			{
				OutType = Type;
				return true;
			}
		}
		UE_LOG(LogEditorHost, Error, TEXT("Unknown viewport type: %s"), Name.c_str());
		return false;
	}

	// A static mesh actor in the editor world's current level, at the transform, with a label.
	std::string SpawnStaticMesh(const std::string& MeshPath, const FTriple& Location, const FTriple& Rotation, const FTriple& Scale, const std::string& Label)
	{
		UStaticMesh* Mesh = FindObject<UStaticMesh>(nullptr, MeshPath.c_str());
		UWorld* World = EditorWorld();
		if (!Mesh || !World)
		{
			UE_LOG(LogEditorHost, Error, TEXT("Can't place the static mesh %s"), MeshPath.c_str());
			return std::string();
		}
		const FTransform Transform(FRotator(Rotation[0], Rotation[1], Rotation[2]), FVector(Location[0], Location[1], Location[2]), FVector(Scale[0], Scale[1], Scale[2]));
		AStaticMeshActor* Actor = Cast<AStaticMeshActor>(World->SpawnActor(AStaticMeshActor::StaticClass(), &Transform));
		Actor->GetStaticMeshComponent()->SetStaticMesh(Mesh);
		if (!Label.empty()) { Actor->SetActorLabel(FString(Label.c_str())); }
		return Actor->GetPathName().ToStd();
	}

	bool SelectActors(const std::vector<std::string>& Paths)
	{
		GEditor->SelectNone(false, true, false);
		bool bAllFound = true;
		for (const std::string& Path : Paths)
		{
			AActor* Actor = FindObject<AActor>(nullptr, Path.c_str());
			if (Actor) { GEditor->SelectActor(Actor, true, true); }
			else
			{
				UE_LOG(LogEditorHost, Error, TEXT("No actor at %s"), Path.c_str());
				bAllFound = false;
			}
		}
		return bAllFound;
	}

	std::string AddStreamingLevel(const std::string& PackageName)
	{
		UWorld* World = EditorWorld();
		ULevelStreaming* Streaming = World ? UEditorLevelUtils::CreateNewStreamingLevelForWorld(*World, ULevelStreamingAlwaysLoaded::StaticClass(), FString(PackageName.c_str())) : nullptr;
		return Streaming ? Streaming->GetLoadedLevel()->GetPathName().ToStd() : std::string();
	}
}

void RegisterEditorHostWorldFunctions(py::module_& Module)
{
	Module.def("new_map", []() { return GEditor->NewMap()->GetPathName().ToStd(); },
		"Replaces the editor world by a new untitled one (File > New Level); the new world's path.");
	Module.def("spawn_static_mesh", &SpawnStaticMesh, py::arg("mesh_path"), py::arg("location") = FTriple{ 0, 0, 0 }, py::arg("rotation") = FTriple{ 0, 0, 0 },
		py::arg("scale") = FTriple{ 1, 1, 1 }, py::arg("label") = std::string(),
		"Places a static mesh actor (mesh by path, such as /Engine/BasicShapes/Cube.Cube) in the editor world; the actor's path.");
	Module.def("select_actors", &SelectActors, py::arg("paths"), "Makes the actors at these paths the selection, in this order; False when one is missing.");
	Module.def("selected_actors", []()
	{
		std::vector<std::string> Paths;
		for (FSelectionIterator It(GEditor->GetSelectedActorIterator()); It; ++It) { Paths.push_back((*It)->GetPathName().ToStd()); }
		return Paths;
	}, "The paths of the selected actors, in selection order.");
	Module.def("click_location", []() { return FTriple{ GEditor->ClickLocation.X, GEditor->ClickLocation.Y, GEditor->ClickLocation.Z }; },
		"The editor's click location, where placed actors go.");
	Module.def("begin_play_in_editor", []() { GEditor->RequestPlaySession(FRequestPlaySessionParams()); GEditor->StartQueuedPlaySessionRequest(); },
		"Starts a play-in-editor session: the editor gets a play world.");
	Module.def("end_play_in_editor", []() { GEditor->EndPlayMap(); }, "Ends the play-in-editor session.");
	Module.def("is_play_in_editor", []() { return GEditor->IsPlaySessionInProgress(); });
	Module.def("add_streaming_level", &AddStreamingLevel, py::arg("package_name"), "Streams a new empty level (package such as /Game/Maps/Forest) into the editor world; the level's path.");
	Module.def("set_viewport_type", [](const std::string& TypeName)
	{
		ELevelViewportType Type = LVT_Perspective;
		SLevelViewport* Viewport = FirstViewport();
		if (!Viewport || !ViewportTypeByName(TypeName, Type)) { return false; }
		Viewport->GetLevelViewportClient().SetViewportType(Type);
		return true;
	},
		py::arg("type_name"), "Makes the first level viewport perspective, or orthographic: top, bottom, front, back, left, right, ortho_freelook.");
	Module.def("set_viewport_size", [](int Width, int Height)
	{
		SLevelViewport* Viewport = FirstViewport();
		if (Viewport) { Viewport->GetActiveViewport()->SetSize(FIntPoint(Width, Height)); }
		return Viewport != nullptr;
	},
		py::arg("width"), py::arg("height"), "Resizes the first level viewport.");
}
