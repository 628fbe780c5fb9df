/*
 * Shared helpers for the JSON tests. They parse text into a value or an object, write a value or
 * object in condensed form, and build the library's "used as" error line for log checks. Both
 * parse helpers return a null pointer on failure, so callers check IsValid before use.
 */
#pragma once
#include "Dom/JsonObject.h"
#include "Serialization/JsonSerializer.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "TestLogCapture.h"
#include <ostream>
#include "TestPrinters.h"

// Parses any JSON value; null on failure.
inline TSharedPtr<FJsonValue> ParseValue(const FString& Text, FString* OutError = nullptr)
{
	TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(Text);
	TSharedPtr<FJsonValue> Value;
	// OutError is written only when the parse fails and a pointer was given; on success it keeps
	// whatever it held.
	if (!FJsonSerializer::Deserialize(Reader, Value) && OutError)
	{
		*OutError = Reader->GetErrorMessage();
	}
	return Value;
}

inline TSharedPtr<FJsonObject> ParseObject(const FString& Text)
{
	TSharedPtr<FJsonObject> Object;
	// The result of Deserialize is not checked here; callers test the returned pointer with
	// IsValid instead.
	FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Object);
	return Object;
}

inline FString WriteCondensed(const TSharedRef<FJsonObject>& Object)
{
	FString Text;
	FJsonSerializer::Serialize(Object, TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text));
	return Text;
}

inline FString WriteCondensed(const TSharedPtr<FJsonValue>& Value)
{
	FString Text;
	// The empty identifier writes the value as a lone root rather than as a named member of an
	// open object.
	FJsonSerializer::Serialize(Value, FString(), TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text));
	return Text;
}

// The "used as" error line of the JSON library.
inline FString UsedAsLine(const TCHAR* Type, const TCHAR* UsedAs)
{
	return FString::Printf(TEXT("Json Value of type '%s' used as a '%s'."), Type, UsedAs);
}
