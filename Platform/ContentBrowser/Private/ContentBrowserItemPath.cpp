#include "ContentBrowserItemPath.h"

namespace
{
	const TCHAR* const VirtualRoot = TEXT("/All");
	const TCHAR* const EngineDataRoot = TEXT("/All/EngineData");
	const TCHAR* const PluginsRoot = TEXT("/All/Plugins");

	bool IsUnder(const FString& Path, const FString& Root)
	{
		return Path.Equals(Root, ESearchCase::IgnoreCase) || (Path.StartsWith(Root + TEXT("/"), ESearchCase::IgnoreCase));
	}
}

FContentBrowserItemPath::FContentBrowserItemPath(const FString& InPath, EContentBrowserPathType InPathType)
{
	if (InPathType == EContentBrowserPathType::Virtual)
	{
		VirtualPath = InPath;
		InternalPath = ToInternal(InPath);
	}
	else if (InPathType == EContentBrowserPathType::Internal)
	{
		InternalPath = InPath;
		VirtualPath = ToVirtual(InPath);
	}
}

FString FContentBrowserItemPath::ToVirtual(const FString& InternalPath)
{
	if (IsUnder(InternalPath, TEXT("/Game"))) { return VirtualRoot + InternalPath; }
	if (IsUnder(InternalPath, TEXT("/Engine"))) { return EngineDataRoot + InternalPath; }
	return InternalPath.IsEmpty() ? FString(VirtualRoot) : PluginsRoot + InternalPath;
}

FString FContentBrowserItemPath::ToInternal(const FString& VirtualPath)
{
	if (IsUnder(VirtualPath, TEXT("/All/Game"))) { return VirtualPath.RightChop(4); }
	if (IsUnder(VirtualPath, EngineDataRoot)) { return VirtualPath.RightChop(15); }
	if (IsUnder(VirtualPath, PluginsRoot)) { return VirtualPath.RightChop(12); }
	return FString();
}
