#pragma once
#include "CoreMinimal.h"
#include "JsonGlobals.h"
#include "Serialization/JsonTypes.h"
#include "Policies/PrettyJsonPrintPolicy.h"

namespace UE::Json::Private
{
	// The text of a number: integral values up to 1e18 in plain digits, anything else in the
	// shortest form that reads back to the same double; "null" for NaN and infinities,
	// which JSON cannot spell.
	JSON_API FString FormatNumber(double Value);
	// Appends the string in double quotes, escaping quote, backslash and control characters.
	JSON_API void AppendQuoted(FString& Stream, const FString& Value);
	// Whether the text is a number as JSON spells it.
	JSON_API bool IsNumberText(const FString& Text);
	// Reports a writer used out of order (a member outside an object, an unbalanced end ...).
	JSON_API void ReportMisuse(const TCHAR* What);
}

// Writes JSON text into a string, laid out by the print policy. The text reaches the string
// when the writer is closed; Close tells whether one complete value was written.
template <class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriter
{
public:
	TJsonWriter(FString* InOutString, int32 InInitialIndentLevel)
		: OutString(InOutString), IndentLevel(InInitialIndentLevel)
	{
	}

	void WriteObjectStart() { if (BeginElement()) { OpenContainer(EJson::Object, '{'); } }
	void WriteObjectStart(const FString& Identifier) { if (BeginMember(Identifier)) { OpenContainer(EJson::Object, '{'); } }
	void WriteObjectEnd() { CloseContainer(EJson::Object, '}'); }
	void WriteArrayStart() { if (BeginElement()) { OpenContainer(EJson::Array, '['); } }
	void WriteArrayStart(const FString& Identifier) { if (BeginMember(Identifier)) { OpenContainer(EJson::Array, '['); } }
	void WriteArrayEnd() { CloseContainer(EJson::Array, ']'); }

	template <class ValueType>
	void WriteValue(const FString& Identifier, const ValueType& Value) { if (BeginMember(Identifier)) { WriteValueOnly(Value); } }
	void WriteValue(const FString& Identifier, const TCHAR* Value) { if (BeginMember(Identifier)) { WriteValueOnly(FString(Value)); } }
	template <class ValueType>
	void WriteValue(const ValueType& Value) { if (BeginElement()) { WriteValueOnly(Value); } }
	void WriteValue(const TCHAR* Value) { if (BeginElement()) { WriteValueOnly(FString(Value)); } }
	// Writes a number given as its JSON text, digit for digit; any other text is a misuse.
	void WriteRawJSONValue(const FString& Identifier, const FString& NumberText) { if (BeginMember(Identifier)) { WriteNumberText(NumberText); } }
	void WriteRawJSONValue(const FString& NumberText) { if (BeginElement()) { WriteNumberText(NumberText); } }
	void WriteNull(const FString& Identifier) { if (BeginMember(Identifier)) { PrintPolicy::WriteString(Buffer, TEXT("null")); } }
	void WriteNull() { if (BeginElement()) { PrintPolicy::WriteString(Buffer, TEXT("null")); } }

	// Hands the text to the string; true when exactly one complete value was written without misuse.
	bool Close()
	{
		*OutString = MoveTemp(Buffer);
		return !bMisused && bRootWritten && Stack.IsEmpty();
	}

private:
	struct FContainer
	{
		EJson Kind;
		bool bHasElements;
	};

	void WriteValueOnly(const FString& Value) { UE::Json::Private::AppendQuoted(Buffer, Value); }
	void WriteValueOnly(bool bValue) { PrintPolicy::WriteString(Buffer, bValue ? TEXT("true") : TEXT("false")); }
	void WriteValueOnly(int32 Value) { PrintPolicy::WriteString(Buffer, FString(std::to_string(Value))); }
	void WriteValueOnly(uint32 Value) { PrintPolicy::WriteString(Buffer, FString(std::to_string(Value))); }
	void WriteValueOnly(int64 Value) { PrintPolicy::WriteString(Buffer, FString(std::to_string(Value))); }
	void WriteValueOnly(uint64 Value) { PrintPolicy::WriteString(Buffer, FString(std::to_string(Value))); }
	void WriteValueOnly(float Value) { PrintPolicy::WriteString(Buffer, UE::Json::Private::FormatNumber(Value)); }
	void WriteValueOnly(double Value) { PrintPolicy::WriteString(Buffer, UE::Json::Private::FormatNumber(Value)); }

	void WriteNumberText(const FString& NumberText)
	{
		if (UE::Json::Private::IsNumberText(NumberText)) { PrintPolicy::WriteString(Buffer, NumberText); }
		else { Misuse(TEXT("a raw value that is not a JSON number")); }
	}

	bool Misuse(const TCHAR* What)
	{
		if (!bMisused)
		{
			UE::Json::Private::ReportMisuse(What);
		}
		bMisused = true;
		return false;
	}

	// Separator and line break before the next element of the open container, or the root.
	void BeginSlot()
	{
		if (Stack.IsEmpty())
		{
			bRootWritten = true;
			return;
		}
		FContainer& Top = Stack.Last();
		if (Top.bHasElements)
		{
			PrintPolicy::WriteChar(Buffer, ',');
		}
		Top.bHasElements = true;
		PrintPolicy::WriteLineTerminator(Buffer);
		PrintPolicy::WriteTabs(Buffer, IndentLevel);
	}

	bool BeginElement()
	{
		if (bMisused)
		{
			return false;
		}
		if (Stack.IsEmpty() ? bRootWritten : Stack.Last().Kind != EJson::Array)
		{
			return Misuse(TEXT("a value without a name outside an array"));
		}
		BeginSlot();
		return true;
	}

	bool BeginMember(const FString& Identifier)
	{
		if (bMisused)
		{
			return false;
		}
		if (Stack.IsEmpty() || Stack.Last().Kind != EJson::Object)
		{
			return Misuse(TEXT("a named value outside an object"));
		}
		BeginSlot();
		UE::Json::Private::AppendQuoted(Buffer, Identifier);
		PrintPolicy::WriteChar(Buffer, ':');
		PrintPolicy::WriteSpace(Buffer);
		return true;
	}

	void OpenContainer(EJson Kind, CharType Opener)
	{
		if (Stack.Num() >= UE::Json::MaxNestingDepth)
		{
			Misuse(TEXT("nesting deeper than the limit"));
			return;
		}
		PrintPolicy::WriteChar(Buffer, Opener);
		Stack.Add(FContainer{Kind, false});
		++IndentLevel;
	}

	void CloseContainer(EJson Kind, CharType Closer)
	{
		if (bMisused)
		{
			return;
		}
		if (Stack.IsEmpty() || Stack.Last().Kind != Kind)
		{
			Misuse(TEXT("an end without its start"));
			return;
		}
		--IndentLevel;
		if (Stack.Pop().bHasElements)
		{
			PrintPolicy::WriteLineTerminator(Buffer);
			PrintPolicy::WriteTabs(Buffer, IndentLevel);
		}
		PrintPolicy::WriteChar(Buffer, Closer);
	}

	FString* OutString;
	FString Buffer;
	TArray<FContainer> Stack;
	int32 IndentLevel;
	bool bRootWritten = false;
	bool bMisused = false;
};

template <class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriterFactory
{
public:
	static TSharedRef<TJsonWriter<CharType, PrintPolicy>> Create(FString* const Stream, int32 InitialIndentLevel = 0)
	{
		return MakeShared<TJsonWriter<CharType, PrintPolicy>>(Stream, InitialIndentLevel);
	}
};
