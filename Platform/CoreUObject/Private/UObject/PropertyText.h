#pragma once
// Reading and writing the pieces of the engine's property text formats.
#include "CoreMinimal.h"

class FOutputDevice;
class FProperty;
class UObject;

namespace PropertyText
{
	const TCHAR* SkipWhitespace(const TCHAR* Buffer);
	// Appends the text in double quotes, escaping backslashes, quotes and line breaks.
	void AppendQuoted(FString& Out, const FString& Text);
	// Reads a double-quoted text at Buffer; null when it is not one or is not closed.
	const TCHAR* ReadQuoted(const TCHAR* Buffer, FString& Out);
	// A quoted text, or else the text up to a "," or ")" when delimited (trimmed), or else the
	// whole rest of the buffer.
	const TCHAR* ReadValueText(const TCHAR* Buffer, FString& Out, bool bDelimited);
	// Letters, digits, "_" and "::" (for scoped enum names); null when there is none.
	const TCHAR* ReadIdentifier(const TCHAR* Buffer, FString& Out);
	// Skips one value: a quoted text, a parenthesised group or the text up to "," or ")".
	const TCHAR* SkipValue(const TCHAR* Buffer);
	// Consumes an expected character after optional whitespace; null when it is not there.
	const TCHAR* Expect(const TCHAR* Buffer, TCHAR Character);
	// The alignment of the memory that holds property values outside objects.
	constexpr int32 ValueAlignment = 16;

	// A default-initialised scratch value of a property, for building keys and elements.
	class FScratchValue
	{
	public:
		explicit FScratchValue(const FProperty* InProperty);
		~FScratchValue();
		FScratchValue(const FScratchValue&) = delete;
		FScratchValue& operator=(const FScratchValue&) = delete;
		void* Get() const { return Memory; }

	private:
		const FProperty* Property;
		void* Memory;
	};

	// Reads one element of a container or member of a struct. With PPF_SkipUnreadableElements an
	// element that cannot be read is told to ErrorText and skipped, so the rest can still be read:
	// it keeps the value it had, unless it holds a number saved for another numeric type, which is
	// read as a load converts it.
	const TCHAR* ImportElement(const FProperty* Property, const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText, bool bStructMember = false);

	// While it lives, every object reference the text export meets is shown to its predicate; a
	// reference the predicate refuses is written as None. The innermost open scope decides.
	class FReferenceExportScope
	{
	public:
		explicit FReferenceExportScope(TFunctionRef<bool(const UObject*)> InAccepts);
		~FReferenceExportScope();
		FReferenceExportScope(const FReferenceExportScope&) = delete;
		FReferenceExportScope& operator=(const FReferenceExportScope&) = delete;

		// Whether a reference to Object is written as it is: true while no scope is open.
		static bool Accepts(const UObject* Object);

	private:
		TFunctionRef<bool(const UObject*)> AcceptsObject;
		FReferenceExportScope* Enclosing;
		static FReferenceExportScope* Innermost;
	};
}
