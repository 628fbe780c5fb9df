#pragma once
// Reflected classes whose properties scripts and tests read and write by name. Built as the module
// KestrixTestFixtures, which the editor loads by name.
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PythonBPLibFixture.generated.h"

/** An object that only the narrow object property accepts. */
UCLASS(BlueprintType)
class KESTRIXTESTFIXTURES_API UKestrixFixtureTarget : public UObject
{
	GENERATED_BODY()
};

/** The super class of the property fixture. */
UCLASS(BlueprintType)
class KESTRIXTESTFIXTURES_API UKestrixFixtureBase : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "Fixture")
	int32 BaseCount = 3;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	double BaseScale = 0.75;
};

/** One property of each kind that the property functions handle, and some they refuse. */
UCLASS(BlueprintType)
class KESTRIXTESTFIXTURES_API UKestrixFixtureObject : public UKestrixFixtureBase
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "Fixture")
	uint8 bFirstFlag : 1 = true;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	uint8 bSecondFlag : 1 = false;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	uint8 bThirdFlag : 1 = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fixture")
	int32 Count = 7;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	FString Label = TEXT("Hello");

	UPROPERTY(EditAnywhere, Category = "Fixture")
	UObject* AnyObject = nullptr;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	UKestrixFixtureTarget* Target = nullptr;

	UPROPERTY(Transient)
	float Ratio = 0.5f;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	double Precise = 2.25;

	UPROPERTY(EditAnywhere, Category = "Fixture")
	FVector Location = FVector(1.0, 2.0, 3.0);

	UPROPERTY(EditAnywhere, Category = "Fixture")
	FRotator Rotation = FRotator(10.0, 20.0, 30.0);

	UPROPERTY()
	TArray<FString> Names;

	UPROPERTY()
	TArray<int32> Numbers;

	UPROPERTY(meta = (DeprecatedProperty, DeprecationMessage = "Use Count"))
	int32 OldCount_DEPRECATED = 5;

	// Added to what the object reports as its resource size; not reflected.
	uint64 ExtraResourceBytes = 0;
	virtual void GetResourceSizeEx(FResourceSizeEx& CumulativeResourceSize) override;
};
