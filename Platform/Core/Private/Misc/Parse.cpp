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

bool FParse::Token(const TCHAR*& Str, FString& Arg, bool UseEscape)
{
	Arg.Reset();
	if (!Str)
	{
		return false;
	}
	while (FChar::IsWhitespace(*Str))
	{
		++Str;
	}
	if (*Str == '"')
	{
		++Str;
		while (*Str && *Str != '"')
		{
			TCHAR Character = *Str++;
			if (Character == '\\' && UseEscape && *Str)
			{
				Character = *Str++;
			}
			Arg.AppendChar(Character);
		}
		if (*Str == '"')
		{
			++Str;
		}
		return Arg.Len() > 0;
	}
	bool bInQuote = false;
	while (*Str && (bInQuote || !FChar::IsWhitespace(*Str)))
	{
		if (*Str == '"')
		{
			bInQuote = !bInQuote;
		}
		Arg.AppendChar(*Str++);
	}
	return Arg.Len() > 0;
}
