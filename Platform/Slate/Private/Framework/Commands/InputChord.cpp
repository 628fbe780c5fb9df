#include "Framework/Commands/InputChord.h"

namespace
{
	struct FModifierName
	{
		const TCHAR* Name;
		bool FInputChord::*Flag;
	};

	// In the order GetInputText writes them.
	const FModifierName ModifierNames[] = {
		{ TEXT("Ctrl"), &FInputChord::bCtrl },
		{ TEXT("Shift"), &FInputChord::bShift },
		{ TEXT("Alt"), &FInputChord::bAlt },
		{ TEXT("Cmd"), &FInputChord::bCmd },
	};

	bool FindKnownKey(const FString& Name, FKey& OutKey)
	{
		TArray<FKey> Keys;
		EKeys::GetAllKeys(Keys);
		const FKey* Found = Keys.FindByPredicate([&Name](const FKey& Key) { return Key.ToString().Equals(Name, ESearchCase::IgnoreCase); });
		if (!Found)
		{
			return false;
		}
		OutKey = *Found;
		return true;
	}

	// Sets the modifier of that name; false for an unknown name or one given twice.
	bool SetModifier(const FString& Name, FInputChord& Chord)
	{
		for (const FModifierName& Modifier : ModifierNames)
		{
			if (Name.Equals(Modifier.Name, ESearchCase::IgnoreCase) && !(Chord.*Modifier.Flag))
			{
				Chord.*Modifier.Flag = true;
				return true;
			}
		}
		return false;
	}
}

FText FInputChord::GetInputText() const
{
	if (!IsValidChord())
	{
		return FText();
	}
	FString Text;
	for (const FModifierName& Modifier : ModifierNames)
	{
		if (this->*Modifier.Flag)
		{
			Text += FString(Modifier.Name) + TEXT("+");
		}
	}
	return FText::FromString(Text + Key.ToString());
}

bool ParseInputChord(const FString& Text, FInputChord& OutChord)
{
	TArray<FString> Parts;
	Text.ParseIntoArray(Parts, TEXT("+"), false);
	if (Parts.IsEmpty())
	{
		return false;
	}
	FInputChord Chord;
	for (int32 Index = 0; Index + 1 < Parts.Num(); ++Index)
	{
		if (!SetModifier(Parts[Index].TrimStartAndEnd(), Chord))
		{
			return false;
		}
	}
	if (!FindKnownKey(Parts.Last().TrimStartAndEnd(), Chord.Key))
	{
		return false;
	}
	OutChord = Chord;
	return true;
}
