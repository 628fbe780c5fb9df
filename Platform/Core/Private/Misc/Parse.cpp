#include "Misc/Parse.h"

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& Value)
{
	if (!Stream || !Match)
	{
		return false;
	}
	const FString Text(Stream);
	const int32 Found = Text.Find(Match, ESearchCase::IgnoreCase);
	if (Found == INDEX_NONE)
	{
		return false;
	}
	Value = FCString::Atof(Stream + Found + FCString::Strlen(Match));
	return true;
}
