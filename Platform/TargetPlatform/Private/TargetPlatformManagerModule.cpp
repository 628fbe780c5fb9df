/*
 * Registers the TargetPlatform module, which holds a fixed list of named platforms, each flagged
 * as editor or not, and answers lookups against the subset marked installed. The constructor owns
 * every platform in AllPlatforms and installs all of them. SetInstalledPlatforms rebuilds
 * Installed from that list, and FindTargetPlatform and GetTargetPlatforms read only Installed. The
 * two free functions load the module by name on first call and return it.
 */
#include "Interfaces/ITargetPlatform.h"
#include "Interfaces/ITargetPlatformManagerModule.h"
#include "Modules/ModuleManager.h"

namespace
{
	class FStandInTargetPlatform : public ITargetPlatform
	{
	public:
		FStandInTargetPlatform(const TCHAR* InName, bool bInEditor) : Name(InName), bEditor(bInEditor) {}
		virtual FString PlatformName() const override { return Name; }
		virtual FText DisplayName() const override { return FText::FromString(Name); }
		virtual bool IsEditor() const override { return bEditor; }

	private:
		FString Name;
		bool bEditor;
	};

	class FTargetPlatformManagerModule : public ITargetPlatformManagerModule
	{
	public:
		FTargetPlatformManagerModule()
		{
			// Each pair is a platform name and whether it is an editor platform. This order
			// becomes the order of AllPlatforms and therefore of Installed.
			const TPair<const TCHAR*, bool> Known[] = {
				{ TEXT("WindowsEditor"), true }, { TEXT("Windows"), false }, { TEXT("LinuxEditor"), true }, { TEXT("Linux"), false },
				{ TEXT("MacEditor"), true }, { TEXT("Mac"), false }, { TEXT("Android"), false }, { TEXT("IOS"), false }, { TEXT("TVOS"), false } };
			for (const TPair<const TCHAR*, bool>& Platform : Known)
			{
				AllPlatforms.Add(MakeUnique<FStandInTargetPlatform>(Platform.Key, Platform.Value));
				// Installed holds raw pointers into AllPlatforms, which owns the objects for the
				// module's lifetime, so those pointers stay valid across SetInstalledPlatforms
				// calls.
				Installed.Add(AllPlatforms.Last().Get());
			}
		}

		virtual ITargetPlatform* FindTargetPlatform(const FString& Name) override
		{
			for (ITargetPlatform* Platform : Installed)
			{
				// Case is ignored, so "android" finds the "Android" entry, and the first match in
				// Installed order wins.
				if (Platform->PlatformName().Equals(Name, ESearchCase::IgnoreCase)) { return Platform; }
			}
			return nullptr;
		}

		virtual const TArray<ITargetPlatform*>& GetTargetPlatforms() override { return Installed; }

		virtual void SetInstalledPlatforms(const TArray<FString>& PlatformNames) override
		{
			// The loop walks AllPlatforms, not PlatformNames. Unknown names are therefore dropped,
			// and a name given twice installs its platform once. An empty array leaves nothing
			// installed.
			Installed.Reset();
			for (const TUniquePtr<FStandInTargetPlatform>& Platform : AllPlatforms)
			{
				if (PlatformNames.ContainsByPredicate([&](const FString& Name) { return Name.Equals(Platform->PlatformName(), ESearchCase::IgnoreCase); }))
				{
					Installed.Add(Platform.Get());
				}
			}
		}

	private:
		TArray<TUniquePtr<FStandInTargetPlatform>> AllPlatforms;
		TArray<ITargetPlatform*> Installed;
	};
}

IMPLEMENT_MODULE(FTargetPlatformManagerModule, TargetPlatform)

ITargetPlatformManagerModule* GetTargetPlatformManager(bool bFailOnInitErrors)
{
	// LoadModulePtr yields null when the module cannot be loaded; the Ref variant below asserts
	// instead.
	return FModuleManager::LoadModulePtr<ITargetPlatformManagerModule>(TEXT("TargetPlatform"));
}

ITargetPlatformManagerModule& GetTargetPlatformManagerRef()
{
	return FModuleManager::LoadModuleChecked<ITargetPlatformManagerModule>(TEXT("TargetPlatform"));
}
