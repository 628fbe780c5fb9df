#include "Engine/UserDefinedEnum.h"
#include <gtest/gtest.h>

namespace
{
	// A user enum "E_Test" in a package of its own, with the given short names, values 0 … N - 1.
	UUserDefinedEnum* MakeEnum(std::initializer_list<const TCHAR*> ShortNames)
	{
		UUserDefinedEnum* Enum = NewObject<UUserDefinedEnum>(CreatePackage(nullptr), TEXT("E_Test"));
		TArray<TPair<FName, int64>> Names;
		for (const TCHAR* ShortName : ShortNames)
		{
			Names.Add(TPair<FName, int64>(FName(*Enum->GenerateFullEnumName(ShortName)), Names.Num()));
		}
		Enum->SetEnums(Names, Enum->GetCppForm());
		return Enum;
	}
}

TEST(UserDefinedEnumTest, ANewEnumIsNamespacedAndHasNoEnumerators)
{
	UUserDefinedEnum* Enum = NewObject<UUserDefinedEnum>(CreatePackage(nullptr), TEXT("E_Fresh"));
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::Namespaced);
	EXPECT_EQ(Enum->NumEnums(), 0);
	EXPECT_EQ(Enum->GenerateFullEnumName(TEXT("Red")), FString(TEXT("E_Fresh::Red")));
}

TEST(UserDefinedEnumTest, DisplayTextComesFromTheMapByShortNameElseFromTheEnumDefault)
{
	UUserDefinedEnum* Enum = MakeEnum({ TEXT("FirstEntry"), TEXT("SecondEntry") });
	Enum->DisplayNameMap.Add(TEXT("FirstEntry"), FText::FromString(TEXT("Shown First")));
	Enum->SetMetaData(TEXT("DisplayName"), TEXT("From Metadata"), 1);

	const UEnum* AsEnum = Enum;
	EXPECT_EQ(AsEnum->GetDisplayNameTextByIndex(0).ToString(), FString(TEXT("Shown First")));
	EXPECT_EQ(AsEnum->GetDisplayNameTextByValue(0).ToString(), FString(TEXT("Shown First")));
	EXPECT_EQ(AsEnum->GetDisplayNameTextByIndex(1).ToString(), FString(TEXT("From Metadata")));
	EXPECT_TRUE(AsEnum->GetDisplayNameTextByIndex(7).IsEmpty());
}

TEST(UserDefinedEnumTest, GeneratedNamesCountUpAndSkipNamesInUse)
{
	UUserDefinedEnum* Enum = MakeEnum({ TEXT("NewEnumerator0"), TEXT("NewEnumerator2") });
	EXPECT_EQ(Enum->GenerateNewEnumeratorName(), FString(TEXT("NewEnumerator1")));
	EXPECT_EQ(Enum->GenerateNewEnumeratorName(), FString(TEXT("NewEnumerator3")));
	EXPECT_EQ(Enum->UniqueNameIndex, 4);
}

TEST(UserDefinedEnumTest, EnumeratorsAndMetadataGoThroughTheirPackageTextsWithValuesTiedToNames)
{
	UUserDefinedEnum* Enum = MakeEnum({ TEXT("Red"), TEXT("Green"), TEXT("Blue") });
	TArray<TPair<FName, int64>> Reordered = { { FName(TEXT("E_Test::Blue")), 2 }, { FName(TEXT("E_Test::Red")), 0 }, { FName(TEXT("E_Test::Green")), 1 } };
	Enum->SetEnums(Reordered, Enum->GetCppForm());
	Enum->SetMetaData(TEXT("Bitflags"), TEXT(""), INDEX_NONE);
	Enum->SetMetaData(TEXT("ToolTip"), TEXT("says \"hi\" = twice"), 1);
	TArray<FString> Texts;
	Enum->ExportCustomProperties(Texts);
	EXPECT_EQ(Texts, TArray<FString>({ TEXT("Enumerator 2 Blue"), TEXT("Enumerator 0 Red"), TEXT("Enumerator 1 Green"), TEXT("MetaData Bitflags="),
		TEXT("MetaData Red.ToolTip=says \"hi\" = twice") }));

	UUserDefinedEnum* Loaded = NewObject<UUserDefinedEnum>(CreatePackage(nullptr), TEXT("E_Test"));
	Loaded->PostLoad();
	for (const FString& Text : Texts) { EXPECT_TRUE(Loaded->ImportCustomProperties(*Text)) << *Text; }
	ASSERT_EQ(Loaded->NumEnums(), 4) << "the three enumerators and E_Test_MAX";
	for (int32 Index = 0; Index < 3; ++Index)
	{
		EXPECT_EQ(Loaded->GetNameByIndex(Index), Enum->GetNameByIndex(Index));
		EXPECT_EQ(Loaded->GetValueByIndex(Index), Enum->GetValueByIndex(Index));
	}
	EXPECT_EQ(Loaded->GetValueByIndex(3), 3);
	EXPECT_TRUE(Loaded->HasMetaData(TEXT("Bitflags"), INDEX_NONE));
	EXPECT_EQ(Loaded->GetMetaData(TEXT("ToolTip"), 1), FString(TEXT("says \"hi\" = twice")));

	const TCHAR* const Refused[] = { TEXT("Enumerator 5 Blue"), TEXT("Enumerator 0 Other"), TEXT("Enumerator x Other"), TEXT("Enumerator 99999999999999999999 Other"),
		TEXT("Enumerator 7 Two Words"), TEXT("Enumerator 7"), TEXT("MetaData =x"), TEXT("MetaData NoValue"), TEXT("Something else") };
	for (const TCHAR* Text : Refused) { EXPECT_FALSE(Loaded->ImportCustomProperties(Text)) << Text; }
	EXPECT_EQ(Loaded->NumEnums(), 4);
}
