#include "ToolTreeDump.h"
#include "IToolTreeDumper.h"
#include "Debugging/WidgetTreeDump.h"
#include "Layout/Children.h"

namespace
{
	// "Path=... Aka=..." for each name under which a widget is registered, by widget.
	TMap<const SWidget*, FWidgetDumpFields> CollectNames(const TArray<FKestrixNamedWidget>& NamedWidgets)
	{
		TMap<const SWidget*, FWidgetDumpFields> Names;
		for (const FKestrixNamedWidget& Named : NamedWidgets)
		{
			FWidgetDumpFields& Fields = Names.FindOrAdd(Named.Widget.Get());
			Fields.AddString(TEXT("Path"), Named.WidgetPath);
			Fields.AddString(TEXT("Aka"), Named.AkaName.ToString());
		}
		return Names;
	}

	// The widget registered under the Aka name WidgetName, else the one whose WidgetPath it is.
	TSharedPtr<SWidget> FindNamedWidget(const TArray<FKestrixNamedWidget>& NamedWidgets, const FString& WidgetName)
	{
		const FName AkaName(*WidgetName);
		if (const FKestrixNamedWidget* ByAka = NamedWidgets.FindByPredicate([&AkaName](const FKestrixNamedWidget& Named) { return Named.AkaName == AkaName; }))
		{
			return ByAka->Widget;
		}
		const FKestrixNamedWidget* ByPath = NamedWidgets.FindByPredicate([&WidgetName](const FKestrixNamedWidget& Named)
		{
			return Named.WidgetPath.Equals(WidgetName, ESearchCase::IgnoreCase);
		});
		return ByPath ? ByPath->Widget : TSharedPtr<SWidget>();
	}

	class FKestrixToolDumpModule : public IToolTreeDumper
	{
	public:
		// Builds the tool file in a new host widget, as a tool window does, and dumps what the host shows.
		virtual bool DumpTool(const FString& ToolPath, FString& OutTree, FString& OutReaderProblem) override
		{
			IKestrixModule* Kestrix = IKestrixModule::Get();
			TArray<FKestrixNamedWidget> NamedWidgets;
			const TSharedPtr<SWidget> Host = Kestrix ? Kestrix->BuildToolWidgets(ToolPath, NamedWidgets, OutReaderProblem) : TSharedPtr<SWidget>();
			if (!Host.IsValid())
			{
				return false;
			}
			OutTree = DumpNamedWidgetTree(Host->GetChildren()->GetChildAt(0), NamedWidgets);
			return true;
		}

		virtual FString FindToolReaderProblem(const FString& ToolPath) override
		{
			const IKestrixModule* Kestrix = IKestrixModule::Get();
			return Kestrix ? Kestrix->FindToolReaderProblem(ToolPath) : FString();
		}

		virtual FString GetToolFullPath(const FString& ToolPath) override
		{
			const IKestrixModule* Kestrix = IKestrixModule::Get();
			return Kestrix ? Kestrix->GetToolFullPath(ToolPath) : FString();
		}

		virtual TSharedPtr<SWidget> FindToolWidget(const FString& ToolPath, const FString& WidgetName, bool& bOutToolFound) override
		{
			const IKestrixModule* Kestrix = IKestrixModule::Get();
			TArray<FKestrixNamedWidget> NamedWidgets;
			bOutToolFound = Kestrix && Kestrix->GetToolWindowWidgets(ToolPath, NamedWidgets);
			return FindNamedWidget(NamedWidgets, WidgetName);
		}

		virtual FString GetToolFileTypeName(const SWidget& Widget) override
		{
			const IKestrixModule* Kestrix = IKestrixModule::Get();
			return Kestrix ? Kestrix->GetToolFileTypeName(Widget) : FString();
		}
	};
}

FString DumpNamedWidgetTree(const TSharedRef<SWidget>& Root, const TArray<FKestrixNamedWidget>& NamedWidgets)
{
	const TMap<const SWidget*, FWidgetDumpFields> Names = CollectNames(NamedWidgets);
	return FWidgetTreeDump::Dump(Root, FWidgetTreeDump::FOnAnnotateWidget::CreateLambda([&Names](const TSharedRef<SWidget>& Widget)
	{
		const FWidgetDumpFields* Fields = Names.Find(Widget.Get());
		return Fields ? Fields->Join() : FString();
	}));
}

IMPLEMENT_MODULE(FKestrixToolDumpModule, KestrixToolDump)
