// Calling reflected functions by name with their arguments written as text, as console commands do.
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "PropertyText.h"
#include <new>

namespace
{
	bool IsBlank(TCHAR Character)
	{
		return Character == ' ' || Character == '\t' || Character == '\r' || Character == '\n';
	}

	// The end of the word at Buffer: a quoted text, a parenthesised group (quoted texts inside
	// it included), or the text up to a blank; null when a quote or parenthesis is not closed.
	const TCHAR* FindWordEnd(const TCHAR* Buffer)
	{
		FString Ignored;
		if (*Buffer == '"')
		{
			return PropertyText::ReadQuoted(Buffer, Ignored);
		}
		int32 Depth = 0;
		const TCHAR* End = Buffer;
		while (End && *End && (Depth > 0 || !IsBlank(*End)))
		{
			if (*End == '"')
			{
				End = PropertyText::ReadQuoted(End, Ignored);
				continue;
			}
			Depth += *End == '(' ? 1 : (*End == ')' ? -1 : 0);
			++End;
		}
		return End && Depth == 0 ? End : nullptr;
	}

	bool IsLineTakingProperty(const FProperty* Property)
	{
		return CastField<FStrProperty>(Property) || CastField<FNameProperty>(Property) || CastField<FTextProperty>(Property);
	}

	// A function's parameter values, initialised and destroyed through its properties.
	class FParameterBuffer
	{
	public:
		explicit FParameterBuffer(UFunction* InFunction) : Function(InFunction)
		{
			Memory = ::operator new((size_t)FMath::Max<int32>(Function->ParmsSize, 1), std::align_val_t(16));
			Function->InitializeStruct(Memory);
		}
		~FParameterBuffer()
		{
			Function->DestroyStruct(Memory);
			::operator delete(Memory, std::align_val_t(16));
		}
		FParameterBuffer(const FParameterBuffer&) = delete;
		FParameterBuffer& operator=(const FParameterBuffer&) = delete;

		void* Get() const { return Memory; }

	private:
		UFunction* Function;
		void* Memory;
	};

	// Reads the argument text of each input parameter into the buffer; false, after telling Ar
	// which parameter could not be read, when one cannot.
	bool ImportArguments(UFunction* Function, const TCHAR* Arguments, void* Parms, UObject* Owner, FOutputDevice& Ar)
	{
		TArray<FProperty*> Inputs;
		for (TFieldIterator<FProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
		{
			if (!It->HasAnyPropertyFlags(CPF_ReturnParm)) { Inputs.Add(*It); }
		}
		const TCHAR* Cursor = Arguments;
		for (int32 Index = 0; Index < Inputs.Num(); ++Index)
		{
			FProperty* Parameter = Inputs[Index];
			void* Value = Parameter->ContainerPtrToValuePtr<void>(Parms);
			Cursor = PropertyText::SkipWhitespace(Cursor);
			bool bRead = false;
			if (!*Cursor)
			{
				const FString* Default = Function->FindMetaData(FName(*(FString(TEXT("CPP_Default_")) + Parameter->GetName())));
				bRead = Default && ImportCppDefaultValue(Parameter, *Default, Value);
			}
			else if (Index == Inputs.Num() - 1 && IsLineTakingProperty(Parameter) && *Cursor != '"')
			{
				const FString Line = FString(Cursor).TrimEnd();
				bRead = Parameter->ImportText(*Line, Value, PPF_None, Owner, &Ar) != nullptr;
				Cursor += FCString::Strlen(Cursor);
			}
			else if (const TCHAR* WordEnd = FindWordEnd(Cursor))
			{
				const FString Word((int32)(WordEnd - Cursor), Cursor);
				const TCHAR* Read = Parameter->ImportText(*Word, Value, PPF_Delimited, Owner, &Ar);
				bRead = Read && !*PropertyText::SkipWhitespace(Read);
				Cursor = WordEnd;
			}
			if (!bRead)
			{
				Ar.Logf(TEXT("'%s': Bad or missing property '%s'"), *Function->GetName(), *Parameter->GetName());
				return false;
			}
		}
		return true;
	}
}

bool UObject::CallFunctionByNameWithArguments(const TCHAR* Str, FOutputDevice& Ar, UObject* Executor, bool bForceCallWithNonExec)
{
	if (Executor)
	{
		STANDIN_NOT_IMPLEMENTED();
		return false;
	}
	const TCHAR* Cursor = PropertyText::SkipWhitespace(Str ? Str : TEXT(""));
	const TCHAR* NameEnd = Cursor;
	while (*NameEnd && !IsBlank(*NameEnd)) { ++NameEnd; }
	const FString FunctionName((int32)(NameEnd - Cursor), Cursor);
	UFunction* Function = FunctionName.IsEmpty() ? nullptr : FindFunction(FName(*FunctionName));
	if (!Function || (!bForceCallWithNonExec && !(Function->FunctionFlags & FUNC_Exec)))
	{
		return false;
	}
	FParameterBuffer Parms(Function);
	if (ImportArguments(Function, NameEnd, Parms.Get(), this, Ar))
	{
		ProcessEvent(Function, Parms.Get());
	}
	return true;
}
