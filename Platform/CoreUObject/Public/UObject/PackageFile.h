#pragma once
#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UPackage;
class UObject;
class FProperty;

// The text form of a saved package, the contents of its ".uasset" or ".umap" file:
//
//   KestrixPackage 2
//   Package "/Game/Props/Crate"
//   Import "/Game/Materials/Wood"        a package whose objects the properties name
//   SoftImport "/Game/Sounds/Knock"      a package named by a soft object path
//   Begin Object Class="/Script/Engine.StaticMesh" Name="Crate" Outer="/Game/Props/Crate"
//   	Material="Material'/Game/Materials/Wood.Wood'"
//   	Weights[1]="0.5"
//   End Object
//   Begin Object Class="/Script/Engine.DataTable" Name="DT_Crates" Outer="/Game/Props/Crate"
//   	RowStruct="UserDefinedStruct'/Game/Data/S_Crate.S_Crate'"
//   	CustomProperties "\"Row_1\",(Count_1_0123456789ABCDEF0123456789ABCDEF=2)"
//   End Object
//
// The first line carries the format version; a reader refuses a later version than its own.
// Objects are listed outers first; each property element is one line holding, quoted, the
// property system's own text export of the value ("Name[i]" for elements of static arrays).
// Data an object holds outside its reflected properties (the rows of a data table) follows as
// "CustomProperties" lines, each a quoted text of the object's own ExportCustomProperties.
//
// A load makes every object, loads the imported packages, reads the properties of every object,
// calls PostLoad on every object in file order (types made at run time, such as a user-defined
// struct whose members its editor data describes, build themselves there), then hands each object
// its CustomProperties texts (ImportCustomProperties), so that custom data can be read with
// types that the same package defines. Version 1 files have no CustomProperties lines.
struct FPackageFileProperty
{
	FString Name;
	int32 Index = 0;
	FString Value;
};

struct FPackageFileObject
{
	FString ClassPath;
	FString Name;
	FString OuterPath;
	TArray<FPackageFileProperty> Properties;
	TArray<FString> CustomProperties;
};

struct FPackageFileContents
{
	int32 Version = 0;
	FString PackageName;
	TArray<FString> Imports;
	TArray<FString> SoftImports;
	TArray<FPackageFileObject> Objects;
};

// What a gather could not keep of the objects in memory, one sentence each.
//
// A reference to an object that no file can ever hold (a transient or deleted object) is written
// as None; a reference into a package that is not saved yet keeps its path, whatever the order of
// the saves. A type the objects are made of (a row struct, a member's enum) that no file can hold
// cannot be left out that way: without it the file cannot be read back, so such a package is not
// saved at all.
//
// An object whose name no file can hold (see PackageFile::WhyNameCannotBeStored) cannot be left
// out either: its package is not saved at all.
struct FPackageFileOmissions
{
	TArray<FString> NulledReferences;
	TArray<FString> UnsavedTypes;
	TArray<FString> UnstorableNames;
};

namespace PackageFile
{
	constexpr int32 CurrentVersion = 2;

	// The objects of a package that a save writes, outers first: every object it holds that is
	// neither transient nor garbage (a deleted asset waiting for collection).
	COREUOBJECT_API TArray<UObject*> SavedObjects(const UPackage* Package);
	// Why no package file can hold an object of that name, as the end of a sentence ("its name
	// holds '.', which separates the parts of an object path"); empty when one can. A name is
	// stored as a path holds it, so it may hold blanks, quotes and commas, but none of the
	// characters that separate the parts of a path, no control character, no quote followed by
	// a blank, a comma or a closing parenthesis (the end of a reference to it), and it is neither
	// empty nor None. The saver, the loader and whatever makes objects by a script's name ask
	// this one rule.
	COREUOBJECT_API FString WhyNameCannotBeStored(const FString& Name);
	// Why no asset can be made at the package name, as the end of a sentence; empty when one can.
	// An asset bears its package's own name (the last part of the path), so a package named None
	// (in any case: "/Game/A/none") would hold an asset that no path finds again. Whatever makes a
	// package for an asset, or moves or copies an asset to a package name, asks this rule; every
	// other name is the package name's own rule to judge, and folders named None stay as they are.
	COREUOBJECT_API FString WhyNoAssetCanBearPackageName(const FString& PackageName);
	// Why no new asset may be made at the package name: it is no valid long package name (the
	// package name's own reason), or no asset can bear it; empty when one may.
	COREUOBJECT_API FString WhyNoAssetCanBeMadeAt(const FString& PackageName);
	// Whether a save writes the property: every reflected property but transient ones and delegates.
	COREUOBJECT_API bool IsSavedProperty(const FProperty* Property);

	// The contents of a package in memory: its saved objects with their saved properties, and the
	// packages they refer to. References that cannot be kept are written as
	// None and told to OutOmissions.
	COREUOBJECT_API FPackageFileContents Gather(const UPackage* Package, FPackageFileOmissions* OutOmissions = nullptr);
	COREUOBJECT_API FString Write(const FPackageFileContents& Contents);
	// False with the reason (and the line it was found on) when the text is not a package file
	// of this or an earlier version. The text is read one line at a time: beside the text, the
	// reading holds only what it keeps, whatever the number of lines (blank ones included). Bytes
	// that are not UTF-8 are read as U+FFFD, so the rest of the file is kept; each line that held
	// some is told to OutWarnings.
	COREUOBJECT_API bool Parse(const FString& Text, FPackageFileContents& OutContents, FString& OutError, TArray<FString>* OutWarnings = nullptr);
}
