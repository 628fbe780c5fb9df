/*
 * Checks UPythonEnumLib on user-defined enums that MakeEnum builds in a fresh package for each
 * case, reading them back through the Enumerators and DisplayNames helpers. The tests cover how
 * SetEnumItems resizes and renames, which state survives it, parsing of short enumerator names,
 * descriptions, numbering of C++ forms, edits through the editor utilities and null input. The
 * package is marked clean after each enum is built, so any dirty flag found later comes from the
 * library.
 */
#include "PythonInterface/PythonEnumLib.h"
#include "TestStrings.h"
#include "Engine/UserDefinedEnum.h"
#include "Kismet2/EnumEditorUtils.h"
#include <gtest/gtest.h>
#include <ostream>
#include "TestPrinters.h"

namespace
{
	// A user enum "E_Test" in a fresh package with the given short names (values 10, 11, ...),
	// each shown as its short name, in the given form; package clean.
	UUserDefinedEnum* MakeEnum(const TArray<FString>& ShortNames, UEnum::ECppForm CppForm = UEnum::ECppForm::Namespaced)
	{
		// A new package for each enum keeps cases from sharing state.
		UUserDefinedEnum* Enum = NewObject<UUserDefinedEnum>(CreatePackage(nullptr), TEXT("E_Test"));
		TArray<TPair<FName, int64>> Names;
		// The empty first call sets the form so that GenerateFullEnumName adds the right prefix,
		// "E_Test::P" when namespaced and "P" when regular.
		Enum->SetEnums(Names, CppForm);
		for (const FString& ShortName : ShortNames)
		{
			// Values start at 10 by position, so P, Q, R become 10, 11, 12; the library's
			// renumbering to 0 is then easy to see.
			Names.Add(TPair<FName, int64>(FName(*Enum->GenerateFullEnumName(*ShortName)), 10 + Names.Num()));
		}
		Enum->SetEnums(Names, CppForm);
		FEnumEditorUtils::EnsureAllDisplayNamesExist(Enum);
		// Marked clean so the IsDirty checks in the tests prove the library dirtied it.
		Enum->GetPackage()->SetDirtyFlag(false);
		return Enum;
	}

	// "Short=Value" for every visible enumerator.
	TArray<FString> Enumerators(const UEnum* Enum)
	{
		TArray<FString> Result;
		// NumEnums() - 1 skips the trailing _MAX entry that SetEnums adds.
		for (int32 Index = 0; Index < Enum->NumEnums() - 1; ++Index)
		{
			// The value is cast to long long so it matches %lld on every platform.
			Result.Add(FString::Printf(TEXT("%s=%lld"), *Enum->GetNameStringByIndex(Index), (long long)Enum->GetValueByIndex(Index)));
		}
		return Result;
	}

	// "Short:Display" for every display-name map entry, in enumerator order.
	TArray<FString> DisplayNames(UUserDefinedEnum* Enum)
	{
		const TMap<FName, FText> Map = UPythonEnumLib::GetDisplayNameMap(Enum);
		TArray<FString> Result;
		for (int32 Index = 0; Index < Enum->NumEnums() - 1; ++Index)
		{
			const FText* Found = Map.Find(FName(*Enum->GetNameStringByIndex(Index)));
			Result.Add(Enum->GetNameStringByIndex(Index) + TEXT(":") + (Found ? Found->ToString() : FString(TEXT("<none>"))));
		}
		return Result;
	}
}

TEST(PythonEnumLibTest, SetEnumItemsKeepsRawNamesByPositionAndFitsTheTail)
{
	struct FCase
	{
		const char* Label;
		TArray<FString> StartNames;
		TArray<FString> NewDisplayNames;
		TArray<FString> ExpectedEnumerators;
		TArray<FString> ExpectedDisplayNames;
	};
	// Raw names are kept by position, values are renumbered from 0, and new entries take the next
	// free NewEnumeratorN. For example, a start of P, Q, R (10, 11, 12) with two names gives P=0,
	// Q=1 and _MAX=2; a start of NewEnumerator0 grows with NewEnumerator1.
	const FCase Cases[] = {
		{ "shrink", Strings({ TEXT("P"), TEXT("Q"), TEXT("R") }), Strings({ TEXT("One"), TEXT("Two") }),
			Strings({ TEXT("P=0"), TEXT("Q=1") }), Strings({ TEXT("P:One"), TEXT("Q:Two") }) },
		{ "grow", Strings({ TEXT("P") }), Strings({ TEXT("A"), TEXT("B"), TEXT("C") }),
			Strings({ TEXT("P=0"), TEXT("NewEnumerator0=1"), TEXT("NewEnumerator1=2") }),
			Strings({ TEXT("P:A"), TEXT("NewEnumerator0:B"), TEXT("NewEnumerator1:C") }) },
		{ "grow past a taken generated name", Strings({ TEXT("NewEnumerator0") }), Strings({ TEXT("A"), TEXT("B") }),
			Strings({ TEXT("NewEnumerator0=0"), TEXT("NewEnumerator1=1") }), Strings({ TEXT("NewEnumerator0:A"), TEXT("NewEnumerator1:B") }) },
		{ "from nothing", Strings({}), Strings({ TEXT("A") }), Strings({ TEXT("NewEnumerator0=0") }), Strings({ TEXT("NewEnumerator0:A") }) },
		{ "empty list", Strings({ TEXT("P"), TEXT("Q") }), Strings({}), Strings({}), Strings({}) },
		{ "equal display names", Strings({ TEXT("P"), TEXT("Q") }), Strings({ TEXT("Same"), TEXT("Same") }),
			Strings({ TEXT("P=0"), TEXT("Q=1") }), Strings({ TEXT("P:Same"), TEXT("Q:Same") }) },
		{ "swapped display names", Strings({ TEXT("P"), TEXT("Q") }), Strings({ TEXT("Q"), TEXT("P") }),
			Strings({ TEXT("P=0"), TEXT("Q=1") }), Strings({ TEXT("P:Q"), TEXT("Q:P") }) },
	};
	for (const FCase& Case : Cases)
	{
		UUserDefinedEnum* Enum = MakeEnum(Case.StartNames);
		UPythonEnumLib::SetEnumItems(Enum, Case.NewDisplayNames);
		EXPECT_EQ(Enumerators(Enum), Case.ExpectedEnumerators) << Case.Label;
		EXPECT_EQ(DisplayNames(Enum), Case.ExpectedDisplayNames) << Case.Label;
		EXPECT_EQ(UPythonEnumLib::GetEnumLen(Enum), Case.NewDisplayNames.Num()) << Case.Label;
		// The trailing entry stays E_Test_MAX, and its value equals the new count.
		EXPECT_EQ(Enum->GetNameStringByIndex(Enum->NumEnums() - 1), FString(TEXT("E_Test_MAX"))) << Case.Label;
		EXPECT_EQ(Enum->GetValueByIndex(Enum->NumEnums() - 1), (int64)Case.NewDisplayNames.Num()) << Case.Label;
		EXPECT_TRUE(Enum->GetPackage()->IsDirty()) << Case.Label;
		for (int32 Index = 0; Index < Case.NewDisplayNames.Num(); ++Index)
		{
			EXPECT_EQ(UPythonEnumLib::GetDisplayNameByIndex(Enum, Index), Case.NewDisplayNames[Index]) << Case.Label;
		}
	}
}

TEST(PythonEnumLibTest, SetEnumItemsKeepsTheFormAndTheDescriptionsOfKeptEnumerators)
{
	for (UEnum::ECppForm CppForm : { UEnum::ECppForm::Regular, UEnum::ECppForm::Namespaced, UEnum::ECppForm::EnumClass })
	{
		UUserDefinedEnum* Enum = MakeEnum(Strings({ TEXT("P"), TEXT("Q") }), CppForm);
		UPythonEnumLib::SetDescriptionByIndex(Enum, 1, TEXT("About Q"));
		UPythonEnumLib::SetEnumItems(Enum, Strings({ TEXT("Pea"), TEXT("Queue"), TEXT("Arr") }));
		// The Regular form has no "E_Test::" prefix on full names.
		const FString Prefix = CppForm == UEnum::ECppForm::Regular ? FString() : FString(TEXT("E_Test::"));
		EXPECT_EQ(UPythonEnumLib::GetNameByIndex(Enum, 1), Prefix + TEXT("Q"));
		// P and Q are taken, so the new third enumerator gets NewEnumerator0.
		EXPECT_EQ(UPythonEnumLib::GetNameByIndex(Enum, 2), Prefix + TEXT("NewEnumerator0"));
		EXPECT_EQ(DisplayNames(Enum), Strings({ TEXT("P:Pea"), TEXT("Q:Queue"), TEXT("NewEnumerator0:Arr") }));
		EXPECT_EQ(UPythonEnumLib::GetCppForm(Enum), (int32)CppForm);
		// Q keeps its position, so its description survives the resize.
		EXPECT_EQ(UPythonEnumLib::GetDescriptionByIndex(Enum, 1), FString(TEXT("About Q")));
	}
}

TEST(PythonEnumLibTest, ShortEnumeratorNameCutsAtTheFirstSeparatorAfterTheStart)
{
	// The cut falls after the first "::" found past the first character, so a leading "::" is kept
	// whole and "E::A::B" keeps "A::B".
	const std::pair<const TCHAR*, const TCHAR*> Cases[] = {
		{ TEXT("E_Test::Red"), TEXT("Red") },
		{ TEXT("Red"), TEXT("Red") },
		{ TEXT("E::A::B"), TEXT("A::B") },
		{ TEXT("::Red"), TEXT("::Red") },
		{ TEXT(""), TEXT("") },
	};
	for (const auto& [FullName, Expected] : Cases)
	{
		EXPECT_EQ(UPythonEnumLib::ShortEnumeratorName(FullName), FString(Expected)) << FullName;
	}
}

TEST(PythonEnumLibTest, DescriptionsAreWrittenForAnyIndexAndDirtyThePackage)
{
	UUserDefinedEnum* Enum = MakeEnum(Strings({ TEXT("P"), TEXT("Q") }));
	EXPECT_TRUE(UPythonEnumLib::SetDescriptionByIndex(Enum, 1, TEXT("The second")));
	EXPECT_TRUE(Enum->GetPackage()->IsDirty());
	EXPECT_EQ(UPythonEnumLib::GetDescriptionByIndex(Enum, 1), FString(TEXT("The second")));
	EXPECT_EQ(UPythonEnumLib::GetDescriptionByIndex(Enum, 0), FString());
	// An index past the end is still reported as written.
	EXPECT_TRUE(UPythonEnumLib::SetDescriptionByIndex(Enum, 42, TEXT("Nowhere")));
}

TEST(PythonEnumLibTest, CppFormIsNumberedAndUnknownFormsGiveMinusOne)
{
	const std::pair<UEnum::ECppForm, int32> Cases[] = {
		{ UEnum::ECppForm::Regular, 0 },
		{ UEnum::ECppForm::Namespaced, 1 },
		{ UEnum::ECppForm::EnumClass, 2 },
		{ (UEnum::ECppForm)7, -1 },
	};
	for (const auto& [CppForm, Expected] : Cases)
	{
		EXPECT_EQ(UPythonEnumLib::GetCppForm(MakeEnum(Strings({ TEXT("P") }), CppForm)), Expected);
	}
}

TEST(PythonEnumLibTest, EditsGoThroughTheEditorUtilities)
{
	UUserDefinedEnum* Enum = MakeEnum(Strings({ TEXT("P"), TEXT("Q"), TEXT("R"), TEXT("S"), TEXT("T") }));
	// Q moves from index 1 to index 3 and keeps its value, 11; values are not renumbered.
	UPythonEnumLib::MoveEnumItem(Enum, 1, 3);
	EXPECT_EQ(Enumerators(Enum), Strings({ TEXT("P=10"), TEXT("R=12"), TEXT("S=13"), TEXT("Q=11"), TEXT("T=14") }));

	EXPECT_TRUE(UPythonEnumLib::SetDisplayName(Enum, 0, TEXT("Pea")));
	// A display name already in use is refused.
	EXPECT_FALSE(UPythonEnumLib::SetDisplayName(Enum, 1, TEXT("Pea")));
	// Index 5 is the _MAX entry behind the five enumerators, and it is refused.
	EXPECT_FALSE(UPythonEnumLib::SetDisplayName(Enum, 5, TEXT("Hidden")));
	EXPECT_EQ(UPythonEnumLib::GetDisplayNameByIndex(Enum, 0), FString(TEXT("Pea")));
	// After the move, index 1 holds R, whose display name is still its short name.
	EXPECT_EQ(UPythonEnumLib::GetDisplayNameByIndex(Enum, 1), FString(TEXT("R")));

	EXPECT_FALSE(UPythonEnumLib::IsBitflagsType(Enum));
	UPythonEnumLib::SetBitflagsType(Enum, true);
	EXPECT_TRUE(UPythonEnumLib::IsBitflagsType(Enum));
	UPythonEnumLib::SetBitflagsType(Enum, false);
	EXPECT_FALSE(UPythonEnumLib::IsBitflagsType(Enum));
}

TEST(PythonEnumLibTest, NoEnumGivesNeutralValues)
{
	EXPECT_EQ(UPythonEnumLib::GetEnumLen(nullptr), 0);
	EXPECT_EQ(UPythonEnumLib::GetNameByIndex(nullptr, 0), FString());
	EXPECT_EQ(UPythonEnumLib::GetDisplayNameByIndex(nullptr, 0), FString());
	EXPECT_EQ(UPythonEnumLib::GetDescriptionByIndex(nullptr, 0), FString());
	EXPECT_EQ(UPythonEnumLib::GetDisplayNameMap(nullptr).Num(), 0);
	EXPECT_EQ(UPythonEnumLib::GetCppForm(nullptr), -1);
	EXPECT_FALSE(UPythonEnumLib::IsBitflagsType(nullptr));
	EXPECT_FALSE(UPythonEnumLib::SetDisplayName(nullptr, 0, TEXT("X")));
	EXPECT_FALSE(UPythonEnumLib::SetDescriptionByIndex(nullptr, 0, TEXT("X")));
	// These three calls return nothing; they must simply not fail on a null enum.
	UPythonEnumLib::SetBitflagsType(nullptr, true);
	UPythonEnumLib::MoveEnumItem(nullptr, 0, 1);
	UPythonEnumLib::SetEnumItems(nullptr, Strings({ TEXT("A") }));
}
