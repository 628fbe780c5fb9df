/*
 * Checks the module's registry of tool data objects. GetToolsDataInstance makes one rooted
 * UMimicData in the transient package for each JSON path, or returns the one already made,
 * matching paths without regard to letter case. The first request for a path fixes the object's
 * class and name. A data Blueprint's generated class is used when the asset exists and derives
 * from UMimicData, and plain UMimicData is used otherwise. FindToolsDataInstance,
 * GetJsonPathFromInstance and GetAllToolDataPaths read the registry back, and ResolveToolDataPath
 * turns a short path into the one registered path it ends.
 */
#include "Kestrix.h"
#include "Mimic/MimicData.h"
#include "Engine/Blueprint.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>

// Data objects are rooted and live in the one transient package for the whole process, so every
// test names its tool files after itself.
namespace
{
	// Gives the object's name as a std::string so EXPECT_EQ can print it, and "null" for a null
	// pointer so a failed request shows in the message instead of dereferencing nothing.
	std::string ToolName(const UMimicData* Data)
	{
		return Data ? Data->GetName().ToStd() : std::string("null");
	}

	// A data Blueprint in memory, as the editor holds a loaded one: a package named by the long
	// package name, the Blueprint inside it under the short name, its generated class made at run time.
	UBlueprint* MakeDataBlueprint(const TCHAR* LongPackageName, const TCHAR* AssetName, UClass* ParentClass)
	{
		UPackage* Package = CreatePackage(LongPackageName);
		// Rooting the package, and creating both objects with RF_MarkAsRootSet, keeps the fake
		// asset alive through the CollectGarbage calls that tests make later in the same process.
		Package->AddToRoot();
		UBlueprint* Blueprint = NewObject<UBlueprint>(Package, FName(AssetName), RF_Public | RF_Standalone | RF_MarkAsRootSet);
		// The generated class takes the asset name plus _C, which is the class name the Blueprint
		// test expects to see on the data object (BP_ToolData_C).
		UClass* Generated = NewObject<UClass>(Package, FName(*(FString(AssetName) + TEXT("_C"))), RF_Public | RF_MarkAsRootSet);
		Generated->SetSuperStruct(ParentClass);
		// A string property named Note gives the generated class a member its parent lacks, so a
		// test can tell an object was made from this class and not from UMimicData.
		Generated->AddPropertyLast(new FStrProperty(Generated, TEXT("Note"), RF_Public));
		// Bind and StaticLink prepare the class and its added property before any object is made
		// from it.
		Generated->Bind();
		Generated->StaticLink(true);
		Blueprint->GeneratedClass = Generated;
		Blueprint->ParentClass = ParentClass;
		return Blueprint;
	}
}

TEST(ToolsDataRegistry, AToolGetsOneRootedObjectWhateverTheLetterCaseOfItsPath)
{
	FKestrixModule Module;
	FTestLogCapture Log;
	UMimicData* First = Module.GetToolsDataInstance(TEXT("/Project/KX/Tools/ReuseTool.json"), FString());
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(ToolName(First), "UMimicData_ReuseTool");
	EXPECT_EQ(First->GetClass(), UMimicData::StaticClass());
	EXPECT_EQ(First->GetOuter(), GetTransientPackage());
	EXPECT_TRUE(First->IsRooted());

	EXPECT_EQ(Module.GetToolsDataInstance(TEXT("/Project/KX/Tools/ReuseTool.json"), FString()), First);
	EXPECT_EQ(Module.GetToolsDataInstance(TEXT("/PROJECT/kx/tools/reusetool.JSON"), FString()), First);
	// The list holds the path as first spelled, not the upper- or lower-case spelling of the later
	// requests.
	EXPECT_EQ(Module.GetAllToolDataPaths().Num(), 1);
	EXPECT_EQ(Module.GetAllToolDataPaths(), TArray<FString>{ TEXT("/Project/KX/Tools/ReuseTool.json") });
	// Exactly one creation line shows that the two later requests found the stored object instead
	// of making another.
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("GetToolsDataInstance: Creat from UMimicData")), 1);
}

TEST(ToolsDataRegistry, ObjectsSurviveGarbageCollectionAndTheModuleThatRegisteredThem)
{
	// A weak pointer does not keep the object alive, so its validity after collection shows that
	// the registry's rooting alone kept it.
	TWeakObjectPtr<UMimicData> Kept;
	{
		FKestrixModule Module;
		UMimicData* Data = Module.GetToolsDataInstance(TEXT("/Project/KX/Tools/SurvivorTool.json"), FString());
		// A named widget gives the object state that would be missing if a fresh object had
		// replaced it.
		Data->AddNamedWidget(TEXT("Survivor"), TEXT("/STextBlock"), nullptr);
		Kept = Data;
		CollectGarbage();
		EXPECT_EQ(Module.FindToolsDataInstance(TEXT("/Project/KX/Tools/SurvivorTool.json")), Data);
	}
	// This collection runs after the module is destroyed at the end of the inner scope, so the
	// object must outlive its registry as well.
	CollectGarbage();
	ASSERT_TRUE(Kept.IsValid());
	EXPECT_EQ(FindObject<UMimicData>(GetTransientPackage(), TEXT("UMimicData_SurvivorTool")), Kept.Get());
	EXPECT_TRUE(Kept->HasNamedWidget(TEXT("Survivor")));
}

TEST(ToolsDataRegistry, ToolsOfTheSameFileNameInOtherFoldersKeepObjectsOfTheirOwn)
{
	FKestrixModule Module;
	UMimicData* First = Module.GetToolsDataInstance(TEXT("/Project/A/TwinTool.json"), FString());
	First->AddNamedWidget(TEXT("FromA"), TEXT("/STextBlock"), nullptr);
	UMimicData* Second = Module.GetToolsDataInstance(TEXT("/Project/B/TwinTool.json"), FString());
	ASSERT_NE(Second, nullptr);
	EXPECT_NE(Second, First);
	CollectGarbage();
	// Names are built from the file's base name, so the first object keeps UMimicData_TwinTool and
	// the second must be given a different name in the same transient package.
	EXPECT_EQ(ToolName(First), "UMimicData_TwinTool");
	EXPECT_TRUE(First->HasNamedWidget(TEXT("FromA"))) << "the second object must not replace the first";
	EXPECT_TRUE(Second->IsRooted());
	EXPECT_EQ(Module.GetJsonPathFromInstance(First).ToStd(), "/Project/A/TwinTool.json");
	EXPECT_EQ(Module.GetJsonPathFromInstance(Second).ToStd(), "/Project/B/TwinTool.json");
	// An object the registry did not make, and a null pointer, both map back to an empty path.
	EXPECT_EQ(Module.GetJsonPathFromInstance(NewObject<UMimicData>()).ToStd(), "");
	EXPECT_EQ(Module.GetJsonPathFromInstance(nullptr).ToStd(), "");
}

// The asset path only matters when a tool's object is first made. A missing asset, or a Blueprint
// whose parent is not UMimicData, falls back to plain UMimicData.
TEST(ToolsDataRegistry, ADataBlueprintGivesItsClassAndNameOnlyAtTheFirstRequest)
{
	MakeDataBlueprint(TEXT("/Game/KX/MimicTools/BP_ToolData"), TEXT("BP_ToolData"), UMimicData::StaticClass());
	// The parent of this Blueprint is UObject, so it must be refused as a data class.
	UBlueprint* Foreign = MakeDataBlueprint(TEXT("/Game/KX/MimicTools/BP_NotData"), TEXT("BP_NotData"), UObject::StaticClass());
	FKestrixModule Module;
	FTestLogCapture Log;

	UMimicData* Data = Module.GetToolsDataInstance(TEXT("/Project/Tools/BlueprintTool.json"), TEXT("/Game/KX/MimicTools/BP_ToolData"));
	ASSERT_NE(Data, nullptr);
	EXPECT_EQ(Data->GetClass()->GetName().ToStd(), "BP_ToolData_C");
	// The name joins the Blueprint's name to the JSON file's base name, here BP_ToolData and
	// BlueprintTool.
	EXPECT_EQ(ToolName(Data), "BP_ToolData_BlueprintTool");
	EXPECT_NE(Data->GetClass()->FindPropertyByName(TEXT("Note")), nullptr);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("GetToolsDataInstance: Creat DataBP: /Game/KX/MimicTools/BP_ToolData")));
	// A later request without an asset path still returns the object made from the Blueprint.
	EXPECT_EQ(Module.GetToolsDataInstance(TEXT("/Project/Tools/BlueprintTool.json"), FString()), Data);

	struct FFallback
	{
		const TCHAR* JsonPath;
		const TCHAR* DataBPPath;
		const char* ExpectedName;
	};
	const FFallback Fallbacks[] = {
		{ TEXT("/Project/Tools/NoAssetTool.json"), TEXT("/Game/KX/MimicTools/BP_Missing"), "UMimicData_NoAssetTool" },
		{ TEXT("/Project/Tools/ForeignTool.json"), TEXT("/Game/KX/MimicTools/BP_NotData"), "UMimicData_ForeignTool" },
	};
	for (const FFallback& Case : Fallbacks)
	{
		UMimicData* Fallback = Module.GetToolsDataInstance(Case.JsonPath, Case.DataBPPath);
		ASSERT_NE(Fallback, nullptr) << Case.JsonPath;
		EXPECT_EQ(Fallback->GetClass(), UMimicData::StaticClass()) << Case.JsonPath;
		EXPECT_EQ(ToolName(Fallback), Case.ExpectedName);
	}
	// Two creation lines, one for each fallback case, show that both were made from UMimicData.
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("GetToolsDataInstance: Creat from UMimicData")), 2);
	// NoAssetTool already has an object, so a valid Blueprint path given now is ignored.
	EXPECT_EQ(Module.GetToolsDataInstance(TEXT("/Project/Tools/NoAssetTool.json"), TEXT("/Game/KX/MimicTools/BP_ToolData"))->GetClass(), UMimicData::StaticClass())
		<< "a tool keeps the class its object was made with";
	EXPECT_NE(Foreign, nullptr);
}

// Find matches a whole path without regard to case and never creates an object. A bare file name
// or empty text misses, and each miss logs one warning.
TEST(ToolsDataRegistry, ExactLookupsIgnoreCaseAndReportAMiss)
{
	FKestrixModule Module;
	UMimicData* Data = Module.GetToolsDataInstance(TEXT("/Project/Tools/FindTool.json"), FString());
	Module.GetToolsDataInstance(TEXT("/Project/Tools/OtherFindTool.json"), FString());
	// The capture starts after both objects are made, so only the lookups' lines are counted.
	FTestLogCapture Log;
	EXPECT_EQ(Module.FindToolsDataInstance(TEXT("/project/tools/findtool.json")), Data);
	EXPECT_EQ(Module.FindToolsDataInstance(TEXT("FindTool.json")), nullptr);
	EXPECT_EQ(Module.FindToolsDataInstance(FString()), nullptr);
	EXPECT_EQ(Module.GetAllToolDataPaths(), (TArray<FString>{ TEXT("/Project/Tools/FindTool.json"), TEXT("/Project/Tools/OtherFindTool.json") }));
	// The hit logs nothing, and each of the two misses logs one warning.
	EXPECT_EQ(Log.Lines.Num(), 2);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Can't find Tools Data Instance by Name: FindTool.json")));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Can't find Tools Data Instance by Name: ")));
}

// Text that matches the trailing whole components of exactly one registered path, compared without
// regard to case, becomes that path. Anything else comes back unchanged.
TEST(ToolsDataRegistry, AShortPathNamesTheOneRegisteredPathWhoseLastComponentsItIs)
{
	struct FCase
	{
		TArray<FString> Paths;
		const TCHAR* Text;
		const char* Expected;
	};
	const TArray<FString> Distinct = { TEXT("/P/A/Tool.json"), TEXT("/P/B/Other.json") };
	const TArray<FString> Shared = { TEXT("/P/A/Tool.json"), TEXT("/P/B/Tool.json") };
	// For example, "ool.json" ends /P/A/Tool.json but not at a slash, so it comes back as is.
	// "Tool.json" against Shared ends two paths and also comes back as is, while "/p/b/TOOL.json"
	// names only one path.
	const FCase Cases[] = {
		{ Distinct, TEXT("tool.json"), "/P/A/Tool.json" },
		{ Distinct, TEXT("B/OTHER.json"), "/P/B/Other.json" },
		{ Distinct, TEXT("/p/a/tool.json"), "/P/A/Tool.json" },
		{ Distinct, TEXT(".json"), ".json" },
		{ Distinct, TEXT("ool.json"), "ool.json" },
		{ Distinct, TEXT("/b/other.json"), "/P/B/Other.json" },
		{ Distinct, TEXT("P/A/Tool.json"), "/P/A/Tool.json" },
		{ Distinct, TEXT("/Tool.json"), "/P/A/Tool.json" },
		{ Distinct, TEXT("Missing.json"), "Missing.json" },
		{ Distinct, TEXT(""), "" },
		{ Shared, TEXT("Tool.json"), "Tool.json" },
		{ Shared, TEXT("/p/b/TOOL.json"), "/P/B/Tool.json" },
		{ {}, TEXT("Tool.json"), "Tool.json" },
	};
	for (const FCase& Case : Cases)
	{
		// The case's text goes into the failure message to show which row failed.
		EXPECT_EQ(ResolveToolDataPath(Case.Paths, Case.Text).ToStd(), Case.Expected) << Case.Text;
	}
}
