#include "PythonCommandText.h"
#include "IPythonScriptPlugin.h"
#include "Modules/ModuleManager.h"

namespace
{
	const FName& PythonPluginModuleName()
	{
		static const FName Name(TEXT("PythonScriptPlugin"));
		return Name;
	}
}

void RunPythonCommand(const FString& Command)
{
	IPythonScriptPlugin* PythonPlugin = FModuleManager::GetModulePtr<IPythonScriptPlugin>(PythonPluginModuleName());
	if (!PythonPlugin)
	{
		return;
	}
	PythonPlugin->ExecPythonCommand(*Command);
}

FString PythonFloatText(double Value, int32 MinFractionalDigits)
{
	if (FMath::IsNaN(Value))
	{
		return TEXT("float('nan')");
	}
	if (!FMath::IsFinite(Value))
	{
		return Value > 0.0 ? TEXT("float('inf')") : TEXT("float('-inf')");
	}
	return FString::SanitizeFloat(Value, MinFractionalDigits);
}

FString EscapePythonStringLiteral(const FString& Text)
{
	FString Escaped;
	for (const TCHAR Character : Text)
	{
		switch (Character)
		{
		case '\\': Escaped += TEXT("\\\\"); break;
		case '\'': Escaped += TEXT("\\'"); break;
		case '"': Escaped += TEXT("\\\""); break;
		case '\r': Escaped += TEXT("\\r"); break;
		case '\n': Escaped += TEXT("\\n"); break;
		case '\t': Escaped += TEXT("\\t"); break;
		default:
			if ((uint8)Character < 0x20 || Character == 0x7f)
			{
				Escaped += FString::Printf(TEXT("\\x%02x"), (uint8)Character);
			}
			else
			{
				Escaped.AppendChar(Character);
			}
			break;
		}
	}
	return Escaped;
}

FString FillPlaceholders(const FString& Command, const TArray<FPlaceholderValue>& Values)
{
	FString Filled;
	Filled.Reserve(Command.Len());
	int32 Position = 0;
	while (Position < Command.Len())
	{
		const FPlaceholderValue* Longest = nullptr;
		for (const FPlaceholderValue& Value : Values)
		{
			const int32 Length = Value.Placeholder.Len();
			const bool bLonger = Length > 0 && (!Longest || Length > Longest->Placeholder.Len());
			// Compared in place: a command is scanned once per character.
			if (bLonger && Position + Length <= Command.Len() && FCString::Strnicmp(*Command + Position, *Value.Placeholder, Length) == 0)
			{
				Longest = &Value;
			}
		}
		if (Longest)
		{
			Filled += Longest->ValueText;
			Position += Longest->Placeholder.Len();
		}
		else
		{
			Filled.AppendChar(Command[Position]);
			++Position;
		}
	}
	return Filled;
}
