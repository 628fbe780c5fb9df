#include "PyCore.h"
#include "PyReflection.h"
#include "PyNaming.h"
#include "PythonScriptPlugin.h"
#include "UObject/UObjectIterator.h"
#include "UObject/UnrealType.h"
#include <cstring>
#include <string>
#include <unordered_map>

// The registry of the Python types made from reflection. Every class becomes a type whose base is
// its super class's type (unreal.Object at the root), every struct a value class, every enum an
// IntEnum. Types are made when first needed (a script names one, or a value of one reaches Python)
// and entered into the module under their reflected names, as the engine's Python plug-in makes
// its wrapped types on demand: importing the module makes none of them, which keeps the editor's
// start short. Listing the module (dir, help, "from unreal import *") makes every type first.
// Where an enum, a struct and a class share a name, the name is the enum's, else the struct's;
// types reflected from code (in /Script/ packages) keep their names before any type made at run time
// (user enums and structs, Blueprint classes), whatever is made or named first. A run-time type whose
// name is taken is not entered into the module: the engine's Warning names both, and scripts reach it
// by its asset path through unreal.get_blueprint_generated_types.

namespace
{
	// The name scripts see a class by: its "ScriptName" when it names itself, as the engine's
	// Kismet libraries do, else its name without prefix.
	FString PythonClassName(const UClass* Class)
	{
		const FString& ScriptName = Class->GetMetaData(TEXT("ScriptName"));
		return ScriptName.IsEmpty() ? Class->GetName() : ScriptName;
	}

	struct FPyEnumEntry
	{
		PyObject* Type;
		// The enum's value-to-member dict (its _value2member_map_).
		PyObject* Members;
	};

	struct FPyRegistry
	{
		PyObject* Module = nullptr;
		// Reflected types may exist that have no Python type yet.
		bool bDirty = true;
		// Which reflected type each module name belongs to; rebuilt when types come or go.
		std::unordered_map<std::string, const UObject*> NameOwners;
		bool bNameOwnersStale = true;
		std::unordered_map<const UClass*, PyTypeObject*> ClassTypes;
		std::unordered_map<const PyTypeObject*, UClass*> TypeClasses;
		std::unordered_map<const UScriptStruct*, PyTypeObject*> StructTypes;
		std::unordered_map<const PyTypeObject*, UScriptStruct*> TypeStructs;
		std::unordered_map<const UEnum*, FPyEnumEntry> EnumTypes;
		std::unordered_map<const PyObject*, UEnum*> TypeEnums;
	};

	FPyRegistry& Registry()
	{
		static auto* Instance = new FPyRegistry();
		return *Instance;
	}

	// A type reflected from code, as opposed to one made at run time from an asset.
	bool IsCodeType(const UObject* Type)
	{
		return Type->GetOutermost()->GetName().StartsWith(TEXT("/Script/"));
	}

	// Code types first, then run-time types; within each, enums, then structs, then classes: the
	// first type of a name owns it.
	void RebuildNameOwners()
	{
		FPyRegistry& State = Registry();
		State.NameOwners.clear();
		for (const bool bCodeTypes : { true, false })
		{
			for (TObjectIterator<UEnum> It; It; ++It) { if (IsCodeType(*It) == bCodeTypes) { State.NameOwners.emplace(PythonizeEnumName(*It).ToStd(), *It); } }
			for (TObjectIterator<UScriptStruct> It; It; ++It) { if (IsCodeType(*It) == bCodeTypes) { State.NameOwners.emplace(It->GetName().ToStd(), *It); } }
			for (TObjectIterator<UClass> It; It; ++It) { if (IsCodeType(*It) == bCodeTypes) { State.NameOwners.emplace(PythonClassName(*It).ToStd(), *It); } }
		}
		State.bNameOwnersStale = false;
	}

	// The reflected type that owns a module name; null when no type has it.
	const UObject* FindNameOwner(const std::string& Name)
	{
		FPyRegistry& State = Registry();
		if (State.bNameOwnersStale) { RebuildNameOwners(); }
		auto Found = State.NameOwners.find(Name);
		return Found == State.NameOwners.end() ? nullptr : Found->second;
	}

	// Enters a type into the module when its reflected type owns the name and no other value has
	// it; a type whose name another type owns is left out with the engine's Warning.
	void Publish(const FString& Name, const UObject* Type, PyObject* PyType)
	{
		PyObject* Dict = PyModule_GetDict(Registry().Module);
		const UObject* Owner = FindNameOwner(Name.ToStd());
		if (!Owner) { return; }
		if (Owner != Type)
		{
			UE_LOG(LogPython, Warning, TEXT("'%s' and '%s' have the same name (%s) when exposed to Python. Rename one of them using 'ScriptName' meta-data."),
				Owner ? *Owner->GetPathName() : TEXT(""), *Type->GetPathName(), *Name);
			return;
		}
		if (!PyDict_GetItemString(Dict, *Name)) { PyDict_SetItemString(Dict, *Name, PyType); }
	}

	// Takes a type out of the module when the module still holds it under that name.
	void Unpublish(const FString& Name, PyObject* Type)
	{
		PyObject* Dict = PyModule_GetDict(Registry().Module);
		if (PyDict_GetItemString(Dict, *Name) == Type) { PyDict_DelItemString(Dict, *Name); }
	}

	// The type's tooltip, then for a class or struct the list of its editor properties.
	FString TypeDoc(const UField* Type)
	{
		const FString ToolTip = Type->GetMetaData(TEXT("ToolTip"));
		const FString Summary = ToolTip.IsEmpty() ? FString::Printf(TEXT("Reflected type %s"), *Type->GetPathName()) : ToolTip;
		const UStruct* Struct = Cast<UStruct>(Type);
		const FString Properties = Struct ? DescribeEditorProperties(Struct) : FString();
		return Properties.IsEmpty() ? Summary : Summary + TEXT("\n\n") + Properties;
	}

	// A dict for a new type: its module, documentation and no per-instance dict.
	FPyRef NewTypeDict(const UField* Type)
	{
		FPyRef Dict(PyDict_New());
		FPyRef Module(PyUnicode_FromString("unreal"));
		FPyRef Doc(PyUnicode_FromString(*TypeDoc(Type)));
		FPyRef Slots(PyTuple_New(0));
		if (!Dict || !Module || !Doc || !Slots || PyDict_SetItemString(Dict.Get(), "__module__", Module.Get()) < 0
			|| PyDict_SetItemString(Dict.Get(), "__doc__", Doc.Get()) < 0 || PyDict_SetItemString(Dict.Get(), "__slots__", Slots.Get()) < 0)
		{
			return FPyRef();
		}
		return Dict;
	}

	PyTypeObject* MakeType(const FString& Name, PyTypeObject* Base, PyObject* Dict)
	{
		return (PyTypeObject*)PyObject_CallFunction((PyObject*)&PyType_Type, "s(O)O", *Name, (PyObject*)Base, Dict);
	}

	// The root class keeps the type unreal.Object; its own reflected functions are added to it.
	PyTypeObject* MakeRootClassType(UClass* Class)
	{
		PyTypeObject* Root = GetObjectRootType();
		FPyRef Functions(PyDict_New());
		if (!Functions || !AddClassFunctions(Functions.Get(), Class)) { return nullptr; }
		PyObject* Key = nullptr;
		PyObject* Value = nullptr;
		Py_ssize_t Position = 0;
		while (PyDict_Next(Functions.Get(), &Position, &Key, &Value))
		{
			if (PyObject_SetAttr((PyObject*)Root, Key, Value) < 0) { return nullptr; }
		}
		Py_INCREF(Root);
		return Root;
	}

	PyTypeObject* MakeClassType(UClass* Class)
	{
		UClass* Super = Class->GetSuperClass();
		if (!Super) { return MakeRootClassType(Class); }
		PyTypeObject* Base = GetClassPyType(Super);
		FPyRef Dict = Base ? NewTypeDict(Class) : FPyRef();
		if (!Dict || !AddClassFunctions(Dict.Get(), Class) || !AddClassProperties(Dict.Get(), Class)) { return nullptr; }
		return MakeType(PythonClassName(Class), Base, Dict.Get());
	}

	PyTypeObject* MakeStructType(UScriptStruct* Struct)
	{
		UScriptStruct* Super = Cast<UScriptStruct>(Struct->GetSuperStruct());
		PyTypeObject* Base = Super ? GetStructPyType(Super) : GetStructRootType();
		FPyRef Dict = Base ? NewTypeDict(Struct) : FPyRef();
		if (!Dict || !AddStructMembers(Dict.Get(), Struct)) { return nullptr; }
		return MakeType(Struct->GetName(), Base, Dict.Get());
	}

	// The added "_MAX" entry and entries marked Hidden are not shown to scripts, as in the engine.
	bool IsHiddenEnumEntry(const UEnum* Enum, int32 Index)
	{
		const bool bIsMax = Index == Enum->NumEnums() - 1 && Enum->GetNameStringByIndex(Index).EndsWith(TEXT("_MAX"), ESearchCase::CaseSensitive);
		return bIsMax || Enum->HasMetaData(TEXT("Hidden"), Index);
	}

	// The entries as (NAME, value) pairs, without the hidden ones.
	FPyRef EnumMembers(const UEnum* Enum)
	{
		FPyRef Members(PyList_New(0));
		FPyRef Seen(PySet_New(nullptr));
		if (!Members || !Seen) { return FPyRef(); }
		for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
		{
			if (IsHiddenEnumEntry(Enum, Index)) { continue; }
			FPyRef Name(PyUnicode_FromString(*PythonizeEnumEntryName(Enum, Index)));
			if (!Name) { return FPyRef(); }
			if (PySet_Contains(Seen.Get(), Name.Get()) == 1) { continue; }
			FPyRef Pair(Py_BuildValue("(OL)", Name.Get(), (long long)Enum->GetValueByIndex(Index)));
			if (!Pair || PySet_Add(Seen.Get(), Name.Get()) < 0 || PyList_Append(Members.Get(), Pair.Get()) < 0) { return FPyRef(); }
		}
		return Members;
	}

	FPyRef MakeEnumType(const UEnum* Enum)
	{
		static PyObject* IntEnum = nullptr;
		if (!IntEnum)
		{
			FPyRef EnumModule(PyImport_ImportModule("enum"));
			IntEnum = EnumModule ? PyObject_GetAttrString(EnumModule.Get(), "IntEnum") : nullptr;
			if (!IntEnum) { return FPyRef(); }
		}
		FPyRef Members = EnumMembers(Enum);
		FPyRef Args(Members ? Py_BuildValue("(sO)", *PythonizeEnumName(Enum), Members.Get()) : nullptr);
		FPyRef Kwargs(Args ? Py_BuildValue("{s:s}", "module", "unreal") : nullptr);
		FPyRef Type(Kwargs ? PyObject_Call(IntEnum, Args.Get(), Kwargs.Get()) : nullptr);
		FPyRef Doc(Type ? PyUnicode_FromString(*TypeDoc(Enum)) : nullptr);
		if (!Doc || PyObject_SetAttrString(Type.Get(), "__doc__", Doc.Get()) < 0) { return FPyRef(); }
		return Type;
	}

	// Writes the pending Python error into the log instead of raising it: a type that cannot be
	// made must not stop the module from listing the others.
	void LogExposureError(const UObject* Type)
	{
		PyObject* ErrorType = nullptr;
		PyObject* ErrorValue = nullptr;
		PyObject* Traceback = nullptr;
		PyErr_Fetch(&ErrorType, &ErrorValue, &Traceback);
		FPyRef Text(ErrorValue ? PyObject_Str(ErrorValue) : nullptr);
		const char* Chars = Text ? PyUnicode_AsUTF8(Text.Get()) : nullptr;
		UE_LOG(LogPython, Warning, TEXT("Cannot expose %s to Python: %s"), *Type->GetPathName(), Chars ? Chars : "unknown error");
		Py_XDECREF(ErrorType);
		Py_XDECREF(ErrorValue);
		Py_XDECREF(Traceback);
		PyErr_Clear();
	}

	// A native class whose registration is still running has not got its functions yet.
	bool IsClassComplete(const UClass* Class) { return !Class->HasAnyClassFlags(CLASS_Native) || Class->HasAnyClassFlags(CLASS_Constructed); }

	void RefreshReflectedTypes()
	{
		FPyRegistry& State = Registry();
		if (!State.bDirty) { return; }
		State.bDirty = false;
		for (TObjectIterator<UEnum> It; It; ++It)
		{
			if (!GetEnumPyType(*It)) { LogExposureError(*It); }
		}
		for (TObjectIterator<UScriptStruct> It; It; ++It)
		{
			if (!GetStructPyType(*It)) { LogExposureError(*It); }
		}
		for (TObjectIterator<UClass> It; It; ++It)
		{
			if (!IsClassComplete(*It)) { State.bDirty = true; }
			else if (!GetClassPyType(*It)) { LogExposureError(*It); }
		}
	}

	// Makes the Python type of the reflected type that owns the name, if there is one.
	void MakeTypeNamed(const char* Name)
	{
		const UObject* Owner = FindNameOwner(Name);
		bool bMade = true;
		if (UEnum* Enum = Cast<UEnum>(const_cast<UObject*>(Owner))) { bMade = GetEnumPyType(Enum) != nullptr; }
		else if (UScriptStruct* Struct = Cast<UScriptStruct>(const_cast<UObject*>(Owner))) { bMade = GetStructPyType(Struct) != nullptr; }
		else if (UClass* Class = Cast<UClass>(const_cast<UObject*>(Owner)); Class && IsClassComplete(Class)) { bMade = GetClassPyType(Class) != nullptr; }
		if (!bMade) { LogExposureError(Owner); }
	}

	// unreal.__getattr__: a name the module lacks may be that of a type not made yet. Star imports
	// ask for "__all__", which the module lacks, before they read the module's dict: every type is
	// made then, so that the dict lists them all.
	PyObject* ModuleGetAttr(PyObject* Module, PyObject* Name)
	{
		const char* Text = PyUnicode_AsUTF8(Name);
		if (!Text) { return nullptr; }
		if (strcmp(Text, "__all__") == 0) { RefreshReflectedTypes(); }
		else { MakeTypeNamed(Text); }
		PyObject* Found = PyDict_GetItemWithError(PyModule_GetDict(Module), Name);
		if (Found) { return Py_NewRef(Found); }
		if (!PyErr_Occurred()) { PyErr_Format(PyExc_AttributeError, "module 'unreal' has no attribute '%U'", Name); }
		return nullptr;
	}

	// unreal.__dir__: the module's names with every type registered so far.
	PyObject* ModuleDir(PyObject* Module, PyObject*)
	{
		RefreshReflectedTypes();
		PyObject* Names = PyDict_Keys(PyModule_GetDict(Module));
		if (Names && PyList_Sort(Names) < 0) { Py_CLEAR(Names); }
		return Names;
	}

	// The Python type of a type asset: a user enum or struct, a class, or a Blueprint's generated
	// class (read through reflection, as this module does not know Blueprints); null when it has none.
	PyObject* TypeOfAsset(UObject* Asset)
	{
		if (UEnum* Enum = Cast<UEnum>(Asset)) { return GetEnumPyType(Enum); }
		if (UScriptStruct* Struct = Cast<UScriptStruct>(Asset)) { return (PyObject*)GetStructPyType(Struct); }
		UClass* Class = Cast<UClass>(Asset);
		const FObjectPropertyBase* Generated = Asset && !Class ? CastField<FObjectPropertyBase>(Asset->GetClass()->FindPropertyByName(TEXT("GeneratedClass"))) : nullptr;
		if (Generated) { Class = Cast<UClass>(Generated->GetObjectPropertyValue_InContainer(Asset)); }
		return Class && IsClassComplete(Class) ? (PyObject*)GetClassPyType(Class) : nullptr;
	}

	// "/Game/Data/E_Kind" names the asset "/Game/Data/E_Kind.E_Kind".
	FString AssetObjectPath(const FString& Path)
	{
		int32 Slash = INDEX_NONE;
		if (Path.Contains(TEXT(".")) || !Path.FindLastChar('/', Slash)) { return Path; }
		return Path + TEXT(".") + Path.Mid(Slash + 1);
	}

	// unreal.get_blueprint_generated_types(paths): the Python types of the type assets at the paths,
	// given as arguments or as one sequence: the type for one path, a tuple for several, None for
	// none. A path that loads no type raises ValueError naming it.
	PyObject* ModuleGetBlueprintGeneratedTypes(PyObject*, PyObject* Args)
	{
		PyObject* Only = PyTuple_GET_SIZE(Args) == 1 ? PyTuple_GET_ITEM(Args, 0) : nullptr;
		FPyRef Paths(Only && !PyUnicode_Check(Only) ? PySequence_Tuple(Only) : Py_NewRef(Args));
		if (!Paths) { return nullptr; }
		const Py_ssize_t Count = PyTuple_GET_SIZE(Paths.Get());
		FPyRef Types(PyTuple_New(Count));
		if (!Types) { return nullptr; }
		for (Py_ssize_t Index = 0; Index < Count; ++Index)
		{
			const char* Path = PyUnicode_AsUTF8(PyTuple_GET_ITEM(Paths.Get(), Index));
			if (!Path) { return nullptr; }
			PyObject* Type = TypeOfAsset(StaticLoadObject(UObject::StaticClass(), nullptr, *AssetObjectPath(Path)));
			if (!Type)
			{
				if (!PyErr_Occurred()) { PyErr_Format(PyExc_ValueError, "get_blueprint_generated_types: '%s' is not the path of a type asset", Path); }
				return nullptr;
			}
			PyTuple_SET_ITEM(Types.Get(), Index, Py_NewRef(Type));
		}
		if (Count == 0) { Py_RETURN_NONE; }
		return Count == 1 ? Py_NewRef(PyTuple_GET_ITEM(Types.Get(), 0)) : Types.Release();
	}

	PyMethodDef ModuleHooks[] = {
		{ "__getattr__", (PyCFunction)ModuleGetAttr, METH_O, nullptr },
		{ "__dir__", (PyCFunction)ModuleDir, METH_NOARGS, nullptr },
		{ "get_blueprint_generated_types", (PyCFunction)ModuleGetBlueprintGeneratedTypes, METH_VARARGS,
			"get_blueprint_generated_types(*paths)\n--\n\nThe Python types of the type assets (user enums and structs, Blueprints) at the paths, "
			"given one by one or as a sequence: a type for one path, a tuple for several." },
		{ nullptr, nullptr, 0, nullptr },
	};

	template <typename ValueType>
	ValueType* FindInChain(const std::unordered_map<const PyTypeObject*, ValueType*>& Map, PyTypeObject* Type)
	{
		for (PyTypeObject* Current = Type; Current; Current = Current->tp_base)
		{
			auto Found = Map.find(Current);
			if (Found != Map.end()) { return Found->second; }
		}
		return nullptr;
	}
}

bool RegisterReflectionExposure(PyObject* Module)
{
	Registry().Module = Module;
	if (!InitializeObjectWrappers(Module) || !InitializeStructWrappers(Module) || !InitializeFunctionWrappers()) { return false; }
	if (PyModule_AddFunctions(Module, ModuleHooks) < 0) { return false; }
	return GetClassPyType(UObject::StaticClass()) != nullptr;
}

PyTypeObject* GetClassPyType(UClass* Class)
{
	FPyRegistry& State = Registry();
	auto Found = State.ClassTypes.find(Class);
	if (Found != State.ClassTypes.end()) { return Found->second; }
	PyTypeObject* Type = MakeClassType(Class);
	if (!Type) { return nullptr; }
	State.ClassTypes[Class] = Type;
	State.TypeClasses[Type] = Class;
	Publish(PythonClassName(Class), Class, (PyObject*)Type);
	return Type;
}

PyTypeObject* GetStructPyType(UScriptStruct* Struct)
{
	FPyRegistry& State = Registry();
	auto Found = State.StructTypes.find(Struct);
	if (Found != State.StructTypes.end()) { return Found->second; }
	PyTypeObject* Type = MakeStructType(Struct);
	if (!Type) { return nullptr; }
	State.StructTypes[Struct] = Type;
	State.TypeStructs[Type] = Struct;
	Publish(Struct->GetName(), Struct, (PyObject*)Type);
	return Type;
}

PyObject* GetEnumPyType(UEnum* Enum)
{
	FPyRegistry& State = Registry();
	auto Found = State.EnumTypes.find(Enum);
	if (Found != State.EnumTypes.end()) { return Found->second.Type; }
	FPyRef Type = MakeEnumType(Enum);
	PyObject* Members = Type ? PyObject_GetAttrString(Type.Get(), "_value2member_map_") : nullptr;
	if (!Members) { return nullptr; }
	State.EnumTypes[Enum] = FPyEnumEntry{ Type.Get(), Members };
	State.TypeEnums[Type.Get()] = Enum;
	Publish(PythonizeEnumName(Enum), Enum, Type.Get());
	return Type.Release();
}

UClass* GetClassOfPyType(PyTypeObject* Type) { return FindInChain(Registry().TypeClasses, Type); }

UScriptStruct* GetStructOfPyType(PyTypeObject* Type) { return FindInChain(Registry().TypeStructs, Type); }

UEnum* GetEnumOfPyType(PyObject* Type)
{
	const auto& Map = Registry().TypeEnums;
	if (Map.empty()) { return nullptr; }
	auto Found = Map.find(Type);
	return Found == Map.end() ? nullptr : Found->second;
}

PyObject* EnumValueToPy(UEnum* Enum, int64 Value)
{
	FPyRef Number(PyLong_FromLongLong(Value));
	if (!Number || !GetEnumPyType(Enum)) { return Number.Release(); }
	PyObject* Member = PyDict_GetItem(Registry().EnumTypes[Enum].Members, Number.Get());
	return Member ? Py_NewRef(Member) : Number.Release();
}

void MarkReflectedTypesDirty()
{
	Registry().bDirty = true;
	Registry().bNameOwnersStale = true;
}

void ForgetReflectedType(const UObject* Type)
{
	FPyRegistry& State = Registry();
	State.bNameOwnersStale = true;
	if (const UFunction* Function = Cast<UFunction>(Type)) { ForgetFunction(Function); }
	if (const UScriptStruct* Struct = Cast<UScriptStruct>(Type))
	{
		ReleaseStructWrappersOf(Struct);
		auto Found = State.StructTypes.find(Struct);
		if (Found == State.StructTypes.end()) { return; }
		PyTypeObject* PyType = Found->second;
		State.StructTypes.erase(Found);
		State.TypeStructs.erase(PyType);
		Unpublish(Struct->GetName(), (PyObject*)PyType);
		Py_DECREF(PyType);
	}
	if (const UClass* Class = Cast<UClass>(Type))
	{
		auto Found = State.ClassTypes.find(Class);
		if (Found == State.ClassTypes.end()) { return; }
		PyTypeObject* PyType = Found->second;
		State.ClassTypes.erase(Found);
		State.TypeClasses.erase(PyType);
		Unpublish(PythonClassName(Class), (PyObject*)PyType);
		Py_DECREF(PyType);
	}
	if (const UEnum* Enum = Cast<UEnum>(Type))
	{
		auto Found = State.EnumTypes.find(Enum);
		if (Found == State.EnumTypes.end()) { return; }
		const FPyEnumEntry Entry = Found->second;
		State.EnumTypes.erase(Found);
		State.TypeEnums.erase(Entry.Type);
		Unpublish(PythonizeEnumName(Enum), Entry.Type);
		Py_DECREF(Entry.Members);
		Py_DECREF(Entry.Type);
	}
}
