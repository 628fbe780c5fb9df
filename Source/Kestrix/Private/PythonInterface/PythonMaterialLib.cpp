// The material library: connection records and graph editing.
#include "PythonInterface/PythonMaterialLib.h"
#include "PythonInterface/MaterialInputTracer.h"
#include "PythonInterface/PropertyByName.h"
#include "PythonBPLibUtils.h"
#include "Kestrix.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "MaterialShared.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionFunctionOutput.h"
#include "Materials/MaterialExpressionGetMaterialAttributes.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "Materials/MaterialExpressionSetMaterialAttributes.h"
#include "Materials/MaterialFunction.h"
#include "UObject/UnrealType.h"

namespace
{
	// The properties a connection walk starts from: MP_EmissiveColor to MP_CustomOutput.
	constexpr int32 LastWalkedProperty = MP_CustomOutput;

	// The breadth-first walk behind one start input: each queued input with the expression that owns
	// it and its place in that owner's inputs.
	struct FConnectionWalk
	{
		// Parallel arrays: entry i of Queue, Owners and Slots describes one input. The start entry
		// has a null owner for a material property, or the output expression for a function
		// output, and slot INDEX_NONE.
		TArray<FExpressionInput*> Queue;
		TArray<UMaterialExpression*> Owners;
		TArray<int32> Slots;
		// The queued inputs again, for membership tests that do not grow with the queue.
		TSet<const FExpressionInput*> Queued;

		// Every push must go through here so the three arrays and the set stay the same length and
		// index for index.
		void Append(FExpressionInput* Input, UMaterialExpression* Owner, int32 Slot)
		{
			Queue.Add(Input);
			Owners.Add(Owner);
			Slots.Add(Slot);
			Queued.Add(Input);
		}
	};

	// The expression list of a graph with each expression's first position, found by hash.
	struct FExpressionIndex
	{
		// Only an expression's first position is kept, so a list [A, B, A] maps A to 0 and every
		// record names the lowest index.
		explicit FExpressionIndex(const TArray<UMaterialExpression*>& InExpressions) : Expressions(InExpressions)
		{
			for (int32 Index = 0; Index < Expressions.Num(); ++Index)
			{
				if (!Positions.Contains(Expressions[Index])) { Positions.Add(Expressions[Index], Index); }
			}
		}
		// A null or unlisted expression gives INDEX_NONE, which the records carry unchanged. The
		// start entry of a material walk has a null owner, so its RightExpressionIndex is
		// INDEX_NONE.
		int32 Find(const UMaterialExpression* Expression) const
		{
			const int32* Position = Expression ? Positions.Find(Expression) : nullptr;
			return Position ? *Position : INDEX_NONE;
		}

		// A reference, not a copy: the list must outlive the index. Both callers keep it in a
		// local declared before the index.
		const TArray<UMaterialExpression*>& Expressions;
		TMap<const UMaterialExpression*, int32> Positions;
	};

	// Follows the queue while it grows: every connected input of each reached expression, once.
	// Reached collects every traced source the walk meets: what leaves the unreached list.
	void WalkConnections(FConnectionWalk& Walk, FMaterialInputTracer& Tracer, TSet<const UMaterialExpression*>* Reached)
	{
		// Num is read again on every pass, so inputs appended inside the loop are visited too, in
		// breadth-first order. The Queued test keeps an input from being queued twice, which ends
		// the walk on graphs that loop back.
		for (int32 Index = 0; Index < Walk.Queue.Num(); ++Index)
		{
			// The tracer resolves the input to the expression that really feeds it. A null result
			// means nothing feeds it, and the entry adds no further inputs.
			UMaterialExpression* Source = Tracer.Trace(*Walk.Queue[Index]).Expression;
			if (!Source) { continue; }
			if (Reached) { Reached->Add(Source); }
			const TArray<FExpressionInput*> Inputs = Source->GetInputs();
			for (int32 Slot = 0; Slot < Inputs.Num(); ++Slot)
			{
				// An input that several paths reach is queued once, under the owner and slot of
				// the first path that reached it.
				if (Tracer.IsConnected(Inputs[Slot]) && !Walk.Queued.Contains(Inputs[Slot]))
				{
					Walk.Append(Inputs[Slot], Source, Slot);
				}
			}
		}
	}

	// One record per queued input not emitted before. An input whose trace ends unconnected has no
	// source and gives no record; an output index beyond the source's outputs gives an empty name.
	void EmitConnections(const FConnectionWalk& Walk, const FExpressionIndex& Expressions, const FString& StartName, FMaterialInputTracer& Tracer,
		TSet<const FExpressionInput*>& Emitted, TArray<FKestrixMaterialConnection>& OutConnections)
	{
		// Emitted is shared by every walk of one call, so an input reached from several start
		// inputs gives one record, in the first walk that met it.
		for (int32 Index = 0; Index < Walk.Queue.Num(); ++Index)
		{
			const FExpressionInput* Input = Walk.Queue[Index];
			bool bAlreadyEmitted = false;
			// The out flag tells whether the input was already in the set, so the test and the
			// insert need a single hash lookup.
			Emitted.Add(Input, &bAlreadyEmitted);
			if (bAlreadyEmitted) { continue; }
			const FExpressionInput Traced = Tracer.Trace(*Input);
			if (!Traced.Expression) { continue; }
			FKestrixMaterialConnection Connection;
			// Left is the feeding side (the traced expression and its output); Right is the owner
			// of the queued input and that input's slot.
			Connection.LeftExpressionIndex = Expressions.Find(Traced.Expression);
			Connection.LeftOutputIndex = Traced.OutputIndex;
			const TArray<FExpressionOutput>& Outputs = Traced.Expression->GetOutputs();
			Connection.LeftOutputName = Outputs.IsValidIndex(Traced.OutputIndex) ? Outputs[Traced.OutputIndex].OutputName.ToString() : FString();
			Connection.RightExpressionIndex = Expressions.Find(Walk.Owners[Index]);
			Connection.RightExpressionInputIndex = Walk.Slots[Index];
			// The start entry has no owner slot to name, so it takes the start name instead: the
			// property's enum name for a material, or the output's caption for a function.
			Connection.RightExpressionInputName = Walk.Slots[Index] == INDEX_NONE ? StartName : UPythonMaterialLib::GetInputDisplayName(Walk.Owners[Index], Walk.Slots[Index]);
			OutConnections.Add(Connection);
		}
	}

	FString PropertyName(int32 Property)
	{
		// Returns the enum's name string for the value, as it is used for start names and log
		// lines.
		return StaticEnum<EMaterialProperty>()->GetNameStringByValue(Property);
	}

	// The property named by the text; INDEX_NONE when no property has that name.
	int32 PropertyFromName(const FString& PropertyStr)
	{
		const UEnum* Enum = StaticEnum<EMaterialProperty>();
		// The text must be a name the enum knows, in the form the enum stores it. Any other text
		// gives INDEX_NONE, which every caller checks before casting.
		return Enum->IsValidEnumName(FName(*PropertyStr)) ? (int32)Enum->GetValueByName(FName(*PropertyStr)) : INDEX_NONE;
	}

	TArray<UMaterialExpression*> FunctionExpressionList(const UMaterialFunction* MaterialFunction)
	{
		TArray<UMaterialExpression*> Expressions;
		MaterialFunction->GetAllExpressionsOfType<UMaterialExpression>(Expressions, false);
		return Expressions;
	}

	// Tells the material or function that holds an edited graph of the edit, as the editor's own
	// graph edits do: its package is dirtied first and it hears of the change afterwards.
	class FScopedGraphEdit
	{
	public:
		// Modify comes first so the owner is dirtied before any change. PreEditChange follows, and
		// PostEditChange runs in the destructor. The owner must not be null.
		explicit FScopedGraphEdit(UObject* InOwner) : Owner(InOwner)
		{
			Owner->Modify();
			Owner->PreEditChange(nullptr);
		}
		// As a scope guard, the notification runs when the caller's block ends, after the connect
		// or disconnect inside that block.
		~FScopedGraphEdit() { Owner->PostEditChange(); }

	private:
		UObject* Owner;
	};
}

FString UPythonMaterialLib::GetJoinedCaption(const UMaterialExpression* Expression)
{
	TArray<FString> Captions;
	// A null expression gives an empty string. Caption lines are joined with "/", so the lines "A"
	// and "B" give "A/B".
	if (Expression) { Expression->GetCaption(Captions); }
	return FString::Join(Captions, TEXT("/"));
}

FString UPythonMaterialLib::GetInputDisplayName(UMaterialExpression* Expression, int32 InputIndex)
{
	// Function calls name their inputs with the input type; other expressions use the shortened
	// pin name. GetExpressionInputByName matches against this same text, so names passed in by
	// scripts must use this form.
	if (const UMaterialExpressionMaterialFunctionCall* Call = Cast<UMaterialExpressionMaterialFunctionCall>(Expression))
	{
		return Call->GetInputNameWithType(InputIndex, false).ToString();
	}
	// The expression must not be null here; only the function-call branch tolerates other types.
	return UMaterialGraphNode::GetShortenPinName(Expression->GetInputName(InputIndex)).ToString();
}

TArray<FKestrixMaterialConnection> UPythonMaterialLib::GetMaterialConnections(UMaterialInterface* MaterialInterface)
{
	TArray<FKestrixMaterialConnection> Connections;
	if (!MaterialInterface)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Material Instance null"));
		return Connections;
	}
	// An instance resolves to its base material, so connections are always read from the base
	// material's graph.
	UMaterial* Material = MaterialInterface->GetMaterial();
	if (!Material)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Material null"));
		return Connections;
	}
	UE_LOG(VadadiDO, Log, TEXT("Material: %s"), *Material->GetPathName());
	// A copy of the list is taken; FExpressionIndex keeps a reference to it, and the Unreached
	// scans below iterate it.
	const TArray<UMaterialExpression*> Expressions = Material->Expressions;
	const FExpressionIndex Index(Expressions);
	// The unreached list is the expression list less every expression a walk reached so far.
	TSet<const UMaterialExpression*> Reached;
	TSet<const FExpressionInput*> Emitted;
	FMaterialInputTracer Tracer;
	// Properties are walked in enum order up to LastWalkedProperty. Only properties with a
	// connected root start a walk; the others add nothing.
	for (int32 Property = 0; Property <= LastWalkedProperty; ++Property)
	{
		FExpressionInput* Root = Material->GetExpressionInputForProperty((EMaterialProperty)Property);
		if (!Root || !Root->Expression) { continue; }
		FConnectionWalk Walk;
		// The root has a null owner and slot INDEX_NONE, so its record gets the property name as
		// its right-hand input name.
		Walk.Append(Root, nullptr, INDEX_NONE);
		WalkConnections(Walk, Tracer, &Reached);
		// Reached only grows across properties, so each later property sees a shorter unreached
		// list.
		TArray<UMaterialExpression*> Unreached;
		for (UMaterialExpression* Expression : Expressions)
		{
			if (!Reached.Contains(Expression)) { Unreached.Add(Expression); }
		}
		UE_LOG(VadadiDO, Log, TEXT("IsolatedExpressions: %d"), Unreached.Num());
		// Unreached expressions are taken from last to first. Only their own connected inputs are
		// appended, without walking further, so their records follow this walk's own records and
		// go one level deep. Later properties may append them again, but Emitted drops the
		// repeats.
		for (int32 Position = Unreached.Num() - 1; Position >= 0; --Position)
		{
			if (!Unreached[Position]) { continue; }
			const TArray<FExpressionInput*> Inputs = Unreached[Position]->GetInputs();
			for (int32 Slot = 0; Slot < Inputs.Num(); ++Slot)
			{
				if (Tracer.IsConnected(Inputs[Slot])) { Walk.Append(Inputs[Slot], Unreached[Position], Slot); }
			}
		}
		// The start name is the enum's name string for the property, for example MP_BaseColor.
		EmitConnections(Walk, Index, PropertyName(Property), Tracer, Emitted, Connections);
	}
	return Connections;
}

TArray<FKestrixMaterialConnection> UPythonMaterialLib::GetMaterialFunctionConnections(UMaterialFunction* MaterialFunction)
{
	TArray<FKestrixMaterialConnection> Connections;
	if (!MaterialFunction)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Material Instance null"));
		return Connections;
	}
	// One list serves both as the index for the records and as the source of the output
	// expressions.
	const TArray<UMaterialExpression*> Expressions = FunctionExpressionList(MaterialFunction);
	TArray<UMaterialExpressionFunctionOutput*> Outputs;
	for (UMaterialExpression* Expression : Expressions)
	{
		UE_LOG(VadadiDO, Log, TEXT("\tExpression: %s"), *GetJoinedCaption(Expression));
		// Outputs keep their list order, and each one's first input starts a walk.
		if (UMaterialExpressionFunctionOutput* Output = Cast<UMaterialExpressionFunctionOutput>(Expression)) { Outputs.Add(Output); }
	}
	const FExpressionIndex Index(Expressions);
	TSet<const FExpressionInput*> Emitted;
	FMaterialInputTracer Tracer;
	for (UMaterialExpressionFunctionOutput* Output : Outputs)
	{
		const TArray<FExpressionInput*> Inputs = Output->GetInputs();
		if (Inputs.Num() == 0) { continue; }
		// An output with more than one input is only logged; its first input is still walked.
		if (Inputs.Num() > 1)
		{
			UE_LOG(VadadiDO, Error, TEXT("Output's Input num  %d > 1, @%s "), Inputs.Num(), *GetJoinedCaption(Output));
		}
		FExpressionInput* Root = Inputs[0];
		if (!Root || !Root->Expression) { continue; }
		FConnectionWalk Walk;
		// The owner is the output expression itself, with slot INDEX_NONE. The root record
		// therefore points at the output's own index and takes its caption as the input name.
		Walk.Append(Root, Output, INDEX_NONE);
		// No Reached set is passed, and no unreached expressions are appended. Parts of a function
		// that feed no output give no records, unlike in a material.
		WalkConnections(Walk, Tracer, nullptr);
		EmitConnections(Walk, Index, GetJoinedCaption(Output), Tracer, Emitted, Connections);
	}
	UE_LOG(VadadiDO, Warning, TEXT("All connections in MF, count %d"), Connections.Num());
	return Connections;
}

// -- Editing -------------------------------------------------------------------------------------

FExpressionInput* UPythonMaterialLib::GetExpressionInputByName(UMaterialExpression* Expression, const FName InputName)
{
	// A null expression trips the check; the public callers test their arguments before calling.
	check(Expression);
	const TArray<FExpressionInput*> Inputs = Expression->GetInputs();
	// An empty script string becomes NAME_None, which selects the first input. An expression with
	// no inputs then gives null.
	if (InputName.IsNone()) { return Inputs.Num() > 0 ? Inputs[0] : nullptr; }
	for (int32 Index = 0; Index < Inputs.Num(); ++Index)
	{
		// Names compare as FName, which ignores case, against the display name from
		// GetInputDisplayName.
		if (FName(*GetInputDisplayName(Expression, Index)) == InputName) { return Inputs[Index]; }
	}
	return nullptr;
}

int32 UPythonMaterialLib::GetExpressionOutputIndexByName(UMaterialExpression* Expression, const FName OutputName)
{
	check(Expression);
	const TArray<FExpressionOutput>& Outputs = Expression->GetOutputs();
	// No outputs means no index, even for None; with outputs present, None selects output 0.
	if (Outputs.Num() == 0) { return INDEX_NONE; }
	if (OutputName.IsNone()) { return 0; }
	for (int32 Index = 0; Index < Outputs.Num(); ++Index)
	{
		const FExpressionOutput& Output = Outputs[Index];
		// A named output matches only by its name. An unnamed output matches "R", "G", "B" or "A"
		// only when exactly that one mask is set. For example, an unnamed output with only MaskG
		// set matches "G", and also "g", since FName ignores case.
		if (!Output.OutputName.IsNone())
		{
			if (Output.OutputName == OutputName) { return Index; }
			continue;
		}
		const bool bOnlyR = Output.MaskR && !Output.MaskG && !Output.MaskB && !Output.MaskA;
		const bool bOnlyG = !Output.MaskR && Output.MaskG && !Output.MaskB && !Output.MaskA;
		const bool bOnlyB = !Output.MaskR && !Output.MaskG && Output.MaskB && !Output.MaskA;
		const bool bOnlyA = !Output.MaskR && !Output.MaskG && !Output.MaskB && Output.MaskA;
		if ((bOnlyR && OutputName == FName(TEXT("R"))) || (bOnlyG && OutputName == FName(TEXT("G")))
			|| (bOnlyB && OutputName == FName(TEXT("B"))) || (bOnlyA && OutputName == FName(TEXT("A"))))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool UPythonMaterialLib::ConnectMaterialExpressions(UMaterialExpression* FromExpression, FString FromOutputName, UMaterialExpression* ToExpression, FString ToInputName)
{
	if (!IsArgumentSet(FromExpression, TEXT("ConnectMaterialExpressions"), TEXT("FromExpression"))
		|| !IsArgumentSet(ToExpression, TEXT("ConnectMaterialExpressions"), TEXT("ToExpression")))
	{
		return false;
	}
	// Both expressions must share one outer, the same material or function, or the connect is
	// refused.
	if (FromExpression->GetOuter() != ToExpression->GetOuter())
	{
		UE_LOG(VadadiDO, Warning, TEXT("ConnectMaterialExpressions failed, %s and %s are not in the same material or material function"),
			*FromExpression->GetPathName(), *ToExpression->GetPathName());
		return false;
	}
	// Both lookups run before the edit scope opens, so a failed lookup neither dirties the owner
	// nor sends change notifications.
	FExpressionInput* Input = GetExpressionInputByName(ToExpression, FName(*ToInputName));
	const int32 FromIndex = GetExpressionOutputIndexByName(FromExpression, FName(*FromOutputName));
	if (Input && FromIndex != INDEX_NONE)
	{
		// Opening the scope here brackets the Connect between Modify/PreEditChange and the
		// PostEditChange sent when the block returns.
		FScopedGraphEdit Edit(ToExpression->GetOuter());
		Input->Connect(FromIndex, FromExpression);
		return true;
	}
	// Both causes are listed when both lookups failed.
	FString Reason;
	if (!Input) { Reason += TEXT("Input == Null. "); }
	if (FromIndex == INDEX_NONE) { Reason += TEXT("FromIndex == -1"); }
	UE_LOG(VadadiDO, Warning, TEXT("ConnectMaterialExpressions failed, FromOutputName: %s, ToInputName: %s. Because: %s"), *FromOutputName, *ToInputName, *Reason);
	return false;
}

bool UPythonMaterialLib::ConnectMaterialProperty(UMaterialExpression* FromExpression, FString FromOutputName, FString MaterialPropertyStr)
{
	if (!IsArgumentSet(FromExpression, TEXT("ConnectMaterialProperty"), TEXT("FromExpression")))
	{
		return false;
	}
	// Only expressions whose outer is a material qualify. An expression inside a function returns
	// false here without a log line.
	UMaterial* Material = Cast<UMaterial>(FromExpression->GetOuter());
	if (!Material) { return false; }
	const int32 Property = PropertyFromName(MaterialPropertyStr);
	FMaterialInputDescription Description;
	// The property must parse, the material must describe it, and the description must carry an
	// input. Each failure ends at the same warning.
	if (Property == INDEX_NONE || !Material->GetExpressionInputDescription((EMaterialProperty)Property, Description) || !Description.Input)
	{
		// An unparsed name is logged as given; a parsed one is logged as the enum's name.
		UE_LOG(VadadiDO, Warning, TEXT("Can't find OutDescription: %s"), Property == INDEX_NONE ? *MaterialPropertyStr : *PropertyName(Property));
		return false;
	}
	const int32 FromIndex = GetExpressionOutputIndexByName(FromExpression, FName(*FromOutputName));
	// An unknown output name returns false without a log line and without touching the material.
	if (FromIndex == INDEX_NONE) { return false; }
	FScopedGraphEdit Edit(Material);
	Description.Input->Connect(FromIndex, FromExpression);
	return true;
}

bool UPythonMaterialLib::DisconnectExpression(UMaterialExpression* Expression, FString InputName)
{
	if (!IsArgumentSet(Expression, TEXT("DisconnectExpression"), TEXT("Expression")))
	{
		return false;
	}
	FExpressionInput* Input = GetExpressionInputByName(Expression, FName(*InputName));
	if (!Input)
	{
		UE_LOG(VadadiDO, Warning, TEXT("DisconnectExpression failed, can't find Input: %s"), *InputName);
		return false;
	}
	FScopedGraphEdit Edit(Expression->GetOuter());
	// Only the input's expression pointer is cleared; its other fields are left as they were.
	Input->Expression = nullptr;
	return true;
}

bool UPythonMaterialLib::DisconnectMaterialProperty(UMaterial* Material, FString MaterialPropertyStr)
{
	if (!IsArgumentSet(Material, TEXT("DisconnectMaterialProperty"), TEXT("Material")))
	{
		return false;
	}
	const int32 Property = PropertyFromName(MaterialPropertyStr);
	FMaterialInputDescription Description;
	if (Property == INDEX_NONE || !Material->GetExpressionInputDescription((EMaterialProperty)Property, Description) || !Description.Input)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find Input: %s "), *MaterialPropertyStr);
		return false;
	}
	FScopedGraphEdit Edit(Material);
	// As with expressions, clearing the pointer is the whole disconnect, inside the material's
	// edit scope.
	Description.Input->Expression = nullptr;
	return true;
}

namespace
{
	// Adds an attribute pin: the GUID always, the pin itself only while no graph node shows the
	// expression (a node makes its pins from the list when it is rebuilt).
	template <typename AddPinType>
	void AddAttributePin(UMaterialExpression* Expression, const TCHAR* ListName, TArray<FGuid>& AttributeTypes, const FString& PropertyStr, AddPinType AddPin)
	{
		FProperty* ListProperty = FindPropertyByNameIgnoreCase(Expression->GetClass(), ListName);
		// The first round sends a ValueSet notification on the list property. The GUID is then
		// added between a second PreEditChange and the ArrayAdd notification, so that notification
		// sees the list already holding the new entry.
		Expression->Modify();
		Expression->PreEditChange(nullptr);
		FPropertyChangedEvent ValueSet(ListProperty, EPropertyChangeType::ValueSet);
		Expression->PostEditChangeProperty(ValueSet);
		Expression->PreEditChange(nullptr);
		// Text that names no property falls back to the base color GUID, as
		// GenGuidFromMaterialPropertyStr does.
		AttributeTypes.Add(UPythonMaterialLib::GenGuidFromMaterialPropertyStr(PropertyStr));
		if (!Expression->GraphNode) { AddPin(); }
		FPropertyChangedEvent ArrayAdd(ListProperty, EPropertyChangeType::ArrayAdd);
		Expression->PostEditChangeProperty(ArrayAdd);
	}
}

void UPythonMaterialLib::AddInputAtExpressionSetMaterialAttributes(UMaterialExpressionSetMaterialAttributes* ExpressionSetMaterialAttributes, FString PropertyStr)
{
	if (!IsArgumentSet(ExpressionSetMaterialAttributes, TEXT("AddInputAtExpressionSetMaterialAttributes"), TEXT("ExpressionSetMaterialAttributes")))
	{
		return;
	}
	// The lambda captures by reference, which holds because AddAttributePin calls it before
	// returning.
	AddAttributePin(ExpressionSetMaterialAttributes, TEXT("AttributeSetTypes"), ExpressionSetMaterialAttributes->AttributeSetTypes, PropertyStr, [&]()
	{
		FExpressionInput Input;
		// The new input is named with the text exactly as given, while its GUID may have fallen
		// back to base color.
		Input.InputName = FName(*PropertyStr);
		ExpressionSetMaterialAttributes->Inputs.Add(Input);
	});
}

void UPythonMaterialLib::AddOutputAtExpressionGetMaterialAttributes(UMaterialExpressionGetMaterialAttributes* ExpressionGetMaterialAttributes, FString PropertyStr)
{
	if (!IsArgumentSet(ExpressionGetMaterialAttributes, TEXT("AddOutputAtExpressionGetMaterialAttributes"), TEXT("ExpressionGetMaterialAttributes")))
	{
		return;
	}
	AddAttributePin(ExpressionGetMaterialAttributes, TEXT("AttributeGetTypes"), ExpressionGetMaterialAttributes->AttributeGetTypes, PropertyStr, [&]()
	{
		// The output is named with the given text, even when that text named no property and the
		// GUID fell back.
		ExpressionGetMaterialAttributes->Outputs.Add(FExpressionOutput(FName(*PropertyStr)));
	});
}

FGuid UPythonMaterialLib::GenGuidFromMaterialPropertyStr(FString PropertyStr)
{
	int32 Property = PropertyFromName(PropertyStr);
	// For example, text the enum does not know logs a warning and yields the base color
	// attribute's ID.
	if (Property == INDEX_NONE)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find EMaterialProperty by String: %s, MP_BaseColor Used"), *PropertyStr);
		Property = MP_BaseColor;
	}
	return FMaterialAttributeDefinitionMap::GetID((EMaterialProperty)Property);
}

FString UPythonMaterialLib::GetMaterialProperStrFromGuid(FGuid Guid)
{
	// Names the property that the attribute map gives for the GUID, in the same enum-name form
	// that PropertyFromName reads.
	return PropertyName(FMaterialAttributeDefinitionMap::GetProperty(Guid));
}

int32 UPythonMaterialLib::MaterialPropertyFromDisplayName(const FString& DisplayName)
{
	struct FLabels
	{
		int32 Property;
		TArray<const TCHAR*> Labels;
	};
	// Built once on first call. Several labels share one number, and every entry is tried in table
	// order, ignoring case, so the first match wins.
	static const FLabels Table[] = {
		{ 0, { TEXT("Final Color"), TEXT("Emissive Color") } }, { 1, { TEXT("Opacity") } }, { 2, { TEXT("Opacity Mask") } },
		{ 3, { TEXT("Diffuse Color") } }, { 4, { TEXT("Specular Color") } }, { 5, { TEXT("Albedo"), TEXT("Base Color") } },
		{ 6, { TEXT("Scatter"), TEXT("Metallic") } }, { 7, { TEXT("Specular") } }, { 8, { TEXT("Roughness") } }, { 9, { TEXT("Anisotropy") } },
		{ 10, { TEXT("Normal") } }, { 11, { TEXT("Tangent") } }, { 12, { TEXT("Screen Position"), TEXT("World Position Offset") } },
		{ 13, { TEXT("World Displacement") } }, { 14, { TEXT("Tessellation Multiplier") } },
		{ 15, { TEXT("Extinction"), TEXT("Fuzz Color"), TEXT("Subsurface Color") } },
		{ 16, { TEXT("Clear Coat"), TEXT("Backlit"), TEXT("Cloth"), TEXT("Iris Mask"), TEXT("Curvature"), TEXT("Custom Data 0") } },
		{ 17, { TEXT("Clear Coat Roughness"), TEXT("Iris Distance"), TEXT("Custom Data 1") } }, { 18, { TEXT("Ambient Occlusion") } },
		{ 19, { TEXT("Refraction") } }, { 20, { TEXT("Customized UV 0") } }, { 21, { TEXT("Customized UV 1") } }, { 22, { TEXT("Customized UV 2") } },
		{ 23, { TEXT("Customized UV 3") } }, { 24, { TEXT("Customized UV 4") } }, { 25, { TEXT("Customized UV 5") } }, { 26, { TEXT("Customized UV 6") } },
		{ 27, { TEXT("Customized UV 7") } }, { 28, { TEXT("Pixel Depth Offset") } }, { 29, { TEXT("Shading Model") } }, { 30, { TEXT("Front Material") } },
		{ 31, { TEXT("Material Attributes") } }, { 32, { TEXT("Custom Output") } },
	};
	for (const FLabels& Entry : Table)
	{
		for (const TCHAR* Label : Entry.Labels)
		{
			if (DisplayName.Equals(Label, ESearchCase::IgnoreCase)) { return Entry.Property; }
		}
	}
	UE_LOG(VadadiDO, Warning, TEXT("Can't find EMaterialProperty from %s, return MP_CustomOutput instead"), *DisplayName);
	// Unmatched text returns the same value as "Custom Output", so the caller cannot tell the two
	// apart except by the warning.
	return MP_CustomOutput;
}
