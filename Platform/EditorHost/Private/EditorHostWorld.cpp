/*
 * Binds Python calls that build and inspect editor scenes. These calls create a map, place static
 * mesh actors, set and read the selection, start and end play-in-editor, stream in a new level,
 * change the first level viewport's type or size, draw that viewport to a PNG, and read a PNG back
 * as RGBA bytes. World calls go through the editor world context that EditorWorld returns.
 * Viewport calls go through FirstViewport, which needs the LevelEditor module loaded and its UI
 * open.
 */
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
#include "IImageWrapperModule.h"
#include "ImageUtils.h"
#include "Misc/FileHelper.h"
#include "IncludePython.h"
#include <array>

// Scripts that set up scenes for the editor call these. A call that cannot be done logs an Error
// and returns an empty result (an empty path, False).
namespace
{
	using FTriple = std::array<double, 3>;

	// Null when no editor engine exists; callers then fail with an Error log.
	UWorld* EditorWorld()
	{
		return GEditor ? GEditor->GetEditorWorldContext().World() : nullptr;
	}

	SLevelViewport* FirstViewport()
	{
		// GetModulePtr does not load the module, so this is null until LevelEditor has been loaded
		// elsewhere.
		FLevelEditorModule* LevelEditor = FModuleManager::GetModulePtr<FLevelEditorModule>(TEXT("LevelEditor"));
		TSharedPtr<SLevelViewport> Viewport = LevelEditor ? LevelEditor->GetFirstActiveLevelViewport() : nullptr;
		if (!Viewport) { UE_LOG(LogEditorHost, Error, TEXT("The level editor has no viewport")); }
		// A raw pointer whose owner stays the level editor; callers use it only within their own
		// call.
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
			// Matching is exact and case-sensitive, so "Top" is refused with an Error while "top"
			// gives LVT_OrthoXY.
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
		// FindObject only finds a mesh that is already in memory; an unloaded path leads to the
		// Error below.
		UStaticMesh* Mesh = FindObject<UStaticMesh>(nullptr, MeshPath.c_str());
		UWorld* World = EditorWorld();
		if (!Mesh || !World)
		{
			UE_LOG(LogEditorHost, Error, TEXT("Can't place the static mesh %s"), MeshPath.c_str());
			return std::string();
		}
		// FRotator takes pitch, yaw, roll, so rotation is [pitch, yaw, roll] in degrees; the
		// defaults give an identity transform at the origin.
		const FTransform Transform(FRotator(Rotation[0], Rotation[1], Rotation[2]), FVector(Location[0], Location[1], Location[2]), FVector(Scale[0], Scale[1], Scale[2]));
		AStaticMeshActor* Actor = Cast<AStaticMeshActor>(World->SpawnActor(AStaticMeshActor::StaticClass(), &Transform));
		Actor->GetStaticMeshComponent()->SetStaticMesh(Mesh);
		// An empty label keeps the label the engine gave the actor when it was spawned.
		if (!Label.empty()) { Actor->SetActorLabel(FString(Label.c_str())); }
		return Actor->GetPathName().ToStd();
	}

	bool SelectActors(const std::vector<std::string>& Paths)
	{
		// The old selection is cleared first, so afterwards only the listed actors are selected,
		// and an empty list leaves nothing selected.
		GEditor->SelectNone(false, true, false);
		bool bAllFound = true;
		for (const std::string& Path : Paths)
		{
			AActor* Actor = FindObject<AActor>(nullptr, Path.c_str());
			if (Actor) { GEditor->SelectActor(Actor, true, true); }
			else
			{
				UE_LOG(LogEditorHost, Error, TEXT("No actor at %s"), Path.c_str());
				// A missing path does not stop the rest: ["A", "missing", "B"] selects A and B and
				// returns False.
				bAllFound = false;
			}
		}
		return bAllFound;
	}

	// Draws the first level viewport and writes its picture as a PNG file.
	bool SaveViewportPicture(const std::string& Path)
	{
		SLevelViewport* Viewport = FirstViewport();
		FViewport* RenderViewport = Viewport ? Viewport->GetActiveViewport() : nullptr;
		if (!RenderViewport) { return false; }
		// Invalidating first makes Draw render the viewport now, so the pixels read back show the
		// current scene.
		Viewport->GetLevelViewportClient().Invalidate();
		RenderViewport->Draw();
		TArray<FColor> Pixels;
		TArray<uint8> Png;
		// If ReadPixels fails, Png stays empty, and the check below reports the failure.
		if (RenderViewport->ReadPixels(Pixels)) { FImageUtils::PNGCompressImageArray(RenderViewport->GetSizeXY().X, RenderViewport->GetSizeXY().Y, Pixels, Png); }
		if (Png.Num() == 0 || !FFileHelper::SaveArrayToFile(Png, Path.c_str()))
		{
			UE_LOG(LogEditorHost, Error, TEXT("Can't write the viewport picture to %s"), Path.c_str());
			return false;
		}
		return true;
	}

	// The width, height and RGBA bytes of a PNG file; None when it cannot be read.
	py::object ReadPng(const std::string& Path)
	{
		TArray<uint8> Bytes;
		TArray<uint8> Rgba;
		TSharedPtr<IImageWrapper> Png = FModuleManager::LoadModuleChecked<IImageWrapperModule>(TEXT("ImageWrapper")).CreateImageWrapper(EImageFormat::PNG);
		// The steps short-circuit: a missing file, bytes that are not a PNG, or a failed decode
		// all lead to the same Error and None.
		if (!FFileHelper::LoadFileToArray(Bytes, Path.c_str()) || !Png->SetCompressed(Bytes.GetData(), Bytes.Num()) || !Png->GetRaw(ERGBFormat::RGBA, 8, Rgba))
		{
			UE_LOG(LogEditorHost, Error, TEXT("Can't read the PNG file %s"), Path.c_str());
			return py::none();
		}
		// Rgba holds width × height × 4 bytes; for example, a 2 × 2 image gives 16 bytes.
		return py::make_tuple(Png->GetWidth(), Png->GetHeight(), py::bytes((const char*)Rgba.GetData(), (size_t)Rgba.Num()));
	}

	std::string AddStreamingLevel(const std::string& PackageName)
	{
		UWorld* World = EditorWorld();
		// The always-loaded streaming class keeps the new level loaded rather than streaming it in
		// and out.
		ULevelStreaming* Streaming = World ? UEditorLevelUtils::CreateNewStreamingLevelForWorld(*World, ULevelStreamingAlwaysLoaded::StaticClass(), FString(PackageName.c_str())) : nullptr;
		// An empty path when there is no editor world or the streaming level was not created.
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
		// FSelectionIterator follows the selection's order, which select_actors sets to the order
		// of its paths.
		for (FSelectionIterator It(GEditor->GetSelectedActorIterator()); It; ++It) { Paths.push_back((*It)->GetPathName().ToStd()); }
		return Paths;
	}, "The paths of the selected actors, in selection order.");
	Module.def("click_location", []() { return FTriple{ GEditor->ClickLocation.X, GEditor->ClickLocation.Y, GEditor->ClickLocation.Z }; },
		"The editor's click location, where placed actors go.");
	// Starting the queued request at once begins the session within this call rather than on a
	// later tick.
	Module.def("begin_play_in_editor", []() { GEditor->RequestPlaySession(FRequestPlaySessionParams()); GEditor->StartQueuedPlaySessionRequest(); },
		"Starts a play-in-editor session: the editor gets a play world.");
	Module.def("end_play_in_editor", []() { GEditor->EndPlayMap(); }, "Ends the play-in-editor session.");
	Module.def("is_play_in_editor", []() { return GEditor->IsPlaySessionInProgress(); });
	Module.def("add_streaming_level", &AddStreamingLevel, py::arg("package_name"), "Streams a new empty level (package such as /Game/Maps/Forest) into the editor world; the level's path.");
	Module.def("set_viewport_type", [](const std::string& TypeName)
	{
		// This is only an initial value; ViewportTypeByName overwrites it when the name is known.
		ELevelViewportType Type = LVT_Perspective;
		SLevelViewport* Viewport = FirstViewport();
		// Both failures have already logged an Error in the helper that found them.
		if (!Viewport || !ViewportTypeByName(TypeName, Type)) { return false; }
		Viewport->GetLevelViewportClient().SetViewportType(Type);
		return true;
	},
		py::arg("type_name"), "Makes the first level viewport perspective, or orthographic: top, bottom, front, back, left, right, ortho_freelook.");
	Module.def("save_viewport_picture", &SaveViewportPicture, py::arg("path"), "Draws the first level viewport and writes its picture to a PNG file.");
	Module.def("read_png", &ReadPng, py::arg("path"), "The (width, height, RGBA bytes) of a PNG file, or None.");
	Module.def("set_viewport_size", [](int Width, int Height)
	{
		SLevelViewport* Viewport = FirstViewport();
		if (Viewport) { Viewport->GetActiveViewport()->SetSize(FIntPoint(Width, Height)); }
		// The result tells only whether a viewport was found; the resize itself reports nothing.
		return Viewport != nullptr;
	},
		py::arg("width"), py::arg("height"), "Resizes the first level viewport.");
}
