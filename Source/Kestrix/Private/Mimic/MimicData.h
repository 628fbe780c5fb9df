#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Widgets/SWidget.h"
#include "MimicData.generated.h"

// The data object of one tool window: the scripting surface through which Python reaches the
// window's widgets by the names that the tool file gives them under "Aka". One object per tool
// path lives for the whole editor session; reopening the tool registers its names again.
UCLASS(BlueprintType, Blueprintable)
class UMimicData : public UObject
{
	GENERATED_BODY()

public:
	explicit UMimicData(const FObjectInitializer& ObjectInitializer);
	virtual ~UMimicData() override;

	// Enters Widget under AkaName and its WidgetPath beside it. A name already present keeps
	// its place (and its first spelling) and takes the new widget and path; returns false then.
	bool AddNamedWidget(FName AkaName, FString WidgetPath, TSharedPtr<SWidget> Widget);

	// Every named widget of the window, by Aka name; the entries keep the widgets alive.
	TMap<FName, TSharedPtr<SWidget>> NamedWidget;
	// The WidgetPath of each named widget; always the same names as NamedWidget.
	TMap<FName, FString> AkaToWidgetPath;
};
