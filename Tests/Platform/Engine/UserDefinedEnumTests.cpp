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
