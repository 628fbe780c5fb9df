/*
 * Shared fixture for editor-world tests. SetUp replaces World with a new map and empties the
 * captured log before each test, so lines never carry over from one test to the next. Lines keeps
 * one category's lines in capture order, each prefixed with its verbosity. PrintTo lets gtest
 * print string arrays in failure messages.
 */
#pragma once
#include "TestEditor.h"
#include "TestLogCapture.h"
#include "TestPrinters.h"
#include "TestWorld.h"
#include <gtest/gtest.h>

// A new editor map for every test, and the log lines of a category as "Verbosity: text".
class FEditorWorldTestBase : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = TestEditor::NewMap();
		Log.Lines.Empty();
	}

	TArray<FString> Lines(const TCHAR* Category = TEXT("VadadiDO")) const
	{
		TArray<FString> Result;
		for (const FTestLogCapture::FLine& Line : Log.Lines)
		{
			if (Line.Category.Equals(Category)) { Result.Add(FString(ToString(Line.Verbosity)) + TEXT(": ") + Line.Text); }
		}
		return Result;
	}

	AStaticMeshActor* SpawnCube(const FVector& Location, const FVector& Scale = FVector(1.0))
	{
		// The cube mesh is looked up with FindObject, so it is only found if it is already loaded.
		return TestWorld::SpawnMeshActor(World, FindObject<UStaticMesh>(nullptr, TEXT("/Engine/BasicShapes/Cube.Cube")), FTransform(FRotator::ZeroRotator, Location, Scale));
	}

	UWorld* World = nullptr;
	FTestLogCapture Log;
};

inline void PrintTo(const TArray<FString>& Texts, std::ostream* Stream)
{
	*Stream << '{';
	for (const FString& Text : Texts) { *Stream << " \"" << Text.ToStd() << '"'; }
	*Stream << " }";
}
