#pragma once
#include "CoreMinimal.h"

enum class EContentBrowserPathType : uint8
{
	None,
	Internal,
	Virtual,
};

// A folder of the content browser in its two forms: the virtual path the browser shows under its
// root ("/All/Game/Props") and the internal path of the mount point ("/Game/Props"). A virtual
// path outside every mounted root has no internal form.
class CONTENTBROWSER_API FContentBrowserItemPath
{
public:
	FContentBrowserItemPath() = default;
	FContentBrowserItemPath(const FString& InPath, EContentBrowserPathType InPathType);

	bool HasInternalPath() const { return !InternalPath.IsEmpty(); }
	const FString& GetInternalPathString() const { return InternalPath; }
	const FString& GetVirtualPathString() const { return VirtualPath; }

	// "/Game/Props" -> "/All/Game/Props", "/Engine/X" -> "/All/EngineData/Engine/X", "/Plugin/X" ->
	// "/All/Plugins/Plugin/X"; the other way round for ToInternal, which gives "" for a virtual path
	// outside every mounted root.
	static FString ToVirtual(const FString& InternalPath);
	static FString ToInternal(const FString& VirtualPath);

private:
	FString VirtualPath;
	FString InternalPath;
};
