#include "Modules/ModuleManager.h"
#include <gtest/gtest.h>

namespace
{
	// The editor modules that the plug-in loads stay loaded after a test unloads the plug-in, as in
	// the editor; like the editor at exit, the suite shuts down whatever is still loaded at its end.
	class FModulesAtExit : public ::testing::Environment
	{
	public:
		virtual void TearDown() override { FModuleManager::Get().UnloadModulesAtShutdown(); }
	};

	const ::testing::Environment* const ModulesAtExit = ::testing::AddGlobalTestEnvironment(new FModulesAtExit());
}
