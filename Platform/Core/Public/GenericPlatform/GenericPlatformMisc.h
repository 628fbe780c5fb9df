#pragma once
#include "CoreTypes.h"

// The buttons a message box offers.
namespace EAppMsgType
{
	enum Type
	{
		Ok,
		YesNo,
		OkCancel,
		YesNoCancel,
		CancelRetryContinue,
		YesNoYesAllNoAll,
		YesNoYesAllNoAllCancel,
		YesNoYesAll,
	};
}

// The button that closed a modal dialog.
namespace EAppReturnType
{
	enum Type
	{
		No,
		Yes,
		YesAll,
		NoAll,
		Cancel,
		Ok,
		Retry,
		Continue,
	};
}

// The names of the values as written: "Ok", "YesNo" ...; "No", "Yes" ...
CORE_API const TCHAR* LexToString(EAppMsgType::Type Value);
CORE_API const TCHAR* LexToString(EAppReturnType::Type Value);
