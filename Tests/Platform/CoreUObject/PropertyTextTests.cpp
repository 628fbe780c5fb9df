/*
 * Checks how properties turn values into text and back: the engine's export format for each kind,
 * that import reads every exported value back to an identical one, the other spellings import
 * accepts, the inputs it refuses, and exact round trips and range checks for numbers. Export and
 * Import each work on one property of one object. Import counts a read as good only when the
 * returned end pointer is non-null and sits on the terminator, so unread trailing text is a
 * failure too. Tests expecting a value to survive a refused import rely on IntValue being 42,
 * either as a new object's value or reset to it.
 */
#include "ReflectionFixtureHelpers.h"
#include "UObject/UnrealType.h"
#include <gtest/gtest.h>
#include <cstring>

namespace
{
	// Exports element 0 with no defaults, so the full value is written rather than only its
	// differences from a default.
	FString Export(UObject* Object, const TCHAR* Name, int32 PortFlags = PPF_None)
	{
		FString Text;
		FixtureProperty(Name)->ExportText_InContainer(0, Text, Object, nullptr, Object, PortFlags);
		return Text;
	}

	// Imports into the object's property; true when the whole text was read.
	bool Import(UObject* Object, const TCHAR* Name, const TCHAR* Text)
	{
		FProperty* Property = FixtureProperty(Name);
		// ImportText gets the address of the value itself, not the container, and returns where
		// reading stopped, or null on failure.
		const TCHAR* End = Property->ImportText(Text, Property->ContainerPtrToValuePtr<void>(Object), PPF_None, Object);
		return End && *End == 0;
	}
}

TEST(PropertyText, ExportsInTheEngineFormats)
{
	// The object is named and placed in the transient package so its path in the ObjectValue
	// export is known: /Engine/Transient.Exported.
	UReflectionFixture* Object = NewObject<UReflectionFixture>(GetTransientPackage(), TEXT("Exported"));
	Object->bSecondFlag = 1;
	Object->Names = { TEXT("a"), TEXT("say \"hi\"") };
	Object->Counts.Add(TEXT("x"), 1);
	Object->Counts.Add(TEXT("y"), 2);
	Object->Tags = { FName(TEXT("One")), FName(TEXT("Two")) };
	Object->NameValue = TEXT("Plain");
	Object->ObjectValue = Object;
	Object->Point.Index = 3;
	Object->Point.Label = TEXT("P");
	// Each FGuid part exports as eight hex digits in order, giving the 32-digit text in the cases
	// below.
	Object->Guid = FGuid(0x01234567, 0x89ABCDEF, 0x0, 0xF);
	Object->SoftPath = FSoftObjectPath(TEXT("/Game/Maps/Level.Level:PersistentLevel"));
	Object->TextValue = NSLOCTEXT("Ns", "Key", "Shown");
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* Text;
	};
	// Floats export with six decimals, strings bare at top level but quoted with inner quotes
	// escaped inside containers, containers in parentheses, map pairs as (key, value), and object
	// references as Class'path'.
	const FCase Cases[] = {
		{ TEXT("bFirstFlag"), TEXT("False") },
		{ TEXT("bSecondFlag"), TEXT("True") },
		{ TEXT("IntValue"), TEXT("42") },
		{ TEXT("FloatValue"), TEXT("1.500000") },
		{ TEXT("DoubleValue"), TEXT("2.250000") },
		{ TEXT("StringValue"), TEXT("Hello") },
		{ TEXT("NameValue"), TEXT("Plain") },
		{ TEXT("TextValue"), TEXT("NSLOCTEXT(\"Ns\", \"Key\", \"Shown\")") },
		{ TEXT("VectorValue"), TEXT("(X=1.000000,Y=2.000000,Z=3.000000)") },
		{ TEXT("RotatorValue"), TEXT("(Pitch=0.000000,Yaw=0.000000,Roll=0.000000)") },
		{ TEXT("Tint"), TEXT("(R=1.000000,G=0.500000,B=0.250000,A=1.000000)") },
		{ TEXT("ColorValue"), TEXT("Green") },
		{ TEXT("Names"), TEXT("(\"a\",\"say \\\"hi\\\"\")") },
		{ TEXT("ObjectList"), TEXT("()") },
		{ TEXT("Counts"), TEXT("((\"x\", 1),(\"y\", 2))") },
		{ TEXT("Tags"), TEXT("(\"One\",\"Two\")") },
		{ TEXT("ObjectValue"), TEXT("ReflectionFixture'/Engine/Transient.Exported'") },
		{ TEXT("AnyClass"), TEXT("None") },
		{ TEXT("Point"), TEXT("(Index=3,Label=\"P\",Target=None)") },
		{ TEXT("Guid"), TEXT("0123456789ABCDEF000000000000000F") },
		{ TEXT("SoftPath"), TEXT("/Game/Maps/Level.Level:PersistentLevel") },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Export(Object, Case.Property), FString(Case.Text)) << Case.Property;
	}
	// PPF_Delimited wraps the same string in quotes.
	EXPECT_EQ(Export(Object, TEXT("StringValue"), PPF_Delimited), FString(TEXT("\"Hello\"")));
}

TEST(PropertyText, ImportReadsWhatExportWrites)
{
	// Source gets values that stress parsing, such as commas, quotes, parentheses, an empty
	// string, a large int64 and an object reference to a class, so each export has to survive
	// import.
	UReflectionFixture* Source = NewObject<UReflectionFixture>();
	Source->bThirdFlag = 1;
	Source->IntValue = -9;
	Source->BigValue = 1ll << 40;
	Source->StringValue = TEXT("with, comma and \"quotes\"");
	Source->NameValue = TEXT("Some Name");
	Source->VectorValue = FVector(-1.5, 0.25, 8);
	Source->ColorValue = EFixtureColor::Blue;
	Source->Names = { TEXT("x,y"), TEXT("") };
	Source->Counts.Add(TEXT("k"), 7);
	Source->Tags.Add(TEXT("T"));
	Source->Points.AddDefaulted_GetRef().Label = TEXT("(odd)");
	Source->ObjectValue = Source->GetClass();
	Source->FixtureClass = UReflectionFixture::StaticClass();
	Source->SoftValue = FSoftObjectPath(TEXT("/Game/A.A"));
	Source->Guid = FGuid::NewGuid();
	Source->TextValue = FText::FromString(TEXT("Plain text"));
	UReflectionFixture* Target = NewObject<UReflectionFixture>();
	// Every property of the class, super classes included, is exported from Source, imported into
	// Target and compared with Identical_InContainer; weak-pointer properties are left out of the
	// loop.
	for (TFieldIterator<FProperty> It(UReflectionFixture::StaticClass()); It; ++It)
	{
		if (It->IsA<FWeakObjectProperty>()) { continue; }
		for (int32 Index = 0; Index < It->ArrayDim; ++Index)
		{
			FString Text;
			It->ExportText_InContainer(Index, Text, Source, nullptr, Source, PPF_None);
			// The index picks the static-array element on both sides, so each of Triple's elements
			// goes to the matching slot; Target is passed as owner.
			const TCHAR* End = It->ImportText(*Text, It->ContainerPtrToValuePtr<void>(Target, Index), PPF_None, Target);
			EXPECT_TRUE(End && *End == 0) << *It->GetName() << ": " << *Text;
			EXPECT_TRUE(It->Identical_InContainer(Source, Target, Index)) << *It->GetName() << ": " << *Text;
		}
	}
}

TEST(PropertyText, ImportAcceptsTheOtherSpellings)
{
	// The name Importer makes /Engine/Transient.Importer resolve to this object.
	UReflectionFixture* Object = NewObject<UReflectionFixture>(GetTransientPackage(), TEXT("Importer"));
	EXPECT_TRUE(Import(Object, TEXT("bNativeFlag"), TEXT("true")));
	EXPECT_TRUE(Object->bNativeFlag);
	EXPECT_TRUE(Import(Object, TEXT("bNativeFlag"), TEXT("0")));
	EXPECT_FALSE(Object->bNativeFlag);
	EXPECT_TRUE(Import(Object, TEXT("IntValue"), TEXT("0x10")));
	EXPECT_EQ(Object->IntValue, 16);
	EXPECT_TRUE(Import(Object, TEXT("FloatValue"), TEXT("2.5f")));
	EXPECT_EQ(Object->FloatValue, 2.5f);
	EXPECT_TRUE(Import(Object, TEXT("ColorValue"), TEXT("EFixtureColor::Red")));
	EXPECT_EQ(Object->ColorValue, EFixtureColor::Red);
	EXPECT_TRUE(Import(Object, TEXT("ColorValue"), TEXT("5")));
	EXPECT_EQ(Object->ColorValue, EFixtureColor::Blue);
	// Struct text may name members in any order and leave some out; Y is not named, so its 2 is
	// the value a new fixture object starts with.
	EXPECT_TRUE(Import(Object, TEXT("VectorValue"), TEXT("(Z=3, X=1)")));
	EXPECT_EQ(Object->VectorValue, FVector(1, 2, 3)) << "members not named keep their values";
	EXPECT_TRUE(Import(Object, TEXT("ObjectValue"), TEXT("/Engine/Transient.Importer")));
	EXPECT_EQ(Object->ObjectValue, Object);
	EXPECT_TRUE(Import(Object, TEXT("ObjectValue"), TEXT("None")));
	EXPECT_EQ(Object->ObjectValue, nullptr);
	EXPECT_TRUE(Import(Object, TEXT("TextValue"), TEXT("INVTEXT(\"Fixed\")")));
	EXPECT_EQ(Object->TextValue.ToString(), FString(TEXT("Fixed")));
	EXPECT_TRUE(Import(Object, TEXT("Guid"), TEXT("01234567-89AB-CDEF-0000-00000000000F")));
	EXPECT_EQ(Object->Guid, FGuid(0x01234567, 0x89ABCDEF, 0x0, 0xF));
	// A soft path drops the Class'...' wrapper and keeps just the path.
	EXPECT_TRUE(Import(Object, TEXT("SoftPath"), TEXT("StaticMesh'/Game/Cube.Cube'")));
	EXPECT_EQ(Object->SoftPath.ToString(), FString(TEXT("/Game/Cube.Cube")));
}

TEST(PropertyText, ImportRefusesWhatItCannotRead)
{
	UReflectionFixture* Object = NewObject<UReflectionFixture>();
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* Text;
	};
	// Each text is malformed or names something that cannot be found or does not fit: an unknown
	// enum name, a vector without parentheses, an unclosed string, a missing object, and a class
	// outside the property's MetaClass.
	const FCase Cases[] = {
		{ TEXT("IntValue"), TEXT("abc") },
		{ TEXT("bNativeFlag"), TEXT("maybe") },
		{ TEXT("ColorValue"), TEXT("Purple") },
		{ TEXT("VectorValue"), TEXT("1,2,3") },
		{ TEXT("Names"), TEXT("(\"unclosed") },
		{ TEXT("ObjectValue"), TEXT("/Game/Nowhere.Nothing") },
		{ TEXT("FixtureClass"), TEXT("/Script/ReflectionFixture.ReflectionFixtureLibrary") },
		{ TEXT("Guid"), TEXT("not a guid") },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_FALSE(Import(Object, Case.Property, Case.Text)) << Case.Property << ": " << Case.Text;
	}
	EXPECT_EQ(Object->IntValue, 42) << "a failed import leaves the value";
}

TEST(PropertyText, NumbersReadBackBitForBitAndIntegersThatDoNotFitAreRefused)
{
	UReflectionFixture* Object = NewObject<UReflectionFixture>();
	// Six decimals where they give the value back, else the shortest text that does.
	struct FFloatCase { float Float; double Double; const TCHAR* FloatText; const TCHAR* DoubleText; };
	// E.g. 1e-07 as six decimals would be 0.000000, which reads back as 0, so the shortest exact
	// form is written; the lowest float has no fraction and writes all its integer digits.
	const FFloatCase Floats[] = {
		{ 1.5f, 2.25, TEXT("1.500000"), TEXT("2.250000") },
		{ 1e-07f, 1e-07, TEXT("1e-07"), TEXT("1e-07") },
		{ 0.1f, 0.123456789012, TEXT("0.100000"), TEXT("0.123456789012") },
		{ -3.4028235e38f, 1e-300, TEXT("-340282346638528859811704183484516925440.000000"), TEXT("1e-300") },
	};
	for (const FFloatCase& Case : Floats)
	{
		Object->FloatValue = Case.Float;
		Object->DoubleValue = Case.Double;
		EXPECT_EQ(Export(Object, TEXT("FloatValue")), FString(Case.FloatText));
		EXPECT_EQ(Export(Object, TEXT("DoubleValue")), FString(Case.DoubleText));
		Object->FloatValue = Object->DoubleValue = 0;
		ASSERT_TRUE(Import(Object, TEXT("FloatValue"), Case.FloatText));
		ASSERT_TRUE(Import(Object, TEXT("DoubleValue"), Case.DoubleText));
		// memcmp compares bits, so a value that merely compares equal, such as -0 against 0, would
		// not pass.
		EXPECT_EQ(std::memcmp(&Object->FloatValue, &Case.Float, sizeof(float)), 0) << Case.FloatText;
		EXPECT_EQ(std::memcmp(&Object->DoubleValue, &Case.Double, sizeof(double)), 0) << Case.DoubleText;
	}

	struct FIntCase { const TCHAR* Property; const TCHAR* Text; bool bFits; };
	// Each integer kind refuses text outside its range instead of wrapping: 2147483648 is one past
	// MAX_int32 and 0x100000000 is 2^32, and a byte refuses 256 and -1. A float refuses 1e39,
	// beyond the float maximum near 3.4e38, but takes inf.
	const FIntCase Integers[] = {
		{ TEXT("IntValue"), TEXT("2147483647"), true },
		{ TEXT("IntValue"), TEXT("-2147483648"), true },
		{ TEXT("IntValue"), TEXT("99999999999"), false },
		{ TEXT("IntValue"), TEXT("2147483648"), false },
		{ TEXT("IntValue"), TEXT("0x100000000"), false },
		{ TEXT("BigValue"), TEXT("9223372036854775807"), true },
		{ TEXT("BigValue"), TEXT("99999999999999999999"), false },
		{ TEXT("ByteValue"), TEXT("256"), false },
		{ TEXT("ByteValue"), TEXT("-1"), false },
		{ TEXT("FloatValue"), TEXT("1e39"), false },
		{ TEXT("FloatValue"), TEXT("inf"), true },
	};
	for (const FIntCase& Case : Integers)
	{
		Object->IntValue = 42;
		EXPECT_EQ(Import(Object, Case.Property, Case.Text), Case.bFits) << Case.Property << ": " << Case.Text;
	}
	EXPECT_EQ(Object->IntValue, 42) << "a number that does not fit leaves the value";
}

TEST(PropertyText, NumbersReadAsTheCLibraryReadsThem)
{
	// Plain decimal numbers take a faster reader than signs, hexadecimal and out-of-range values;
	// every form reads the same either way.
	UReflectionFixture* Object = NewObject<UReflectionFixture>();
	struct FCase { const TCHAR* Property; const TCHAR* Text; bool bRead; double Value; };
	// Per these cases, signs, leading zeros, an 0X prefix, hex floats, missing digits on either
	// side of the point and a trailing F are read; a negative hex integer, a fraction for an int,
	// an exponent without digits and a float overflow are refused; and 1e-50 underflows to 0 for a
	// float.
	const FCase Cases[] = {
		{ TEXT("IntValue"), TEXT("+7"), true, 7 },
		{ TEXT("IntValue"), TEXT("-0012"), true, -12 },
		{ TEXT("IntValue"), TEXT("0X1f"), true, 31 },
		{ TEXT("IntValue"), TEXT("-0x10"), false, 0 },
		{ TEXT("IntValue"), TEXT("1.5"), false, 0 },
		{ TEXT("FloatValue"), TEXT("+2.5"), true, 2.5 },
		{ TEXT("FloatValue"), TEXT("-0x1p3"), true, -8 },
		{ TEXT("FloatValue"), TEXT(".5"), true, 0.5 },
		{ TEXT("FloatValue"), TEXT("3."), true, 3 },
		{ TEXT("FloatValue"), TEXT("1e-50"), true, 0 },
		{ TEXT("FloatValue"), TEXT("-1e39"), false, 0 },
		{ TEXT("FloatValue"), TEXT("1e"), false, 0 },
		{ TEXT("DoubleValue"), TEXT("1e-320"), true, 1e-320 },
		{ TEXT("DoubleValue"), TEXT("0.1F"), true, 0.1 },
	};
	for (const FCase& Case : Cases)
	{
		// All three fields are zeroed so a wrong field or a leftover value cannot make a case
		// pass.
		Object->IntValue = 0;
		Object->FloatValue = 0;
		Object->DoubleValue = 0;
		ASSERT_EQ(Import(Object, Case.Property, Case.Text), Case.bRead) << Case.Property << ": " << Case.Text;
		if (!Case.bRead) { continue; }
		// Chooses the field by property name; any case that is neither IntValue nor FloatValue
		// reads DoubleValue.
		const double Read = FString(Case.Property) == TEXT("IntValue") ? Object->IntValue : FString(Case.Property) == TEXT("FloatValue") ? Object->FloatValue : Object->DoubleValue;
		// Float expectations are rounded through float first, since the field stores a float, so
		// the comparison is against what a float can hold.
		EXPECT_EQ(Read, Case.Property == FString(TEXT("FloatValue")) ? (double)(float)Case.Value : Case.Value) << Case.Text;
	}
}

TEST(PropertyText, StructExportAgainstDefaultsWritesTheDifferences)
{
	FVector Value(1, 2, 3);
	FVector Defaults(1, 5, 3);
	FString Text;
	// Passing Defaults makes the export write just the members that differ: X and Z match, so only
	// Y=2 appears.
	TBaseStructure<FVector>::Get()->ExportText(Text, &Value, &Defaults, nullptr, PPF_None, nullptr);
	EXPECT_EQ(Text, FString(TEXT("(Y=2.000000)")));
}
