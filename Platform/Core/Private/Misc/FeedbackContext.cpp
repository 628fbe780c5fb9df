/*
 * The default feedback context forwards each message to GLog, and the message is dropped when GLog
 * is null.
 */
#include "Misc/FeedbackContext.h"

void FFeedbackContext::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	if (GLog)
	{
		GLog->Serialize(V, Verbosity, Category);
	}
}

namespace
{
	FFeedbackContext* DefaultFeedbackContext()
	{
		static FFeedbackContext Context;
		return &Context;
	}
}

FFeedbackContext* GWarn = DefaultFeedbackContext();
