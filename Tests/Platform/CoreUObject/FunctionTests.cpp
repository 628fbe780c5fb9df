/*
 * Tests reflected functions on the fixture classes: parameter order and flags, function flags and
 * metadata, and defaults stored as "CPP_Default_" metadata. It also covers calling static and
 * member functions through a parameter buffer, binding dynamic delegates, and calling a function
 * that has no native code. FParams builds the buffer a caller would: aligned memory, constructed
 * through the function, each declared default imported, and destroyed when FParams leaves scope.
 * Tests set inputs by property name, run Invoke or ProcessEvent on that buffer, and read outputs
 * from the same buffer.
 */
#include "ReflectionFixture.h"
#include "TestLogCapture.h"
#include "UObject/UnrealType.h"
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
	// A missing function ends the test as failed (GoogleTest reports the exception) rather than
	// hand out a null function.
	UFunction* LibraryFunction(const TCHAR* Name)
	{
		UFunction* Function = UReflectionFixtureLibrary::StaticClass()->FindFunctionByName(Name);
		if (!Function)
		{
			throw std::runtime_error(std::string("the fixture library has no function ") + Name);
		}
		return Function;
	}

	// A parameter buffer of a function, initialised and destroyed through its properties, with
	// each parameter set from its declared default, as a script binding would do.
	class FParams
	{
	public:
		// The 16 extra bytes leave room to round the start up to a 16-byte boundary inside the
		// vector.
		explicit FParams(UFunction* InFunction) : Function(InFunction), Memory(InFunction->ParmsSize + 16)
		{
			// Rounding up wastes at most 15 bytes. For example, data at 0x1008 gives (0x1008 + 15)
			// & ~15 = 0x1010.
			Data = (uint8*)(((uintptr_t)Memory.data() + 15) & ~(uintptr_t)15);
			// The parameters must be constructed before any default is written, since strings,
			// arrays and maps need live objects.
			Function->InitializeStruct(Data);
			for (TFieldIterator<FProperty> It(Function); It; ++It)
			{
				// Each default sits under "CPP_Default_" plus the parameter name. A parameter
				// without that key, such as A of AddNumbers, keeps its constructed value.
				const FString* Default = Function->FindMetaData(FName(*(FString(TEXT("CPP_Default_")) + It->GetName())));
				if (Default) { EXPECT_TRUE(ImportCppDefaultValue(*It, *Default, It->ContainerPtrToValuePtr<void>(Data))) << *It->GetName(); }
			}
		}
		// Parameter destructors run here, and the vector then frees the memory.
		~FParams() { Function->DestroyStruct(Data); }
		// Get assumes the property exists and that T matches its type; neither is checked.
		template <typename T> T& Get(const TCHAR* Name) { return *Function->FindPropertyByName(Name)->ContainerPtrToValuePtr<T>(Data); }
		void* GetData() { return Data; }

	private:
		UFunction* Function;
		std::vector<uint8> Memory;
		uint8* Data;
	};

	uint64 ParamFlags(UFunction* Function, const TCHAR* Name)
	{
		// Only the parameter bits of the property flags are kept, so the comparisons below ignore
		// other flags.
		return Function->FindPropertyByName(Name)->GetPropertyFlags() & CPF_ParmFlags;
	}
}

TEST(Function, ParametersInOrderWithTheirFlags)
{
	UFunction* Split = LibraryFunction(TEXT("SplitName"));
	TArray<FString> Names;
	// The iteration stops at the first non-parameter property. Parameters come in declared order,
	// with ReturnValue last.
	for (TFieldIterator<FProperty> It(Split); It && It->HasAnyPropertyFlags(CPF_Parm); ++It) { Names.Add(It->GetName()); }
	EXPECT_EQ(Names, TArray<FString>({ TEXT("FullName"), TEXT("OutLeft"), TEXT("OutRight"), TEXT("Separator"), TEXT("ReturnValue") }));
	EXPECT_EQ(Split->NumParms, 5);
	// FullName is an input, yet it carries CPF_OutParm together with CPF_ConstParm and
	// CPF_ReferenceParm.
	EXPECT_EQ(ParamFlags(Split, TEXT("FullName")), (uint64)(CPF_Parm | CPF_OutParm | CPF_ConstParm | CPF_ReferenceParm));
	EXPECT_EQ(ParamFlags(Split, TEXT("OutLeft")), (uint64)(CPF_Parm | CPF_OutParm));
	EXPECT_EQ(ParamFlags(Split, TEXT("ReturnValue")), (uint64)(CPF_Parm | CPF_OutParm | CPF_ReturnParm));
	EXPECT_EQ(ParamFlags(LibraryFunction(TEXT("AddNumbers")), TEXT("A")), (uint64)CPF_Parm);
	EXPECT_EQ(Split->GetReturnProperty(), Split->FindPropertyByName(TEXT("ReturnValue")));
	// The function's stored return offset must equal the offset of its return property.
	EXPECT_EQ(Split->ReturnValueOffset, Split->GetReturnProperty()->GetOffset_ForUFunction());
	// A function without a return value has no return property.
	EXPECT_EQ(LibraryFunction(TEXT("FillNames"))->GetReturnProperty(), nullptr);

	EXPECT_TRUE(Split->HasAllFunctionFlags(FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable | FUNC_HasOutParms | FUNC_HasDefaults));
	EXPECT_FALSE(LibraryFunction(TEXT("AddNumbers"))->HasAnyFunctionFlags(FUNC_HasOutParms));
	UFunction* Getter = UReflectionFixture::StaticClass()->FindFunctionByName(TEXT("GetIntValue"));
	EXPECT_TRUE(Getter->HasAllFunctionFlags(FUNC_Const | FUNC_BlueprintPure));
	EXPECT_FALSE(Getter->HasAnyFunctionFlags(FUNC_Static));
	EXPECT_EQ(Split->GetOwnerClass(), UReflectionFixtureLibrary::StaticClass());
	EXPECT_EQ(Split->GetMetaData(TEXT("Category")), FString(TEXT("PythonEditor")));
	EXPECT_EQ(Split->GetMetaData(TEXT("Keywords")), FString(TEXT("Python Editor")));
	EXPECT_EQ(Split->GetMetaData(TEXT("ToolTip")), FString(TEXT("Splits a name at the separator; false when it has none.")));
	EXPECT_EQ(UReflectionFixtureLibrary::StaticClass()->GetSuperClass(), UBlueprintFunctionLibrary::StaticClass());
}

TEST(Function, DefaultsAreRecordedAsMetadata)
{
	struct FCase
	{
		const TCHAR* Function;
		const TCHAR* Param;
		const TCHAR* Text;
	};
	// Defaults are stored as text. Factor is "2.000000", Rotation is empty, names and objects are
	// "None", the enum uses its entry name, and the 2D size is a parenthesised list.
	const FCase Cases[] = {
		{ TEXT("AddNumbers"), TEXT("B"), TEXT("2") },
		{ TEXT("SplitName"), TEXT("Separator"), TEXT(".") },
		{ TEXT("ScaleVector"), TEXT("Factor"), TEXT("2.000000") },
		{ TEXT("ScaleVector"), TEXT("Rotation"), TEXT("") },
		{ TEXT("ScaleVector"), TEXT("Tag"), TEXT("None") },
		{ TEXT("ScaleVector"), TEXT("Context"), TEXT("None") },
		{ TEXT("ScaleVector"), TEXT("Color"), TEXT("Blue") },
		{ TEXT("ScaleVector"), TEXT("bFlag"), TEXT("true") },
		{ TEXT("ScaleVector"), TEXT("Size"), TEXT("(X=0.000,Y=0.000)") },
	};
	for (const FCase& Case : Cases)
	{
		UFunction* Function = LibraryFunction(Case.Function);
		const FString Key = FString(TEXT("CPP_Default_")) + Case.Param;
		EXPECT_TRUE(Function->HasMetaData(*Key)) << *Key;
		EXPECT_EQ(Function->GetMetaData(*Key), FString(Case.Text)) << *Key;
	}
	// A parameter without a default gets no key at all.
	EXPECT_FALSE(LibraryFunction(TEXT("AddNumbers"))->HasMetaData(TEXT("CPP_Default_A")));
}

TEST(Function, InvokesStaticFunctionsOnAParameterBuffer)
{
	FParams Add(LibraryFunction(TEXT("AddNumbers")));
	Add.Get<int32>(TEXT("A")) = 40;
	// A static function is invoked with no object. B keeps its default of 2, so 40 gives 42.
	LibraryFunction(TEXT("AddNumbers"))->Invoke(nullptr, Add.GetData());
	EXPECT_EQ(Add.Get<int32>(TEXT("ReturnValue")), 42) << "B took its default";

	FParams Split(LibraryFunction(TEXT("SplitName")));
	Split.Get<FString>(TEXT("FullName")) = TEXT("Left.Right");
	// ProcessEvent on the class default object also runs the static function.
	UReflectionFixtureLibrary::StaticClass()->GetDefaultObject()->ProcessEvent(LibraryFunction(TEXT("SplitName")), Split.GetData());
	EXPECT_TRUE(Split.Get<bool>(TEXT("ReturnValue")));
	EXPECT_EQ(Split.Get<FString>(TEXT("OutLeft")), FString(TEXT("Left")));
	EXPECT_EQ(Split.Get<FString>(TEXT("OutRight")), FString(TEXT("Right")));

	FParams Fill(LibraryFunction(TEXT("FillNames")));
	Fill.Get<int32>(TEXT("Count")) = 2;
	LibraryFunction(TEXT("FillNames"))->Invoke(nullptr, Fill.GetData());
	// The output array is written into the buffer, so it is read back from there.
	EXPECT_EQ(Fill.Get<TArray<FString>>(TEXT("OutNames")), TArray<FString>({ TEXT("Name0"), TEXT("Name1") }));

	FParams Scale(LibraryFunction(TEXT("ScaleVector")));
	EXPECT_EQ(Scale.Get<EFixtureColor>(TEXT("Color")), EFixtureColor::Blue);
	EXPECT_TRUE(Scale.Get<bool>(TEXT("bFlag")));
	Scale.Get<FVector>(TEXT("Value")) = FVector(1, 2, 3);
	LibraryFunction(TEXT("ScaleVector"))->Invoke(nullptr, Scale.GetData());
	// Factor defaults to 2, so (1, 2, 3) is doubled.
	EXPECT_EQ(Scale.Get<FVector>(TEXT("ReturnValue")), FVector(2, 4, 6));

	FParams Count(LibraryFunction(TEXT("CountWords")));
	Count.Get<TArray<FString>>(TEXT("Words")) = { TEXT("a"), TEXT("b"), TEXT("a") };
	LibraryFunction(TEXT("CountWords"))->Invoke(nullptr, Count.GetData());
	typedef TMap<FString, int32> FCounts;
	// A map return and a set output both come back through the buffer. "a" counted twice and the
	// set holds the 2 unique words.
	EXPECT_EQ(Count.Get<FCounts>(TEXT("ReturnValue")).FindRef(TEXT("a")), 2);
	EXPECT_EQ(Count.Get<TSet<FString>>(TEXT("OutUnique")).Num(), 2);
}

TEST(Function, InvokesMemberFunctionsOnTheirObject)
{
	UReflectionFixture* Object = NewObject<UReflectionFixture>();
	UFunction* Setter = Object->FindFunction(TEXT("SetIntValue"));
	FParams Set(Setter);
	Set.Get<int32>(TEXT("NewValue")) = 11;
	// Member functions run on their object through ProcessEvent.
	Object->ProcessEvent(Setter, Set.GetData());
	EXPECT_EQ(Object->IntValue, 11);
	UFunction* Getter = Object->FindFunction(TEXT("GetIntValue"));
	FParams Get(Getter);
	Object->ProcessEvent(Getter, Get.GetData());
	EXPECT_EQ(Get.Get<int32>(TEXT("ReturnValue")), 11);
	EXPECT_EQ(Object->FindFunction(TEXT("Missing")), nullptr);
}

TEST(Function, DefaultTextsForEveryDeclaredForm)
{
	UFunction* Scale = LibraryFunction(TEXT("ScaleVector"));
	FParams Params(Scale);
	// These values come from FParams importing the defaults: empty text becomes the zero rotator,
	// and "None" gives a none name and a null object.
	EXPECT_DOUBLE_EQ(Params.Get<double>(TEXT("Factor")), 2.0);
	EXPECT_EQ(Params.Get<FRotator>(TEXT("Rotation")), FRotator::ZeroRotator);
	EXPECT_TRUE(Params.Get<FName>(TEXT("Tag")).IsNone());
	EXPECT_EQ(Params.Get<UObject*>(TEXT("Context")), nullptr);
	FVector Vector;
	// A vector default is three comma-separated numbers with no parentheses.
	EXPECT_TRUE(ImportCppDefaultValue(Scale->FindPropertyByName(TEXT("Value")), TEXT("1.000000,2.000000,3.000000"), &Vector));
	EXPECT_EQ(Vector, FVector(1, 2, 3));
	// Two components, or a word where a number is expected, fail the import.
	EXPECT_FALSE(ImportCppDefaultValue(Scale->FindPropertyByName(TEXT("Value")), TEXT("1.0,2.0"), &Vector));
	EXPECT_FALSE(ImportCppDefaultValue(Scale->FindPropertyByName(TEXT("Factor")), TEXT("two"), &Params.Get<double>(TEXT("Factor"))));
}

TEST(Function, DynamicDelegatesCallTheBoundFunction)
{
	// The delegate's signature is a function object with the "__DelegateSignature" suffix, found
	// by path.
	UFunction* Signature = FindObject<UFunction>(nullptr, TEXT("/Script/ReflectionFixture.FixtureInfosDelegate__DelegateSignature"));
	ASSERT_NE(Signature, nullptr);
	EXPECT_TRUE(Signature->IsA<UDelegateFunction>());
	EXPECT_TRUE(Signature->HasAnyFunctionFlags(FUNC_Delegate));
	EXPECT_TRUE(Signature->FindPropertyByName(TEXT("Infos"))->IsA<FStrProperty>());

	UReflectionFixture* Object = NewObject<UReflectionFixture>();
	FFixtureInfosDelegate Delegate;
	// An unbound delegate returns false from ExecuteIfBound.
	EXPECT_FALSE(Delegate.ExecuteIfBound(TEXT("ignored")));
	Delegate.BindUFunction(Object, TEXT("ReceiveInfos"));
	EXPECT_TRUE(Delegate.IsBound());
	Delegate.Execute(TEXT("Delivered"));
	EXPECT_EQ(Object->StringValue, FString(TEXT("Delivered")));
	// Binding to a name the object lacks leaves the delegate unbound.
	Delegate.BindUFunction(Object, TEXT("NoSuchFunction"));
	EXPECT_FALSE(Delegate.IsBound());
}

TEST(Function, FunctionsWithoutNativeCodeAreLoud)
{
	FTestLogCapture Log;
	// A function made at run time has no native code, so invoking it logs once under LogStandIn.
	UFunction* Function = NewObject<UFunction>(UReflectionFixture::StaticClass(), TEXT("RuntimeOnly"));
	Function->Invoke(nullptr, nullptr);
	EXPECT_EQ(Log.CountInCategory(TEXT("LogStandIn")), 1);
}
