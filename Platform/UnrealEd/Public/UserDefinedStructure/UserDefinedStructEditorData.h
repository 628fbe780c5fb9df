#pragma once
#include "CoreMinimal.h"
#include "EdGraph/EdGraphPin.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPtr.h"
#include "UserDefinedStructEditorData.generated.h"

/** The editor's record of one member of a user-defined struct; a struct's package keeps it. */
USTRUCT()
struct UNREALED_API FStructVariableDescription
{
	GENERATED_BODY()

	UPROPERTY()
	FName VarName;
	UPROPERTY()
	FGuid VarGuid;
	UPROPERTY()
	FString FriendlyName;
	UPROPERTY()
	FString DefaultValue;
	UPROPERTY()
	FName Category;
	UPROPERTY()
	FName SubCategory;
	UPROPERTY()
	TSoftObjectPtr<UObject> SubCategoryObject;
	UPROPERTY()
	FEdGraphTerminalType PinValueType;
	UPROPERTY()
	EPinContainerType ContainerType = EPinContainerType::None;
	UPROPERTY()
	bool bInvalidMember = false;
	UPROPERTY()
	bool bDontEditOnInstance = false;
	UPROPERTY()
	bool bEnableSaveGame = false;
	UPROPERTY()
	bool bEnableMultiLineText = false;
	UPROPERTY()
	bool bEnable3dWidget = false;
	UPROPERTY(Transient)
	FString CurrentDefaultValue;
	UPROPERTY()
	FString ToolTip;

	FEdGraphPinType ToPinType() const;
	void SetPinType(const FEdGraphPinType& VarType);
};

/** What the editor keeps of a user-defined struct beside its properties: the member records in
 * order and the counter that makes member property names unique. The struct's members are built
 * from it, after every edit and after a load. */
UCLASS()
class UNREALED_API UUserDefinedStructEditorData : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TArray<FStructVariableDescription> VariablesDescriptions;

	UPROPERTY()
	int32 UniqueNameId = 1;

	// Builds the members of the struct it describes, once the struct's package has loaded.
	void PostLoad() override;
};
