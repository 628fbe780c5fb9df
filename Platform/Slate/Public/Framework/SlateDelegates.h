#pragma once
#include "CoreMinimal.h"
#include "Input/Reply.h"
#include "Types/SlateEnums.h"
#include "Styling/SlateTypes.h"

class SWidget;

// The delegate types of the Slate widgets' events.
DECLARE_DELEGATE_RetVal(FReply, FOnClicked);
DECLARE_DELEGATE_RetVal(TSharedRef<SWidget>, FOnGetContent);
DECLARE_DELEGATE_RetVal(TSharedPtr<SWidget>, FOnContextMenuOpening);
DECLARE_DELEGATE_OneParam(FOnCheckStateChanged, ECheckBoxState);
DECLARE_DELEGATE_OneParam(FOnBooleanValueChanged, bool);
DECLARE_DELEGATE_OneParam(FOnFloatValueChanged, float);
DECLARE_DELEGATE_OneParam(FOnInt32ValueChanged, int32);
DECLARE_DELEGATE_OneParam(FOnLinearColorValueChanged, FLinearColor);
DECLARE_DELEGATE_OneParam(FOnTextChanged, const FText&);
DECLARE_DELEGATE_TwoParams(FOnTextCommitted, const FText&, ETextCommit::Type);
DECLARE_DELEGATE_OneParam(FOnIsOpenChanged, bool);

class ITableRow;
class STableViewBase;

// The delegate types of the item views over ArgumentType items (lists, trees, combo boxes).
template <typename ArgumentType>
class TSlateDelegates
{
public:
	typedef TDelegate<TSharedRef<ITableRow>(ArgumentType, const TSharedRef<STableViewBase>&)> FOnGenerateRow;
	typedef TDelegate<void(ArgumentType, ESelectInfo::Type)> FOnSelectionChanged;
	typedef TDelegate<void(ArgumentType)> FOnMouseButtonDoubleClick;
	typedef TDelegate<TSharedRef<SWidget>(ArgumentType)> FOnGenerateWidget;
	typedef TDelegate<void(ArgumentType, bool)> FOnExpansionChanged;
	typedef TDelegate<void(ArgumentType, TArray<ArgumentType>&)> FOnGetChildren;
};
