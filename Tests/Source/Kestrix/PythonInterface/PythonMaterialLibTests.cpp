// The material library on graphs built in code: connection records, editing, switches, the
// shading model and the expression accessors.
#include "PythonInterface/PythonMaterialLib.h"
#include "MaterialShared.h"
#include "MaterialTestGraphs.h"
#include "EdGraph/EdGraphNode.h"
#include "Materials/MaterialExpressionAdd.h"
#include "Materials/MaterialExpressionConstant3Vector.h"
#include "Materials/MaterialExpressionFunctionInput.h"
#include "Materials/MaterialExpressionFunctionOutput.h"
#include "Materials/MaterialExpressionGetMaterialAttributes.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "Materials/MaterialExpressionReroute.h"
#include "Materials/MaterialExpressionSetMaterialAttributes.h"
#include "Materials/MaterialExpressionTextureCoordinate.h"
#include "Materials/MaterialInstanceConstant.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>

using namespace MaterialTestGraphs;

namespace
{
	// A record as "Left,LeftOutput,LeftName > Right,RightInput,RightName".
	FString Describe(const FKestrixMaterialConnection& Connection)
	{
		// Tests compare records through this text, so a field that differs shows up in the failure
		// message. For example, left expression 3, output 0, name None, right -1, -1, MP_BaseColor
		// formats as "3,0,None > -1,-1,MP_BaseColor". In these tests, a right side of -1,-1 marks
		// a record that ends at a material property.
		return FString::Printf(TEXT("%d,%d,%s > %d,%d,%s"), Connection.LeftExpressionIndex, Connection.LeftOutputIndex, *Connection.LeftOutputName,
			Connection.RightExpressionIndex, Connection.RightExpressionInputIndex, *Connection.RightExpressionInputName);
	}

	// Keeps the records' order, so comparing two arrays also checks the order in which the library
	// walks the graph.
	TArray<FString> Describe(const TArray<FKestrixMaterialConnection>& Connections)
	{
		TArray<FString> Lines;
		for (const FKestrixMaterialConnection& Connection : Connections) { Lines.Add(Describe(Connection)); }
		return Lines;
	}

	// The texture-coordinate function: Output "Result" = Input "UV" times a constant.
	UMaterialFunction* MakeScaleFunction(const TCHAR* Name)
	{
		// The expression indices follow the order of adding: Input 0, Scale 1, Multiply 2, Output
		// 3, and an extra constant 4.
		UMaterialFunction* Function = NewFunction(Name);
		UMaterialExpressionFunctionInput* Input = Add<UMaterialExpressionFunctionInput>(Function);
		Input->InputName = TEXT("UV");
		// The connection test below expects the log to describe this input as Vector2 and the
		// call's input names to show it as "UV (V2)".
		Input->InputType = 1;
		UMaterialExpressionConstant* Scale = Add<UMaterialExpressionConstant>(Function);
		Scale->R = 2.0f;
		UMaterialExpressionMultiply* Multiply = Add<UMaterialExpressionMultiply>(Function);
		Wire(Multiply->A, Input);
		Wire(Multiply->B, Scale);
		UMaterialExpressionFunctionOutput* Output = Add<UMaterialExpressionFunctionOutput>(Function);
		Wire(Output->A, Multiply);
		// This constant is wired to nothing, so records that reach it only from the output never
		// mention index 4.
		Add<UMaterialExpressionConstant>(Function);
		return Function;
	}
}

// Expression 0 feeds three places here, yet every input record appears once, and each property's
// record comes before the records further upstream of it.
TEST(PythonMaterialLibConnections, TheDemoGraphGivesARootRecordPerPropertyAndEachInputOnce)
{
	FDemo Demo = MakeDemo(TEXT("M_Connections"));
	FTestLogCapture Log;
	const TArray<FString> Expected = {
		TEXT("3,0,None > -1,-1,MP_BaseColor"),
		TEXT("2,0,None > 3,0,True"),
		TEXT("0,0,RGB > 3,1,False"),
		TEXT("0,0,RGB > 2,0,A"),
		TEXT("1,0,None > 2,1,B"),
		TEXT("0,1,R > -1,-1,MP_Roughness"),
	};
	EXPECT_EQ(Describe(UPythonMaterialLib::GetMaterialConnections(Demo.Material)), Expected);
	// Equal output from a repeated call shows that one walk leaves nothing behind that changes the
	// next.
	EXPECT_EQ(Describe(UPythonMaterialLib::GetMaterialConnections(Demo.Material)), Expected) << "a second call gives the same list";
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("Material: /Game/MaterialTests/M_Connections.M_Connections")));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("IsolatedExpressions: 0")));

	// An instance has no graph of its own; setting its parent is what lets it resolve to the demo
	// material's records.
	UMaterialInstanceConstant* Instance = NewObject<UMaterialInstanceConstant>(GetTransientPackage());
	Instance->SetParentEditorOnly(Demo.Material);
	EXPECT_EQ(Describe(UPythonMaterialLib::GetMaterialConnections(Instance)), Expected) << "an instance lists its base material";
}

// Indices: Sample 0, Knot 1, Loose 2, Chain 3, ChainEnd 4. Property records name the sample's G
// output (index 2) directly and skip the knot. The knot's own input therefore shows up only from
// the pass over expressions that no property reached. Metallic's record leads the list and
// Roughness's ends it.
TEST(PythonMaterialLibConnections, RerouteKnotsAndIsolatedChainsFollowTheWalksOrder)
{
	UMaterial* Material = NewMaterial(TEXT("M_Reroutes"));
	UMaterialExpressionTextureSample* Sample = Add<UMaterialExpressionTextureSample>(Material);
	UMaterialExpressionReroute* Knot = Add<UMaterialExpressionReroute>(Material);
	UMaterialExpressionConstant* Loose = Add<UMaterialExpressionConstant>(Material);
	UMaterialExpressionAdd* Chain = Add<UMaterialExpressionAdd>(Material);
	UMaterialExpressionMultiply* ChainEnd = Add<UMaterialExpressionMultiply>(Material);
	Wire(Knot->Input, Sample, 2);
	Wire(Material->Roughness, Knot);
	Wire(Material->Metallic, Knot);
	Wire(Chain->A, Loose);
	Wire(ChainEnd->A, Chain);
	Wire(ChainEnd->B, Chain);
	FTestLogCapture Log;
	EXPECT_EQ(Describe(UPythonMaterialLib::GetMaterialConnections(Material)), TArray<FString>({
		TEXT("0,2,G > -1,-1,MP_Metallic"),
		TEXT("3,0,None > 4,0,A"),
		TEXT("3,0,None > 4,1,B"),
		TEXT("2,0,None > 3,0,A"),
		TEXT("0,2,G > 1,0,None"),
		TEXT("0,2,G > -1,-1,MP_Roughness"),
	})) << "the G channel through the knot; the chain ending last in the list comes first; the knot's own input from the isolated pass";
	// The isolated count is logged once per call and must match the four expressions the property
	// records did not reach directly.
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("IsolatedExpressions: 4")));

	UMaterial* Unwired = NewMaterial(TEXT("M_Unwired"));
	// The Add and its constant are wired, but nothing reaches a property, so even their record is
	// absent.
	Wire(Add<UMaterialExpressionAdd>(Unwired)->A, Add<UMaterialExpressionConstant>(Unwired));
	EXPECT_TRUE(UPythonMaterialLib::GetMaterialConnections(Unwired).IsEmpty()) << "no property input is connected";

	// A knot that loops: its input counts as unconnected, with the tracer's warning.
	Wire(Knot->Input, Knot);
	EXPECT_EQ(Describe(UPythonMaterialLib::GetMaterialConnections(Material)), TArray<FString>({
		TEXT("3,0,None > 4,0,A"), TEXT("3,0,None > 4,1,B"), TEXT("2,0,None > 3,0,A") }));
	EXPECT_GT(Log.CountInCategory(TEXT("LogMaterial")), 0);
}

TEST(PythonMaterialLibConnections, LongRerouteChainsAndKnotsRunningIntoALoopTraceAsTheEngineDoes)
{
	// With 20000 knots, the test expects 20001 records: Base Color's record plus one per knot.
	constexpr int32 Count = 20000;
	UMaterial* Material = NewMaterial(TEXT("M_LongReroutes"));
	// The constant is index 0, so each record below names 0 as its left side after tracing through
	// the knots in between.
	Wire(Material->BaseColor, RerouteChain(Material, Add<UMaterialExpressionConstant>(Material), Count));
	// A knot in front of two knots feeding each other, into Roughness.
	UMaterialExpressionReroute* Looping = Add<UMaterialExpressionReroute>(Material);
	UMaterialExpressionReroute* Back = Add<UMaterialExpressionReroute>(Material);
	UMaterialExpressionReroute* Front = Add<UMaterialExpressionReroute>(Material);
	Wire(Looping->Input, Back);
	Wire(Back->Input, Looping);
	Wire(Front->Input, Looping);
	Wire(Material->Roughness, Front);
	FTestLogCapture Log;
	const TArray<FKestrixMaterialConnection> Connections = UPythonMaterialLib::GetMaterialConnections(Material);
	ASSERT_EQ(Connections.Num(), Count + 1) << "Base Color's record and one per knot of the chain; nothing through the loop";
	EXPECT_EQ(Describe(Connections[0]), TEXT("0,0,None > -1,-1,MP_BaseColor"));
	// The first and the last knot record both name constant 0, so every knot's input is traced
	// back through the whole chain rather than to its neighbouring knot.
	EXPECT_EQ(Describe(Connections[1]), FString::Printf(TEXT("0,0,None > %d,0,None"), Count)) << "the isolated pass starts at the last knot";
	EXPECT_EQ(Describe(Connections.Last()), TEXT("0,0,None > 1,0,None"));
	EXPECT_GT(Log.CountInCategory(TEXT("LogMaterial")), 0) << "the engine's warning for the loop";
}

// For a function, the walk starts at each output expression. The output is the right side with
// input index -1 and the name "Output " plus its output name.
TEST(PythonMaterialLibConnections, FunctionsStartAtTheirOutputsAndCallsNameTheirInputsWithoutTheType)
{
	UMaterialFunction* Function = MakeScaleFunction(TEXT("MF_Scale"));
	FTestLogCapture Log;
	EXPECT_EQ(Describe(UPythonMaterialLib::GetMaterialFunctionConnections(Function)), TArray<FString>({
		TEXT("2,0,None > 3,-1,Output Result"), TEXT("0,0,None > 2,0,A"), TEXT("1,0,None > 2,1,B") }));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("\tExpression: Input UV (Vector2)")));
	// The function walk reports its total as a warning, not at Log level.
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("All connections in MF, count 3")));

	// Indices: Coordinates 0, Call 1. The call's output takes the function output's name,
	// "Result".
	UMaterial* Material = NewMaterial(TEXT("M_Calls"));
	UMaterialExpressionTextureCoordinate* Coordinates = Add<UMaterialExpressionTextureCoordinate>(Material);
	UMaterialExpressionMaterialFunctionCall* Call = Add<UMaterialExpressionMaterialFunctionCall>(Material);
	ASSERT_TRUE(Call->SetMaterialFunction(Function));
	// The call gets its input pins only after SetMaterialFunction above, so index 0 exists only
	// once that call succeeds.
	Wire(Call->FunctionInputs[0].Input, Coordinates);
	Wire(Material->Normal, Call);
	EXPECT_EQ(Describe(UPythonMaterialLib::GetMaterialConnections(Material)), TArray<FString>({
		TEXT("1,0,Result > -1,-1,MP_Normal"), TEXT("0,0,None > 1,0,UV") }));
	// Records name the call's input "UV" while this accessor gives "UV (V2)", so the record drops
	// the type suffix.
	EXPECT_EQ(UPythonMaterialLib::GetMaterialExpressionInputNames(Call, true), TArray<FString>({ TEXT("UV (V2)") }));

	UMaterialFunction* Empty = NewFunction(TEXT("MF_Empty"));
	Add<UMaterialExpressionFunctionOutput>(Empty);
	EXPECT_TRUE(UPythonMaterialLib::GetMaterialFunctionConnections(Empty).IsEmpty()) << "an unconnected output";

	// Cleared first so that exactly the three null-case warnings are counted.
	Log.Lines.Reset();
	EXPECT_TRUE(UPythonMaterialLib::GetMaterialConnections(nullptr).IsEmpty());
	// An instance with no parent resolves to no material and logs "Material null", while null
	// arguments log "Material Instance null" from both entry points.
	EXPECT_TRUE(UPythonMaterialLib::GetMaterialConnections(NewObject<UMaterialInstanceConstant>(GetTransientPackage())).IsEmpty());
	EXPECT_TRUE(UPythonMaterialLib::GetMaterialFunctionConnections(nullptr).IsEmpty());
	ASSERT_EQ(Log.Lines.Num(), 3);
	EXPECT_EQ(Log.Lines[0].Text, TEXT("Material Instance null"));
	EXPECT_EQ(Log.Lines[1].Text, TEXT("Material null"));
	EXPECT_EQ(Log.Lines[2].Text, TEXT("Material Instance null"));
}

TEST(PythonMaterialLibEditing, ExpressionsConnectByTheNamesTheGraphShows)
{
	// Each case gives an output name on the source sample, an input name on the target, the
	// expected result, the output index that should be stored, and the single warning expected on
	// failure.
	const struct
	{
		const TCHAR* Output;
		const TCHAR* Input;
		bool bConnected;
		int32 OutputIndex;
		const TCHAR* Warning;
	} Cases[] = {
		{ TEXT(""), TEXT(""), true, 0, nullptr },
		{ TEXT("R"), TEXT("UVs"), true, 1, nullptr },
		{ TEXT("r"), TEXT("Tex"), true, 1, nullptr },
		{ TEXT("RGBA"), TEXT("Level"), true, 5, nullptr },
		{ TEXT("G"), TEXT("Coordinates"), false, 0, TEXT("ConnectMaterialExpressions failed, FromOutputName: G, ToInputName: Coordinates. Because: Input == Null. ") },
		{ TEXT("X"), TEXT("UVs"), false, 0, TEXT("ConnectMaterialExpressions failed, FromOutputName: X, ToInputName: UVs. Because: FromIndex == -1") },
		{ TEXT("X"), TEXT("Nope"), false, 0, TEXT("ConnectMaterialExpressions failed, FromOutputName: X, ToInputName: Nope. Because: Input == Null. FromIndex == -1") },
	};
	int32 CaseNumber = 0;
	for (const auto& Case : Cases)
	{
		// Each case gets its own material, so the dirty flag and the edit notifications reflect
		// only that case. The counter keeps the asset names unique.
		UMaterial* Material = NewMaterial(*FString::Printf(TEXT("M_Connect%d"), CaseNumber++));
		UMaterialExpressionTextureSample* From = Add<UMaterialExpressionTextureSample>(Material);
		UMaterialExpressionTextureSample* To = Add<UMaterialExpressionTextureSample>(Material);
		FTestLogCapture Log;
		EXPECT_EQ(UPythonMaterialLib::ConnectMaterialExpressions(From, Case.Output, To, Case.Input), Case.bConnected) << Case.Output << " " << Case.Input;
		// On a refused input name this lookup can give null, which is why it is only read in the
		// connected branch.
		const FExpressionInput* Input = UPythonMaterialLib::GetExpressionInputByName(To, FName(Case.Input));
		if (Case.bConnected)
		{
			EXPECT_EQ(Input->Expression, From);
			EXPECT_EQ(Input->OutputIndex, Case.OutputIndex);
			EXPECT_TRUE(Material->GetOutermost()->IsDirty()) << "a script's edit is saved";
			// A connection sends exactly one PreEditChange and PostEditChangeProperty pair on the
			// material, and none when it is refused.
			EXPECT_EQ(Material->EditNotifications, TArray<FString>({ TEXT("PreEditChange None"), TEXT("PostEditChangeProperty None 1") }));
			EXPECT_TRUE(Log.Lines.IsEmpty());
		}
		else
		{
			ASSERT_EQ(Log.Lines.Num(), 1);
			EXPECT_EQ(Log.Lines[0].Text, Case.Warning);
			EXPECT_TRUE(Material->EditNotifications.IsEmpty());
		}
	}

	UMaterialExpressionConstant3Vector* Color = Add<UMaterialExpressionConstant3Vector>(NewMaterial(TEXT("M_Channels")));
	// Color channels of the single output count from 1: "r" gives 1 and "B" gives 3. "A" gives -1
	// because this expression has no alpha channel.
	EXPECT_EQ(UPythonMaterialLib::GetExpressionOutputIndexByName(Color, TEXT("r")), 1) << "an unnamed output with only the red channel";
	EXPECT_EQ(UPythonMaterialLib::GetExpressionOutputIndexByName(Color, TEXT("B")), 3);
	EXPECT_EQ(UPythonMaterialLib::GetExpressionOutputIndexByName(Color, TEXT("A")), -1);
	// A function output expression has no outputs, so even the None name finds nothing.
	EXPECT_EQ(UPythonMaterialLib::GetExpressionOutputIndexByName(Add<UMaterialExpressionFunctionOutput>(NewFunction(TEXT("MF_NoOutputs"))), NAME_None), -1);
}

TEST(PythonMaterialLibEditing, ExpressionsOfTwoAssetsAndNullArgumentsAreRefusedWithOneWarning)
{
	// The two expressions belong to different materials; the connection is refused and leaves
	// There's input A empty.
	UMaterialExpressionConstant* Here = Add<UMaterialExpressionConstant>(NewMaterial(TEXT("M_Here")));
	UMaterialExpressionAdd* There = Add<UMaterialExpressionAdd>(NewMaterial(TEXT("M_There")));
	FTestLogCapture Log;
	EXPECT_FALSE(UPythonMaterialLib::ConnectMaterialExpressions(Here, TEXT(""), There, TEXT("A")));
	EXPECT_EQ(There->A.Expression, nullptr);
	EXPECT_FALSE(UPythonMaterialLib::ConnectMaterialExpressions(nullptr, TEXT(""), There, TEXT("A")));
	EXPECT_FALSE(UPythonMaterialLib::ConnectMaterialProperty(nullptr, TEXT(""), TEXT("MP_BaseColor")));
	EXPECT_FALSE(UPythonMaterialLib::DisconnectExpression(nullptr, TEXT("A")));
	EXPECT_FALSE(UPythonMaterialLib::DisconnectMaterialProperty(nullptr, TEXT("MP_BaseColor")));
	UPythonMaterialLib::AddInputAtExpressionSetMaterialAttributes(nullptr, TEXT("MP_Normal"));
	UPythonMaterialLib::AddOutputAtExpressionGetMaterialAttributes(nullptr, TEXT("MP_Normal"));
	// Each of the seven refused calls logs exactly one line, and all of them at Warning level.
	EXPECT_EQ(Log.Lines.Num(), 7);
	for (const FTestLogCapture::FLine& Line : Log.Lines) { EXPECT_EQ(Line.Verbosity, ELogVerbosity::Warning) << *Line.Text; }
}

TEST(PythonMaterialLibEditing, MaterialPropertiesConnectAndDisconnectByTheirEnumNames)
{
	FDemo Demo = MakeDemo(TEXT("M_Properties"));
	FTestLogCapture Log;
	// An empty output name wires output 0 of the expression to the property.
	EXPECT_TRUE(UPythonMaterialLib::ConnectMaterialProperty(Demo.Tint, TEXT(""), TEXT("MP_WorldPositionOffset")));
	EXPECT_EQ(Demo.Material->WorldPositionOffset.Expression, Demo.Tint);
	EXPECT_TRUE(UPythonMaterialLib::ConnectMaterialProperty(Demo.Sample, TEXT("A"), TEXT("MP_CustomizedUVs0")));
	// Output "A" of the texture sample is stored as index 4.
	EXPECT_EQ(Demo.Material->CustomizedUVs[0].OutputIndex, 4);
	// An unknown output name returns false without logging, unlike an unknown property name.
	EXPECT_FALSE(UPythonMaterialLib::ConnectMaterialProperty(Demo.Sample, TEXT("Nope"), TEXT("MP_Metallic")));
	EXPECT_TRUE(Log.Lines.IsEmpty()) << "an unknown output is refused silently";
	EXPECT_FALSE(UPythonMaterialLib::ConnectMaterialProperty(Demo.Tint, TEXT(""), TEXT("MP_Bogus")));
	// MP_DiffuseColor is refused with the same message as a name that is no property at all.
	EXPECT_FALSE(UPythonMaterialLib::ConnectMaterialProperty(Demo.Tint, TEXT(""), TEXT("MP_DiffuseColor")));
	ASSERT_EQ(Log.Lines.Num(), 2);
	EXPECT_EQ(Log.Lines[0].Text, TEXT("Can't find OutDescription: MP_Bogus"));
	EXPECT_EQ(Log.Lines[1].Text, TEXT("Can't find OutDescription: MP_DiffuseColor"));

	UMaterialFunction* Function = MakeScaleFunction(TEXT("MF_NotAMaterial"));
	Log.Lines.Reset();
	// Index 1 is the scale constant of a function, not of a material, and the property connection
	// is refused without a log line.
	EXPECT_FALSE(UPythonMaterialLib::ConnectMaterialProperty(Function->FunctionExpressions[1], TEXT(""), TEXT("MP_BaseColor")));
	EXPECT_TRUE(Log.Lines.IsEmpty());

	// Disconnecting keeps the stored output index; the record is gone.
	EXPECT_TRUE(UPythonMaterialLib::DisconnectExpression(Demo.Multiply, TEXT("A")));
	EXPECT_EQ(Demo.Multiply->A.Expression, nullptr);
	EXPECT_FALSE(Describe(UPythonMaterialLib::GetMaterialConnections(Demo.Material)).Contains(TEXT("0,0,RGB > 2,0,A")));
	// The test expects false when the Multiply is given the input name "C".
	EXPECT_FALSE(UPythonMaterialLib::DisconnectExpression(Demo.Multiply, TEXT("C")));

	Demo.Material->EditNotifications.Reset();
	// Clearing a property that is already empty still returns true and still sends one edit pair.
	EXPECT_TRUE(UPythonMaterialLib::DisconnectMaterialProperty(Demo.Material, TEXT("MP_Opacity"))) << "already empty";
	EXPECT_EQ(Demo.Material->EditNotifications, TArray<FString>({ TEXT("PreEditChange None"), TEXT("PostEditChangeProperty None 1") }));
	EXPECT_TRUE(UPythonMaterialLib::DisconnectMaterialProperty(Demo.Material, TEXT("MP_BaseColor")));
	EXPECT_EQ(Demo.Material->BaseColor.Expression, nullptr);
	Log.Lines.Reset();
	EXPECT_FALSE(UPythonMaterialLib::DisconnectMaterialProperty(Demo.Material, TEXT("MP_SpecularColor")));
	ASSERT_EQ(Log.Lines.Num(), 1);
	// This failure message ends with a trailing space, which the comparison must match.
	EXPECT_EQ(Log.Lines[0].Text, TEXT("Can't find Input: MP_SpecularColor "));
}

TEST(PythonMaterialLibEditing, AttributePinsAddAGuidEachTimeAndAPinWhileNoNodeShowsTheExpression)
{
	UMaterial* Material = NewMaterial(TEXT("M_Attributes"));
	UMaterialExpressionSetMaterialAttributes* Set = Add<UMaterialExpressionSetMaterialAttributes>(Material);
	// Adding the same property twice stores two equal guids, so duplicates are kept. The input
	// names then list "Attr" first and one entry per add.
	UPythonMaterialLib::AddInputAtExpressionSetMaterialAttributes(Set, TEXT("MP_Normal"));
	UPythonMaterialLib::AddInputAtExpressionSetMaterialAttributes(Set, TEXT("MP_Normal"));
	ASSERT_EQ(Set->AttributeSetTypes.Num(), 2);
	EXPECT_EQ(Set->AttributeSetTypes[0], Set->AttributeSetTypes[1]);
	EXPECT_EQ(UPythonMaterialLib::GetMaterialExpressionInputNames(Set, true), TArray<FString>({ TEXT("Attr"), TEXT("MP_Normal"), TEXT("MP_Normal") }));
	// Each add sends two edit pairs on AttributeSetTypes, first with change-type value 16 and then
	// 2, so two adds give four pairs.
	EXPECT_EQ(Set->EditNotifications, TArray<FString>({ TEXT("PreEditChange None"), TEXT("PostEditChangeProperty AttributeSetTypes 16"),
		TEXT("PreEditChange None"), TEXT("PostEditChangeProperty AttributeSetTypes 2"), TEXT("PreEditChange None"), TEXT("PostEditChangeProperty AttributeSetTypes 16"),
		TEXT("PreEditChange None"), TEXT("PostEditChangeProperty AttributeSetTypes 2") }));

	UMaterialExpressionGetMaterialAttributes* Get = Add<UMaterialExpressionGetMaterialAttributes>(Material);
	FTestLogCapture Log;
	// An unknown property name falls back to MP_BaseColor's guid, but the new output pin keeps the
	// text it was given, "Metal".
	UPythonMaterialLib::AddOutputAtExpressionGetMaterialAttributes(Get, TEXT("Metal"));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Can't find EMaterialProperty by String: Metal, MP_BaseColor Used")));
	EXPECT_EQ(Get->AttributeGetTypes, TArray<FGuid>({ FMaterialAttributeDefinitionMap::GetID(MP_BaseColor) }));
	EXPECT_EQ(UPythonMaterialLib::GetMaterialExpressionOutputNames(Get), TArray<FString>({ TEXT("MaterialAttributes"), TEXT("Metal") }));

	Get->GraphNode = NewObject<UEdGraphNode>(GetTransientPackage());
	// With a graph node attached, the guid list grows to two while the library adds no output pin,
	// so Outputs stays at two.
	UPythonMaterialLib::AddOutputAtExpressionGetMaterialAttributes(Get, TEXT("MP_Roughness"));
	EXPECT_EQ(Get->AttributeGetTypes.Num(), 2);
	EXPECT_EQ(Get->Outputs.Num(), 2) << "a shown node makes its own pins";

	// Converting a property name to a guid and back returns the same enum name.
	EXPECT_EQ(UPythonMaterialLib::GetMaterialProperStrFromGuid(UPythonMaterialLib::GenGuidFromMaterialPropertyStr(TEXT("MP_Metallic"))), TEXT("MP_Metallic"));
	EXPECT_EQ(UPythonMaterialLib::GetMaterialProperStrFromGuid(FGuid()), TEXT("MP_MAX"));
}

TEST(PythonMaterialLibEditing, DisplayNamesOfMaterialInputsMapToTheirProperties)
{
	// Each display name maps to the property's integer value. "Base Color" and "albedo" both give
	// 5, so more than one display name can map to one property.
	const TPair<const TCHAR*, int32> Cases[] = { { TEXT("Base Color"), 5 }, { TEXT("albedo"), 5 }, { TEXT("Custom Data 1"), 17 },
		{ TEXT("World Position Offset"), 12 }, { TEXT("Customized UV 7"), 27 }, { TEXT("Final Color"), 0 } };
	for (const TPair<const TCHAR*, int32>& Case : Cases)
	{
		EXPECT_EQ(UPythonMaterialLib::MaterialPropertyFromDisplayName(Case.Key), Case.Value) << Case.Key;
	}
	FTestLogCapture Log;
	// An unknown name returns 32, which the warning names as MP_CustomOutput, instead of failing.
	EXPECT_EQ(UPythonMaterialLib::MaterialPropertyFromDisplayName(TEXT("Glow")), 32);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Can't find EMaterialProperty from Glow, return MP_CustomOutput instead")));
}
