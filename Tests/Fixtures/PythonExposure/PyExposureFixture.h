#pragma once
// Reflected types that the Python exposure's end-to-end tests call from Python: every parameter
// and property kind, declared defaults, out and in/out parameters, objects and classes,
// garbage collection and a nested Python command.
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"
#include "Templates/SubclassOf.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "PyExposureFixture.generated.h"

UENUM(BlueprintType)
enum class EPyFixtureMode : uint8
{
	Off,
	SlowMotion,
	/** Entries keep their values. */
	HDRBlend = 7,
};

/** An enum that names itself and one entry for scripts, and hides another. */
UENUM(BlueprintType, meta = (ScriptName = "PyFixtureRenamedKind"))
enum class EPyFixtureKind : uint8
{
	Plain,
	Special UMETA(ScriptName = "ExtraSpecial"),
	Internal UMETA(Hidden),
};

/** A record that a fixture object holds. */
USTRUCT(BlueprintType)
struct FPyFixtureRecord
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fixture")
	int32 Count = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fixture")
	FString Label;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fixture")
	UObject* Target = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fixture")
	TArray<int32> Values;
};

/** The super class of the fixture objects. */
UCLASS(BlueprintType)
class UPyFixtureBase : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fixture")
	int32 BaseValue = 7;

	UFUNCTION(BlueprintCallable, Category = "Fixture")
	int32 GetBaseValue() const;
};

UCLASS(BlueprintType)
class UPyFixtureObject : public UPyFixtureBase
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "Fixture")
	bool bEnabled = true;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	uint8 bFirstBit : 1;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	uint8 bSecondBit : 1;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	int32 IntValue = 42;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	uint8 ByteValue = 0;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	int64 BigValue = 0;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	float FloatValue = 1.5f;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	double DoubleValue = 2.25;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	FString StringValue = TEXT("Hello");

	UPROPERTY(EditAnywhere, Category = "Fixture")
	FName NameValue;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	FText TextValue;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	UObject* ObjectValue = nullptr;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	TSubclassOf<UPyFixtureBase> FixtureClass;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	FVector VectorValue = FVector(1.0, 2.0, 3.0);

	UPROPERTY(EditAnywhere, Category = "Fixture")
	EPyFixtureMode Mode = EPyFixtureMode::SlowMotion;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	TArray<FString> Names;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	TMap<FString, int32> Counts;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	TSet<FName> Tags;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	FPyFixtureRecord Record;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	int32 Triple[3] = { 0, 0, 0 };

	UPROPERTY(VisibleAnywhere, Category = "Fixture")
	int32 ReadOnlyValue = 5;

	UPROPERTY()
	int32 HiddenValue = 9;

	/** A label scripts read and write as an attribute. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fixture")
	FString ScriptLabel;

	/** A count scripts only read. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Fixture")
	int32 ScriptCount = 3;

	UFUNCTION(BlueprintCallable, Category = "Fixture")
	void SetIntValue(int32 NewValue);

	/** Adds to IntValue and returns the new value. */
	UFUNCTION(BlueprintCallable, Category = "Fixture")
	int32 AddToIntValue(int32 Delta = 1);
};

UCLASS()
class UPyFixtureLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/**
	 * Adds two numbers.
	 * @param A The first number.
	 * @param B The second number.
	 * @return Their sum.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 AddNumbers(int32 A, int32 B = 2);

	/** Writes each argument as text, so that a test sees what reached C++. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static FString DescribeScalars(bool bFlag = true, uint8 Byte = 3, int64 Big = -5, float Single = 0.5f, double Number = 2.5, FName Tag = NAME_None,
		const FString& Text = TEXT("text"), EPyFixtureMode Mode = EPyFixtureMode::HDRBlend);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static FVector ScaleVector(const FVector& Value, double Factor = 2.0, FRotator Rotation = FRotator::ZeroRotator);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static void CountLetters(const FString& Text, int32& OutCount);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static void SplitPath(const FString& Path, FString& OutHead, FString& OutTail);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static bool TrySplit(const FString& Text, FString& OutLeft, FString& OutRight, const FString& Separator = TEXT("."));

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static void Increment(UPARAM(ref) int32& Value, int32 Step = 1);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static TArray<int32> Doubled(const TArray<int32>& Values);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static TMap<FString, int32> Invert(const TMap<int32, FString>& Map);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static TSet<FName> Unique(const TArray<FName>& Names);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static TArray<FVector> Offsets(const TArray<FVector>& Points, FVector Offset);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static EPyFixtureMode NextMode(EPyFixtureMode Mode = EPyFixtureMode::Off);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static FPyFixtureRecord MakeRecord(int32 Count, const FString& Label, UObject* Target = nullptr);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static FString DescribeStructs(const FLinearColor& LinearColor, FColor Color, const FGuid& Guid, const FSoftObjectPath& Path, FVector2D Size);

	/** The object's path name, or "None". */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static FString DescribeObject(UObject* Object);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static FString DescribeFixture(UPyFixtureBase* Fixture);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static FString FixtureClassName(TSubclassOf<UPyFixtureBase> FixtureClass);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static FString AnyClassName(UClass* Class);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static UObject* ReturnSame(UObject* Object);

	/**
	 * Grows a list of the labels through the standard library, as engine code does: a count
	 * beyond what a vector holds throws std::length_error; bOutOfMemory throws std::bad_alloc, as
	 * an allocation under a memory limit does. OutLabels holds the label until then.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static int64 GrowLabels(const FString& Label, int64 Count, bool bOutOfMemory, TArray<FString>& OutLabels);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static void MarkAsGarbage(UObject* Object);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static void CollectGarbageNow();

	/** Runs a Python command from inside a reflected call; whether it ran without an exception. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static bool RunPython(const FString& Command);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static int32 GetHLSLCodeSize(int32 Texture2DCount, bool bIsUVsValid);
};
