// The module's registry of tool data objects: one UMimicData per tool JSON path, made the first time
// the tool's window is built and kept, rooted, until the module shuts down.
#include "Kestrix.h"
#include "Mimic/MimicData.h"
#include "Mimic/MimicJsonLoader.h"
#include "Mimic/MimicWidgetTypes.h"
#include "Mimic/SMimicWidget.h"
#include "ToolsSettings.h"
#include "Engine/Blueprint.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"

namespace
{
	// The Blueprint that a data Blueprint path names, when such a package exists and loads as one.
	UBlueprint* LoadDataBlueprint(const FString& DataBPPath)
	{
		if (DataBPPath.IsEmpty() || !FPackageName::DoesPackageExist(DataBPPath))
		{
			return nullptr;
		}
		return Cast<UBlueprint>(StaticLoadObject(UBlueprint::StaticClass(), nullptr, *DataBPPath));
	}

	// The Blueprint's generated class when objects of it can serve as data objects.
	UClass* GetDataClass(const UBlueprint* DataBP)
	{
		UClass* GeneratedClass = DataBP ? DataBP->GeneratedClass.Get() : nullptr;
		return GeneratedClass && GeneratedClass->IsChildOf(UMimicData::StaticClass()) ? GeneratedClass : nullptr;
	}

	// BaseName when no object of the outer bears it yet. Two tool files of the same name in different
	// folders ask for the same name; the later one gets a numbered name so that neither object
	// replaces the other.
	FName MakeDataObjectName(UObject* Outer, const UClass* Class, const FString& BaseName)
	{
		const FName Name(*BaseName);
		return StaticFindObjectFast(nullptr, Outer, Name) ? MakeUniqueObjectName(Outer, Class, Name) : Name;
	}

	// Whether the text is the whole tool path or its last components (the path ends with "/" and
	// the text, or with the text starting with "/"), so that "a.json" does not name ".../data.json".
	bool IsToolPathNamedBy(const FString& ToolPath, const FString& PathOrSuffix)
	{
		if (PathOrSuffix.IsEmpty() || !ToolPath.EndsWith(PathOrSuffix, ESearchCase::IgnoreCase))
		{
			return false;
		}
		const int32 RestLength = ToolPath.Len() - PathOrSuffix.Len();
		return RestLength == 0 || PathOrSuffix[0] == TEXT('/') || ToolPath[RestLength - 1] == TEXT('/');
	}
}

FString ResolveToolDataPath(const TArray<FString>& ToolDataPaths, const FString& PathOrSuffix)
{
	int32 MatchCount = 0;
	const FString* LastMatch = nullptr;
	for (const FString& Path : ToolDataPaths)
	{
		if (IsToolPathNamedBy(Path, PathOrSuffix))
		{
			++MatchCount;
			LastMatch = &Path;
		}
	}
	return MatchCount == 1 ? *LastMatch : PathOrSuffix;
}

UMimicData* FKestrixModule::GetToolsDataInstance(const FString& JsonPath, const FString& DataBPPath)
{
	if (UMimicData* const* Existing = ToolsDataInstances.Find(JsonPath))
	{
		return *Existing;
	}
	const UBlueprint* DataBP = LoadDataBlueprint(DataBPPath);
	if (DataBP)
	{
		UE_LOG(VadadiDO, Log, TEXT("GetToolsDataInstance: Creat DataBP: %s"), *DataBPPath);
	}
	UClass* DataClass = GetDataClass(DataBP);
	FString NamePrefix = FPaths::GetBaseFilename(DataBPPath);
	if (!DataClass)
	{
		UE_LOG(VadadiDO, Log, TEXT("GetToolsDataInstance: Creat from UMimicData"));
		DataClass = UMimicData::StaticClass();
		NamePrefix = TEXT("UMimicData");
	}
	UPackage* Outer = GetTransientPackage();
	const FName Name = MakeDataObjectName(Outer, DataClass, NamePrefix + TEXT("_") + FPaths::GetBaseFilename(JsonPath));
	UMimicData* Instance = NewObject<UMimicData>(Outer, DataClass, Name);
	if (!Instance)
	{
		return nullptr;
	}
	Instance->AddToRoot();
	ToolsDataInstances.Add(JsonPath, Instance);
	return Instance;
}

UMimicData* FKestrixModule::FindToolsDataInstance(const FString& Path) const
{
	if (UMimicData* const* Found = ToolsDataInstances.Find(Path))
	{
		return *Found;
	}
	UE_LOG(VadadiDO, Warning, TEXT("Can't find Tools Data Instance by Name: %s"), *Path);
	return nullptr;
}

TArray<FString> FKestrixModule::GetAllToolDataPaths() const
{
	TArray<FString> Paths;
	ToolsDataInstances.GetKeys(Paths);
	return Paths;
}

FString FKestrixModule::GetJsonPathFromInstance(const UMimicData* Instance) const
{
	for (const TPair<FString, UMimicData*>& Entry : ToolsDataInstances)
	{
		if (Entry.Value == Instance)
		{
			return Entry.Key;
		}
	}
	return FString();
}

TSharedPtr<SWidget> FKestrixModule::BuildToolWidgets(const FString& ToolPath, TArray<FKestrixNamedWidget>& OutNamedWidgets, FString& OutReaderProblem)
{
	// Loaded once, for both the check and the build, so that its log lines are a window's.
	FString Error;
	const TSharedPtr<FJsonObject> ToolObject = LoadToolJson(ToolPath, Error, OutReaderProblem);
	if (!ToolObject.IsValid())
	{
		return TSharedPtr<SWidget>();
	}
	UMimicData* Data = NewObject<UMimicData>();
	const TSharedRef<SWidget> Host = SNew(SMimicWidget).JsonPath(ToolPath).DataObj(Data).ToolObject(ToolObject);
	OutNamedWidgets = Data->GetNamedWidgets();
	return Host;
}

FString FKestrixModule::FindToolReaderProblem(const FString& ToolPath) const
{
	return FindToolJsonReaderProblem(ToolPath);
}

FString FKestrixModule::GetToolFullPath(const FString& ToolPath) const
{
	return FToolsSettings::GetPythonContentFullPath(ToolPath);
}

bool FKestrixModule::GetToolWindowWidgets(const FString& ToolPath, TArray<FKestrixNamedWidget>& OutNamedWidgets) const
{
	const UMimicData* Data = FindToolsDataInstance(ResolveToolDataPath(GetAllToolDataPaths(), ToolPath));
	OutNamedWidgets = Data ? Data->GetNamedWidgets() : TArray<FKestrixNamedWidget>();
	return Data != nullptr;
}

FString FKestrixModule::GetToolFileTypeName(const SWidget& Widget) const
{
	const FMimicWidgetType* Type = FindWidgetType(Widget);
	return Type ? Type->Key : FString();
}
