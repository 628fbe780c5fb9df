#include "PyCore.h"
#include "PyNaming.h"
#include "PythonScriptPlugin.h"
#include "UObject/UnrealType.h"
#include "HAL/UnrealMemory.h"
#include <structmember.h>
#include <exception>
#include <new>
#include <unordered_map>

// Reflected functions as Python callables. A call checks and converts every argument into a
// parameter buffer laid out by the function's properties (declared defaults fill the missing
// ones), runs the native function, and returns the results: nothing for none, the one result
// alone, or a tuple with the return value first and the out parameters after it.

namespace
{
	struct FPyParam
	{
		FProperty* Property;
		FString PythonName;
		// Interned, so that keyword names usually match by identity.
		PyObject* PyName;
		bool bHasDefault;
	};

	struct FPyFunctionInfo
	{
		UFunction* Function;
		UClass* OwnerClass;
		bool bStatic;
		FString PythonName;
		TArray<FPyParam> Inputs;
		// The return value first, then the out parameters in declaration order.
		TArray<FProperty*> Outputs;
		// Set for a function declared deprecated: the message of the warning each call gives.
		TOptional<FString> DeprecationMessage;
		// A parameter buffer holding the declared defaults; null when there are none.
		void* Defaults;
		int32 BufferSize;
	};

	struct FPyFunction
	{
		PyObject_HEAD
		vectorcallfunc Vectorcall;
		FPyFunctionInfo* Info;
		PyObject* Name;
		PyObject* QualName;
		// Both made when first read (help(), __doc__): most wrapped functions are only called.
		PyObject* Doc;
		// None when a default cannot be written as a Python literal.
		PyObject* TextSignature;
	};

	PyTypeObject* FunctionType = nullptr;

	// Calls in flight never hold more inputs or parameter bytes than these on the stack.
	constexpr int32 InlineInputs = 16;
	constexpr int32 InlineBufferSize = 256;

	std::unordered_map<const UFunction*, FPyFunction*>& FunctionWrappers()
	{
		static auto* Map = new std::unordered_map<const UFunction*, FPyFunction*>();
		return *Map;
	}

	bool IsInput(const FProperty* Param)
	{
		if (Param->HasAnyPropertyFlags(CPF_ReturnParm)) { return false; }
		return !Param->HasAnyPropertyFlags(CPF_OutParm) || Param->HasAnyPropertyFlags(CPF_ReferenceParm | CPF_ConstParm);
	}

	bool IsOutput(const FProperty* Param)
	{
		if (Param->HasAnyPropertyFlags(CPF_ConstParm)) { return false; }
		return Param->HasAnyPropertyFlags(CPF_OutParm | CPF_ReturnParm | CPF_ReferenceParm);
	}

	void* AllocateBuffer(int32 Size) { return ::operator new((size_t)Size, std::align_val_t(16)); }
	void FreeBuffer(void* Buffer) { ::operator delete(Buffer, std::align_val_t(16)); }

	void ReleaseDefaults(FPyFunctionInfo& Info)
	{
		if (!Info.Defaults) { return; }
		if (Info.Function) { Info.Function->DestroyStruct(Info.Defaults); }
		FreeBuffer(Info.Defaults);
		Info.Defaults = nullptr;
	}

	// Reads "CPP_Default_<Name>" of each input into the defaults buffer. A default that cannot be
	// read leaves its parameter required, with a Warning.
	void ImportDefaults(FPyFunctionInfo& Info)
	{
		for (FPyParam& Param : Info.Inputs)
		{
			const FString* Text = Info.Function->FindMetaData(FName(TEXT("CPP_Default_") + Param.Property->GetName()));
			if (!Text) { continue; }
			if (!Info.Defaults)
			{
				Info.Defaults = AllocateBuffer(Info.BufferSize);
				Info.Function->InitializeStruct(Info.Defaults);
			}
			Param.bHasDefault = ImportCppDefaultValue(Param.Property, *Text, Param.Property->ContainerPtrToValuePtr<void>(Info.Defaults));
			if (!Param.bHasDefault)
			{
				UE_LOG(LogPython, Warning, TEXT("Cannot read the default value '%s' of the parameter %s of %s; it is required from Python"), **Text,
					*Param.Property->GetName(), *Info.Function->GetPathName());
			}
		}
	}

	FPyFunctionInfo* MakeFunctionInfo(UFunction* Function, UClass* OwnerClass)
	{
		FPyFunctionInfo* Info = new FPyFunctionInfo();
		Info->Function = Function;
		Info->OwnerClass = OwnerClass;
		Info->bStatic = Function->HasAnyFunctionFlags(FUNC_Static);
		// A function may name itself for scripts ("ScriptName"), as K2_ functions of the engine do.
		const FString ScriptName = Function->GetMetaData(TEXT("ScriptName"));
		Info->PythonName = PythonizeName(ScriptName.IsEmpty() ? Function->GetName() : ScriptName);
		if (Function->HasMetaData(TEXT("DeprecatedFunction")))
		{
			Info->DeprecationMessage = Function->GetMetaData(TEXT("DeprecationMessage"));
		}
		Info->Defaults = nullptr;
		Info->BufferSize = FMath::Max<int32>(FMath::Max<int32>(Function->ParmsSize, Function->GetStructureSize()), 1);
		FProperty* ReturnProperty = nullptr;
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			if (!It->HasAnyPropertyFlags(CPF_Parm)) { continue; }
			if (It->HasAnyPropertyFlags(CPF_ReturnParm)) { ReturnProperty = *It; }
			else if (IsOutput(*It)) { Info->Outputs.Add(*It); }
			if (IsInput(*It))
			{
				const FString Name = PythonizePropertyName(*It);
				Info->Inputs.Add(FPyParam{ *It, Name, PyUnicode_InternFromString(*Name), false });
			}
		}
		if (ReturnProperty) { Info->Outputs.Insert(ReturnProperty, 0); }
		ImportDefaults(*Info);
		return Info;
	}

	void DeleteFunctionInfo(FPyFunctionInfo* Info)
	{
		ReleaseDefaults(*Info);
		for (FPyParam& Param : Info->Inputs) { Py_XDECREF(Param.PyName); }
		delete Info;
	}

	// -- Documentation ---------------------------------------------------------------------------

	// A default value as Python source. Literals and enum members can also go into the text
	// signature that help() reads; other values (structs, containers) are described only.
	FString FormatDefault(PyObject* Value, bool& bOutIsLiteral)
	{
		bOutIsLiteral = false;
		if (!Value) { PyErr_Clear(); return TEXT("?"); }
		if (UEnum* Enum = GetEnumOfPyType((PyObject*)Py_TYPE(Value)))
		{
			FPyRef MemberName(PyObject_GetAttrString(Value, "name"));
			bOutIsLiteral = MemberName && PyUnicode_Check(MemberName.Get());
			if (!bOutIsLiteral) { PyErr_Clear(); return TEXT("?"); }
			return FString::Printf(TEXT("%s.%s"), *PythonizeEnumName(Enum), PyUnicode_AsUTF8(MemberName.Get()));
		}
		if (IsStructWrapper(Value)) { return FormatStructConstruction(Value); }
		bOutIsLiteral = Value == Py_None || PyBool_Check(Value) || PyLong_CheckExact(Value) || PyFloat_CheckExact(Value) || PyUnicode_CheckExact(Value);
		FPyRef Text(PyObject_Repr(Value));
		const char* Chars = Text ? PyUnicode_AsUTF8(Text.Get()) : nullptr;
		if (!Chars) { PyErr_Clear(); bOutIsLiteral = false; return TEXT("?"); }
		return Chars;
	}

	FString FormatReturns(const FPyFunctionInfo& Info, bool bForList)
	{
		if (Info.Outputs.Num() == 0) { return TEXT("None"); }
		if (Info.Outputs.Num() == 1) { return DescribePropertyType(Info.Outputs[0]); }
		FString Items;
		for (const FProperty* Output : Info.Outputs)
		{
			const FString Type = DescribePropertyType(Output);
			const FString Item = Output->HasAnyPropertyFlags(CPF_ReturnParm) ? Type : FString::Printf(TEXT("%s=%s"), *PythonizePropertyName(Output), *Type);
			Items += (Items.IsEmpty() ? TEXT("") : TEXT(", ")) + Item;
		}
		return FString::Printf(bForList ? TEXT("tuple(%s)") : TEXT("(%s)"), *Items);
	}

	// A function's tool tip taken apart as the engine's Python generator does: "@param Name text"
	// lines describe a parameter, "@return text" the result, every other line the function.
	struct FSplitToolTip
	{
		FString Description;
		TMap<FString, FString> ParamDocs;
		FString ReturnDoc;
	};

	FSplitToolTip SplitToolTip(const FString& ToolTip)
	{
		FSplitToolTip Split;
		TArray<FString> Lines;
		ToolTip.ParseIntoArrayLines(Lines);
		for (const FString& Line : Lines)
		{
			FString Name;
			FString Text;
			if (Line.StartsWith(TEXT("@param ")) && Line.RightChop(7).TrimStart().Split(TEXT(" "), &Name, &Text))
			{
				Split.ParamDocs.Add(Name, Text.TrimStartAndEnd());
			}
			else if (Line.StartsWith(TEXT("@return ")))
			{
				Split.ReturnDoc = Line.RightChop(8).TrimStartAndEnd();
			}
			else
			{
				Split.Description += (Split.Description.IsEmpty() ? TEXT("") : TEXT("\n")) + Line;
			}
		}
		return Split;
	}

	// The docstring ("PythonBPLib.get_int_property(object, property_name) -> int32", the tool
	// tip, the arguments and the result, each with its "@param" or "@return" text) and, when
	// every default is a literal, the text signature that help() shows.
	void BuildDocumentation(const FPyFunctionInfo& Info, FString& OutDoc, FString& OutTextSignature, bool& bOutHasTextSignature)
	{
		const FSplitToolTip ToolTip = SplitToolTip(Info.Function->GetMetaData(TEXT("ToolTip")));
		FString Params;
		FString Args;
		FString SignatureParams = Info.bStatic ? FString() : FString(TEXT("$self"));
		bOutHasTextSignature = true;
		for (const FPyParam& Param : Info.Inputs)
		{
			FString Item = Param.PythonName;
			if (Param.bHasDefault)
			{
				bool bIsLiteral = false;
				FPyRef Default(PropertyValueToPy(Param.Property, Param.Property->ContainerPtrToValuePtr<void>(Info.Defaults)));
				Item += TEXT("=") + FormatDefault(Default.Get(), bIsLiteral);
				bOutHasTextSignature &= bIsLiteral;
			}
			Params += (Params.IsEmpty() ? TEXT("") : TEXT(", ")) + Item;
			SignatureParams += (SignatureParams.IsEmpty() ? TEXT("") : TEXT(", ")) + Item;
			Args += FString::Printf(TEXT("\n    %s (%s):"), *Param.PythonName, *DescribePropertyType(Param.Property));
			// Parameter names compare without case, as names do.
			if (const FString* ParamDoc = ToolTip.ParamDocs.Find(Param.Property->GetName()))
			{
				Args += TEXT(" ") + *ParamDoc;
			}
		}
		const FString Owner = Info.bStatic ? Info.OwnerClass->GetName() : FString(TEXT("x"));
		OutDoc = FString::Printf(TEXT("%s.%s(%s) -> %s"), *Owner, *Info.PythonName, *Params, *FormatReturns(Info, false));
		if (!ToolTip.Description.IsEmpty()) { OutDoc += TEXT("\n") + ToolTip.Description; }
		if (!Args.IsEmpty()) { OutDoc += TEXT("\n\nArgs:") + Args; }
		if (Info.Outputs.Num() > 0)
		{
			OutDoc += TEXT("\n\nReturns:\n    ") + FormatReturns(Info, true);
			if (!ToolTip.ReturnDoc.IsEmpty()) { OutDoc += TEXT(": ") + ToolTip.ReturnDoc; }
		}
		OutTextSignature = FString::Printf(TEXT("(%s)"), *SignatureParams);
	}

	// -- Calls -----------------------------------------------------------------------------------

	PyObject* BuildResult(const FPyFunctionInfo& Info, void* Buffer)
	{
		const int32 NumOutputs = Info.Outputs.Num();
		if (NumOutputs == 0) { Py_RETURN_NONE; }
		if (NumOutputs == 1) { return PropertyValueToPy(Info.Outputs[0], Info.Outputs[0]->ContainerPtrToValuePtr<void>(Buffer)); }
		FPyRef Tuple(PyTuple_New(NumOutputs));
		if (!Tuple) { return nullptr; }
		for (int32 Index = 0; Index < NumOutputs; ++Index)
		{
			PyObject* Item = PropertyValueToPy(Info.Outputs[Index], Info.Outputs[Index]->ContainerPtrToValuePtr<void>(Buffer));
			if (!Item) { return nullptr; }
			PyTuple_SET_ITEM(Tuple.Get(), Index, Item);
		}
		return Tuple.Release();
	}

	// Puts each keyword argument into the slot of its input; false with TypeError.
	bool MatchKeywords(const FPyFunctionInfo& Info, PyObject* const* Values, PyObject* KeywordNames, PyObject** Slots)
	{
		for (Py_ssize_t Keyword = 0; Keyword < PyTuple_GET_SIZE(KeywordNames); ++Keyword)
		{
			PyObject* Name = PyTuple_GET_ITEM(KeywordNames, Keyword);
			int32 Found = INDEX_NONE;
			for (int32 Index = 0; Index < Info.Inputs.Num() && Found == INDEX_NONE; ++Index)
			{
				if (Info.Inputs[Index].PyName == Name || PyUnicode_Compare(Info.Inputs[Index].PyName, Name) == 0) { Found = Index; }
			}
			if (Found == INDEX_NONE)
			{
				PyErr_Format(PyExc_TypeError, "%s() got an unexpected keyword argument '%U'", *Info.PythonName, Name);
				return false;
			}
			if (Slots[Found])
			{
				PyErr_Format(PyExc_TypeError, "%s() got multiple values for argument '%U'", *Info.PythonName, Name);
				return false;
			}
			Slots[Found] = Values[Keyword];
		}
		return true;
	}

	// Fills the parameter buffer from the arguments and the declared defaults.
	bool ConvertInputs(const FPyFunctionInfo& Info, PyObject* const* Slots, void* Buffer)
	{
		for (int32 Index = 0; Index < Info.Inputs.Num(); ++Index)
		{
			const FPyParam& Param = Info.Inputs[Index];
			void* Value = Param.Property->ContainerPtrToValuePtr<void>(Buffer);
			if (Slots[Index])
			{
				const FPyConversionContext Context{ *Info.PythonName, "argument", *Param.PythonName };
				if (!PyToPropertyValue(Param.Property, Slots[Index], Value, Context)) { return false; }
			}
			else if (Param.bHasDefault)
			{
				Param.Property->CopyCompleteValue(Value, Param.Property->ContainerPtrToValuePtr<void>(Info.Defaults));
			}
			else
			{
				PyErr_Format(PyExc_TypeError, "%s() missing required argument '%s'", *Info.PythonName, *Param.PythonName);
				return false;
			}
		}
		return true;
	}

	// A text argument at least this long (bytes) is large: its copy is given back to the system
	// after the call.
	constexpr int32 LargeTextBytes = 4 << 20;

	// Whether an input of the call is a text copied from Python that is large (a CSV or JSON
	// text for an import): freeing it after the call leaves that much memory with the process.
	bool HoldsLargeText(const FPyFunctionInfo& Info, void* Buffer)
	{
		for (const FPyParam& Param : Info.Inputs)
		{
			const FStrProperty* Text = CastField<FStrProperty>(Param.Property);
			if (Text && Text->GetPropertyValue(Param.Property->ContainerPtrToValuePtr<void>(Buffer)).Len() >= LargeTextBytes) { return true; }
		}
		return false;
	}

	// The object a method runs on: the first argument, a living object of the function's class.
	UObject* TargetOf(const FPyFunctionInfo& Info, PyObject* Self)
	{
		if (!IsObjectWrapper(Self))
		{
			PyErr_Format(PyExc_TypeError, "%s() must be called on a %s object, not %s", *Info.PythonName, *Info.OwnerClass->GetName(), PyTypeNameOf(Self));
			return nullptr;
		}
		UObject* Target = GetUsableSelf(Self);
		if (Target && !Target->IsA(Info.OwnerClass))
		{
			PyErr_Format(PyExc_TypeError, "%s() must be called on a %s object, not %s", *Info.PythonName, *Info.OwnerClass->GetName(), PyTypeNameOf(Self));
			return nullptr;
		}
		return Target;
	}

	PyObject* Invoke(const FPyFunctionInfo& Info, PyObject* Self, PyObject* const* Slots)
	{
		UFunction* Function = Info.Function;
		alignas(16) uint8 InlineBuffer[InlineBufferSize];
		void* Buffer = Info.BufferSize <= InlineBufferSize ? (void*)InlineBuffer : AllocateBuffer(Info.BufferSize);
		Function->InitializeStruct(Buffer);
		PyObject* Result = nullptr;
		bool bLargeText = false;
		if (ConvertInputs(Info, Slots, Buffer))
		{
			bLargeText = HoldsLargeText(Info, Buffer);
			// Converting the arguments may have run Python code, so the target is looked at last.
			UObject* Target = Self ? TargetOf(Info, Self) : nullptr;
			const bool bRan = (!Self || Target) && CallCatchingCppExceptions(*Info.PythonName, [Function, Target, Buffer]()
			{
				if (Target) { Target->ProcessEvent(Function, Buffer); }
				else { Function->Invoke(nullptr, Buffer); }
			});
			if (bRan) { Result = BuildResult(Info, Buffer); }
		}
		Function->DestroyStruct(Buffer);
		if (Buffer != InlineBuffer) { FreeBuffer(Buffer); }
		if (bLargeText) { FMemory::Trim(); }
		return Result;
	}

	PyObject* FunctionVectorcall(PyObject* Callable, PyObject* const* Args, size_t NumArgsAndFlags, PyObject* KeywordNames)
	{
		const FPyFunctionInfo& Info = *((FPyFunction*)Callable)->Info;
		if (!Info.Function) { return PyErr_Format(PyExc_RuntimeError, "The reflected function %s has been destroyed", *Info.PythonName); }
		if (Info.DeprecationMessage.IsSet() && PyErr_WarnFormat(PyExc_DeprecationWarning, 1, "Function '%s' on '%s' is deprecated: %s", *Info.PythonName,
			*Info.OwnerClass->GetName(), *Info.DeprecationMessage.GetValue()) < 0)
		{
			return nullptr;
		}
		Py_ssize_t NumArgs = PyVectorcall_NARGS(NumArgsAndFlags);
		PyObject* Self = nullptr;
		if (!Info.bStatic)
		{
			if (NumArgs < 1) { return PyErr_Format(PyExc_TypeError, "%s() must be called on a %s object", *Info.PythonName, *Info.OwnerClass->GetName()); }
			Self = Args[0];
			++Args;
			--NumArgs;
			if (!TargetOf(Info, Self)) { return nullptr; }
		}
		const int32 NumInputs = Info.Inputs.Num();
		if (NumArgs > NumInputs)
		{
			return PyErr_Format(PyExc_TypeError, "%s() takes at most %d arguments (%d given)", *Info.PythonName, NumInputs, (int)NumArgs);
		}
		PyObject* InlineSlots[InlineInputs];
		TArray<PyObject*> SlotStorage;
		PyObject** Slots = InlineSlots;
		if (NumInputs > InlineInputs)
		{
			SlotStorage.SetNum(NumInputs);
			Slots = SlotStorage.GetData();
		}
		for (int32 Index = 0; Index < NumInputs; ++Index) { Slots[Index] = Index < NumArgs ? Args[Index] : nullptr; }
		if (KeywordNames && !MatchKeywords(Info, Args + NumArgs, KeywordNames, Slots)) { return nullptr; }
		return Invoke(Info, Self, Slots);
	}

	// -- The function type -----------------------------------------------------------------------

	PyObject* FunctionDescrGet(PyObject* Self, PyObject* Instance, PyObject*)
	{
		if (!Instance || Instance == Py_None || ((FPyFunction*)Self)->Info->bStatic) { return Py_NewRef(Self); }
		return PyMethod_New(Self, Instance);
	}

	PyObject* FunctionRepr(PyObject* Self) { return PyUnicode_FromFormat("<reflected function %U>", ((FPyFunction*)Self)->QualName); }

	void FunctionDealloc(PyObject* Self)
	{
		FPyFunction* Function = (FPyFunction*)Self;
		if (Function->Info->Function) { FunctionWrappers().erase(Function->Info->Function); }
		DeleteFunctionInfo(Function->Info);
		Py_XDECREF(Function->Name);
		Py_XDECREF(Function->QualName);
		Py_XDECREF(Function->Doc);
		Py_XDECREF(Function->TextSignature);
		PyTypeObject* Type = Py_TYPE(Self);
		Type->tp_free(Self);
		Py_DECREF(Type);
	}

	PyObject* GetName(PyObject* Self, void*) { return Py_NewRef(((FPyFunction*)Self)->Name); }
	PyObject* GetQualName(PyObject* Self, void*) { return Py_NewRef(((FPyFunction*)Self)->QualName); }
	// Makes the docstring and text signature of a wrapper that has none yet. A function destroyed
	// before they were read has None for both.
	bool EnsureDocumentation(FPyFunction* Function)
	{
		if (Function->Doc) { return true; }
		if (!Function->Info->Function)
		{
			Function->Doc = Py_NewRef(Py_None);
			Function->TextSignature = Py_NewRef(Py_None);
			return true;
		}
		FString Doc;
		FString TextSignature;
		bool bHasTextSignature = false;
		BuildDocumentation(*Function->Info, Doc, TextSignature, bHasTextSignature);
		FPyRef DocText(PyUnicode_FromString(*Doc));
		FPyRef SignatureText(bHasTextSignature ? PyUnicode_FromString(*TextSignature) : Py_NewRef(Py_None));
		if (!DocText || !SignatureText) { return false; }
		Function->Doc = DocText.Release();
		Function->TextSignature = SignatureText.Release();
		return true;
	}

	PyObject* GetDoc(PyObject* Self, void*)
	{
		FPyFunction* Function = (FPyFunction*)Self;
		return EnsureDocumentation(Function) ? Py_NewRef(Function->Doc) : nullptr;
	}

	PyObject* GetTextSignature(PyObject* Self, void*)
	{
		FPyFunction* Function = (FPyFunction*)Self;
		return EnsureDocumentation(Function) ? Py_NewRef(Function->TextSignature) : nullptr;
	}
	PyObject* GetModuleName(PyObject*, void*) { return PyUnicode_FromString("unreal"); }

	PyGetSetDef FunctionGetSets[] = {
		{ "__name__", &GetName, nullptr, nullptr, nullptr },
		{ "__qualname__", &GetQualName, nullptr, nullptr, nullptr },
		{ "__doc__", &GetDoc, nullptr, nullptr, nullptr },
		{ "__text_signature__", &GetTextSignature, nullptr, nullptr, nullptr },
		{ "__module__", &GetModuleName, nullptr, nullptr, nullptr },
		{ nullptr, nullptr, nullptr, nullptr, nullptr },
	};

	PyMemberDef FunctionMembers[] = {
		{ "__vectorcalloffset__", T_PYSSIZET, (Py_ssize_t)offsetof(FPyFunction, Vectorcall), READONLY, nullptr },
		{ nullptr, 0, 0, 0, nullptr },
	};

	PyType_Slot FunctionSlots[] = {
		{ Py_tp_call, (void*)&PyVectorcall_Call },
		{ Py_tp_descr_get, (void*)&FunctionDescrGet },
		{ Py_tp_repr, (void*)&FunctionRepr },
		{ Py_tp_dealloc, (void*)&FunctionDealloc },
		{ Py_tp_getset, (void*)FunctionGetSets },
		{ Py_tp_members, (void*)FunctionMembers },
		{ 0, nullptr },
	};

	PyType_Spec FunctionSpec = { "unreal._ReflectedFunction", (int)sizeof(FPyFunction), 0,
		Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_VECTORCALL | Py_TPFLAGS_METHOD_DESCRIPTOR, FunctionSlots };

	PyObject* NewFunction(UFunction* Function, UClass* OwnerClass)
	{
		FPyFunctionInfo* Info = MakeFunctionInfo(Function, OwnerClass);
		FPyFunction* Wrapper = PyObject_New(FPyFunction, FunctionType);
		if (!Wrapper)
		{
			DeleteFunctionInfo(Info);
			return nullptr;
		}
		Wrapper->Vectorcall = &FunctionVectorcall;
		Wrapper->Info = Info;
		FunctionWrappers()[Function] = Wrapper;
		Wrapper->Name = PyUnicode_FromString(*Info->PythonName);
		Wrapper->QualName = PyUnicode_FromFormat("%s.%s", *OwnerClass->GetName(), *Info->PythonName);
		Wrapper->Doc = nullptr;
		Wrapper->TextSignature = nullptr;
		FPyRef Owned((PyObject*)Wrapper);
		if (!Wrapper->Name || !Wrapper->QualName) { return nullptr; }
		return Owned.Release();
	}
}

bool InitializeFunctionWrappers()
{
	FunctionType = (PyTypeObject*)PyType_FromSpec(&FunctionSpec);
	return FunctionType != nullptr;
}

bool AddClassFunctions(PyObject* TypeDict, UClass* Class)
{
	for (TFieldIterator<UFunction> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		UFunction* Function = *It;
		if (Function->HasAnyFunctionFlags(FUNC_Delegate)) { continue; }
		FPyRef Wrapper(NewFunction(Function, Class));
		if (!Wrapper) { return false; }
		FPyRef Entry = Function->HasAnyFunctionFlags(FUNC_Static) ? FPyRef(PyStaticMethod_New(Wrapper.Get())) : Wrapper;
		PyObject* Name = ((FPyFunction*)Wrapper.Get())->Name;
		if (!Entry || PyDict_SetDefault(TypeDict, Name, Entry.Get()) == nullptr) { return false; }
	}
	return true;
}

void RaiseCaughtCppException(const char* Caller)
{
	try
	{
		throw;
	}
	catch (const std::bad_alloc& Error)
	{
		PyErr_Format(PyExc_MemoryError, "%s: out of memory in C++ (%s)", Caller, Error.what());
	}
	catch (const std::exception& Error)
	{
		PyErr_Format(PyExc_RuntimeError, "%s: C++ exception: %s", Caller, Error.what());
	}
	catch (...)
	{
		PyErr_Format(PyExc_RuntimeError, "%s: unknown C++ exception", Caller);
	}
}

void ForgetFunction(const UFunction* Function)
{
	auto Found = FunctionWrappers().find(Function);
	if (Found == FunctionWrappers().end()) { return; }
	FPyFunctionInfo* Info = Found->second->Info;
	ReleaseDefaults(*Info);
	Info->Function = nullptr;
	FunctionWrappers().erase(Found);
}
