#include "PythonInterface/PythonBPLib.h"
#include "Modules/ModuleManager.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include <gtest/gtest.h>

namespace
{
	// Package files written as text, so that a test states its dependency graph directly:
	// "P1>P2,P3" is the package /Game/Walk/P1 whose object names P2 and P3.
	class PythonBPLibAssets : public ::testing::Test
	{
	protected:
		void SetUp() override { TestProject::Reset(); }
		void TearDown() override { FModuleManager::Get().UnloadModule(TEXT("AssetRegistry")); }

		static FString PackageName(const FString& Short) { return TEXT("/Game/Walk/") + Short; }

		static void WritePackage(const FString& Short, const TArray<FString>& Imports, const TArray<FString>& SoftImports = {})
		{
			FString Text = FString::Printf(TEXT("KestrixPackage 1\nPackage \"%s\"\n"), *PackageName(Short));
			for (const FString& Import : Imports) { Text += FString::Printf(TEXT("Import \"%s\"\n"), *PackageName(Import)); }
			for (const FString& Import : SoftImports) { Text += FString::Printf(TEXT("SoftImport \"%s\"\n"), *PackageName(Import)); }
			Text += FString::Printf(TEXT("Begin Object Class=\"/Script/Engine.Blueprint\" Name=\"%s\" Outer=\"%s\"\nEnd Object\n"), *Short, *PackageName(Short));
			TestProject::WriteFile(std::filesystem::path("Content/Walk") / (*(Short + TEXT(".uasset"))), Text);
		}

		// Writes every package of a graph such as "P1>P2,P3 P2>P4", then starts the registry anew.
		static void WriteGraph(const FString& Graph)
		{
			TArray<FString> Nodes;
			Graph.ParseIntoArray(Nodes, TEXT(" "));
			for (const FString& Node : Nodes)
			{
				FString Name, Targets;
				Node.Split(TEXT(">"), &Name, &Targets);
				TArray<FString> Imports;
				Targets.ParseIntoArray(Imports, TEXT(","));
				WritePackage(Name, Imports);
			}
			FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"));
			FModuleManager::Get().LoadModule(TEXT("AssetRegistry"));
		}

		static FString Short(const TArray<FString>& Names)
		{
			FString Result;
			for (const FString& Name : Names) { Result += (Result.IsEmpty() ? TEXT("") : TEXT(",")) + FPaths::GetCleanFilename(Name); }
			return Result;
		}
	};
}

TEST_F(PythonBPLibAssets, DependencyWalksListEachPackageOnceWithItsParentsOutputIndex)
{
	const struct
	{
		const TCHAR* Graph;
		const TCHAR* Start;
		bool bReferencers;
		bool bRecursive;
		int32 DependencyType;
		const TCHAR* Expected;
		TArray<int32> Parents;
	} Cases[] = {
		{ TEXT("P1>P2,P3 P2>P4"), TEXT("P1"), false, false, 3, TEXT("P2,P3"), { -1, -1 } },
		{ TEXT("P1>P2,P3 P2>P4"), TEXT("P1"), false, true, 3, TEXT("P2,P3,P4"), { -1, -1, 0 } },
		// P3 is named twice before it is expanded; P5's parent is P4, at output index 2.
		{ TEXT("P1>P2,P3 P2>P3,P4 P4>P5"), TEXT("P1"), false, true, 3, TEXT("P2,P3,P4,P5"), { -1, -1, 0, 2 } },
		{ TEXT("P1>P2,P3 P2>P3,P4 P4>P5"), TEXT("P5"), true, true, 3, TEXT("P4,P2,P1"), { -1, 0, 1 } },
		{ TEXT("P1>P2,P3 P2>P3,P4 P4>P5"), TEXT("P3"), true, false, 3, TEXT("P1,P2"), { -1, -1 } },
		{ TEXT("A>B B>C C>A"), TEXT("A"), false, true, 3, TEXT("B,C,A"), { -1, 0, 1 } },
		{ TEXT("P1>P2,P3 P2>P4"), TEXT("P1"), false, true, 1, TEXT("P2,P3,P4"), { -1, -1, 0 } },
		{ TEXT("P1>P2,P3 P2>P4"), TEXT("P1"), false, true, 2, TEXT(""), {} },
		{ TEXT("P1>P2"), TEXT("Unknown"), false, true, 3, TEXT(""), {} },
	};
	for (const auto& Case : Cases)
	{
		TestProject::Reset();
		WriteGraph(Case.Graph);
		TArray<FString> Names{ TEXT("stale") };
		TArray<int32> Parents{ 7 };
		const FName Start(*PackageName(Case.Start));
		if (Case.bReferencers) { UPythonBPLib::GetAllRefs(Start, Case.bRecursive, Names, Parents, Case.DependencyType); }
		else { UPythonBPLib::GetAllDeps(Start, Case.bRecursive, Names, Parents, Case.DependencyType); }
		EXPECT_EQ(Short(Names), Case.Expected) << Case.Graph << " from " << Case.Start;
		EXPECT_EQ(Parents, Case.Parents) << Case.Graph << " from " << Case.Start;
	}
}

TEST_F(PythonBPLibAssets, AWalkFromNoneWarnsAndLeavesTheOutputsAlone)
{
	WriteGraph(TEXT("P1>P2"));
	FTestLogCapture Log;
	TArray<FString> Names{ TEXT("kept") };
	TArray<int32> Parents{ 4 };
	UPythonBPLib::GetAllDeps(NAME_None, true, Names, Parents);
	UPythonBPLib::GetAllRefs(NAME_None, true, Names, Parents);
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("PackagePath.IsNone.")), 2);
	EXPECT_EQ(Names, TArray<FString>{ TEXT("kept") });
	EXPECT_EQ(Parents, TArray<int32>{ 4 });
}

TEST_F(PythonBPLibAssets, ListAssetsByClassGivesObjectPathsUnderTheFoldersRecursively)
{
	WriteGraph(TEXT("P1>P2 P2>"));
	TestProject::WriteFile("Content/Other/Elsewhere.uasset", TEXT("KestrixPackage 1\nPackage \"/Game/Other/Elsewhere\"\nBegin Object Class=\"/Script/Engine.Blueprint\" Name=\"Elsewhere\" Outer=\"/Game/Other/Elsewhere\"\nEnd Object\n"));
	FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"));
	TArray<FName> Paths{ TEXT("stale") };
	UPythonBPLib::ListAssetsByClass({ TEXT("/Game/Walk") }, { TEXT("Blueprint") }, Paths);
	TArray<FString> Found;
	for (FName Path : Paths) { Found.Add(Path.ToString()); }
	EXPECT_EQ(Found, (TArray<FString>{ TEXT("/Game/Walk/P1.P1"), TEXT("/Game/Walk/P2.P2") }));
	UPythonBPLib::ListAssetsByClass({ TEXT("/Game") }, { TEXT("Object") }, Paths);
	EXPECT_EQ(Paths.Num(), 3) << "derived classes count";
	UPythonBPLib::ListAssetsByClass({ TEXT("/Game/Walk") }, { TEXT("UserDefinedEnum") }, Paths);
	EXPECT_EQ(Paths.Num(), 0);
}
