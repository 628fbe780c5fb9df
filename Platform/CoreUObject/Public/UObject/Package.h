#pragma once
#include "UObject/Object.h"

enum EPackageFlags : uint32
{
	PKG_None = 0x00000000,
	PKG_NewlyCreated = 0x00000001,
	PKG_PlayInEditor = 0x00000008,
	PKG_CompiledIn = 0x00000010,
	PKG_EditorOnly = 0x00000040,
	PKG_ContainsMap = 0x00020000,
	PKG_ContainsScript = 0x00200000,
};

// A top-level object named by its path ("/Game/Maps/Level", "/Script/Kestrix"): the outermost
// outer of the objects it holds.
class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_CLASS(UPackage, UObject, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UPackage, TEXT("/Script/CoreUObject"))

public:
	UPackage() = default;

	void SetDirtyFlag(bool bInIsDirty) { bDirty = bInIsDirty; }
	bool IsDirty() const { return bDirty; }
	void SetPackageFlags(uint32 NewFlags) { PackageFlags |= NewFlags; }
	void ClearPackageFlags(uint32 NewFlags) { PackageFlags &= ~NewFlags; }
	bool HasAnyPackageFlags(uint32 FlagsToCheck) const { return (PackageFlags & FlagsToCheck) != 0; }
	uint32 GetPackageFlags() const { return PackageFlags; }
	// Whether the package holds a world: it saves as a ".umap" file instead of a ".uasset".
	bool ContainsMap() const { return HasAnyPackageFlags(PKG_ContainsMap); }
	const FString& GetLoadedPath() const { return FileName; }
	void SetLoadedPath(const FString& InFileName) { FileName = InFileName; }

	// Writes the package and every object in it that is not transient to the file, through a
	// temporary file renamed over it, so a failed save leaves the former file whole. Clears the
	// dirty flag and tells PackageSavedEvent. False, with a Warning and no file written, when the
	// package has no valid long name, holds an object whose name no file can hold
	// (PackageFile::WhyNameCannotBeStored), or the file cannot be written.
	static bool SavePackage(UPackage* InOuter, UObject* InAsset, EObjectFlags TopLevelFlags, const TCHAR* Filename);

	DECLARE_MULTICAST_DELEGATE_TwoParams(FOnPackageSaved, const FString& /*PackageFileName*/, UObject* /*Outer*/);
	static FOnPackageSaved PackageSavedEvent;

private:
	bool bDirty = false;
	uint32 PackageFlags = 0;
	FString FileName;
};
