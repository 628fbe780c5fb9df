#include "Kismet2/KismetEditorUtilities.h"
#include "Engine/Blueprint.h"
#include "GameFramework/Actor.h"
#include "UObject/UnrealType.h"

int32 FKismetEditorUtilities::ApplyInstanceChangesToBlueprint(AActor* Actor)
{
	UClass* Class = Actor ? Actor->GetClass() : nullptr;
	if (!Class || !Cast<UBlueprint>(Class->ClassGeneratedBy)) { return 0; }
	UObject* Defaults = Class->GetDefaultObject();
	int32 NumChanged = 0;
	for (TFieldIterator<FProperty> It(Class); It; ++It)
	{
		const FProperty* Property = *It;
		if (!Property->HasAnyPropertyFlags(CPF_Edit) || Property->HasAnyPropertyFlags(CPF_Transient | CPF_EditConst | CPF_InstancedReference)) { continue; }
		if (Property->Identical_InContainer(Actor, Defaults)) { continue; }
		Property->CopyCompleteValue_InContainer(Defaults, Actor);
		++NumChanged;
	}
	return NumChanged;
}
