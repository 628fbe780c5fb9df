/*
 * Reads a key's number, matches a leading command word, and splits off tokens.
 */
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
	// Reads the number right after the first case-insensitive match anywhere in Stream, e.g.
	// "-Scale=2.5" with Match "Scale=" gives 2.5; returns true whenever Match is found, even if no
	// number follows.
	Value = FCString::Atof(Stream + Found + FCString::Strlen(Match));
	return true;
}

bool FParse::Command(const TCHAR** Stream, const TCHAR* Match, bool bParseMightTriggerExecution)
{
	if (!Stream || !*Stream || !Match) { return false; }
	const TCHAR* Start = *Stream;
	while (*Start == ' ' || *Start == '\t') { ++Start; }
	const int32 Length = FCString::Strlen(Match);
	if (Length == 0 || FCString::Strnicmp(Start, Match, Length) != 0) { return false; }
	const TCHAR* After = Start + Length;
	// Match must end at a blank or at the end of the text, so "Foo" does not match "Foobar"; on
	// failure Stream is left as it was.
	if (*After != 0 && *After != ' ' && *After != '\t') { return false; }
	while (*After == ' ' || *After == '\t') { ++After; }
	*Stream = After;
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
	// An unquoted token ends at whitespace outside quotes and keeps its quotes: a="b c" d gives
	// a="b c".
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
