#pragma once
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Misc/EnumClassFlags.h"
#include "Widgets/SWidget.h"
#include <typeindex>
#include <typeinfo>

class SMimicWidget;

// The widget types of the tool format, one row each: the key that names the type in a tool file,
// its builder, what the builder and Decorate need to know about it, and the classes its widgets
// are created as under the type names they report. Every question about a widget type (is this key
// a type, which builder, does it take "Content", does it take the compound colours, may this widget
// be used as that class) is answered from these rows, through hash maps built once.

// What Build hands a type builder when it meets a widget type key.
struct FMimicBuildCall
{
	const TSharedPtr<FJsonObject>& WidgetObject;
	const TSharedRef<SWidget>& Parent;
	int32 Depth;
	const FString& ParentPath;
	SMimicWidget* Host;
};

// Builds the widget of one type key; null when it builds nothing.
using FMimicTypeBuilder = TSharedPtr<SWidget> (*)(const FMimicBuildCall& Call);

// Makes Child the single content of Parent, a widget of the row's type; false when Parent is not
// of the class the setter expects.
using FMimicContentSetter = bool (*)(SWidget& Parent, const TSharedRef<SWidget>& Child);

enum class EMimicWidgetTraits : uint8
{
	None = 0,
	// "ColorAndOpacity" and "ForegroundColor" reach the widget through the compound widget's
	// setters, and the compound widget is one of the classes it may be used as.
	Compound = 1 << 0,
};
ENUM_CLASS_FLAGS(EMimicWidgetTraits)

// The identity of a widget class, for the checked cast. Type identities compare equal across
// modules (a class template instantiated in two libraries is one class), where the address of a
// variable of the class's own would not be with symbols hidden. Two identities of different
// modules compare by their names, so the hash of the name is kept beside it: different hashes
// tell most different classes apart without comparing names.
struct FMimicWidgetClassId
{
	std::type_index Type;
	size_t NameHash;

	bool operator==(const FMimicWidgetClassId& Other) const { return NameHash == Other.NameHash && Type == Other.Type; }
};

template <typename WidgetType>
const FMimicWidgetClassId& MimicWidgetClassId()
{
	static const FMimicWidgetClassId Id{ std::type_index(typeid(WidgetType)), typeid(WidgetType).hash_code() };
	return Id;
}

// A class that a type's widgets are created as, and the type name such a widget reports.
struct FMimicWidgetClass
{
	FName ReportedName;
	FMimicWidgetClassId Class;
	// Tells apart the classes that share one reported name (the float and the integer spin box);
	// null when the name alone tells the class.
	bool (*IsCreatedAs)(const SWidget& Widget);
};

template <typename WidgetType>
FMimicWidgetClass MimicWidgetClass(const TCHAR* ReportedName, bool (*IsCreatedAs)(const SWidget&) = nullptr)
{
	return FMimicWidgetClass{ FName(ReportedName), MimicWidgetClassId<WidgetType>(), IsCreatedAs };
}

// An event key of a widget type and the placeholders (CommandPlaceholders.h) that its handler fills
// into the command.
struct FMimicEventKey
{
	FString Key;
	TArray<FString> Placeholders;
};

// One widget type of the tool format.
struct FMimicWidgetType
{
	// The key that names the type in a tool file ("SButton", "SListView<MultiColumn>").
	FString Key;
	FMimicTypeBuilder Builder;
	EMimicWidgetTraits Traits;
	// Set for the types whose single child "Content" sets.
	FMimicContentSetter SetContent;
	TArray<FMimicWidgetClass> Classes;
	// What a tool author may write under the type beyond the common keys: the keys its builder
	// reads, and its event keys. The tool authors' guide lists exactly these.
	TArray<FString> OwnKeys;
	TArray<FMimicEventKey> Events;

	bool IsCompound() const { return EnumHasAnyFlags(Traits, EMimicWidgetTraits::Compound); }
};

// Every widget type, in table order.
const TArray<FMimicWidgetType>& GetMimicWidgetTypes();

// The type that a tool-file key names, ignoring case; null for any other key.
const FMimicWidgetType* FindWidgetTypeByKey(const FString& Key);

// The type whose widgets report TypeName (ignoring case); null for a name that no row creates.
const FMimicWidgetType* FindWidgetTypeByReportedName(FName TypeName);
const FMimicWidgetType* FindWidgetTypeByReportedName(const FString& TypeName);

// A name of a widget type key, ignoring case.
bool IsSupportedWidget(const FString& Key);

// A reported type name whose widgets take a single child through "Content" (SBorder, SCheckBox,
// SBox, SHeader, SButton), ignoring case.
bool IsSupportContent(const FString& WidgetTypeName);

// A reported type name whose widgets take their colour and foreground colour through the
// compound widget's setters, ignoring case.
bool IsCompoundWidgetType(const FString& TypeName);

// The row of the widget's reported type name; null for a widget that no row creates.
const FMimicWidgetType* FindWidgetType(const SWidget& Widget);

// Whether the widget may be used as the class: a row creates it as that class under the type name it
// reports, or the class is the compound widget and the row is compound. Type is the widget's row
// (FindWidgetType), for callers that test one widget against several classes.
bool IsWidgetOfClass(const SWidget& Widget, const FMimicWidgetClassId& Class);
bool IsWidgetOfClass(const SWidget& Widget, const FMimicWidgetType* Type, const FMimicWidgetClassId& Class);

// The one checked cast of the builder and the data object: the widget as WidgetType, or null when
// IsWidgetOfClass says it is not one.
template <typename WidgetType>
WidgetType* CastWidget(SWidget& Widget)
{
	return IsWidgetOfClass(Widget, MimicWidgetClassId<WidgetType>()) ? static_cast<WidgetType*>(&Widget) : nullptr;
}

template <typename WidgetType>
const WidgetType* CastWidget(const SWidget& Widget)
{
	return IsWidgetOfClass(Widget, MimicWidgetClassId<WidgetType>()) ? static_cast<const WidgetType*>(&Widget) : nullptr;
}

template <typename WidgetType>
TSharedPtr<WidgetType> CastWidget(const TSharedPtr<SWidget>& Widget)
{
	return Widget && IsWidgetOfClass(*Widget, MimicWidgetClassId<WidgetType>()) ? StaticCastSharedPtr<WidgetType>(Widget) : TSharedPtr<WidgetType>();
}

// A widget with its row looked up once, for a chain of casts of the same widget.
struct FMimicTypedWidget
{
	explicit FMimicTypedWidget(SWidget& InWidget) : Widget(InWidget), Type(FindWidgetType(InWidget)) {}

	template <typename WidgetType>
	WidgetType* As() const
	{
		return IsWidgetOfClass(Widget, Type, MimicWidgetClassId<WidgetType>()) ? static_cast<WidgetType*>(&Widget) : nullptr;
	}

	SWidget& Widget;
	const FMimicWidgetType* Type;
};

// Calls the type builder that Key selects (ignoring case) with the widget object and what its row
// takes. Returns the new widget, or null when the row builds nothing (the caller then keeps the
// parent and visits none of the object's fields); an unknown key is an Error.
TSharedPtr<SWidget> BuildWidgetOfType(const FString& Key, const TSharedPtr<FJsonObject>& WidgetObject, const TSharedRef<SWidget>& Parent,
	int32 Depth, const FString& ParentPath, SMimicWidget* Host);
// The same for a type already found.
TSharedPtr<SWidget> BuildWidgetOfType(const FMimicWidgetType& Type, const TSharedPtr<FJsonObject>& WidgetObject, const TSharedRef<SWidget>& Parent,
	int32 Depth, const FString& ParentPath, SMimicWidget* Host);
