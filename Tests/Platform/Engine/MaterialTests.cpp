// The material stand-in: expression inputs and tracing, translation into HLSL, referenced
// expressions, shader maps, instances with static switches, and materials as saved assets.
#include "MaterialShared.h"
#include "MaterialTestGraphs.h"
#include "Interfaces/ITargetPlatform.h"
#include "Interfaces/ITargetPlatformManagerModule.h"
#include "Materials/MaterialExpressionFunctionInput.h"
#include "Materials/MaterialExpressionFunctionOutput.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "Materials/MaterialExpressionQualitySwitch.h"
#include "Materials/MaterialExpressionReroute.h"
#include "Materials/MaterialExpressionSetMaterialAttributes.h"
#include "Materials/MaterialExpressionTextureObject.h"
#include "VertexFactory.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Misc/PackageName.h"
#include "UObject/UObjectHash.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include <gtest/gtest.h>
#include <set>
#include <sstream>

using namespace MaterialTestGraphs;

namespace
{
	FString InputNames(UMaterialExpression* Expression)
	{
		TArray<FString> Names;
		for (int32 Index = 0; Index < Expression->GetInputs().Num(); ++Index) { Names.Add(Expression->GetInputName(Index).ToString()); }
		return FString::Join(Names, TEXT(","));
	}

	FMaterialTranslation Translate(UMaterialInterface* Interface, EMaterialQualityLevel::Type Quality = EMaterialQualityLevel::High)
	{
		FStaticParameterSet Parameters;
		Interface->GetStaticParameterValues(Parameters);
		return TranslateMaterial(*Interface->GetMaterial(), Parameters, ERHIFeatureLevel::SM5, Quality);
	}

	// The first local that a line of the code reads before a line has made it; empty when none.
	// "\tMaterialFloat Local3 = ..." makes Local3; every other mention of a local reads it.
	FString LocalReadBeforeItIsMade(const FString& Code)
	{
		std::set<std::string> Made;
		std::istringstream Lines(Code.ToStd());
		std::string Line;
		while (std::getline(Lines, Line))
		{
			std::string Declared;
			size_t ReadFrom = 0;
			const size_t Space = Line.find(' ');
			if (!Line.empty() && Line[0] == '\t' && Space != std::string::npos && Line.compare(Space + 1, 5, "Local") == 0 && Line.find('.') > Space)
			{
				ReadFrom = Line.find(" = ", Space);
				Declared = Line.substr(Space + 1, ReadFrom - Space - 1);
			}
			for (size_t At = Line.find("Local", ReadFrom); At != std::string::npos; At = Line.find("Local", At + 1))
			{
				size_t End = At + 5;
				while (End < Line.size() && isdigit((unsigned char)Line[End])) { ++End; }
				if (End > At + 5 && Made.count(Line.substr(At, End - At)) == 0) { return FString(Line.substr(At, End - At)); }
			}
			if (!Declared.empty()) { Made.insert(Declared); }
		}
		return FString();
	}

	// Functions that call each other: Calls[I] lists the functions that function I calls. Each
	// function's output is fed by its first call.
	TArray<UMaterialFunction*> MakeCallingFunctions(const FString& Name, const TArray<TArray<int32>>& Calls)
	{
		UPackage* Package = CreatePackage(*(TEXT("/Game/MaterialTests/") + Name));
		TArray<UMaterialFunction*> Functions;
		for (int32 Index = 0; Index < Calls.Num(); ++Index)
		{
			Functions.Add(NewObject<UMaterialFunction>(Package, *FString::Printf(TEXT("MF_%d"), Index), RF_Public | RF_Standalone));
			Add<UMaterialExpressionFunctionOutput>(Functions.Last());
		}
		for (int32 Index = 0; Index < Calls.Num(); ++Index)
		{
			for (int32 Called : Calls[Index])
			{
				UMaterialExpressionMaterialFunctionCall* Call = Add<UMaterialExpressionMaterialFunctionCall>(Functions[Index]);
				Call->SetMaterialFunction(Functions[Called]);
				UMaterialExpressionFunctionOutput* Output = Cast<UMaterialExpressionFunctionOutput>(Functions[Index]->FunctionExpressions[0]);
				if (!Output->A.Expression) { Wire(Output->A, Call); }
			}
		}
		return Functions;
	}

	FString FunctionNames(const TArray<UMaterialFunctionInterface*>& Functions)
	{
		TArray<FString> Names;
		for (const UMaterialFunctionInterface* Function : Functions) { Names.Add(Function->GetName()); }
		return FString::Join(Names, TEXT(","));
	}

	TMap<FString, TArray<TRefCountPtr<FMaterialShaderMap>>> Compile(UMaterialInterface* Interface, EShaderPlatform Platform = SP_PCD3D_SM5)
	{
		TMap<FString, TArray<TRefCountPtr<FMaterialShaderMap>>> Maps;
		UMaterial::CompileMaterialsForRemoteRecompile({ Interface }, Platform, GetTargetPlatformManagerRef().FindTargetPlatform(TEXT("WindowsEditor")), Maps);
		return Maps;
	}
}

TEST(MaterialExpressions, InputsAreTheReflectedInputPropertiesInOrderUnlessTheClassListsItsOwn)
{
	UMaterial* Material = NewMaterial(TEXT("M_Inputs"));
	EXPECT_EQ(InputNames(Add<UMaterialExpressionMultiply>(Material)), TEXT("A,B"));
	EXPECT_EQ(InputNames(Add<UMaterialExpressionTextureSample>(Material)), TEXT("Coordinates,TextureObject,MipLevel"));
	EXPECT_EQ(InputNames(Add<UMaterialExpressionStaticSwitchParameter>(Material)), TEXT("True,False"));
	EXPECT_EQ(InputNames(Add<UMaterialExpressionQualitySwitch>(Material)), TEXT("Default,Low,High,Medium,Epic"));
	UMaterialExpressionSetMaterialAttributes* Set = Add<UMaterialExpressionSetMaterialAttributes>(Material);
	Set->AttributeSetTypes.Add(FMaterialAttributeDefinitionMap::GetID(MP_Normal));
	Set->Inputs.Add(FExpressionInput());
	EXPECT_EQ(InputNames(Set), TEXT("Attr,Normal"));
	EXPECT_EQ(Add<UMaterialExpressionConstant>(Material)->GetInputs().Num(), 0);
}

TEST(MaterialExpressions, TracingPassesRerouteChainsAndEndsALoopWithAWarning)
{
	UMaterial* Material = NewMaterial(TEXT("M_Trace"));
	UMaterialExpressionTextureSample* Sample = Add<UMaterialExpressionTextureSample>(Material);
	UMaterialExpressionReroute* First = Add<UMaterialExpressionReroute>(Material);
	UMaterialExpressionReroute* Second = Add<UMaterialExpressionReroute>(Material);
	Wire(First->Input, Sample, 2);
	Wire(Second->Input, First);
	FExpressionInput Input;
	Wire(Input, Second);
	const FExpressionInput Traced = Input.GetTracedInput();
	EXPECT_EQ(Traced.Expression, Sample);
	EXPECT_EQ(Traced.OutputIndex, 2) << "the G channel of the sample, not the reroute's output";

	Wire(First->Input, Second);
	FTestLogCapture Log;
	EXPECT_EQ(Input.GetTracedInput().Expression, nullptr);
	ASSERT_EQ(Log.Lines.Num(), 1);
	EXPECT_EQ(Log.Lines[0].Category, TEXT("LogMaterial"));
	EXPECT_EQ(Log.Lines[0].Verbosity, ELogVerbosity::Warning);
}

TEST(MaterialAttributes, EveryPropertyHasAGuidThatLeadsBack)
{
	for (int32 Property = 0; Property < MP_MAX; ++Property)
	{
		EXPECT_EQ(FMaterialAttributeDefinitionMap::GetProperty(FMaterialAttributeDefinitionMap::GetID((EMaterialProperty)Property)), Property);
	}
	EXPECT_NE(FMaterialAttributeDefinitionMap::GetID(MP_BaseColor), FMaterialAttributeDefinitionMap::GetID(MP_Normal));
	EXPECT_EQ(FMaterialAttributeDefinitionMap::GetProperty(FGuid(1, 2, 3, 4)), MP_MAX);
}

TEST(MaterialTranslation, TheHlslHasAStatementPerReachedExpressionAndAssignsTheConnectedProperties)
{
	FDemo Demo = MakeDemo(TEXT("M_Translate"));
	const FMaterialTranslation Translation = Translate(Demo.Material);
	ASSERT_TRUE(Translation.bSuccess) << *FString::Join(Translation.Errors, TEXT("; "));
	EXPECT_TRUE(Translation.PixelFunction.Contains(TEXT("Texture2D Material_Texture2D_0;\nSamplerState Material_Texture2D_0Sampler;\n")));
	EXPECT_TRUE(Translation.PixelFunction.Contains(TEXT("void CalcPixelMaterialInputs(")));
	EXPECT_TRUE(Translation.PixelFunction.Contains(TEXT("Material_Texture2D_0.Sample(Material_Texture2D_0Sampler, ")));
	EXPECT_TRUE(Translation.PixelFunction.Contains(TEXT("\tMaterialFloat Local")));
	EXPECT_TRUE(Translation.PixelFunction.Contains(TEXT(" * ")));
	EXPECT_TRUE(Translation.PixelFunction.Contains(TEXT("\tPixelMaterialInputs.BaseColor = ")));
	EXPECT_TRUE(Translation.PixelFunction.Contains(TEXT("\tPixelMaterialInputs.Roughness = ")));
	EXPECT_FALSE(Translation.PixelFunction.Contains(TEXT("PixelMaterialInputs.Metallic")));
	EXPECT_FALSE(Translation.VertexFunction.Contains(TEXT("VertexMaterialInputs.")));
	EXPECT_EQ(Translation.Textures.Num(), 1);
	EXPECT_EQ(Translation.Expressions.Num(), 4);

	Demo.Switch->DefaultValue = false;
	const FMaterialTranslation Unswitched = Translate(Demo.Material);
	EXPECT_FALSE(Unswitched.PixelFunction.Contains(TEXT(" * "))) << "the switch's False side skips the multiply";
	EXPECT_EQ(Unswitched.Expressions.Num(), 2);

	Wire(Demo.Material->WorldPositionOffset, Demo.Tint);
	EXPECT_TRUE(Translate(Demo.Material).VertexFunction.Contains(TEXT("\tVertexMaterialInputs.WorldPositionOffset = ((MaterialFloat3)Local")));
}

TEST(MaterialTranslation, BrokenGraphsFailWithTheCompilersMessages)
{
	const struct
	{
		const TCHAR* Case;
		TFunction<void(FDemo&)> Break;
		const TCHAR* Error;
	} Cases[] = {
		{ TEXT("no texture"), [](FDemo& Demo) { Demo.Sample->Texture = nullptr; }, TEXT("Missing input texture") },
		{ TEXT("switch side unconnected"), [](FDemo& Demo) { Demo.Switch->A.Expression = nullptr; }, TEXT("Missing True input") },
		{ TEXT("loop"), [](FDemo& Demo) { Wire(Demo.Multiply->B, Demo.Switch); }, TEXT("The graph loops back into ") },
		{ TEXT("output beyond the source's"), [](FDemo& Demo) { Wire(Demo.Material->Roughness, Demo.Sample, 9); }, TEXT(" has no output 9") },
		{ TEXT("texture into a float"), [](FDemo& Demo) { Wire(Demo.Material->Metallic, Add<UMaterialExpressionTextureObject>(Demo.Material)); }, TEXT("Requires valid texture") },
	};
	for (const auto& Case : Cases)
	{
		FDemo Demo = MakeDemo(*(FString(TEXT("M_Broken_")) + FString(Case.Case).Replace(TEXT(" "), TEXT("_")).Replace(TEXT("'"), TEXT(""))));
		Case.Break(Demo);
		const FMaterialTranslation Translation = Translate(Demo.Material);
		EXPECT_FALSE(Translation.bSuccess) << Case.Case;
		EXPECT_TRUE(FString::Join(Translation.Errors, TEXT("|")).Contains(Case.Error)) << Case.Case << ": " << *FString::Join(Translation.Errors, TEXT("|"));
	}
}

TEST(MaterialTranslation, ReferencedExpressionsFollowTheStaticSwitchesAndCountRerouteKnots)
{
	FDemo Demo = MakeDemo(TEXT("M_Referenced"));
	UMaterialExpressionReroute* Knot = Add<UMaterialExpressionReroute>(Demo.Material);
	Wire(Knot->Input, Demo.Sample, 1);
	Wire(Demo.Material->Roughness, Knot);
	Add<UMaterialExpressionConstant>(Demo.Material);
	TArray<UMaterialExpression*> Referenced;
	Demo.Material->GetAllReferencedExpressions(Referenced, nullptr, ERHIFeatureLevel::SM5);
	EXPECT_EQ(Referenced.Num(), 5);
	EXPECT_TRUE(Referenced.Contains(Knot));

	FStaticParameterSet Off;
	Demo.Material->GetStaticParameterValues(Off);
	Off.StaticSwitchParameters[0].Value = false;
	Referenced.Reset();
	Demo.Material->GetAllReferencedExpressions(Referenced, &Off, ERHIFeatureLevel::SM5);
	EXPECT_EQ(Referenced.Num(), 3) << "sample, switch and knot";

	FTestLogCapture Log;
	Referenced.Reset();
	Demo.Material->GetAllReferencedExpressions(Referenced, nullptr, ERHIFeatureLevel::SM4_REMOVED);
	EXPECT_TRUE(Referenced.IsEmpty());
	EXPECT_EQ(Log.Lines.Num(), 1);
}

TEST(MaterialShaderMaps, OneMapPerDistinctQualityLevelWithShadersPerVertexFactory)
{
	FDemo Demo = MakeDemo(TEXT("M_Shaders"));
	TMap<FString, TArray<TRefCountPtr<FMaterialShaderMap>>> Maps = Compile(Demo.Material);
	ASSERT_EQ(Maps.Num(), 1);
	const TArray<TRefCountPtr<FMaterialShaderMap>>& Own = *Maps.Find(Demo.Material->GetPathName());
	ASSERT_EQ(Own.Num(), 1);
	TMap<FShaderId, FShader*> Shaders;
	Own[0]->GetShaderList(Shaders);
	ASSERT_EQ(Shaders.Num(), 3);
	for (const TPair<FShaderId, FShader*>& Entry : Shaders)
	{
		EXPECT_STREQ(Entry.Key.VFType->GetName(), TEXT("FLocalVertexFactory"));
		EXPECT_GT(Entry.Value->GetNumInstructions(), 0u);
		EXPECT_GT(Entry.Value->GetCodeSize(), 0u);
		EXPECT_EQ(Entry.Value->GetNumTextureSamplers(), Entry.Value->GetFrequency() == SF_Pixel ? 1u : 0u) << Entry.Key.Type->GetName();
	}

	// A quality switch whose Low input differs: Low gets a map of its own.
	UMaterialExpressionQualitySwitch* Quality = Add<UMaterialExpressionQualitySwitch>(Demo.Material);
	Wire(Quality->Default, Demo.Switch);
	Wire(Quality->Inputs[EMaterialQualityLevel::Low], Demo.Sample);
	Wire(Demo.Material->BaseColor, Quality);
	Demo.Material->bUsedWithSkeletalMesh = true;
	Maps = Compile(Demo.Material);
	const TArray<TRefCountPtr<FMaterialShaderMap>>& Switched = *Maps.Find(Demo.Material->GetPathName());
	ASSERT_EQ(Switched.Num(), 2);
	EXPECT_EQ(Switched[0]->GetQualityLevel(), EMaterialQualityLevel::Low);
	EXPECT_EQ(Switched[1]->GetQualityLevel(), EMaterialQualityLevel::High);
	EXPECT_EQ(Switched[1]->GetShaderNum(), 6) << "the skinned vertex factory too";
	EXPECT_LT(Switched[0]->ToString().Len() > 0 ? 0 : 1, 1);

	Maps = Compile(Demo.Material, SP_VULKAN_ES3_1_ANDROID);
	TMap<FShaderId, FShader*> Mobile;
	(*Maps.Find(Demo.Material->GetPathName()))[0]->GetShaderList(Mobile);
	EXPECT_STREQ(Mobile.begin()->Key.Type->GetName(), TEXT("TMobileBasePassVSFNoLightMapPolicy"));
}

TEST(MaterialShaderMaps, NothingIsCompiledWithoutATargetPlatform)
{
	FDemo Demo = MakeDemo(TEXT("M_NoTarget"));
	FTestLogCapture Log;
	TMap<FString, TArray<TRefCountPtr<FMaterialShaderMap>>> Maps;
	UMaterial::CompileMaterialsForRemoteRecompile({ Demo.Material }, SP_PCD3D_SM5, nullptr, Maps);
	EXPECT_EQ(Maps.Num(), 0);
	EXPECT_EQ(Log.Lines.Num(), 1);
	ITargetPlatformManagerModule& Manager = GetTargetPlatformManagerRef();
	Manager.SetInstalledPlatforms({ TEXT("Windows") });
	EXPECT_EQ(Manager.FindTargetPlatform(TEXT("WindowsEditor")), nullptr);
	EXPECT_NE(Manager.FindTargetPlatform(TEXT("windows")), nullptr);
	Manager.SetInstalledPlatforms({ TEXT("WindowsEditor"), TEXT("Windows"), TEXT("LinuxEditor"), TEXT("Linux"), TEXT("MacEditor"), TEXT("Mac"), TEXT("Android"), TEXT("IOS"), TEXT("TVOS") });
	EXPECT_EQ(Manager.GetTargetPlatforms().Num(), 9);
}

TEST(MaterialInstances, OverriddenSwitchesAreKeptAndChooseTheInstancesSide)
{
	FDemo Demo = MakeDemo(TEXT("M_Parent"));
	UMaterialInstanceConstant* Instance = NewObject<UMaterialInstanceConstant>(CreatePackage(TEXT("/Game/MaterialTests/MI_Child")), TEXT("MI_Child"), RF_Public | RF_Standalone);
	Instance->SetParentEditorOnly(Demo.Material);
	EXPECT_EQ(Instance->GetMaterial(), Demo.Material);
	FStaticParameterSet Parameters;
	Instance->GetStaticParameterValues(Parameters);
	ASSERT_EQ(Parameters.StaticSwitchParameters.Num(), 1);
	EXPECT_TRUE(Parameters.StaticSwitchParameters[0].Value);
	EXPECT_FALSE(Parameters.StaticSwitchParameters[0].bOverride);

	Instance->UpdateStaticPermutation(Parameters);
	EXPECT_TRUE(Instance->GetStaticParameters().StaticSwitchParameters.IsEmpty()) << "only overrides are kept";
	Parameters.StaticSwitchParameters[0].Value = false;
	Parameters.StaticSwitchParameters[0].bOverride = true;
	Instance->UpdateStaticPermutation(Parameters);
	ASSERT_EQ(Instance->GetStaticParameters().StaticSwitchParameters.Num(), 1);
	EXPECT_EQ(Instance->EditNotifications, TArray<FString>({ TEXT("UpdateStaticPermutation"), TEXT("UpdateStaticPermutation") }));
	EXPECT_FALSE(Translate(Instance).PixelFunction.Contains(TEXT(" * ")));
	EXPECT_TRUE(Translate(Demo.Material).PixelFunction.Contains(TEXT(" * ")));

	UMaterialInstanceConstant* Orphan = NewObject<UMaterialInstanceConstant>(GetTransientPackage());
	EXPECT_EQ(Orphan->GetMaterial(), nullptr);
	EXPECT_EQ(Orphan->GetMaterialResource(ERHIFeatureLevel::SM5), nullptr);
	Orphan->Parent = Orphan;
	EXPECT_EQ(Orphan->GetMaterial(), nullptr) << "a parent chain that loops";
}

// A long chain of instances resolves to its base material, takes each switch from the nearest
// instance that overrides it, and loses its base (and the parents' values) where it loops.
TEST(MaterialInstances, LongChainsTakeTheNearestOverrideAndLoopingChainsHaveNoBase)
{
	FDemo Demo = MakeDemo(TEXT("M_LongChain"));
	constexpr int32 Count = 50000;
	TArray<UMaterialInstanceConstant*> Chain;
	UMaterialInterface* Parent = Demo.Material;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		UMaterialInstanceConstant* Instance = NewObject<UMaterialInstanceConstant>(GetTransientPackage(), *FString::Printf(TEXT("MI_Long%d"), Index));
		Instance->SetParentEditorOnly(Parent);
		Chain.Add(Instance);
		Parent = Instance;
	}
	const auto Override = [](UMaterialInstance* Instance, bool bValue)
	{
		FStaticParameterSet Parameters;
		Instance->GetStaticParameterValues(Parameters);
		Parameters.StaticSwitchParameters[0].Value = bValue;
		Parameters.StaticSwitchParameters[0].bOverride = true;
		Instance->UpdateStaticPermutation(Parameters);
	};
	Override(Chain[10], false);
	Override(Chain[Count / 2], true);
	Override(Chain[Count / 2 + 1], false);

	struct FCase
	{
		int32 Instance;
		bool bValue;
		bool bOverride;
		bool bOwnOverride;
	};
	const FCase Cases[] = { { 0, true, false, false }, { 10, false, true, true }, { 11, false, true, false }, { Count / 2, true, true, true }, { Count - 1, false, true, false } };
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Instance);
		UMaterialInstanceConstant* Instance = Chain[Case.Instance];
		EXPECT_EQ(Instance->GetMaterial(), Demo.Material);
		FStaticParameterSet Parameters;
		Instance->GetStaticParameterValues(Parameters);
		ASSERT_EQ(Parameters.StaticSwitchParameters.Num(), 1);
		EXPECT_EQ(Parameters.StaticSwitchParameters[0].Value, Case.bValue);
		EXPECT_EQ(Parameters.StaticSwitchParameters[0].bOverride, Case.bOverride);
		bool bValue = !Case.bValue;
		FGuid Guid;
		EXPECT_TRUE(Instance->GetStaticSwitchParameterValue(FMaterialParameterInfo(TEXT("UseTint")), bValue, Guid));
		EXPECT_EQ(bValue, Case.bValue);
		EXPECT_EQ(Instance->GetStaticSwitchParameterValue(FMaterialParameterInfo(TEXT("UseTint")), bValue, Guid, false, false), Case.bOwnOverride);
	}

	// The chain loops: no base, and only an instance's own override counts.
	Chain[0]->SetParentEditorOnly(Chain[Count - 1]);
	for (int32 Index : { 0, 10, Count - 1 })
	{
		SCOPED_TRACE(Index);
		EXPECT_EQ(Chain[Index]->GetMaterial(), nullptr);
		FStaticParameterSet Parameters;
		Chain[Index]->GetStaticParameterValues(Parameters);
		EXPECT_TRUE(Parameters.StaticSwitchParameters.IsEmpty());
		bool bValue = true;
		FGuid Guid;
		EXPECT_EQ(Chain[Index]->GetStaticSwitchParameterValue(FMaterialParameterInfo(TEXT("UseTint")), bValue, Guid), Index == 10);
		EXPECT_EQ(Chain[Index]->GetMaterialResource(ERHIFeatureLevel::SM5), nullptr);
	}
}

TEST(MaterialAssets, AMaterialSavesAndLoadsWithItsGraph)
{
	TestProject::Reset();
	FDemo Demo = MakeDemo(TEXT("M_Saved"));
	const FString SourceBefore = Translate(Demo.Material).Source;
	UPackage* Package = Demo.Material->GetOutermost();
	FString Filename;
	ASSERT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(Package->GetName(), Filename, FPackageName::GetAssetPackageExtension()));
	ASSERT_TRUE(UPackage::SavePackage(Package, Demo.Material, RF_Standalone, *Filename));
	ForEachObjectWithOuter(Package, [](UObject* Object) { Object->MarkAsGarbage(); });
	Package->MarkAsGarbage();
	CollectGarbage();
	ASSERT_EQ(FindPackage(nullptr, TEXT("/Game/MaterialTests/M_Saved")), nullptr);

	UPackage* Loaded = LoadPackage(nullptr, TEXT("/Game/MaterialTests/M_Saved"), 0);
	ASSERT_NE(Loaded, nullptr);
	UMaterial* Material = FindObject<UMaterial>(Loaded, TEXT("M_Saved"));
	ASSERT_NE(Material, nullptr);
	ASSERT_EQ(Material->Expressions.Num(), 4);
	const UMaterialExpressionStaticSwitchParameter* Switch = Cast<UMaterialExpressionStaticSwitchParameter>(Material->Expressions[3]);
	ASSERT_NE(Switch, nullptr);
	EXPECT_EQ(Switch->ParameterName, FName(TEXT("UseTint")));
	EXPECT_TRUE(Switch->DefaultValue);
	EXPECT_EQ(Material->BaseColor.Expression, Switch);
	EXPECT_EQ(Material->Roughness.OutputIndex, 1);
	const UMaterialExpressionTextureSample* Sample = Cast<UMaterialExpressionTextureSample>(Material->Expressions[0]);
	ASSERT_NE(Sample, nullptr);
	ASSERT_NE(Sample->Texture, nullptr);
	EXPECT_EQ(Sample->Texture->GetName(), TEXT("T_Bricks"));
	EXPECT_EQ(Sample->Outputs.Num(), 6);
	EXPECT_EQ(Translate(Material).Source, SourceBefore);
}

TEST(MaterialFunctions, DependentFunctionsAreListedOnceCalledFirstWhereverCallsLoop)
{
	const struct
	{
		const TCHAR* Case;
		TArray<TArray<int32>> Calls;
		const TCHAR* Dependents;
	} Cases[] = {
		{ TEXT("Itself"), { { 0 } }, TEXT("") },
		{ TEXT("EachOther"), { { 1 }, { 0 } }, TEXT("MF_1") },
		{ TEXT("Ring"), { { 1 }, { 2 }, { 0 } }, TEXT("MF_2,MF_1") },
		{ TEXT("Diamond"), { { 1, 2 }, { 3 }, { 3 }, {} }, TEXT("MF_3,MF_1,MF_2") },
	};
	for (const auto& Case : Cases)
	{
		const TArray<UMaterialFunction*> Functions = MakeCallingFunctions(FString(TEXT("MF_Dependents")) + Case.Case, Case.Calls);
		TArray<UMaterialFunctionInterface*> Dependents;
		Functions[0]->GetDependentFunctions(Dependents);
		EXPECT_EQ(FunctionNames(Dependents), Case.Dependents) << Case.Case;
		TArray<UMaterialExpression*> Expressions;
		Functions[0]->GetAllExpressionsOfType<UMaterialExpression>(Expressions);
		int32 Listed = Functions[0]->FunctionExpressions.Num();
		for (const UMaterialFunctionInterface* Dependent : Dependents) { Listed += Dependent->GetFunctionExpressions()->Num(); }
		EXPECT_EQ(Expressions.Num(), Listed) << Case.Case << ": each function's expressions once";
	}
}

TEST(MaterialFunctions, LongCallChainsTranslateAndCallsThatLoopFailWithTheCompilersMessage)
{
	// Twenty thousand functions, each calling the next; the last one's output is a constant.
	constexpr int32 Count = 20000;
	TArray<TArray<int32>> Calls;
	for (int32 Index = 0; Index < Count; ++Index) { Calls.Add(Index + 1 < Count ? TArray<int32>({ Index + 1 }) : TArray<int32>()); }
	const TArray<UMaterialFunction*> Chain = MakeCallingFunctions(TEXT("MF_LongChain"), Calls);
	Wire(Cast<UMaterialExpressionFunctionOutput>(Chain.Last()->FunctionExpressions[0])->A, Add<UMaterialExpressionConstant>(Chain.Last()));
	TArray<UMaterialFunctionInterface*> Dependents;
	Chain[0]->GetDependentFunctions(Dependents);
	ASSERT_EQ(Dependents.Num(), Count - 1);
	EXPECT_EQ(Dependents[0], Chain.Last());

	UMaterial* Material = NewMaterial(TEXT("M_LongCallChain"));
	UMaterialExpressionMaterialFunctionCall* Call = Add<UMaterialExpressionMaterialFunctionCall>(Material);
	ASSERT_TRUE(Call->SetMaterialFunction(Chain[0]));
	Wire(Material->Metallic, Call);
	const FMaterialTranslation Translation = Translate(Material);
	ASSERT_TRUE(Translation.bSuccess) << *FString::Join(Translation.Errors, TEXT("; "));
	EXPECT_EQ(Translation.Expressions.Num(), 2 * Count + 1) << "every call and output, the constant and the material's call";
	EXPECT_TRUE(Translation.PixelFunction.Contains(TEXT("PixelMaterialInputs.Metallic = Local0;")));

	const TArray<UMaterialFunction*> Looping = MakeCallingFunctions(TEXT("MF_LoopingCalls"), { { 1 }, { 0 } });
	UMaterial* LoopingMaterial = NewMaterial(TEXT("M_LoopingCalls"));
	UMaterialExpressionMaterialFunctionCall* LoopingCall = Add<UMaterialExpressionMaterialFunctionCall>(LoopingMaterial);
	ASSERT_TRUE(LoopingCall->SetMaterialFunction(Looping[0]));
	Wire(LoopingMaterial->Metallic, LoopingCall);
	const FMaterialTranslation Failed = Translate(LoopingMaterial);
	EXPECT_FALSE(Failed.bSuccess);
	EXPECT_TRUE(FString::Join(Failed.Errors, TEXT("|")).Contains(TEXT(" calls itself"))) << *FString::Join(Failed.Errors, TEXT("|"));
}

TEST(MaterialTranslation, DeepGraphsTranslateWithEveryLocalMadeBeforeItIsRead)
{
	// Fifty thousand additions into Base Color; a reroute chain as long into Roughness.
	constexpr int32 Count = 50000;
	UMaterial* Material = NewMaterial(TEXT("M_DeepChain"));
	Wire(Material->BaseColor, AddChain(Material, nullptr, Count));
	Wire(Material->Roughness, RerouteChain(Material, Add<UMaterialExpressionConstant>(Material), Count));
	const FMaterialTranslation Translation = Translate(Material);
	ASSERT_TRUE(Translation.bSuccess) << *FString::Join(Translation.Errors, TEXT("; "));
	EXPECT_EQ(Translation.Expressions.Num(), 2 * Count + 1) << "every addition and knot, and the constant";
	EXPECT_EQ(LocalReadBeforeItIsMade(Translation.PixelFunction), TEXT(""));

	// Deep on both sides of a function call: the call's input and the function's own graph.
	UMaterialFunction* Function = NewFunction(TEXT("MF_DeepInside"));
	UMaterialExpressionFunctionInput* Input = Add<UMaterialExpressionFunctionInput>(Function);
	Input->InputType = 0;
	Wire(Add<UMaterialExpressionFunctionOutput>(Function)->A, AddChain(Function, Input, 3000));
	UMaterial* Calling = NewMaterial(TEXT("M_DeepAroundACall"));
	UMaterialExpressionMaterialFunctionCall* Call = Add<UMaterialExpressionMaterialFunctionCall>(Calling);
	ASSERT_TRUE(Call->SetMaterialFunction(Function));
	Wire(Call->FunctionInputs[0].Input, AddChain(Calling, nullptr, 3000));
	Wire(Calling->Metallic, AddChain(Calling, Call, 3000));
	const FMaterialTranslation AroundACall = Translate(Calling);
	ASSERT_TRUE(AroundACall.bSuccess) << *FString::Join(AroundACall.Errors, TEXT("; "));
	EXPECT_EQ(AroundACall.Expressions.Num(), 9003) << "three chains, the input, the output and the call";
	EXPECT_EQ(LocalReadBeforeItIsMade(AroundACall.PixelFunction), TEXT(""));

	// A loop longer than any nesting the translator allows itself is still found.
	UMaterial* Looping = NewMaterial(TEXT("M_DeepLoop"));
	UMaterialExpressionAdd* First = Add<UMaterialExpressionAdd>(Looping);
	UMaterialExpressionAdd* Last = AddChain(Looping, First, 5000);
	Wire(First->A, Last);
	Wire(Looping->BaseColor, Last);
	const FMaterialTranslation Loop = Translate(Looping);
	EXPECT_FALSE(Loop.bSuccess);
	EXPECT_TRUE(FString::Join(Loop.Errors, TEXT("|")).StartsWith(TEXT("The graph loops back into "))) << *FString::Join(Loop.Errors, TEXT("|"));
	EXPECT_EQ(Loop.Errors.Num(), 1);
}
