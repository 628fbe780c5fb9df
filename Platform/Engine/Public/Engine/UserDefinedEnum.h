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

	// The enumerators and the metadata (the bit-flags mark, per-enumerator keys) for the package
	// file, one text each, in order:
	//   Enumerator 0 NewEnumerator0      the value, then the short name
	//   MetaData Bitflags=               the key, "=", then the value
	// The short names get the enum's own prefix when read, so values stay tied to their names.
	virtual void ExportCustomProperties(TArray<FString>& OutTexts) override;
	virtual bool ImportCustomProperties(const TCHAR* SourceText) override;
	// A loaded enum starts with no enumerators; its saved ones are added in order after this.
	virtual void PostLoad() override;
};
