#pragma once
// Reflected types that the object system's contract tests use. Declared once, here, with the
// markers the header tool reads.
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "ReflectionFixture.generated.h"

UENUM(BlueprintType)
enum class EFixtureColor : uint8
{
	Red UMETA(DisplayName = "Bright Red"),
	/** The colour of grass. */
	Green,
	Blue = 5,
};

/** A point that a fixture object can hold. */
USTRUCT(BlueprintType)
struct FFixturePoint
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fixture")
	int32 Index = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fixture")
	FString Label;

	UPROPERTY()
	UObject* Target = nullptr;
};

/** The super class of the fixture objects. */
UCLASS(BlueprintType)
class UReflectionFixtureBase : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Fixture")
	int32 BaseValue = 7;

	UPROPERTY()
	uint8 bBaseFlag : 1;
};

UCLASS(BlueprintType, Blueprintable)
class UReflectionFixture : public UReflectionFixtureBase
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fixture")
	uint8 bFirstFlag : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fixture")
	uint8 bSecondFlag : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fixture")
	uint8 bThirdFlag : 1;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	bool bNativeFlag = false;

	/** A whole number. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fixture")
	int32 IntValue = 42;

	UPROPERTY(VisibleAnywhere, Category = "Fixture")
	int64 BigValue = 0;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	uint8 ByteValue = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fixture")
	FString StringValue = TEXT("Hello");

	UPROPERTY()
	FName NameValue;

	UPROPERTY()
	FText TextValue;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	UObject* ObjectValue = nullptr;

	UPROPERTY(Transient)
	float FloatValue = 1.5f;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	double DoubleValue = 2.25;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	FVector VectorValue = FVector(1.0, 2.0, 3.0);

	UPROPERTY(EditAnywhere, Category = "Fixture")
	FRotator RotatorValue;

	UPROPERTY()
	FLinearColor Tint = FLinearColor(1.f, 0.5f, 0.25f, 1.f);

	UPROPERTY()
	EFixtureColor ColorValue = EFixtureColor::Green;

	UPROPERTY()
	TArray<FString> Names;

	UPROPERTY()
	TArray<UObject*> ObjectList;

	UPROPERTY()
	TMap<FString, int32> Counts;

	UPROPERTY()
	TMap<FName, UObject*> ObjectMap;

	UPROPERTY()
	TSet<FName> Tags;

	UPROPERTY()
	TSet<UObject*> ObjectSet;

	UPROPERTY()
	FFixturePoint Point;

	UPROPERTY()
	TArray<FFixturePoint> Points;

	UPROPERTY()
	TSubclassOf<UReflectionFixtureBase> FixtureClass;

	UPROPERTY()
	UClass* AnyClass = nullptr;

	UPROPERTY()
	TSoftObjectPtr<UObject> SoftValue;

	UPROPERTY()
	TWeakObjectPtr<UObject> WeakValue;

	UPROPERTY()
	FSoftObjectPath SoftPath;

	UPROPERTY()
	TArray<FSoftObjectPath> SoftPathList;

	UPROPERTY()
	TSet<FSoftObjectPath> SoftPathSet;

	UPROPERTY()
	TMap<FSoftObjectPath, int32> SoftPathCounts;

	UPROPERTY()
	FGuid Guid;

	UPROPERTY()
	int32 Triple[3] = { 0, 0, 0 };

	UPROPERTY(meta = (DeprecatedProperty, DeprecationMessage = "Use IntValue"))
	int32 OldValue_DEPRECATED = 0;

	UFUNCTION(BlueprintPure, Category = "Fixture")
	int32 GetIntValue() const;

	UFUNCTION(BlueprintCallable, Category = "Fixture")
	void SetIntValue(int32 NewValue);

	UFUNCTION()
	void ReceiveInfos(FString Infos);

	/** A console function: sets the int, vector, name and string values. */
	UFUNCTION(Exec)
	void SetFromConsole(int32 NewValue, FVector NewVector, FName NewName = TEXT("Unnamed"), FString Infos = TEXT("none"));

	// Not reflected: the garbage collector learns of it through AddReferencedObjects.
	UObject* NativeReference = nullptr;
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
};

UCLASS()
class UReflectionFixtureLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 AddNumbers(int32 A, int32 B = 2);

	/** Splits a name at the separator; false when it has none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SplitName(const FString& FullName, FString& OutLeft, FString& OutRight, const FString& Separator = TEXT("."));

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static void FillNames(int32 Count, TArray<FString>& OutNames);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static FVector ScaleVector(const FVector& Value, double Factor = 2.0, FRotator Rotation = FRotator::ZeroRotator, FName Tag = NAME_None,
		UObject* Context = nullptr, EFixtureColor Color = EFixtureColor::Blue, bool bFlag = true, FVector2D Size = FVector2D(0, 0));

	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static TMap<FString, int32> CountWords(const TArray<FString>& Words, TSet<FString>& OutUnique, TSubclassOf<UReflectionFixtureBase> FixtureClass);
};

DECLARE_DYNAMIC_DELEGATE_OneParam(FFixtureInfosDelegate, FString, Infos);
