#include "Windows/WindowsPlatformApplicationMisc.h"

namespace
{
	FString& ClipboardText()
	{
		static FString Text;
		return Text;
	}
}

void FWindowsPlatformApplicationMisc::ClipboardCopy(const TCHAR* Str)
{
	ClipboardText() = Str ? Str : TEXT("");
}

void FWindowsPlatformApplicationMisc::ClipboardPaste(FString& Dest)
{
	Dest = ClipboardText();
}
