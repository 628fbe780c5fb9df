#pragma once
#include "CoreMinimal.h"
#include "JsonGlobals.h"

// A source of JSON text for FJsonSerializer::Deserialize. After a failed read it holds the
// reason and where in the text it was found (line and character counted from 1).
template <class CharType = TCHAR>
class TJsonReader
{
	static_assert(std::is_same_v<CharType, TCHAR>, "The stand-in reads UTF-8 text only.");

public:
	explicit TJsonReader(FString InText) : Text(MoveTemp(InText)) {}

	const FString& GetErrorMessage() const { return ErrorMessage; }
	uint32 GetLineNumber() const { return LineNumber; }
	uint32 GetCharacterNumber() const { return CharacterNumber; }

	// Used by the serializer.
	const FString& GetText() const { return Text; }
	void SetError(const FString& Message, uint32 Line, uint32 Character)
	{
		ErrorMessage = Message;
		LineNumber = Line;
		CharacterNumber = Character;
	}

private:
	FString Text;
	FString ErrorMessage;
	uint32 LineNumber = 0;
	uint32 CharacterNumber = 0;
};

template <class CharType = TCHAR>
class TJsonReaderFactory
{
public:
	static TSharedRef<TJsonReader<CharType>> Create(const FString& JsonString) { return MakeShared<TJsonReader<CharType>>(JsonString); }
	static TSharedRef<TJsonReader<CharType>> Create(FString&& JsonString) { return MakeShared<TJsonReader<CharType>>(MoveTemp(JsonString)); }
};
