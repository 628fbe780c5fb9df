#pragma once
#include "CoreMinimal.h"

// A version of the engine: major, minor and patch numbers, changelist and branch.
class CORE_API FEngineVersion
{
public:
	FEngineVersion(uint16 InMajor, uint16 InMinor, uint16 InPatch, uint32 InChangelist, const FString& InBranch);

	// The version of the running engine: the release the plug-in is built for.
	static const FEngineVersion& Current();

	uint16 GetMajor() const { return Major; }
	uint16 GetMinor() const { return Minor; }
	uint16 GetPatch() const { return Patch; }
	uint32 GetChangelist() const { return Changelist; }
	const FString& GetBranch() const { return Branch; }
	// "Major.Minor.Patch-Changelist+Branch".
	FString ToString() const;

private:
	uint16 Major;
	uint16 Minor;
	uint16 Patch;
	uint32 Changelist;
	FString Branch;
};
