// The material library's texts: JSON reports, log trees, shader-map reports and HLSL; the
// material editor's selection; static switches and the shading model.
#include "PythonInterface/PythonMaterialLib.h"
#include "Editor.h"
#include "IMaterialEditor.h"
#include "Interfaces/ITargetPlatformManagerModule.h"
#include "MaterialGraph/MaterialGraph.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "MaterialGraph/MaterialGraphNode_Comment.h"
#include "MaterialGraph/MaterialGraphNode_Root.h"
#include "MaterialTestGraphs.h"
#include "MaterialShared.h"
#include "Materials/MaterialExpressionComment.h"
#include "Materials/MaterialExpressionConstant3Vector.h"
#include "Materials/MaterialExpressionFunctionOutput.h"
#include "Materials/MaterialExpressionGetMaterialAttributes.h"
#include "Materials/MaterialExpressionReroute.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "Materials/MaterialExpressionQualitySwitch.h"
#include "Materials/MaterialExpressionSetMaterialAttributes.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Misc/FileHelper.h"
#include "Modules/ModuleManager.h"
#include "Serialization/JsonSerializer.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>

using namespace MaterialTestGraphs;

namespace
{
	// Reads a golden file from the fixtures' Materials folder; a missing file leaves the text
	// empty, which then fails the comparison.
	FString Fixture(const TCHAR* Name)
	{
		FString Text;
		FFileHelper::LoadFileToString(Text, *(FString(KESTRIX_FIXTURES_DIR) + TEXT("/Materials/") + Name));
		return Text;
	}

	// Only lines of the VadadiDO category at the given verbosity, so engine messages do not upset
	// exact comparisons.
	TArray<FString> Texts(const FTestLogCapture& Log, ELogVerbosity::Type Verbosity = ELogVerbosity::Log)
	{
		return Log.Texts(TEXT("VadadiDO"), Verbosity);
	}

	// Null when the text is not valid JSON, which the tests check with IsValid before use.
	TSharedPtr<FJsonObject> ParseJson(const FString& Text)
	{
		TSharedPtr<FJsonObject> Object;
		FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Object);
		return Object;
	}

	// Keys in the order the object holds them; the key-order assertions depend on this order.
	TArray<FString> Keys(const TSharedPtr<FJsonObject>& Object)
	{
		TArray<FString> Names;
		for (const auto& Entry : Object->Values) { Names.Add(Entry.Key); }
		return Names;
	}

	// An editor engine with its subsystems, and the material editor module, for the selection tests.
	class MaterialEditorSelection : public ::testing::Test
	{
	protected:
		// Stands up its own rooted UEditorEngine and loads the material editor module, so opening
		// a material gives a material editor; GEditor is saved for TearDown.
		void SetUp() override
		{
			SavedEditor = GEditor;
			GEditor = NewObject<UEditorEngine>();
			GEditor->AddToRoot();
			FModuleManager::Get().LoadModule(TEXT("MaterialEditor"));
		}

		// Closes every asset editor before restoring GEditor, then unloads the material editor and
		// main frame modules.
		void TearDown() override
		{
			Subsystem()->CloseAllAssetEditors();
			GEditor->RemoveFromRoot();
			GEditor = SavedEditor;
			FModuleManager::Get().UnloadModule(TEXT("MaterialEditor"));
			FModuleManager::Get().UnloadModule(TEXT("MainFrame"));
		}

		static UAssetEditorSubsystem* Subsystem() { return GEditor->GetEditorSubsystem<UAssetEditorSubsystem>(); }

		// Opens the asset and casts its editor; materials and functions both open in the material
		// editor here.
		static IMaterialEditor* Open(UObject* Asset)
		{
			EXPECT_TRUE(Subsystem()->OpenEditorForAsset(Asset));
			return static_cast<IMaterialEditor*>(Subsystem()->FindEditorForAsset(Asset, false));
		}

		// Scans the graph for the node that shows an expression or a comment box; null when no
		// node shows it.
		static UObject* NodeOf(const IMaterialEditor* Editor, const UObject* Shown)
		{
			for (UEdGraphNode* Node : Editor->GetMaterialGraph()->Nodes)
			{
				const UMaterialGraphNode* ExpressionNode = Cast<UMaterialGraphNode>(Node);
				const UMaterialGraphNode_Comment* CommentNode = Cast<UMaterialGraphNode_Comment>(Node);
				if ((ExpressionNode && ExpressionNode->MaterialExpression == Shown) || (CommentNode && CommentNode->MaterialExpressionComment == Shown)) { return Node; }
			}
			return nullptr;
		}

		UEditorEngine* SavedEditor = nullptr;
	};
}

TEST(PythonMaterialLibReports, TheMaterialReportMatchesItsGoldenText)
{
	// One constant with a fixed GUID and a named comment, so the report text is stable enough to
	// compare with the golden file.
	UMaterial* Material = NewMaterial(TEXT("M_Report"));
	UMaterialExpressionConstant* Constant = Add<UMaterialExpressionConstant>(Material, 10, -20);
	Constant->R = 0.25f;
	Constant->MaterialExpressionGuid = FGuid(1, 2, 3, 4);
	Wire(Material->Metallic, Constant);
	UMaterialExpressionComment* Comment = NewObject<UMaterialExpressionComment>(Material, TEXT("Note"));
	Comment->Text = TEXT("Shiny");
	Material->EditorComments.Add(Comment);
	// With both flags true, the report matches the golden file exactly and uses line feeds only.
	const FString Report = UPythonMaterialLib::GetMaterialContent(Material, true, true);
	EXPECT_FALSE(Report.Contains(TEXT("\r")));
	EXPECT_EQ(Report, Fixture(TEXT("MaterialReport.json"))) << *Report;

	// With both flags false, every non-transient property appears, such as
	// MaterialExpressionEditorX and BaseColor, and the Comments key is left out.
	const FString Everything = UPythonMaterialLib::GetMaterialContent(Material, false, false);
	EXPECT_TRUE(Everything.Contains(TEXT("\"Name\": \"MaterialExpressionEditorX\"")));
	EXPECT_TRUE(Everything.Contains(TEXT("\"Name\": \"BaseColor\"")));
	EXPECT_FALSE(Everything.Contains(TEXT("\"Name\": \"GraphNode\""))) << "transient properties stay out";
	EXPECT_FALSE(Everything.Contains(TEXT("\"Comments\"")));
	// Even a material without comments keeps an empty Comments array when both flags are true.
	EXPECT_TRUE(UPythonMaterialLib::GetMaterialContent(NewMaterial(TEXT("M_Bare")), true, true).Contains(TEXT("\"Comments\": []")));
}

namespace
{
	// Every expression's GUIDs fixed, so that a report's text does not change from run to run.
	void FixGuids(const TArray<UMaterialExpression*>& Expressions)
	{
		// GUIDs come from the position, (Index + 1, 0, 0, 7), so the same list always gets the
		// same GUIDs; null entries are skipped but still take an index.
		for (int32 Index = 0; Index < Expressions.Num(); ++Index)
		{
			if (!Expressions[Index]) { continue; }
			Expressions[Index]->MaterialExpressionGuid = FGuid(Index + 1, 0, 0, 7);
			// Static switch parameters carry a second GUID, given a last part of 8 so it differs
			// from the expression GUID.
			if (UMaterialExpressionStaticSwitchParameter* Switch = Cast<UMaterialExpressionStaticSwitchParameter>(Expressions[Index])) { Switch->ExpressionGUID = FGuid(Index + 1, 0, 0, 8); }
		}
	}

	// A comment box whose text needs every kind of escape JSON has.
	UMaterialExpressionComment* EscapedComment(UObject* Outer, const TCHAR* Name)
	{
		UMaterialExpressionComment* Comment = NewObject<UMaterialExpressionComment>(Outer, Name);
		Comment->MaterialExpressionGuid = FGuid(9, 0, 0, 7);
		// Quotes, backslashes, a newline, a tab, a control character and bytes above 0x7F, so the
		// golden text shows how each is escaped.
		Comment->Text = TEXT("Say \"hi\"\\ to C:\\Temp\n\tthen\x01 leave \xc3\xa9");
		return Comment;
	}

	// The demo graph with attribute expressions (one GUID listed twice), a null entry and an escaped comment.
	UMaterial* RichMaterial()
	{
		FDemo Demo = MakeDemo(TEXT("M_RichReport"));
		UMaterialExpressionSetMaterialAttributes* Set = Add<UMaterialExpressionSetMaterialAttributes>(Demo.Material, 100, 50);
		// Two attribute inputs, then the first attribute's GUID appended again to make a duplicate
		// entry.
		UPythonMaterialLib::AddInputAtExpressionSetMaterialAttributes(Set, TEXT("MP_BaseColor"));
		UPythonMaterialLib::AddInputAtExpressionSetMaterialAttributes(Set, TEXT("MP_Normal"));
		Set->AttributeSetTypes.Add(Set->AttributeSetTypes[0]);
		// Inputs[1] is the first attribute input; it is fed from the demo's Multiply.
		Wire(Set->Inputs[1], Demo.Multiply);
		UMaterialExpressionGetMaterialAttributes* Get = Add<UMaterialExpressionGetMaterialAttributes>(Demo.Material, 300, 50);
		UPythonMaterialLib::AddOutputAtExpressionGetMaterialAttributes(Get, TEXT("MP_Roughness"));
		Wire(Get->MaterialAttributes, Set);
		// A null expression here and a null comment below, so the golden texts fix how the report
		// treats null entries.
		Demo.Material->Expressions.Add(nullptr);
		Demo.Tint->Desc = TEXT("A \"rich\" tint");
		Demo.Material->EditorComments.Add(EscapedComment(Demo.Material, TEXT("Escaped")));
		Demo.Material->EditorComments.Add(nullptr);
		// Run last, after every expression is added, so each one gets its position-based GUID.
		FixGuids(Demo.Material->Expressions);
		return Demo.Material;
	}

	UMaterialFunction* RichFunction()
	{
		UMaterialFunction* Function = NewFunction(TEXT("MF_RichReport"));
		UMaterialExpressionFunctionOutput* Output = Add<UMaterialExpressionFunctionOutput>(Function, 200, 0);
		UMaterialExpressionMultiply* Multiply = Add<UMaterialExpressionMultiply>(Function, 100, 0);
		Wire(Multiply->A, Add<UMaterialExpressionConstant>(Function, 0, -50));
		Wire(Multiply->B, Add<UMaterialExpressionConstant3Vector>(Function, 0, 50));
		Wire(Output->A, Multiply);
		// Set by hand because FixGuids sets only MaterialExpressionGuid and switch GUIDs.
		Output->Id = FGuid(9, 0, 0, 9);
		Function->FunctionEditorComments.Add(EscapedComment(Function, TEXT("FunctionNote")));
		FixGuids(Function->FunctionExpressions);
		return Function;
	}
}

// The reports of graphs with every kind of entry, with each choice of flags, held byte for byte.
TEST(PythonMaterialLibReports, RichGraphReportsMatchTheirGoldenTexts)
{
	UMaterial* Material = RichMaterial();
	UMaterialFunction* Function = RichFunction();
	struct FCase { const TCHAR* Fixture; FString Report; };
	// Default flags, flags false and true, and the function report with false and true, each
	// compared case-sensitively with its own golden file.
	const FCase Cases[] = {
		{ TEXT("RichMaterialReport.json"), UPythonMaterialLib::GetMaterialContent(Material) },
		{ TEXT("RichMaterialReportEverything.json"), UPythonMaterialLib::GetMaterialContent(Material, false, true) },
		{ TEXT("RichFunctionReport.json"), UPythonMaterialLib::GetMaterialFunctionContent(Function, false, true) },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Case.Report.Equals(Fixture(Case.Fixture), ESearchCase::CaseSensitive)) << Case.Fixture << "\n" << *Case.Report;
	}
}

TEST(PythonMaterialLibReports, AttributeGuidsJoinEveryPropertyObjectAndIndicesMatchTheConnections)
{
	UMaterial* Material = NewMaterial(TEXT("M_AttributeReport"));
	// BaseColor, then Normal twice: the duplicate shows that property objects get one key per
	// distinct attribute GUID, not per entry.
	UMaterialExpressionSetMaterialAttributes* Set = Add<UMaterialExpressionSetMaterialAttributes>(Material);
	UPythonMaterialLib::AddInputAtExpressionSetMaterialAttributes(Set, TEXT("MP_BaseColor"));
	UPythonMaterialLib::AddInputAtExpressionSetMaterialAttributes(Set, TEXT("MP_Normal"));
	UPythonMaterialLib::AddInputAtExpressionSetMaterialAttributes(Set, TEXT("MP_Normal"));
	Wire(Set->Inputs[1], Add<UMaterialExpressionConstant3Vector>(Material));
	Wire(Material->MaterialAttributes, Set);
	const TSharedPtr<FJsonObject> Report = ParseJson(UPythonMaterialLib::GetMaterialContent(Material));
	ASSERT_TRUE(Report.IsValid());
	// With default flags there is no Comments key; the keys also keep this order.
	EXPECT_EQ(Keys(Report), TArray<FString>({ TEXT("MaterialRoot"), TEXT("PathName"), TEXT("Expressions"), TEXT("Connections") }));
	const TSharedPtr<FJsonObject> SetObject = Report->GetArrayField(TEXT("Expressions"))[0]->AsObject();
	EXPECT_EQ(SetObject->GetStringField(TEXT("Class")), TEXT("MaterialExpressionSetMaterialAttributes"));
	bool bSawContainer = false;
	for (const TSharedPtr<FJsonValue>& Property : SetObject->GetArrayField(TEXT("Properties")))
	{
		const TSharedPtr<FJsonObject> Entry = Property->AsObject();
		// Name, Value and CppType plus the two distinct GUIDs, BaseColor and Normal: five keys on
		// every property, not only on AttributeSetTypes.
		EXPECT_EQ(Keys(Entry).Num(), 5) << "Name, Value, CppType and one key per distinct GUID";
		// The GUID keys are the attribute IDs written as plain digits, each mapped to its
		// attribute name.
		EXPECT_EQ(Entry->GetStringField(FMaterialAttributeDefinitionMap::GetID(MP_Normal).ToString(EGuidFormats::Digits)), TEXT("MP_Normal"));
		EXPECT_EQ(Entry->GetStringField(FMaterialAttributeDefinitionMap::GetID(MP_BaseColor).ToString(EGuidFormats::Digits)), TEXT("MP_BaseColor"));
		if (Entry->GetStringField(TEXT("Name")) == TEXT("AttributeSetTypes"))
		{
			bSawContainer = true;
			EXPECT_EQ(Entry->GetStringField(TEXT("CppType")), TEXT("TArray")) << "a container's bare name";
		}
	}
	EXPECT_TRUE(bSawContainer);
	FString Listed;
	FString Reported;
	// Serialised the same way, the standalone property list and the report's Properties array must
	// give identical text.
	FJsonSerializer::Serialize(UPythonMaterialLib::PropertiesToJson(Set, true), TJsonWriterFactory<>::Create(&Listed));
	FJsonSerializer::Serialize(SetObject->GetArrayField(TEXT("Properties")), TJsonWriterFactory<>::Create(&Reported));
	EXPECT_EQ(Listed, Reported) << "PropertiesToJson gives the property objects the report writes";
	const TArray<TSharedPtr<FJsonValue>> Connections = Report->GetArrayField(TEXT("Connections"));
	// Set feeds the material's attributes, and the constant feeds Set; the constant is the second
	// expression, so index 1 feeds index 0 through the input reported as MP_BaseColor.
	ASSERT_EQ(Connections.Num(), 2);
	EXPECT_EQ(Connections[1]->AsObject()->GetNumberField(TEXT("LeftExpressionIndex")), 1);
	EXPECT_EQ(Connections[1]->AsObject()->GetNumberField(TEXT("RightExpressionIndex")), 0);
	EXPECT_EQ(Connections[1]->AsObject()->GetStringField(TEXT("RightExpressionInputName")), TEXT("MP_BaseColor"));
}

TEST(PythonMaterialLibReports, TheFunctionReportListsOwnExpressionsAndConnections)
{
	UMaterialFunction* Function = NewFunction(TEXT("MF_Report"));
	UMaterialExpressionFunctionOutput* Output = Add<UMaterialExpressionFunctionOutput>(Function);
	Wire(Output->A, Add<UMaterialExpressionConstant>(Function));
	const TSharedPtr<FJsonObject> Report = ParseJson(UPythonMaterialLib::GetMaterialFunctionContent(Function));
	ASSERT_TRUE(Report.IsValid());
	EXPECT_EQ(Keys(Report), TArray<FString>({ TEXT("Expressions"), TEXT("Connections") }));
	EXPECT_EQ(Keys(Report->GetArrayField(TEXT("Expressions"))[0]->AsObject()), TArray<FString>({ TEXT("Index"), TEXT("Name"), TEXT("PathName"), TEXT("Class"), TEXT("Properties") }));
	EXPECT_EQ(Report->GetArrayField(TEXT("Connections")).Num(), 1);

	FTestLogCapture Log;
	// A null function still gives the empty skeleton, tab-indented with line feeds, and logs two
	// warnings.
	EXPECT_EQ(UPythonMaterialLib::GetMaterialFunctionContent(nullptr), TEXT("{\n\t\"Expressions\": [],\n\t\"Connections\": []\n}"));
	EXPECT_EQ(Texts(Log, ELogVerbosity::Warning), TArray<FString>({ TEXT("Material Instance null"), TEXT("MaterialFunction null") }));
}

TEST(PythonMaterialLibLogs, TheMaterialTreeMatchesItsGoldenLines)
{
	FDemo Demo = MakeDemo(TEXT("M_Tree"));
	FTestLogCapture Log;
	// LogMat names the material at Warning and prints the tree at Log, one line per entry; the
	// lines joined by line feeds, plus a final one, must equal the golden file.
	UPythonMaterialLib::LogMat(Demo.Material);
	EXPECT_EQ(Texts(Log, ELogVerbosity::Warning), TArray<FString>({ TEXT("Material: /Game/MaterialTests/M_Tree.M_Tree") }));
	const FString Tree = FString::Join(Texts(Log), TEXT("\n")) + TEXT("\n");
	EXPECT_TRUE(Tree.Equals(Fixture(TEXT("MaterialTree.txt")), ESearchCase::CaseSensitive)) << *Tree;

	Log.Lines.Reset();
	// Removing the texture and wiring output 0 of the sample into Roughness makes a tree line
	// ending in ': Null'.
	Demo.Sample->Texture = nullptr;
	Wire(Demo.Material->Roughness, Demo.Sample, 0);
	UPythonMaterialLib::LogMat(Demo.Material);
	EXPECT_TRUE(Texts(Log).ContainsByPredicate([](const FString& Line) { return Line.Equals(TEXT(" [0]   MP_Roughness <--  ") TEXT("     ") TEXT("Texture Sample.RGB : Null"), ESearchCase::CaseSensitive); }));
}

TEST(PythonMaterialLibLogs, IndentsAndChainsFollowTheTreesRules)
{
	// One space per level; zero and negative counts give an empty string.
	EXPECT_EQ(UPythonMaterialLib::MakeIndentString(3), TEXT("   "));
	EXPECT_EQ(UPythonMaterialLib::MakeIndentString(0), TEXT(""));
	EXPECT_EQ(UPythonMaterialLib::MakeIndentString(-2), TEXT(""));
	// Each entry is the index of its parent, -1 for the root: 4's parent is 3, 3's is 1, 1's is 0.
	const TArray<int32> Parents = { -1, 0, 0, 1, 3 };
	// Ancestors come nearest first and stop before -1: 3, 1, 0. Index 0 has no ancestors and index
	// 5 is out of range, so both give empty chains.
	EXPECT_EQ(UPythonMaterialLib::GetParentIndexChain(Parents, 4), TArray<int32>({ 3, 1, 0 }));
	EXPECT_TRUE(UPythonMaterialLib::GetParentIndexChain(Parents, 0).IsEmpty());
	EXPECT_TRUE(UPythonMaterialLib::GetParentIndexChain(Parents, 5).IsEmpty());
	// Depth counts the node itself: 4, 3, 1, 0 is 4; index 0 alone is 1; -1 is 0.
	EXPECT_EQ(UPythonMaterialLib::CountParentChainDepth(Parents, 4), 4);
	EXPECT_EQ(UPythonMaterialLib::CountParentChainDepth(Parents, 0), 1);
	EXPECT_EQ(UPythonMaterialLib::CountParentChainDepth(Parents, -1), 0);
	FTestLogCapture Log;
	// In { -1, 2, 1 }, entry 2's parent is 1, but 1's parent is 2, which is not below 1; counting
	// stops at depth 2 and an error logs '2 >= 1'.
	EXPECT_EQ(UPythonMaterialLib::CountParentChainDepth({ -1, 2, 1 }, 2), 2);
	EXPECT_EQ(Texts(Log, ELogVerbosity::Error), TArray<FString>({ TEXT("\t2 >= 1") }));
	EXPECT_TRUE(UPythonMaterialLib::GetParentIndexChain({ -1, 2, 1 }, 2).Num() == 1) << "a parent after its child ends the chain";
}

TEST(PythonMaterialLibLogs, EachLevelOfADeepChainIndentsByTwo)
{
	// 2000 chained Add expressions into BaseColor, so the indent must keep growing level after
	// level.
	constexpr int32 Count = 2000;
	UMaterial* Material = NewMaterial(TEXT("M_DeepTree"));
	Wire(Material->BaseColor, AddChain(Material, nullptr, Count));
	FTestLogCapture Log;
	UPythonMaterialLib::LogMat(Material);
	const TArray<FString> Lines = Texts(Log);
	// One header line plus one line per expression.
	ASSERT_EQ(Lines.Num(), Count + 1);
	EXPECT_EQ(Lines[0], TEXT("MP_BaseColor  <=="));
	// The last expression, index 1999, is indented 2 * 1999 = 3998 spaces and names its parent,
	// 1998.
	const FString Last = FString::Printf(TEXT(" [%d]%s[%d] Add.A <--  "), Count - 1, *UPythonMaterialLib::MakeIndentString(2 * (Count - 1)), Count - 2);
	EXPECT_TRUE(Lines.Last().StartsWith(Last)) << *Lines.Last().Left(80);
}

TEST(PythonMaterialLibLogs, FunctionsAndExpressionsAreDescribed)
{
	UMaterialFunction* Function = NewFunction(TEXT("MF_Logged"));
	UMaterialExpressionFunctionOutput* Output = Add<UMaterialExpressionFunctionOutput>(Function);
	UMaterialExpressionMultiply* Multiply = Add<UMaterialExpressionMultiply>(Function);
	Wire(Output->A, Multiply);
	Wire(Multiply->B, Add<UMaterialExpressionConstant>(Function));
	// A second output, left unconnected, adds to the counts but gets no tree line.
	Add<UMaterialExpressionFunctionOutput>(Function);
	FTestLogCapture Log;
	UPythonMaterialLib::LogMF(Function);
	// Output, then Multiply at depth 1 and the constant on its B input; the summary counts two
	// outputs and four expressions.
	EXPECT_EQ(Texts(Log), TArray<FString>({
		TEXT("Output Result  <=="),
		TEXT(" [0]   Output Result <--  ") TEXT("    ") TEXT("Multiply "),
		TEXT(" [1]     [0] Multiply.B <--  ") TEXT("    ") TEXT("0 "),
		TEXT("MF MF_Logged, inputs count: 0 0, outputs count: 2 2, expression count: 4") }));

	Log.Lines.Reset();
	// A texture sample lists three inputs and six outputs, each with its name and numeric type.
	UPythonMaterialLib::LogMaterialExpression(Add<UMaterialExpressionTextureSample>(Function));
	EXPECT_TRUE(Texts(Log)[0].EndsWith(TEXT(", Caption: Texture Sample"))) << *Texts(Log)[0];
	EXPECT_EQ(Texts(Log)[1], TEXT("\tInputs: 3"));
	EXPECT_EQ(Texts(Log)[2], TEXT("\t\tInputName: Coordinates, InputType: 2"));
	EXPECT_EQ(Texts(Log)[5], TEXT("\tOutputs: 6"));
	EXPECT_EQ(Texts(Log)[6], TEXT("\t\tOutputName: RGB, Output type: 15(EMaterialValueType)"));
	Log.Lines.Reset();
	UPythonMaterialLib::LogMaterialExpression(Add<UMaterialExpressionConstant>(Function));
	EXPECT_EQ(Texts(Log)[1], TEXT("\tInputs: 0"));
	UPythonMaterialLib::LogMF(nullptr);
	UPythonMaterialLib::LogMat(nullptr);
	UPythonMaterialLib::LogMaterialExpression(nullptr);
	// One warning each, in call order, for the three null arguments.
	EXPECT_EQ(Texts(Log, ELogVerbosity::Warning), TArray<FString>({ TEXT("Material Instance null"), TEXT("Material null"), TEXT("MaterialExpression Null") }));
}

TEST(PythonMaterialLibShaders, TheShaderMapReportListsEveryMapOfTheKeyWithItsShaders)
{
	FDemo Demo = MakeDemo(TEXT("M_ShaderReport"));
	// With a quality switch the Low level compiles differently from the others, which is why two
	// shader maps appear below.
	UMaterialExpressionQualitySwitch* Quality = Add<UMaterialExpressionQualitySwitch>(Demo.Material);
	Wire(Quality->Default, Demo.Switch);
	Wire(Quality->Inputs[EMaterialQualityLevel::Low], Demo.Sample);
	Wire(Demo.Material->BaseColor, Quality);
	FTestLogCapture Log;
	// The platform name is matched without regard to case: 'pcd3d_sm5' here and 'PCD3D_SM5' below
	// give the same report.
	const FString Text = UPythonMaterialLib::GetShaderMapInfo(Demo.Material, TEXT("pcd3d_sm5"));
	EXPECT_TRUE(Text.Contains(TEXT("\r\n"))) << "the report keeps its carriage returns";
	const TSharedPtr<FJsonObject> Report = ParseJson(Text);
	ASSERT_TRUE(Report.IsValid());
	EXPECT_EQ(Keys(Report), TArray<FString>({ TEXT("Material") }));
	const TSharedPtr<FJsonObject> MaterialObject = Report->GetObjectField(TEXT("Material"));
	EXPECT_EQ(Keys(MaterialObject), TArray<FString>({ TEXT("name"), TEXT("ShaderMaps") }));
	const TArray<TSharedPtr<FJsonValue>> Maps = MaterialObject->GetArrayField(TEXT("ShaderMaps"));
	ASSERT_EQ(Maps.Num(), 2) << "the Low and the High shader maps under the one key";
	for (const TSharedPtr<FJsonValue>& Map : Maps)
	{
		EXPECT_EQ(Map->AsObject()->GetStringField(TEXT("ShaderMapName")), Demo.Material->GetPathName());
		const TArray<TSharedPtr<FJsonValue>> Shaders = Map->AsObject()->GetArrayField(TEXT("Shaders"));
		// Three shaders per map; the second is the pixel shader, which samples the one texture,
		// and a positive instruction count shows it was compiled.
		ASSERT_EQ(Shaders.Num(), 3);
		EXPECT_EQ(Keys(Shaders[0]->AsObject()), TArray<FString>({ TEXT("VFType"), TEXT("FrequencyType"), TEXT("PermutationId"), TEXT("Name"), TEXT("FunctionName"),
			TEXT("ShaderFilename"), TEXT("TextureSamplersNum"), TEXT("NumInstructions"), TEXT("CodeSize") }));
		EXPECT_EQ(Shaders[1]->AsObject()->GetStringField(TEXT("FrequencyType")), TEXT("Pixel"));
		EXPECT_EQ(Shaders[1]->AsObject()->GetNumberField(TEXT("TextureSamplersNum")), 1);
		EXPECT_GT(Shaders[1]->AsObject()->GetNumberField(TEXT("NumInstructions")), 0);
	}
	EXPECT_TRUE(Texts(Log).Contains(TEXT("Outs 1")));
	EXPECT_TRUE(Texts(Log).Contains(TEXT("\t\t1 shaderNum: 3")));
	EXPECT_EQ(Text, UPythonMaterialLib::GetShaderMapInfo(Demo.Material, TEXT("PCD3D_SM5"), true)) << "the detail flag only adds log lines";
}

TEST(PythonMaterialLibShaders, AChainOfFiftyThousandExpressionsGivesItsHlslShaderMapsAndExpressions)
{
	constexpr int32 Count = 50000;
	UMaterial* Material = NewMaterial(TEXT("M_DeepReport"));
	// 50000 chained expressions: the HLSL, the shader map report and the referenced-expression
	// walk must all finish at this size.
	Wire(Material->BaseColor, AddChain(Material, nullptr, Count));
	FString Source;
	EXPECT_TRUE(UPythonMaterialLib::GetHLSLCode(Material, Source));
	EXPECT_TRUE(Source.Contains(TEXT("\tPixelMaterialInputs.BaseColor = ")));
	const TSharedPtr<FJsonObject> Report = ParseJson(UPythonMaterialLib::GetShaderMapInfo(Material, TEXT("PCD3D_SM5")));
	ASSERT_TRUE(Report.IsValid());
	// No quality switch here, so a single shader map.
	EXPECT_EQ(Report->GetObjectField(TEXT("Material"))->GetArrayField(TEXT("ShaderMaps")).Num(), 1);
	TArray<UMaterialExpression*> Referenced;
	UPythonMaterialLib::GetAllReferencedExpressions(Material, Referenced);
	EXPECT_EQ(Referenced.Num(), Count);
}

TEST(PythonMaterialLibShaders, UnknownPlatformsMissingTargetsAndNullMaterialsGiveNoReport)
{
	FDemo Demo = MakeDemo(TEXT("M_NoReport"));
	FTestLogCapture Log;
	// A null material returns an empty report and logs nothing at all.
	EXPECT_EQ(UPythonMaterialLib::GetShaderMapInfo(nullptr, TEXT("PCD3D_SM5")), TEXT(""));
	EXPECT_TRUE(Log.Lines.IsEmpty());
	EXPECT_EQ(UPythonMaterialLib::GetShaderMapInfo(Demo.Material, TEXT("DX9")), TEXT(""));
	const TArray<FString> Warnings = Texts(Log, ELogVerbosity::Warning);
	// An unknown name logs one header line and then the 14 known platform names, one per line.
	ASSERT_EQ(Warnings.Num(), 15);
	EXPECT_EQ(Warnings[0], TEXT("Can't find EShaderPlatform: DX9, All Possible Platform Str: "));
	EXPECT_EQ(Warnings[1], TEXT("\tPCD3D_SM5"));
	EXPECT_EQ(Warnings[14], TEXT("\tMETAL_MRT_TVOS"));

	ITargetPlatformManagerModule& Manager = GetTargetPlatformManagerRef();
	const TArray<FString> Installed = { TEXT("WindowsEditor"), TEXT("Windows"), TEXT("LinuxEditor"), TEXT("Linux"), TEXT("MacEditor"), TEXT("Mac"), TEXT("Android"), TEXT("IOS"), TEXT("TVOS") };
	// With only Linux installed, the Windows editor target cannot be found; the full list is put
	// back after, so later tests still see every platform.
	Manager.SetInstalledPlatforms({ TEXT("Linux") });
	Log.Lines.Reset();
	EXPECT_EQ(UPythonMaterialLib::GetShaderMapInfo(Demo.Material, TEXT("VULKAN_SM5")), TEXT(""));
	EXPECT_EQ(Texts(Log, ELogVerbosity::Warning), TArray<FString>({ TEXT("Can't find TargetPlatform: WindowsEditor") }));
	Manager.SetInstalledPlatforms(Installed);

	// Frequency names are the enum names without the SF_ prefix; a value past the last frequency
	// gives the fallback text.
	EXPECT_EQ(UPythonMaterialLib::ShaderFrequencyToName(SF_Compute), TEXT("Compute"));
	EXPECT_EQ(UPythonMaterialLib::ShaderFrequencyToName(SF_RayCallable), TEXT("RayCallable"));
	EXPECT_EQ(UPythonMaterialLib::ShaderFrequencyToName(SF_NumFrequencies), TEXT("Unknow"));
}

TEST(PythonMaterialLibShaders, HlslComesFromTheGraphAndReportsWhetherThereWasSource)
{
	FDemo Demo = MakeDemo(TEXT("M_Hlsl"));
	FTestLogCapture Log;
	FString Source = TEXT("untouched");
	// Source is overwritten on success, and the log reports one texture used.
	EXPECT_TRUE(UPythonMaterialLib::GetHLSLCode(Demo.Material, Source));
	EXPECT_TRUE(Source.Contains(TEXT("PixelMaterialInputs.BaseColor = ")));
	EXPECT_FALSE(Source.Contains(TEXT("\r")));
	EXPECT_TRUE(Texts(Log).Contains(TEXT("OutTextures 1")));

	Demo.Sample->Texture = nullptr;
	// Without its texture the sample fails to translate, and the call returns false.
	EXPECT_FALSE(UPythonMaterialLib::GetHLSLCode(Demo.Material, Source)) << "the translation failed";

	UMaterialInstanceConstant* Orphan = NewObject<UMaterialInstanceConstant>(GetTransientPackage());
	Source = TEXT("untouched");
	Log.Lines.Reset();
	// An instance without a parent and a null material both return false and leave Source as it
	// was; the two calls log one warning between them.
	EXPECT_FALSE(UPythonMaterialLib::GetHLSLCode(Orphan, Source));
	EXPECT_FALSE(UPythonMaterialLib::GetHLSLCode(nullptr, Source));
	EXPECT_EQ(Source, TEXT("untouched"));
	EXPECT_EQ(Texts(Log, ELogVerbosity::Warning), TArray<FString>({ TEXT("Material null") }));

	Demo.Sample->Texture = Demo.Texture;
	TArray<UMaterialExpression*> Referenced;
	// The demo graph references four expressions; the orphan and the null material below leave the
	// array at 4 and add one warning each.
	UPythonMaterialLib::GetAllReferencedExpressions(Demo.Material, Referenced);
	EXPECT_EQ(Referenced.Num(), 4);
	UPythonMaterialLib::GetAllReferencedExpressions(Orphan, Referenced);
	UPythonMaterialLib::GetAllReferencedExpressions(nullptr, Referenced);
	EXPECT_EQ(Referenced.Num(), 4);
	EXPECT_TRUE(Texts(Log).Contains(TEXT("OutExpressions Count: 4")));
	EXPECT_EQ(Texts(Log, ELogVerbosity::Warning), TArray<FString>({ TEXT("Material null"), TEXT("Material null"), TEXT("MaterialInterface null") }));
}

TEST_F(MaterialEditorSelection, SelectedNodesGiveTheirExpressionsAndTheRootIsCounted)
{
	FDemo Demo = MakeDemo(TEXT("M_Selected"));
	UMaterialExpressionComment* Comment = NewObject<UMaterialExpressionComment>(Demo.Material);
	Demo.Material->EditorComments.Add(Comment);
	// Opening the editor builds a node for the root, each of the four expressions and the comment.
	IMaterialEditor* Editor = Open(Demo.Material);
	ASSERT_NE(Editor, nullptr);
	ASSERT_EQ(Editor->GetMaterialGraph()->Nodes.Num(), 6) << "root, four expressions, one comment";
	EXPECT_EQ(Demo.Sample->GraphNode, NodeOf(Editor, Demo.Sample));

	FTestLogCapture Log;
	// Pre-filled with Tint to show that results are appended.
	TArray<UMaterialExpression*> Selected = { Demo.Tint };
	// With only the root selected, no expressions are added and the other query returns nothing.
	Editor->SetSelectedNodes({ Editor->GetMaterialGraph()->RootNode });
	UPythonMaterialLib::GetSelectedMaterialNodes(Demo.Material, Selected);
	EXPECT_EQ(Selected, TArray<UMaterialExpression*>({ Demo.Tint })) << "appended to, not emptied";
	EXPECT_TRUE(UPythonMaterialLib::GetSelectedNodesInMaterialEditor(Demo.Material).IsEmpty());

	// The root and the comment are skipped; the three expression nodes follow the existing Tint in
	// selection order.
	Editor->SetSelectedNodes({ NodeOf(Editor, Demo.Sample), Editor->GetMaterialGraph()->RootNode, NodeOf(Editor, Comment), NodeOf(Editor, Demo.Multiply), NodeOf(Editor, Demo.Switch) });
	UPythonMaterialLib::GetSelectedMaterialNodes(Demo.Material, Selected);
	EXPECT_EQ(Selected, TArray<UMaterialExpression*>({ Demo.Tint, Demo.Sample, Demo.Multiply, Demo.Switch }));
	EXPECT_EQ(UPythonMaterialLib::GetSelectedNodesInMaterialEditor(Demo.Material), TArray<UMaterialExpression*>({ Demo.Sample, Demo.Multiply, Demo.Switch }));
	EXPECT_EQ(Texts(Log), TArray<FString>({
		TEXT("Selected Material nodes count: 0, Matget_editing_nodeserialRootNode selected: True"),
		TEXT("Editing Material: M_Selected"),
		TEXT("Selected Material nodes count: 4, Matget_editing_nodeserialRootNode selected: True"),
		TEXT("Editing Material: M_Selected") }));
	// Two GetSelectedMaterialNodes calls above, two focus requests; the two
	// GetSelectedNodesInMaterialEditor calls add none.
	EXPECT_EQ(Editor->GetNumFocusRequests(), 2) << "only GetSelectedMaterialNodes brings the editor to the front";

	// The asset, then a working copy in the transient package that shares its expression list.
	const TArray<UMaterial*> Editing = UPythonMaterialLib::GetEditingMaterialsFromMat(Demo.Material);
	ASSERT_EQ(Editing.Num(), 2);
	EXPECT_EQ(Editing[0], Demo.Material);
	EXPECT_EQ(Editing[1]->GetOutermost(), GetTransientPackage()) << "the working copy";
	EXPECT_EQ(Editing[1]->Expressions, Demo.Material->Expressions);

	Log.Lines.Reset();
	Editor->SetSelectedNodes({ NodeOf(Editor, Demo.Sample), NodeOf(Editor, Comment), NodeOf(Editor, Demo.Tint) });
	// The counter advances for every selected node, the comment included: Sample 0, comment 1,
	// Tint 2.
	UPythonMaterialLib::LogEditingNodes(Demo.Material);
	const TArray<FString> Lines = Texts(Log);
	EXPECT_EQ(Lines[0], TEXT("Editing Material: M_Selected"));
	EXPECT_EQ(Lines[1], TEXT("0: Node: Texture Sample"));
	EXPECT_TRUE(Lines.Contains(TEXT("2: Node: 0.5"))) << "the comment node takes counter 1";
}

TEST_F(MaterialEditorSelection, WithoutAnOpenEditorTheFunctionsGiveNothing)
{
	FDemo Demo = MakeDemo(TEXT("M_Closed"));
	FTestLogCapture Log;
	// With no editor open, nothing is appended to the pre-filled list and both queries return
	// empty.
	TArray<UMaterialExpression*> Selected = { Demo.Tint };
	UPythonMaterialLib::GetSelectedMaterialNodes(Demo.Material, Selected);
	UPythonMaterialLib::GetSelectedMaterialNodes(nullptr, Selected);
	EXPECT_EQ(Selected.Num(), 1);
	EXPECT_TRUE(UPythonMaterialLib::GetSelectedNodesInMaterialEditor(Demo.Material).IsEmpty());
	EXPECT_TRUE(UPythonMaterialLib::GetSelectedNodesInMaterialEditor(Demo.Texture).IsEmpty());
	EXPECT_TRUE(UPythonMaterialLib::GetEditingMaterialsFromMat(Demo.Material).IsEmpty());
	UPythonMaterialLib::LogEditingNodes(Demo.Material);
	// Across these calls only two warnings appear, both about the missing editor, each with an
	// Editing Material line.
	EXPECT_EQ(Texts(Log, ELogVerbosity::Warning), TArray<FString>({ TEXT("Can't find opened Material Editor."), TEXT("Can't find opened Material Editor.") }));
	EXPECT_EQ(Texts(Log), TArray<FString>({ TEXT("Editing Material: M_Closed"), TEXT("Editing Material: M_Closed") }));

	// A material function opens in the material editor too.
	UMaterialFunction* Function = NewFunction(TEXT("MF_Selected"));
	UMaterialExpressionConstant* Constant = Add<UMaterialExpressionConstant>(Function);
	IMaterialEditor* Editor = Open(Function);
	ASSERT_NE(Editor, nullptr);
	// A function's graph has no root node, yet selecting the constant's node still yields it.
	EXPECT_EQ(Editor->GetMaterialGraph()->RootNode, nullptr);
	Editor->SetSelectedNodes({ NodeOf(Editor, Constant) });
	EXPECT_EQ(UPythonMaterialLib::GetSelectedNodesInMaterialEditor(Function), TArray<UMaterialExpression*>({ Constant }));
	Subsystem()->CloseAllEditorsForAsset(Function);
	// Closing the editor clears the expression's GraphNode.
	EXPECT_EQ(Constant->GraphNode, nullptr);
}

TEST(PythonMaterialLibSwitches, MaterialsInstancesAndFunctionsListTheirStaticSwitches)
{
	FDemo Demo = MakeDemo(TEXT("M_Switches"));
	UMaterialExpressionStaticSwitchParameter* Second = Add<UMaterialExpressionStaticSwitchParameter>(Demo.Material);
	Second->ParameterName = TEXT("Wet");
	// The stale entry is replaced, not kept: two infos, UseTint on and Wet off, neither
	// overridden.
	TArray<FStaticSwitchInfo> Infos = { FStaticSwitchInfo() };
	UPythonMaterialLib::GetStaticSwitchParameterValues(Demo.Material, Infos);
	ASSERT_EQ(Infos.Num(), 2);
	EXPECT_EQ(Infos[0].Name, FName(TEXT("UseTint")));
	EXPECT_TRUE(Infos[0].Value);
	EXPECT_FALSE(Infos[0].bOverride);
	EXPECT_FALSE(Infos[1].Value);

	UMaterialInstanceConstant* Instance = NewObject<UMaterialInstanceConstant>(CreatePackage(TEXT("/Game/MaterialTests/MI_Switches")), TEXT("MI_Switches"), RF_Public);
	Instance->SetParentEditorOnly(Demo.Material);
	UPythonMaterialLib::GetStaticSwitchParameterValues(Instance, Infos);
	// A new instance overrides nothing, so it lists no switches; 'usetint' below matches UseTint
	// whatever the letter case.
	EXPECT_TRUE(Infos.IsEmpty());
	// With the last argument false, the edit notifications fire but the permutation is not
	// updated.
	UPythonMaterialLib::SetStaticSwitchParameterValue(Instance, TEXT("usetint"), false, false);
	UPythonMaterialLib::GetStaticSwitchParameterValues(Instance, Infos);
	EXPECT_TRUE(Infos.IsEmpty()) << "without the permutation update the working set is dropped";
	EXPECT_EQ(Instance->EditNotifications, TArray<FString>({ TEXT("PreEditChange None"), TEXT("PostEditChangeProperty None 1") }));
	// With the default, the change sticks: one overridden switch, now false.
	UPythonMaterialLib::SetStaticSwitchParameterValue(Instance, TEXT("usetint"), false);
	UPythonMaterialLib::GetStaticSwitchParameterValues(Instance, Infos);
	ASSERT_EQ(Infos.Num(), 1);
	EXPECT_FALSE(Infos[0].Value);
	EXPECT_TRUE(Infos[0].bOverride);

	FTestLogCapture Log;
	// Three names, three values, two overrides: the mismatch is logged, yet UseTint and Wet both
	// end up true; Missing names no switch.
	UPythonMaterialLib::SetStaticSwitchParametersValues(Instance, { TEXT("UseTint"), TEXT("Wet"), TEXT("Missing") }, { 1, 1, 1 }, { 1, 1 });
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("SwitchNames count 3, Values count 3, Overrides Count: 2 Not Equals")));
	UPythonMaterialLib::GetStaticSwitchParameterValues(Instance, Infos);
	ASSERT_EQ(Infos.Num(), 2);
	EXPECT_TRUE(Infos[0].Value && Infos[1].Value);
	Instance->EditNotifications.Reset();
	// Empty lists still begin with a permutation update.
	UPythonMaterialLib::SetStaticSwitchParametersValues(Instance, {}, {}, {});
	EXPECT_EQ(Instance->EditNotifications[0], TEXT("UpdateStaticPermutation")) << "even with empty lists";

	TArray<int32> Counts = { 9 };
	TArray<FString> Labels;
	// Counts and labels are replaced: two overridden switches, and zero for each of the other
	// three kinds.
	UPythonMaterialLib::GetStaticParametersSummary(Instance, Counts, Labels);
	EXPECT_EQ(Counts, TArray<int32>({ 2, 0, 0, 0 }));
	EXPECT_EQ(Labels, TArray<FString>({ TEXT("StaticSwitchParameters"), TEXT("StaticComponentMaskParameters"), TEXT("TerrainLayerWeightParameters"), TEXT("MaterialLayers") }));
	// A null instance empties both arrays.
	UPythonMaterialLib::GetStaticParametersSummary(nullptr, Counts, Labels);
	EXPECT_TRUE(Counts.IsEmpty() && Labels.IsEmpty());

	// Functions: own switches always, called ones unless their exact name (letter case included) was collected.
	UMaterialFunction* Deep = NewFunction(TEXT("MF_Deep"));
	// Deep holds one switch and is called from Called, two calls below Top.
	Add<UMaterialExpressionStaticSwitchParameter>(Deep)->ParameterName = TEXT("Deep");
	UMaterialFunction* Called = NewFunction(TEXT("MF_Called"));
	Add<UMaterialExpressionStaticSwitchParameter>(Called)->ParameterName = TEXT("Shared");
	Add<UMaterialExpressionStaticSwitchParameter>(Called)->ParameterName = TEXT("Other");
	Add<UMaterialExpressionStaticSwitchParameter>(Called)->ParameterName = TEXT("shared");
	Add<UMaterialExpressionMaterialFunctionCall>(Called)->SetMaterialFunction(Deep);
	UMaterialFunction* Top = NewFunction(TEXT("MF_Top"));
	// Top: 'Shared', then a call to Called, then 'Shared' again; Called has 'Shared', 'Other',
	// 'shared' and a call to Deep.
	Add<UMaterialExpressionStaticSwitchParameter>(Top)->ParameterName = TEXT("Shared");
	Add<UMaterialExpressionMaterialFunctionCall>(Top)->SetMaterialFunction(Called);
	Add<UMaterialExpressionStaticSwitchParameter>(Top)->ParameterName = TEXT("Shared");
	UPythonMaterialLib::GetMFStaticSwitchParameter(Top, Infos);
	TArray<FString> Names;
	for (const FStaticSwitchInfo& Info : Infos) { Names.Add(Info.Name.ToString()); }
	// Depth-first in expression order: Top's 'Shared'; from Called, 'Shared' is skipped as already
	// collected while 'Other' and 'shared' are kept; then Deep; then Top's second 'Shared', kept
	// because own switches are always listed.
	EXPECT_EQ(Names, TArray<FString>({ TEXT("Shared"), TEXT("Other"), TEXT("shared"), TEXT("Deep"), TEXT("Shared") }));
}

TEST(PythonMaterialLibSwitches, TheShadingModelTakesOnlyValuesBelowTheCount)
{
	UMaterial* Material = NewMaterial(TEXT("M_Shading"));
	FTestLogCapture Log;
	// 13 equals MSM_NUM, 14 is beyond it and -1 is negative; each is refused with a warning, and
	// the model stays DefaultLit.
	for (int32 Refused : { 13, 14, -1 })
	{
		UPythonMaterialLib::SetShadingModel(Material, Refused);
	}
	EXPECT_EQ(Texts(Log, ELogVerbosity::Warning), TArray<FString>({ TEXT("invalid shadingModelValue 13 max MSM_NUM = 13"),
		TEXT("invalid shadingModelValue 14 max MSM_NUM = 13"), TEXT("invalid shadingModelValue -1 max MSM_NUM = 13") }));
	EXPECT_EQ(Material->ShadingModel, MSM_DefaultLit);
	Log.Lines.Reset();
	// 12, the last value below 13, is accepted; the call lists all 13 models at Warning and marks
	// the package dirty.
	UPythonMaterialLib::SetShadingModel(Material, 12);
	EXPECT_EQ(Material->ShadingModel, MSM_Strata);
	const TArray<FString> Lines = Texts(Log, ELogVerbosity::Warning);
	ASSERT_EQ(Lines.Num(), 13);
	EXPECT_EQ(Lines[0], TEXT("0.  MSM_Unlit"));
	EXPECT_EQ(Lines[12], TEXT("12.  MSM_Strata"));
	EXPECT_TRUE(Material->GetOutermost()->IsDirty());
	UPythonMaterialLib::SetShadingModel(nullptr, 1);
}

TEST(PythonMaterialLibAccessors, ExpressionsNamesAndIdsWithTheirNeutralValues)
{
	FDemo Demo = MakeDemo(TEXT("M_Accessors"));
	TArray<UMaterialExpression*> Expressions;
	UPythonMaterialLib::GetMaterialExpressions(Demo.Material, Expressions);
	// Expressions are appended, so two calls on the four-expression demo give 8.
	UPythonMaterialLib::GetMaterialExpressions(Demo.Material, Expressions);
	EXPECT_EQ(Expressions.Num(), 8) << "appended twice";
	// Two caption lines; the joined caption puts '/' between them.
	EXPECT_EQ(UPythonMaterialLib::GetMaterialExpressionCaptions(Demo.Switch), TArray<FString>({ TEXT("Switch Param (True)"), TEXT("'UseTint'") }));
	EXPECT_EQ(UPythonMaterialLib::GetJoinedCaption(Demo.Switch), TEXT("Switch Param (True)/'UseTint'"));
	// A parameter reports its ExpressionGUID; Tint, not a parameter, and null both give the zero
	// GUID.
	EXPECT_EQ(UPythonMaterialLib::GetMaterialExpressionId(Demo.Switch), Demo.Switch->ExpressionGUID);
	EXPECT_EQ(UPythonMaterialLib::GetMaterialExpressionId(Demo.Tint), FGuid());
	EXPECT_EQ(UPythonMaterialLib::GetMaterialExpressionId(nullptr), FGuid());
	EXPECT_EQ(UPythonMaterialLib::GetMaterialExpressionInputNames(Demo.Sample), TArray<FString>({ TEXT("UVs"), TEXT("Tex"), TEXT("Level") }));
	// Without the flag, inputs give their short display names; with it, their property names. A
	// reroute's input and Tint's output give 'None'.
	EXPECT_EQ(UPythonMaterialLib::GetMaterialExpressionInputNames(Demo.Sample, true), TArray<FString>({ TEXT("Coordinates"), TEXT("TextureObject"), TEXT("MipLevel") }));
	EXPECT_EQ(UPythonMaterialLib::GetMaterialExpressionInputNames(Add<UMaterialExpressionReroute>(Demo.Material), true), TArray<FString>({ TEXT("None") }));
	EXPECT_EQ(UPythonMaterialLib::GetMaterialExpressionOutputNames(Demo.Tint), TArray<FString>({ TEXT("None") }));
	EXPECT_TRUE(UPythonMaterialLib::GetMaterialExpressionOutputNames(nullptr).IsEmpty());
	EXPECT_TRUE(UPythonMaterialLib::GetMaterialExpressionInputNames(nullptr).IsEmpty());
	EXPECT_TRUE(UPythonMaterialLib::GetMaterialExpressionCaptions(nullptr).IsEmpty());

	UMaterialFunction* Called = NewFunction(TEXT("MF_Inner"));
	Add<UMaterialExpressionConstant>(Called);
	UMaterialFunction* Function = NewFunction(TEXT("MF_Outer"));
	Add<UMaterialExpressionFunctionOutput>(Function);
	Add<UMaterialExpressionMaterialFunctionCall>(Function)->SetMaterialFunction(Called);
	Expressions.Reset();
	// With recursion on, the called function's constant comes first, then the function's own
	// output and call.
	UPythonMaterialLib::GetMaterialFunctionExpressions(Function, Expressions, true);
	EXPECT_EQ(Expressions.Num(), 3) << "the called function's first";
	EXPECT_EQ(Expressions[0]->GetOuter(), Called);
	TArray<UMaterialExpressionFunctionOutput*> Outputs;
	FTestLogCapture Log;
	UPythonMaterialLib::GetMaterialFunctionOutputExpressions(Function, Outputs);
	EXPECT_EQ(Outputs.Num(), 1);
	// The log pairs the output count with the function's expression count, 1 and 2.
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("MaterialFunction output count: 1, 2")));
	UPythonMaterialLib::GetMaterialFunctionOutputExpressions(nullptr, Outputs);
	UPythonMaterialLib::GetMaterialFunctionExpressions(nullptr, Expressions);
	UPythonMaterialLib::GetMaterialExpressions(nullptr, Expressions);
	// The three null calls log only these two warnings.
	EXPECT_EQ(Texts(Log, ELogVerbosity::Warning), TArray<FString>({ TEXT("MaterialFunction null"), TEXT("MaterialInterface null") }));
}
