// Packages on disk: saving a package to its file and loading it back, in the text form that
// UObject/PackageFile.h describes.
#include "PropertyText.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/PackageFile.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogPackageStore, Log, All);

UPackage::FOnPackageSaved UPackage::PackageSavedEvent;

namespace
{
	// The path an object gets inside its outer, as UObject::GetPathName writes it.
	FString ChildPath(const FString& OuterPath, bool bOuterIsTopLevelObject, const FString& Name)
	{
		return OuterPath + (bOuterIsTopLevelObject ? TEXT(":") : TEXT(".")) + Name;
	}

	// Types (classes, structs, enums, functions) are native, except the structs and enums made as
	// assets (user-defined structs and enums), which are built from what their files hold.
	bool IsLoadableType(const UClass* Class)
	{
		const bool bAssetType = Class->IsChildOf(UScriptStruct::StaticClass()) || Class->IsChildOf(UEnum::StaticClass());
		return !Class->IsChildOf(UField::StaticClass()) || (bAssetType && !Class->HasAnyClassFlags(CLASS_Intrinsic));
	}

	// Checks everything about the objects of a file before anything is made: each class exists
	// and can be made, each outer is the package or an object listed before, no path repeats.
	bool PlanObjects(const FPackageFileContents& Contents, TArray<UClass*>& OutClasses, FString& OutError)
	{
		TMap<FString, bool> Paths; // path -> whether it is a top-level object of the package
		Paths.Add(Contents.PackageName, false);
		for (const FPackageFileObject& Object : Contents.Objects)
		{
			UClass* Class = FindObject<UClass>(nullptr, *Object.ClassPath);
			const bool* OuterIsTopLevel = Paths.Find(Object.OuterPath);
			if (!Class || Class->HasAnyClassFlags(CLASS_Abstract) || Class->IsChildOf(UPackage::StaticClass()) || !IsLoadableType(Class))
			{
				OutError = FString::Printf(TEXT("object \"%s\" has the unknown class \"%s\""), *Object.Name, *Object.ClassPath);
				return false;
			}
			if (!PackageFile::WhyNameCannotBeStored(Object.Name).IsEmpty() || !OuterIsTopLevel)
			{
				OutError = FString::Printf(TEXT("object \"%s\" has an invalid name or an outer \"%s\" not in the package"), *Object.Name, *Object.OuterPath);
				return false;
			}
			const bool bOuterIsPackage = Object.OuterPath == Contents.PackageName;
			const FString Path = bOuterIsPackage ? Object.OuterPath + TEXT(".") + Object.Name : ChildPath(Object.OuterPath, *OuterIsTopLevel, Object.Name);
			if (Paths.Contains(Path))
			{
				OutError = FString::Printf(TEXT("object \"%s\" is listed twice"), *Path);
				return false;
			}
			Paths.Add(Path, bOuterIsPackage);
			OutClasses.Add(Class);
		}
		return true;
	}

	// Warns of each element of a value that cannot be read while the rest of the value is.
	class FUnreadElementWarnings : public FOutputDevice
	{
	public:
		FUnreadElementWarnings(const FString& InFilename, const UObject* InObject, const FString& InPropertyName)
			: Filename(InFilename), Object(InObject), PropertyName(InPropertyName) {}

		void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			UE_LOG(LogPackageStore, Warning, TEXT("%s: in %s.%s, %s; it is left at its default"), *Filename, *Object->GetPathName(), *PropertyName, V);
		}

	private:
		const FString& Filename;
		const UObject* Object;
		const FString& PropertyName;
	};

	void ImportProperties(UObject* Object, const FPackageFileObject& Saved, const FString& Filename)
	{
		for (const FPackageFileProperty& Line : Saved.Properties)
		{
			FProperty* Property = Object->GetClass()->FindPropertyByName(FName(*Line.Name));
			if (!Property || Line.Index >= Property->ArrayDim || Property->HasAnyPropertyFlags(CPF_Transient))
			{
				UE_LOG(LogPackageStore, Warning, TEXT("%s: %s has no property %s[%d]; its value is left out"), *Filename, *Object->GetPathName(), *Line.Name, Line.Index);
				continue;
			}
			FUnreadElementWarnings Unread(Filename, Object, Line.Name);
			if (!Property->ImportText(*Line.Value, Property->ContainerPtrToValuePtr<void>(Object, Line.Index), PPF_SkipUnreadableElements, Object, &Unread))
			{
				UE_LOG(LogPackageStore, Warning, TEXT("%s: the value of %s.%s cannot be read: %s"), *Filename, *Object->GetPathName(), *Line.Name, *Line.Value);
			}
		}
	}

	void ImportCustomProperties(UObject* Object, const FPackageFileObject& Saved, const FString& Filename)
	{
		for (const FString& Text : Saved.CustomProperties)
		{
			if (!Object->ImportCustomProperties(*Text))
			{
				UE_LOG(LogPackageStore, Warning, TEXT("%s: custom data of %s cannot be read: %s"), *Filename, *Object->GetPathName(), *Text);
			}
		}
	}

	// Makes the package and its objects, loads the packages they refer to, then fills in values.
	UPackage* MakePackage(const FPackageFileContents& Contents, const TArray<UClass*>& Classes, const FString& Filename)
	{
		UPackage* Package = CreatePackage(*Contents.PackageName);
		TArray<UObject*> Made;
		for (int32 Index = 0; Index < Contents.Objects.Num(); ++Index)
		{
			const FPackageFileObject& Saved = Contents.Objects[Index];
			UObject* Outer = StaticFindObject(nullptr, nullptr, *Saved.OuterPath);
			const EObjectFlags Flags = Outer == Package ? (RF_Public | RF_Standalone) : RF_NoFlags;
			UObject* Object = Outer ? NewObject<UObject>(Outer, Classes[Index], FName(*Saved.Name), Flags) : nullptr;
			if (!Object)
			{
				UE_LOG(LogPackageStore, Warning, TEXT("Cannot load package %s from %s: object \"%s\" cannot be made"), *Contents.PackageName, *Filename, *Saved.Name);
				Package->MarkAsGarbage();
				return nullptr;
			}
			Made.Add(Object);
		}
		for (const FString& Import : Contents.Imports)
		{
			if (!FindPackage(nullptr, *Import)) { LoadPackage(nullptr, *Import, 0); }
		}
		for (int32 Index = 0; Index < Made.Num(); ++Index)
		{
			ImportProperties(Made[Index], Contents.Objects[Index], Filename);
		}
		// Objects whose state is made from their loaded properties (a mesh's render data) make it
		// now; the package already knows its file, so that they can name it in what they report.
		Package->SetLoadedPath(Filename);
		for (UObject* Object : Made) { Object->PostLoad(); }
		for (int32 Index = 0; Index < Made.Num(); ++Index)
		{
			ImportCustomProperties(Made[Index], Contents.Objects[Index], Filename);
		}
		Package->ClearPackageFlags(PKG_NewlyCreated);
		Package->SetDirtyFlag(false);
		return Package;
	}

	FString FindPackageFile(const FString& PackageName)
	{
		FString Filename;
		return FPackageName::DoesPackageExist(PackageName, &Filename) ? Filename : FString();
	}

	// Warns of each reference saved as None; false, after warning, when the package is made of
	// types that no file holds or holds an object whose name no file can hold, since its file
	// could not be read back.
	bool CanSaveWithout(const UPackage* Package, const FPackageFileOmissions& Omissions)
	{
		for (const FString& Reference : Omissions.NulledReferences)
		{
			UE_LOG(LogPackageStore, Warning, TEXT("Saving package %s: %s"), *Package->GetName(), *Reference);
		}
		for (const FString& Type : Omissions.UnsavedTypes)
		{
			UE_LOG(LogPackageStore, Warning, TEXT("Cannot save package %s: %s"), *Package->GetName(), *Type);
		}
		for (const FString& Name : Omissions.UnstorableNames)
		{
			UE_LOG(LogPackageStore, Warning, TEXT("Cannot save package %s: %s"), *Package->GetName(), *Name);
		}
		return Omissions.UnsavedTypes.Num() == 0 && Omissions.UnstorableNames.Num() == 0;
	}
}

bool UPackage::SavePackage(UPackage* InOuter, UObject* InAsset, EObjectFlags TopLevelFlags, const TCHAR* Filename)
{
	FText Reason;
	if (!InOuter || !FPackageName::IsValidLongPackageName(InOuter->GetName(), false, &Reason))
	{
		UE_LOG(LogPackageStore, Warning, TEXT("Cannot save package %s: %s"), InOuter ? *InOuter->GetName() : TEXT("None"), *Reason.ToString());
		return false;
	}
	const FString File(Filename ? Filename : TEXT(""));
	for (UObject* Object : PackageFile::SavedObjects(InOuter)) { Object->PreSave(nullptr); }
	FPackageFileOmissions Omissions;
	const FPackageFileContents Contents = PackageFile::Gather(InOuter, &Omissions);
	if (!CanSaveWithout(InOuter, Omissions)) { return false; }
	if (File.IsEmpty() || !FFileHelper::SaveStringToFile(PackageFile::Write(Contents), *File))
	{
		UE_LOG(LogPackageStore, Warning, TEXT("Cannot save package %s: the file \"%s\" cannot be written"), *InOuter->GetName(), *File);
		return false;
	}
	InOuter->SetLoadedPath(File);
	InOuter->ClearPackageFlags(PKG_NewlyCreated);
	InOuter->SetDirtyFlag(false);
	PackageSavedEvent.Broadcast(File, InOuter);
	return true;
}

UPackage* LoadPackage(UPackage* InOuter, const TCHAR* InLongPackageName, uint32 LoadFlags)
{
	const FString PackageName(InLongPackageName ? InLongPackageName : TEXT(""));
	if (UPackage* Existing = FindPackage(nullptr, *PackageName)) { return Existing; }
	FText Reason;
	if (!FPackageName::IsValidLongPackageName(PackageName, false, &Reason))
	{
		UE_LOG(LogPackageStore, Warning, TEXT("Cannot load package %s: %s"), *PackageName, *Reason.ToString());
		return nullptr;
	}
	const FString Filename = FindPackageFile(PackageName);
	FString Text;
	if (Filename.IsEmpty() || !FFileHelper::LoadFileToString(Text, *Filename))
	{
		UE_LOG(LogPackageStore, Warning, TEXT("Cannot load package %s: it has no file"), *PackageName);
		return nullptr;
	}
	FPackageFileContents Contents;
	FString Error;
	TArray<UClass*> Classes;
	TArray<FString> Warnings;
	if (PackageFile::Parse(Text, Contents, Error, &Warnings) && !(Contents.PackageName == PackageName))
	{
		Error = FString::Printf(TEXT("the file holds the package %s"), *Contents.PackageName);
	}
	if (!Error.IsEmpty() || !PlanObjects(Contents, Classes, Error))
	{
		UE_LOG(LogPackageStore, Warning, TEXT("Cannot load package %s from %s: %s"), *PackageName, *Filename, *Error);
		return nullptr;
	}
	for (const FString& Problem : Warnings) { UE_LOG(LogPackageStore, Warning, TEXT("%s: %s"), *Filename, *Problem); }
	return MakePackage(Contents, Classes, Filename);
}
