#pragma once
// The editor unloads its modules when it exits; a test program that loads modules by name does
// the same once its tests are done (one registration per program, whichever files include this).
#include "Modules/ModuleManager.h"
#include <gtest/gtest.h>

class FUnloadModulesAtExit : public ::testing::Environment
{
public:
	void TearDown() override { FModuleManager::Get().UnloadModulesAtShutdown(); }
};

inline ::testing::Environment* const GUnloadModulesAtExit = ::testing::AddGlobalTestEnvironment(new FUnloadModulesAtExit);
