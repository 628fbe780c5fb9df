#pragma once
#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "EdGraphPin.generated.h"

// The container kind of a pin or member: a single value, an array, a set or a map.
UENUM()
enum class EPinContainerType : uint8
{
	None,
	Array,
	Set,
	Map,
};

/** The value type of a map pin. */
USTRUCT()
struct ENGINE_API FEdGraphTerminalType
{
	GENERATED_BODY()

	UPROPERTY()
	FName TerminalCategory;
	UPROPERTY()
	FName TerminalSubCategory;
	UPROPERTY()
	TWeakObjectPtr<UObject> TerminalSubCategoryObject;
	UPROPERTY()
	bool bTerminalIsConst = false;
	UPROPERTY()
	bool bTerminalIsWeakPointer = false;
	UPROPERTY()
	bool bTerminalIsUObjectWrapper = false;
};

// The type of a graph pin or of a user struct member: the category names the value kind ("int",
// "string", "struct" ...), the sub-category object the struct, enum or class it refers to.
struct ENGINE_API FEdGraphPinType
{
	FEdGraphPinType() = default;
	FEdGraphPinType(FName InPinCategory, FName InPinSubCategory, UObject* InPinSubCategoryObject, EPinContainerType InPinContainerType, bool bInIsReference, const FEdGraphTerminalType& InValueTerminalType)
		: PinCategory(InPinCategory), PinSubCategory(InPinSubCategory), PinSubCategoryObject(InPinSubCategoryObject), PinValueType(InValueTerminalType),
		  ContainerType(InPinContainerType), bIsReference(bInIsReference)
	{
	}

	bool IsContainer() const { return ContainerType != EPinContainerType::None; }
	bool IsArray() const { return ContainerType == EPinContainerType::Array; }
	bool IsSet() const { return ContainerType == EPinContainerType::Set; }
	bool IsMap() const { return ContainerType == EPinContainerType::Map; }

	FName PinCategory;
	FName PinSubCategory;
	TWeakObjectPtr<UObject> PinSubCategoryObject;
	FEdGraphTerminalType PinValueType;
	EPinContainerType ContainerType = EPinContainerType::None;
	bool bIsReference = false;
	bool bIsConst = false;
	bool bIsWeakPointer = false;
	bool bIsUObjectWrapper = false;
};
