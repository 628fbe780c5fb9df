#pragma once
#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UserDefinedEnum.generated.h"

/** An enum made in the editor as an asset. Its enumerators are namespaced ("MyEnum::NewEnumerator0")
 * and their display texts are kept per short name in DisplayNameMap. */
UCLASS()
class ENGINE_API UUserDefinedEnum : public UEnum
{
	GENERATED_BODY()

public:
	// User enums are namespaced from the start.
	UUserDefinedEnum();

	/** Display text of each enumerator, under its short name. */
	UPROPERTY()
	TMap<FName, FText> DisplayNameMap;

	/** The number the next generated enumerator name starts trying from. */
	UPROPERTY()
	int32 UniqueNameIndex = 0;

	// The text kept in DisplayNameMap for the enumerator's short name, else the enum's default.
	virtual FText GetDisplayNameTextByIndex(int32 InIndex) const override;

	// A short name "NewEnumerator<N>" that no enumerator of this enum has yet.
	FString GenerateNewEnumeratorName();
};
