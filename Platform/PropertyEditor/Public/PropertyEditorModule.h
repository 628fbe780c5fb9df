#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "IDetailsView.h"

// The property editor module, loaded by the name "PropertyEditor": it makes details views.
class PROPERTYEDITOR_API FPropertyEditorModule : public IModuleInterface
{
public:
	// A new details view (type name "SDetailsView") made with the given arguments.
	virtual TSharedRef<IDetailsView> CreateDetailView(const FDetailsViewArgs& DetailsViewArgs);
	// The number of details views made so far.
	int32 GetNumCreatedDetailViews() const { return NumCreatedDetailViews; }

private:
	int32 NumCreatedDetailViews = 0;
};
