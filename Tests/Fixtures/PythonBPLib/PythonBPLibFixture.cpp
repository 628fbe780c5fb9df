#include "PythonBPLibFixture.h"
#include "Modules/ModuleManager.h"

void UKestrixFixtureObject::GetResourceSizeEx(FResourceSizeEx& CumulativeResourceSize)
{
	Super::GetResourceSizeEx(CumulativeResourceSize);
	CumulativeResourceSize.AddDedicatedSystemMemoryBytes((SIZE_T)ExtraResourceBytes);
}

IMPLEMENT_MODULE(FDefaultModuleImpl, KestrixTestFixtures)
