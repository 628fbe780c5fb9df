#pragma once
#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Layout/Visibility.h"
#include "Types/SlateEnums.h"
#include "Styling/SlateColor.h"

class SWidget;

// The key state of one widget or one slot for the tree dump: "Name=Value" fields in the
// order they are added. Texts are quoted with \" \\ \n \r \t escaped; numbers are written
// without trailing zeros; a margin with four equal sides is one number.
class SLATECORE_API FWidgetDumpFields
{
public:
	void Add(const TCHAR* Name, const FString& Value);
	void AddFlag(const TCHAR* Name);
	void AddString(const TCHAR* Name, const FString& Value) { Add(Name, QuoteString(Value)); }
	void AddText(const TCHAR* Name, const FText& Value) { AddString(Name, Value.ToString()); }
	void AddNumber(const TCHAR* Name, double Value) { Add(Name, FormatNumber(Value)); }
	void AddInt(const TCHAR* Name, int64 Value);
	void AddBool(const TCHAR* Name, bool bValue) { Add(Name, bValue ? TEXT("true") : TEXT("false")); }
	void AddMargin(const TCHAR* Name, const FMargin& Value) { Add(Name, FormatMargin(Value)); }
	void AddVector(const TCHAR* Name, const FVector2D& Value) { Add(Name, FormatVector(Value)); }
	void AddColor(const TCHAR* Name, const FLinearColor& Value) { Add(Name, FormatColor(Value)); }
	void AddSlateColor(const TCHAR* Name, const FSlateColor& Value);
	void AddHAlign(const TCHAR* Name, EHorizontalAlignment Value);
	void AddVAlign(const TCHAR* Name, EVerticalAlignment Value);
	void AddOrientation(const TCHAR* Name, EOrientation Value);
	void AddVisibility(const TCHAR* Name, const EVisibility& Value) { Add(Name, Value.ToString()); }

	bool IsEmpty() const { return Fields.IsEmpty(); }
	const TArray<FString>& GetFields() const { return Fields; }
	// The fields separated by single blanks.
	FString Join() const { return FString::Join(Fields, TEXT(" ")); }

	static FString FormatNumber(double Value);
	static FString QuoteString(const FString& Value);
	static FString FormatMargin(const FMargin& Value);
	static FString FormatVector(const FVector2D& Value);
	static FString FormatColor(const FLinearColor& Value);

private:
	TArray<FString> Fields;
};

// Writes a widget tree as text, one line per widget, depth first, each child indented two
// blanks deeper than its parent:
//   <Type>[ <annotation>][ slot(<slot fields>)][ <state fields>]
// The type is the one recorded at creation. The annotation comes from the caller (for
// example a path and a name per widget); the slot fields describe the slot that holds the
// widget in its parent (left out when the slot has nothing to say, as the one slot of a
// compound widget, whose padding and alignment are the owner's state); the state fields are the widget's key state (SWidget::DescribeState).
// The shared null widget (an empty slot) is left out.
class SLATECORE_API FWidgetTreeDump
{
public:
	DECLARE_DELEGATE_RetVal_OneParam(FString, FOnAnnotateWidget, const TSharedRef<SWidget>&);

	static TArray<FString> DumpLines(const TSharedRef<SWidget>& Root, const FOnAnnotateWidget& Annotate = FOnAnnotateWidget());
	// The lines, each ended by "\n".
	static FString Dump(const TSharedRef<SWidget>& Root, const FOnAnnotateWidget& Annotate = FOnAnnotateWidget());
};
