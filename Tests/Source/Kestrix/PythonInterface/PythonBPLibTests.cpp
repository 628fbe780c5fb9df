/*
 * Tests the library's reflection-based property getters and setters against the fixture object,
 * along with the object flag helpers, resource size, soft object path and GUID helpers, and the
 * string array setter. Failures are checked through the VadadiDO log lines, which PluginLines
 * gathers in order. NotFound and KindMismatch build the two warning texts that the property
 * helpers emit. The last test checks the reflected library class itself: its base class, package,
 * function flags and metadata.
 */
#include "PythonInterface/PythonBPLib.h"
#include "PythonInterface/PropertyByName.h"
#include "TestStrings.h"
#include "PythonBPLibFixture.h"
#include "UObject/UnrealType.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>
#include <limits>

namespace
{
	// Each test gets a new fixture object kept in the root set, so a collection cannot free it
	// during the test; TearDown releases it again.
	class PythonBPLibTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Object = NewObject<UKestrixFixtureObject>();
			Object->AddToRoot();
		}

		void TearDown() override
		{
			Object->RemoveFromRoot();
		}

		// The plug-in's lines as "Verbosity: text", in order.
		TArray<FString> PluginLines() const
		{
			TArray<FString> Lines;
			for (const FTestLogCapture::FLine& Line : Log.Lines)
			{
				// Only the VadadiDO category counts, so other engine output does not disturb the
				// comparisons.
				if (Line.Category.Equals(TEXT("VadadiDO")))
				{
					// For example, a Warning whose text is "Property: Count is not match the type"
					// becomes "Warning: Property: Count is not match the type".
					Lines.Add(FString(ToString(Line.Verbosity)) + TEXT(": ") + Line.Text);
				}
			}
			return Lines;
		}

		UKestrixFixtureObject* Object = nullptr;
		FTestLogCapture Log;
	};

	const FString NotFound(const TCHAR* Name)
	{
		// This same not-found wording is expected from every getter and setter in these tests,
		// whatever the property's kind.
		return FString::Printf(TEXT("Warning: Cant't find bool Property by Name: %s"), Name);
	}

	const FString KindMismatch(const TCHAR* Name)
	{
		return FString::Printf(TEXT("Warning: Property: %s is not match the type"), Name);
	}
}

TEST_F(PythonBPLibTest, TextLookupIgnoresCaseAndFindsSuperClassAndDeprecatedProperties)
{
	// Lookup ignores case and walks up to the super class: BASECOUNT is found on
	// UKestrixFixtureBase, and the deprecated property is found by its full name including the
	// suffix.
	EXPECT_EQ(UPythonBPLib::GetIntProperty(Object, TEXT("count")), 7);
	EXPECT_EQ(UPythonBPLib::GetIntProperty(Object, TEXT("BASECOUNT")), 3);
	EXPECT_EQ(UPythonBPLib::GetIntProperty(Object, TEXT("oldcount_deprecated")), 5);
	EXPECT_EQ(UPythonBPLib::GetStringProperty(Object, TEXT("LaBeL")), TEXT("Hello"));
	EXPECT_TRUE(UPythonBPLib::GetBoolProperty(Object, TEXT("BFIRSTFLAG")));
	EXPECT_EQ(UPythonBPLib::GetVectorProperty(Object, TEXT("location")), FVector(1.0, 2.0, 3.0));
	// AnyObject starts out null, so null here is its value and not a failure; no line is logged.
	EXPECT_EQ(UPythonBPLib::GetObjectProperty(Object, TEXT("anyobject")), nullptr);

	const FProperty* Inherited = FindPropertyByNameIgnoreCase(Object->GetClass(), TEXT("basecount"));
	ASSERT_NE(Inherited, nullptr);
	EXPECT_EQ(Inherited->GetOwnerClass(), UKestrixFixtureBase::StaticClass());
	// A null class gives a null property instead of failing.
	EXPECT_EQ(FindPropertyByNameIgnoreCase(nullptr, TEXT("Count")), nullptr);
	EXPECT_TRUE(PluginLines().IsEmpty());
}

TEST_F(PythonBPLibTest, GettersOnAMissingNameOrNullObjectWarnWithTheNameAsGivenAndReturnTheirFailureValue)
{
	EXPECT_FALSE(UPythonBPLib::GetBoolProperty(Object, TEXT("Missing")));
	// Each getter's failure value is different: false, -1, an empty string, null, and the zero
	// vector. Each one warns with the name exactly as it was passed.
	EXPECT_EQ(UPythonBPLib::GetIntProperty(Object, TEXT("missing Int")), -1);
	EXPECT_EQ(UPythonBPLib::GetStringProperty(Object, TEXT("NoString")), TEXT(""));
	EXPECT_EQ(UPythonBPLib::GetObjectProperty(Object, TEXT("NoObject")), nullptr);
	EXPECT_EQ(UPythonBPLib::GetVectorProperty(Object, TEXT("NoVector")), FVector::ZeroVector);
	// A null object gives the same not-found warning, naming the requested property; "None" is
	// treated like any unknown name.
	EXPECT_EQ(UPythonBPLib::GetIntProperty(nullptr, TEXT("Count")), -1);
	EXPECT_EQ(UPythonBPLib::GetIntProperty(Object, TEXT("None")), -1);

	EXPECT_EQ(PluginLines(), TArray<FString>({ NotFound(TEXT("Missing")), NotFound(TEXT("missing Int")), NotFound(TEXT("NoString")),
								 NotFound(TEXT("NoObject")), NotFound(TEXT("NoVector")), NotFound(TEXT("Count")), NotFound(TEXT("None")) }));
}

TEST_F(PythonBPLibTest, GettersRefuseAPropertyOfAnotherKindWithTheMismatchWarning)
{
	EXPECT_EQ(UPythonBPLib::GetStringProperty(Object, TEXT("Count")), TEXT(""));
	EXPECT_EQ(UPythonBPLib::GetIntProperty(Object, TEXT("Label")), -1);
	EXPECT_FALSE(UPythonBPLib::GetBoolProperty(Object, TEXT("Count")));
	EXPECT_EQ(UPythonBPLib::GetObjectProperty(Object, TEXT("Label")), nullptr);
	// Rotation is a rotator and Precise is a double, so neither is accepted as a vector; Names is
	// an array, so it is not accepted as an int.
	EXPECT_EQ(UPythonBPLib::GetVectorProperty(Object, TEXT("Rotation")), FVector::ZeroVector);
	EXPECT_EQ(UPythonBPLib::GetVectorProperty(Object, TEXT("Precise")), FVector::ZeroVector);
	EXPECT_EQ(UPythonBPLib::GetIntProperty(Object, TEXT("Names")), -1);

	EXPECT_EQ(PluginLines(), TArray<FString>({ KindMismatch(TEXT("Count")), KindMismatch(TEXT("Label")), KindMismatch(TEXT("Count")),
								 KindMismatch(TEXT("Label")), KindMismatch(TEXT("Rotation")), KindMismatch(TEXT("Precise")), KindMismatch(TEXT("Names")) }));
}

TEST_F(PythonBPLibTest, SettersWriteTheirKindSilentlyAndRefuseOtherKindsKeepingTheValue)
{
	UKestrixFixtureObject* Other = NewObject<UKestrixFixtureObject>();
	EXPECT_TRUE(UPythonBPLib::SetIntProperty(Object, TEXT("count"), 11));
	EXPECT_TRUE(UPythonBPLib::SetIntProperty(Object, TEXT("BaseCount"), -4));
	EXPECT_TRUE(UPythonBPLib::SetStringProperty(Object, TEXT("LABEL"), TEXT("World")));
	EXPECT_TRUE(UPythonBPLib::SetObjectProperty(Object, TEXT("AnyObject"), Other));
	EXPECT_EQ(Object->Count, 11);
	EXPECT_EQ(Object->BaseCount, -4);
	EXPECT_EQ(Object->Label, TEXT("World"));
	EXPECT_EQ(Object->AnyObject, Other);
	EXPECT_EQ(UPythonBPLib::GetObjectProperty(Object, TEXT("AnyObject")), Other);
	EXPECT_TRUE(PluginLines().IsEmpty());

	// Each refused write keeps the old value. A wrong kind logs KindMismatch, while a missing name
	// or a null object logs NotFound with the given name.
	EXPECT_FALSE(UPythonBPLib::SetIntProperty(Object, TEXT("Label"), 3));
	EXPECT_FALSE(UPythonBPLib::SetBoolProperty(Object, TEXT("Count"), true));
	EXPECT_FALSE(UPythonBPLib::SetStringProperty(Object, TEXT("Count"), TEXT("12")));
	EXPECT_FALSE(UPythonBPLib::SetObjectProperty(Object, TEXT("Label"), Other));
	EXPECT_FALSE(UPythonBPLib::SetIntProperty(Object, TEXT("Missing"), 1));
	EXPECT_FALSE(UPythonBPLib::SetStringProperty(nullptr, TEXT("Label"), TEXT("x")));
	EXPECT_EQ(Object->Label, TEXT("World"));
	EXPECT_EQ(Object->Count, 11);
	EXPECT_EQ(PluginLines(), TArray<FString>({ KindMismatch(TEXT("Label")), KindMismatch(TEXT("Count")), KindMismatch(TEXT("Count")),
								 KindMismatch(TEXT("Label")), NotFound(TEXT("Missing")), NotFound(TEXT("Label")) }));
}

TEST_F(PythonBPLibTest, ObjectSetterRefusesAnObjectOutsideThePropertyClassAndAcceptsNull)
{
	UKestrixFixtureTarget* Target = NewObject<UKestrixFixtureTarget>();
	UKestrixFixtureObject* NotATarget = NewObject<UKestrixFixtureObject>();

	EXPECT_TRUE(UPythonBPLib::SetObjectProperty(Object, TEXT("Target"), Target));
	// The Target property's class does not admit a UKestrixFixtureObject, so the write is refused
	// with the mismatch warning and the earlier target stays.
	EXPECT_FALSE(UPythonBPLib::SetObjectProperty(Object, TEXT("Target"), NotATarget));
	EXPECT_EQ(Object->Target, Target);
	EXPECT_EQ(PluginLines(), TArray<FString>({ KindMismatch(TEXT("Target")) }));

	// Null is accepted and clears the property.
	EXPECT_TRUE(UPythonBPLib::SetObjectProperty(Object, TEXT("Target"), nullptr));
	EXPECT_EQ(Object->Target, nullptr);
}

TEST_F(PythonBPLibTest, BitfieldBoolsChangeOnlyTheirOwnBit)
{
	// The starting bits are first set, second clear, third set. Writing the first two while the
	// third keeps its value shows that each write touches only its own bit.
	ASSERT_TRUE(Object->bFirstFlag && !Object->bSecondFlag && Object->bThirdFlag);

	EXPECT_TRUE(UPythonBPLib::SetBoolProperty(Object, TEXT("bSecondFlag"), true));
	EXPECT_TRUE(UPythonBPLib::SetBoolProperty(Object, TEXT("bFirstFlag"), false));

	EXPECT_FALSE(Object->bFirstFlag);
	EXPECT_TRUE(Object->bSecondFlag);
	EXPECT_TRUE(Object->bThirdFlag);
	EXPECT_FALSE(UPythonBPLib::GetBoolProperty(Object, TEXT("bFirstFlag")));
	EXPECT_TRUE(UPythonBPLib::GetBoolProperty(Object, TEXT("bSecondFlag")));
	EXPECT_TRUE(UPythonBPLib::GetBoolProperty(Object, TEXT("bThirdFlag")));
	EXPECT_TRUE(PluginLines().IsEmpty());
}

TEST_F(PythonBPLibTest, FloatFunctionsFindOnlyDoublePropertiesByEngineNameAndNeverLog)
{
	// Only double properties are found, including the inherited BaseScale; Ratio, which is not
	// one, gives -1.
	EXPECT_FLOAT_EQ(UPythonBPLib::GetFloatProperty(Object, TEXT("Precise")), 2.25f);
	EXPECT_FLOAT_EQ(UPythonBPLib::GetFloatProperty(Object, TEXT("BaseScale")), 0.75f);
	EXPECT_EQ(UPythonBPLib::GetFloatProperty(Object, TEXT("Ratio")), -1.0f);
	EXPECT_EQ(UPythonBPLib::GetFloatProperty(Object, TEXT("Missing")), -1.0f);
	// An empty name, "None", an unknown name and a null object all give -1 and, unlike the other
	// getters, log nothing.
	EXPECT_EQ(UPythonBPLib::GetFloatProperty(Object, TEXT("")), -1.0f);
	EXPECT_EQ(UPythonBPLib::GetFloatProperty(Object, TEXT("None")), -1.0f);
	EXPECT_EQ(UPythonBPLib::GetFloatProperty(nullptr, TEXT("Precise")), -1.0f);

	EXPECT_TRUE(UPythonBPLib::SetFloatProperty(Object, TEXT("Precise"), 0.1f));
	// The float is widened into the double property, so it stores (double)0.1f and not 0.1.
	EXPECT_EQ(Object->Precise, (double)0.1f);
	EXPECT_FALSE(UPythonBPLib::SetFloatProperty(Object, TEXT("Ratio"), 3.0f));
	// The refused writes to Ratio and Count leave 0.5 and 7 in place, again without logging.
	EXPECT_EQ(Object->Ratio, 0.5f);
	EXPECT_FALSE(UPythonBPLib::SetFloatProperty(Object, TEXT("Count"), 3.0f));
	EXPECT_FALSE(UPythonBPLib::SetFloatProperty(nullptr, TEXT("Precise"), 3.0f));
	EXPECT_EQ(Object->Count, 7);
	EXPECT_TRUE(PluginLines().IsEmpty());
}

TEST_F(PythonBPLibTest, VectorSetterWritesOnlyVectorStructsAndFailsSilently)
{
	EXPECT_TRUE(UPythonBPLib::SetVectorProperty(Object, TEXT("Location"), FVector(4.0, 5.0, 6.5)));
	EXPECT_EQ(Object->Location, FVector(4.0, 5.0, 6.5));
	EXPECT_EQ(UPythonBPLib::GetVectorProperty(Object, TEXT("Location")), FVector(4.0, 5.0, 6.5));

	// Rotation holds a rotator, so the write is refused and 10, 20, 30 is kept; none of the
	// failures log.
	EXPECT_FALSE(UPythonBPLib::SetVectorProperty(Object, TEXT("Rotation"), FVector(7.0, 8.0, 9.0)));
	EXPECT_EQ(Object->Rotation, FRotator(10.0, 20.0, 30.0));
	EXPECT_FALSE(UPythonBPLib::SetVectorProperty(Object, TEXT("Count"), FVector(7.0, 8.0, 9.0)));
	EXPECT_FALSE(UPythonBPLib::SetVectorProperty(Object, TEXT("Missing"), FVector(7.0, 8.0, 9.0)));
	EXPECT_FALSE(UPythonBPLib::SetVectorProperty(Object, TEXT("None"), FVector(7.0, 8.0, 9.0)));
	EXPECT_FALSE(UPythonBPLib::SetVectorProperty(nullptr, TEXT("Location"), FVector(7.0, 8.0, 9.0)));
	EXPECT_EQ(Object->Count, 7);
	EXPECT_TRUE(PluginLines().IsEmpty());
}

TEST_F(PythonBPLibTest, AllPropertyNamesFollowTheWalkOrderAndMatchFlagsWidenedWithTheirSign)
{
	// Expected order: the fixture class's own properties first, then the two inherited from
	// UKestrixFixtureBase at the end.
	const TArray<FString> All = Strings({ TEXT("bFirstFlag"), TEXT("bSecondFlag"), TEXT("bThirdFlag"), TEXT("Count"), TEXT("Label"),
		TEXT("AnyObject"), TEXT("Target"), TEXT("Ratio"), TEXT("Precise"), TEXT("Location"), TEXT("Rotation"), TEXT("Names"),
		TEXT("Numbers"), TEXT("OldCount_DEPRECATED"), TEXT("BaseCount"), TEXT("BaseScale") });
	EXPECT_EQ(UPythonBPLib::GetAllPropertyNames(UKestrixFixtureObject::StaticClass()), All);
	// A flag mask of 0 matches nothing. The int32 mask is widened with its sign, so the default of
	// -1 sets every bit; int32 min, 0x80000000, becomes 0xFFFFFFFF80000000, which sets bit 31 and
	// every bit above it.
	EXPECT_EQ(UPythonBPLib::GetAllPropertyNames(UKestrixFixtureObject::StaticClass(), 0), TArray<FString>());
	EXPECT_EQ(UPythonBPLib::GetAllPropertyNames(nullptr), TArray<FString>());
	// In the fixture, only Ratio is transient and only OldCount_DEPRECATED is deprecated.
	EXPECT_EQ(UPythonBPLib::GetAllPropertyNames(UKestrixFixtureObject::StaticClass(), (int32)CPF_Transient), Strings({ TEXT("Ratio") }));
	EXPECT_EQ(UPythonBPLib::GetAllPropertyNames(UKestrixFixtureObject::StaticClass(), (int32)CPF_Deprecated), Strings({ TEXT("OldCount_DEPRECATED") }));
	// The sign bit widens into the access-specifier flags that every public member carries.
	EXPECT_EQ(UPythonBPLib::GetAllPropertyNames(UKestrixFixtureObject::StaticClass(), std::numeric_limits<int32>::min()), All);
}

TEST_F(PythonBPLibTest, FlagsAreReadAddedAndClearedOnLiveObjectsOnly)
{
	// A null object gives -1, and the add and clear calls do nothing.
	EXPECT_EQ(UPythonBPLib::GetObjectFlags(nullptr), -1);
	UPythonBPLib::AddFlag(nullptr, RF_Transactional);
	UPythonBPLib::ClearFlag(nullptr, RF_Transactional);

	EXPECT_EQ(UPythonBPLib::GetObjectFlags(Object), (int32)Object->GetFlags());
	UPythonBPLib::AddFlag(Object, RF_Transactional | RF_Standalone);
	EXPECT_TRUE(Object->HasAllFlags(RF_Transactional | RF_Standalone));
	UPythonBPLib::ClearFlag(Object, RF_Standalone);
	EXPECT_EQ(UPythonBPLib::GetObjectFlags(Object) & (RF_Transactional | RF_Standalone), (int32)RF_Transactional);

	// Once RF_PendingKill or RF_Garbage is set, the object counts as dead. GetObjectFlags gives
	// -1, and AddFlag and ClearFlag leave its flags alone, so Standalone is not added and
	// Transactional plus the dead flag are not cleared. The loop removes the dead flag directly so
	// the next round starts with a live object.
	for (const EObjectFlags DeadFlag : { RF_PendingKill, RF_Garbage })
	{
		UPythonBPLib::AddFlag(Object, DeadFlag);
		EXPECT_EQ(UPythonBPLib::GetObjectFlags(Object), -1);
		UPythonBPLib::AddFlag(Object, RF_Standalone);
		UPythonBPLib::ClearFlag(Object, RF_Transactional | DeadFlag);
		EXPECT_FALSE(Object->HasAnyFlags(RF_Standalone));
		EXPECT_TRUE(Object->HasAllFlags(RF_Transactional | DeadFlag));
		Object->ClearFlags(DeadFlag);
	}
	EXPECT_TRUE(PluginLines().IsEmpty());
}

TEST_F(PythonBPLibTest, ResourceSizeIsMinusOneForNullAndClampedToTheLargestInt32)
{
	EXPECT_EQ(UPythonBPLib::GetResourceSize(nullptr, true), -1);

	Object->ExtraResourceBytes = 100;
	// With true, only the object's extra bytes are counted (100). With false, the class's
	// structure size is added on top.
	EXPECT_EQ(UPythonBPLib::GetResourceSize(Object, true), 100);
	EXPECT_EQ(UPythonBPLib::GetResourceSize(Object, false), 100 + UKestrixFixtureObject::StaticClass()->GetStructureSize());

	// 2^32 + 5 bytes: its low 32 bits would claim 5.
	Object->ExtraResourceBytes = (uint64(1) << 32) + 5;
	// 2^32 + 5 is 4294967301, which is above 2147483647, so both modes clamp to the int32 maximum.
	EXPECT_EQ(UPythonBPLib::GetResourceSize(Object, true), std::numeric_limits<int32>::max());
	EXPECT_EQ(UPythonBPLib::GetResourceSize(Object, false), std::numeric_limits<int32>::max());
}

TEST_F(PythonBPLibTest, SoftObjectPathsAreTakenApartWhenTheirAssetPathIsSet)
{
	// The asset path is everything before the colon and the sub path is everything after it, with
	// its inner dot kept. Each successful break also logs both parts at Log verbosity.
	EXPECT_EQ(UPythonBPLib::BreakSoftObject(FSoftObjectPath(TEXT("/Game/A.A:Sub.Inner"))), Strings({ TEXT("/Game/A.A"), TEXT("Sub.Inner") }));
	// With no colon, the sub path is empty but still returned as the second entry.
	EXPECT_EQ(UPythonBPLib::BreakSoftObject(FSoftObjectPath(TEXT("/Game/Folder/B.B"))), Strings({ TEXT("/Game/Folder/B.B"), TEXT("") }));
	// The two single-part getters log nothing on success; only the two breaks' lines appear.
	EXPECT_EQ(UPythonBPLib::GetSoftObjectPathAssetPath(FSoftObjectPath(TEXT("/Game/A.A:Sub"))), TEXT("/Game/A.A"));
	EXPECT_EQ(UPythonBPLib::GetSoftObjectPathSubPath(FSoftObjectPath(TEXT("/Game/A.A:Sub"))), TEXT("Sub"));
	EXPECT_EQ(PluginLines(), Strings({ TEXT("Log: AssetPath: /Game/A.A, SubPath: Sub.Inner"), TEXT("Log: AssetPath: /Game/Folder/B.B, SubPath: ") }));
}

TEST_F(PythonBPLibTest, SoftObjectPathWithoutAssetPathWarnsEvenWhenASubPathIsStored)
{
	// SubPathOnly stores a sub path but no asset path. Validity is judged by the asset path alone,
	// so each of the four calls warns once and returns empty.
	const FSoftObjectPath SubPathOnly(NAME_None, TEXT("Sub"));
	EXPECT_EQ(UPythonBPLib::BreakSoftObject(FSoftObjectPath()), TArray<FString>());
	EXPECT_EQ(UPythonBPLib::GetSoftObjectPathAssetPath(FSoftObjectPath()), TEXT(""));
	EXPECT_EQ(UPythonBPLib::GetSoftObjectPathSubPath(SubPathOnly), TEXT(""));
	EXPECT_EQ(UPythonBPLib::BreakSoftObject(SubPathOnly), TArray<FString>());
	EXPECT_EQ(PluginLines(), Strings({ TEXT("Warning: SoftObjectPath is not valid"), TEXT("Warning: SoftObjectPath is not valid"),
								 TEXT("Warning: SoftObjectPath is not valid"), TEXT("Warning: SoftObjectPath is not valid") }));
}

TEST_F(PythonBPLibTest, GuidFromStringReadsEveryGuidFormAndGivesTheZeroGuidForAnythingElse)
{
	const FGuid Expected(0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210);
	// Four accepted forms: 32 digits, hyphen groups, braces with lower-case digits, and
	// parentheses.
	for (const TCHAR* Text : { TEXT("0123456789ABCDEFFEDCBA9876543210"), TEXT("01234567-89AB-CDEF-FEDC-BA9876543210"),
			 TEXT("{01234567-89ab-cdef-fedc-ba9876543210}"), TEXT("(01234567-89AB-CDEF-FEDC-BA9876543210)") })
	{
		EXPECT_EQ(UPythonBPLib::GuidFromString(Text), Expected) << Text;
	}
	// An empty string, non-hex text, 31 digits, and 32 characters ending in a non-hex one all give
	// the zero GUID, without logging.
	for (const TCHAR* Text : { TEXT(""), TEXT("not a guid"), TEXT("0123456789ABCDEFFEDCBA987654321"), TEXT("0123456789ABCDEFFEDCBA987654321G") })
	{
		EXPECT_EQ(UPythonBPLib::GuidFromString(Text), FGuid()) << Text;
	}
	EXPECT_TRUE(PluginLines().IsEmpty());
}

TEST_F(PythonBPLibTest, StringArrayIsReplacedOnlyInAStringArrayPropertyFoundByEngineName)
{
	Object->Names = Strings({ TEXT("old"), TEXT("older"), TEXT("oldest") });
	Object->Numbers = { 1, 2 };

	// On success the setter returns the address of the array it replaced, and the lower-case
	// "names" is found as well.
	EXPECT_EQ(SetStringArrayPropertyByName(Object, TEXT("Names"), Strings({ TEXT("a"), TEXT("b") })), (void*)&Object->Names);
	EXPECT_EQ(Object->Names, Strings({ TEXT("a"), TEXT("b") }));
	// Passing an empty array empties the property.
	EXPECT_EQ(SetStringArrayPropertyByName(Object, TEXT("names"), TArray<FString>()), (void*)&Object->Names);
	EXPECT_TRUE(Object->Names.IsEmpty());

	// An int array, a string, a missing name and a null object all give null and leave the values
	// untouched.
	EXPECT_EQ(SetStringArrayPropertyByName(Object, TEXT("Numbers"), Strings({ TEXT("a") })), nullptr);
	EXPECT_EQ(SetStringArrayPropertyByName(Object, TEXT("Label"), Strings({ TEXT("a") })), nullptr);
	EXPECT_EQ(SetStringArrayPropertyByName(Object, TEXT("Missing"), Strings({ TEXT("a") })), nullptr);
	EXPECT_EQ(SetStringArrayPropertyByName(nullptr, TEXT("Names"), Strings({ TEXT("a") })), nullptr);
	EXPECT_EQ(Object->Numbers, TArray<int32>({ 1, 2 }));
	EXPECT_EQ(Object->Label, TEXT("Hello"));
}

TEST_F(PythonBPLibTest, EveryFunctionIsAReflectedStaticOfTheLibraryWithItsCategoryAndKeywords)
{
	UClass* Class = UPythonBPLib::StaticClass();
	EXPECT_EQ(Class->GetSuperClass(), UBlueprintFunctionLibrary::StaticClass());
	EXPECT_EQ(Class->GetOuter()->GetName(), TEXT("/Script/Kestrix"));
	const TCHAR* Names[] = { TEXT("GetBoolProperty"), TEXT("GetIntProperty"), TEXT("GetFloatProperty"), TEXT("GetStringProperty"),
		TEXT("GetObjectProperty"), TEXT("GetVectorProperty"), TEXT("SetBoolProperty"), TEXT("SetIntProperty"), TEXT("SetFloatProperty"),
		TEXT("SetStringProperty"), TEXT("SetObjectProperty"), TEXT("SetVectorProperty"), TEXT("GetAllPropertyNames"), TEXT("GetObjectFlags"),
		TEXT("AddFlag"), TEXT("ClearFlag"), TEXT("GetResourceSize"), TEXT("BreakSoftObject"), TEXT("GetSoftObjectPathAssetPath"),
		TEXT("GetSoftObjectPathSubPath"), TEXT("GuidFromString") };
	for (const TCHAR* Name : Names)
	{
		// false keeps the search to the library class itself, so only its own functions count.
		const UFunction* Function = Class->FindFunctionByName(Name, false);
		ASSERT_NE(Function, nullptr) << Name;
		EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_Static | FUNC_BlueprintCallable)) << Name;
		EXPECT_EQ(Function->GetMetaData(TEXT("Category")), TEXT("PythonEditor")) << Name;
		EXPECT_EQ(Function->GetMetaData(TEXT("Keywords")), TEXT("Python Editor")) << Name;
	}
	// GetAllPropertyNames' flag defaults to -1, which is why the call with only a class returns
	// every name.
	EXPECT_EQ(Class->FindFunctionByName(TEXT("GetAllPropertyNames"))->GetMetaData(TEXT("CPP_Default_Flag")), TEXT("-1"));
	// FindPropertyByNameIgnoreCase is a plain C++ helper and not a reflected function of the
	// library.
	EXPECT_EQ(Class->FindFunctionByName(TEXT("FindPropertyByNameIgnoreCase")), nullptr);
}
