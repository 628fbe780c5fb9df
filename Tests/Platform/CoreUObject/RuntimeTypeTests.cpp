// Types made at run time (as user-defined structs, enums and data Blueprint classes are) live in
// the same model as registered ones: properties added by kind, layouts computed by linking.
#include "ReflectionFixture.h"
#include "UObject/UnrealType.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{
	// Makes a property of kind T owned by Owner and appends it, so fields keep the order they were
	// added in. The export text checked below lists them in exactly that order.
	template <typename T> T* AddProperty(UStruct* Owner, const TCHAR* Name)
	{
		T* Property = new T(Owner, Name, RF_Public);
		Owner->AddPropertyLast(Property);
		return Property;
	}

	// A value of a struct made at run time, in memory aligned as the struct needs.
	class FStructValue
	{
	public:
		// Allocates 16 spare bytes so Data can be rounded up to a 16-byte boundary inside Memory,
		// then initializes the struct there. For example, a buffer at 0x1008 gives Data at 0x1010,
		// which uses 8 of the spare bytes.
		explicit FStructValue(const UScriptStruct* InStruct) : Struct(InStruct), Memory(InStruct->GetStructureSize() + 16)
		{
			Data = (uint8*)(((uintptr_t)Memory.data() + 15) & ~(uintptr_t)15);
			Struct->InitializeStruct(Data);
		}
		// DestroyStruct runs the field destructors (strings, array, map, set) in the destructor
		// body, before the vector member frees the raw bytes.
		~FStructValue() { Struct->DestroyStruct(Data); }
		// Looks the property up by name on every call and reads its value in Data as T. The name
		// must belong to the struct, and T must match the property's kind.
		template <typename T> T& Get(const TCHAR* Name) { return *Struct->FindPropertyByName(Name)->ContainerPtrToValuePtr<T>(Data); }
		uint8* GetData() { return Data; }

	private:
		const UScriptStruct* Struct;
		std::vector<uint8> Memory;
		uint8* Data;
	};

	UEnum* MakeUserEnum(UPackage* Package)
	{
		UEnum* Enum = NewObject<UEnum>(Package, TEXT("EUserColor"), RF_Public | RF_Standalone);
		TArray<TPair<FName, int64>> Names = { { FName(TEXT("EUserColor::Cyan")), 0 }, { FName(TEXT("EUserColor::Magenta")), 1 } };
		Enum->SetEnums(Names, UEnum::ECppForm::Namespaced);
		Enum->SetMetaData(TEXT("DisplayName"), TEXT("Sky"), 0);
		return Enum;
	}

	// Builds a struct covering every property kind used below, with each container's element
	// properties added to it before linking. StaticLink comes last because offsets and the total
	// size are computed from the properties present at that point.
	UScriptStruct* MakeUserStruct(UPackage* Package, UEnum* Enum)
	{
		UScriptStruct* Struct = NewObject<UScriptStruct>(Package, TEXT("UserPoint"), RF_Public | RF_Standalone);
		AddProperty<FBoolProperty>(Struct, TEXT("bOn"));
		AddProperty<FIntProperty>(Struct, TEXT("Count"));
		AddProperty<FStrProperty>(Struct, TEXT("Label"));
		AddProperty<FStructProperty>(Struct, TEXT("Where"))->Struct = TBaseStructure<FVector>::Get();
		FArrayProperty* Items = AddProperty<FArrayProperty>(Struct, TEXT("Items"));
		Items->AddCppProperty(new FStrProperty(Items, TEXT("Items"), RF_Public));
		FMapProperty* Scores = AddProperty<FMapProperty>(Struct, TEXT("Scores"));
		Scores->AddCppProperty(new FStrProperty(Scores, TEXT("Key"), RF_Public));
		Scores->AddCppProperty(new FDoubleProperty(Scores, TEXT("Value"), RF_Public));
		FSetProperty* Marks = AddProperty<FSetProperty>(Struct, TEXT("Marks"));
		Marks->AddCppProperty(new FNameProperty(Marks, TEXT("Marks"), RF_Public));
		AddProperty<FEnumProperty>(Struct, TEXT("Tone"))->SetEnum(Enum);
		AddProperty<FObjectProperty>(Struct, TEXT("Ref"))->PropertyClass = UObject::StaticClass();
		Struct->StaticLink(true);
		return Struct;
	}
}

TEST(RuntimeTypes, EnumsFitTheSameModel)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Tests/UserEnum"));
	UEnum* Enum = MakeUserEnum(Package);
	// SetEnums was given two names; the test expects a third, EUserColor_MAX, with value 2, one
	// past the highest given value.
	EXPECT_EQ(Enum->NumEnums(), 3);
	EXPECT_EQ(Enum->GetNameStringByIndex(2), FString(TEXT("EUserColor_MAX")));
	EXPECT_EQ(Enum->GetValueByNameString(TEXT("Magenta")), 1);
	// Index 0 shows its DisplayName metadata, while index 1 has none and is expected to fall back
	// to its short name without the namespace.
	EXPECT_EQ(Enum->GetDisplayNameTextByIndex(0).ToString(), FString(TEXT("Sky")));
	EXPECT_EQ(Enum->GetDisplayNameTextByIndex(1).ToString(), FString(TEXT("Magenta")));
	EXPECT_TRUE(Enum->ContainsExistingMax());
	EXPECT_EQ(Enum->GetMaxEnumValue(), 2);
}

TEST(RuntimeTypes, StructsGetComputedLayoutsAndValueOperations)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Tests/UserStruct"));
	UScriptStruct* Struct = MakeUserStruct(Package, MakeUserEnum(Package));
	int32 End = 0;
	// Walks the fields in declaration order and checks that each offset is a multiple of its
	// alignment and starts at or after the end of the field before, so no two fields overlap.
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		EXPECT_EQ(It->GetOffset_ForInternal() % It->GetMinAlignment(), 0) << *It->GetName();
		EXPECT_GE(It->GetOffset_ForInternal(), End) << *It->GetName();
		End = It->GetOffset_ForInternal() + It->GetSize();
	}
	EXPECT_EQ(Struct->GetPropertiesSize(), End);
	EXPECT_EQ(Struct->GetStructureSize() % Struct->GetMinAlignment(), 0);

	FStructValue Value(Struct);
	EXPECT_TRUE(Value.Get<FString>(TEXT("Label")).IsEmpty());
	Value.Get<int32>(TEXT("Count")) = 3;
	Value.Get<FString>(TEXT("Label")) = TEXT("a label long enough to live on the heap");
	Value.Get<FVector>(TEXT("Where")) = FVector(1, 2, 3);
	// The bool is written through its property rather than through Get<bool>, so the property
	// applies its own offset and bit mask.
	CastField<FBoolProperty>(Struct->FindPropertyByName(TEXT("bOn")))->SetPropertyValue_InContainer(Value.GetData(), true);
	FScriptArrayHelper_InContainer Items(CastField<FArrayProperty>(Struct->FindPropertyByName(TEXT("Items"))), Value.GetData());
	for (int32 Index = 0; Index < 20; ++Index)
	{
		*(FString*)Items.GetRawPtr(Items.AddValue()) = FString::Printf(TEXT("item number %d with a long text"), Index);
	}
	// Of the 20 items, removing the first five leaves items 5 to 19 (15 entries). Inserting two at
	// index 1 adds two empty strings, giving 17: index 0 is item 5, indices 1 and 2 are empty, and
	// index 3 is item 6.
	Items.RemoveValues(0, 5);
	Items.InsertValues(1, 2);
	ASSERT_EQ(Items.Num(), 17);
	EXPECT_EQ(*(FString*)Items.GetRawPtr(0), FString(TEXT("item number 5 with a long text")));
	EXPECT_TRUE(((FString*)Items.GetRawPtr(1))->IsEmpty());
	EXPECT_EQ(*(FString*)Items.GetRawPtr(3), FString(TEXT("item number 6 with a long text")));
	FScriptMapHelper_InContainer Scores(CastField<FMapProperty>(Struct->FindPropertyByName(TEXT("Scores"))), Value.GetData());
	FString Key = TEXT("first");
	double Score = 1.5;
	Scores.AddPair(&Key, &Score);
	Key = TEXT("second");
	Scores.AddPair(&Key, &Score);
	Score = 9.0;
	// Adding an existing key replaces its value and is expected to return that pair's index, 1 for
	// "second", without adding a third pair.
	EXPECT_EQ(Scores.AddPair(&Key, &Score), 1);
	EXPECT_EQ(*(double*)Scores.FindValueFromHash(&Key), 9.0);
	FScriptSetHelper_InContainer Marks(CastField<FSetProperty>(Struct->FindPropertyByName(TEXT("Marks"))), Value.GetData());
	FName Mark(TEXT("Seen"));
	Marks.AddElement(&Mark);
	Marks.AddElement(&Mark);
	EXPECT_EQ(Marks.Num(), 1);

	FStructValue Copy(Struct);
	Struct->CopyScriptStruct(Copy.GetData(), Value.GetData());
	EXPECT_TRUE(Struct->CompareScriptStruct(Copy.GetData(), Value.GetData(), PPF_None));
	Copy.Get<int32>(TEXT("Count")) = 4;
	EXPECT_FALSE(Struct->CompareScriptStruct(Copy.GetData(), Value.GetData(), PPF_None));

	FString Text;
	Struct->ExportText(Text, Value.GetData(), nullptr, nullptr, PPF_None, nullptr);
	// Fields export in declaration order. The enum field, never set, exports its zero value as the
	// short name Cyan, and the null object reference exports as None.
	EXPECT_TRUE(Text.StartsWith(TEXT("(bOn=True,Count=3,Label=\"a label long enough to live on the heap\",Where=(X=1.000000,Y=2.000000,Z=3.000000),Items=(")));
	EXPECT_TRUE(Text.EndsWith(TEXT("Scores=((\"first\", 1.500000),(\"second\", 9.000000)),Marks=(\"Seen\"),Tone=Cyan,Ref=None)")));
	FStructValue Imported(Struct);
	// ImportText returns where parsing stopped: non-null means success, and pointing at the
	// terminator means the whole exported text was consumed.
	const TCHAR* ImportEnd = Struct->ImportText(*Text, Imported.GetData(), nullptr, PPF_None, nullptr, TEXT("UserPoint"));
	ASSERT_NE(ImportEnd, nullptr);
	EXPECT_EQ(*ImportEnd, 0);
	EXPECT_TRUE(Struct->CompareScriptStruct(Imported.GetData(), Value.GetData(), PPF_None));
}

TEST(RuntimeTypes, ClassesDeriveFromNativeOnesAndStartFromTheirDefaultObject)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Tests/UserClass"));
	// The class is rooted at creation so that collections during the test keep it, until it is
	// removed from the root at the end.
	UClass* Class = NewObject<UClass>(Package, TEXT("UserFixture_C"), RF_Public | RF_MarkAsRootSet);
	Class->SetSuperStruct(UReflectionFixture::StaticClass());
	FStrProperty* Note = AddProperty<FStrProperty>(Class, TEXT("Note"));
	FArrayProperty* Extra = AddProperty<FArrayProperty>(Class, TEXT("Extra"));
	FObjectProperty* ExtraInner = new FObjectProperty(Extra, TEXT("Extra"), RF_Public);
	ExtraInner->PropertyClass = UObject::StaticClass();
	Extra->AddCppProperty(ExtraInner);
	// Bind is expected to take the parent's constructor, and StaticLink places the added
	// properties after the parent's native size.
	Class->Bind();
	Class->StaticLink(true);
	EXPECT_GE(Note->GetOffset_ForInternal(), (int32)sizeof(UReflectionFixture));
	EXPECT_FALSE(Class->IsNative());
	EXPECT_EQ(Class->ClassConstructor, UReflectionFixture::StaticClass()->ClassConstructor);

	// Values set on the default object, both the added Note and the native IntValue, are expected
	// to reach each new instance, while StringValue keeps the fixture's own "Hello".
	UObject* Default = Class->GetDefaultObject();
	ASSERT_NE(Default, nullptr);
	Note->SetPropertyValue_InContainer(Default, TEXT("from the default object"));
	static_cast<UReflectionFixture*>(Default)->IntValue = 99;

	UReflectionFixture* Object = Cast<UReflectionFixture>(NewObject<UObject>(Package, Class, TEXT("Instance")));
	ASSERT_NE(Object, nullptr);
	EXPECT_EQ(Object->GetClass(), Class);
	EXPECT_EQ(Note->GetPropertyValue_InContainer(Object), FString(TEXT("from the default object")));
	EXPECT_EQ(Object->IntValue, 99);
	EXPECT_EQ(Object->StringValue, FString(TEXT("Hello")));

	// Kept is reachable only through the Extra element of Object, so surviving the collection
	// shows the collector follows the array property added at run time.
	UObject* Kept = NewObject<UReflectionFixture>();
	FScriptArrayHelper_InContainer(Extra, Object).AddValue();
	*(UObject**)FScriptArrayHelper_InContainer(Extra, Object).GetRawPtr(0) = Kept;
	Object->AddToRoot();
	CollectGarbage();
	EXPECT_TRUE(IsValid(Kept)) << "reached through a property of the class made at run time";
	EXPECT_EQ(FindObject<UObject>(Package, TEXT("Instance")), Object);

	// Weak pointers watch both objects without keeping them alive; once unrooted, the object and
	// then its class are expected to be collected.
	TWeakObjectPtr<UObject> WeakObject(Object);
	TWeakObjectPtr<UClass> WeakClass(Class);
	Object->RemoveFromRoot();
	Class->RemoveFromRoot();
	CollectGarbage();
	EXPECT_FALSE(WeakObject.IsValid());
	EXPECT_FALSE(WeakClass.IsValid()) << "a class made at run time goes with its last object";
}
