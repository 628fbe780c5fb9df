// The material library: JSON reports and log dumps of material graphs.
#include "PythonInterface/PythonMaterialLib.h"
#include "Engine/Texture.h"
#include "IMaterialEditor.h"
#include "PythonInterface/MaterialInputTracer.h"
#include "PythonInterface/PythonMaterialLibEditors.h"
#include "Kestrix.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "MaterialGraph/MaterialGraphNode_Root.h"
#include "MaterialShared.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionComment.h"
#include "Materials/MaterialExpressionFunctionInput.h"
#include "Materials/MaterialExpressionFunctionOutput.h"
#include "Materials/MaterialExpressionGetMaterialAttributes.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "Materials/MaterialExpressionSetMaterialAttributes.h"
#include "Materials/MaterialExpressionTextureSample.h"
#include "Materials/MaterialFunction.h"
#include "Serialization/JsonSerializer.h"
#include "UObject/UnrealType.h"

namespace
{
	// The same property range that the connection walk covers.
	constexpr int32 LastLoggedProperty = MP_CustomOutput;

	// The reports are written straight into their text with the pretty layout, member by member.
	using FReportWriter = TJsonWriter<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>;
	// The keys an attributes expression adds to each of its property objects, with their values.
	using FAttributeFields = TArray<TPair<FString, FString>>;

	bool IsSelectedProperty(const FProperty* Property, bool bOnlyEditable)
	{
		// Transient properties are always left out; with bOnlyEditable set, only properties
		// flagged for editing remain.
		return !Property->HasAnyPropertyFlags(CPF_Transient) && (!bOnlyEditable || Property->HasAnyPropertyFlags(CPF_Edit));
	}

	// Calls Visit with each selected property of the object's class, in the field iterator's order.
	template <typename VisitorType>
	void ForEachSelectedProperty(const UObject* Object, bool bOnlyEditable, const VisitorType& Visit)
	{
		// The iterator's default flags include inherited properties, so base-class fields are
		// listed as well.
		for (TFieldIterator<FProperty> It(Object->GetClass()); It; ++It)
		{
			if (IsSelectedProperty(*It, bOnlyEditable)) { Visit(**It); }
		}
	}

	FString ExportFirstElement(const FProperty& Property, const UObject* Object)
	{
		FString Value;
		// The value pointer is for the property's first element, so a fixed array exports element
		// 0 only.
		Property.ExportTextItem(Value, Property.ContainerPtrToValuePtr<void>(Object), nullptr, nullptr, PPF_None);
		return Value;
	}

	// The attribute GUIDs of an attributes expression; null for any other object.
	const TArray<FGuid>* AttributeTypesOf(const UObject* Object)
	{
		// The set type is tested before the get type; any other object has no attribute fields.
		if (const UMaterialExpressionSetMaterialAttributes* Set = Cast<UMaterialExpressionSetMaterialAttributes>(Object)) { return &Set->AttributeSetTypes; }
		if (const UMaterialExpressionGetMaterialAttributes* Get = Cast<UMaterialExpressionGetMaterialAttributes>(Object)) { return &Get->AttributeGetTypes; }
		return nullptr;
	}

	// One key per attribute GUID of the object, in list order, a GUID listed twice once; worked
	// out once per object rather than once per property.
	FAttributeFields AttributeFieldsOf(const UObject* Object)
	{
		FAttributeFields Fields;
		const TArray<FGuid>* AttributeTypes = AttributeTypesOf(Object);
		if (!AttributeTypes) { return Fields; }
		for (const FGuid& Guid : *AttributeTypes)
		{
			// GUIDs are keyed in the plain digits format, 32 hex characters with no dashes.
			FString Key = Guid.ToString(EGuidFormats::Digits);
			// Duplicates are dropped so the writer report and the FJsonObject report give the same
			// fields: a repeated key would be written twice by the writer but collapse into one in
			// a JSON object.
			if (!Fields.ContainsByPredicate([&Key](const TPair<FString, FString>& Field) { return Field.Key == Key; }))
			{
				Fields.Emplace(MoveTemp(Key), UPythonMaterialLib::GetMaterialProperStrFromGuid(Guid));
			}
		}
		return Fields;
	}

	// Hands the fields of one property object to AddField (key, value), in their order.
	template <typename AddFieldType>
	void PropertyObjectFields(const FProperty& Property, const UObject* Object, const FAttributeFields& Attributes, const AddFieldType& AddField)
	{
		// Every property object starts with Name, Value and CppType. An attributes expression then
		// appends the same attribute keys to each of its property objects.
		AddField(TEXT("Name"), Property.GetName());
		AddField(TEXT("Value"), ExportFirstElement(Property, Object));
		AddField(TEXT("CppType"), Property.GetCPPType(nullptr, 0));
		for (const TPair<FString, FString>& Attribute : Attributes)
		{
			AddField(Attribute.Key, Attribute.Value);
		}
	}

	// "Properties": the property objects of the object.
	void WriteProperties(FReportWriter& Writer, const UObject* Object, bool bOnlyEditable)
	{
		// Computed before the property loop so the GUID list is scanned once per object.
		const FAttributeFields Attributes = AttributeFieldsOf(Object);
		Writer.WriteArrayStart(TEXT("Properties"));
		ForEachSelectedProperty(Object, bOnlyEditable, [&Writer, Object, &Attributes](const FProperty& Property)
		{
			Writer.WriteObjectStart();
			// The lambda is generic because keys arrive either as TCHAR literals or as FString
			// attribute keys.
			PropertyObjectFields(Property, Object, Attributes, [&Writer](const auto& Key, const FString& Value) { Writer.WriteValue(Key, Value); });
			Writer.WriteObjectEnd();
		});
		Writer.WriteArrayEnd();
	}

	void WriteConnections(FReportWriter& Writer, const TArray<FKestrixMaterialConnection>& Connections)
	{
		Writer.WriteArrayStart(TEXT("Connections"));
		for (const FKestrixMaterialConnection& Connection : Connections)
		{
			Writer.WriteObjectStart();
			Writer.WriteValue(TEXT("LeftExpressionIndex"), Connection.LeftExpressionIndex);
			Writer.WriteValue(TEXT("LeftOutputIndex"), Connection.LeftOutputIndex);
			Writer.WriteValue(TEXT("LeftOutputName"), Connection.LeftOutputName);
			Writer.WriteValue(TEXT("RightExpressionIndex"), Connection.RightExpressionIndex);
			Writer.WriteValue(TEXT("RightExpressionInputIndex"), Connection.RightExpressionInputIndex);
			Writer.WriteValue(TEXT("RightExpressionInputName"), Connection.RightExpressionInputName);
			Writer.WriteObjectEnd();
		}
		Writer.WriteArrayEnd();
	}

	// The members that both reports' expression objects start with; a null entry has its index alone.
	void WriteExpressionHeader(FReportWriter& Writer, const UMaterialExpression* Expression, int32 Index)
	{
		// Index is the expression's place in the list this report writes.
		Writer.WriteValue(TEXT("Index"), Index);
		if (Expression)
		{
			Writer.WriteValue(TEXT("Name"), Expression->GetName());
			Writer.WriteValue(TEXT("PathName"), Expression->GetPathName());
			Writer.WriteValue(TEXT("Class"), Expression->GetClass()->GetName());
		}
	}

	// "Comments": per comment box, a key per selected property with its exported text.
	void WriteComments(FReportWriter& Writer, const TArray<UMaterialExpressionComment*>& Comments, bool bOnlyEditable)
	{
		Writer.WriteArrayStart(TEXT("Comments"));
		for (const UMaterialExpressionComment* Comment : Comments)
		{
			if (!Comment) { continue; }
			Writer.WriteObjectStart();
			ForEachSelectedProperty(Comment, bOnlyEditable, [&Writer, Comment](const FProperty& Property)
			{
				// Each property becomes a member keyed by its own name, so a comment object has no
				// fixed set of keys.
				Writer.WriteValue(Property.GetName(), ExportFirstElement(Property, Comment));
			});
			Writer.WriteObjectEnd();
		}
		Writer.WriteArrayEnd();
	}

	// Closes the writer and drops the pretty layout's carriage returns; false on a writer failure.
	bool FinishReport(FReportWriter& Writer, FString& OutText)
	{
		// Close comes first so the whole text is in place before the carriage returns are removed,
		// which leaves only newline line ends.
		const bool bWritten = Writer.Close();
		OutText.ReplaceInline(TEXT("\r"), TEXT(""), ESearchCase::CaseSensitive);
		return bWritten;
	}
}

TArray<TSharedPtr<FJsonValue>> UPythonMaterialLib::PropertiesToJson(UObject* Object, bool bOnlyEditable)
{
	TArray<TSharedPtr<FJsonValue>> Values;
	const FAttributeFields Attributes = AttributeFieldsOf(Object);
	ForEachSelectedProperty(Object, bOnlyEditable, [&Values, Object, &Attributes](const FProperty& Property)
	{
		TSharedPtr<FJsonObject> Entry = MakeShared<FJsonObject>();
		// Three fixed fields plus one per attribute, matching what PropertyObjectFields hands
		// over.
		Entry->Values.Reserve(3 + Attributes.Num());
		PropertyObjectFields(Property, Object, Attributes, [&Entry](const auto& Key, const FString& Value) { Entry->SetStringField(Key, Value); });
		Values.Add(MakeShared<FJsonValueObject>(Entry));
	});
	return Values;
}

FString UPythonMaterialLib::GetMaterialContent(UMaterial* Material, bool bOnlyEditable, bool bIncludeComments)
{
	if (!Material)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Material null"));
		return FString();
	}
	// Connections are gathered before writing starts, because they trail the expression list in
	// the output.
	const TArray<FKestrixMaterialConnection> Connections = GetMaterialConnections(Material);
	TArray<UMaterialExpression*> Expressions;
	GetMaterialExpressions(Material, Expressions);

	FString Text;
	const TSharedRef<FReportWriter> Writer = TJsonWriterFactory<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>::Create(&Text);
	// The top object holds MaterialRoot, PathName, Expressions, Connections and, if asked for,
	// Comments.
	Writer->WriteObjectStart();
	Writer->WriteObjectStart(TEXT("MaterialRoot"));
	WriteProperties(*Writer, Material, bOnlyEditable);
	Writer->WriteObjectEnd();
	Writer->WriteValue(TEXT("PathName"), Material->GetPathName());
	Writer->WriteArrayStart(TEXT("Expressions"));
	for (int32 Index = 0; Index < Expressions.Num(); ++Index)
	{
		const UMaterialExpression* Expression = Expressions[Index];
		Writer->WriteObjectStart();
		WriteExpressionHeader(*Writer, Expression, Index);
		// A null entry keeps its slot with only its index, so later indices do not shift.
		if (Expression)
		{
			Writer->WriteValue(TEXT("X"), Expression->MaterialExpressionEditorX);
			Writer->WriteValue(TEXT("Y"), Expression->MaterialExpressionEditorY);
			Writer->WriteValue(TEXT("Guid"), Expression->MaterialExpressionGuid.ToString(EGuidFormats::Digits));
			WriteProperties(*Writer, Expression, bOnlyEditable);
		}
		Writer->WriteObjectEnd();
	}
	Writer->WriteArrayEnd();
	WriteConnections(*Writer, Connections);
	if (bIncludeComments)
	{
		WriteComments(*Writer, Material->EditorComments, bOnlyEditable);
	}
	Writer->WriteObjectEnd();
	if (!FinishReport(*Writer, Text))
	{
		UE_LOG(VadadiDO, Warning, TEXT("GetMaterialContent Serialize Failed"));
	}
	return Text;
}

FString UPythonMaterialLib::GetMaterialFunctionContent(UMaterialFunction* MaterialFunction, bool bOnlyEditable, bool bIncludeComments)
{
	// Called before the null check because it handles a null function itself. A null function
	// yields an object with empty Expressions and Connections.
	const TArray<FKestrixMaterialConnection> Connections = GetMaterialFunctionConnections(MaterialFunction);
	TArray<UMaterialExpression*> Expressions;
	if (!MaterialFunction)
	{
		UE_LOG(VadadiDO, Warning, TEXT("MaterialFunction null"));
	}
	else
	{
		// This is the same call, with the same flag, that the connection walk uses to list
		// expressions, so Index values line up with the connection records.
		MaterialFunction->GetAllExpressionsOfType<UMaterialExpression>(Expressions, false);
	}
	FString Text;
	const TSharedRef<FReportWriter> Writer = TJsonWriterFactory<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>::Create(&Text);
	Writer->WriteObjectStart();
	Writer->WriteArrayStart(TEXT("Expressions"));
	for (int32 Index = 0; Index < Expressions.Num(); ++Index)
	{
		Writer->WriteObjectStart();
		WriteExpressionHeader(*Writer, Expressions[Index], Index);
		WriteProperties(*Writer, Expressions[Index], bOnlyEditable);
		Writer->WriteObjectEnd();
	}
	Writer->WriteArrayEnd();
	WriteConnections(*Writer, Connections);
	if (bIncludeComments && MaterialFunction)
	{
		WriteComments(*Writer, MaterialFunction->FunctionEditorComments, bOnlyEditable);
	}
	Writer->WriteObjectEnd();
	if (!FinishReport(*Writer, Text))
	{
		UE_LOG(VadadiDO, Warning, TEXT("GetMaterialFunctionContent Serialize Failed"));
	}
	return Text;
}

// -- Log dumps ----------------------------------------------------------------------------------

namespace
{
	// The breadth-first walk of a dump: each queued input, the expression that owns it, its place
	// in that owner's inputs, the queue position of the entry it hangs under and how many entries
	// it hangs under, with what each input traces to.
	struct FTreeWalk
	{
		// Entry i of each array describes one queued input. Parents[i] is always below i, and
		// Traced[i] is stored when the entry is appended so printing does not trace again.
		TArray<FExpressionInput*> Queue;
		TArray<UMaterialExpression*> Owners;
		TArray<int32> Slots;
		TArray<int32> Parents;
		TArray<int32> Depths;
		TArray<FExpressionInput> Traced;
		// The queued inputs again, for membership tests that do not grow with the queue.
		TSet<const FExpressionInput*> Queued;

		// The constructor runs the whole walk, with one tracer for all of its traces.
		explicit FTreeWalk(FExpressionInput* Start, UMaterialExpression* Owner, int32 Slot)
		{
			FMaterialInputTracer Tracer;
			Append(Start, Owner, Slot, INDEX_NONE, Tracer);
			// Num is reread each pass, so inputs appended below are also visited, in breadth-first
			// order.
			for (int32 Index = 0; Index < Queue.Num(); ++Index)
			{
				UMaterialExpression* Source = Traced[Index].Expression;
				if (!Source) { continue; }
				const TArray<FExpressionInput*> Inputs = Source->GetInputs();
				for (int32 InputIndex = 0; InputIndex < Inputs.Num(); ++InputIndex)
				{
					// An input already queued keeps the parent of the path that first reached it.
					if (Tracer.IsConnected(Inputs[InputIndex]) && !Queued.Contains(Inputs[InputIndex]))
					{
						Append(Inputs[InputIndex], Source, InputIndex, Index, Tracer);
					}
				}
			}
		}

		void Append(FExpressionInput* Input, UMaterialExpression* Owner, int32 Slot, int32 Parent, FMaterialInputTracer& Tracer)
		{
			Queue.Add(Input);
			Owners.Add(Owner);
			Slots.Add(Slot);
			Parents.Add(Parent);
			// A parent is appended before its children, so Depths[Parent] already exists. The
			// start is depth 0, its source's inputs are depth 1, and so on.
			Depths.Add(Parent == INDEX_NONE ? 0 : Depths[Parent] + 1);
			Traced.Add(Tracer.Trace(*Input));
			Queued.Add(Input);
		}
	};

	FString TreeLine(const FTreeWalk& Walk, int32 Index, const FString& StartName)
	{
		const FExpressionInput& Traced = Walk.Traced[Index];
		const UMaterialExpression* Source = Traced.Expression;
		const FString IndexText = FString::Printf(TEXT("%d"), Index);
		const int32 Depth = Walk.Depths[Index];
		// Two spaces per depth, then padding that fills the index text to four characters. Index 7
		// at depth 2 gets 4 + 3 spaces. An index of four or more digits gets no padding, since
		// MakeIndentString gives nothing below 1.
		const FString Indent = UPythonMaterialLib::MakeIndentString(2 * Depth) + UPythonMaterialLib::MakeIndentString(4 - IndexText.Len());
		FString Output;
		FString Texture;
		if (Source)
		{
			const TArray<FExpressionOutput>& Outputs = const_cast<UMaterialExpression*>(Source)->GetOutputs();
			// A ".Name" suffix appears only when the traced output has a name.
			if (Outputs.IsValidIndex(Traced.OutputIndex) && !Outputs[Traced.OutputIndex].OutputName.IsNone())
			{
				Output = TEXT(".") + Outputs[Traced.OutputIndex].OutputName.ToString();
			}
			if (Source->IsA<UMaterialExpressionTextureSample>())
			{
				const FString TextureName = UPythonMaterialLib::GetSampledTextureName(Source);
				// A sample with no texture found shows ": Null".
				Texture = TEXT(": ") + (TextureName.IsEmpty() ? FString(TEXT("Null")) : TextureName);
			}
		}
		const FString From = UPythonMaterialLib::GetJoinedCaption(Source);
		if (Walk.Parents[Index] == INDEX_NONE)
		{
			// The start line pads the start name to 17 characters; longer names get no padding.
			const FString Pad = UPythonMaterialLib::MakeIndentString(17 - StartName.Len());
			return FString::Printf(TEXT(" [%d]%s%s <--  %s%s%s %s"), Index, *Indent, *StartName, *Pad, *From, *Output, *Texture);
		}
		const FString ParentText = FString::Printf(TEXT("%d"), Walk.Parents[Index]);
		const FString OwnerCaption = UPythonMaterialLib::GetJoinedCaption(Walk.Owners[Index]);
		// This line uses the raw input name, not the shortened display name the connection records
		// use.
		const FString InputName = Walk.Owners[Index]->GetInputName(Walk.Slots[Index]).ToString();
		// Padding aims at a 14-character column over input name, owner caption and parent index
		// together. For example, lengths 5, 6 and 1 give 2 spaces.
		const FString Pad = UPythonMaterialLib::MakeIndentString(14 - InputName.Len() - OwnerCaption.Len() - ParentText.Len());
		return FString::Printf(TEXT(" [%d]%s[%d] %s.%s <--  %s%s%s %s"), Index, *Indent, Walk.Parents[Index], *OwnerCaption, *InputName, *Pad, *From, *Output, *Texture);
	}

	void LogTree(FExpressionInput* Start, UMaterialExpression* Owner, int32 Slot, const FString& StartName)
	{
		const FTreeWalk Walk(Start, Owner, Slot);
		// A header line, then one line per queued input in breadth-first order.
		UE_LOG(VadadiDO, Log, TEXT("%s  <=="), *StartName);
		for (int32 Index = 0; Index < Walk.Queue.Num(); ++Index)
		{
			UE_LOG(VadadiDO, Log, TEXT("%s"), *TreeLine(Walk, Index, StartName));
		}
	}

}

TArray<int32> UPythonMaterialLib::GetParentIndexChain(const TArray<int32>& ParentIndices, int32 Index)
{
	TArray<int32> Chain;
	if (!ParentIndices.IsValidIndex(Index)) { return Chain; }
	// A parent always stands before its child; anything else ends the chain rather than loop.
	for (int32 Child = Index, Parent = ParentIndices[Index]; Parent >= 0 && Parent < Child; Child = Parent, Parent = ParentIndices[Parent])
	{
		Chain.Add(Parent);
	}
	return Chain;
}

int32 UPythonMaterialLib::CountParentChainDepth(const TArray<int32>& ParentIndices, int32 Index)
{
	int32 Depth = 0;
	// The depth counts the entry itself. Parents [-1, 0, 1, 1] with Index 3 visit 3, 1 and 0 and
	// give 3; an invalid Index gives 0.
	for (int32 Child = Index; ParentIndices.IsValidIndex(Child); )
	{
		++Depth;
		const int32 Parent = ParentIndices[Child];
		if (Parent < 0) { break; }
		// A parent that does not stand before its child is logged, and the count reached so far is
		// returned.
		if (Parent >= Child)
		{
			UE_LOG(VadadiDO, Error, TEXT("\t%d >= %d"), Parent, Child);
			break;
		}
		Child = Parent;
	}
	return Depth;
}

FString UPythonMaterialLib::GetSampledTextureName(const UMaterialExpression* Expression)
{
	const UMaterialExpressionTextureSample* Sample = Cast<UMaterialExpressionTextureSample>(Expression);
	if (!Sample) { return FString(); }
	const UTexture* Texture = Sample->Texture;
	// Anything connected to the texture-object input replaces the sample's own texture. If that
	// feeder is not a texture expression, the result is empty even when the sample has a texture
	// set.
	if (UMaterialExpression* Feeding = Sample->TextureObject.GetTracedInput().Expression)
	{
		const UMaterialExpressionTextureBase* TextureBase = Cast<UMaterialExpressionTextureBase>(Feeding);
		Texture = TextureBase ? TextureBase->Texture : nullptr;
	}
	return Texture ? Texture->GetName() : FString();
}

FString UPythonMaterialLib::MakeIndentString(int32 Count)
{
	// Counts below 1, including negative paddings from the tree lines, give an empty string.
	return Count < 1 ? FString() : FString(std::string((size_t)Count, ' '));
}

void UPythonMaterialLib::LogMat(UMaterialInterface* MaterialInterface)
{
	UMaterial* Material = MaterialInterface ? MaterialInterface->GetMaterial() : nullptr;
	if (!Material)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Material null"));
		return;
	}
	UE_LOG(VadadiDO, Warning, TEXT("Material: %s"), *Material->GetPathName());
	// Each property with a connected root logs one tree; unconnected properties print nothing.
	for (int32 Property = 0; Property <= LastLoggedProperty; ++Property)
	{
		FExpressionInput* Input = Material->GetExpressionInputForProperty((EMaterialProperty)Property);
		if (Input && Input->Expression)
		{
			LogTree(Input, nullptr, INDEX_NONE, StaticEnum<EMaterialProperty>()->GetNameStringByValue(Property));
		}
	}
}

void UPythonMaterialLib::LogMF(UMaterialFunction* MaterialFunction)
{
	if (!MaterialFunction)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Material Instance null"));
		return;
	}
	TArray<FFunctionExpressionInput> DeclaredInputs;
	TArray<FFunctionExpressionOutput> DeclaredOutputs;
	// The declared inputs and outputs are counted only to compare them in the summary with the
	// input and output expressions found in the graph.
	MaterialFunction->GetInputsAndOutputs(DeclaredInputs, DeclaredOutputs);
	TArray<UMaterialExpression*> Expressions;
	MaterialFunction->GetAllExpressionsOfType<UMaterialExpression>(Expressions, false);
	TArray<UMaterialExpressionFunctionOutput*> Outputs;
	int32 NumInputExpressions = 0;
	for (UMaterialExpression* Expression : Expressions)
	{
		if (UMaterialExpressionFunctionOutput* Output = Cast<UMaterialExpressionFunctionOutput>(Expression)) { Outputs.Add(Output); }
		else if (Expression->IsA<UMaterialExpressionFunctionInput>()) { ++NumInputExpressions; }
	}
	for (UMaterialExpressionFunctionOutput* Output : Outputs)
	{
		const TArray<FExpressionInput*> Inputs = Output->GetInputs();
		if (Inputs.Num() == 0) { continue; }
		// Unlike the connection report, which walks the first input anyway, the dump skips outputs
		// with more than one input.
		if (Inputs.Num() > 1)
		{
			UE_LOG(VadadiDO, Error, TEXT("Output's Input num  %d > 1, @%s "), Inputs.Num(), *GetJoinedCaption(Output));
			continue;
		}
		if (!Inputs[0])
		{
			UE_LOG(VadadiDO, Error, TEXT("FirstLevelInput null"));
			continue;
		}
		if (!Inputs[0]->GetTracedInput().Expression) { continue; }
		// The start line still uses the root form, since the start entry has no parent. The
		// output's caption serves as the start name.
		LogTree(Inputs[0], Output, 0, GetJoinedCaption(Output));
	}
	UE_LOG(VadadiDO, Log, TEXT("MF %s, inputs count: %d %d, outputs count: %d %d, expression count: %d"), *MaterialFunction->GetName(),
		DeclaredInputs.Num(), NumInputExpressions, DeclaredOutputs.Num(), Outputs.Num(), Expressions.Num());
}

void UPythonMaterialLib::LogMaterialExpression(UMaterialExpression* MaterialExpression)
{
	if (!MaterialExpression)
	{
		UE_LOG(VadadiDO, Warning, TEXT("MaterialExpression Null"));
		return;
	}
	UE_LOG(VadadiDO, Log, TEXT("MaterialExpression: %s, Caption: %s"), *MaterialExpression->GetName(), *GetJoinedCaption(MaterialExpression));
	const TArray<FExpressionInput*> Inputs = MaterialExpression->GetInputs();
	UE_LOG(VadadiDO, Log, TEXT("\tInputs: %d"), Inputs.Num());
	for (int32 Index = 0; Index < Inputs.Num(); ++Index)
	{
		// Input types are logged as plain integers.
		UE_LOG(VadadiDO, Log, TEXT("\t\tInputName: %s, InputType: %d"), *MaterialExpression->GetInputName(Index).ToString(), (int32)MaterialExpression->GetInputType(Index));
	}
	const TArray<FExpressionOutput>& Outputs = MaterialExpression->GetOutputs();
	UE_LOG(VadadiDO, Log, TEXT("\tOutputs: %d"), Outputs.Num());
	for (int32 Index = 0; Index < Outputs.Num(); ++Index)
	{
		UE_LOG(VadadiDO, Log, TEXT("\t\tOutputName: %s, Output type: %d(EMaterialValueType)"), *Outputs[Index].OutputName.ToString(), (int32)MaterialExpression->GetOutputType(Index));
	}
}

void UPythonMaterialLib::LogEditingNodes(UObject* MaterialOrMF)
{
	UMaterial* Material = Cast<UMaterial>(MaterialOrMF);
	UMaterialFunction* MaterialFunction = Cast<UMaterialFunction>(MaterialOrMF);
	if (!Material && !MaterialFunction)
	{
		UE_LOG(VadadiDO, Warning, TEXT("LogEditingNodes: %s is neither a Material nor a Material Function"), MaterialOrMF ? *MaterialOrMF->GetPathName() : TEXT("None"));
		return;
	}
	UE_LOG(VadadiDO, Log, TEXT("Editing %s: %s"), Material ? TEXT("Material") : TEXT("Material Function"), *MaterialOrMF->GetName());
	// Only an editor already open on the asset is used, and it is not brought to the front. With
	// none open, only the header is logged.
	IMaterialEditor* Editor = FindOpenMaterialEditor(MaterialOrMF, false);
	if (!Editor) { return; }
	const FGraphPanelSelectionSet Selected = Editor->GetSelectedNodes();
	for (UObject* Node : Selected)
	{
		const UMaterialGraphNode_Root* Root = Cast<UMaterialGraphNode_Root>(Node);
		if (!Root) { continue; }
		UE_LOG(VadadiDO, Log, TEXT("UMaterialGraphNode_Root: %s"), *Root->GetNodeTitle(ENodeTitleType::FullTitle).ToString());
		// Root nodes list the material's connected properties. For a function, Material is null
		// and the loop does not run.
		for (int32 Property = 0; Material && Property <= LastLoggedProperty; ++Property)
		{
			const FExpressionInput* Input = Material->GetExpressionInputForProperty((EMaterialProperty)Property);
			if (Input && Input->Expression)
			{
				UE_LOG(VadadiDO, Log, TEXT("\tConnected: %s"), *StaticEnum<EMaterialProperty>()->GetNameStringByValue(Property));
			}
		}
	}
	int32 Counter = 0;
	for (UObject* Node : Selected)
	{
		if (const UMaterialGraphNode* GraphNode = Cast<UMaterialGraphNode>(Node))
		{
			UE_LOG(VadadiDO, Log, TEXT("%d: Node: %s"), Counter, *GetJoinedCaption(GraphNode->MaterialExpression));
			LogMaterialExpression(GraphNode->MaterialExpression);
		}
		// The counter advances for every selected node, so numbers skip past nodes that are not
		// material nodes.
		++Counter;
	}
}
