#pragma once
#include "CoreMinimal.h"
#include "EdGraph/EdGraphPin.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPtr.h"
#include "UserDefinedStructEditorData.generated.h"

// The editor's record of one member of a user-defined struct.
struct UNREALED_API FStructVariableDescription
{
	FName VarName;
	FGuid VarGuid;
	FString FriendlyName;
	FString DefaultValue;
	FName Category;
	FName SubCategory;
	TSoftObjectPtr<UObject> SubCategoryObject;
	FEdGraphTerminalType PinValueType;
	EPinContainerType ContainerType = EPinContainerType::None;
	bool bInvalidMember = false;
	bool bDontEditOnInstance = false;
	bool bEnableSaveGame = false;
	bool bEnableMultiLineText = false;
	bool bEnable3dWidget = false;
	FString CurrentDefaultValue;
	FString ToolTip;

	FEdGraphPinType ToPinType() const;
	void SetPinType(const FEdGraphPinType& VarType);
};

/** What the editor keeps of a user-defined struct beside its properties: the member records in
 * order and the counter that makes member property names unique. */
UCLASS()
class UNREALED_API UUserDefinedStructEditorData : public UObject
{
	GENERATED_BODY()

public:
	TArray<FStructVariableDescription> VariablesDescriptions;
	int32 UniqueNameId = 1;
};
