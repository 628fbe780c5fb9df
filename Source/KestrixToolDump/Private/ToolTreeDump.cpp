#include "ToolTreeDump.h"
#include "IToolTreeDumper.h"
#include "Debugging/WidgetTreeDump.h"
#include "Kestrix.h"
#include "Mimic/MimicData.h"
#include "Mimic/SMimicWidget.h"
#include "Layout/Children.h"
#include "Modules/ModuleManager.h"

namespace
{
	// "Path=... Aka=..." for each name under which a widget is registered, by widget.
	TMap<const SWidget*, FWidgetDumpFields> CollectNames(const UMimicData& Data)
	{
		TMap<const SWidget*, FWidgetDumpFields> Names;
		for (const FName& AkaName : Data.GetNamedWidgetNames())
		{
			FWidgetDumpFields& Fields = Names.FindOrAdd(Data.FindNamedWidget(AkaName).Get());
			Fields.AddString(TEXT("Path"), *Data.FindNamedWidgetPath(AkaName));
			Fields.AddString(TEXT("Aka"), AkaName.ToString());
		}
		return Names;
	}

	class FKestrixToolDumpModule : public IToolTreeDumper
	{
	public:
		virtual FString DumpTool(const FString& ToolPath) override
		{
			return BuildAndDumpTool(ToolPath);
		}

		virtual TSharedPtr<SWidget> FindToolWidget(const FString& ToolPath, const FString& WidgetName) override
		{
			FKestrixModule* Module = FKestrixModule::Get();
			const UMimicData* Data = Module ? Module->FindToolsDataInstance(ResolveToolDataPath(Module->GetAllToolDataPaths(), ToolPath)) : nullptr;
			if (!Data)
			{
				return TSharedPtr<SWidget>();
			}
			if (Data->HasNamedWidget(FName(*WidgetName)))
			{
				return Data->FindNamedWidget(FName(*WidgetName));
			}
			for (const FName& AkaName : Data->GetNamedWidgetNames())
			{
				if (Data->FindNamedWidgetPath(AkaName)->Equals(WidgetName, ESearchCase::IgnoreCase))
				{
					return Data->FindNamedWidget(AkaName);
				}
			}
			return TSharedPtr<SWidget>();
		}
	};
}

FString DumpNamedWidgetTree(const TSharedRef<SWidget>& Root, const UMimicData& Data)
{
	const TMap<const SWidget*, FWidgetDumpFields> Names = CollectNames(Data);
	return FWidgetTreeDump::Dump(Root, FWidgetTreeDump::FOnAnnotateWidget::CreateLambda([&Names](const TSharedRef<SWidget>& Widget)
	{
		const FWidgetDumpFields* Fields = Names.Find(Widget.Get());
		return Fields ? Fields->Join() : FString();
	}));
}

FString BuildAndDumpTool(const FString& ToolPath)
{
	UMimicData* Data = NewObject<UMimicData>();
	const TSharedRef<SMimicWidget> Host = SNew(SMimicWidget).JsonPath(ToolPath).DataObj(Data);
	return DumpNamedWidgetTree(Host->GetChildren()->GetChildAt(0), *Data);
}

IMPLEMENT_MODULE(FKestrixToolDumpModule, KestrixToolDump)
