#pragma once
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Widgets/SWidget.h"

class SMimicWidget;

// One TAB per nesting level, empty for 0 or less: the indent of the builder's trace lines.
FString TabIndent(int32 Count);

// The settings that builders read, read once per build: the outermost scope of a build reads them when
// it opens and every builder inside it uses those values; a builder called outside any build (a test
// calling it on its own) reads the setting at each use.
class FMimicBuildSettings
{
public:
	FMimicBuildSettings();
	~FMimicBuildSettings();
	FMimicBuildSettings(const FMimicBuildSettings&) = delete;
	FMimicBuildSettings& operator=(const FMimicBuildSettings&) = delete;

	// [Advanced] "SButtonHorizontalPadding".
	static int32 GetButtonHorizontalPadding();
};

// Loads a tool file and builds the first widget of its top-level field FieldName ("Root").
TSharedRef<SWidget> BuildRootWidget(const FString& ToolPath, const FString& FieldName, SMimicWidget* Host);
// The same for a tool file whose top-level object the caller has loaded already.
TSharedRef<SWidget> BuildRootWidget(const FJsonObject& ToolObject, const FString& FieldName, SMimicWidget* Host);

// Handles one field (key and value) of a widget object owned by Parent; returns the widget
// created for a widget type key, otherwise Parent.
TSharedRef<SWidget> Build(const FString& Key, const TSharedPtr<FJsonValue>& Value, const TSharedRef<SWidget>& Parent, int32 Depth, const FString& ParentPath, SMimicWidget* Host);

// Sub-content of a type builder (a header, a body, a button's content, a drop target's content):
// the widget that Build makes of the first field of the object under Key, with the shared null
// widget as parent, one level deeper, at Path; the null widget when the key is absent, its object
// has no fields or the field names no widget type. A value that is no object is reported by the
// JSON module and gives the null widget.
TSharedRef<SWidget> BuildSubContent(const TSharedPtr<FJsonObject>& WidgetObject, const TCHAR* Key, int32 Depth, const FString& Path, SMimicWidget* Host);

// A vertical box with one padded text line, shown when there is nothing to build.
TSharedRef<SWidget> MakeMessageWidget(FString Message);

// Registers Widget under the "Aka" name in Value with the host's data object.
void AddWidgetByAka(const TSharedPtr<FJsonValue>& Value, const TSharedRef<SWidget>& Widget, SMimicWidget* Host, const FString& Key, const FString& WidgetPath);
