#pragma once
#include "Kestrix.h"
#include "KestrixToolTabs.h"
#include "ToolsSettings.h"
#include "PythonScriptPlugin.h"
#include "Framework/Application/SlateApplication.h"
#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"
#include "Misc/FileHelper.h"
#include "TestProject.h"
#include <gtest/gtest.h>
#include <cstring>

// A fresh project with the Python plug-in and the module loaded (start-up as the editor does it).
class FToolWindowTest : public ::testing::Test
{
protected:
	virtual void SetUp() override
	{
		TestProject::Reset();
		TestProject::LinkRepositoryPlugin();
		FSlateApplication::Create();
		FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin"));
		Module = static_cast<FKestrixModule*>(FModuleManager::Get().LoadModule(TEXT("Kestrix")));
		ASSERT_NE(Module, nullptr);
		FPythonScriptPlugin::ClearCommandHistory();
	}

	virtual void TearDown() override
	{
		// Closes the windows, and with them the tabs, while the modules are still loaded.
		FSlateApplication::Shutdown();
		FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
		FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin"));
		FModuleManager::Get().UnloadModule(TEXT("ImageWrapper"));
		FModuleManager::Get().UnloadModule(TEXT("MainFrame"));
		TestProject::Reset();
	}

	// Writes a tool file under the Python content folder; returns its full path.
	static FString WriteTool(const FString& RelativePath, const FString& Text)
	{
		const FString FullPath = FToolsSettings::GetPythonContentFullPath(RelativePath);
		FFileHelper::SaveStringToFile(Text, *FullPath);
		return FullPath;
	}

	static int32 CountHandedOver(const FString& Command)
	{
		int32 Count = 0;
		for (const FString& Handed : FPythonScriptPlugin::GetCommandHistory())
		{
			Count += Handed.Equals(Command, ESearchCase::CaseSensitive) ? 1 : 0;
		}
		return Count;
	}

	// The pixels of a PNG file, with its width and height; false when the file is not a PNG picture.
	static bool ReadPng(const FString& Path, TArray<FColor>& OutPixels, FIntPoint& OutSize)
	{
		TArray<uint8> Bytes;
		if (!FFileHelper::LoadFileToArray(Bytes, *Path))
		{
			return false;
		}
		const TSharedPtr<IImageWrapper> Reader = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper"))).CreateImageWrapper(EImageFormat::PNG);
		TArray<uint8> Raw;
		if (!Reader->SetCompressed(Bytes.GetData(), Bytes.Num()) || !Reader->GetRaw(ERGBFormat::BGRA, 8, Raw))
		{
			return false;
		}
		OutSize = FIntPoint(Reader->GetWidth(), Reader->GetHeight());
		OutPixels.SetNumUninitialized(OutSize.X * OutSize.Y);
		memcpy(OutPixels.GetData(), Raw.GetData(), (size_t)Raw.Num());
		return true;
	}

	FKestrixModule* Module = nullptr;
};
