/*
 * Checks, against the reflection fixture types, that each declared member gets the expected
 * property kind, C++ type text, flags, metadata, layout and value access. Properties are looked up
 * by name with FixtureProperty and cast with CastField to the kind a check needs; in the cast test
 * a null result is itself an expected outcome. Value tests create fresh objects with NewObject,
 * write through the property and read the native member, or the reverse, so both sides must agree
 * on offsets and bit masks. PropertyNames records field-iterator order for the walk test.
 */
#include "ReflectionFixtureHelpers.h"
#include "UObject/UnrealType.h"
#include <gtest/gtest.h>

namespace
{
	// Collects property names in iteration order; by default super-class and deprecated properties
	// are both included, so callers pass the exclude flags to check that each filter removes its
	// members.
	TArray<FString> PropertyNames(const UStruct* Struct, EFieldIteratorFlags::SuperClassFlags Super = EFieldIteratorFlags::IncludeSuper,
		EFieldIteratorFlags::DeprecatedPropertyFlags Deprecated = EFieldIteratorFlags::IncludeDeprecated)
	{
		TArray<FString> Names;
		for (TFieldIterator<FProperty> It(Struct, Super, Deprecated); It; ++It) { Names.Add(It->GetName()); }
		return Names;
	}
}

TEST(Property, KindsOfTheDeclaredTypes)
{
	// Each case names a fixture member, the class name of the property that reflects it, and the
	// full C++ type text GetFullCPPType should give for it.
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* FieldClass;
		const TCHAR* CppType;
	};
	// Several cases share a property class: FVector, FRotator and FSoftObjectPath all reflect as
	// StructProperty, and both TSubclassOf and a raw UClass* as ClassProperty, so the CppType
	// column is what tells them apart.
	const FCase Cases[] = {
		{ TEXT("bFirstFlag"), TEXT("BoolProperty"), TEXT("bool") },
		{ TEXT("IntValue"), TEXT("IntProperty"), TEXT("int32") },
		{ TEXT("BigValue"), TEXT("Int64Property"), TEXT("int64") },
		{ TEXT("ByteValue"), TEXT("ByteProperty"), TEXT("uint8") },
		{ TEXT("StringValue"), TEXT("StrProperty"), TEXT("FString") },
		{ TEXT("NameValue"), TEXT("NameProperty"), TEXT("FName") },
		{ TEXT("TextValue"), TEXT("TextProperty"), TEXT("FText") },
		{ TEXT("ObjectValue"), TEXT("ObjectProperty"), TEXT("UObject*") },
		{ TEXT("FloatValue"), TEXT("FloatProperty"), TEXT("float") },
		{ TEXT("DoubleValue"), TEXT("DoubleProperty"), TEXT("double") },
		{ TEXT("VectorValue"), TEXT("StructProperty"), TEXT("FVector") },
		{ TEXT("RotatorValue"), TEXT("StructProperty"), TEXT("FRotator") },
		{ TEXT("ColorValue"), TEXT("EnumProperty"), TEXT("EFixtureColor") },
		{ TEXT("Names"), TEXT("ArrayProperty"), TEXT("TArray<FString>") },
		{ TEXT("Counts"), TEXT("MapProperty"), TEXT("TMap<FString, int32>") },
		{ TEXT("Tags"), TEXT("SetProperty"), TEXT("TSet<FName>") },
		{ TEXT("Points"), TEXT("ArrayProperty"), TEXT("TArray<FFixturePoint>") },
		{ TEXT("FixtureClass"), TEXT("ClassProperty"), TEXT("TSubclassOf<UReflectionFixtureBase>") },
		{ TEXT("AnyClass"), TEXT("ClassProperty"), TEXT("UClass*") },
		{ TEXT("SoftValue"), TEXT("SoftObjectProperty"), TEXT("TSoftObjectPtr<UObject>") },
		{ TEXT("WeakValue"), TEXT("WeakObjectProperty"), TEXT("TWeakObjectPtr<UObject>") },
		{ TEXT("SoftPath"), TEXT("StructProperty"), TEXT("FSoftObjectPath") },
	};
	for (const FCase& Case : Cases)
	{
		FProperty* Property = FixtureProperty(Case.Property);
		// ASSERT ends the test at the first member not found, since the checks after it would
		// dereference null.
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(Property->GetClass()->GetName(), FString(Case.FieldClass)) << Case.Property;
		EXPECT_EQ(GetFullCPPType(Property), FString(Case.CppType)) << Case.Property;
	}
	// A container's own type text is its bare name, its element types the extended text.
	for (const TCHAR* Name : { TEXT("Names"), TEXT("Counts"), TEXT("Tags") })
	{
		FString Extended;
		// Both calls must return the same bare name; passing the out string adds the element-type
		// text there, which for Counts starts with the bracket before the key and value types.
		const FString Bare = FixtureProperty(Name)->GetCPPType(&Extended);
		EXPECT_EQ(FixtureProperty(Name)->GetCPPType(), Bare);
		EXPECT_TRUE(Bare == TEXT("TArray") || Bare == TEXT("TMap") || Bare == TEXT("TSet")) << Bare.ToStd();
		EXPECT_TRUE(Extended.StartsWith(TEXT("<"))) << Extended.ToStd();
	}
	// Beyond its kind, each property carries its target type: the struct for a struct property,
	// the referenced class for object properties, and for a class property UClass as PropertyClass
	// plus the TSubclassOf bound as MetaClass.
	EXPECT_EQ(CastField<FStructProperty>(FixtureProperty(TEXT("VectorValue")))->Struct, TBaseStructure<FVector>::Get());
	EXPECT_EQ(CastField<FObjectPropertyBase>(FixtureProperty(TEXT("ObjectValue")))->PropertyClass, UObject::StaticClass());
	FClassProperty* ClassProperty = CastField<FClassProperty>(FixtureProperty(TEXT("FixtureClass")));
	EXPECT_EQ(ClassProperty->PropertyClass, UClass::StaticClass());
	EXPECT_EQ(ClassProperty->MetaClass, UReflectionFixtureBase::StaticClass());
	// An enum property keeps a separate underlying property for its storage; for EFixtureColor
	// that is a byte property.
	EXPECT_EQ(CastField<FEnumProperty>(FixtureProperty(TEXT("ColorValue")))->GetUnderlyingProperty()->GetClass(), FByteProperty::StaticClass());
	// A map property holds its key and value as separate inner properties, a string key and an int
	// value for TMap<FString, int32>.
	FMapProperty* Map = CastField<FMapProperty>(FixtureProperty(TEXT("Counts")));
	EXPECT_TRUE(Map->KeyProp->IsA<FStrProperty>());
	EXPECT_TRUE(Map->ValueProp->IsA<FIntProperty>());
}

TEST(Property, CastsFollowTheKindHierarchy)
{
	// FixtureClass reflects as a class property, which these casts show to be a kind of object
	// property and so of FObjectPropertyBase, but not a struct property.
	FProperty* Class = FixtureProperty(TEXT("FixtureClass"));
	EXPECT_NE(CastField<FObjectProperty>(Class), nullptr);
	EXPECT_NE(CastField<FObjectPropertyBase>(Class), nullptr);
	EXPECT_EQ(CastField<FStructProperty>(Class), nullptr);
	EXPECT_NE(CastField<FNumericProperty>(FixtureProperty(TEXT("IntValue"))), nullptr);
	// A bool is not numeric, and a float property does not cast to the double kind: casts follow
	// the class hierarchy, not whether values convert.
	EXPECT_EQ(CastField<FNumericProperty>(FixtureProperty(TEXT("bNativeFlag"))), nullptr);
	EXPECT_EQ(CastField<FDoubleProperty>(FixtureProperty(TEXT("FloatValue"))), nullptr);
	EXPECT_NE(CastField<FObjectPropertyBase>(FixtureProperty(TEXT("SoftValue"))), nullptr);
	// The field class carries cast flags for its kind, and its super-class link shows the same
	// hierarchy the casts follow.
	EXPECT_TRUE(FixtureProperty(TEXT("IntValue"))->GetClass()->HasAnyCastFlags(CASTCLASS_FIntProperty));
	EXPECT_EQ(FIntProperty::StaticClass()->GetSuperClass(), FNumericProperty::StaticClass());
	// Construct builds a free-standing field of the given field class, with the fixture class as
	// its owner argument; the test deletes it itself after the cast check.
	FField* Made = FStrProperty::StaticClass()->Construct(UReflectionFixture::StaticClass(), TEXT("Made"));
	EXPECT_NE(CastField<FStrProperty>(Made), nullptr);
	delete Made;
}

TEST(Property, WalkTakesOwnPropertiesFirstThenEachSuperClass)
{
	// The fixture's own properties come first in declaration order and the base class's last, so
	// checking the first two and last two names pins both ends without fixing the count between.
	const TArray<FString> Names = PropertyNames(UReflectionFixture::StaticClass());
	ASSERT_GE(Names.Num(), 4);
	EXPECT_EQ(Names[0], FString(TEXT("bFirstFlag")));
	EXPECT_EQ(Names[1], FString(TEXT("bSecondFlag")));
	EXPECT_EQ(Names.Last(1), FString(TEXT("BaseValue")));
	EXPECT_EQ(Names.Last(0), FString(TEXT("bBaseFlag")));
	EXPECT_TRUE(Names.Contains(TEXT("OldValue_DEPRECATED")));
	EXPECT_FALSE(PropertyNames(UReflectionFixture::StaticClass(), EFieldIteratorFlags::IncludeSuper, EFieldIteratorFlags::ExcludeDeprecated).Contains(TEXT("OldValue_DEPRECATED")));
	EXPECT_FALSE(PropertyNames(UReflectionFixture::StaticClass(), EFieldIteratorFlags::ExcludeSuper).Contains(TEXT("BaseValue")));
	// A struct walks the same way; FVector yields exactly X, Y and Z.
	EXPECT_EQ(PropertyNames(TBaseStructure<FVector>::Get()), TArray<FString>({ TEXT("X"), TEXT("Y"), TEXT("Z") }));

	TArray<FString> Functions;
	// Function iteration uses the same iterator over UFunction and must list the fixture's four
	// functions in this order.
	for (TFieldIterator<UFunction> It(UReflectionFixture::StaticClass()); It; ++It) { Functions.Add(It->GetName()); }
	EXPECT_EQ(Functions, TArray<FString>({ TEXT("GetIntValue"), TEXT("SetIntValue"), TEXT("ReceiveInfos"), TEXT("SetFromConsole") }));
}

TEST(Property, FlagsFromSpecifiersAndNames)
{
	// Every Present flag must be set (HasAllPropertyFlags) and every Absent flag clear
	// (HasAnyPropertyFlags false), so one case checks both a specifier's effects and that
	// unrelated flags stay off.
	struct FCase
	{
		const TCHAR* Property;
		uint64 Present;
		uint64 Absent;
	};
	// E.g. BaseValue is visible to blueprints and read-only there yet still editable, while
	// BigValue is editable only as a constant and hidden from blueprints.
	const FCase Cases[] = {
		{ TEXT("IntValue"), CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic, CPF_BlueprintReadOnly | CPF_Transient },
		{ TEXT("BaseValue"), CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, CPF_EditConst },
		{ TEXT("BigValue"), CPF_Edit | CPF_EditConst, CPF_BlueprintVisible },
		{ TEXT("FloatValue"), CPF_Transient, CPF_Edit },
		{ TEXT("OldValue_DEPRECATED"), CPF_Deprecated, CPF_Edit },
		{ TEXT("StringValue"), CPF_Edit | CPF_BlueprintVisible, CPF_Deprecated },
	};
	for (const FCase& Case : Cases)
	{
		FProperty* Property = FixtureProperty(Case.Property);
		EXPECT_TRUE(Property->HasAllPropertyFlags(Case.Present)) << Case.Property;
		EXPECT_FALSE(Property->HasAnyPropertyFlags(Case.Absent)) << Case.Property;
	}
	FProperty* Deprecated = FixtureProperty(TEXT("OldValue_DEPRECATED"));
	// Deprecation also leaves metadata: DeprecatedProperty set to true plus the message text.
	EXPECT_EQ(Deprecated->GetMetaData(TEXT("DeprecatedProperty")), FString(TEXT("true")));
	EXPECT_EQ(Deprecated->GetMetaData(TEXT("DeprecationMessage")), FString(TEXT("Use IntValue")));
	EXPECT_EQ(FixtureProperty(TEXT("IntValue"))->GetMetaData(TEXT("Category")), FString(TEXT("Fixture")));
	// Tooltip and display text come back as FText; the display name differs from the member name,
	// bFirstFlag showing as First Flag.
	EXPECT_EQ(FixtureProperty(TEXT("IntValue"))->GetToolTipText().ToString(), FString(TEXT("A whole number.")));
	// NameValue has no Category, so HasMetaData must be false rather than reporting an empty
	// value.
	EXPECT_FALSE(FixtureProperty(TEXT("NameValue"))->HasMetaData(TEXT("Category")));
	EXPECT_EQ(FixtureProperty(TEXT("bFirstFlag"))->GetDisplayNameText().ToString(), FString(TEXT("First Flag")));
}

TEST(Property, OffsetsSizesAndStaticArrays)
{
	UReflectionFixture* Object = NewObject<UReflectionFixture>();
	// ContainerPtrToValuePtr turns the object address into the member's address and must land
	// exactly on the native field.
	EXPECT_EQ(FixtureProperty(TEXT("IntValue"))->ContainerPtrToValuePtr<int32>(Object), &Object->IntValue);
	EXPECT_EQ(FixtureProperty(TEXT("StringValue"))->ElementSize, (int32)sizeof(FString));
	FProperty* Triple = FixtureProperty(TEXT("Triple"));
	EXPECT_EQ(Triple->ArrayDim, 3);
	// GetSize covers the whole static array: ArrayDim 3 times a 4-byte element gives 12.
	EXPECT_EQ(Triple->GetSize(), 3 * (int32)sizeof(int32));
	// The last argument is the static-array index, so this writes Triple[2].
	CastField<FIntProperty>(Triple)->SetPropertyValue_InContainer(Object, 9, 2);
	EXPECT_EQ(Object->Triple[2], 9);
	// The class's property size must equal the native sizeof, so reflection and C++ agree on the
	// full layout.
	EXPECT_EQ(UReflectionFixture::StaticClass()->GetPropertiesSize(), (int32)sizeof(UReflectionFixture));
}

TEST(Property, BitfieldBoolsChangeOnlyTheirOwnBit)
{
	FBoolProperty* First = CastField<FBoolProperty>(FixtureProperty(TEXT("bFirstFlag")));
	FBoolProperty* Second = CastField<FBoolProperty>(FixtureProperty(TEXT("bSecondFlag")));
	FBoolProperty* Third = CastField<FBoolProperty>(FixtureProperty(TEXT("bThirdFlag")));
	FBoolProperty* Native = CastField<FBoolProperty>(FixtureProperty(TEXT("bNativeFlag")));
	ASSERT_TRUE(First && Second && Third && Native);
	EXPECT_FALSE(First->IsNativeBool());
	// The three bitfield flags share one storage offset and differ only in their masks: 0x1, 0x2
	// and 0x4 for first, second and third.
	EXPECT_EQ(First->GetOffset_ForInternal(), Second->GetOffset_ForInternal());
	EXPECT_EQ(First->GetByteOffset(), 0);
	EXPECT_EQ(First->GetByteMask(), 0x1);
	EXPECT_EQ(Second->GetByteMask(), 0x2);
	EXPECT_EQ(Third->GetFieldMask(), 0x4);
	// A native bool takes a whole byte: field mask 0xff covers it, while byte mask 0x1 is the
	// value written for true.
	EXPECT_TRUE(Native->IsNativeBool());
	EXPECT_EQ(Native->GetFieldMask(), 0xff);
	EXPECT_EQ(Native->GetByteMask(), 0x1);

	UReflectionFixture* Object = NewObject<UReflectionFixture>();
	// First and third are set natively beforehand so that writing second through the property can
	// be seen to leave its neighbours in the same byte unchanged.
	Object->bFirstFlag = 1;
	Object->bThirdFlag = 1;
	Second->SetPropertyValue_InContainer(Object, true);
	EXPECT_EQ(Object->bFirstFlag, 1);
	EXPECT_EQ(Object->bSecondFlag, 1);
	EXPECT_EQ(Object->bThirdFlag, 1);
	// Clearing first must clear just bit 0x1 and keep second set.
	First->SetPropertyValue_InContainer(Object, false);
	EXPECT_EQ(Object->bFirstFlag, 0);
	EXPECT_EQ(Object->bSecondFlag, 1);
	EXPECT_TRUE(Third->GetPropertyValue_InContainer(Object));
	EXPECT_FALSE(First->GetPropertyValue_InContainer(Object));
	Native->SetPropertyValue_InContainer(Object, true);
	EXPECT_TRUE(Object->bNativeFlag);
	// A copy of a bitfield value moves only that bit.
	UReflectionFixture* Target = NewObject<UReflectionFixture>();
	// Target's first flag is set beforehand so the copy of second from Object can be seen not to
	// clear it.
	Target->bFirstFlag = 1;
	Second->CopyCompleteValue_InContainer(Target, Object);
	EXPECT_EQ(Target->bFirstFlag, 1);
	EXPECT_EQ(Target->bSecondFlag, 1);
}

TEST(Property, TypedAndNumericAccess)
{
	UReflectionFixture* Object = NewObject<UReflectionFixture>();
	CastField<FStrProperty>(FixtureProperty(TEXT("StringValue")))->SetPropertyValue_InContainer(Object, TEXT("Changed"));
	EXPECT_EQ(Object->StringValue, FString(TEXT("Changed")));
	FNumericProperty* Int = CastField<FNumericProperty>(FixtureProperty(TEXT("IntValue")));
	// SetIntPropertyValue takes an int64 whatever the property's width; -17 fits an int32 and is
	// stored as is.
	Int->SetIntPropertyValue(Int->ContainerPtrToValuePtr<void>(Object), (int64)-17);
	EXPECT_EQ(Object->IntValue, -17);
	// CanHoldSignedValue is a range check: MAX_int32 fits an int property and one more does not,
	// and a byte property takes no negative value.
	EXPECT_TRUE(Int->CanHoldSignedValue(MAX_int32));
	EXPECT_FALSE(Int->CanHoldSignedValue((int64)MAX_int32 + 1));
	EXPECT_FALSE(CastField<FNumericProperty>(FixtureProperty(TEXT("ByteValue")))->CanHoldSignedValue(-1));
	FNumericProperty* Double = CastField<FNumericProperty>(FixtureProperty(TEXT("DoubleValue")));
	EXPECT_TRUE(Double->IsFloatingPoint());
	// DoubleValue is not written in this test, so 2.25 is the value a new fixture object starts
	// with.
	EXPECT_DOUBLE_EQ(Double->GetFloatingPointPropertyValue(Double->ContainerPtrToValuePtr<void>(Object)), 2.25);
	FObjectPropertyBase* Reference = CastField<FObjectPropertyBase>(FixtureProperty(TEXT("FixtureClass")));
	// For a class property with MetaClass UReflectionFixtureBase, the fixture class is accepted
	// and the library class refused.
	EXPECT_TRUE(Reference->AllowObjectValue(UReflectionFixture::StaticClass()));
	EXPECT_FALSE(Reference->AllowObjectValue(UReflectionFixtureLibrary::StaticClass()));
	// Null is an allowed value for an object property.
	EXPECT_TRUE(CastField<FObjectPropertyBase>(FixtureProperty(TEXT("ObjectValue")))->AllowObjectValue(nullptr));
}

TEST(Property, ContainerHelpersReachNativeContainers)
{
	UReflectionFixture* Object = NewObject<UReflectionFixture>();
	Object->Names = { TEXT("a"), TEXT("b") };
	// The _InContainer helpers take the object and reach its native container through the
	// property, so each edit shows up directly in Object->Names.
	FScriptArrayHelper_InContainer Names(CastField<FArrayProperty>(FixtureProperty(TEXT("Names"))), Object);
	EXPECT_EQ(Names.Num(), 2);
	EXPECT_EQ(*(FString*)Names.GetRawPtr(1), FString(TEXT("b")));
	*(FString*)Names.GetRawPtr(Names.AddValue()) = TEXT("c");
	// With a, b, c present, inserting a default at 0 gives "", a, b, c, and removing index 1 drops
	// a, leaving "", b, c.
	Names.InsertValues(0);
	Names.RemoveValues(1);
	EXPECT_EQ(Object->Names, TArray<FString>({ TEXT(""), TEXT("b"), TEXT("c") }));

	FMapProperty* CountsProperty = CastField<FMapProperty>(FixtureProperty(TEXT("Counts")));
	FScriptMapHelper_InContainer Counts(CountsProperty, Object);
	FString Key = TEXT("x");
	int32 Value = 3;
	// AddPair returns the pair's index; adding x again only replaces the value, so it stays at 0
	// and FindRef sees 4.
	EXPECT_EQ(Counts.AddPair(&Key, &Value), 0);
	Value = 4;
	EXPECT_EQ(Counts.AddPair(&Key, &Value), 0) << "an equal key keeps its slot";
	Key = TEXT("y");
	Counts.AddPair(&Key, &Value);
	EXPECT_EQ(Object->Counts.FindRef(TEXT("x")), 4);
	// y was added second and so sits at index 1, which FindMapIndexWithKey also returns.
	EXPECT_EQ(*(FString*)Counts.GetKeyPtr(1), FString(TEXT("y")));
	EXPECT_EQ(Counts.FindMapIndexWithKey(&Key), 1);
	EXPECT_TRUE(Counts.RemovePair(&Key));
	EXPECT_EQ(Object->Counts.Num(), 1);

	FScriptSetHelper_InContainer Tags(CastField<FSetProperty>(FixtureProperty(TEXT("Tags"))), Object);
	FName Tag(TEXT("Red"));
	// Adding the same name twice returns the existing index 0; the lookup with lower-case red
	// still succeeds because FName comparison ignores case.
	EXPECT_EQ(Tags.AddElement(&Tag), 0);
	EXPECT_EQ(Tags.AddElement(&Tag), 0);
	EXPECT_TRUE(Object->Tags.Contains(TEXT("red")));
	Tags.EmptyElements();
	EXPECT_EQ(Object->Tags.Num(), 0);
}

TEST(Property, StructAndEnumRegistration)
{
	UScriptStruct* Point = FFixturePoint::StaticStruct();
	ASSERT_NE(Point, nullptr);
	EXPECT_EQ(Point->GetName(), FString(TEXT("FixturePoint")));
	EXPECT_EQ(Point->GetStructureSize(), (int32)sizeof(FFixturePoint));
	EXPECT_EQ(Point->GetMetaData(TEXT("BlueprintType")), FString(TEXT("true")));
	EXPECT_EQ(Point->GetMetaData(TEXT("ToolTip")), FString(TEXT("A point that a fixture object can hold.")));
	EXPECT_EQ(TBaseStructure<FRotator>::Get()->GetName(), FString(TEXT("Rotator")));
	EXPECT_EQ(TBaseStructure<FLinearColor>::Get()->GetStructureSize(), (int32)sizeof(FLinearColor));
	// These engine base structures are expected to live in the /Script/CoreUObject package,
	// checked through their outer.
	for (UScriptStruct* Struct : { TBaseStructure<FVector2D>::Get(), TBaseStructure<FColor>::Get(), TBaseStructure<FGuid>::Get(), TBaseStructure<FSoftObjectPath>::Get() })
	{
		EXPECT_EQ(Struct->GetOuter(), (UObject*)FindPackage(nullptr, TEXT("/Script/CoreUObject")));
	}

	UEnum* Enum = StaticEnum<EFixtureColor>();
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetName(), FString(TEXT("EFixtureColor")));
	// Four entries: the three declared values plus the generated _MAX, whose value 6 is one past
	// the largest, Blue at 5.
	EXPECT_EQ(Enum->NumEnums(), 4) << "with the added _MAX entry";
	// Names by index carry the enum-class scope, while GetNameStringByValue and GetValueAsString
	// give the short form; lookup by name string accepts both forms and returns INDEX_NONE for an
	// unknown name.
	EXPECT_EQ(Enum->GetNameByIndex(0), FName(TEXT("EFixtureColor::Red")));
	EXPECT_EQ(Enum->GetNameStringByIndex(3), FString(TEXT("EFixtureColor_MAX")));
	EXPECT_EQ(Enum->GetValueByIndex(3), 6);
	EXPECT_EQ(Enum->GetNameStringByValue(5), FString(TEXT("Blue")));
	EXPECT_EQ(Enum->GetValueByNameString(TEXT("Green")), 1);
	EXPECT_EQ(Enum->GetValueByNameString(TEXT("EFixtureColor::Blue")), 5);
	EXPECT_EQ(Enum->GetValueByNameString(TEXT("Purple")), INDEX_NONE);
	// Red's display text differs from its name, while Green's display text is its name.
	EXPECT_EQ(Enum->GetDisplayNameTextByValue(0).ToString(), FString(TEXT("Bright Red")));
	EXPECT_EQ(Enum->GetDisplayNameTextByValue(1).ToString(), FString(TEXT("Green")));
	// GetMetaData with an index reads per-entry metadata, here the tooltip of entry 1, Green.
	EXPECT_EQ(Enum->GetMetaData(TEXT("ToolTip"), 1), FString(TEXT("The colour of grass.")));
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::EnumClass);
	EXPECT_EQ(UEnum::GetValueAsString(EFixtureColor::Blue), FString(TEXT("Blue")));
}
