#pragma once
#include "CoreMinimal.h"

class FMenuBuilder;
class FToolBarBuilder;
class FUICommandList;

namespace EExtensionHook
{
	// Where an extension goes relative to the hook: before it, after it, or first inside it.
	enum Position
	{
		Before,
		After,
		First,
	};
}

DECLARE_DELEGATE_OneParam(FMenuExtensionDelegate, FMenuBuilder&);
DECLARE_DELEGATE_OneParam(FToolBarExtensionDelegate, FToolBarBuilder&);

// One extension: what it adds at which hook.
class SLATE_API FExtensionBase
{
public:
	FName Hook;
	EExtensionHook::Position HookPosition = EExtensionHook::After;
	TSharedPtr<const FUICommandList> CommandList;
	FMenuExtensionDelegate MenuExtensionDelegate;
	FToolBarExtensionDelegate ToolBarExtensionDelegate;
	// Set while the extension fills a builder, so that an extension that hooks onto a hook of its
	// own making is not applied again from inside itself.
	mutable bool bApplying = false;
};

// Extensions that menus and toolbars apply at their named hooks when they are built.
class SLATE_API FExtender
{
public:
	TSharedRef<const FExtensionBase> AddMenuExtension(FName ExtensionHook, EExtensionHook::Position HookPosition,
		const TSharedPtr<FUICommandList>& CommandList, const FMenuExtensionDelegate& MenuExtensionDelegate);
	TSharedRef<const FExtensionBase> AddToolBarExtension(FName ExtensionHook, EExtensionHook::Position HookPosition,
		const TSharedPtr<FUICommandList>& CommandList, const FToolBarExtensionDelegate& ToolBarExtensionDelegate);

	// Runs, in the order they were added, the menu (or toolbar) extensions at the hook and position.
	void Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FMenuBuilder& MenuBuilder) const;
	void Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FToolBarBuilder& ToolBarBuilder) const;

	// One extender holding the extensions of all the given ones, in their order; null ones are skipped.
	static TSharedPtr<FExtender> Combine(const TArray<TSharedPtr<FExtender>>& Extenders);

	// Stand-in reader.
	const TArray<TSharedPtr<const FExtensionBase>>& GetExtensions() const { return Extensions; }

private:
	TArray<TSharedPtr<const FExtensionBase>> Extensions;
};
