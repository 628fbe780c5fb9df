// The material library: static switches, the shading model and the expression accessors.
#include "PythonInterface/PythonMaterialLib.h"
#include "Kestrix.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionFunctionOutput.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "Materials/MaterialExpressionStaticSwitchParameter.h"
#include "Materials/MaterialFunction.h"
#include "Materials/MaterialInstanceConstant.h"

namespace
{
	FStaticSwitchInfo SwitchInfo(FName Name, bool bValue, bool bOverride)
	{
		// Packs a switch's name, value and override flag into the struct that the getters below
		// return.
		FStaticSwitchInfo Info;
		Info.Name = Name;
		Info.Value = bValue;
		Info.bOverride = bOverride;
		return Info;
	}

	// Sets the matching switches of the set; every entry of that name is changed.
	void SetSwitch(FStaticParameterSet& Parameters, const FString& SwitchName, bool bValue, bool bOverride)
	{
		// Matching is by FName equality, which ignores case. A name absent from the set changes
		// nothing and logs nothing.
		const FName Name(*SwitchName);
		for (FStaticSwitchParameter& Parameter : Parameters.StaticSwitchParameters)
		{
			if (Parameter.ParameterInfo.Name == Name)
			{
				Parameter.Value = bValue;
				Parameter.bOverride = bOverride;
			}
		}
	}

	void NotifyInstanceEdited(UMaterialInstanceConstant* MaterialInstance)
	{
		// Brackets the change with the pre and post edit hooks so the instance reacts as it would
		// to an editor edit.
		MaterialInstance->PreEditChange(nullptr);
		MaterialInstance->PostEditChange();
	}

	// The number of shading models below the hidden count entry (MSM_NUM).
	constexpr int32 NumShadingModels = MSM_NUM;
}

void UPythonMaterialLib::GetStaticSwitchParameterValues(const UMaterialInterface* MaterialInterface, TArray<FStaticSwitchInfo>& OutStaticParameters)
{
	// The output is cleared first, so stale entries never survive a null or unsupported input.
	OutStaticParameters.Reset();
	if (!MaterialInterface) { return; }
	// A base material reports each switch's own value with bOverride false. An instance reports
	// its stored set, including the override flags. Any other interface type yields an empty list.
	if (MaterialInterface->IsA<UMaterial>())
	{
		TArray<FMaterialParameterInfo> Infos;
		TArray<FGuid> Ids;
		MaterialInterface->GetAllStaticSwitchParameterInfo(Infos, Ids);
		for (const FMaterialParameterInfo& Info : Infos)
		{
			bool bValue = false;
			FGuid ExpressionGuid;
			// The lookup's return value is ignored. If it finds nothing, bValue keeps its false
			// default.
			MaterialInterface->GetStaticSwitchParameterValue(Info, bValue, ExpressionGuid, false);
			OutStaticParameters.Add(SwitchInfo(Info.Name, bValue, false));
		}
	}
	else if (const UMaterialInstance* Instance = Cast<UMaterialInstance>(MaterialInterface))
	{
		for (const FStaticSwitchParameter& Parameter : Instance->GetStaticParameters().StaticSwitchParameters)
		{
			OutStaticParameters.Add(SwitchInfo(Parameter.ParameterInfo.Name, Parameter.Value, Parameter.bOverride));
		}
	}
}

void UPythonMaterialLib::GetMFStaticSwitchParameter(const UMaterialFunction* MaterialFunction, TArray<FStaticSwitchInfo>& OutStaticParameters)
{
	OutStaticParameters.Reset();
	if (!MaterialFunction) { return; }
	TArray<const UMaterialExpressionStaticSwitchParameter*> Switches;
	// Duplicates are checked by case-sensitive string comparison, which is stricter than the FName
	// equality that SetSwitch uses.
	const auto IsCollected = [&](FName Name)
	{
		return Switches.ContainsByPredicate([&](const UMaterialExpressionStaticSwitchParameter* Switch)
		{
			return Switch->ParameterName.ToString().Equals(Name.ToString(), ESearchCase::CaseSensitive);
		});
	};
	for (const UMaterialExpression* Expression : MaterialFunction->FunctionExpressions)
	{
		if (const UMaterialExpressionStaticSwitchParameter* Switch = Cast<UMaterialExpressionStaticSwitchParameter>(Expression))
		{
			// Switches placed directly in the function are added without the duplicate check. Only
			// switches found in called functions are de-duplicated against everything collected so
			// far.
			Switches.Add(Switch);
			continue;
		}
		const UMaterialExpressionMaterialFunctionCall* Call = Cast<UMaterialExpressionMaterialFunctionCall>(Expression);
		if (!Call || !Call->MaterialFunction) { continue; }
		// The called function seeds the list and GetDependentFunctions adds the functions it
		// depends on, so nested calls are scanned too.
		TArray<UMaterialFunctionInterface*> Functions = { Call->MaterialFunction };
		Call->MaterialFunction->GetDependentFunctions(Functions);
		for (const UMaterialFunctionInterface* Function : Functions)
		{
			const TArray<UMaterialExpression*>* FunctionExpressions = Function->GetFunctionExpressions();
			if (!FunctionExpressions) { continue; }
			for (const UMaterialExpression* Called : *FunctionExpressions)
			{
				const UMaterialExpressionStaticSwitchParameter* Switch = Cast<UMaterialExpressionStaticSwitchParameter>(Called);
				if (Switch && !IsCollected(Switch->ParameterName)) { Switches.Add(Switch); }
			}
		}
	}
	for (const UMaterialExpressionStaticSwitchParameter* Switch : Switches)
	{
		// Reports each switch's default value with bOverride false, since a function has no
		// instance overrides.
		OutStaticParameters.Add(SwitchInfo(Switch->ParameterName, Switch->DefaultValue, false));
	}
}

void UPythonMaterialLib::GetStaticParametersSummary(const UMaterialInstance* MaterialInstance, TArray<int32>& OutParametersCount, TArray<FString>& OutInfo)
{
	OutParametersCount.Reset();
	OutInfo.Reset();
	if (!MaterialInstance) { return; }
	const FStaticParameterSet& Parameters = MaterialInstance->GetStaticParameters();
	// There are four fixed groups, and both outputs follow the same order. OutParametersCount[i]
	// is therefore the size of the group named OutInfo[i]. For example, index 3 is always
	// MaterialLayers.
	const TPair<int32, const TCHAR*> Groups[] = {
		{ Parameters.StaticSwitchParameters.Num(), TEXT("StaticSwitchParameters") },
		{ Parameters.StaticComponentMaskParameters.Num(), TEXT("StaticComponentMaskParameters") },
		{ Parameters.TerrainLayerWeightParameters.Num(), TEXT("TerrainLayerWeightParameters") },
		{ Parameters.MaterialLayers.Layers.Num(), TEXT("MaterialLayers") } };
	for (const TPair<int32, const TCHAR*>& Group : Groups)
	{
		OutParametersCount.Add(Group.Key);
		OutInfo.Add(Group.Value);
	}
}

void UPythonMaterialLib::SetStaticSwitchParameterValue(UMaterialInstanceConstant* MaterialInstance, FString SwitchName, bool bEnabled, bool bUpdateStaticPermutation)
{
	if (!MaterialInstance) { return; }
	FStaticParameterSet Parameters;
	MaterialInstance->GetStaticParameterValues(Parameters);
	// Matched switches are always marked as overridden. Only the permutation rebuild is optional,
	// and the edit notification always runs.
	SetSwitch(Parameters, SwitchName, bEnabled, true);
	if (bUpdateStaticPermutation)
	{
		MaterialInstance->UpdateStaticPermutation(Parameters);
	}
	NotifyInstanceEdited(MaterialInstance);
}

void UPythonMaterialLib::SetStaticSwitchParametersValues(UMaterialInstanceConstant* MaterialInstance, TArray<FString> SwitchNames, TArray<uint8> Values, TArray<uint8> Overrides)
{
	if (!MaterialInstance) { return; }
	// Mismatched lengths are only warned about. Count is the shortest length: for example, 3
	// names, 2 values and 3 overrides apply just the first 2 entries.
	if (SwitchNames.Num() != Values.Num() || SwitchNames.Num() != Overrides.Num())
	{
		UE_LOG(VadadiDO, Warning, TEXT("SwitchNames count %d, Values count %d, Overrides Count: %d Not Equals"), SwitchNames.Num(), Values.Num(), Overrides.Num());
	}
	const int32 Count = FMath::Min(SwitchNames.Num(), FMath::Min(Values.Num(), Overrides.Num()));
	FStaticParameterSet Parameters;
	MaterialInstance->GetStaticParameterValues(Parameters);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// Any nonzero byte counts as true for both the value and the override flag.
		SetSwitch(Parameters, SwitchNames[Index], Values[Index] != 0, Overrides[Index] != 0);
	}
	// Unlike the single-switch setter, this always rebuilds the static permutation.
	MaterialInstance->UpdateStaticPermutation(Parameters);
	NotifyInstanceEdited(MaterialInstance);
}

void UPythonMaterialLib::SetShadingModel(UMaterial* Material, int32 ShadingModelValue)
{
	if (!Material) { return; }
	// Casting to unsigned turns negatives into huge values, so one comparison rejects both ranges:
	// -1 becomes 0xFFFFFFFF, which is ≥ MSM_NUM.
	if ((uint32)ShadingModelValue >= (uint32)NumShadingModels)
	{
		UE_LOG(VadadiDO, Warning, TEXT("invalid shadingModelValue %d max MSM_NUM = %d"), ShadingModelValue, NumShadingModels);
		return;
	}
	const UEnum* Enum = StaticEnum<EMaterialShadingModel>();
	// Before applying, lists every shading-model index with its enum name as warnings, so the
	// caller can map numbers to models.
	for (int32 Value = 0; Value < NumShadingModels; ++Value)
	{
		UE_LOG(VadadiDO, Warning, TEXT("%s"), *FString::Printf(TEXT("%d.  %s"), Value, *Enum->GetNameStringByValue(Value)));
	}
	// The package is marked dirty so the change is saved. PostEditChange lets the material react
	// to the new model.
	Material->SetShadingModel((EMaterialShadingModel)ShadingModelValue);
	Material->MarkPackageDirty();
	Material->PostEditChange();
}

void UPythonMaterialLib::GetMaterialExpressions(UMaterialInterface* MaterialInterface, TArray<UMaterialExpression*>& OutExpressions)
{
	if (!MaterialInterface)
	{
		UE_LOG(VadadiDO, Warning, TEXT("MaterialInterface null"));
		return;
	}
	// GetMaterial resolves an instance to its base material, so an instance returns its parent's
	// expression list. The list is appended to OutExpressions, not replacing it.
	UMaterial* Material = MaterialInterface->GetMaterial();
	if (!Material)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Material null"));
		return;
	}
	OutExpressions.Append(Material->Expressions);
}

void UPythonMaterialLib::GetMaterialFunctionExpressions(UMaterialFunction* MaterialFunction, TArray<UMaterialExpression*>& OutExpressions, bool bRecursive)
{
	if (!MaterialFunction)
	{
		UE_LOG(VadadiDO, Warning, TEXT("MaterialFunction null"));
		return;
	}
	// bRecursive is passed through to the engine's collection of expressions.
	MaterialFunction->GetAllExpressionsOfType<UMaterialExpression>(OutExpressions, bRecursive);
}

void UPythonMaterialLib::GetMaterialFunctionOutputExpressions(UMaterialFunction* MaterialFunction, TArray<UMaterialExpressionFunctionOutput*>& OutputExpressions)
{
	if (!MaterialFunction) { return; }
	// Output nodes are gathered non-recursively. The second, full list only feeds the logged
	// total.
	MaterialFunction->GetAllExpressionsOfType<UMaterialExpressionFunctionOutput>(OutputExpressions, false);
	TArray<UMaterialExpression*> All;
	MaterialFunction->GetAllExpressionsOfType<UMaterialExpression>(All, false);
	UE_LOG(VadadiDO, Log, TEXT("MaterialFunction output count: %d, %d"), OutputExpressions.Num(), All.Num());
}

TArray<FString> UPythonMaterialLib::GetMaterialExpressionCaptions(UMaterialExpression* Expression)
{
	TArray<FString> Captions;
	// A null expression yields an empty caption list instead of failing.
	if (Expression) { Expression->GetCaption(Captions); }
	return Captions;
}

FGuid UPythonMaterialLib::GetMaterialExpressionId(UMaterialExpression* Expression)
{
	// A null expression returns a default-constructed FGuid.
	return Expression ? Expression->GetParameterExpressionId() : FGuid();
}

TArray<FString> UPythonMaterialLib::GetMaterialExpressionInputNames(UMaterialExpression* Expression, bool bRawName)
{
	TArray<FString> Names;
	if (!Expression) { return Names; }
	// Inputs are visited by index. bRawName chooses the engine's input name, while the other
	// branch goes through GetInputDisplayName.
	const int32 NumInputs = Expression->GetInputs().Num();
	for (int32 Index = 0; Index < NumInputs; ++Index)
	{
		Names.Add(bRawName ? Expression->GetInputName(Index).ToString() : GetInputDisplayName(Expression, Index));
	}
	return Names;
}

TArray<FString> UPythonMaterialLib::GetMaterialExpressionOutputNames(UMaterialExpression* Expression)
{
	TArray<FString> Names;
	if (!Expression) { return Names; }
	// Names are taken as stored on each output, in the expression's output order.
	for (const FExpressionOutput& Output : Expression->GetOutputs())
	{
		Names.Add(Output.OutputName.ToString());
	}
	return Names;
}
