#pragma once
// The editor's engine for the tests that need one: made once per test program, with a new map
// for every test that asks.
#include "CoreMinimal.h"
#include "Editor.h"
#include "Editor/UnrealEdEngine.h"
#include "Engine/World.h"
#include "UnrealEdGlobals.h"

namespace TestEditor
{
	inline UUnrealEdEngine* Start()
	{
		if (!GUnrealEd)
		{
			GUnrealEd = NewObject<UUnrealEdEngine>();
			GUnrealEd->AddToRoot();
			GEditor = GUnrealEd;
			GEngine = GUnrealEd;
			GUnrealEd->Init(nullptr);
		}
		return GUnrealEd;
	}

	// A fresh editor world with nothing selected and no play session.
	inline UWorld* NewMap()
	{
		Start()->EndPlayMap();
		return GEditor->NewMap();
	}
}
