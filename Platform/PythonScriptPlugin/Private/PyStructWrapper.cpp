/*
 * Reflected struct values reach Python as wrappers, each owning a heap copy of one struct value
 * that it allocates, default-initialises and later destroys through the struct's own functions. A
 * Python instance starts as a default value made by StructNew, and StructInit then writes the
 * constructor arguments through a parameter list: one parameter per member, or one of the
 * engine-style constructors in StructMakes. Members are read and written through descriptors that
 * AddStructMembers puts into each struct type's dict. Every living wrapper sits in one shared set,
 * so CollectStructWrapperReferences can report it to the garbage collector. When a struct type
 * goes away, ReleaseStructWrappersOf frees the matching values and later calls report
 * RuntimeError. InitializeStructWrappers must run before the rest, because both types stay null
 * until it does.
 */
#include "PyCore.h"
#include "PyNaming.h"
#include "UObject/GCObject.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UnrealType.h"
#include <new>
#include <unordered_set>

// Reflected structs seen from Python: value classes that own a copy of a struct value. Members
// are attributes under their Python names (Vector.x); the constructor takes them by position in
// member order or by keyword.

namespace
{
	// Null until InitializeStructWrappers runs, so IsStructWrapper answers false before then; each
	// reflected struct type is made with this type at the root of its bases.
	PyTypeObject* StructRootType = nullptr;
	// The type of every member descriptor; AddStructMembers cannot run before
	// InitializeStructWrappers has set it.
	PyTypeObject* MemberDescriptorType = nullptr;

	// Every living wrapper, so that the garbage collector keeps their structs and the objects
	// their values refer to.
	std::unordered_set<FPyStructWrapper*>& LiveWrappers()
	{
		// Made on first use and shared by every caller; AllocateWrapper adds to it and
		// StructDealloc removes from it.
		static auto* Set = new std::unordered_set<FPyStructWrapper*>();
		return *Set;
	}

	void* AllocateValue(const UScriptStruct* Struct)
	{
		// A struct of size 0 still gets a 1-byte block; the 16-byte alignment has to match the
		// aligned delete in FreeValue.
		void* Data = ::operator new((size_t)FMath::Max(Struct->GetStructureSize(), 1), std::align_val_t(16));
		// Each wrapper starts from the struct's default value, so a member that the constructor
		// leaves out keeps its default.
		Struct->InitializeStruct(Data);
		return Data;
	}

	void FreeValue(const UScriptStruct* Struct, void* Data)
	{
		// Runs the members' destructors before the memory is released; the caller must pass the
		// same struct the value was made with.
		Struct->DestroyStruct(Data);
		::operator delete(Data, std::align_val_t(16));
	}

	// The members in constructor order: the super struct's first, each struct's in declaration order.
	TArray<FProperty*> MembersInOrder(const UStruct* Struct)
	{
		TArray<FProperty*> Members;
		// A null struct ends the recursion past the root struct.
		if (!Struct) { return Members; }
		// Recursion puts the super struct's members first: for B derived from A, with A having a1
		// and a2 and B having b1, the order is a1, a2, b1.
		Members = MembersInOrder(Struct->GetSuperStruct());
		for (TFieldIterator<FProperty> It(Struct, EFieldIteratorFlags::ExcludeSuper); It; ++It) { Members.Add(*It); }
		return Members;
	}

	// The struct of a wrapper, or null with RuntimeError when its struct type has been destroyed.
	UScriptStruct* LiveStructOf(PyObject* Self)
	{
		FPyStructWrapper* Wrapper = (FPyStructWrapper*)Self;
		// Struct is null only after ReleaseStructWrappersOf has run for this value's struct type.
		if (!Wrapper->Struct) { PyErr_Format(PyExc_RuntimeError, "The struct type of this %s value has been destroyed", PyTypeNameOf(Self)); }
		return Wrapper->Struct;
	}

	PyObject* AllocateWrapper(PyTypeObject* Type, UScriptStruct* Struct)
	{
		// Types made from a spec are heap types, so the new instance holds a reference to Type;
		// StructDealloc drops it.
		FPyStructWrapper* Wrapper = (FPyStructWrapper*)Type->tp_alloc(Type, 0);
		if (!Wrapper) { return nullptr; }
		Wrapper->Struct = Struct;
		Wrapper->Data = AllocateValue(Struct);
		// From here until StructDealloc, the garbage collector sees this value through
		// CollectStructWrapperReferences.
		LiveWrappers().insert(Wrapper);
		return (PyObject*)Wrapper;
	}

	// -- The type unreal.StructBase -------------------------------------------------------------

	PyObject* StructNew(PyTypeObject* Type, PyObject* Args, PyObject* Kwargs)
	{
		// GetStructOfPyType walks the tp_base chain, so a Python subclass of a struct type finds
		// its reflected struct; unreal.StructBase itself has none and raises TypeError.
		UScriptStruct* Struct = GetStructOfPyType(Type);
		if (!Struct) { return PyErr_Format(PyExc_TypeError, "%s does not stand for a reflected struct", Type->tp_name); }
		return AllocateWrapper(Type, Struct);
	}

	// -- Constructor parameters ------------------------------------------------------------------

	// How a constructor argument reaches the value: copied into a member, or made into one by a
	// conversion of the engine's own constructor (a Rotator given for a Transform's quaternion).
	using FPyArgumentSetter = bool (*)(const FProperty* Member, void* Data, PyObject* Value, const FPyConversionContext& Context);

	struct FPyStructParam
	{
		FString Name;
		const FProperty* Member = nullptr;
		FPyArgumentSetter Set = nullptr;
	};

	struct FPyStructMakeParam
	{
		const TCHAR* Name;
		const TCHAR* Member;
		FPyArgumentSetter Set;
	};

	// The constructors the engine gives some structs in place of one parameter per member, in the
	// engine's order and names ("Rotator(roll, pitch, yaw)"); Finish runs after any argument was given.
	struct FPyStructMake
	{
		UScriptStruct* (*Struct)();
		// Ends at the first unnamed entry.
		FPyStructMakeParam Params[4];
		void (*Finish)(void* Data);
	};

	// Ignores the member it is given and sets the Transform's whole rotation. The argument must be
	// a wrapper whose struct is exactly Rotator; anything else is reported as a conversion error.
	bool SetRotationFromRotator(const FProperty*, void* Data, PyObject* Value, const FPyConversionContext& Context)
	{
		UScriptStruct* RotatorStruct = TBaseStructure<FRotator>::Get();
		if (!IsStructWrapper(Value) || ((FPyStructWrapper*)Value)->Struct != RotatorStruct) { return SetConversionTypeError(Context, TEXT("Rotator"), Value); }
		((FTransform*)Data)->SetRotation(((const FRotator*)((FPyStructWrapper*)Value)->Data)->Quaternion());
		return true;
	}

	// Min and Max alone leave IsValid at its default, so Finish marks a box valid whenever any
	// argument was given.
	void MarkBoxValid(void* Data) { ((FBox*)Data)->IsValid = 1; }

	// Params entries that are not written are zero-filled, so the first null Name ends each list.
	// Guid has none, so Guid() works but Guid(1) raises "takes at most 0 arguments".
	const FPyStructMake StructMakes[] = {
		{ &TBaseStructure<FRotator>::Get, { { TEXT("roll"), TEXT("Roll"), nullptr }, { TEXT("pitch"), TEXT("Pitch"), nullptr }, { TEXT("yaw"), TEXT("Yaw"), nullptr } }, nullptr },
		{ &TBaseStructure<FTransform>::Get, { { TEXT("location"), TEXT("Translation"), nullptr }, { TEXT("rotation"), TEXT("Rotation"), &SetRotationFromRotator },
			{ TEXT("scale"), TEXT("Scale3D"), nullptr } }, nullptr },
		{ &TBaseStructure<FBox>::Get, { { TEXT("min"), TEXT("Min"), nullptr }, { TEXT("max"), TEXT("Max"), nullptr } }, &MarkBoxValid },
		// The engine shows a Guid's members to scripts as editor properties only: its constructor takes none.
		{ &TBaseStructure<FGuid>::Get, {}, nullptr },
	};

	const FPyStructMake* FindStructMake(const UScriptStruct* Struct)
	{
		for (const FPyStructMake& Make : StructMakes)
		{
			// Structs are compared by the result of each entry's getter; no match means the struct
			// gets one parameter per member.
			if (Struct == Make.Struct()) { return &Make; }
		}
		return nullptr;
	}

	// The parameters of a struct's constructor: its engine constructor's, else one per member.
	TArray<FPyStructParam> ConstructorParams(const UScriptStruct* Struct, const FPyStructMake* Make)
	{
		TArray<FPyStructParam> Params;
		if (!Make)
		{
			// Each member's Python name becomes its keyword, in MembersInOrder order.
			for (FProperty* Member : MembersInOrder(Struct)) { Params.Add(FPyStructParam{ PythonizePropertyName(Member), Member, nullptr }); }
			return Params;
		}
		for (const FPyStructMakeParam& Param : Make->Params)
		{
			if (!Param.Name) { break; }
			// The Python parameter name maps to the reflected member by name; with no setter, the
			// plain conversion writes that member.
			Params.Add(FPyStructParam{ Param.Name, Struct->FindPropertyByName(FName(Param.Member)), Param.Set });
		}
		return Params;
	}

	// The value of a constructor parameter as it stands in a struct value: the member's, or for a
	// Transform's rotation the Rotator its quaternion stands for.
	PyObject* ConstructorArgumentToPy(const FPyStructParam& Param, const void* Data)
	{
		// The rotation parameter is recognised by its setter, since the Transform stores a
		// quaternion rather than a Rotator.
		if (Param.Set == &SetRotationFromRotator)
		{
			const FRotator Rotation = ((const FTransform*)Data)->Rotation.Rotator();
			return WrapStructCopy(TBaseStructure<FRotator>::Get(), &Rotation);
		}
		// The const_cast only satisfies ContainerPtrToValuePtr; the value is read, never written.
		return PropertyCompleteToPy(Param.Member, Param.Member->ContainerPtrToValuePtr<void>(const_cast<void*>(Data)));
	}

	int SetParamFromArgument(FPyStructWrapper* Wrapper, const FPyStructParam& Param, PyObject* Value)
	{
		const FString StructName = Wrapper->Struct->GetName();
		// Conversion errors name the struct, the word "argument" and the parameter name.
		const FPyConversionContext Context{ *StructName, "argument", *Param.Name };
		// A custom setter receives the whole value, and the plain conversion writes just the
		// member.
		const bool bSet = Param.Set ? Param.Set(Param.Member, Wrapper->Data, Value, Context) : SetEditorPropertyValue(Param.Member, Wrapper->Data, Value, Context);
		return bSet ? 0 : -1;
	}

	int FindParam(const TArray<FPyStructParam>& Params, PyObject* Name)
	{
		const char* Text = PyUnicode_AsUTF8(Name);
		// A key that is not text stops the search and yields INDEX_NONE.
		for (int32 Index = 0; Text && Index < Params.Num(); ++Index)
		{
			// The match is case-sensitive: "Roll" does not match the Rotator parameter "roll".
			if (Params[Index].Name.Equals(Text, ESearchCase::CaseSensitive)) { return Index; }
		}
		return INDEX_NONE;
	}

	int StructInit(PyObject* Self, PyObject* Args, PyObject* Kwargs)
	{
		FPyStructWrapper* Wrapper = (FPyStructWrapper*)Self;
		if (!LiveStructOf(Self)) { return -1; }
		const Py_ssize_t NumArgs = PyTuple_GET_SIZE(Args);
		const bool bHasKeywords = Kwargs && PyDict_Size(Kwargs) > 0;
		// A single text argument to SoftObjectPath sets its path directly. Any other argument
		// shape takes the usual parameter route.
		if (Wrapper->Struct == TBaseStructure<FSoftObjectPath>::Get() && NumArgs == 1 && !bHasKeywords && PyUnicode_Check(PyTuple_GET_ITEM(Args, 0)))
		{
			((FSoftObjectPath*)Wrapper->Data)->SetPath(FString(PyUnicode_AsUTF8(PyTuple_GET_ITEM(Args, 0))));
			return 0;
		}
		const FPyStructMake* Make = FindStructMake(Wrapper->Struct);
		const TArray<FPyStructParam> Params = ConstructorParams(Wrapper->Struct, Make);
		// Example: Rotator(1, 2, 3, 4) gives 4 positional arguments against 3 parameters and
		// raises TypeError.
		if (NumArgs > Params.Num())
		{
			PyErr_Format(PyExc_TypeError, "%s() takes at most %d arguments (%d given)", PyTypeNameOf(Self), Params.Num(), (int)NumArgs);
			return -1;
		}
		// Positional arguments fill parameters in order before any keyword is read, so the keyword
		// check below can tell which ones are taken.
		for (Py_ssize_t Index = 0; Index < NumArgs; ++Index)
		{
			if (SetParamFromArgument(Wrapper, Params[(int32)Index], PyTuple_GET_ITEM(Args, Index)) < 0) { return -1; }
		}
		PyObject* Key = nullptr;
		PyObject* Value = nullptr;
		Py_ssize_t Position = 0;
		while (bHasKeywords && PyDict_Next(Kwargs, &Position, &Key, &Value))
		{
			const int32 Index = FindParam(Params, Key);
			// An index below NumArgs was already filled by position: Rotator(1, roll=2) reports
			// multiple values for roll.
			if (Index == INDEX_NONE || Index < NumArgs)
			{
				PyErr_Format(PyExc_TypeError, Index == INDEX_NONE ? "%s() got an unexpected keyword argument '%U'" : "%s() got multiple values for argument '%U'",
					PyTypeNameOf(Self), Key);
				return -1;
			}
			if (SetParamFromArgument(Wrapper, Params[Index], Value) < 0) { return -1; }
		}
		// Box() keeps its default validity, while Box(min=...) or Box(a, b) is marked valid after
		// every argument has been written.
		if (Make && Make->Finish && (NumArgs > 0 || bHasKeywords)) { Make->Finish(Wrapper->Data); }
		return 0;
	}

	void StructDealloc(PyObject* Self)
	{
		FPyStructWrapper* Wrapper = (FPyStructWrapper*)Self;
		// The wrapper is removed from the set before its value is freed, so the collector never
		// visits freed data.
		LiveWrappers().erase(Wrapper);
		// A released wrapper has a null Struct and Data, and its value was already freed by
		// ReleaseStructWrappersOf.
		if (Wrapper->Struct && Wrapper->Data) { FreeValue(Wrapper->Struct, Wrapper->Data); }
		PyTypeObject* Type = Py_TYPE(Self);
		Type->tp_free(Self);
		// Drops the type reference the instance took in tp_alloc.
		Py_DECREF(Type);
	}

	// "x: 1.0, y: 2.0" (Separator ": ") or "x=1.0, y=2.0" (Separator "="); false with a Python error.
	bool FormatMembers(const FPyStructWrapper* Wrapper, const TCHAR* Separator, FString& OutText)
	{
		// Covers inherited members too; on the first failure it returns false and OutText holds
		// only the members formatted so far.
		for (FProperty* Member : MembersInOrder(Wrapper->Struct))
		{
			FPyRef Value(PropertyCompleteToPy(Member, Member->ContainerPtrToValuePtr<void>(Wrapper->Data)));
			FPyRef Text(Value ? PyObject_Repr(Value.Get()) : nullptr);
			const char* Chars = Text ? PyUnicode_AsUTF8(Text.Get()) : nullptr;
			if (!Chars) { return false; }
			OutText += FString::Printf(TEXT("%s%s%s%s"), OutText.IsEmpty() ? TEXT("") : TEXT(", "), *PythonizePropertyName(Member), Separator, Chars);
		}
		return true;
	}

	PyObject* StructRepr(PyObject* Self)
	{
		FPyStructWrapper* Wrapper = (FPyStructWrapper*)Self;
		// A destroyed value still has a repr, so printing it raises no error.
		if (!Wrapper->Struct) { return PyUnicode_FromFormat("<Struct '%s' (destroyed)>", PyTypeNameOf(Self)); }
		FString Members;
		if (!FormatMembers(Wrapper, TEXT(": "), Members)) { return nullptr; }
		return PyUnicode_FromFormat("<Struct '%s' (%p) {%s}>", *Wrapper->Struct->GetName(), Wrapper->Data, *Members);
	}

	PyObject* StructRichCompare(PyObject* Self, PyObject* Other, int Operation)
	{
		FPyStructWrapper* A = (FPyStructWrapper*)Self;
		FPyStructWrapper* B = IsStructWrapper(Other) ? (FPyStructWrapper*)Other : nullptr;
		// Different struct types, a non-struct operand, a destroyed value or an ordering operator
		// give NotImplemented, and Python falls back to its default handling.
		if ((Operation != Py_EQ && Operation != Py_NE) || !B || !A->Struct || A->Struct != B->Struct) { Py_RETURN_NOTIMPLEMENTED; }
		const bool bEqual = A->Struct->CompareScriptStruct(A->Data, B->Data, 0);
		// For != the answer is the negation: not equal gives True.
		return PyBool_FromLong(bEqual == (Operation == Py_EQ));
	}

	Py_hash_t StructHash(PyObject* Self)
	{
		UScriptStruct* Struct = LiveStructOf(Self);
		if (!Struct) { return -1; }
		const Py_hash_t Hash = (Py_hash_t)Struct->GetStructTypeHash(((FPyStructWrapper*)Self)->Data);
		// CPython reserves -1 for a failed hash, so a real hash of -1 becomes -2.
		return Hash == -1 ? -2 : Hash;
	}

	PyObject* StructCopy(PyObject* Self, PyObject*)
	{
		UScriptStruct* Struct = LiveStructOf(Self);
		return Struct ? WrapStructCopy(Struct, ((FPyStructWrapper*)Self)->Data) : nullptr;
	}

	// The memo argument is ignored: a value copy has no shared Python objects to track.
	PyObject* StructDeepCopy(PyObject* Self, PyObject*) { return StructCopy(Self, nullptr); }

	PyObject* StructExportText(PyObject* Self, PyObject*)
	{
		UScriptStruct* Struct = LiveStructOf(Self);
		if (!Struct) { return nullptr; }
		FString Text;
		Struct->ExportText(Text, ((FPyStructWrapper*)Self)->Data, nullptr, nullptr, PPF_None, nullptr);
		return PyUnicode_DecodeUTF8(*Text, Text.Len(), "replace");
	}

	PyObject* StructGetEditorProperty(PyObject* Self, PyObject* Name)
	{
		UScriptStruct* Struct = LiveStructOf(Self);
		return Struct ? GetEditorProperty(Struct, ((FPyStructWrapper*)Self)->Data, Name, *Struct->GetName()) : nullptr;
	}

	PyObject* StructSetEditorProperty(PyObject* Self, PyObject* const* Args, Py_ssize_t NumArgs)
	{
		// METH_FASTCALL passes the arguments raw, so their count is checked here.
		if (NumArgs != 2) { return PyErr_Format(PyExc_TypeError, "set_editor_property() takes 2 arguments (%d given)", (int)NumArgs); }
		UScriptStruct* Struct = LiveStructOf(Self);
		if (!Struct) { return nullptr; }
		const FString StructName = Struct->GetName();
		// Looks the member up from the given name; a null result stops the call.
		FProperty* Member = FindPropertyForPython(Struct, Args[0], *StructName);
		if (!Member) { return nullptr; }
		const FString PythonName = PythonizePropertyName(Member);
		const FPyConversionContext Context{ "set_editor_property", "value for", *PythonName };
		if (!SetEditorPropertyValue(Member, ((FPyStructWrapper*)Self)->Data, Args[1], Context)) { return nullptr; }
		Py_RETURN_NONE;
	}

	PyMethodDef StructMethods[] = {
		{ "copy", (PyCFunction)StructCopy, METH_NOARGS, "copy($self, /)\n--\n\nA new value equal to this one." },
		{ "__copy__", (PyCFunction)StructCopy, METH_NOARGS, nullptr },
		{ "__deepcopy__", (PyCFunction)StructDeepCopy, METH_O, nullptr },
		{ "export_text", (PyCFunction)StructExportText, METH_NOARGS, "export_text($self, /)\n--\n\nThe value in the engine's text form (str)." },
		{ "get_editor_property", (PyCFunction)StructGetEditorProperty, METH_O, "get_editor_property($self, name, /)\n--\n\nA member's value, by its Python or reflected name." },
		{ "set_editor_property", (PyCFunction)(void (*)(void))StructSetEditorProperty, METH_FASTCALL,
			"set_editor_property($self, name, value, /)\n--\n\nSets a member, by its Python or reflected name." },
		{ nullptr, nullptr, 0, nullptr },
	};

	PyType_Slot StructSlots[] = {
		{ Py_tp_new, (void*)&StructNew },
		{ Py_tp_init, (void*)&StructInit },
		{ Py_tp_dealloc, (void*)&StructDealloc },
		{ Py_tp_repr, (void*)&StructRepr },
		{ Py_tp_richcompare, (void*)&StructRichCompare },
		{ Py_tp_hash, (void*)&StructHash },
		{ Py_tp_methods, (void*)StructMethods },
		{ Py_tp_doc, (void*)"The base of every reflected struct type: a value class holding its own copy of a struct value." },
		{ 0, nullptr },
	};

	// The basetype flag lets each reflected struct type derive from StructBase. Instances of every
	// such type share the FPyStructWrapper layout.
	PyType_Spec StructSpec = { "unreal.StructBase", (int)sizeof(FPyStructWrapper), 0, Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE, StructSlots };

	// -- Member attributes ----------------------------------------------------------------------

	struct FPyMemberDescriptor
	{
		PyObject_HEAD
		FProperty* Property;
		// The struct whose type dict holds this descriptor; values of that struct or of any child
		// struct are accepted.
		UScriptStruct* Owner;
		// Owned references, set once in AddStructMembers and released in MemberDealloc.
		PyObject* Name;
		PyObject* Doc;
	};

	// The value that a member descriptor reads or writes; null with TypeError for a foreign value.
	void* MemberValueOf(FPyMemberDescriptor* Descriptor, PyObject* Instance)
	{
		// LiveStructOf raises RuntimeError for a destroyed value, and the next line returns that
		// error instead of replacing it with TypeError.
		UScriptStruct* Struct = IsStructWrapper(Instance) ? LiveStructOf(Instance) : nullptr;
		if (!Struct && PyErr_Occurred()) { return nullptr; }
		// IsChildOf lets a member of struct A be used on a value of a struct derived from A.
		if (!Struct || !Struct->IsChildOf(Descriptor->Owner))
		{
			PyErr_Format(PyExc_TypeError, "the member '%U' does not apply to a %s value", Descriptor->Name, PyTypeNameOf(Instance));
			return nullptr;
		}
		return Descriptor->Property->ContainerPtrToValuePtr<void>(((FPyStructWrapper*)Instance)->Data);
	}

	PyObject* MemberGet(PyObject* Self, PyObject* Instance, PyObject*)
	{
		FPyMemberDescriptor* Descriptor = (FPyMemberDescriptor*)Self;
		// Read on the class rather than an instance (Vector.x), the descriptor returns itself, so
		// its __doc__ and __name__ stay reachable.
		if (!Instance)
		{
			Py_INCREF(Self);
			return Self;
		}
		void* Value = MemberValueOf(Descriptor, Instance);
		return Value ? PropertyCompleteToPy(Descriptor->Property, Value) : nullptr;
	}

	int MemberSet(PyObject* Self, PyObject* Instance, PyObject* NewValue)
	{
		FPyMemberDescriptor* Descriptor = (FPyMemberDescriptor*)Self;
		// A null NewValue means del instance.member, which is refused.
		if (!NewValue)
		{
			PyErr_Format(PyExc_AttributeError, "the member '%U' cannot be deleted", Descriptor->Name);
			return -1;
		}
		// The instance is checked before the read-only test, so a foreign value gets TypeError
		// first.
		if (!MemberValueOf(Descriptor, Instance)) { return -1; }
		const FString StructName = ((FPyStructWrapper*)Instance)->Struct->GetName();
		// Attribute assignment refuses members flagged read-only for Blueprints.
		if (Descriptor->Property->HasAnyPropertyFlags(CPF_BlueprintReadOnly))
		{
			PyErr_Format(PyExc_AttributeError, "Property '%s' for attribute '%U' on '%s' is read-only and cannot be set", *Descriptor->Property->GetName(),
				Descriptor->Name, *StructName);
			return -1;
		}
		const FPyConversionContext Context{ *StructName, "attribute", PyUnicode_AsUTF8(Descriptor->Name) };
		return SetEditorPropertyValue(Descriptor->Property, ((FPyStructWrapper*)Instance)->Data, NewValue, Context) ? 0 : -1;
	}

	void MemberDealloc(PyObject* Self)
	{
		FPyMemberDescriptor* Descriptor = (FPyMemberDescriptor*)Self;
		Py_XDECREF(Descriptor->Name);
		Py_XDECREF(Descriptor->Doc);
		PyTypeObject* Type = Py_TYPE(Self);
		Type->tp_free(Self);
		Py_DECREF(Type);
	}

	PyObject* MemberGetDoc(PyObject* Self, void*) { return Py_NewRef(((FPyMemberDescriptor*)Self)->Doc); }
	PyObject* MemberGetName(PyObject* Self, void*) { return Py_NewRef(((FPyMemberDescriptor*)Self)->Name); }

	// Both entries have no setter, so __doc__ and __name__ are read-only.
	PyGetSetDef MemberGetSets[] = {
		{ "__doc__", &MemberGetDoc, nullptr, nullptr, nullptr },
		{ "__name__", &MemberGetName, nullptr, nullptr, nullptr },
		{ nullptr, nullptr, nullptr, nullptr, nullptr },
	};

	PyType_Slot MemberSlots[] = {
		{ Py_tp_descr_get, (void*)&MemberGet },
		{ Py_tp_descr_set, (void*)&MemberSet },
		{ Py_tp_dealloc, (void*)&MemberDealloc },
		{ Py_tp_getset, (void*)MemberGetSets },
		{ 0, nullptr },
	};

	// No basetype flag, so the descriptor type cannot be subclassed.
	PyType_Spec MemberSpec = { "unreal._StructMember", (int)sizeof(FPyMemberDescriptor), 0, Py_TPFLAGS_DEFAULT, MemberSlots };

	FString MemberDoc(const FProperty* Member)
	{
		const FString ToolTip = Member->GetMetaData(TEXT("ToolTip"));
		const FString Type = DescribePropertyType(Member);
		// With no tooltip the doc is just the property type in parentheses; with one, the tooltip
		// follows after a colon.
		return ToolTip.IsEmpty() ? FString::Printf(TEXT("(%s)"), *Type) : FString::Printf(TEXT("(%s): %s"), *Type, *ToolTip);
	}
}

bool InitializeStructWrappers(PyObject* Module)
{
	StructRootType = (PyTypeObject*)PyType_FromSpec(&StructSpec);
	MemberDescriptorType = (PyTypeObject*)PyType_FromSpec(&MemberSpec);
	if (!StructRootType || !MemberDescriptorType) { return false; }
	// PyModule_AddObject takes a reference on success, so this increment keeps the one that
	// StructRootType holds.
	Py_INCREF(StructRootType);
	return PyModule_AddObject(Module, "StructBase", (PyObject*)StructRootType) == 0;
}

PyTypeObject* GetStructRootType() { return StructRootType; }

bool IsStructWrapper(PyObject* Value) { return StructRootType && PyObject_TypeCheck(Value, StructRootType); }

PyObject* WrapStructCopy(UScriptStruct* Struct, const void* Src)
{
	// This may make and publish the struct's Python type on its first use.
	PyTypeObject* Type = GetStructPyType(Struct);
	if (!Type) { return nullptr; }
	PyObject* Wrapper = AllocateWrapper(Type, Struct);
	// The copy overwrites the default value that AllocateWrapper made.
	if (Wrapper) { Struct->CopyScriptStruct(((FPyStructWrapper*)Wrapper)->Data, Src); }
	return Wrapper;
}

bool AddStructMembers(PyObject* TypeDict, UScriptStruct* Struct)
{
	// ExcludeSuper: inherited members are found through the base struct type's descriptors, which
	// accept derived values.
	for (TFieldIterator<FProperty> It(Struct, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		const FString Name = PythonizePropertyName(*It);
		const FString Doc = MemberDoc(*It);
		// Name and Doc are set before any early return, so the dealloc that Owned runs on failure
		// sees initialised fields.
		FPyMemberDescriptor* Descriptor = PyObject_New(FPyMemberDescriptor, MemberDescriptorType);
		if (!Descriptor) { return false; }
		Descriptor->Property = *It;
		Descriptor->Owner = Struct;
		Descriptor->Name = PyUnicode_FromString(*Name);
		Descriptor->Doc = PyUnicode_FromString(*Doc);
		FPyRef Owned((PyObject*)Descriptor);
		// PyDict_SetItem takes its own reference; Owned drops the one made by PyObject_New.
		if (!Descriptor->Name || !Descriptor->Doc || PyDict_SetItem(TypeDict, Descriptor->Name, Owned.Get()) < 0) { return false; }
	}
	return true;
}

FString FormatStructConstruction(PyObject* Wrapper)
{
	const FPyStructWrapper* StructWrapper = (const FPyStructWrapper*)Wrapper;
	// A released value has no members to show.
	if (!StructWrapper->Struct) { return TEXT("?"); }
	FString Arguments;
	// Uses the same parameters as the constructor, so the text reads as a constructor call, such
	// as a Transform with location, rotation and scale.
	for (const FPyStructParam& Param : ConstructorParams(StructWrapper->Struct, FindStructMake(StructWrapper->Struct)))
	{
		FPyRef Value(ConstructorArgumentToPy(Param, StructWrapper->Data));
		// Nested struct values, the Rotator that a Transform's rotation is shown as among them,
		// are written as constructor text by recursion; other values are written by their repr.
		FString Text = Value && IsStructWrapper(Value.Get()) ? FormatStructConstruction(Value.Get()) : FString();
		if (Value && Text.IsEmpty())
		{
			FPyRef Repr(PyObject_Repr(Value.Get()));
			const char* Chars = Repr ? PyUnicode_AsUTF8(Repr.Get()) : nullptr;
			Text = Chars ? FString(Chars) : FString();
		}
		if (Text.IsEmpty())
		{
			// Any argument that cannot be written makes the whole text "?", and the pending Python
			// error is cleared.
			PyErr_Clear();
			return TEXT("?");
		}
		Arguments += FString::Printf(TEXT("%s%s=%s"), Arguments.IsEmpty() ? TEXT("") : TEXT(", "), *Param.Name, *Text);
	}
	return FString::Printf(TEXT("%s(%s)"), *StructWrapper->Struct->GetName(), *Arguments);
}

void CollectStructWrapperReferences(FReferenceCollector& Collector)
{
	for (FPyStructWrapper* Wrapper : LiveWrappers())
	{
		// Released wrappers hold no value and are skipped.
		if (!Wrapper->Struct) { continue; }
		UObject* Struct = Wrapper->Struct;
		Collector.AddReferencedObject(Struct);
		// Reports the objects that the value's properties refer to, as well as the struct itself.
		Collector.AddPropertyReferences(Wrapper->Struct, Wrapper->Data);
	}
}

void ReleaseStructWrappersOf(const UScriptStruct* Struct)
{
	// Wrappers stay alive in Python and in the set; only their values are freed.
	for (FPyStructWrapper* Wrapper : LiveWrappers())
	{
		if (Wrapper->Struct != Struct) { continue; }
		FreeValue(Wrapper->Struct, Wrapper->Data);
		// With Struct null, LiveStructOf raises RuntimeError, repr shows the value as destroyed,
		// and StructDealloc skips the free.
		Wrapper->Struct = nullptr;
		Wrapper->Data = nullptr;
	}
}
