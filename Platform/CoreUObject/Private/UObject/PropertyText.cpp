#include "PropertyText.h"
#include "Misc/OutputDevice.h"
#include "UObject/UnrealType.h"

namespace PropertyText
{
	const TCHAR* SkipWhitespace(const TCHAR* Buffer)
	{
		while (Buffer && FChar::IsWhitespace(*Buffer)) { ++Buffer; }
		return Buffer;
	}

	void AppendQuoted(FString& Out, const FString& Text)
	{
		Out.AppendChar('"');
		for (TCHAR Character : Text)
		{
			switch (Character)
			{
			case '"': Out += TEXT("\\\""); break;
			case '\\': Out += TEXT("\\\\"); break;
			case '\n': Out += TEXT("\\n"); break;
			case '\r': Out += TEXT("\\r"); break;
			case '\t': Out += TEXT("\\t"); break;
			default: Out.AppendChar(Character); break;
			}
		}
		Out.AppendChar('"');
	}

	const TCHAR* ReadQuoted(const TCHAR* Buffer, FString& Out)
	{
		if (!Buffer || *Buffer != '"') { return nullptr; }
		Out.Reset();
		for (++Buffer; *Buffer; ++Buffer)
		{
			if (*Buffer == '"') { return Buffer + 1; }
			if (*Buffer == '\\' && Buffer[1])
			{
				++Buffer;
				switch (*Buffer)
				{
				case 'n': Out.AppendChar('\n'); break;
				case 'r': Out.AppendChar('\r'); break;
				case 't': Out.AppendChar('\t'); break;
				default: Out.AppendChar(*Buffer); break;
				}
				continue;
			}
			Out.AppendChar(*Buffer);
		}
		return nullptr;
	}

	const TCHAR* ReadValueText(const TCHAR* Buffer, FString& Out, bool bDelimited)
	{
		if (!Buffer) { return nullptr; }
		if (*Buffer == '"') { return ReadQuoted(Buffer, Out); }
		if (!bDelimited)
		{
			Out = FString(Buffer);
			return Buffer + Out.Len();
		}
		const TCHAR* End = Buffer;
		while (*End && *End != ',' && *End != ')') { ++End; }
		Out = FString((int32)(End - Buffer), Buffer).TrimEnd();
		return End;
	}

	const TCHAR* ReadIdentifier(const TCHAR* Buffer, FString& Out)
	{
		if (!Buffer) { return nullptr; }
		const TCHAR* End = Buffer;
		while (FChar::IsAlnum(*End) || *End == '_' || (End[0] == ':' && End[1] == ':')) { End += End[0] == ':' ? 2 : 1; }
		if (End == Buffer) { return nullptr; }
		Out = FString((int32)(End - Buffer), Buffer);
		return End;
	}

	const TCHAR* SkipValue(const TCHAR* Buffer)
	{
		Buffer = SkipWhitespace(Buffer);
		if (*Buffer == '"')
		{
			FString Ignored;
			return ReadQuoted(Buffer, Ignored);
		}
		int32 Depth = 0;
		for (; *Buffer; ++Buffer)
		{
			if (*Buffer == '"')
			{
				FString Ignored;
				Buffer = ReadQuoted(Buffer, Ignored);
				if (!Buffer) { return nullptr; }
				--Buffer;
				continue;
			}
			if (*Buffer == '(') { ++Depth; }
			else if (*Buffer == ')') { if (Depth == 0) { return Buffer; } --Depth; }
			else if (*Buffer == ',' && Depth == 0) { return Buffer; }
		}
		return Depth == 0 ? Buffer : nullptr;
	}

	const TCHAR* Expect(const TCHAR* Buffer, TCHAR Character)
	{
		Buffer = SkipWhitespace(Buffer);
		return Buffer && *Buffer == Character ? Buffer + 1 : nullptr;
	}

	const TCHAR* ImportElement(const FProperty* Property, const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText, bool bStructMember)
	{
		const TCHAR* End = Property->ImportText(Buffer, Data, PortFlags | PPF_Delimited, OwnerObject, ErrorText);
		if (End || !(PortFlags & PPF_SkipUnreadableElements)) { return End; }
		const TCHAR* Skipped = SkipValue(Buffer);
		if (Skipped && ErrorText)
		{
			const FString Unread = FString((int32)(Skipped - Buffer), Buffer).TrimStartAndEnd();
			const FString What = bStructMember ? TEXT("the member ") + Property->GetName() : FString(TEXT("an element"));
			ErrorText->Serialize(*FString::Printf(TEXT("%s cannot be read from %s"), *What, *Unread), ELogVerbosity::Warning, NAME_None);
		}
		return Skipped;
	}

	FReferenceExportScope* FReferenceExportScope::Innermost = nullptr;

	FReferenceExportScope::FReferenceExportScope(TFunctionRef<bool(const UObject*)> InAccepts)
		: AcceptsObject(InAccepts)
		, Enclosing(Innermost)
	{
		Innermost = this;
	}

	FReferenceExportScope::~FReferenceExportScope()
	{
		Innermost = Enclosing;
	}

	bool FReferenceExportScope::Accepts(const UObject* Object)
	{
		return !Innermost || Innermost->AcceptsObject(Object);
	}
}
