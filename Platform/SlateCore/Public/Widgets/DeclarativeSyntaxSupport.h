#pragma once
#include "CoreMinimal.h"
#include "Misc/Optional.h"
#include "Layout/Visibility.h"
#include "GenericPlatform/ICursor.h"
#include "Styling/ISlateStyle.h"
#include "Widgets/SWidget.h"
#include "Widgets/SNullWidget.h"
#include <tuple>

class IToolTip;

// The declarative construction of widgets:
//
//   SNew(SVerticalBox)
//   + SVerticalBox::Slot().AutoHeight()
//   [
//       SNew(STextBlock).Text(FText::FromString(TEXT("Hello")))
//   ];
//
// SNew(WidgetType, RequiredArgs...) makes the widget, records the type as written (template
// arguments included), applies the named arguments that follow and calls
// WidgetType::Construct(Arguments, RequiredArgs...). The named arguments are a struct
// FArguments declared between SLATE_BEGIN_ARGS and SLATE_END_ARGS.

// The arguments every widget takes.
struct SLATECORE_API FSlateBaseNamedArgs
{
	TAttribute<FText> _ToolTipText;
	TAttribute<TSharedPtr<IToolTip>> _ToolTip;
	TAttribute<TOptional<EMouseCursor::Type>> _Cursor;
	TAttribute<bool> _IsEnabled = TAttribute<bool>(true);
	TAttribute<EVisibility> _Visibility = TAttribute<EVisibility>(EVisibility());
	float _RenderOpacity = 1.0f;
	FName _Tag;
	bool _ForceVolatile = false;
};

template <typename ArgumentsType>
struct TSlateBaseNamedArgs : public FSlateBaseNamedArgs
{
	ArgumentsType& ToolTipText(const TAttribute<FText>& InToolTipText) { _ToolTipText = InToolTipText; return Me(); }
	ArgumentsType& ToolTip(const TAttribute<TSharedPtr<IToolTip>>& InToolTip) { _ToolTip = InToolTip; return Me(); }
	ArgumentsType& Cursor(const TAttribute<TOptional<EMouseCursor::Type>>& InCursor) { _Cursor = InCursor; return Me(); }
	ArgumentsType& IsEnabled(const TAttribute<bool>& InIsEnabled) { _IsEnabled = InIsEnabled; return Me(); }
	ArgumentsType& Visibility(const TAttribute<EVisibility>& InVisibility) { _Visibility = InVisibility; return Me(); }
	ArgumentsType& RenderOpacity(float InRenderOpacity) { _RenderOpacity = InRenderOpacity; return Me(); }
	ArgumentsType& Tag(FName InTag) { _Tag = InTag; return Me(); }
	ArgumentsType& ForceVolatile(bool bInForceVolatile) { _ForceVolatile = bInForceVolatile; return Me(); }

	ArgumentsType& Me() { return static_cast<ArgumentsType&>(*this); }
};

// A widget slot of a declaration: never empty, the shared null widget until filled.
struct SLATECORE_API TAlwaysValidWidget
{
	TSharedRef<SWidget> Widget = SNullWidget::NullWidget;
};

// .SlotName() [ SNew(...) ] on a declaration with a named slot.
template <typename DeclarationType>
struct NamedSlotProperty
{
	NamedSlotProperty(DeclarationType& InOwnerDeclaration, TAlwaysValidWidget& InSlotContent)
		: OwnerDeclaration(InOwnerDeclaration), SlotContent(InSlotContent)
	{
	}
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild)
	{
		SlotContent.Widget = InChild;
		return OwnerDeclaration;
	}

	DeclarationType& OwnerDeclaration;
	TAlwaysValidWidget& SlotContent;
};

namespace SlateDeclarativeSyntax
{
	// A delegate bound to a member function: through a shared reference when the object is a
	// shared-from-this object (so the binding dies with it), else to the raw pointer.
	template <typename DelegateType, typename UserClass, typename MethodType, typename... VarTypes>
	DelegateType BindMember(UserClass* InUserObject, MethodType InFunc, VarTypes... Vars)
	{
		if constexpr (requires { InUserObject->AsShared(); })
		{
			return DelegateType::CreateSP(InUserObject, InFunc, Vars...);
		}
		else
		{
			return DelegateType::CreateRaw(InUserObject, InFunc, Vars...);
		}
	}
}

#define SLATE_BEGIN_ARGS(InWidgetType) \
	public: \
	struct SLATECORE_API FArguments : public TSlateBaseNamedArgs<FArguments> \
	{ \
		typedef FArguments WidgetArgsType; \
		typedef InWidgetType WidgetType; \
		FArguments()

#define SLATE_END_ARGS() \
	};

#define SLATE_ARGUMENT(ArgType, ArgName) \
	ArgType _##ArgName{}; \
	WidgetArgsType& ArgName(ArgType InArg) \
	{ \
		_##ArgName = InArg; \
		return *this; \
	}

#define SLATE_STYLE_ARGUMENT(ArgType, ArgName) \
	const ArgType* _##ArgName = nullptr; \
	WidgetArgsType& ArgName(const ArgType* InArg) \
	{ \
		_##ArgName = InArg; \
		return *this; \
	} \
	WidgetArgsType& ArgName(const ISlateStyle* InSlateStyle, const FName& StyleName, const ANSICHAR* Specifier = nullptr) \
	{ \
		_##ArgName = &InSlateStyle->GetWidgetStyle<ArgType>(StyleName, Specifier); \
		return *this; \
	}

#define SLATE_ATTRIBUTE(AttrType, AttrName) \
	TAttribute<AttrType> _##AttrName; \
	WidgetArgsType& AttrName(TAttribute<AttrType> InAttribute) \
	{ \
		_##AttrName = MoveTemp(InAttribute); \
		return *this; \
	} \
	template <typename FunctorType> \
	WidgetArgsType& AttrName##_Lambda(FunctorType&& InFunctor) \
	{ \
		_##AttrName = TAttribute<AttrType>::CreateLambda(Forward<FunctorType>(InFunctor)); \
		return *this; \
	} \
	template <typename FunctionType, typename... VarTypes> \
	WidgetArgsType& AttrName##_Static(FunctionType InFunc, VarTypes... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateStatic(InFunc, Vars...)); \
		return *this; \
	} \
	template <class UserClass, typename MethodType, typename... VarTypes> \
	WidgetArgsType& AttrName##_Raw(UserClass* InUserObject, MethodType InFunc, VarTypes... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateRaw(InUserObject, InFunc, Vars...)); \
		return *this; \
	} \
	template <class UserClass, typename MethodType, typename... VarTypes> \
	WidgetArgsType& AttrName(UserClass* InUserObject, MethodType InFunc, VarTypes... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(SlateDeclarativeSyntax::BindMember<typename TAttribute<AttrType>::FGetter>(InUserObject, InFunc, Vars...)); \
		return *this; \
	} \
	template <class UserClass, typename MethodType, typename... VarTypes> \
	WidgetArgsType& AttrName(const TSharedRef<UserClass>& InUserObjectRef, MethodType InFunc, VarTypes... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateSP(InUserObjectRef, InFunc, Vars...)); \
		return *this; \
	}

#define SLATE_EVENT(DelegateName, EventName) \
	DelegateName _##EventName; \
	WidgetArgsType& EventName(const DelegateName& InDelegate) \
	{ \
		_##EventName = InDelegate; \
		return *this; \
	} \
	template <typename FunctorType, typename... VarTypes> \
	WidgetArgsType& EventName##_Lambda(FunctorType&& InFunctor, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateLambda(Forward<FunctorType>(InFunctor), Vars...); \
		return *this; \
	} \
	template <typename FunctionType, typename... VarTypes> \
	WidgetArgsType& EventName##_Static(FunctionType InFunc, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateStatic(InFunc, Vars...); \
		return *this; \
	} \
	template <class UserClass, typename MethodType, typename... VarTypes> \
	WidgetArgsType& EventName##_Raw(UserClass* InUserObject, MethodType InFunc, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateRaw(InUserObject, InFunc, Vars...); \
		return *this; \
	} \
	template <class UserClass, typename MethodType, typename... VarTypes> \
	WidgetArgsType& EventName(UserClass* InUserObject, MethodType InFunc, VarTypes... Vars) \
	{ \
		_##EventName = SlateDeclarativeSyntax::BindMember<DelegateName>(InUserObject, InFunc, Vars...); \
		return *this; \
	} \
	template <class UserClass, typename MethodType, typename... VarTypes> \
	WidgetArgsType& EventName(const TSharedRef<UserClass>& InUserObjectRef, MethodType InFunc, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateSP(InUserObjectRef, InFunc, Vars...); \
		return *this; \
	}

// The content slot that "[ ]" on the declaration fills: SNew(SBorder) [ SNew(STextBlock) ].
#define SLATE_DEFAULT_SLOT(DeclarationType, SlotName) \
	SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild) \
	{ \
		_##SlotName.Widget = InChild; \
		return static_cast<DeclarationType&>(*this); \
	}

#define SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	NamedSlotProperty<DeclarationType> SlotName() \
	{ \
		return NamedSlotProperty<DeclarationType>(*this, _##SlotName); \
	} \
	TAlwaysValidWidget _##SlotName;

// The slots of a panel, each added with "+ Panel::Slot()".
#define SLATE_SLOT_ARGUMENT(SlotType, SlotName) \
	TArray<typename SlotType::FSlotArguments> _##SlotName; \
	WidgetArgsType& operator+(typename SlotType::FSlotArguments& SlotToAdd) \
	{ \
		_##SlotName.Add(SlotToAdd); \
		return *this; \
	} \
	WidgetArgsType& operator+(typename SlotType::FSlotArguments&& SlotToAdd) \
	{ \
		_##SlotName.Add(MoveTemp(SlotToAdd)); \
		return *this; \
	}

namespace RequiredArgs
{
	// The arguments after the type in SNew(WidgetType, ...), kept until Construct is called.
	template <typename... ArgTypes>
	std::tuple<std::decay_t<ArgTypes>...> MakeRequiredArgs(ArgTypes&&... Args)
	{
		return std::tuple<std::decay_t<ArgTypes>...>(std::forward<ArgTypes>(Args)...);
	}
}

// A widget being declared: made at once, constructed when the named arguments arrive.
template <typename WidgetType, typename RequiredArgsPayloadType>
struct TDecl
{
	TDecl(const FName& InType, const ANSICHAR* InFile, int32 OnLine, RequiredArgsPayloadType&& InRequiredArgs)
		: _Widget(MakeShared<WidgetType>())
		, _RequiredArgs(MoveTemp(InRequiredArgs))
	{
		_Widget->SetDebugInfo(InType, InFile, OnLine);
	}

	template <typename ExposeAsWidgetType>
	TDecl& Expose(TSharedPtr<ExposeAsWidgetType>& OutVarToInit)
	{
		OutVarToInit = _Widget;
		return *this;
	}
	template <typename ExposeAsWidgetType>
	TDecl& Expose(TSharedRef<ExposeAsWidgetType>& OutVarToInit)
	{
		OutVarToInit = _Widget;
		return *this;
	}
	template <typename ExposeAsWidgetType>
	TDecl& Expose(TWeakPtr<ExposeAsWidgetType>& OutVarToInit)
	{
		OutVarToInit = _Widget;
		return *this;
	}

	TSharedRef<WidgetType> operator<<=(const typename WidgetType::FArguments& InArgs)
	{
		_Widget->SWidgetConstruct(InArgs);
		std::apply([this, &InArgs](auto&... Args) { _Widget->Construct(InArgs, Args...); }, _RequiredArgs);
		return _Widget;
	}

	TSharedRef<WidgetType> _Widget;
	RequiredArgsPayloadType _RequiredArgs;
};

template <typename WidgetType, typename RequiredArgsPayloadType>
TDecl<WidgetType, RequiredArgsPayloadType> MakeTDecl(const FName& InType, const ANSICHAR* InFile, int32 OnLine, RequiredArgsPayloadType&& InRequiredArgs)
{
	return TDecl<WidgetType, RequiredArgsPayloadType>(InType, InFile, OnLine, MoveTemp(InRequiredArgs));
}

// The type as written at one SNew, made a name once for that place: every widget it makes reports it.
#define SLATE_DECLARED_TYPE_NAME(WidgetType) ([]() -> const FName& { static const FName DeclaredTypeName(#WidgetType); return DeclaredTypeName; }())

#define SNew(WidgetType, ...) \
	MakeTDecl<WidgetType>(SLATE_DECLARED_TYPE_NAME(WidgetType), __FILE__, __LINE__, RequiredArgs::MakeRequiredArgs(__VA_ARGS__)) <<= typename WidgetType::FArguments()

#define SAssignNew(ExposeAs, WidgetType, ...) \
	MakeTDecl<WidgetType>(SLATE_DECLARED_TYPE_NAME(WidgetType), __FILE__, __LINE__, RequiredArgs::MakeRequiredArgs(__VA_ARGS__)).Expose(ExposeAs) <<= typename WidgetType::FArguments()

// SNew with named arguments filled beforehand.
#define SArgumentNew(InArgs, WidgetType, ...) \
	MakeTDecl<WidgetType>(SLATE_DECLARED_TYPE_NAME(WidgetType), __FILE__, __LINE__, RequiredArgs::MakeRequiredArgs(__VA_ARGS__)) <<= InArgs
