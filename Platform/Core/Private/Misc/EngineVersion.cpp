/*
 * Holds a version made of major, minor and patch numbers, a changelist and a branch name, and
 * keeps the build's own version as one shared instance.
 */
#include "Misc/EngineVersion.h"

FEngineVersion::FEngineVersion(uint16 InMajor, uint16 InMinor, uint16 InPatch, uint32 InChangelist, const FString& InBranch)
	: Major(InMajor), Minor(InMinor), Patch(InPatch), Changelist(InChangelist), Branch(InBranch)
{
}

const FEngineVersion& FEngineVersion::Current()
{
	static const FEngineVersion Version(5, 0, 3, 20979098, TEXT("++UE5+Release-5.0"));
	return Version;
}

FString FEngineVersion::ToString() const
{
	// Major 1, Minor 2, Patch 3, Changelist 4 and branch "B" print as "1.2.3-4+B".
	return FString::Printf(TEXT("%u.%u.%u-%u+%s"), (uint32)Major, (uint32)Minor, (uint32)Patch, Changelist, *Branch);
}
