/*
 * Treats a folder path as "/"-separated names under a root object. "A/B/C" has leaf "C" and parent
 * "A/B"; a path without "/" is its own leaf and has an empty parent.
 */
#include "Folder.h"

FName FFolder::GetLeafName() const
{
	const FString Text = Path.ToString();
	const int32 Slash = Text.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	return Slash == INDEX_NONE ? Path : FName(*Text.Mid(Slash + 1));
}

FFolder FFolder::GetParent() const
{
	const FString Text = Path.ToString();
	const int32 Slash = Text.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	return FFolder(Slash == INDEX_NONE ? FName() : FName(*Text.Left(Slash)), RootObject);
}

bool FFolder::IsChildOf(const FFolder& Parent) const
{
	if (Parent.IsNone() || RootObject != Parent.RootObject) { return false; }
	// The added "/" keeps "A/BC" from counting as a child of "A/B", while "A/B/C" at any depth
	// still counts.
	const FString Prefix = Parent.Path.ToString() + TEXT("/");
	return Path.ToString().StartsWith(Prefix);
}
