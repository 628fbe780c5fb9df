#include "Toolkits/AssetEditorToolkit.h"

void FExtensibilityManager::AddExtender(TSharedPtr<FExtender> Extender)
{
	Extenders.AddUnique(Extender);
	ExtendersChangedDelegate.Broadcast();
}

void FExtensibilityManager::RemoveExtender(TSharedPtr<FExtender> Extender)
{
	Extenders.Remove(Extender);
	ExtendersChangedDelegate.Broadcast();
}

TSharedPtr<FExtender> FExtensibilityManager::GetAllExtenders()
{
	return FExtender::Combine(Extenders);
}

TSharedPtr<FExtender> FExtensibilityManager::GetAllExtenders(const TSharedRef<FUICommandList>& CommandList, const TArray<UObject*>& ContextSensitiveObjects)
{
	TArray<TSharedPtr<FExtender>> All = Extenders;
	// A copy: a delegate may change the list while it runs.
	const TArray<FAssetEditorExtender> Delegates = ExtenderDelegates;
	for (const FAssetEditorExtender& Delegate : Delegates)
	{
		if (Delegate.IsBound())
		{
			All.Add(Delegate.Execute(CommandList, ContextSensitiveObjects));
		}
	}
	return FExtender::Combine(All);
}
