#pragma once
#include "CoreMinimal.h"

// Application services of the platform. Headless: the system clipboard is a text that this
// process keeps, so what a script copies can be pasted back and read by tests.
struct APPLICATIONCORE_API FWindowsPlatformApplicationMisc
{
	// Puts the text on the clipboard, replacing what was there.
	static void ClipboardCopy(const TCHAR* Str);
	// The clipboard's text; empty when it holds none.
	static void ClipboardPaste(FString& Dest);
};

typedef FWindowsPlatformApplicationMisc FPlatformApplicationMisc;
