// The material library: shader maps, generated HLSL and the material editor's selection.
#include "PythonInterface/PythonMaterialLib.h"
#include "Editor.h"
#include "IMaterialEditor.h"
#include "Interfaces/ITargetPlatform.h"
#include "Interfaces/ITargetPlatformManagerModule.h"
#include "Kestrix.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "MaterialGraph/MaterialGraphNode_Root.h"
#include "MaterialShared.h"
#include "Materials/Material.h"
#include "Materials/MaterialFunction.h"
#include "PythonInterface/PythonMaterialLibEditors.h"
#include "Serialization/JsonSerializer.h"
#include "VertexFactory.h"

namespace
{
	// The shader platforms scripts name, in the order a miss lists them.
	const TPair<const TCHAR*, EShaderPlatform> ShaderPlatformNames[] = {
		{ TEXT("PCD3D_SM5"), SP_PCD3D_SM5 }, { TEXT("METAL"), SP_METAL }, { TEXT("METAL_MRT"), SP_METAL_MRT },
		{ TEXT("PCD3D_ES3_1"), SP_PCD3D_ES3_1 }, { TEXT("OPENGL_PCES3_1"), SP_OPENGL_PCES3_1 }, { TEXT("METAL_SM5"), SP_METAL_SM5 },
		{ TEXT("VULKAN_PCES3_1"), SP_VULKAN_PCES3_1 }, { TEXT("VULKAN_SM5"), SP_VULKAN_SM5 }, { TEXT("VULKAN_ES3_1_ANDROID"), SP_VULKAN_ES3_1_ANDROID },
		{ TEXT("METAL_MACES3_1"), SP_METAL_MACES3_1 }, { TEXT("OPENGL_ES3_1_ANDROID"), SP_OPENGL_ES3_1_ANDROID }, { TEXT("METAL_MRT_MAC"), SP_METAL_MRT_MAC },
		{ TEXT("METAL_TVOS"), SP_METAL_TVOS }, { TEXT("METAL_MRT_TVOS"), SP_METAL_MRT_TVOS },
	};

	// The report object of one shader map: its key, and every shader with its figures.
	TSharedPtr<FJsonObject> ShaderMapToJson(const FString& Key, int32 MapIndex, const FMaterialShaderMap& ShaderMap, bool bDetail)
	{
		// Logs this map's position among the maps that share its key, plus its shader count.
		// bDetail adds the map's full text dump on top of the JSON.
		UE_LOG(VadadiDO, Log, TEXT("\t\t%d shaderNum: %d"), MapIndex, ShaderMap.GetShaderNum());
		if (bDetail)
		{
			UE_LOG(VadadiDO, Log, TEXT("%s"), *ShaderMap.ToString());
		}
		// GetShaderList fills a map keyed by shader id (type, vertex factory, permutation), and
		// each entry becomes one JSON object below. Iteration follows the TMap's order, so the
		// shaders in the array have no guaranteed ordering.
		TMap<FShaderId, FShader*> Shaders;
		ShaderMap.GetShaderList(Shaders);
		TArray<TSharedPtr<FJsonValue>> ShaderValues;
		for (const TPair<FShaderId, FShader*>& Entry : Shaders)
		{
			const FShader& Shader = *Entry.Value;
			const FShaderType& Type = *Entry.Key.Type;
			// Shaders that are not bound to a vertex factory carry a null VFType. They report an
			// empty string instead of dereferencing it.
			const FString VFName = Entry.Key.VFType ? FString(Entry.Key.VFType->GetName()) : FString();
			const FString Frequency = UPythonMaterialLib::ShaderFrequencyToName(Shader.GetFrequency());
			UE_LOG(VadadiDO, Log, TEXT("\t\t\tShaderID.VFType %s:   %s"), *VFName, Type.GetName());
			UE_LOG(VadadiDO, Log, TEXT("\t\t\t%s: permutationID: %d %s %s, ShaderFileName: %s NumShaders: %d  NumTextureSmapler: %d NumInstructions: %d shaderCodeSize: %d"),
				*Frequency, Entry.Key.PermutationId, Type.GetName(), Type.GetFunctionName(), Type.GetShaderFilename(), 0,
				(int32)Shader.GetNumTextureSamplers(), (int32)Shader.GetNumInstructions(), (int32)Shader.GetCodeSize());
			// The object repeats the logged figures. Names are stored as strings and the
			// permutation id and counters as JSON numbers, so scripts read the counts as floats.
			TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
			Object->SetStringField(TEXT("VFType"), VFName);
			Object->SetStringField(TEXT("FrequencyType"), Frequency);
			Object->SetNumberField(TEXT("PermutationId"), Entry.Key.PermutationId);
			Object->SetStringField(TEXT("Name"), Type.GetName());
			Object->SetStringField(TEXT("FunctionName"), Type.GetFunctionName());
			Object->SetStringField(TEXT("ShaderFilename"), Type.GetShaderFilename());
			Object->SetNumberField(TEXT("TextureSamplersNum"), Shader.GetNumTextureSamplers());
			Object->SetNumberField(TEXT("NumInstructions"), Shader.GetNumInstructions());
			Object->SetNumberField(TEXT("CodeSize"), Shader.GetCodeSize());
			ShaderValues.Add(MakeShared<FJsonValueObject>(Object));
		}
		// The map index is only logged, not stored. Two maps under the same key are told apart in
		// the output only by their position in the outer array.
		TSharedPtr<FJsonObject> MapObject = MakeShared<FJsonObject>();
		MapObject->SetStringField(TEXT("ShaderMapName"), Key);
		MapObject->SetArrayField(TEXT("Shaders"), ShaderValues);
		return MapObject;
	}
}

// Returns the editor open on Asset only if that editor reports the name MaterialEditor. The name
// check is what justifies the static_cast. A null GEditor, null asset, no open editor or another
// editor kind all give null. bFocusIfOpen is passed straight to FindEditorForAsset.
IMaterialEditor* FindOpenMaterialEditor(UObject* Asset, bool bFocusIfOpen)
{
	UAssetEditorSubsystem* Subsystem = GEditor && Asset ? GEditor->GetEditorSubsystem<UAssetEditorSubsystem>() : nullptr;
	IAssetEditorInstance* Editor = Subsystem ? Subsystem->FindEditorForAsset(Asset, bFocusIfOpen) : nullptr;
	return Editor && Editor->GetEditorName() == FName(TEXT("MaterialEditor")) ? static_cast<IMaterialEditor*>(Editor) : nullptr;
}

// The lookup map is rebuilt from the name table on every call. FString keys in a TMap compare
// case-insensitively, so "metal" matches METAL.
bool UPythonMaterialLib::ShaderPlatformFromString(FString PlatformStr, EShaderPlatform& OutShaderPlatform)
{
	TMap<FString, EShaderPlatform> Platforms;
	for (const TPair<const TCHAR*, EShaderPlatform>& Entry : ShaderPlatformNames)
	{
		Platforms.Add(Entry.Key, Entry.Value);
	}
	if (const EShaderPlatform* Found = Platforms.Find(PlatformStr))
	{
		OutShaderPlatform = *Found;
		return true;
	}
	// On a miss, every accepted name is logged as a warning so a script author can see the valid
	// spellings.
	UE_LOG(VadadiDO, Warning, TEXT("Can't find EShaderPlatform: %s, All Possible Platform Str: "), *PlatformStr);
	for (const TPair<FString, EShaderPlatform>& Entry : Platforms)
	{
		UE_LOG(VadadiDO, Warning, TEXT("\t%s"), *Entry.Key);
	}
	// The output is set even on failure, so a caller that ignores the return value still gets
	// SP_PCD3D_SM5 rather than an unset value.
	OutShaderPlatform = SP_PCD3D_SM5;
	return false;
}

FString UPythonMaterialLib::ShaderFrequencyToName(EShaderFrequency Frequency)
{
	// The array is indexed directly by the enum value: for example, Names[3] is Pixel. The order
	// must track EShaderFrequency. Values at or above SF_NumFrequencies return "Unknow".
	const TCHAR* Names[] = { TEXT("Vertex"), TEXT("Mesh"), TEXT("Amplification"), TEXT("Pixel"), TEXT("Geometry"), TEXT("Compute"),
		TEXT("RayGen"), TEXT("RayMiss"), TEXT("RayHitGroup"), TEXT("RayCallable") };
	return Frequency < SF_NumFrequencies ? Names[Frequency] : TEXT("Unknow");
}

FString UPythonMaterialLib::GetShaderMapInfo(UMaterial* Material, FString PlatformStr, bool bDetail)
{
	TSharedRef<FJsonObject> Root = MakeShared<FJsonObject>();
	TSharedPtr<FJsonObject> MaterialObject = MakeShared<FJsonObject>();
	Root->SetObjectField(TEXT("Material"), MaterialObject);
	// A null material returns an empty string rather than a JSON document with an empty Material
	// object.
	if (!Material) { return FString(); }
	MaterialObject->SetStringField(TEXT("name"), Material->GetName());
	// The compile always targets the WindowsEditor target platform. PlatformStr only picks the
	// shader platform. If that target platform is missing, the result is an empty string.
	ITargetPlatformManagerModule* Manager = GetTargetPlatformManager();
	ITargetPlatform* TargetPlatform = Manager ? Manager->FindTargetPlatform(TEXT("WindowsEditor")) : nullptr;
	if (!TargetPlatform)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find TargetPlatform: WindowsEditor"));
		return FString();
	}
	EShaderPlatform ShaderPlatform = SP_PCD3D_SM5;
	// An unknown platform name also yields an empty string, after ShaderPlatformFromString has
	// logged the accepted names.
	if (!ShaderPlatformFromString(PlatformStr, ShaderPlatform)) { return FString(); }

	TMap<FString, TArray<TRefCountPtr<FMaterialShaderMap>>> ShaderMaps;
	// Compiles just this material for the chosen shader platform. The results are grouped as key →
	// list of shader maps, and each key may hold several maps.
	UMaterial::CompileMaterialsForRemoteRecompile({ Material }, ShaderPlatform, TargetPlatform, ShaderMaps);
	UE_LOG(VadadiDO, Log, TEXT("Outs %d"), ShaderMaps.Num());
	TArray<TSharedPtr<FJsonValue>> MapValues;
	for (const TPair<FString, TArray<TRefCountPtr<FMaterialShaderMap>>>& Entry : ShaderMaps)
	{
		UE_LOG(VadadiDO, Log, TEXT("\t%s"), *Entry.Key);
		// Each shader map of the key gets an object of its own, so that none of their shaders is lost.
		for (int32 Index = 0; Index < Entry.Value.Num(); ++Index)
		{
			MapValues.Add(MakeShared<FJsonValueObject>(ShaderMapToJson(Entry.Key, Index, *Entry.Value[Index], bDetail)));
		}
	}
	// The array is flat across keys, with one entry per key and index pair: a key with two maps
	// contributes two objects with the same ShaderMapName.
	MaterialObject->SetArrayField(TEXT("ShaderMaps"), MapValues);
	FString Text;
	// A serialization failure is only logged. Whatever Text holds at that point is still returned.
	if (!FJsonSerializer::Serialize(Root, TJsonWriterFactory<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>::Create(&Text)))
	{
		UE_LOG(VadadiDO, Warning, TEXT("ShadermapInfos Serialize Failed - Unable to write out json"));
	}
	return Text;
}

bool UPythonMaterialLib::GetHLSLCode(UMaterialInterface* MaterialInterface, FString& OutSource)
{
	if (!MaterialInterface) { return false; }
	UMaterial* BaseMaterial = MaterialInterface->GetBaseMaterial();
	if (!BaseMaterial)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Material null"));
		return false;
	}
	TArray<UTexture*> Textures;
	BaseMaterial->GetUsedTextures(Textures, EMaterialQualityLevel::Epic, true, ERHIFeatureLevel::SM5, true);
	UE_LOG(VadadiDO, Log, TEXT("OutTextures %d"), Textures.Num());
	// The resource comes from the interface itself at SM5, so an instance reads its own resource.
	// The base material is only used for the null check and the texture query.
	FMaterialResource* Resource = MaterialInterface->GetMaterialResource(ERHIFeatureLevel::SM5);
	if (!Resource) { return false; }
	const bool bHasSource = Resource->GetMaterialExpressionSource(OutSource);
	// Carriage returns are stripped so the source has bare LF line endings. The stripping runs
	// even when no source was found, and the return value still reports that case.
	OutSource.ReplaceInline(TEXT("\r"), TEXT(""), ESearchCase::CaseSensitive);
	return bHasSource;
}

void UPythonMaterialLib::GetAllReferencedExpressions(UMaterialInterface* MaterialInterface, TArray<UMaterialExpression*>& OutExpressions, int32 FeatureLevel)
{
	if (!MaterialInterface)
	{
		UE_LOG(VadadiDO, Warning, TEXT("MaterialInterface null"));
		return;
	}
	UMaterial* Material = MaterialInterface->GetMaterial();
	if (!Material)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Material null"));
		return;
	}
	// FeatureLevel arrives as a plain int and is cast unchecked to ERHIFeatureLevel::Type, so
	// callers must pass a valid enum value.
	Material->GetAllReferencedExpressions(OutExpressions, nullptr, (ERHIFeatureLevel::Type)FeatureLevel, EMaterialQualityLevel::Num, ERHIShadingPath::Num);
	UE_LOG(VadadiDO, Log, TEXT("OutExpressions Count: %d"), OutExpressions.Num());
}

// -- Material editor selection ---------------------------------------------------------------------

void UPythonMaterialLib::GetSelectedMaterialNodes(UMaterial* Material, TArray<UMaterialExpression*>& OutExpressions)
{
	// Passing true brings an already open editor to the front before its selection is read.
	IMaterialEditor* Editor = FindOpenMaterialEditor(Material, true);
	if (!Editor)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find opened Material Editor."));
		return;
	}
	// The selection set is copied, so later changes to the editor's selection don't affect this
	// loop.
	const FGraphPanelSelectionSet Selected = Editor->GetSelectedNodes();
	bool bRootSelected = false;
	for (UObject* Node : Selected)
	{
		if (!Node) { continue; }
		// The root node is only flagged, never added. Other graph nodes add their expression
		// without a null check, unlike GetSelectedNodesInMaterialEditor.
		if (Node->IsA<UMaterialGraphNode_Root>()) { bRootSelected = true; }
		else if (const UMaterialGraphNode* GraphNode = Cast<UMaterialGraphNode>(Node)) { OutExpressions.Add(GraphNode->MaterialExpression); }
	}
	// The logged count is the raw selection size minus one when the root was selected. Null or
	// non-graph entries are still counted.
	UE_LOG(VadadiDO, Log, TEXT("Selected Material nodes count: %d, Matget_editing_nodeserialRootNode selected: %s"), Selected.Num() - (bRootSelected ? 1 : 0),
		bRootSelected ? TEXT("True") : TEXT("False"));
}

TArray<UMaterialExpression*> UPythonMaterialLib::GetSelectedNodesInMaterialEditor(UObject* MaterialOrMF)
{
	TArray<UMaterialExpression*> Expressions;
	// The object is tried as a material first, and as a material function only when that cast
	// fails. Any other type, or null, returns an empty array.
	UMaterial* Material = Cast<UMaterial>(MaterialOrMF);
	UMaterialFunction* MaterialFunction = Material ? nullptr : Cast<UMaterialFunction>(MaterialOrMF);
	if (!Material && !MaterialFunction) { return Expressions; }
	UE_LOG(VadadiDO, Log, TEXT("Editing %s: %s"), Material ? TEXT("Material") : TEXT("Material Function"), *MaterialOrMF->GetName());
	// Passing false reads the selection without focusing the editor.
	IMaterialEditor* Editor = FindOpenMaterialEditor(MaterialOrMF, false);
	if (!Editor) { return Expressions; }
	for (UObject* Node : Editor->GetSelectedNodes())
	{
		const UMaterialGraphNode* GraphNode = Cast<UMaterialGraphNode>(Node);
		// Null expressions are skipped here, so every returned pointer is non-null.
		if (GraphNode && GraphNode->MaterialExpression) { Expressions.Add(GraphNode->MaterialExpression); }
	}
	return Expressions;
}

TArray<UMaterial*> UPythonMaterialLib::GetEditingMaterialsFromMat(UObject* Object)
{
	TArray<UMaterial*> Materials;
	// A non-material object casts to null, so no editor is found and the result is empty. Only the
	// edited objects that are UMaterial are kept.
	IMaterialEditor* Editor = FindOpenMaterialEditor(Cast<UMaterial>(Object), true);
	if (!Editor) { return Materials; }
	for (UObject* Edited : *Editor->GetObjectsCurrentlyBeingEdited())
	{
		if (UMaterial* Material = Cast<UMaterial>(Edited)) { Materials.Add(Material); }
	}
	return Materials;
}
