/*
 * Writes the actors of a world, or only the selected ones, to a text file whose extension picks
 * the format. A T3D-style file lists each actor's class, name, root transform, mesh, folder and
 * label. An OBJ file holds world-space vertices and triangle faces. ExportMap gathers the actors,
 * dispatches on the lower-cased extension and saves the string that one of the two writers builds.
 * The OBJ writer keeps one running vertex number across all meshes because OBJ face numbers are
 * file-wide and start at 1.
 */
#include "Editor/EditorEngine.h"
#include "Components/PrimitiveComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/Level.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Actor.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

DEFINE_LOG_CATEGORY_STATIC(LogEditorExport, Log, All)

namespace
{
	// Each component is printed with %f, so it gets six decimals, e.g.
	// (X=1.000000,Y=0.000000,Z=-2.500000).
	FString VectorText(const FVector& V) { return FString::Printf(TEXT("(X=%f,Y=%f,Z=%f)"), V.X, V.Y, V.Z); }
	FString RotatorText(const FRotator& R) { return FString::Printf(TEXT("(Pitch=%f,Yaw=%f,Roll=%f)"), R.Pitch, R.Yaw, R.Roll); }
}

void UEditorEngine::ExportMap(UWorld* InWorld, const TCHAR* InFilename, bool bExportSelectedActorsOnly)
{
	// A null world or filename writes nothing and logs nothing.
	if (!InWorld || !InFilename) { return; }
	TArray<AActor*> Actors;
	for (FActorIterator It(InWorld); It; ++It)
	{
		// When bExportSelectedActorsOnly is false the selection is never queried, and actors keep
		// the world's iteration order.
		if (!bExportSelectedActorsOnly || GetSelectedActors()->IsSelected(*It)) { Actors.Add(*It); }
	}
	// Lower-casing lets Level.T3D and level.t3d pick the same writer; a file with no extension
	// falls to the error branch and nothing is written.
	const FString Extension = FPaths::GetExtension(InFilename).ToLower();
	FString Text;
	if (Extension == TEXT("t3d")) { Text = ExportMapAsT3D(Actors); }
	else if (Extension == TEXT("obj")) { Text = ExportMapAsObj(Actors); }
	else
	{
		UE_LOG(LogEditorExport, Error, TEXT("Not implemented in the engine stand-in: exporting a map as .%s (%s)"), *Extension, InFilename);
		return;
	}
	// A failed save only logs a warning, since the method returns nothing.
	if (!FFileHelper::SaveStringToFile(Text, InFilename))
	{
		UE_LOG(LogEditorExport, Warning, TEXT("Cannot export the map: the file \"%s\" cannot be written"), InFilename);
	}
}

FString UEditorEngine::ExportMapAsT3D(const TArray<AActor*>& Actors) const
{
	// Lines end in CRLF on every platform; the level and map blocks wrap all actors, and the
	// surface block is always written empty.
	FString Text = TEXT("Begin Map\r\n   Begin Level\r\n");
	for (const AActor* Actor : Actors)
	{
		Text += FString::Printf(TEXT("      Begin Actor Class=%s Name=%s\r\n"), *Actor->GetClass()->GetPathName(), *Actor->GetName());
		// An actor without a root component gets no Object block and no RootComponent line, only
		// its optional folder and its label.
		if (const USceneComponent* Root = Actor->GetRootComponent())
		{
			Text += FString::Printf(TEXT("         Begin Object Name=\"%s\"\r\n"), *Root->GetName());
			// A StaticMesh line is written only when the root is a static mesh component with a
			// mesh set.
			if (const UStaticMeshComponent* MeshComponent = Cast<UStaticMeshComponent>(Root))
			{
				if (const UStaticMesh* Mesh = MeshComponent->GetStaticMesh())
				{
					Text += FString::Printf(TEXT("            StaticMesh=StaticMesh'\"%s\"'\r\n"), *Mesh->GetPathName());
				}
			}
			// These transforms are relative to the root's parent, not world space as in the OBJ
			// writer.
			Text += FString::Printf(TEXT("            RelativeLocation=%s\r\n"), *VectorText(Root->RelativeLocation));
			Text += FString::Printf(TEXT("            RelativeRotation=%s\r\n"), *RotatorText(Root->RelativeRotation));
			Text += FString::Printf(TEXT("            RelativeScale3D=%s\r\n"), *VectorText(Root->RelativeScale3D));
			Text += TEXT("         End Object\r\n");
			// RootComponent names the Object block written just above, linking the actor to it.
			Text += FString::Printf(TEXT("         RootComponent=\"%s\"\r\n"), *Root->GetName());
		}
		// Actors outside any folder get no FolderPath line.
		if (!Actor->GetFolderPath().IsNone()) { Text += FString::Printf(TEXT("         FolderPath=\"%s\"\r\n"), *Actor->GetFolderPath().ToString()); }
		Text += FString::Printf(TEXT("         ActorLabel=\"%s\"\r\n"), *Actor->GetActorLabel());
		Text += TEXT("      End Actor\r\n");
	}
	Text += TEXT("   End Level\r\nBegin Surface\r\nEnd Surface\r\nEnd Map\r\n");
	return Text;
}

FString UEditorEngine::ExportMapAsObj(const TArray<AActor*>& Actors) const
{
	// Lines here end in bare LF, unlike the T3D writer.
	FString Text = TEXT("# Exported by the editor: vertices in world space\n");
	// OBJ vertex numbers are file-wide and begin at 1, so this keeps counting across meshes and
	// actors.
	int32 NextVertex = 1;
	for (const AActor* Actor : Actors)
	{
		TArray<UPrimitiveComponent*> Primitives;
		Actor->GetComponents(Primitives);
		TArray<FPrimitiveMeshInstance> Instances;
		// Mesh instances from every primitive component of the actor go into one list.
		for (const UPrimitiveComponent* Primitive : Primitives) { Primitive->GetMeshInstances(Instances); }
		// Actors with no mesh instances produce no 'o' line.
		if (Instances.Num() == 0) { continue; }
		Text += FString::Printf(TEXT("o %s\n"), *Actor->GetActorLabel());
		for (const FPrimitiveMeshInstance& Instance : Instances)
		{
			// Only the first LOD is written.
			const FStaticMeshLODResources& LOD = Instance.Mesh->GetRenderData()->LODResources[0];
			const FPositionVertexBuffer& Positions = LOD.VertexBuffers.PositionVertexBuffer;
			for (uint32 Vertex = 0; Vertex < Positions.GetNumVertices(); ++Vertex)
			{
				// Each vertex is moved into world space by its instance's transform, so two
				// instances of one mesh give two separate sets of vertices.
				const FVector P = Instance.LocalToWorld.TransformPosition(FVector(Positions.VertexPosition(Vertex)));
				Text += FString::Printf(TEXT("v %f %f %f\n"), P.X, P.Y, P.Z);
			}
			const TArray<uint32>& Indices = LOD.IndexBuffer.GetIndices();
			// Indices are taken three at a time as triangles; one or two leftover indices at the
			// end are skipped.
			for (int32 Corner = 0; Corner + 2 < Indices.Num(); Corner += 3)
			{
				// Zero-based local indices become file-wide numbers: with NextVertex at 9, local
				// indices 0, 1, 2 are written as f 9 10 11.
				Text += FString::Printf(TEXT("f %d %d %d\n"), NextVertex + (int32)Indices[Corner], NextVertex + (int32)Indices[Corner + 1], NextVertex + (int32)Indices[Corner + 2]);
			}
			// The base advances only after the faces are written, so they use this instance's
			// base; a first mesh of 8 vertices moves it from 1 to 9.
			NextVertex += (int32)Positions.GetNumVertices();
		}
	}
	return Text;
}
