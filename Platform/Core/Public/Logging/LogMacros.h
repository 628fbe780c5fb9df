#pragma once
#include "Logging/LogCategory.h"

struct CORE_API FMsg
{
	// Formats and sends one line to GLog. Fatal lines abort after they are delivered.
	static void Logf(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, ...) __attribute__((format(printf, 3, 4)));
	static void LogText(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Text);
};

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName;

#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName;

// The runtime verbosity is checked before the arguments are formatted.
#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity)) \
		{ \
			FMsg::Logf(CategoryName.GetCategoryName(), ELogVerbosity::Verbosity, Format, ##__VA_ARGS__); \
		} \
	} while (0)

// Whether a line of the verbosity would pass the category now (to skip building its arguments).
#define UE_LOG_ACTIVE(CategoryName, Verbosity) (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity))

#define UE_SET_LOG_VERBOSITY(CategoryName, Verbosity) CategoryName.SetVerbosity(ELogVerbosity::Verbosity)

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All)
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All)
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogInit, Log, All)
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogConfig, Log, All)
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogModuleManager, Log, All)
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogConsoleManager, Log, All)
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogStandIn, Log, All)

// A stand-in call that nothing implements yet: logs an Error naming it.
#define STANDIN_NOT_IMPLEMENTED() UE_LOG(LogStandIn, Error, TEXT("Not implemented in the engine stand-in: %s"), __PRETTY_FUNCTION__)
