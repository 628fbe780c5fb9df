/*
 * Base for module objects. Every lifecycle hook does nothing by default, dynamic reloading is
 * allowed, and no module counts as a game module.
 */
#pragma once

class CORE_API IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;
	virtual void StartupModule() {}
	virtual void PreUnloadCallback() {}
	virtual void PostLoadCallback() {}
	virtual void ShutdownModule() {}
	virtual bool SupportsDynamicReloading() { return true; }
	virtual bool IsGameModule() const { return false; }
};

class CORE_API FDefaultModuleImpl : public IModuleInterface {};
