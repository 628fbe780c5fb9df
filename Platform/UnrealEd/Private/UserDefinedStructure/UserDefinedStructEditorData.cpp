#include "UserDefinedStructure/UserDefinedStructEditorData.h"
#include "Engine/UserDefinedStruct.h"
#include "Kismet2/StructureEditorUtils.h"

void UUserDefinedStructEditorData::PostLoad()
{
	Super::PostLoad();
	FStructureEditorUtils::BuildLoadedStructure(Cast<UUserDefinedStruct>(GetOuter()));
}
