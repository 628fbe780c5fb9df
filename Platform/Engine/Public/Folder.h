#pragma once
#include "CoreMinimal.h"
#include "EngineDefines.h"
#include "UObject/WeakObjectPtrTemplates.h"

// An outliner folder: a path of names joined by "/" ("Props/Trees") under a root object (the
// world itself when the root object is empty).
class ENGINE_API FFolder
{
public:
	typedef TWeakObjectPtr<UObject> FRootObject;

	FFolder() = default;
	explicit FFolder(const FName& InPath, const FRootObject& InRootObject = FRootObject()) : Path(InPath), RootObject(InRootObject) {}

	FName GetPath() const { return Path; }
	const FRootObject& GetRootObject() const { return RootObject; }
	bool IsNone() const { return Path.IsNone(); }
	// The last name of the path.
	FName GetLeafName() const;
	// The folder one level up; a folder at the top has the parent None.
	FFolder GetParent() const;
	// Whether this folder lies somewhere below the other one.
	bool IsChildOf(const FFolder& Parent) const;

	bool operator==(const FFolder& Other) const { return Path == Other.Path && RootObject == Other.RootObject; }
	bool operator!=(const FFolder& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FFolder& Folder) { return GetTypeHash(Folder.Path); }

private:
	FName Path;
	FRootObject RootObject;
};
