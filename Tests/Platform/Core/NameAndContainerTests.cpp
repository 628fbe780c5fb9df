#include "CoreTestHelpers.h"

namespace
{
	template <typename KeyType, typename ValueType>
	std::vector<std::string> KeysOf(const TMap<KeyType, ValueType>& Map)
	{
		std::vector<std::string> Keys;
		for (const auto& Pair : Map) { Keys.push_back(LexToString(Pair.Key).ToStd()); }
		return Keys;
	}

	std::vector<std::string> ElementsOf(const TSet<FString>& Set)
	{
		std::vector<std::string> Elements;
		for (const FString& Element : Set) { Elements.push_back(Element.ToStd()); }
		return Elements;
	}
}

// Each row is two spellings of one text, the second made after the first: they are one name to
// equality, hashing and case-insensitive comparison, and each shows the spelling it was made with
// and has that spelling's entry in the table.
TEST(NameTest, SpellingsOfOneTextAreEqualAndEachKeepsItsOwn)
{
	const std::pair<const char*, const char*> Cases[] = {
		{ "CHAIR", "chair" },
		{ "x", "X" },
		{ "Row_2", "ROW_2" },
		{ "MemberVar_0", "membervar_0" },
		{ "Grüße", "GRüßE" },
	};
	for (const auto& [FirstText, SecondText] : Cases)
	{
		SCOPED_TRACE(SecondText);
		const FName First(FirstText);
		const FName Second(SecondText);
		EXPECT_EQ(First, Second);
		EXPECT_TRUE(First == SecondText);
		EXPECT_EQ(GetTypeHash(First), GetTypeHash(Second));
		EXPECT_EQ(First.Compare(Second), 0);
		EXPECT_TRUE(First.IsEqual(Second));
		EXPECT_FALSE(First.IsEqual(Second, ESearchCase::CaseSensitive));
		EXPECT_TRUE(Second.IsEqual(FName(FString(SecondText)), ESearchCase::CaseSensitive));
		EXPECT_EQ(First.ToString().ToStd(), FirstText);
		EXPECT_EQ(Second.ToString().ToStd(), SecondText);
		EXPECT_EQ(FName(FirstText).ToString().ToStd(), FirstText);
		EXPECT_NE(First.GetDisplayNameEntry(), Second.GetDisplayNameEntry());
		EXPECT_EQ(FName(FirstText).GetDisplayNameEntry(), First.GetDisplayNameEntry());
	}
}

// Numbered names are whole texts: a different number or a zero-padded one is another name.
TEST(NameTest, NumberedNamesDifferByTheirNumber)
{
	EXPECT_EQ(FName(TEXT("Row_2")), FName(TEXT("row_2")));
	EXPECT_NE(FName(TEXT("Row_2")), FName(TEXT("Row_3")));
	EXPECT_NE(FName(TEXT("Row_2")), FName(TEXT("Row_02")));
	EXPECT_NE(FName(TEXT("Row_2")), FName(TEXT("Row")));
	EXPECT_EQ(FName(TEXT("Row_02")).ToString().ToStd(), "Row_02");
}

TEST(NameTest, EmptyTextAndNoneAreTheNoneName)
{
	const FName Cases[] = { FName(), FName(NAME_None), FName(TEXT("")), FName(static_cast<const TCHAR*>(nullptr)), FName(FString()), FName(TEXT("None")), FName(TEXT("nOnE")) };
	for (const FName& Name : Cases)
	{
		EXPECT_TRUE(Name.IsNone());
		EXPECT_EQ(Name, NAME_None);
		EXPECT_EQ(Name.ToString().ToStd(), "None");
	}
	EXPECT_FALSE(FName(TEXT("CoreTestsSomething")).IsNone());
	EXPECT_NE(FName(TEXT("CoreTestsSomething")), NAME_None);
}

// Names made past several growths of the name table keep their spellings and identities.
TEST(NameTest, ManyNamesKeepTheirSpellingsAndIdentities)
{
	constexpr int32 Count = 5000;
	TArray<FName> Names;
	for (int32 Index = 0; Index < Count; ++Index) { Names.Add(FName(*FString::Printf(TEXT("CoreTestsMany_%d"), Index))); }
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FString Text = FString::Printf(TEXT("CoreTestsMany_%d"), Index);
		ASSERT_EQ(Names[Index].ToString(), Text);
		ASSERT_TRUE(Names[Index].IsEqual(FName(*Text), ESearchCase::CaseSensitive));
		ASSERT_EQ(Names[Index], FName(*Text.ToUpper()));
		ASSERT_NE(Names[Index], Names[(Index + 1) % Count]);
	}
	EXPECT_EQ(FName(TEXT("COREtestsMANY_7")).ToString().ToStd(), "COREtestsMANY_7");
}

// Uninitialized growth keeps the elements there are and adds room that the caller writes;
// the new elements are made as by SetNum.
TEST(ArrayTest, UninitializedGrowthKeepsElementsAndMakesRoom)
{
	TArray<int32> Numbers = { 1, 2, 3 };
	EXPECT_EQ(Numbers.AddUninitialized(2), 3);
	ASSERT_EQ(Numbers.Num(), 5);
	Numbers[3] = 4;
	Numbers[4] = 5;
	EXPECT_EQ(Numbers, TArray<int32>({ 1, 2, 3, 4, 5 }));
	Numbers.SetNumUninitialized(2);
	EXPECT_EQ(Numbers, TArray<int32>({ 1, 2 }));

	TArray<FString> Texts = { TEXT("a") };
	Texts.SetNumUninitialized(3);
	EXPECT_EQ(Texts, TArray<FString>({ TEXT("a"), FString(), FString() }));

	// A growth large enough to ask for huge pages holds what is written into it.
	TArray<uint8> Bytes = { 9 };
	Bytes.SetNumUninitialized(8 << 20);
	for (int32 Index = 1; Index < Bytes.Num(); ++Index) { Bytes[Index] = (uint8)(Index * 7); }
	EXPECT_EQ(Bytes[0], 9);
	EXPECT_EQ(Bytes[(8 << 20) - 1], (uint8)(((8 << 20) - 1) * 7));
}

TEST(NameTest, OrdersByTextIgnoringCase)
{
	EXPECT_TRUE(FName(TEXT("CoreTestsApple")).LexicalLess(FName(TEXT("coretestsbanana"))));
	EXPECT_FALSE(FName(TEXT("coretestsbanana")).LexicalLess(FName(TEXT("CoreTestsApple"))));
	EXPECT_EQ(FName(TEXT("CoreTestsApple")).Compare(FName(TEXT("CORETESTSAPPLE"))), 0);
}

// Iteration follows insertion; a key added again keeps its place and takes the new spelling
// and value; a removed key added again goes to the end.
TEST(MapTest, KeepsInsertionOrderThroughReplaceRemoveAndReAdd)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("Zulu"), 1);
	Map.Add(TEXT("Alpha"), 2);
	Map.Add(TEXT("Mike"), 3);
	EXPECT_EQ(KeysOf(Map), (std::vector<std::string>{ "Zulu", "Alpha", "Mike" }));

	Map.Add(TEXT("ALPHA"), 20);
	EXPECT_EQ(Map.Num(), 3);
	EXPECT_EQ(KeysOf(Map), (std::vector<std::string>{ "Zulu", "ALPHA", "Mike" }));
	EXPECT_EQ(Map.FindRef(TEXT("alpha")), 20);

	EXPECT_EQ(Map.Remove(TEXT("zulu")), 1);
	EXPECT_EQ(Map.Remove(TEXT("zulu")), 0);
	EXPECT_EQ(KeysOf(Map), (std::vector<std::string>{ "ALPHA", "Mike" }));
	EXPECT_EQ(Map.FindRef(TEXT("Mike")), 3);

	Map.Add(TEXT("Zulu"), 4);
	EXPECT_EQ(KeysOf(Map), (std::vector<std::string>{ "ALPHA", "Mike", "Zulu" }));
	Map.FindOrAdd(TEXT("mike")) = 30;
	Map.FindOrAdd(TEXT("Bravo")) = 5;
	EXPECT_EQ(KeysOf(Map), (std::vector<std::string>{ "ALPHA", "Mike", "Zulu", "Bravo" }));
	for (const auto& [Key, Expected] : std::vector<std::pair<const char*, int32>>{ { "alpha", 20 }, { "MIKE", 30 }, { "zULU", 4 }, { "bravo", 5 } })
	{
		ASSERT_NE(Map.Find(Key), nullptr) << Key;
		EXPECT_EQ(*Map.Find(Key), Expected) << Key;
	}

	TMap<FString, int32> Copy = Map;
	TMap<FString, int32> Moved = std::move(Copy);
	EXPECT_EQ(KeysOf(Moved), KeysOf(Map));
	EXPECT_TRUE(Moved.Contains(TEXT("BRAVO")));
	Moved.Remove(TEXT("Alpha"));
	EXPECT_TRUE(Map.Contains(TEXT("Alpha")));
	EXPECT_FALSE(Moved.Contains(TEXT("Alpha")));
	EXPECT_EQ(Moved.FindRef(TEXT("Zulu")), 4);
}

// Small maps find keys by comparison and larger ones through an index; both behave alike as a
// map grows past the switch and shrinks below it again.
TEST(MapTest, BehavesAlikeAtEverySize)
{
	for (int32 Count : { 1, 8, 15, 16, 17, 40 })
	{
		TMap<FString, int32> Map;
		std::vector<std::string> Expected;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Map.Add(FString::Printf(TEXT("Key%d"), Index), Index);
			Expected.push_back("KEY" + std::to_string(Index));
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Map.Add(FString::Printf(TEXT("KEY%d"), Index), Index * 10);
		}
		EXPECT_EQ(KeysOf(Map), Expected) << Count;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			EXPECT_EQ(Map.FindRef(FString::Printf(TEXT("key%d"), Index)), Index * 10) << Count;
		}
		for (int32 Index = 0; Index < Count; Index += 2)
		{
			EXPECT_EQ(Map.Remove(FString::Printf(TEXT("Key%d"), Index)), 1) << Count;
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			EXPECT_EQ(Map.Contains(FString::Printf(TEXT("kEY%d"), Index)), Index % 2 == 1) << Count << " " << Index;
		}
		Map.Add(TEXT("Late"), -1);
		EXPECT_EQ(KeysOf(Map).back(), "Late") << Count;
		EXPECT_EQ(Map.Num(), Count / 2 + 1) << Count;
	}
}

TEST(MapTest, FindsOnlyWhatIsThere)
{
	TMap<FString, FString> Map;
	EXPECT_EQ(Map.Find(TEXT("missing")), nullptr);
	EXPECT_EQ(Map.FindRef(TEXT("missing")).ToStd(), "");
	EXPECT_FALSE(Map.Contains(TEXT("")));
	Map.Add(TEXT(""), TEXT("empty key"));
	EXPECT_EQ(Map.FindRef(TEXT("")).ToStd(), "empty key");
	// A value taken from the map itself may be added back while the map grows.
	Map.Add(TEXT("Source"), FString(std::string(200, 's')));
	for (int32 Index = 0; Index < 64; ++Index) { Map.Add(FString::Printf(TEXT("Copy%d"), Index), Map[TEXT("Source")]); }
	EXPECT_EQ(Map.FindRef(TEXT("Copy63")).Len(), 200);
	Map.Remove(TEXT("Source"));
	for (int32 Index = 0; Index < 64; ++Index) { Map.Remove(FString::Printf(TEXT("Copy%d"), Index)); }

	FString Removed;
	EXPECT_TRUE(Map.RemoveAndCopyValue(TEXT(""), Removed));
	EXPECT_EQ(Removed.ToStd(), "empty key");
	EXPECT_FALSE(Map.RemoveAndCopyValue(TEXT(""), Removed));
	EXPECT_TRUE(Map.IsEmpty());
}

TEST(MapTest, NameKeysIgnoreCaseAndKeepOrder)
{
	TMap<FName, int32> Map;
	Map.Add(FName(TEXT("CoreTestsKeyB")), 1);
	Map.Add(FName(TEXT("CoreTestsKeyA")), 2);
	Map.Add(FName(TEXT("coretestskeyb")), 3);
	ASSERT_EQ(Map.Num(), 2);
	EXPECT_EQ(KeysOf(Map), (std::vector<std::string>{ "coretestskeyb", "CoreTestsKeyA" }));
	EXPECT_EQ(Map.FindRef(FName(TEXT("CORETESTSKEYB"))), 3);

	// Removing from the middle of many keys keeps every remaining key findable and in order.
	TMap<int32, int32> Numbers;
	for (int32 Index = 0; Index < 100; ++Index) { Numbers.Add(99 - Index, Index); }
	for (int32 Key = 0; Key < 100; Key += 3) { Numbers.Remove(Key); }
	int32 Previous = 100;
	for (const auto& Pair : Numbers)
	{
		EXPECT_LT(Pair.Key, Previous);
		EXPECT_NE(Pair.Key % 3, 0);
		EXPECT_EQ(Numbers.FindRef(Pair.Key), 99 - Pair.Key);
		Previous = Pair.Key;
	}
	EXPECT_EQ(Numbers.Num(), 66);
}

// A large map that loses keys from anywhere, past the point where it closes its gaps, keeps the
// rest in order and findable, as a plain list does; copies, moves and comparisons see only the
// keys that are there.
TEST(MapTest, ManyRemovalsKeepTheRestInOrder)
{
	for (int32 Step : { 2, 3, 7 })
	{
		SCOPED_TRACE(Step);
		TMap<int32, FString> Map;
		std::vector<std::string> Model;
		const auto Add = [&](int32 Key)
		{
			Map.Add(Key, FString::Printf(TEXT("V%d"), Key));
			Model.push_back(std::to_string(Key));
		};
		for (int32 Key = 0; Key < 200; ++Key) { Add(Key); }
		for (int32 Round = 0; Round < Step; ++Round)
		{
			for (int32 Key = Round; Key < 200; Key += Step)
			{
				EXPECT_EQ(Map.Remove(Key), 1);
				EXPECT_FALSE(Map.Contains(Key));
				Model.erase(std::find(Model.begin(), Model.end(), std::to_string(Key)));
				if (Key % 10 == 0) { Add(Key + 1000); }
			}
			EXPECT_EQ(KeysOf(Map), Model);
			EXPECT_EQ(Map.Num(), (int32)Model.size());
		}
		EXPECT_EQ(Map.Remove(-1), 0);
		for (const auto& Pair : Map) { EXPECT_EQ(Pair.Value, FString::Printf(TEXT("V%d"), Pair.Key)); }
		TMap<int32, FString> Copy = Map;
		EXPECT_EQ(KeysOf(Copy), Model);
		EXPECT_TRUE(Copy == Map);
		Copy.Remove(Copy.begin()->Key);
		EXPECT_FALSE(Copy == Map);
		TMap<int32, FString> Moved = std::move(Map);
		EXPECT_EQ(KeysOf(Moved), Model);
		EXPECT_TRUE(Map.IsEmpty());
	}
}

TEST(SetTest, KeepsInsertionOrderAndIgnoresCaseOfStrings)
{
	TSet<FString> Set;
	Set.Add(TEXT("Beta"));
	Set.Add(TEXT("Alpha"));
	bool bAlreadyInSet = false;
	Set.Add(TEXT("BETA"), &bAlreadyInSet);
	EXPECT_TRUE(bAlreadyInSet);
	Set.Add(TEXT("Gamma"), &bAlreadyInSet);
	EXPECT_FALSE(bAlreadyInSet);
	EXPECT_EQ(ElementsOf(Set), (std::vector<std::string>{ "BETA", "Alpha", "Gamma" }));

	EXPECT_EQ(Set.Remove(TEXT("beta")), 1);
	EXPECT_EQ(Set.Remove(TEXT("beta")), 0);
	Set.Add(TEXT("Beta"));
	EXPECT_EQ(ElementsOf(Set), (std::vector<std::string>{ "Alpha", "Gamma", "Beta" }));
	EXPECT_TRUE(Set.Contains(TEXT("GAMMA")));
	ASSERT_NE(Set.Find(TEXT("alpha")), nullptr);
	EXPECT_EQ(Set.Find(TEXT("alpha"))->ToStd(), "Alpha");
	EXPECT_EQ(ToStdStrings(Set.Array()), ElementsOf(Set));

	const TSet<FString> Copy = Set;
	EXPECT_EQ(ElementsOf(Copy), ElementsOf(Set));
	EXPECT_TRUE(Copy == (TSet<FString>{ TEXT("beta"), TEXT("ALPHA"), TEXT("Gamma") }));
}

TEST(UniquePtrTest, OwnsOneObjectThroughMovesAndDeletesItOnResetOrDestruction)
{
	struct FCounted
	{
		explicit FCounted(int32& InDestroyed) : Destroyed(InDestroyed) {}
		~FCounted() { ++Destroyed; }
		int32& Destroyed;
	};
	int32 Destroyed = 0;
	{
		TUniquePtr<FCounted> First = MakeUnique<FCounted>(Destroyed);
		FCounted* const Object = First.Get();
		TUniquePtr<FCounted> Second(MoveTemp(First));
		EXPECT_FALSE(First.IsValid());
		EXPECT_EQ(Second.Get(), Object);

		First = MoveTemp(Second);
		EXPECT_EQ(First.Get(), Object);
		EXPECT_EQ(Destroyed, 0);

		First.Reset(new FCounted(Destroyed));
		EXPECT_EQ(Destroyed, 1);
		FCounted* const Released = First.Release();
		EXPECT_FALSE(First);
		delete Released;
		EXPECT_EQ(Destroyed, 2);
		First = MakeUnique<FCounted>(Destroyed);
	}
	EXPECT_EQ(Destroyed, 3);
}
