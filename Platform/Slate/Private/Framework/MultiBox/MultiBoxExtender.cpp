#include "Framework/MultiBox/MultiBoxExtender.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"

namespace
{
	template <typename BuilderType, typename DelegateMember>
	void ApplyExtensions(const TArray<TSharedPtr<const FExtensionBase>>& Extensions, FName ExtensionHook, EExtensionHook::Position HookPosition,
		BuilderType& Builder, DelegateMember Member)
	{
		if (ExtensionHook.IsNone())
		{
			return;
		}
		// A copy: an extension may change the extender while it runs.
		const TArray<TSharedPtr<const FExtensionBase>> Snapshot = Extensions;
		for (const TSharedPtr<const FExtensionBase>& Extension : Snapshot)
		{
			if (Extension->Hook != ExtensionHook || Extension->HookPosition != HookPosition || Extension->bApplying || !((*Extension).*Member).IsBound())
			{
				continue;
			}
			Extension->bApplying = true;
			Builder.PushCommandList(Extension->CommandList);
			((*Extension).*Member).Execute(Builder);
			Builder.PopCommandList();
			Extension->bApplying = false;
		}
	}
}

TSharedRef<const FExtensionBase> FExtender::AddMenuExtension(FName ExtensionHook, EExtensionHook::Position HookPosition,
	const TSharedPtr<FUICommandList>& CommandList, const FMenuExtensionDelegate& MenuExtensionDelegate)
{
	const TSharedRef<FExtensionBase> Extension = MakeShared<FExtensionBase>();
	Extension->Hook = ExtensionHook;
	Extension->HookPosition = HookPosition;
	Extension->CommandList = CommandList;
	Extension->MenuExtensionDelegate = MenuExtensionDelegate;
	Extensions.Add(Extension);
	return Extension;
}

TSharedRef<const FExtensionBase> FExtender::AddToolBarExtension(FName ExtensionHook, EExtensionHook::Position HookPosition,
	const TSharedPtr<FUICommandList>& CommandList, const FToolBarExtensionDelegate& ToolBarExtensionDelegate)
{
	const TSharedRef<FExtensionBase> Extension = MakeShared<FExtensionBase>();
	Extension->Hook = ExtensionHook;
	Extension->HookPosition = HookPosition;
	Extension->CommandList = CommandList;
	Extension->ToolBarExtensionDelegate = ToolBarExtensionDelegate;
	Extensions.Add(Extension);
	return Extension;
}

void FExtender::Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FMenuBuilder& MenuBuilder) const
{
	ApplyExtensions(Extensions, ExtensionHook, HookPosition, MenuBuilder, &FExtensionBase::MenuExtensionDelegate);
}

void FExtender::Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FToolBarBuilder& ToolBarBuilder) const
{
	ApplyExtensions(Extensions, ExtensionHook, HookPosition, ToolBarBuilder, &FExtensionBase::ToolBarExtensionDelegate);
}

TSharedPtr<FExtender> FExtender::Combine(const TArray<TSharedPtr<FExtender>>& Extenders)
{
	const TSharedRef<FExtender> Combined = MakeShared<FExtender>();
	for (const TSharedPtr<FExtender>& Extender : Extenders)
	{
		if (Extender.IsValid())
		{
			Combined->Extensions.Append(Extender->Extensions);
		}
	}
	return Combined;
}
