/*
 * Lets Python hold engine objects as unreal.Object values and read and write their properties.
 * WrapObject finds or makes the one wrapper per object in the Wrappers map; FPyObjectLifetime
 * reports each mapped object to the garbage collector and, when one is deleted, records its path,
 * clears the wrapper's pointer and drops the map entry. Methods then reach the object through
 * GetWrappedObject or GetUsableSelf, which set RuntimeError instead of returning a dead object.
 * Reads and writes by name (get/set_editor_property) and by attribute (descriptors from
 * AddClassProperties) share FindPropertyForPython, the read-only rules and
 * SetObjectPropertyWithNotify. InitializeObjectWrappers must run first: until then IsObjectWrapper
 * is false for every value.
 */
#include "PyCore.h"
#include "PyNaming.h"
#include "UObject/GCObject.h"
#include "UObject/PackageFile.h"
#include "UObject/UObjectArray.h"
#include "UObject/UnrealType.h"
#include <unordered_map>

// Reflected objects seen from Python. A wrapper keeps its object alive while Python holds it, as
// the engine's wrappers do; an object that is destroyed all the same (marked as garbage, then
// collected) leaves its wrapper dead, and using a dead wrapper raises RuntimeError.

namespace
{
	// Set by InitializeObjectWrappers and null before it.
	PyTypeObject* ObjectRootType = nullptr;

	// One wrapper per living object, so that the same object is always the same Python value.
	std::unordered_map<const UObject*, FPyObjectWrapper*>& Wrappers()
	{
		// Created on first use and never deleted, so no static destructor removes it while the
		// delete listener or ObjectDealloc may still look into it; the map holds plain pointers
		// and owns neither the objects nor the wrappers.
		static auto* Map = new std::unordered_map<const UObject*, FPyObjectWrapper*>();
		return *Map;
	}

	// True only when the object is itself a class, script struct, enum or function, judged by its
	// class's cast flags.
	bool IsReflectedType(const UObject* Object)
	{
		return Object->GetClass()->HasAnyCastFlag((EClassCastFlags)(CASTCLASS_UClass | CASTCLASS_UScriptStruct | CASTCLASS_UEnum | CASTCLASS_UFunction));
	}

	// Keeps wrapped objects and the values of wrapped structs alive, and hears of objects made and
	// destroyed: new types refresh the module, destroyed objects leave their wrappers dead.
	class FPyObjectLifetime final : public FGCObject, public FUObjectArray::FUObjectCreateListener, public FUObjectArray::FUObjectDeleteListener
	{
	public:
		// Every mapped object is reported as referenced, so an object stays alive while its
		// wrapper exists; struct wrapper values are reported by CollectStructWrapperReferences.
		void AddReferencedObjects(FReferenceCollector& Collector) override
		{
			for (const auto& Entry : Wrappers())
			{
				// The collector may clear the reference to a garbage object; the wrapper learns of
				// the object's end from the delete notification instead.
				UObject* Reported = const_cast<UObject*>(Entry.first);
				// The collector gets a local copy, so if it clears Reported the map key stays
				// unchanged until the delete notification removes it.
				Collector.AddReferencedObject(Reported);
			}
			CollectStructWrapperReferences(Collector);
		}

		FString GetReferencerName() const override { return TEXT("Python object wrappers"); }

		// Any newly created class, struct, enum or function marks the reflected types dirty.
		void NotifyUObjectCreated(const UObjectBase* Object, int32 Index) override
		{
			if (IsReflectedType((const UObject*)Object)) { MarkReflectedTypesDirty(); }
		}

		// Erasing the entry means a later object created at the same address gets a fresh wrapper
		// from WrapObject instead of reviving this dead one.
		void NotifyUObjectDeleted(const UObjectBase* ObjectBase, int32 Index) override
		{
			const UObject* Object = (const UObject*)ObjectBase;
			auto Found = Wrappers().find(Object);
			if (Found != Wrappers().end())
			{
				FPyObjectWrapper* Wrapper = Found->second;
				// The path must be read now, while the object is still readable; after the pointer
				// is cleared it cannot be recovered, and ObjectDealloc frees this string.
				Wrapper->DestroyedPath = new FString(Object->GetPathName());
				Wrapper->Object = nullptr;
				Wrappers().erase(Found);
			}
			if (IsReflectedType(Object)) { ForgetReflectedType(Object); }
		}
	};

	// "None" stands in only when no path was recorded for the wrapper.
	FString DestroyedPathOf(const FPyObjectWrapper* Wrapper)
	{
		return Wrapper->DestroyedPath ? *Wrapper->DestroyedPath : FString(TEXT("None"));
	}

	// Always returns null so callers can return its result directly; the context, when given,
	// names the argument or attribute that refers to the dead object.
	PyObject* SetDestroyedError(const FPyObjectWrapper* Wrapper, const FPyConversionContext* Context)
	{
		if (Context)
		{
			PyErr_Format(PyExc_RuntimeError, "%s refers to the object '%s', which has been destroyed", *Context->Describe(), *DestroyedPathOf(Wrapper));
		}
		else
		{
			PyErr_Format(PyExc_RuntimeError, "The object '%s' has been destroyed", *DestroyedPathOf(Wrapper));
		}
		return nullptr;
	}

	// "unreal.Object" gives "Object"; a name without a dot is returned whole.
	FString PyTypeName(PyTypeObject* Type)
	{
		const char* Dot = strrchr(Type->tp_name, '.');
		return Dot ? Dot + 1 : Type->tp_name;
	}

	// A class given as a Python type or as a wrapped class object; null with TypeError.
	UClass* ClassFromPy(PyObject* Value, const FPyConversionContext& Context)
	{
		// A Python type without a reflected class, and a live wrapper that is not a class, fall
		// through to TypeError; a dead wrapper returns early with the RuntimeError already set.
		if (PyType_Check(Value))
		{
			if (UClass* Class = GetClassOfPyType((PyTypeObject*)Value)) { return Class; }
		}
		else if (IsObjectWrapper(Value))
		{
			UObject* Object = GetWrappedObject(Value, &Context);
			if (!Object) { return nullptr; }
			if (UClass* Class = Cast<UClass>(Object)) { return Class; }
		}
		SetConversionTypeError(Context, TEXT("a class"), Value);
		return nullptr;
	}

	// An object or None given as an outer; false with a Python error.
	bool OuterFromPy(PyObject* Value, UObject*& OutOuter, const FPyConversionContext& Context)
	{
		// Cleared first so that None, or an absent argument, yields a null outer, which callers
		// treat as "no outer".
		OutOuter = nullptr;
		if (Value == nullptr || Value == Py_None) { return true; }
		if (!IsObjectWrapper(Value)) { return SetConversionTypeError(Context, TEXT("Object or None"), Value); }
		OutOuter = GetWrappedObject(Value, &Context);
		// A dead wrapper gives false with the RuntimeError set by GetWrappedObject.
		return OutOuter != nullptr;
	}

	// Owner ("new_object" or the Python type's name) prefixes every error message; the checks run
	// in order: abstract class, outer conversion, package naming, object naming, then
	// construction.
	PyObject* NewObjectOfClass(UClass* Class, PyObject* OuterValue, const char* Name, const char* Owner)
	{
		if (Class->HasAnyClassFlags(CLASS_Abstract))
		{
			return PyErr_Format(PyExc_TypeError, "%s: the class '%s' is abstract and cannot be instantiated", Owner, *Class->GetName());
		}
		UObject* Outer = nullptr;
		if (!OuterFromPy(OuterValue, Outer, FPyConversionContext{ Owner, "argument", "outer" })) { return nullptr; }
		if (Class->IsChildOf(UPackage::StaticClass()))
		{
			// A package is a top-level object named by its long package name ("/Game/Data/S_Item").
			if (Outer) { return PyErr_Format(PyExc_TypeError, "%s: a package has no outer", Owner); }
			// A package named None is created with a null name, without the name check.
			if (FName(Name).IsNone()) { return WrapObject(CreatePackage(nullptr)); }
			const FString WhyNoAsset = PackageFile::WhyNoAssetCanBearPackageName(Name);
			if (!WhyNoAsset.IsEmpty()) { return PyErr_Format(PyExc_ValueError, "%s: a package cannot be named '%s': %s", Owner, Name, *WhyNoAsset); }
			return WrapObject(CreatePackage(Name));
		}
		FStaticConstructObjectParameters Params(Class);
		// With no outer the object goes into the transient package.
		Params.Outer = Outer ? Outer : (UObject*)GetTransientPackage();
		Params.Name = FName(Name);
		// The name None (or none) picks a unique name; any other is kept as given, so it must be
		// one that a package file can hold.
		const FString WhyNameCannotBeStored = Params.Name.IsNone() ? FString() : PackageFile::WhyNameCannotBeStored(Name);
		// An empty name also converts to None in FName, so it too skips the check and gets a
		// unique name.
		if (!WhyNameCannotBeStored.IsEmpty())
		{
			return PyErr_Format(PyExc_ValueError, "%s: an object of class '%s' in '%s' cannot be named '%s': %s", Owner, *Class->GetName(),
				*Params.Outer->GetPathName(), Name, *WhyNameCannotBeStored);
		}
		Params.RequiredBase = UObject::StaticClass();
		UObject* Object = StaticConstructObject_Internal(Params);
		// A null result raises RuntimeError naming the class, the requested name and the outer's
		// path.
		if (!Object)
		{
			return PyErr_Format(PyExc_RuntimeError, "%s: could not create an object of class '%s' named '%s' in '%s'", Owner, *Class->GetName(), Name,
				*Params.Outer->GetPathName());
		}
		return WrapObject(Object);
	}

	// -- The type unreal.Object ----------------------------------------------------------------

	void ObjectDealloc(PyObject* Self)
	{
		// Only a live wrapper still has a map entry; a dead one's entry was already erased by the
		// delete listener.
		FPyObjectWrapper* Wrapper = (FPyObjectWrapper*)Self;
		if (Wrapper->Object) { Wrappers().erase(Wrapper->Object); }
		delete Wrapper->DestroyedPath;
		// Each instance of a type made by PyType_FromSpec holds a reference to its type, released
		// here after freeing the memory.
		PyTypeObject* Type = Py_TYPE(Self);
		Type->tp_free(Self);
		Py_DECREF(Type);
	}

	// Both arguments are optional; the name defaults to "None", which picks a unique name. The
	// wrapper returned comes from WrapObject, so its Python type follows the created object's
	// class.
	PyObject* ObjectNew(PyTypeObject* Type, PyObject* Args, PyObject* Kwargs)
	{
		static const char* Keywords[] = { "outer", "name", nullptr };
		PyObject* Outer = Py_None;
		const char* Name = "None";
		if (!PyArg_ParseTupleAndKeywords(Args, Kwargs, "|Os", const_cast<char**>(Keywords), &Outer, &Name)) { return nullptr; }
		UClass* Class = GetClassOfPyType(Type);
		if (!Class) { return PyErr_Format(PyExc_TypeError, "%s does not stand for a reflected class", Type->tp_name); }
		return NewObjectOfClass(Class, Outer, Name, Type->tp_name);
	}

	PyObject* ObjectRepr(PyObject* Self)
	{
		const FPyObjectWrapper* Wrapper = (const FPyObjectWrapper*)Self;
		// A dead wrapper has no class to ask, so the repr shows the recorded path and the Python
		// type's short name instead.
		if (!Wrapper->Object)
		{
			return PyUnicode_FromFormat("<Object '%s' (destroyed) Class '%s'>", *DestroyedPathOf(Wrapper), *PyTypeName(Py_TYPE(Self)));
		}
		return PyUnicode_FromFormat("<Object '%s' (%p) Class '%s'>", *Wrapper->Object->GetPathName(), (void*)Wrapper->Object,
			*Wrapper->Object->GetClass()->GetName());
	}

	PyObject* StringResult(const FString& Text) { return PyUnicode_DecodeUTF8(*Text, Text.Len(), "replace"); }

	// These getters use GetWrappedObject rather than GetUsableSelf, so they still work on an
	// object marked as garbage, and return null with RuntimeError only for a dead wrapper.
	PyObject* ObjectGetName(PyObject* Self, PyObject*)
	{
		UObject* Object = GetWrappedObject(Self);
		return Object ? StringResult(Object->GetName()) : nullptr;
	}

	PyObject* ObjectGetPathName(PyObject* Self, PyObject*)
	{
		UObject* Object = GetWrappedObject(Self);
		return Object ? StringResult(Object->GetPathName()) : nullptr;
	}

	PyObject* ObjectGetFullName(PyObject* Self, PyObject*)
	{
		UObject* Object = GetWrappedObject(Self);
		return Object ? StringResult(Object->GetFullName()) : nullptr;
	}

	PyObject* ObjectGetClass(PyObject* Self, PyObject*)
	{
		UObject* Object = GetWrappedObject(Self);
		return Object ? WrapObject(Object->GetClass()) : nullptr;
	}

	PyObject* ObjectGetOuter(PyObject* Self, PyObject*)
	{
		UObject* Object = GetWrappedObject(Self);
		return Object ? WrapObject(Object->GetOuter()) : nullptr;
	}

	PyObject* ObjectGetWorld(PyObject* Self, PyObject*)
	{
		UObject* Object = GetWrappedObject(Self);
		// An object with no world gives None through WrapObject's null case.
		return Object ? WrapObject((UObject*)Object->GetWorld()) : nullptr;
	}

	PyObject* ObjectGetEditorProperty(PyObject* Self, PyObject* Name)
	{
		// GetUsableSelf also refuses an object marked as garbage; the object's name is used in
		// error messages.
		UObject* Object = GetUsableSelf(Self);
		return Object ? GetEditorProperty(Object->GetClass(), Object, Name, *Object->GetName()) : nullptr;
	}

	PyObject* ObjectSetEditorProperty(PyObject* Self, PyObject* const* Args, Py_ssize_t NumArgs)
	{
		// Called with METH_FASTCALL, so the argument count is checked here; exactly a name and a
		// value are accepted.
		if (NumArgs != 2) { return PyErr_Format(PyExc_TypeError, "set_editor_property() takes 2 arguments (%d given)", (int)NumArgs); }
		UObject* Object = GetUsableSelf(Self);
		if (!Object) { return nullptr; }
		const FString ObjectName = Object->GetName();
		FProperty* Property = FindPropertyForPython(Object->GetClass(), Args[0], *ObjectName);
		if (!Property) { return nullptr; }
		// Checked before any conversion, so a read-only property causes no edit notifications at
		// all.
		if (IsEditorPropertyReadOnly(Property))
		{
			return PyErr_Format(PyExc_AttributeError, "Property '%s' on '%s' is read-only and cannot be set", *Property->GetName(), *ObjectName);
		}
		const FString PythonName = PythonizePropertyName(Property);
		// Errors from the conversion name the property by its Python name, even when it was looked
		// up by its reflected name.
		const FPyConversionContext Context{ "set_editor_property", "value for", *PythonName };
		if (!SetObjectPropertyWithNotify(Object, Property, Args[1], Context)) { return nullptr; }
		Py_RETURN_NONE;
	}

	PyObject* ObjectStaticClass(PyObject* Type, PyObject*)
	{
		// Registered with METH_CLASS, so the first argument is the Python type, not an instance.
		UClass* Class = GetClassOfPyType((PyTypeObject*)Type);
		if (!Class) { return PyErr_Format(PyExc_TypeError, "%s does not stand for a reflected class", ((PyTypeObject*)Type)->tp_name); }
		return WrapObject(Class);
	}

	PyObject* ObjectCast(PyObject* Type, PyObject* Value)
	{
		UClass* Class = GetClassOfPyType((PyTypeObject*)Type);
		const FPyConversionContext Context{ "cast", "argument", "object" };
		UObject* Object = IsObjectWrapper(Value) ? GetWrappedObject(Value, &Context) : nullptr;
		// A dead wrapper keeps its RuntimeError; any non-wrapper value, or an object not of the
		// class, becomes TypeError.
		if (!Object && PyErr_Occurred()) { return nullptr; }
		if (!Class || !Object || !Object->IsA(Class))
		{
			return PyErr_Format(PyExc_TypeError, "Cannot cast %s to %s", PyTypeNameOf(Value), *PyTypeName((PyTypeObject*)Type));
		}
		// Returns the object's one wrapper, so casting to a base type gives back the very same
		// value, still of the object's own Python type.
		return WrapObject(Object);
	}

	PyMethodDef ObjectMethods[] = {
		{ "get_name", (PyCFunction)ObjectGetName, METH_NOARGS, "get_name($self, /)\n--\n\nThe object's name (str)." },
		{ "get_path_name", (PyCFunction)ObjectGetPathName, METH_NOARGS, "get_path_name($self, /)\n--\n\nThe object's path (str): its outers' names and its own." },
		{ "get_full_name", (PyCFunction)ObjectGetFullName, METH_NOARGS, "get_full_name($self, /)\n--\n\nThe class name, a space, then the path name (str)." },
		{ "get_class", (PyCFunction)ObjectGetClass, METH_NOARGS, "get_class($self, /)\n--\n\nThe object's class (Class)." },
		{ "get_outer", (PyCFunction)ObjectGetOuter, METH_NOARGS, "get_outer($self, /)\n--\n\nThe object that holds this one (Object), or None." },
		{ "get_world", (PyCFunction)ObjectGetWorld, METH_NOARGS, "get_world($self, /)\n--\n\nThe world the object belongs to (World), or None." },
		{ "get_editor_property", (PyCFunction)ObjectGetEditorProperty, METH_O,
			"get_editor_property($self, name, /)\n--\n\nThe value of an editable or script-visible property, by its Python or reflected name." },
		{ "set_editor_property", (PyCFunction)(void (*)(void))ObjectSetEditorProperty, METH_FASTCALL,
			"set_editor_property($self, name, value, /)\n--\n\nSets an editable property, by its Python or reflected name, with the edit notifications." },
		{ "static_class", (PyCFunction)ObjectStaticClass, METH_NOARGS | METH_CLASS, "static_class($type, /)\n--\n\nThe reflected class of this type (Class)." },
		{ "cast", (PyCFunction)ObjectCast, METH_O | METH_CLASS, "cast($type, object, /)\n--\n\nThe object as this type; TypeError when it is not of it." },
		{ nullptr, nullptr, 0, nullptr },
	};

	PyType_Slot ObjectSlots[] = {
		{ Py_tp_dealloc, (void*)&ObjectDealloc },
		{ Py_tp_new, (void*)&ObjectNew },
		{ Py_tp_repr, (void*)&ObjectRepr },
		{ Py_tp_methods, (void*)ObjectMethods },
		{ Py_tp_doc, (void*)"The base of every reflected object class. Object(outer=None, name='None') makes a new object." },
		{ 0, nullptr },
	};

	// Py_TPFLAGS_BASETYPE allows Python types to derive from unreal.Object, and every instance has
	// the FPyObjectWrapper layout.
	PyType_Spec ObjectSpec = { "unreal.Object", (int)sizeof(FPyObjectWrapper), 0, Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE, ObjectSlots };

	// -- Module functions -----------------------------------------------------------------------

	PyObject* ModuleNewObject(PyObject*, PyObject* Args, PyObject* Kwargs)
	{
		// The type is required, outer and name are optional; ClassFromPy accepts either a Python
		// type or a wrapped Class object.
		static const char* Keywords[] = { "type", "outer", "name", nullptr };
		PyObject* TypeValue = nullptr;
		PyObject* Outer = Py_None;
		const char* Name = "None";
		if (!PyArg_ParseTupleAndKeywords(Args, Kwargs, "O|Os:new_object", const_cast<char**>(Keywords), &TypeValue, &Outer, &Name)) { return nullptr; }
		UClass* Class = ClassFromPy(TypeValue, FPyConversionContext{ "new_object", "argument", "type" });
		return Class ? NewObjectOfClass(Class, Outer, Name, "new_object") : nullptr;
	}

	// Format requires both arguments and carries the function's name into argument errors; with a
	// null outer the name is looked up as a path.
	PyObject* FindOrLoad(PyObject* Args, PyObject* Kwargs, const char* Format, bool bLoad)
	{
		static const char* Keywords[] = { "outer", "name", nullptr };
		PyObject* OuterValue = Py_None;
		const char* Name = nullptr;
		if (!PyArg_ParseTupleAndKeywords(Args, Kwargs, Format, const_cast<char**>(Keywords), &OuterValue, &Name)) { return nullptr; }
		UObject* Outer = nullptr;
		if (!OuterFromPy(OuterValue, Outer, FPyConversionContext{ bLoad ? "load_object" : "find_object", "argument", "outer" })) { return nullptr; }
		// UObject as the class filter lets an object of any class match; a null result becomes
		// None through WrapObject.
		UObject* Found = bLoad ? StaticLoadObject(UObject::StaticClass(), Outer, Name) : StaticFindObject(UObject::StaticClass(), Outer, Name);
		return WrapObject(Found);
	}

	PyObject* ModuleFindObject(PyObject*, PyObject* Args, PyObject* Kwargs) { return FindOrLoad(Args, Kwargs, "Os:find_object", false); }
	PyObject* ModuleLoadObject(PyObject*, PyObject* Args, PyObject* Kwargs) { return FindOrLoad(Args, Kwargs, "Os:load_object", true); }

	PyMethodDef ModuleFunctions[] = {
		{ "new_object", (PyCFunction)(void (*)(void))ModuleNewObject, METH_VARARGS | METH_KEYWORDS,
			"new_object(type, outer=None, name='None')\n--\n\nMakes an object of a class (a type such as unreal.Object, or a Class object) in "
			"the outer (the transient package when None); an empty name or None picks a unique one, and any other name no package file can hold "
			"(one holding '.', ':', '/', a control character, or a quote followed by a blank, ',' or ')') raises ValueError. A package (unreal.Package) has no outer "
			"and is named by its long package name, such as '/Game/Data/S_Item'; one whose own name (the last part) is None raises ValueError." },
		{ "find_object", (PyCFunction)(void (*)(void))ModuleFindObject, METH_VARARGS | METH_KEYWORDS,
			"find_object(outer, name)\n--\n\nThe object of that name in the outer, or by its path when the outer is None; None when there is none." },
		{ "load_object", (PyCFunction)(void (*)(void))ModuleLoadObject, METH_VARARGS | METH_KEYWORDS,
			"load_object(outer, name)\n--\n\nThe object of that name or path, loaded when it is not in memory; None when it cannot be had." },
		{ nullptr, nullptr, 0, nullptr },
	};

	// A property that is neither editable nor script-visible counts as protected;
	// GetEditorProperty checks this only for classes.
	bool IsReadableFromPython(const FProperty* Property) { return Property->HasAnyPropertyFlags(CPF_Edit | CPF_BlueprintVisible); }

	// -- Properties as attributes ---------------------------------------------------------------

	// A property that the class shows to scripts (BlueprintReadWrite, BlueprintReadOnly) is also an
	// attribute of its objects, as in the engine: "task.filename = 'x'". A write goes through the
	// same edit notifications as set_editor_property, so that the object's package learns of it.
	struct FPyPropertyDescriptor
	{
		PyObject_HEAD
		FProperty* Property;
		// The class that declared the property; reads and writes refuse objects not of this class.
		UClass* Owner;
		// The Python name, an owned reference that is also the key the descriptor is stored under
		// in the type's dictionary.
		PyObject* Name;
		// The owned docstring returned as __doc__; it can be null when its string could not be
		// made.
		PyObject* Doc;
	};

	// Made in InitializeObjectWrappers; AddClassProperties creates its instances.
	PyTypeObject* PropertyDescriptorType = nullptr;

	// The object an attribute is read or written on; null with a Python error for a foreign or dead one.
	UObject* AttributeTarget(const FPyPropertyDescriptor* Descriptor, PyObject* Instance)
	{
		UObject* Object = IsObjectWrapper(Instance) ? GetUsableSelf(Instance) : nullptr;
		// An error already set here is the dead-wrapper or garbage RuntimeError from
		// GetUsableSelf, which is kept; a non-wrapper or an object of another class gets
		// TypeError.
		if (!Object && PyErr_Occurred()) { return nullptr; }
		if (!Object || !Object->IsA(Descriptor->Owner))
		{
			PyErr_Format(PyExc_TypeError, "the attribute '%U' does not apply to a %s value", Descriptor->Name, PyTypeNameOf(Instance));
			return nullptr;
		}
		return Object;
	}

	PyObject* PropertyAttributeGet(PyObject* Self, PyObject* Instance, PyObject*)
	{
		// With no instance the attribute is read on the type, so the descriptor itself is
		// returned, for help() and class attribute lookup.
		if (!Instance) { return Py_NewRef(Self); }
		const FPyPropertyDescriptor* Descriptor = (const FPyPropertyDescriptor*)Self;
		UObject* Object = AttributeTarget(Descriptor, Instance);
		return Object ? PropertyCompleteToPy(Descriptor->Property, Descriptor->Property->ContainerPtrToValuePtr<void>(Object)) : nullptr;
	}

	int PropertyAttributeSet(PyObject* Self, PyObject* Instance, PyObject* NewValue)
	{
		const FPyPropertyDescriptor* Descriptor = (const FPyPropertyDescriptor*)Self;
		// A null value means "del obj.attr", which is refused.
		if (!NewValue)
		{
			PyErr_Format(PyExc_AttributeError, "the attribute '%U' cannot be deleted", Descriptor->Name);
			return -1;
		}
		UObject* Object = AttributeTarget(Descriptor, Instance);
		if (!Object) { return -1; }
		// Only CPF_BlueprintReadOnly blocks an attribute write; set_editor_property applies the
		// wider IsEditorPropertyReadOnly test instead.
		if (Descriptor->Property->HasAnyPropertyFlags(CPF_BlueprintReadOnly))
		{
			PyErr_Format(PyExc_AttributeError, "Property '%s' for attribute '%U' on '%s' is read-only and cannot be set", *Descriptor->Property->GetName(),
				Descriptor->Name, *Object->GetName());
			return -1;
		}
		const FString ObjectName = Object->GetName();
		// The UTF-8 pointer stays valid while Descriptor->Name is alive, which outlasts this call.
		const FPyConversionContext Context{ *ObjectName, "attribute", PyUnicode_AsUTF8(Descriptor->Name) };
		return SetObjectPropertyWithNotify(Object, Descriptor->Property, NewValue, Context) ? 0 : -1;
	}

	void PropertyDescriptorDealloc(PyObject* Self)
	{
		FPyPropertyDescriptor* Descriptor = (FPyPropertyDescriptor*)Self;
		// XDECREF because Doc can be null when its string could not be created in
		// AddClassProperties.
		Py_XDECREF(Descriptor->Name);
		Py_XDECREF(Descriptor->Doc);
		PyTypeObject* Type = Py_TYPE(Self);
		Type->tp_free(Self);
		Py_DECREF(Type);
	}

	// Both getters return new references to the strings stored in AddClassProperties.
	PyObject* PropertyDescriptorDoc(PyObject* Self, void*) { return Py_NewRef(((FPyPropertyDescriptor*)Self)->Doc); }
	PyObject* PropertyDescriptorName(PyObject* Self, void*) { return Py_NewRef(((FPyPropertyDescriptor*)Self)->Name); }

	PyGetSetDef PropertyDescriptorGetSets[] = {
		{ "__doc__", &PropertyDescriptorDoc, nullptr, nullptr, nullptr },
		{ "__name__", &PropertyDescriptorName, nullptr, nullptr, nullptr },
		{ nullptr, nullptr, nullptr, nullptr, nullptr },
	};

	PyType_Slot PropertyDescriptorSlots[] = {
		{ Py_tp_descr_get, (void*)&PropertyAttributeGet },
		{ Py_tp_descr_set, (void*)&PropertyAttributeSet },
		{ Py_tp_dealloc, (void*)&PropertyDescriptorDealloc },
		{ Py_tp_getset, (void*)PropertyDescriptorGetSets },
		{ 0, nullptr },
	};

	PyType_Spec PropertyDescriptorSpec = { "unreal._ObjectProperty", (int)sizeof(FPyPropertyDescriptor), 0, Py_TPFLAGS_DEFAULT, PropertyDescriptorSlots };

	// "[Read-Write] Destination Path: Path where asset will be imported to", as the engine's docs
	// describe an editor property after its name and type.
	FString DescribeEditorPropertyAccess(const FProperty* Property)
	{
		// Without a tooltip the result has no colon, as in "[Read-Only] Display Name".
		const FString Access = IsEditorPropertyReadOnly(Property) ? TEXT("[Read-Only]") : TEXT("[Read-Write]");
		const FString DisplayName = Property->GetDisplayNameText().ToString();
		const FString ToolTip = Property->GetMetaData(TEXT("ToolTip"));
		return ToolTip.IsEmpty() ? FString::Printf(TEXT("%s %s"), *Access, *DisplayName) : FString::Printf(TEXT("%s %s: %s"), *Access, *DisplayName, *ToolTip);
	}
}

bool InitializeObjectWrappers(PyObject* Module)
{
	// Both types are created before anything else, and a failure returns false before the module
	// functions or listeners are added.
	ObjectRootType = (PyTypeObject*)PyType_FromSpec(&ObjectSpec);
	PropertyDescriptorType = (PyTypeObject*)PyType_FromSpec(&PropertyDescriptorSpec);
	if (!ObjectRootType || !PropertyDescriptorType) { return false; }
	Py_INCREF(ObjectRootType);
	if (PyModule_AddFunctions(Module, ModuleFunctions) < 0) { return false; }
	// Created once and never deleted, so its registration as a GC referencer and as create and
	// delete listener lasts for the rest of the process.
	static FPyObjectLifetime* Lifetime = new FPyObjectLifetime();
	GUObjectArray.AddUObjectCreateListener(Lifetime);
	GUObjectArray.AddUObjectDeleteListener(Lifetime);
	return true;
}

PyTypeObject* GetObjectRootType() { return ObjectRootType; }

// Python subclasses of unreal.Object pass the check too.
bool IsObjectWrapper(PyObject* Value) { return ObjectRootType && PyObject_TypeCheck(Value, ObjectRootType); }

PyObject* WrapObject(UObject* Object)
{
	// A null object becomes None, so callers can wrap possibly null results directly.
	if (!Object) { Py_RETURN_NONE; }
	auto Found = Wrappers().find(Object);
	if (Found != Wrappers().end())
	{
		// Returning the stored wrapper with a new reference makes repeated wrapping give the
		// identical Python value.
		Py_INCREF(Found->second);
		return (PyObject*)Found->second;
	}
	// The wrapper's Python type comes from the object's class; a null type makes WrapObject return
	// null.
	PyTypeObject* Type = GetClassPyType(Object->GetClass());
	if (!Type) { return nullptr; }
	FPyObjectWrapper* Wrapper = (FPyObjectWrapper*)Type->tp_alloc(Type, 0);
	if (!Wrapper) { return nullptr; }
	Wrapper->Object = Object;
	Wrapper->DestroyedPath = nullptr;
	// The map keeps no Python reference, so the wrapper is freed once scripts drop it, and
	// ObjectDealloc removes this entry.
	Wrappers()[Object] = Wrapper;
	return (PyObject*)Wrapper;
}

UObject* GetWrappedObject(PyObject* Wrapper, const FPyConversionContext* Context)
{
	// No type check is made here; callers pass only values that IsObjectWrapper accepted or their
	// own self.
	const FPyObjectWrapper* ObjectWrapper = (const FPyObjectWrapper*)Wrapper;
	if (!ObjectWrapper->Object) { SetDestroyedError(ObjectWrapper, Context); }
	return ObjectWrapper->Object;
}

UObject* GetUsableSelf(PyObject* Wrapper)
{
	UObject* Object = GetWrappedObject(Wrapper);
	// A garbage object still has a live pointer until collected, so it is refused here explicitly.
	if (Object && Object->IsPendingKill())
	{
		PyErr_Format(PyExc_RuntimeError, "The object '%s' is garbage (marked for destruction) and cannot be used", *Object->GetPathName());
		return nullptr;
	}
	return Object;
}

FProperty* FindPropertyForPython(const UStruct* Struct, PyObject* Name, const char* OwnerName)
{
	if (!PyUnicode_Check(Name))
	{
		PyErr_Format(PyExc_TypeError, "a property name must be str, not %s", PyTypeNameOf(Name));
		return nullptr;
	}
	const FString Text = PyUnicode_AsUTF8(Name);
	// The search also covers inherited properties and returns the first match, by reflected name
	// or by Python name, both case-sensitive; for a bool "bExclusive", both "bExclusive" and
	// "exclusive" find it.
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		if (It->GetName().Equals(Text, ESearchCase::CaseSensitive) || PythonizePropertyName(*It).Equals(Text, ESearchCase::CaseSensitive)) { return *It; }
	}
	PyErr_Format(PyExc_AttributeError, "'%s' has no property '%s'", OwnerName, *Text);
	return nullptr;
}

PyObject* GetEditorProperty(const UStruct* Struct, void* Container, PyObject* Name, const char* OwnerName)
{
	FProperty* Property = FindPropertyForPython(Struct, Name, OwnerName);
	if (!Property) { return nullptr; }
	// Only classes hide protected properties; every field of a struct can be read.
	if (Struct->IsA(UClass::StaticClass()) && !IsReadableFromPython(Property))
	{
		return PyErr_Format(PyExc_AttributeError, "Property '%s' on '%s' is protected and cannot be read", *Property->GetName(), OwnerName);
	}
	return PropertyCompleteToPy(Property, Property->ContainerPtrToValuePtr<void>(Container));
}

bool SetEditorPropertyValue(const FProperty* Property, void* Container, PyObject* Value, const FPyConversionContext& Context)
{
	// The value is converted into a freshly initialized scratch copy and copied over only on
	// success, so a failed conversion leaves the container unchanged; the scratch value is
	// destroyed either way.
	void* Scratch = ::operator new((size_t)Property->GetSize(), std::align_val_t(16));
	Property->InitializeValue(Scratch);
	const bool bConverted = PyToPropertyComplete(Property, Value, Scratch, Context);
	if (bConverted) { Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Container), Scratch); }
	Property->DestroyValue(Scratch);
	::operator delete(Scratch, std::align_val_t(16));
	return bConverted;
}

bool IsEditorPropertyReadOnly(const FProperty* Property)
{
	// Read-only when EditConst, when neither Edit nor BlueprintVisible, or when BlueprintReadOnly
	// without Edit; a BlueprintReadOnly property that also has Edit stays writable.
	return Property->HasAnyPropertyFlags(CPF_EditConst) || !Property->HasAnyPropertyFlags(CPF_Edit | CPF_BlueprintVisible)
		|| (Property->HasAnyPropertyFlags(CPF_BlueprintReadOnly) && !Property->HasAnyPropertyFlags(CPF_Edit));
}

bool SetObjectPropertyWithNotify(UObject* Object, FProperty* Property, PyObject* Value, const FPyConversionContext& Context)
{
	bool bSet = false;
	// PreEditChange runs before the write, and PostEditChangeProperty runs only after a successful
	// one; C++ exceptions thrown during these calls are caught, and a call that did not run
	// returns false.
	const bool bRan = CallCatchingCppExceptions("set_editor_property", [Object, Property, Value, &Context, &bSet]()
	{
		Object->PreEditChange(Property);
		bSet = SetEditorPropertyValue(Property, Object, Value, Context);
		FPropertyChangedEvent Event(Property);
		if (bSet) { Object->PostEditChangeProperty(Event); }
	});
	return bRan && bSet;
}

bool AddClassProperties(PyObject* TypeDict, UClass* Class)
{
	// Only visible properties declared by this class itself are added, each as a descriptor under
	// its Python name.
	for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (!It->HasAnyPropertyFlags(CPF_BlueprintVisible)) { continue; }
		FPyRef Name(PyUnicode_FromString(*PythonizePropertyName(*It)));
		if (!Name) { return false; }
		// A function of the same name keeps it.
		const int bTaken = PyDict_Contains(TypeDict, Name.Get());
		if (bTaken < 0) { return false; }
		if (bTaken) { continue; }
		// Gives docstrings such as "(type): [Read-Write] Display Name: tooltip".
		const FString Doc = FString::Printf(TEXT("(%s): %s"), *DescribePropertyType(*It), *DescribeEditorPropertyAccess(*It));
		FPyPropertyDescriptor* Descriptor = PyObject_New(FPyPropertyDescriptor, PropertyDescriptorType);
		if (!Descriptor) { return false; }
		Descriptor->Property = *It;
		Descriptor->Owner = Class;
		// The name reference passes to the descriptor, whose dealloc releases it.
		Descriptor->Name = Name.Release();
		Descriptor->Doc = PyUnicode_FromString(*Doc);
		FPyRef Owned((PyObject*)Descriptor);
		if (!Descriptor->Doc || PyDict_SetItem(TypeDict, Descriptor->Name, Owned.Get()) < 0) { return false; }
	}
	return true;
}

FString DescribeEditorProperties(const UStruct* Struct)
{
	TArray<FString> Lines;
	// Lists only properties declared by this struct itself that Python may read, sorted by line
	// text, hence by Python name.
	for (TFieldIterator<FProperty> It(Struct, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (!IsReadableFromPython(*It)) { continue; }
		Lines.Add(FString::Printf(TEXT("- ``%s`` (%s): %s"), *PythonizePropertyName(*It), *DescribePropertyType(*It), *DescribeEditorPropertyAccess(*It)));
	}
	// With no readable property the result is empty, without the heading.
	if (Lines.Num() == 0) { return FString(); }
	Lines.Sort();
	return TEXT("**Editor Properties:** (see get_editor_property/set_editor_property)\n\n") + FString::Join(Lines, TEXT("\n"));
}
