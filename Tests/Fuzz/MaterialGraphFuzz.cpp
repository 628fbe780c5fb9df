// Feeds arbitrary bytes to the package loader as the file of "/Game/Fuzz/M_Input" and runs the
// material library over every material, instance and function it made: graphs from disk may
// dangle, loop through reroutes or through expressions, name outputs beyond their sources and
// mix expressions of several assets. Then drops what it loaded from memory again.
#include "PythonInterface/PythonMaterialLib.h"
#include "CoreMinimal.h"
#include "FuzzAssetPackages.h"
#include "HAL/FileManager.h"
#include "Materials/Material.h"
#include "Materials/MaterialFunction.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include <cstddef>
#include <cstdint>

namespace
{
	void ExerciseMaterial(UMaterialInterface* Interface)
	{
		UPythonMaterialLib::GetMaterialConnections(Interface);
		UPythonMaterialLib::LogMat(Interface);
		FString Source;
		UPythonMaterialLib::GetHLSLCode(Interface, Source);
		TArray<UMaterialExpression*> Expressions;
		UPythonMaterialLib::GetAllReferencedExpressions(Interface, Expressions);
		TArray<FStaticSwitchInfo> Switches;
		UPythonMaterialLib::GetStaticSwitchParameterValues(Interface, Switches);
		if (UMaterial* Material = Cast<UMaterial>(Interface))
		{
			UPythonMaterialLib::GetMaterialContent(Material, false, true);
			UPythonMaterialLib::GetShaderMapInfo(Material, TEXT("PCD3D_SM5"));
		}
	}

	void ExerciseFunction(UMaterialFunction* Function)
	{
		UPythonMaterialLib::GetMaterialFunctionConnections(Function);
		UPythonMaterialLib::GetMaterialFunctionContent(Function, false, true);
		UPythonMaterialLib::LogMF(Function);
		TArray<FStaticSwitchInfo> Switches;
		UPythonMaterialLib::GetMFStaticSwitchParameter(Function, Switches);
		TArray<UMaterialExpression*> Expressions;
		UPythonMaterialLib::GetMaterialFunctionExpressions(Function, Expressions, true);
	}
}

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
	GLog->EnableBacklog(false);
	IFileManager::Get().MakeDirectory(*(FPaths::ProjectContentDir() + TEXT("Fuzz")), true);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Bytes, size_t Size)
{
	FString Filename;
	FPackageName::TryConvertLongPackageNameToFilename(TEXT("/Game/Fuzz/M_Input"), Filename, FPackageName::GetAssetPackageExtension());
	FFileHelper::SaveStringToFile(FString((int32)Size, reinterpret_cast<const char*>(Bytes)), *Filename);
	if (UPackage* Package = LoadPackage(nullptr, TEXT("/Game/Fuzz/M_Input"), 0))
	{
		TArray<UObject*> Objects;
		GetObjectsWithOuter(Package, Objects, true);
		for (UObject* Object : Objects)
		{
			if (UMaterialInterface* Interface = Cast<UMaterialInterface>(Object)) { ExerciseMaterial(Interface); }
			else if (UMaterialFunction* Function = Cast<UMaterialFunction>(Object)) { ExerciseFunction(Function); }
		}
	}
	FuzzAssetPackages::UnloadAssetPackages();
	return 0;
}
