#pragma once
// The C API of the embedded interpreter and what the reflection exposure's files share. Included
// first in their translation units, as the interpreter's headers ask.
#pragma push_macro("check")
#pragma push_macro("ensure")
#undef check
#undef ensure
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#pragma pop_macro("ensure")
#pragma pop_macro("check")

#include "CoreMinimal.h"

class UObject;
class UClass;
class UStruct;
class UScriptStruct;
class UEnum;
class UFunction;
class FProperty;
class FReferenceCollector;

// An owned reference to a Python object, released when it goes out of scope.
class FPyRef
{
public:
	FPyRef() = default;
	// Takes over a new reference (or null).
	explicit FPyRef(PyObject* InObject) : Object(InObject) {}
	FPyRef(const FPyRef& Other) : Object(Other.Object) { Py_XINCREF(Object); }
	FPyRef(FPyRef&& Other) noexcept : Object(Other.Object) { Other.Object = nullptr; }
	FPyRef& operator=(FPyRef Other) { std::swap(Object, Other.Object); return *this; }
	~FPyRef() { Py_XDECREF(Object); }

	PyObject* Get() const { return Object; }
	explicit operator bool() const { return Object != nullptr; }
	// Gives the reference to the caller.
	PyObject* Release() { PyObject* Result = Object; Object = nullptr; return Result; }

private:
	PyObject* Object = nullptr;
};

// Where a value being converted comes from, for error messages: "get_int_property: argument
// 'object'", "Vector: attribute 'x'", with " item 2", " key" or " value" for container elements.
struct FPyConversionContext
{
	const char* Owner = "";
	const char* Kind = "argument";
	const char* Name = "";
	const FPyConversionContext* Container = nullptr;
	const char* Element = nullptr;
	Py_ssize_t Index = -1;

	FPyConversionContext Item(Py_ssize_t InIndex) const;
	FPyConversionContext Part(const char* InElement) const;
	FString Describe() const;
};

// -- Conversions between Python values and property values (PyConversion.cpp) ------------------

// Writes a Python value into one element of a property's type at Dest (an initialised value).
// False with a Python TypeError (wrong type), OverflowError (out of range) or RuntimeError (a
// destroyed object) naming the value; nothing is thrown.
bool PyToPropertyValue(const FProperty* Property, PyObject* Value, void* Dest, const FPyConversionContext& Context);
// Writes a whole property value (a list for a static array) into Dest.
bool PyToPropertyComplete(const FProperty* Property, PyObject* Value, void* Dest, const FPyConversionContext& Context);
// A new reference to the Python form of one element, or null with a Python error.
PyObject* PropertyValueToPy(const FProperty* Property, const void* Src);
// The whole value: a list of its elements for a static array.
PyObject* PropertyCompleteToPy(const FProperty* Property, const void* Src);
// The type name scripts read in documentation ("int32", "Array[str]", "type(Object)").
FString DescribePropertyType(const FProperty* Property);
// The Python type name in error messages ("int", "str", "Object", "list").
FString DescribeExpectedPyType(const FProperty* Property);
// The name of a Python value's type as error messages give it.
const char* PyTypeNameOf(PyObject* Value);
// Sets a TypeError "<context> must be <Expected>, not <type>" and returns false.
bool SetConversionTypeError(const FPyConversionContext& Context, const FString& Expected, PyObject* Value);

// -- Wrapped objects (PyObjectWrapper.cpp) ------------------------------------------------------

struct FPyObjectWrapper
{
	PyObject_HEAD
	// Null once the object is destroyed.
	UObject* Object;
	// The path the object had when it was destroyed, for error messages.
	FString* DestroyedPath;
};

// Makes the root type unreal.Object, the listener that keeps wrapped objects alive and hears of
// objects made and destroyed, and the module functions new_object, find_object and load_object.
bool InitializeObjectWrappers(PyObject* Module);
// unreal.Object: the type of UObject and the base of every class's type.
PyTypeObject* GetObjectRootType();
bool IsObjectWrapper(PyObject* Value);
// The wrapper of an object (the same one while it lives), or None for null. New reference.
PyObject* WrapObject(UObject* Object);
// The living object behind a wrapper; null with RuntimeError once it has been destroyed.
UObject* GetWrappedObject(PyObject* Wrapper, const FPyConversionContext* Context = nullptr);
// The living, non-garbage object behind a wrapper used as "self"; null with RuntimeError.
UObject* GetUsableSelf(PyObject* Wrapper);

// -- Wrapped structs (PyStructWrapper.cpp) ------------------------------------------------------

struct FPyStructWrapper
{
	PyObject_HEAD
	UScriptStruct* Struct;
	void* Data;
};

bool InitializeStructWrappers(PyObject* Module);
PyTypeObject* GetStructRootType();
bool IsStructWrapper(PyObject* Value);
// A new wrapper holding a copy of the struct value.
PyObject* WrapStructCopy(UScriptStruct* Struct, const void* Src);
// A struct value as the constructor call that makes it: "Vector(x=1.0, y=2.0, z=3.0)".
FString FormatStructConstruction(PyObject* Wrapper);
// Fills a new struct type's dict with its member attributes.
bool AddStructMembers(PyObject* TypeDict, UScriptStruct* Struct);
// The structs whose values wrappers hold, for the garbage collector.
void CollectStructWrapperReferences(FReferenceCollector& Collector);
// Frees the values of wrappers whose struct type is being destroyed; they become dead values.
void ReleaseStructWrappersOf(const UScriptStruct* Struct);

// -- Editor properties by name, shared by objects and structs (PyObjectWrapper.cpp) -------------

// A property of a struct or class by its Python name or its reflected name; null with AttributeError.
FProperty* FindPropertyForPython(const UStruct* Struct, PyObject* Name, const char* OwnerName);
PyObject* GetEditorProperty(const UStruct* Struct, void* Container, PyObject* Name, const char* OwnerName);
// Converts into a scratch value first, so a failed conversion leaves the container untouched.
bool SetEditorPropertyValue(const FProperty* Property, void* Container, PyObject* Value, const FPyConversionContext& Context);
// Whether set_editor_property refuses the property: shown but not editable (VisibleAnywhere,
// BlueprintReadOnly without EditAnywhere), or neither editable nor shown to scripts.
bool IsEditorPropertyReadOnly(const FProperty* Property);
// Sets an object's property between its edit notifications (PreEditChange, PostEditChangeProperty).
bool SetObjectPropertyWithNotify(UObject* Object, FProperty* Property, PyObject* Value, const FPyConversionContext& Context);
// Adds a class's own script-visible properties to its new type's dict as attributes.
bool AddClassProperties(PyObject* TypeDict, UClass* Class);
// The "**Editor Properties:**" section of a class's or struct's documentation, one line per own
// editable or script-visible property in name order: "- ``filename`` (str): [Read-Write] Filename".
// Empty when there is none.
FString DescribeEditorProperties(const UStruct* Struct);

// -- The type registry (PyReflection.cpp) -------------------------------------------------------

// The Python type of a class, struct or enum, made (with its super types) on first use and
// entered into the module unless its name is taken. Null with a Python error on failure.
PyTypeObject* GetClassPyType(UClass* Class);
PyTypeObject* GetStructPyType(UScriptStruct* Struct);
PyObject* GetEnumPyType(UEnum* Enum);
// The reflected class or struct a Python type (or a subclass made in Python) stands for; null when none.
UClass* GetClassOfPyType(PyTypeObject* Type);
UScriptStruct* GetStructOfPyType(PyTypeObject* Type);
UEnum* GetEnumOfPyType(PyObject* Type);
// The enum member of a value, or a new int when no member has it. New reference.
PyObject* EnumValueToPy(UEnum* Enum, int64 Value);
// Notes that new reflected types exist; the module picks them up when next looked at.
void MarkReflectedTypesDirty();
// Forgets everything made for a type that is being destroyed.
void ForgetReflectedType(const UObject* Type);

// -- Reflected functions as methods (PyFunctionWrapper.cpp) -------------------------------------

bool InitializeFunctionWrappers();
// Adds a class's own functions to its new type's dict: statics as static methods, the others
// as methods, under their Python names.
bool AddClassFunctions(PyObject* TypeDict, UClass* Class);
// Leaves the method made for a function that is being destroyed dead.
void ForgetFunction(const UFunction* Function);
// Sets the Python exception for the C++ exception being handled, the caller's name first.
void RaiseCaughtCppException(const char* Caller);
// Runs a call from Python into engine or plug-in code. Neither throws, but the standard library
// they use may (std::length_error for a size out of range, std::bad_alloc under a memory limit),
// and an exception must not unwind through the interpreter's frames: it stops here and becomes a
// Python exception carrying its message, MemoryError or RuntimeError. The caller frees what it
// allocated as on any other failure. False when the call threw.
template <typename CallType>
bool CallCatchingCppExceptions(const char* Caller, CallType&& Call)
{
	try
	{
		Call();
		return true;
	}
	catch (...)
	{
		RaiseCaughtCppException(Caller);
		return false;
	}
}
