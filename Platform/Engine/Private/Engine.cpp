#include "Engine/Engine.h"
#include "HAL/IConsoleManager.h"

UEngine* GEngine = nullptr;

bool UEngine::Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar)
{
	return IConsoleManager::Get().ProcessUserConsoleInput(Cmd, Ar, InWorld);
}
