#pragma once
#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UserDefinedStruct.generated.h"

/** A struct made in the editor as an asset. Its members are properties built by the editor from the
 * member descriptions that EditorData holds; new values start from the default instance. */
UCLASS()
class ENGINE_API UUserDefinedStruct : public UScriptStruct
{
	GENERATED_BODY()

public:
	UUserDefinedStruct() = default;
	~UUserDefinedStruct() override;

	/** The editor's description of the members, from which the properties are built. */
	UPROPERTY()
	TObjectPtr<UObject> EditorData;

	/** Identity of the struct, kept across renames. */
	UPROPERTY()
	FGuid Guid;

	// The default instance goes while every struct its values hold still exists.
	void BeginDestroy() override;

	// A member renamed since the text was saved (in another editor) keeps its GUID, which ends its
	// property name: the member whose name ends with the same GUID.
	FProperty* CustomFindProperty(const FName InName) const override;

	// Values start as copies of the default instance once it exists.
	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const override;

	// The default value of the struct, laid out by its current properties; null before the first build.
	const uint8* GetDefaultInstance() const { return DefaultStructInstance; }
	uint8* GetDefaultInstance() { return DefaultStructInstance; }
	// Drops the default instance (before the properties change) and makes a zeroed one of the current layout.
	void ReleaseDefaultInstance();
	void AllocateDefaultInstance();

private:
	uint8* DefaultStructInstance = nullptr;
};
