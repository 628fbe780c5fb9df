#include "Kismet2/EnumEditorUtils.h"
#include "TestStrings.h"
#include "Engine/UserDefinedEnum.h"
#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include "TestPrinters.h"

namespace
{
	// A user enum "E_Test" in a fresh package: enumerators with the given short names and values,
	// display names ensured, package clean.
	UUserDefinedEnum* MakeEnum(std::initializer_list<const TCHAR*> ShortNames, int64 FirstValue = 0)
	{
		UUserDefinedEnum* Enum = NewObject<UUserDefinedEnum>(CreatePackage(nullptr), TEXT("E_Test"));
		TArray<TPair<FName, int64>> Names;
		for (const TCHAR* ShortName : ShortNames)
		{
			Names.Add(TPair<FName, int64>(FName(*Enum->GenerateFullEnumName(ShortName)), FirstValue + Names.Num()));
		}
		Enum->SetEnums(Names, Enum->GetCppForm());
		FEnumEditorUtils::EnsureAllDisplayNamesExist(Enum);
		Enum->GetPackage()->SetDirtyFlag(false);
		return Enum;
	}

	// "Short=Value" for every entry, the maximum entry included.
	TArray<FString> Entries(const UEnum* Enum)
	{
		TArray<FString> Result;
		for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
		{
			Result.Add(FString::Printf(TEXT("%s=%lld"), *Enum->GetNameStringByIndex(Index), (long long)Enum->GetValueByIndex(Index)));
		}
		return Result;
	}

	FString DisplayNameOf(const UUserDefinedEnum* Enum, const TCHAR* ShortName)
	{
		const FText* Found = Enum->DisplayNameMap.Find(ShortName);
		return Found ? Found->ToString() : FString(TEXT("<none>"));
	}
}

TEST(EnumEditorUtilsTest, CreateMakesANamespacedEnumWithOneEnumeratorNamedForDisplay)
{
	UPackage* Package = CreatePackage(nullptr);
	UUserDefinedEnum* Enum = Cast<UUserDefinedEnum>(FEnumEditorUtils::CreateUserDefinedEnum(Package, TEXT("E_Made"), RF_Public));
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetOuter(), Package);
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::Namespaced);
	EXPECT_EQ(Enum->GetNameByIndex(0).ToString(), FString(TEXT("E_Made::NewEnumerator0")));
	EXPECT_EQ(Entries(Enum), Strings({ TEXT("NewEnumerator0=0"), TEXT("E_Made_MAX=1") }));
	EXPECT_EQ(Enum->DisplayNameMap.Num(), 1);
	EXPECT_EQ(DisplayNameOf(Enum, TEXT("NewEnumerator0")), FString(TEXT("NewEnumerator0")));
	EXPECT_TRUE(Package->IsDirty());
}

TEST(EnumEditorUtilsTest, AddAppendsGeneratedEnumeratorsWithTheNextValue)
{
	UUserDefinedEnum* Enum = MakeEnum({ TEXT("P"), TEXT("Q") }, 5);
	FEnumEditorUtils::AddNewEnumeratorForUserDefinedEnum(Enum);
	FEnumEditorUtils::AddNewEnumeratorForUserDefinedEnum(Enum);
	EXPECT_EQ(Entries(Enum), Strings({ TEXT("P=5"), TEXT("Q=6"), TEXT("NewEnumerator0=7"), TEXT("NewEnumerator1=8"), TEXT("E_Test_MAX=9") }));
	EXPECT_EQ(DisplayNameOf(Enum, TEXT("NewEnumerator1")), FString(TEXT("NewEnumerator1")));
	EXPECT_EQ(Enum->DisplayNameMap.Num(), 4);
}

TEST(EnumEditorUtilsTest, RemoveDropsTheEnumeratorAndItsDisplayNameAndIgnoresBadIndices)
{
	UUserDefinedEnum* Enum = MakeEnum({ TEXT("P"), TEXT("Q"), TEXT("R") });
	for (int32 BadIndex : { -1, 3, 9 })
	{
		FEnumEditorUtils::RemoveEnumeratorFromUserDefinedEnum(Enum, BadIndex);
		EXPECT_EQ(Enum->NumEnums(), 4) << BadIndex;
	}
	FEnumEditorUtils::RemoveEnumeratorFromUserDefinedEnum(Enum, 1);
	EXPECT_EQ(Entries(Enum), Strings({ TEXT("P=0"), TEXT("R=2"), TEXT("E_Test_MAX=3") }));
	EXPECT_EQ(DisplayNameOf(Enum, TEXT("Q")), FString(TEXT("<none>")));
	EXPECT_EQ(Enum->DisplayNameMap.Num(), 2);
}

TEST(EnumEditorUtilsTest, MoveShiftsTheOthersAndEachEnumeratorKeepsItsValue)
{
	struct FCase
	{
		int32 From;
		int32 To;
		TArray<FString> Expected;
	};
	const TArray<FString> Unchanged = Strings({ TEXT("P=0"), TEXT("Q=1"), TEXT("R=2"), TEXT("S=3"), TEXT("T=4"), TEXT("E_Test_MAX=5") });
	const FCase Cases[] = {
		{ 1, 3, Strings({ TEXT("P=0"), TEXT("R=2"), TEXT("S=3"), TEXT("Q=1"), TEXT("T=4"), TEXT("E_Test_MAX=5") }) },
		{ 3, 1, Strings({ TEXT("P=0"), TEXT("S=3"), TEXT("Q=1"), TEXT("R=2"), TEXT("T=4"), TEXT("E_Test_MAX=5") }) },
		{ 0, 4, Strings({ TEXT("Q=1"), TEXT("R=2"), TEXT("S=3"), TEXT("T=4"), TEXT("P=0"), TEXT("E_Test_MAX=5") }) },
		// The maximum entry stays last, and bad or equal indices change nothing.
		{ 1, 5, Unchanged },
		{ 5, 0, Unchanged },
		{ -1, 2, Unchanged },
		{ 2, 2, Unchanged },
	};
	for (const FCase& Case : Cases)
	{
		UUserDefinedEnum* Enum = MakeEnum({ TEXT("P"), TEXT("Q"), TEXT("R"), TEXT("S"), TEXT("T") });
		FEnumEditorUtils::MoveEnumeratorInUserDefinedEnum(Enum, Case.From, Case.To);
		EXPECT_EQ(Entries(Enum), Case.Expected) << Case.From << " to " << Case.To;
	}
}

TEST(EnumEditorUtilsTest, DisplayNamesMustHoldTextAndDifferFromTheOtherEnumerators)
{
	struct FCase
	{
		int32 Index;
		const TCHAR* NewName;
		bool bExpected;
	};
	const FCase Cases[] = {
		{ 0, TEXT("Fresh"), true },
		{ 0, TEXT("P"), true },
		{ 0, TEXT(""), false },
		{ 0, TEXT(" \t"), false },
		{ 0, TEXT("Q"), false },
		{ 0, TEXT("q"), false },
		{ 2, TEXT("Fresh"), false },
		{ -1, TEXT("Fresh"), false },
	};
	for (const FCase& Case : Cases)
	{
		UUserDefinedEnum* Enum = MakeEnum({ TEXT("P"), TEXT("Q") });
		EXPECT_EQ(FEnumEditorUtils::SetEnumeratorDisplayName(Enum, Case.Index, FText::FromString(Case.NewName)), Case.bExpected) << Case.Index << " " << Case.NewName;
		EXPECT_EQ(DisplayNameOf(Enum, TEXT("P")), FString(Case.bExpected ? Case.NewName : TEXT("P"))) << Case.NewName;
		EXPECT_EQ(Enum->DisplayNameMap.Num(), 2);
	}
	EXPECT_FALSE(FEnumEditorUtils::SetEnumeratorDisplayName(nullptr, 0, FText::FromString(TEXT("Fresh"))));
}

TEST(EnumEditorUtilsTest, BitflagsStateIsKeptAsEnumMetadata)
{
	UUserDefinedEnum* Enum = MakeEnum({ TEXT("P") });
	EXPECT_FALSE(FEnumEditorUtils::IsEnumeratorBitflagsType(Enum));
	FEnumEditorUtils::SetEnumeratorBitflagsTypeState(Enum, true);
	EXPECT_TRUE(FEnumEditorUtils::IsEnumeratorBitflagsType(Enum));
	EXPECT_TRUE(Enum->HasMetaData(TEXT("Bitflags")));
	FEnumEditorUtils::SetEnumeratorBitflagsTypeState(Enum, false);
	EXPECT_FALSE(FEnumEditorUtils::IsEnumeratorBitflagsType(Enum));
	EXPECT_FALSE(FEnumEditorUtils::IsEnumeratorBitflagsType(nullptr));
	FEnumEditorUtils::SetEnumeratorBitflagsTypeState(nullptr, true);
}

TEST(EnumEditorUtilsTest, EnsureLeavesOneDisplayNamePerVisibleEnumerator)
{
	UUserDefinedEnum* Enum = MakeEnum({ TEXT("P"), TEXT("Q") });
	Enum->DisplayNameMap.Remove(TEXT("Q"));
	Enum->DisplayNameMap.Add(TEXT("P"), FText::FromString(TEXT("Kept")));
	Enum->DisplayNameMap.Add(TEXT("Gone"), FText::FromString(TEXT("Stale")));
	Enum->DisplayNameMap.Add(TEXT("E_Test_MAX"), FText::FromString(TEXT("Hidden")));
	FEnumEditorUtils::EnsureAllDisplayNamesExist(Enum);
	EXPECT_EQ(Enum->DisplayNameMap.Num(), 2);
	EXPECT_EQ(DisplayNameOf(Enum, TEXT("P")), FString(TEXT("Kept")));
	EXPECT_EQ(DisplayNameOf(Enum, TEXT("Q")), FString(TEXT("Q")));
}

TEST(EnumEditorUtilsTest, EveryEditDirtiesThePackageAndTellsTheListenersOnce)
{
	const std::pair<const char*, std::function<void(UUserDefinedEnum*)>> Edits[] = {
		{ "add", [](UUserDefinedEnum* Enum) { FEnumEditorUtils::AddNewEnumeratorForUserDefinedEnum(Enum); } },
		{ "remove", [](UUserDefinedEnum* Enum) { FEnumEditorUtils::RemoveEnumeratorFromUserDefinedEnum(Enum, 0); } },
		{ "move", [](UUserDefinedEnum* Enum) { FEnumEditorUtils::MoveEnumeratorInUserDefinedEnum(Enum, 0, 1); } },
		{ "display name", [](UUserDefinedEnum* Enum) { FEnumEditorUtils::SetEnumeratorDisplayName(Enum, 1, FText::FromString(TEXT("X"))); } },
		{ "bitflags", [](UUserDefinedEnum* Enum) { FEnumEditorUtils::SetEnumeratorBitflagsTypeState(Enum, true); } },
		{ "post undo", [](UUserDefinedEnum* Enum) { FEnumEditorUtils::PostEditUndo(Enum); } },
	};
	for (const auto& [Name, Edit] : Edits)
	{
		UUserDefinedEnum* Enum = MakeEnum({ TEXT("P"), TEXT("Q") });
		TArray<UUserDefinedEnum*> Notified;
		const FDelegateHandle Handle = FEnumEditorUtils::OnEnumChanged().AddLambda([&Notified](UUserDefinedEnum* Changed) { Notified.Add(Changed); });
		Edit(Enum);
		FEnumEditorUtils::OnEnumChanged().Remove(Handle);
		EXPECT_EQ(Notified, TArray<UUserDefinedEnum*>({ Enum })) << Name;
		EXPECT_TRUE(Enum->GetPackage()->IsDirty()) << Name;
	}
}
