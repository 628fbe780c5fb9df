#include "Serialization/JsonWriter.h"
#include <charconv>
#include <cmath>
#include <cstdio>

namespace
{
	bool NeedsJsonEscape(char Char)
	{
		return Char == '"' || Char == '\\' || (unsigned char)Char < 0x20;
	}

	void AppendJsonEscape(FString& Stream, char Char)
	{
		switch (Char)
		{
		case '"': Stream.Append(TEXT("\\\""), 2); break;
		case '\\': Stream.Append(TEXT("\\\\"), 2); break;
		case '\b': Stream.Append(TEXT("\\b"), 2); break;
		case '\f': Stream.Append(TEXT("\\f"), 2); break;
		case '\n': Stream.Append(TEXT("\\n"), 2); break;
		case '\r': Stream.Append(TEXT("\\r"), 2); break;
		case '\t': Stream.Append(TEXT("\\t"), 2); break;
		default:
			char Escape[8];
			std::snprintf(Escape, sizeof(Escape), "\\u%04x", (unsigned)(unsigned char)Char);
			Stream.Append(Escape, 6);
		}
	}
}

namespace UE::Json::Private
{
	FString FormatNumber(double Value)
	{
		if (!std::isfinite(Value))
		{
			return TEXT("null");
		}
		if (Value == std::trunc(Value) && std::fabs(Value) < 1e18)
		{
			return FString(std::to_string((int64)Value));
		}
		char Buffer[64];
		std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		return FString(std::string_view(Buffer, (size_t)(Result.ptr - Buffer)));
	}

	// Copies the runs between characters that need escaping whole.
	void AppendQuoted(FString& Stream, const FString& Value)
	{
		const std::string_view Text = Value.View();
		Stream.AppendChar('"');
		size_t RunStart = 0;
		for (size_t Index = 0; Index < Text.size(); ++Index)
		{
			if (!NeedsJsonEscape(Text[Index])) { continue; }
			Stream.Append(Text.data() + RunStart, (int32)(Index - RunStart));
			AppendJsonEscape(Stream, Text[Index]);
			RunStart = Index + 1;
		}
		Stream.Append(Text.data() + RunStart, (int32)(Text.size() - RunStart));
		Stream.AppendChar('"');
	}

	void ReportMisuse(const TCHAR* What)
	{
		UE_LOG(LogJson, Error, TEXT("Json writer used out of order: %s; the text is incomplete."), What);
	}
}

namespace
{
	// Skips the digits at Index; false when there are none.
	bool SkipDigits(std::string_view Text, size_t& Index)
	{
		const size_t Start = Index;
		while (Index < Text.size() && Text[Index] >= '0' && Text[Index] <= '9') { ++Index; }
		return Index > Start;
	}
}

bool UE::Json::Private::IsNumberText(const FString& Text)
{
	// -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
	const std::string_view View = Text.View();
	size_t Index = 0;
	if (Index < View.size() && View[Index] == '-') { ++Index; }
	if (Index < View.size() && View[Index] == '0') { ++Index; }
	else if (!SkipDigits(View, Index)) { return false; }
	if (Index < View.size() && View[Index] == '.' && !SkipDigits(View, ++Index)) { return false; }
	if (Index < View.size() && (View[Index] == 'e' || View[Index] == 'E'))
	{
		++Index;
		if (Index < View.size() && (View[Index] == '+' || View[Index] == '-')) { ++Index; }
		if (!SkipDigits(View, Index)) { return false; }
	}
	return Index == View.size();
}
