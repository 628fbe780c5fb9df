#pragma once
#include "UObject/Object.h"
#include "Templates/Function.h"

class FOutputDevice;

// The path of an asset and, optionally, of an object inside it: "/Game/Folder/Asset.Asset" with
// the sub-path "Inner.Object" after a ":".
struct COREUOBJECT_API FSoftObjectPath
{
	FSoftObjectPath() = default;
	FSoftObjectPath(const FString& Path) { SetPath(Path); }
	FSoftObjectPath(const TCHAR* Path) { SetPath(FString(Path)); }
	FSoftObjectPath(FName InAssetPathName, FString InSubPathString) : AssetPathName(InAssetPathName), SubPathString(MoveTemp(InSubPathString)) {}
	FSoftObjectPath(const UObject* InObject);

	FString ToString() const;
	FName GetAssetPathName() const { return AssetPathName; }
	FString GetAssetPathString() const { return AssetPathName.IsNone() ? FString() : AssetPathName.ToString(); }
	const FString& GetSubPathString() const { return SubPathString; }
	void SetSubPathString(const FString& InSubPathString) { SubPathString = InSubPathString; }
	// The package part: the asset path up to its ".".
	FString GetLongPackageName() const;
	// The object part: the asset path after its ".".
	FString GetAssetName() const;

	// Reads "Package.Asset:SubPath"; also strips a class prefix and quotes ("Class'/Game/A.A'").
	void SetPath(const FString& Path);
	void Reset() { AssetPathName = NAME_None; SubPathString.Reset(); }
	bool IsValid() const { return !AssetPathName.IsNone(); }
	bool IsNull() const { return AssetPathName.IsNone(); }
	bool IsAsset() const { return !AssetPathName.IsNone() && SubPathString.IsEmpty(); }
	bool IsSubobject() const { return !AssetPathName.IsNone() && !SubPathString.IsEmpty(); }

	// The object when it is in memory; null otherwise.
	UObject* ResolveObject() const;
	// The object in memory, else a load (not part of the stand-in: Error and null).
	UObject* TryLoad() const;

	bool operator==(const FSoftObjectPath& Other) const { return AssetPathName == Other.AssetPathName && SubPathString == Other.SubPathString; }
	bool operator!=(const FSoftObjectPath& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FSoftObjectPath& Path) { return HashCombine(GetTypeHash(Path.AssetPathName), GetTypeHash(Path.SubPathString)); }

	bool ExportTextItem(FString& ValueStr, const FSoftObjectPath& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

private:
	friend struct Z_Construct_UScriptStruct_FSoftObjectPath_Statics;
	FName AssetPathName;
	FString SubPathString;
};

typedef FSoftObjectPath FSoftClassPath;

class FProperty;

// Calls Visit with every soft object path held in a value of the property: soft object
// references and FSoftObjectPath values, inside structs, static arrays, arrays, sets and maps
// too. Visit may change the path it is given; the value then holds the changed path (a changed
// set element or map key is put in again, so the container stays consistent).
COREUOBJECT_API void VisitSoftObjectPaths(const FProperty* Property, void* Value, TFunctionRef<void(FSoftObjectPath&)> Visit);
// The same over every reflected property of an object.
COREUOBJECT_API void VisitSoftObjectPaths(UObject* Object, TFunctionRef<void(FSoftObjectPath&)> Visit);
