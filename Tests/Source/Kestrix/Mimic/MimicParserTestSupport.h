#pragma once
#include "CoreMinimal.h"
#include "Dom/JsonValue.h"
#include "Dom/JsonObject.h"
#include "Serialization/JsonSerializer.h"
#include "ToolsSettings.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace MimicParserTest
{
	// Parses one JSON value; a syntax error fails the test and gives a JSON null, never a null pointer.
	inline TSharedPtr<FJsonValue> Json(const char* Text)
	{
		TSharedPtr<FJsonValue> Value;
		const bool bParsed = FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Value) && Value.IsValid();
		EXPECT_TRUE(bParsed) << Text;
		return bParsed ? Value : TSharedPtr<FJsonValue>(MakeShared<FJsonValueNull>());
	}

	// Parses one JSON object; a syntax error fails the test and gives an empty object.
	inline TSharedPtr<FJsonObject> JsonObject(const char* Text)
	{
		TSharedPtr<FJsonObject> Object;
		const bool bParsed = FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Object) && Object.IsValid();
		EXPECT_TRUE(bParsed) << Text;
		return bParsed ? Object : TSharedPtr<FJsonObject>(MakeShared<FJsonObject>());
	}

	// The captured lines of the plug-in's and the JSON library's categories, each as
	// "<Category> <Verbosity>: <text>", in order. Style-set lines are the engine's own and left out.
	inline std::vector<std::string> Lines(const FTestLogCapture& Log)
	{
		std::vector<std::string> Result;
		for (const FTestLogCapture::FLine& Line : Log.Lines)
		{
			if (Line.Category.Equals(TEXT("Mimic")) || Line.Category.Equals(TEXT("LogJson")) || Line.Category.Equals(TEXT("VadadiDO")))
			{
				Result.push_back(Line.Category.ToStd() + " " + ToString(Line.Verbosity) + ": " + Line.Text.ToStd());
			}
		}
		return Result;
	}

	// The JSON library's error line for a value of one type read as another.
	inline std::string UsedAs(const char* Type, const char* As)
	{
		return std::string("LogJson Error: Json Value of type '") + Type + "' used as a '" + As + "'.";
	}

	// Settings of the test project in use for the life of the object, with the start-up flag that
	// gates the builder's trace lines set as given.
	class FScopedLogCreateWidget
	{
	public:
		explicit FScopedLogCreateWidget(bool bValue) { Settings.bLogCreateWidget = bValue; }

	private:
		FToolsSettings Settings;
	};
}
