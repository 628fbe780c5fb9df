/*
 * Scans and writes the pieces of the engine's property text: whitespace, double-quoted texts with
 * backslash escapes, identifiers, and whole values that may hold nested parentheses and quoted
 * texts. ImportElement reads one container element or struct member. With
 * PPF_SkipUnreadableElements it imports into a kept copy so that a failed read leaves the old
 * value, then tries the load-style number conversion, and otherwise skips the value and warns.
 * FScratchValue owns one aligned, initialised value. Each FReferenceExportScope pushes itself on a
 * static stack through Innermost and pops on destruction, so scopes must end in reverse order of
 * creation.
 */
#include "PropertyText.h"
#include "Misc/OutputDevice.h"
#include "UObject/UnrealType.h"
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
	// Whether an element's value ends at Buffer: the next element, the end of its container or
	// struct, or the end of the text follows.
	bool IsElementEnd(const TCHAR* Buffer)
	{
		Buffer = PropertyText::SkipWhitespace(Buffer);
		// Reading "5" from "(A=5 ,B=6)" leaves End at " ,", which passes, but "5x" leaves it at
		// 'x', so a value that parses only in part is refused.
		return *Buffer == ',' || *Buffer == ')' || *Buffer == 0;
	}

	// Reads an element's value; null, with the value as it was, when the text is not one whole
	// value. Plain data is kept on the stack meanwhile, since loads read many small elements.
	const TCHAR* ImportKeepingValueOnFailure(const FProperty* Property, const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText)
	{
		const int32 Size = Property->ElementSize;
		// Plain data up to 64 bytes can be saved and restored with byte copies, while other values
		// go through the property's own copy.
		if (Property->HasAnyPropertyFlags(CPF_IsPlainOldData) && Size <= 64)
		{
			alignas(PropertyText::ValueAlignment) uint8 Kept[64];
			std::memcpy(Kept, Data, (size_t)Size);
			const TCHAR* End = Property->ImportText(Buffer, Data, PortFlags, OwnerObject, ErrorText);
			if (End && IsElementEnd(End)) { return End; }
			std::memcpy(Data, Kept, (size_t)Size);
			return nullptr;
		}
		// The text is read into a scratch copy and copied back only on success, so Data is
		// untouched when the read fails.
		PropertyText::FScratchValue Read(Property);
		Property->CopySingleValue(Read.Get(), Data);
		const TCHAR* End = Property->ImportText(Buffer, Read.Get(), PortFlags, OwnerObject, ErrorText);
		if (!End || !IsElementEnd(End)) { return nullptr; }
		Property->CopySingleValue(Data, Read.Get());
		return End;
	}

	// Reads a number saved for a member of another numeric type, as a load converts it: a floating
	// member takes any number, an integer member the number without its fraction when that fits.
	// False when the text is not a number or the value does not fit.
	bool ImportConvertedNumber(const FProperty* Property, const FString& Text, void* Data)
	{
		const FNumericProperty* Numeric = CastField<FNumericProperty>(Property);
		char* End = nullptr;
		const double Value = Text.IsEmpty() ? 0.0 : std::strtod(*Text, &End);
		if (!Numeric || Numeric->IsEnum() || !End || *End != 0) { return false; }
		if (Numeric->IsFloatingPoint())
		{
			Numeric->SetFloatingPointPropertyValue(Data, Value);
			return true;
		}
		// For an integer member, "3.9" gives 3 and "-2.5" gives -2, and a whole number outside the
		// member's range fails through CanHoldSignedValue.
		const double Whole = std::trunc(Value);
		// 2^63 is the first double beyond int64; doubles below it convert exactly.
		if (!std::isfinite(Whole) || Whole < -9223372036854775808.0 || Whole >= 9223372036854775808.0 || !Numeric->CanHoldSignedValue((int64)Whole)) { return false; }
		Numeric->SetIntPropertyValue(Data, (int64)Whole);
		return true;
	}
}

namespace PropertyText
{
	FScratchValue::FScratchValue(const FProperty* InProperty) : Property(InProperty)
	{
		// At least one byte is allocated, so a zero-size property still gets its own block.
		Memory = ::operator new((size_t)FMath::Max(Property->GetSize(), 1), std::align_val_t(ValueAlignment));
		Property->InitializeValue(Memory);
	}

	FScratchValue::~FScratchValue()
	{
		// The value is destroyed before its memory is freed, pairing with InitializeValue in the
		// constructor.
		Property->DestroyValue(Memory);
		::operator delete(Memory, std::align_val_t(ValueAlignment));
	}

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
			// An escape is undone as AppendQuoted wrote it: n, r and t become control characters,
			// and any other character, such as a quote or backslash, stands for itself.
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
			// Undelimited, the rest of the buffer is taken untrimmed, and the returned pointer is
			// at its terminator.
			Out = FString(Buffer);
			return Buffer + Out.Len();
		}
		const TCHAR* End = Buffer;
		// For "Red , Blue" this gives "Red" and returns at the ','.
		while (*End && *End != ',' && *End != ')') { ++End; }
		Out = FString((int32)(End - Buffer), Buffer).TrimEnd();
		return End;
	}

	const TCHAR* ReadIdentifier(const TCHAR* Buffer, FString& Out)
	{
		if (!Buffer) { return nullptr; }
		const TCHAR* End = Buffer;
		// "EColor::Red=1" reads "EColor::Red", while a lone ':' ends the identifier.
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
		// For "(1,(2,3)),4" the depth rises to 2 and falls back to 0, and the scan stops at the
		// ',' before 4.
		for (; *Buffer; ++Buffer)
		{
			if (*Buffer == '"')
			{
				FString Ignored;
				Buffer = ReadQuoted(Buffer, Ignored);
				if (!Buffer) { return nullptr; }
				// ReadQuoted returns one past the closing quote, so stepping back lets the loop's
				// increment land there; commas and parentheses inside quotes never count.
				--Buffer;
				continue;
			}
			if (*Buffer == '(') { ++Depth; }
			else if (*Buffer == ')') { if (Depth == 0) { return Buffer; } --Depth; }
			else if (*Buffer == ',' && Depth == 0) { return Buffer; }
		}
		// Text that ends while a parenthesis is still open cannot be skipped.
		return Depth == 0 ? Buffer : nullptr;
	}

	const TCHAR* Expect(const TCHAR* Buffer, TCHAR Character)
	{
		Buffer = SkipWhitespace(Buffer);
		return Buffer && *Buffer == Character ? Buffer + 1 : nullptr;
	}

	const TCHAR* ImportElement(const FProperty* Property, const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText, bool bStructMember)
	{
		// Without the flag, any element that fails makes the whole import fail.
		if (!(PortFlags & PPF_SkipUnreadableElements))
		{
			const TCHAR* End = Property->ImportText(Buffer, Data, PortFlags | PPF_Delimited, OwnerObject, ErrorText);
			return End && IsElementEnd(End) ? End : nullptr;
		}
		const TCHAR* End = ImportKeepingValueOnFailure(Property, Buffer, Data, PortFlags | PPF_Delimited, OwnerObject, ErrorText);
		if (End) { return End; }
		const TCHAR* Skipped = SkipValue(Buffer);
		// The skipped text is trimmed, so " 2.5 " is offered to the conversion as "2.5".
		const FString Unread = Skipped ? FString((int32)(Skipped - Buffer), Buffer).TrimStartAndEnd() : FString();
		if (Skipped && ImportConvertedNumber(Property, Unread, Data)) { return Skipped; }
		if (Skipped && ErrorText)
		{
			const FString What = bStructMember ? TEXT("the member ") + Property->GetName() : FString(TEXT("an element"));
			ErrorText->Serialize(*FString::Printf(TEXT("%s cannot be read from %s"), *What, *Unread), ELogVerbosity::Warning, NAME_None);
		}
		// Returning the skip point lets the caller go on past the unread value; the result is null
		// only when the value cannot even be skipped.
		return Skipped;
	}

	FReferenceExportScope* FReferenceExportScope::Innermost = nullptr;

	FReferenceExportScope::FReferenceExportScope(TFunctionRef<bool(const UObject*)> InAccepts)
		: AcceptsObject(InAccepts)
		, Enclosing(Innermost)
	{
		// Constructing pushes this scope and the destructor restores the enclosing one.
		Innermost = this;
	}

	FReferenceExportScope::~FReferenceExportScope()
	{
		Innermost = Enclosing;
	}

	bool FReferenceExportScope::Accepts(const UObject* Object)
	{
		// Only the innermost scope's predicate decides; enclosing scopes are not asked.
		return !Innermost || Innermost->AcceptsObject(Object);
	}
}
