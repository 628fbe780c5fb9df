#pragma once
#include "CoreMinimal.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "UObject/WeakObjectPtrTemplates.h"

class FJsonObject;
class UMimicData;

// The host of one tool window: builds the widget tree of its tool file when it is constructed
// and shows it as its only child. Builders and event handlers reach the window's data object
// through it.
class SMimicWidget : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SMimicWidget)
		: _DataObj(nullptr)
		{}
		// The full path of the tool file.
		SLATE_ARGUMENT(FString, JsonPath)
		// The window's data object, which receives the named widgets; may be null.
		SLATE_ARGUMENT(UMimicData*, DataObj)
		// The tool file's top-level object when the caller has loaded it; null: the widget loads JsonPath.
		SLATE_ARGUMENT(TSharedPtr<FJsonObject>, ToolObject)
	SLATE_END_ARGS()

	virtual ~SMimicWidget() override;

	void Construct(const FArguments& InArgs);

	FString JsonPath;
	// Kept alive by the data-object registry's root set, not by the widget, which may outlive it
	// (a window left open after the module shut down): then it reads null.
	TWeakObjectPtr<UMimicData> DataObj;
};

// The data object of the tool window that a weakly held host widget (an SMimicWidget) belongs to;
// null once the window or its data object is gone.
UMimicData* DataOfWeakHost(const TWeakPtr<SWidget>& Host);
