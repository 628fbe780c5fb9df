/*
 * Checks the world-facing editor functions of UPythonBPLib inside the world given by
 * FEditorWorldTestBase, which also supplies SpawnCube, the captured Log and Lines() for reading
 * logged lines. Covered areas are the CheckIfInEditorAndPIE guard, adding components, spawning,
 * finding actors and objects, selection, outliner folders, world composition, map export,
 * Blueprint helpers and world listing. Tests clear Log.Lines just before the calls whose messages
 * they compare, so setup output is not counted. Tests that start a play session end it before
 * returning, so the next test begins with only the editor world.
 */
#include "EditorWorldTestBase.h"
#include "TestStrings.h"
#include "PythonInterface/PythonBPLib.h"
#include "PythonInterface/PythonBPLibUtils.h"
#include "Animation/AnimBlueprint.h"
#include "Animation/AnimInstance.h"
#include "Camera/CameraActor.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereReflectionCaptureComponent.h"
#include "EditorActorFolders.h"
#include "Engine/Level.h"
#include "GameFramework/WorldSettings.h"
#include "TestProject.h"
#include <thread>

namespace
{
	// Adds nothing to FEditorWorldTestBase; it only gives TEST_F a fixture name of its own.
	class PythonBPLibWorldTest : public FEditorWorldTestBase
	{
	};
}

// The guard refuses calls off the game thread, outside the editor and during a play session; the
// three functions that use it then log its reason and their own line and return nothing.
TEST_F(PythonBPLibWorldTest, GuardRefusesAndTheGuardedFunctionsReturnNothing)
{
	// The label is kept so the play-mode call below can look up the same cube.
	const FString Label = SpawnCube(FVector::ZeroVector)->GetActorLabel();
	// The baseline case is the game thread, in the editor, with no play session, and here the
	// guard passes.
	EXPECT_TRUE(CheckIfInEditorAndPIE());
	TArray<UObject*> Objects;
	// With the guard passing, the one spawned cube is found, so the zero counted later comes from
	// the guard and not from an empty world.
	UPythonBPLib::GetObjectsByClass(World, AStaticMeshActor::StaticClass(), Objects);
	EXPECT_EQ(Objects.Num(), 1);

	bool bOffThread = true;
	// The flag starts true, so false can only come from the guard running on the other thread;
	// join() must finish before the flag is read.
	std::thread([&bOffThread] { bOffThread = CheckIfInEditorAndPIE(); }).join();
	EXPECT_FALSE(bOffThread);
	EXPECT_EQ(Lines(TEXT("KestrixUtils")), Strings({ TEXT("Error: You are not on the main thread.") }));

	// Clears the thread message so only the editor refusal is compared.
	Log.Lines.Empty();
	// Restored right after the single call; EXPECT does not abort the test, so the flag is
	// restored even when the check fails.
	GIsEditor = false;
	EXPECT_EQ(UPythonBPLib::FindActorsByLabelName(Label, World).Num(), 0);
	GIsEditor = true;
	EXPECT_EQ(Lines(TEXT("KestrixUtils")), Strings({ TEXT("Error: You are not in the Editor.") }));

	// The request is only queued; StartQueuedPlaySessionRequest then begins the session.
	GEditor->RequestPlaySession(FRequestPlaySessionParams());
	GEditor->StartQueuedPlaySessionRequest();
	Log.Lines.Empty();
	Objects.Reset();
	// In a play session all three guarded calls are refused, so each logs a reason under
	// KestrixUtils and a caller line elsewhere, giving three and three.
	UPythonBPLib::GetAllObjects(nullptr, Objects, true);
	UPythonBPLib::GetObjectsByClass(World, AStaticMeshActor::StaticClass(), Objects);
	EXPECT_EQ(UPythonBPLib::FindActorsByLabelName(Label, World).Num(), 0);
	EXPECT_EQ(Objects.Num(), 0);
	EXPECT_EQ(Lines(TEXT("KestrixUtils")).Num(), 3);
	EXPECT_EQ(Lines(TEXT("KestrixUtils"))[0], FString(TEXT("Error: The Editor is currently in a play mode.")));
	EXPECT_EQ(Lines(), Strings({ TEXT("Warning: World is null."), TEXT("Error: CheckIfInEditorAndPIE"), TEXT("Error: CheckIfInEditorAndPIE"), TEXT("Error: CheckIfInEditorAndPIE") }));
	// The other functions run as usual during play.
	EXPECT_EQ(UPythonBPLib::FindActorByName(World->GetWorldSettings()->GetPathName(), World), World->GetWorldSettings());
	// Ends the session so no play world remains for later tests.
	GEditor->EndPlayMap();
}

// A component is made on the actor, attached to the given parent or the actor's root (keeping
// its relative transform), listed as an instance component and registered; bad requests make nothing.
TEST_F(PythonBPLibWorldTest, AddComponentAttachesRegistersAndRefusesBadRequests)
{
	// The cube stands at x = 100, so the new component's world location shows whether it was
	// attached under the root with a zero relative offset.
	AStaticMeshActor* Actor = SpawnCube(FVector(100, 0, 0));
	// A null parent means the actor's root component is the parent.
	UActorComponent* Added = UPythonBPLib::AddComponent(UStaticMeshComponent::StaticClass(), Actor, nullptr, FName(TEXT("Extra")));
	USceneComponent* Scene = Cast<USceneComponent>(Added);
	ASSERT_NE(Scene, nullptr);
	EXPECT_EQ(Scene->GetFName(), FName(TEXT("Extra")));
	EXPECT_EQ(Scene->GetAttachParent(), Actor->GetRootComponent());
	// A zero relative offset under a root at (100, 0, 0) gives a world location of (100, 0, 0).
	EXPECT_EQ(Scene->GetComponentLocation(), FVector(100, 0, 0));
	EXPECT_TRUE(Added->IsRegistered());
	EXPECT_TRUE(Actor->GetInstanceComponents().Contains(Added));
	EXPECT_TRUE(Added->HasBeenCreated());

	// No name is passed here, and the component hangs under the one just added rather than under
	// the root.
	USceneComponent* Child = Cast<USceneComponent>(UPythonBPLib::AddComponent(USceneComponent::StaticClass(), Actor, Scene));
	ASSERT_NE(Child, nullptr);
	EXPECT_EQ(Child->GetAttachParent(), Scene);
	UActorComponent* Plain = UPythonBPLib::AddComponent(UActorComponent::StaticClass(), Actor, nullptr);
	EXPECT_EQ(Plain, nullptr) << "an abstract class makes nothing";

	// Clears the log so only the six refusals below are compared.
	Log.Lines.Empty();
	// A destroyed actor serves as an owner that must be refused.
	AStaticMeshActor* Dead = SpawnCube(FVector::ZeroVector);
	Dead->Destroy();
	// Six refused requests give only four lines: the null class and the non-component class each
	// log the invalid-class line, the null and the dead actor log nothing, and the two taken names
	// each log once.
	EXPECT_EQ(UPythonBPLib::AddComponent(nullptr, Actor, nullptr), nullptr);
	EXPECT_EQ(UPythonBPLib::AddComponent(TSubclassOf<UActorComponent>(ACameraActor::StaticClass()), Actor, nullptr), nullptr);
	EXPECT_EQ(UPythonBPLib::AddComponent(USceneComponent::StaticClass(), nullptr, nullptr), nullptr);
	EXPECT_EQ(UPythonBPLib::AddComponent(USceneComponent::StaticClass(), Dead, nullptr), nullptr);
	// "Extra" is already held by the component added first.
	EXPECT_EQ(UPythonBPLib::AddComponent(USceneComponent::StaticClass(), Actor, nullptr, FName(TEXT("Extra"))), nullptr);
	// This name belongs to the cube's own mesh component and not to an added one; the two checks
	// after it show that component is untouched and still the root.
	EXPECT_EQ(UPythonBPLib::AddComponent(USceneComponent::StaticClass(), Actor, nullptr, FName(TEXT("StaticMeshComponent0"))), nullptr);
	EXPECT_EQ(Actor->GetStaticMeshComponent()->GetFName(), FName(TEXT("StaticMeshComponent0")));
	EXPECT_EQ(Actor->GetRootComponent(), Actor->GetStaticMeshComponent());
	// The message is built with a %s placeholder that Replace fills per name; it ends with the
	// actor's object name.
	const FString Taken = TEXT("Error: AddComponent. Name: %s is already used in ") + Actor->GetName() + TEXT(".");
	EXPECT_EQ(Lines(), (TArray<FString>{ TEXT("Error: AddComponent. ComponentClass is not valid."), TEXT("Error: AddComponent. ComponentClass is not valid."),
		Taken.Replace(TEXT("%s"), TEXT("Extra")), Taken.Replace(TEXT("%s"), TEXT("StaticMeshComponent0")) }));
}

// Spawned actors stand at the location with the rotation; selecting moves the click location
// and plane there; transient is on request; what cannot be placed logs why.
TEST_F(PythonBPLibWorldTest, SpawnFunctionsPlaceSelectAndExplainFailures)
{
	// A sentinel value shows whether a spawn moves the click location.
	GEditor->ClickLocation = FVector(-1, -1, -1);
	// No select or transient request is made here, so the three checks after the rotation expect
	// the click location unchanged, no transient flag and an empty selection.
	AActor* Camera = UPythonBPLib::SpawnActorFromClass(ACameraActor::StaticClass(), FVector(10, 20, 30), FRotator(0, 90, 0));
	ASSERT_NE(Camera, nullptr);
	EXPECT_EQ(Camera->GetActorLocation(), FVector(10, 20, 30));
	// Rotation is compared with Equals so small rounding differences do not fail the check.
	EXPECT_TRUE(Camera->GetActorRotation().Equals(FRotator(0, 90, 0)));
	EXPECT_EQ(GEditor->ClickLocation, FVector(-1, -1, -1));
	EXPECT_FALSE(Camera->HasAnyFlags(RF_Transient));
	EXPECT_EQ(GEditor->GetSelectedActorCount(), 0);

	// The engine's basic cube mesh, spawned as an actor through the object path.
	UObject* Cube = FindObject<UStaticMesh>(nullptr, TEXT("/Engine/BasicShapes/Cube.Cube"));
	// With both trailing flags true, the actor is selected, moves the click state and is
	// transient.
	AActor* Placed = UPythonBPLib::SpawnActorFromObject(Cube, FVector(0, 0, 300), FRotator::ZeroRotator, true, true);
	ASSERT_NE(Placed, nullptr);
	EXPECT_EQ(GEditor->ClickLocation, FVector(0, 0, 300));
	// The plane's normal is +Z and W = dot(normal, location) = 300, so it passes through z = 300.
	EXPECT_EQ(GEditor->ClickPlane, FPlane(0, 0, 1, 300));
	EXPECT_TRUE(Placed->HasAllFlags(RF_Transient | RF_Transactional));
	EXPECT_TRUE(GEditor->GetSelectedActors()->IsSelected(Placed));
	EXPECT_EQ(Placed->GetWorld(), World);

	// Clears the log so the four failures below give exactly four lines.
	Log.Lines.Empty();
	EXPECT_EQ(UPythonBPLib::SpawnActorFromClass(nullptr, FVector::ZeroVector), nullptr);
	// A component class cast into an actor subclass is refused like a null class.
	EXPECT_EQ(UPythonBPLib::SpawnActorFromClass(TSubclassOf<AActor>(UStaticMeshComponent::StaticClass()), FVector::ZeroVector), nullptr);
	EXPECT_EQ(UPythonBPLib::SpawnActorFromObject(nullptr, FVector::ZeroVector), nullptr);
	// A world is a valid object, but nothing spawns from it, so only the warning is logged.
	EXPECT_EQ(UPythonBPLib::SpawnActorFromObject(World, FVector::ZeroVector), nullptr);
	EXPECT_EQ(Lines(), Strings({ TEXT("Error: SpawnActorFromClass. ActorClass is not valid."), TEXT("Error: SpawnActorFromClass. ActorClass is not valid."),
		TEXT("Error: ObjToUse is not valid."), TEXT("Warning: No actor was spawned.") }));
}

// Finding by object name (or path) and by label: labels compare whole and without case; the
// world and dead actors filter as asked.
TEST_F(PythonBPLibWorldTest, FindingActorsByNameAndLabel)
{
	// The object name "FoundByName" differs from the label, so name lookup and label lookup are
	// tested apart.
	AStaticMeshActor* Crate = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform(), FName(TEXT("FoundByName")));
	Crate->SetActorLabel(TEXT("Crate"));
	AStaticMeshActor* Shouting = SpawnCube(FVector::ZeroVector);
	// "CRATE" differs from "crate" only in case, so a match shows labels compare without case.
	Shouting->SetActorLabel(TEXT("CRATE"));
	// "Crates" is never returned, so labels must match whole and not by prefix.
	SpawnCube(FVector::ZeroVector)->SetActorLabel(TEXT("Crates"));
	// A destroyed actor that is still in memory tests the filter for dead actors.
	AStaticMeshActor* Gone = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform(), FName(TEXT("GoneByName")));
	Gone->SetActorLabel(TEXT("crate"));
	Gone->Destroy();
	// A second world with a "Crate" label proves that searches stay inside the world they are
	// given.
	UWorld* Other = UWorld::CreateWorld(EWorldType::Editor, false);
	TestWorld::SpawnMeshActor(Other, TestWorld::MakeBoxMesh(), FTransform())->SetActorLabel(TEXT("Crate"));

	// In the order of the engine's object table, which reuses the places of freed objects.
	auto Sorted = [](TArray<AActor*> Actors) { Actors.Sort(); return Actors; };
	// By default dead actors are included, so Gone appears; passing false drops it.
	EXPECT_EQ(Sorted(UPythonBPLib::FindActorsByLabelName(TEXT("crate"), World)), Sorted({ Crate, Shouting, Gone }));
	EXPECT_EQ(Sorted(UPythonBPLib::FindActorsByLabelName(TEXT("crate"), World, false)), Sorted({ Crate, Shouting }));
	// A prefix of a label finds nothing.
	EXPECT_EQ(UPythonBPLib::FindActorsByLabelName(TEXT("Cra"), World).Num(), 0);
	// A null world finds nothing and logs the one warning compared next.
	EXPECT_EQ(UPythonBPLib::FindActorsByLabelName(TEXT("Crate"), nullptr).Num(), 0);
	EXPECT_EQ(Lines(), Strings({ TEXT("Warning: World is null.") }));

	EXPECT_EQ(UPythonBPLib::FindActorByName(Crate->GetName(), World), Crate);
	// A full path name finds the actor without a world being given.
	EXPECT_EQ(UPythonBPLib::FindActorByName(Crate->GetPathName()), Crate);
	// The name alone does not resolve inside the other world.
	EXPECT_EQ(UPythonBPLib::FindActorByName(Crate->GetName(), Other), nullptr);
	EXPECT_EQ(UPythonBPLib::FindActorByName(Gone->GetName(), World), Gone);
	// false excludes the destroyed actor even though it is found by name.
	EXPECT_EQ(UPythonBPLib::FindActorByName(Gone->GetName(), World, false), nullptr);
	// An unknown name returns null.
	EXPECT_EQ(UPythonBPLib::FindActorByName(TEXT("NoSuchActor")), nullptr);
}

// The objects of a world (the world, its levels, actors and components), or the objects outside
// any world; by class with derived classes and without class defaults.
TEST_F(PythonBPLibWorldTest, ObjectsOfAWorld)
{
	AStaticMeshActor* Cube = SpawnCube(FVector::ZeroVector);
	AStaticMeshActor* Gone = SpawnCube(FVector::ZeroVector);
	Gone->Destroy();
	TArray<UObject*> Objects;
	// false leaves out destroyed objects, so Gone is missing from this list.
	UPythonBPLib::GetAllObjects(World, Objects, false);
	EXPECT_TRUE(Objects.Contains(World) && Objects.Contains(World->PersistentLevel) && Objects.Contains(Cube) && Objects.Contains(Cube->GetStaticMeshComponent()));
	EXPECT_FALSE(Objects.Contains(Gone));
	// The world's package is its outermost object and is not counted as part of the world.
	EXPECT_FALSE(Objects.Contains(World->GetOutermost()));
	Objects.Reset();
	UPythonBPLib::GetAllObjects(World, Objects, true);
	EXPECT_TRUE(Objects.Contains(Gone));
	Objects.Reset();
	// A null world lists objects outside any world: the package appears and the cube does not.
	UPythonBPLib::GetAllObjects(nullptr, Objects, true);
	EXPECT_TRUE(Objects.Contains(World->GetOutermost()));
	EXPECT_FALSE(Objects.Contains(Cube));

	Objects.Reset();
	// Matching includes subclasses, so static mesh actors and the world settings actor count as
	// AActor; the destroyed cube is listed too.
	UPythonBPLib::GetObjectsByClass(World, AActor::StaticClass(), Objects);
	EXPECT_TRUE(Objects.Contains(Cube) && Objects.Contains(Gone) && Objects.Contains(World->GetWorldSettings()));
	// Class default objects are left out.
	EXPECT_FALSE(Objects.Contains(AStaticMeshActor::StaticClass()->GetDefaultObject()));
	Objects.Reset();
	// A null class adds nothing.
	UPythonBPLib::GetObjectsByClass(World, nullptr, Objects);
	EXPECT_EQ(Objects.Num(), 0);
}

// Null actors empty the selection; named selection logs its outcome; selected components come
// back in selection order.
TEST_F(PythonBPLibWorldTest, SelectionFunctions)
{
	AStaticMeshActor* A = SpawnCube(FVector::ZeroVector);
	AStaticMeshActor* B = SpawnCube(FVector::ZeroVector);
	UPythonBPLib::SelectActor(A, true, true);
	// With false as the third argument, B joins the selection and A stays, giving two.
	UPythonBPLib::SelectActor(B, true, false);
	EXPECT_EQ(GEditor->GetSelectedActorCount(), 2);
	// A null actor clears the whole selection.
	UPythonBPLib::SelectActor(nullptr, true, true, true, true);
	EXPECT_EQ(GEditor->GetSelectedActorCount(), 0);

	// On success the selected actor is returned and "Actor Selected, <name>" is logged.
	EXPECT_EQ(UPythonBPLib::SelectNamedActor(B->GetName()), B);
	UPythonBPLib::SelectActor(A, true, true);
	// A failed named selection also leaves nothing selected, so A, chosen just before, is dropped.
	EXPECT_EQ(UPythonBPLib::SelectNamedActor(TEXT("NoSuchActor")), nullptr);
	EXPECT_EQ(GEditor->GetSelectedActorCount(), 0);
	// The concatenated FString is dereferenced to TCHAR* for Strings.
	EXPECT_EQ(Lines(), Strings({ *(TEXT("Log: Actor Selected, ") + B->GetName()), TEXT("Warning: Select named actor failed: NoSuchActor") }));

	EXPECT_EQ(UPythonBPLib::GetSelectedComponents().Num(), 0);
	UPythonBPLib::SelectComponent(B->GetStaticMeshComponent(), true);
	UPythonBPLib::SelectComponent(A->GetStaticMeshComponent(), true);
	// Components come back in the order they were selected: B first, then A.
	EXPECT_EQ(UPythonBPLib::GetSelectedComponents(), (TArray<UActorComponent*>{ B->GetStaticMeshComponent(), A->GetStaticMeshComponent() }));
	UPythonBPLib::SelectComponent(B->GetStaticMeshComponent(), false);
	EXPECT_EQ(UPythonBPLib::GetSelectedComponents(), TArray<UActorComponent*>{ A->GetStaticMeshComponent() });
	// SelectNone clears component selection as well.
	UPythonBPLib::SelectNone();
	EXPECT_EQ(UPythonBPLib::GetSelectedComponents().Num(), 0);
}

// The outliner folder functions act on the given world; a null world does nothing.
TEST_F(PythonBPLibWorldTest, FolderFunctions)
{
	AStaticMeshActor* Crate = SpawnCube(FVector::ZeroVector);
	// Creating a nested path also creates its parent "Props", as the next check confirms.
	UPythonBPLib::CreateFolderInOutliner(World, FName(TEXT("Props/Boxes")));
	// A null world creates nothing and logs nothing; the check at the end covers every null-world
	// call here.
	UPythonBPLib::CreateFolderInOutliner(nullptr, FName(TEXT("Ghost")));
	EXPECT_TRUE(FActorFolders::Get().ContainsFolder(*World, FFolder(FName(TEXT("Props")))));
	UPythonBPLib::SelectActor(Crate, true, true);
	// Moves the selected actor, the crate, into the folder.
	UPythonBPLib::SetSelectedFolderPath(FName(TEXT("Props/Boxes")));
	TArray<AActor*> Actors;
	// The lowercase path still finds the actor, so the folder comparison ignores case.
	UPythonBPLib::GetActorsFromFolder(World, TEXT("props/boxes"), Actors);
	EXPECT_EQ(Actors, TArray<AActor*>{ Crate });
	// Renaming the parent carries its child folder and the crate along, giving Set/Boxes.
	EXPECT_TRUE(UPythonBPLib::RenameFolderInWorld(World, FName(TEXT("Props")), FName(TEXT("Set"))));
	EXPECT_FALSE(UPythonBPLib::RenameFolderInWorld(nullptr, FName(TEXT("Set")), FName(TEXT("Props"))));
	EXPECT_EQ(Crate->GetFolderPath(), FName(TEXT("Set/Boxes")));
	// After deleting Set, exactly one folder is left in the world.
	UPythonBPLib::DeleteFolder(World, FName(TEXT("Set")));
	UPythonBPLib::DeleteFolder(nullptr, FName(TEXT("Set/Boxes")));
	EXPECT_EQ(FActorFolders::Get().GetFolders(*World).Num(), 1);
	Actors.Reset();
	UPythonBPLib::GetActorsFromFolder(nullptr, TEXT("Set/Boxes"), Actors);
	EXPECT_EQ(Actors.Num(), 0);
	EXPECT_EQ(Lines().Num(), 0);
}

// World composition follows the request in both the settings flag and the editor's answer.
TEST_F(PythonBPLibWorldTest, EnableWorldCompositionFollowsTheRequest)
{
	// A null world returns false.
	EXPECT_FALSE(UPythonBPLib::EnableWorldComposition(nullptr, true));
	EXPECT_TRUE(UPythonBPLib::EnableWorldComposition(World, true));
	EXPECT_TRUE(World->GetWorldSettings()->bEnableWorldComposition);
	// The result follows the request, so turning composition off returns false even though the
	// change succeeds.
	EXPECT_FALSE(UPythonBPLib::EnableWorldComposition(World, false));
	EXPECT_FALSE(World->GetWorldSettings()->bEnableWorldComposition);
	EXPECT_EQ(Lines().Num(), 0);
}

// A given actor becomes the only selected one before a selected-only export.
TEST_F(PythonBPLibWorldTest, ExportMapOfOneActor)
{
	// Resets the test project folder so the file read below comes from this run.
	TestProject::Reset();
	AStaticMeshActor* Kept = SpawnCube(FVector::ZeroVector);
	Kept->SetActorLabel(TEXT("Kept"));
	AStaticMeshActor* Other = SpawnCube(FVector::ZeroVector);
	Other->SetActorLabel(TEXT("Other"));
	// Another actor is selected first, so the test shows the export replaces the selection rather
	// than adding to it.
	UPythonBPLib::SelectActor(Other, true, true);
	// The final true asks for a selected-only export.
	UPythonBPLib::ExportMap(Kept, FString((TestProject::Root() / "One.t3d").c_str()), true);
	const FString Text = TestProject::ReadFile("One.t3d");
	// The exported text holds the kept actor's label and not the other one's, and one actor stays
	// selected afterwards.
	EXPECT_TRUE(Text.Contains(TEXT("ActorLabel=\"Kept\"")));
	EXPECT_FALSE(Text.Contains(TEXT("ActorLabel=\"Other\"")));
	EXPECT_EQ(GEditor->GetSelectedActorCount(), 1);
}

// The Blueprint helpers read generated classes; the animation one runs the component on it.
TEST_F(PythonBPLibWorldTest, BlueprintAndComponentHelpers)
{
	// A compiled anim Blueprint with a generated class.
	UAnimBlueprint* Anim = TestWorld::MakeBlueprint<UAnimBlueprint>(TEXT("/Game/Tests/ABP_Walk"), TEXT("ABP_Walk"), UAnimInstance::StaticClass());
	// A bare anim Blueprint with no generated class, for the failure case.
	UAnimBlueprint* Empty = NewObject<UAnimBlueprint>(GetTransientPackage());
	// The null transform pointer is cast so the call picks the overload that takes a transform.
	AActor* Actor = World->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr);
	USkeletalMeshComponent* Mesh = NewObject<USkeletalMeshComponent>(Actor);
	UPythonBPLib::SetAnimBlueprint(Mesh, Anim);
	// ASSERT stops the test here, so the next line never dereferences a null instance.
	ASSERT_NE(Mesh->GetAnimInstance(), nullptr);
	EXPECT_EQ(Mesh->GetAnimInstance()->GetClass(), Anim->GeneratedClass.Get());
	EXPECT_EQ(UPythonBPLib::GetAnimBlueprintGeneratedClass(Anim), Anim->GeneratedClass.Get());
	// The generated class is cast to UObject* because that is the type this getter returns.
	EXPECT_EQ(UPythonBPLib::GetBlueprintGeneratedClass(Anim), (UObject*)Anim->GeneratedClass.Get());
	EXPECT_EQ(UPythonBPLib::GetBlueprintGeneratedClass(nullptr), nullptr);
	// Null or empty inputs below log warnings naming what was missing, and none of them throws.
	UPythonBPLib::SetAnimBlueprint(nullptr, Anim);
	UPythonBPLib::SetAnimBlueprint(Mesh, nullptr);
	UPythonBPLib::SetAnimBlueprint(Mesh, Empty);
	EXPECT_EQ(UPythonBPLib::GetAnimBlueprintGeneratedClass(nullptr), nullptr);
	EXPECT_EQ(UPythonBPLib::GetAnimBlueprintGeneratedClass(Empty), nullptr);
	EXPECT_EQ(Lines(), Strings({ TEXT("Warning: MeshComponent None."), TEXT("Warning: AnimBlueprint None."), TEXT("Warning: AnimBlueprint->GeneratedClass None."),
		TEXT("Warning: AnimBlueprint None.") }));

	USphereReflectionCaptureComponent* Capture = NewObject<USphereReflectionCaptureComponent>(Actor);
	// After the update, the preview radius is expected to equal the capture radius, 512.
	Capture->InfluenceRadius = 512.f;
	UPythonBPLib::UpdateReflectionCapturePreviewShape(Capture);
	// A null capture is ignored.
	UPythonBPLib::UpdateReflectionCapturePreviewShape(nullptr);
	EXPECT_EQ(Capture->PreviewInfluenceRadius, 512.f);

	// The generated class is expected to carry a string property named Note.
	UBlueprint* Blueprint = TestWorld::MakeBlueprint(TEXT("/Game/Tests/BP_Applied"), TEXT("BP_Applied"), AStaticMeshActor::StaticClass());
	AActor* Instance = World->SpawnActor(Blueprint->GeneratedClass.Get(), (const FTransform*)nullptr);
	*CastField<FStrProperty>(Blueprint->GeneratedClass->FindPropertyByName(FName(TEXT("Note"))))->ContainerPtrToValuePtr<FString>(Instance) = TEXT("x");
	// That single difference is applied, so the count is 1; a null instance applies 0.
	EXPECT_EQ(UPythonBPLib::ApplyInstanceChangesToBlueprint(Instance), 1);
	EXPECT_EQ(UPythonBPLib::ApplyInstanceChangesToBlueprint(nullptr), 0);
}

// The editor world is listed alone; during play the play world is added after it.
TEST_F(PythonBPLibWorldTest, AllWorldsFollowTheWorldContexts)
{
	TArray<UWorld*> Worlds;
	UPythonBPLib::GetAllWorlds(Worlds);
	EXPECT_EQ(Worlds, TArray<UWorld*>{ World });
	GEditor->RequestPlaySession(FRequestPlaySessionParams());
	GEditor->StartQueuedPlaySessionRequest();
	// Worlds is not reset before this call, so the exact match shows the array's contents are
	// replaced rather than appended.
	UPythonBPLib::GetAllWorlds(Worlds);
	EXPECT_EQ(Worlds, (TArray<UWorld*>{ World, GEditor->PlayWorld }));
	GEditor->EndPlayMap();
}
