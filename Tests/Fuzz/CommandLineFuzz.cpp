// Splits arbitrary text into tokens as the engine's command-line parser does, with and without
// backslash escapes. Every token must move the cursor on and stay inside the text.
#include "Misc/Parse.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
	void SplitAll(const FString& Text, bool bUseEscape)
	{
		const TCHAR* const Begin = *Text;
		const TCHAR* const End = Begin + Text.Len();
		const TCHAR* Cursor = Begin;
		FString Token;
		while (FParse::Token(Cursor, Token, bUseEscape))
		{
			if (Cursor <= Begin || Cursor > End || Token.Len() > Text.Len())
			{
				abort();
			}
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	// The text of a command line stops at its first NUL, as a C string does.
	const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
	const FString Text(Bytes.substr(0, Bytes.find('\0')));
	SplitAll(Text, false);
	SplitAll(Text, true);
	return 0;
}
