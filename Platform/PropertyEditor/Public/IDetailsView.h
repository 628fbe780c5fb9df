#pragma once
#include "Widgets/SCompoundWidget.h"
#include "DetailsViewArgs.h"

class UObject;

// A view of the properties of one or more objects. Headless: the view keeps the objects it
// shows and the arguments it was made with; it lists no properties.
class PROPERTYEDITOR_API IDetailsView : public SCompoundWidget
{
public:
	virtual void SetObject(UObject* InObject, bool bForceRefresh = false) = 0;
	virtual void SetObjects(const TArray<UObject*>& InObjects, bool bForceRefresh = false, bool bOverrideLock = false) = 0;
	// The objects shown now.
	virtual const TArray<UObject*>& GetSelectedObjects() const = 0;
	virtual void ForceRefresh() = 0;
	virtual bool IsLocked() const = 0;
	virtual const FDetailsViewArgs& GetDetailsViewArgs() const = 0;
};
