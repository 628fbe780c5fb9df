#pragma once
#include "CoreMinimal.h"
#include "Mimic/MimicData.h"
#include "Mimic/SMimicWidget.h"
#include "MimicParserTestSupport.h"
#include "ToolTreeDump.h"
#include "Layout/Children.h"
#include "Misc/FileHelper.h"
#include "TestTempFolder.h"
#include <stdexcept>
#include <string>

namespace MimicBuilderTest
{
	inline FString BuilderFixture(const TCHAR* Name)
	{
		return FString(KESTRIX_FIXTURES_DIR) / TEXT("Builder") / Name;
	}

	// A tool window built from a tool file: its host, its data object and what it shows.
	struct FBuiltTool
	{
		UMimicData* Data = nullptr;
		TSharedPtr<SMimicWidget> Host;

		TSharedRef<SWidget> Content() const { return Host->GetChildren()->GetChildAt(0); }
		FString Dump() const { return DumpNamedWidgetTree(Content(), Data->GetNamedWidgets()); }
		TSharedPtr<SWidget> Named(const TCHAR* AkaName) const { return Data->FindNamedWidget(FName(AkaName)); }
		FString PathOf(const TCHAR* AkaName) const
		{
			const FString* Path = Data->FindNamedWidgetPath(FName(AkaName));
			return Path ? *Path : FString();
		}
		template <typename WidgetType>
		WidgetType& As(const TCHAR* AkaName) const
		{
			const TSharedPtr<SWidget> Widget = Named(AkaName);
			if (!Widget.IsValid())
			{
				// Ends the test as failed (GoogleTest reports the exception) rather than use a null widget.
				throw std::runtime_error(std::string("no widget named ") + AkaName);
			}
			return static_cast<WidgetType&>(*Widget);
		}
	};

	inline FBuiltTool BuildToolFile(const FString& Path)
	{
		FBuiltTool Tool;
		Tool.Data = NewObject<UMimicData>();
		Tool.Host = SNew(SMimicWidget).JsonPath(Path).DataObj(Tool.Data);
		return Tool;
	}

	// Tool files written for one test into a folder of their own, removed when the test ends.
	class FToolFiles : public FTestTempFolder
	{
	public:
		FString Write(const std::string& Text, const std::string& Name = "Tool.json") const
		{
			return FTestTempFolder::Write(Name, Text);
		}
		// A tool file whose "Root" object holds RootFields, built at once.
		FBuiltTool Build(const std::string& RootFields) const
		{
			return BuildToolFile(Write("{\"Root\": {" + RootFields + "}}"));
		}
	};

	// The builder's lines (category Mimic) and the plug-in's (VadadiDO), as MimicParserTest::Lines writes them.
	inline std::vector<std::string> BuilderLines(const FTestLogCapture& Log)
	{
		return MimicParserTest::Lines(Log);
	}
}
