#pragma once
#include "CoreMinimal.h"
#include "HAL/FileManager.h"

// While it lives, the file system under the folder fails as the fault says (the file manager's
// stand-in fault); it works again when the object goes, whatever the test did.
class FTestFileFault
{
public:
	FTestFileFault(const FString& Folder, EFileSystemFault Fault) { IFileManager::Get().SetFaultForTesting(Folder, Fault); }
	~FTestFileFault() { IFileManager::Get().SetFaultForTesting(FString(), EFileSystemFault::None); }
	FTestFileFault(const FTestFileFault&) = delete;
	FTestFileFault& operator=(const FTestFileFault&) = delete;
};
