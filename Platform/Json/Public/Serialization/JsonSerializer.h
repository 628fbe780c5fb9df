#pragma once
#include "Dom/JsonObject.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonWriter.h"

// Reads JSON text into the object model and writes the model as text.
//
// Reading is strict JSON (RFC 8259): no comments, no trailing commas, one value and nothing but
// blanks after it, UTF-8 strings. Nesting deeper than UE::Json::MaxNestingDepth fails, and so does
// a number past the double range (1e400, -1e999). On failure the output is untouched and the
// reader holds the reason.
class JSON_API FJsonSerializer
{
public:
	// The text must hold an object.
	static bool Deserialize(const TSharedRef<TJsonReader<TCHAR>>& Reader, TSharedPtr<FJsonObject>& OutObject);
	// The text must hold an array.
	static bool Deserialize(const TSharedRef<TJsonReader<TCHAR>>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray);
	// Any value.
	static bool Deserialize(const TSharedRef<TJsonReader<TCHAR>>& Reader, TSharedPtr<FJsonValue>& OutValue);

	template <class CharType, class PrintPolicy>
	static bool Serialize(const TSharedRef<FJsonObject>& Object, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		bool bWritten = WriteObject(*Object, nullptr, *Writer, 1);
		return Finish(bWritten, *Writer, bCloseWriter);
	}

	template <class CharType, class PrintPolicy>
	static bool Serialize(const TArray<TSharedPtr<FJsonValue>>& Array, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		bool bWritten = WriteArray(Array, nullptr, *Writer, 1);
		return Finish(bWritten, *Writer, bCloseWriter);
	}

	// A value alone, or, with an identifier, as a member of the object the writer has open.
	template <class CharType, class PrintPolicy>
	static bool Serialize(const TSharedPtr<FJsonValue>& Value, const FString& Identifier, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		bool bWritten = Value.IsValid() && WriteValue(*Value, Identifier.IsEmpty() ? nullptr : &Identifier, *Writer, 0);
		return Finish(bWritten, *Writer, bCloseWriter);
	}

private:
	template <class WriterType>
	static bool Finish(bool bWritten, WriterType& Writer, bool bCloseWriter)
	{
		bool bClosed = !bCloseWriter || Writer.Close();
		return bWritten && bClosed;
	}

	template <class WriterType>
	static bool WriteObject(const FJsonObject& Object, const FString* Identifier, WriterType& Writer, int32 Depth)
	{
		if (Depth > UE::Json::MaxNestingDepth)
		{
			return false;
		}
		Identifier ? Writer.WriteObjectStart(*Identifier) : Writer.WriteObjectStart();
		for (const auto& Field : Object.Values)
		{
			if (Field.Value.IsValid() && !WriteValue(*Field.Value, &Field.Key, Writer, Depth))
			{
				return false;
			}
		}
		Writer.WriteObjectEnd();
		return true;
	}

	template <class WriterType>
	static bool WriteArray(const TArray<TSharedPtr<FJsonValue>>& Array, const FString* Identifier, WriterType& Writer, int32 Depth)
	{
		if (Depth > UE::Json::MaxNestingDepth)
		{
			return false;
		}
		Identifier ? Writer.WriteArrayStart(*Identifier) : Writer.WriteArrayStart();
		for (const TSharedPtr<FJsonValue>& Element : Array)
		{
			if (!Element.IsValid())
			{
				Writer.WriteNull();
			}
			else if (!WriteValue(*Element, nullptr, Writer, Depth))
			{
				return false;
			}
		}
		Writer.WriteArrayEnd();
		return true;
	}

	// Depth counts the containers already open around the value.
	template <class WriterType>
	static bool WriteValue(const FJsonValue& Value, const FString* Identifier, WriterType& Writer, int32 Depth)
	{
		switch (Value.Type)
		{
		case EJson::String:
			Identifier ? Writer.WriteValue(*Identifier, Value.AsString()) : Writer.WriteValue(Value.AsString());
			return true;
		case EJson::Number:
			// A number kept as its text is written digit for digit.
			if (const FJsonValueNumberString* NumberText = dynamic_cast<const FJsonValueNumberString*>(&Value))
			{
				const FString Text = NumberText->AsString();
				Identifier ? Writer.WriteRawJSONValue(*Identifier, Text) : Writer.WriteRawJSONValue(Text);
				return true;
			}
			Identifier ? Writer.WriteValue(*Identifier, Value.AsNumber()) : Writer.WriteValue(Value.AsNumber());
			return true;
		case EJson::Boolean:
			Identifier ? Writer.WriteValue(*Identifier, Value.AsBool()) : Writer.WriteValue(Value.AsBool());
			return true;
		case EJson::Array:
			return WriteArray(Value.AsArray(), Identifier, Writer, Depth + 1);
		case EJson::Object:
			if (TSharedPtr<FJsonObject> Object = Value.AsObject())
			{
				return WriteObject(*Object, Identifier, Writer, Depth + 1);
			}
			[[fallthrough]];
		default:
			Identifier ? Writer.WriteNull(*Identifier) : Writer.WriteNull();
			return true;
		}
	}
};

namespace UE::Json
{
	// Reads an array as FJsonSerializer::Deserialize does, except that a number past the double range
	// is kept as its text (FJsonValueNumberString) instead of failing the read, so that the caller can
	// say which value it was. Past even the reader's own range (1e99999) the read still fails.
	JSON_API bool DeserializeKeepingNumbersPastDouble(const TSharedRef<TJsonReader<TCHAR>>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray);
}
