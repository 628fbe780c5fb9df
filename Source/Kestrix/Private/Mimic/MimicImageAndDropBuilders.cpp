#include "Mimic/MimicWidgetBuilders.h"
#include "CommandPlaceholders.h"
#include "Kestrix.h"
#include "PythonCommandText.h"
#include "Mimic/MimicData.h"
#include "Mimic/MimicEventHandlers.h"
#include "Mimic/MimicGenerator.h"
#include "Mimic/MimicLog.h"
#include "Mimic/MimicWidgetReaders.h"
#include "Mimic/SMimicWidget.h"
#include "ToolsSettings.h"
#include "Brushes/SlateDynamicImageBrush.h"
#include "DragAndDrop/ActorDragDropOp.h"
#include "DragAndDrop/AssetDragDropOp.h"
#include "DragAndDrop/ClassDragDropOp.h"
#include "DragAndDrop/CompositeDragDropOp.h"
#include "DragAndDrop/FolderDragDropOp.h"
#include "Interfaces/IPluginManager.h"
#include "Misc/Paths.h"
#include "SDropTarget.h"
#include "Styling/AppStyle.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/SNullWidget.h"

// The image, which shows the brush its window's data object keeps under its Aka name and runs
// commands with the cursor's position and buttons, and the drop target, which hands what is
// dropped on it to its command as Python literals.

namespace
{
	// The size that an image file's brush asks for, whatever the file's pixel size.
	const FVector2D ImageFileBrushSize(150.0, 150.0);

	// The image file that "ImagePath" (absolute, or relative to the tool file's folder) or else
	// "ImagePathInPlugin" (relative to the plug-in's folder) names; empty when neither names one.
	FString ResolveImagePath(const TSharedPtr<FJsonObject>& WidgetObject, const SMimicWidget& Host)
	{
		const FString ImagePath = ReadString(WidgetObject, TEXT("ImagePath"));
		if (WidgetObject->HasField(TEXT("ImagePath")) && !ImagePath.IsEmpty())
		{
			if (WidgetObject->HasField(TEXT("ImagePathInPlugin")))
			{
				UE_LOG(Mimic, Warning, TEXT("Item: \"ImagePathInPlugin\" will be ignored, as \"ImagePath\" also exists."));
			}
			return FPaths::IsRelative(ImagePath) ? FPaths::GetPath(Host.JsonPath) / ImagePath : ImagePath;
		}
		const FString PluginImagePath = ReadString(WidgetObject, TEXT("ImagePathInPlugin"));
		if (WidgetObject->HasField(TEXT("ImagePathInPlugin")) && !PluginImagePath.IsEmpty())
		{
			const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(TEXT("Kestrix"));
			return Plugin.IsValid() ? Plugin->GetBaseDir() / PluginImagePath : FString();
		}
		return FString();
	}

	void WarnMissingImage(const TSharedPtr<FJsonObject>& WidgetObject)
	{
		if (WidgetObject->HasField(TEXT("ImagePath")))
		{
			UE_LOG(Mimic, Warning, TEXT("Can't find Image, \"ImagePath\": %s. It's a relative path to current Mimic Tools json file, or a absolute path"),
				*ReadString(WidgetObject, TEXT("ImagePath")));
		}
		else if (WidgetObject->HasField(TEXT("ImagePathInPlugin")))
		{
			UE_LOG(Mimic, Warning, TEXT("Can't find Image, \"ImagePathInPlugin\": %s. It's a relative path to Kestrix Plugin Folder"),
				*ReadString(WidgetObject, TEXT("ImagePathInPlugin")));
		}
	}

	// Binds the image to the brush of its Aka name and stores the brush of its image file there.
	void BindImageToItsBrush(SImage& Image, const TSharedPtr<FJsonObject>& WidgetObject, SMimicWidget& Host, UMimicData& Data)
	{
		const FString AkaName = ReadString(WidgetObject, TEXT("Aka"));
		if (AkaName.IsEmpty())
		{
			return;
		}
		Image.SetImage(TAttribute<const FSlateBrush*>::Create(TAttribute<const FSlateBrush*>::FGetter::CreateStatic(&GetImageBrush, FName(*AkaName), WeakHost(&Host))));
		const FString ImageFile = ResolveImagePath(WidgetObject, Host);
		if (!ImageFile.IsEmpty() && FPaths::FileExists(ImageFile))
		{
			Data.SetDynamicBrush(FName(*AkaName), MakeShared<FSlateDynamicImageBrush>(FName(*ImageFile), ImageFileBrushSize));
		}
		else
		{
			WarnMissingImage(WidgetObject);
		}
	}

	// The image's mouse commands with their placeholders filled.
	void RunImageCommand(const FString& Command, const FGeometry& Geometry, const FPointerEvent& MouseEvent, bool bWithPosition)
	{
		TArray<FPlaceholderValue> Values = { { CommandPlaceholder::MouseFlags, IntValueText(MouseFlags(MouseEvent)) } };
		if (bWithPosition)
		{
			Values.Add({ CommandPlaceholder::Uv, UVValueText(ImageUV(Geometry, MouseEvent.GetScreenSpacePosition())) });
		}
		RunPythonCommand(FillPlaceholders(Command, Values));
	}

	// Literal forms of the dropped values.
	FString QuotedList(const TArray<FString>& Values)
	{
		TArray<FString> Quoted;
		for (const FString& Value : Values)
		{
			Quoted.Add(QuotedValueText(Value));
		}
		return TEXT("[") + FString::Join(Quoted, TEXT(", ")) + TEXT("]");
	}

	template <typename ItemType, typename ProjectionType>
	TArray<FString> NamesOf(const TArray<ItemType>& Items, ProjectionType Projection)
	{
		TArray<FString> Names;
		for (const ItemType& Item : Items)
		{
			Projection(Item, Names);
		}
		return Names;
	}

	TArray<FString> ActorNames(const FActorDragDropOp& Operation)
	{
		// An actor that is gone by the time it is dropped contributes nothing.
		return NamesOf(Operation.Actors, [](const TWeakObjectPtr<AActor>& Actor, TArray<FString>& Names)
		{
			if (const UObject* Object = static_cast<const FWeakObjectPtr&>(Actor).Get())
			{
				Names.Add(Object->GetFName().ToString());
			}
		});
	}

	TArray<FString> FolderNames(const FFolderDragDropOp& Operation)
	{
		return NamesOf(Operation.Folders, [](const FName& Folder, TArray<FString>& Names) { Names.Add(Folder.ToString()); });
	}

	void FillFromExternal(const FExternalDragOperation& Operation, FDroppedValues& Values)
	{
		if (Operation.HasText())
		{
			UE_LOG(Mimic, Log, TEXT("Drop Text %s"), *Operation.GetText());
			Values.Text = Operation.GetText();
			Values.bHasText = true;
		}
		if (Operation.HasFiles())
		{
			Values.Files = NamesOf(Operation.GetFiles(), [](const FString& File, TArray<FString>& Names) { Names.Add(File.Replace(TEXT("\\"), TEXT("/"))); });
		}
	}
}

int32 MouseFlags(const FPointerEvent& MouseEvent)
{
	return (MouseEvent.IsMouseButtonDown(EKeys::LeftMouseButton) ? 1 : 0)
		| (MouseEvent.IsMouseButtonDown(EKeys::MiddleMouseButton) ? 2 : 0)
		| (MouseEvent.IsMouseButtonDown(EKeys::RightMouseButton) ? 4 : 0);
}

FVector2f ImageUV(const FGeometry& Geometry, const FVector2D& ScreenPosition)
{
	const FVector2D TopLeft = Geometry.GetAbsolutePosition();
	const FVector2D Size = Geometry.GetAbsoluteSize();
	// A widget that has not been laid out has no size to measure against.
	if (Size.X <= 0.0 || Size.Y <= 0.0)
	{
		return FVector2f(0.0f, 0.0f);
	}
	return FVector2f((float)((ScreenPosition.X - TopLeft.X) / Size.X), (float)((ScreenPosition.Y - TopLeft.Y) / Size.Y));
}

FString UVValueText(const FVector2f& UV)
{
	return TEXT("(") + FloatValueText(UV.X) + TEXT(", ") + FloatValueText(UV.Y) + TEXT(")");
}

const FSlateBrush* GetImageBrush(FName AkaName, TWeakPtr<SWidget> Host)
{
	const TSharedPtr<SWidget> PinnedHost = Host.Pin();
	const UMimicData* Data = PinnedHost ? static_cast<SMimicWidget&>(*PinnedHost).DataObj.Get() : nullptr;
	return Data ? Data->GetShownImageBrush(AkaName) : FAppStyle::Get().GetBrush(TEXT("Checkerboard"));
}

FReply HandleImageClicked(const FGeometry& Geometry, const FPointerEvent& MouseEvent, FString Command)
{
	if (FToolsSettings::Get().bLogCreateWidget)
	{
		UE_LOG(Mimic, Log, TEXT("SImage Clicked. Command: %s"), *Command);
	}
	if (!Command.IsEmpty())
	{
		RunPythonCommand(Command);
	}
	return FReply::Handled();
}

FReply HandleImageMouseMove(const FGeometry& Geometry, const FPointerEvent& MouseEvent, FString Command)
{
	if (MouseEvent.GetCursorDelta().IsZero())
	{
		return FReply::Unhandled();
	}
	RunImageCommand(Command, Geometry, MouseEvent, true);
	return FReply::Unhandled();
}

void HandleImageMouseEnter(const FGeometry& Geometry, const FPointerEvent& MouseEvent, FString Command)
{
	RunImageCommand(Command, Geometry, MouseEvent, true);
}

void HandleImageMouseLeave(const FPointerEvent& MouseEvent, FString Command)
{
	RunImageCommand(Command, FGeometry(), MouseEvent, false);
}

TSharedRef<SWidget> ParseSImage(TSharedPtr<FJsonObject> WidgetObject, SMimicWidget* Host)
{
	SImage::FArguments Arguments;
	FString ClickCommand;
	if (WidgetObject->TryGetStringField(TEXT("OnMouseButtonDown"), ClickCommand))
	{
		Arguments.OnMouseButtonDown_Static(&HandleImageClicked, ClickCommand);
	}
	const TSharedRef<SImage> Image = SArgumentNew(Arguments, SImage);
	if (!Host || !Host->DataObj)
	{
		UE_LOG(Mimic, Error, TEXT("ParseSImage failed, WidgetData == null"));
		return Image;
	}
	if (WidgetObject->HasField(TEXT("Aka")))
	{
		BindImageToItsBrush(*Image, WidgetObject, *Host, *Host->DataObj);
	}
	else if (WidgetObject->HasField(TEXT("ImagePath")) || WidgetObject->HasField(TEXT("ImagePathInPlugin")))
	{
		UE_LOG(Mimic, Error, TEXT("\"Aka\" name is required to distinguish different SImage widget, please add one in json file."));
	}
	const FSlateBrush* StyleBrush = nullptr;
	if (const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("Image")); Value && ParseStyleBrush(Value, StyleBrush))
	{
		Image->SetImage(StyleBrush);
	}
	FVector2D SizeOverride;
	if (const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("DesiredSizeOverride")); Value && ParseVector2D(Value, SizeOverride))
	{
		Image->SetDesiredSizeOverride(TOptional<FVector2D>(SizeOverride));
	}
	FString Command;
	if (WidgetObject->TryGetStringField(TEXT("OnMouseMove"), Command))
	{
		Image->SetOnMouseMove(FPointerEventHandler::CreateStatic(&HandleImageMouseMove, Command));
	}
	if (WidgetObject->TryGetStringField(TEXT("OnMouseLeave"), Command))
	{
		Image->SetOnMouseLeave(FSimpleNoReplyPointerEventHandler::CreateStatic(&HandleImageMouseLeave, Command));
	}
	if (WidgetObject->TryGetStringField(TEXT("OnMouseEnter"), Command))
	{
		Image->SetOnMouseEnter(FNoReplyPointerEventHandler::CreateStatic(&HandleImageMouseEnter, Command));
	}
	return Image;
}

FDroppedValues ReadDroppedValues(const FDragDropOperation& Operation)
{
	FDroppedValues Values;
	if (Operation.IsOfType<FAssetDragDropOp>())
	{
		const FAssetDragDropOp& AssetOperation = static_cast<const FAssetDragDropOp&>(Operation);
		Values.Assets = NamesOf(AssetOperation.GetAssets(), [](const FAssetData& Asset, TArray<FString>& Names) { Names.Add(Asset.PackageName.ToString()); });
		Values.AssetFolders = AssetOperation.GetAssetPaths();
	}
	else if (Operation.IsOfType<FClassDragDropOp>())
	{
		// Dragged classes have no Python literal here: the command runs with empty values.
	}
	else if (Operation.IsOfType<FActorDragDropOp>())
	{
		Values.Actors = ActorNames(static_cast<const FActorDragDropOp&>(Operation));
	}
	else if (Operation.IsOfType<FFolderDragDropOp>())
	{
		Values.Folders = FolderNames(static_cast<const FFolderDragDropOp&>(Operation));
	}
	else if (Operation.IsOfType<FExternalDragOperation>())
	{
		FillFromExternal(static_cast<const FExternalDragOperation&>(Operation), Values);
	}
	else if (Operation.IsOfType<FCompositeDragDropOp>())
	{
		// The outliner drags actors and folders selected together as one composite operation.
		const FCompositeDragDropOp& Composite = static_cast<const FCompositeDragDropOp&>(Operation);
		if (const TSharedPtr<FActorDragDropOp> Actors = Composite.GetSubOp<FActorDragDropOp>())
		{
			Values.Actors = ActorNames(*Actors);
		}
		if (const TSharedPtr<FFolderDragDropOp> Folders = Composite.GetSubOp<FFolderDragDropOp>())
		{
			Values.Folders = FolderNames(*Folders);
		}
	}
	return Values;
}

FString FillDropCommand(const FString& Command, const FDroppedValues& Values)
{
	const FString Assets = QuotedList(Values.Assets);
	const FString AssetFolders = QuotedList(Values.AssetFolders);
	const FString Folders = QuotedList(Values.Folders);
	const FString Actors = QuotedList(Values.Actors);
	if (Command.Contains(CommandPlaceholder::DropKeywordArguments, ESearchCase::IgnoreCase))
	{
		const FString Text = Values.bHasText ? QuotedValueText(Values.Text) : FString(TEXT("\"\""));
		const FString KeywordArguments = FString::Printf(TEXT("assets = %s, assets_folders = %s, folders = %s, actors = %s, text = %s, files = %s"),
			*Assets, *AssetFolders, *Folders, *Actors, *Text, *QuotedList(Values.Files));
		return FillPlaceholder(Command, CommandPlaceholder::DropKeywordArguments, KeywordArguments);
	}
	return FillPlaceholders(Command, {
		{ CommandPlaceholder::DroppedAssetFolders, AssetFolders },
		{ CommandPlaceholder::DroppedAssets, Assets },
		{ CommandPlaceholder::DroppedFolders, Folders },
		{ CommandPlaceholder::DroppedActors, Actors },
	});
}

FReply HandleDrop(const FGeometry& Geometry, const FDragDropEvent& DragDropEvent, FString Command)
{
	const TSharedPtr<FDragDropOperation> Operation = DragDropEvent.GetOperation();
	if (Command.IsEmpty() || !Operation.IsValid())
	{
		return FReply::Handled();
	}
	const FString FilledCommand = FillDropCommand(Command, ReadDroppedValues(*Operation));
	UE_LOG(Mimic, Log, TEXT("cmd: %s"), *FilledCommand);
	RunPythonCommand(FilledCommand);
	return FReply::Handled();
}

bool HandleAllowDrop(TSharedPtr<FDragDropOperation> Operation)
{
	return true;
}

TSharedRef<SWidget> ParseSDropTarget(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host)
{
	const FString WidgetPath = ParentPath / TEXT("SDropTarget");
	const TSharedRef<SWidget> Content = BuildSubContent(WidgetObject, TEXT("Content"), Depth, WidgetPath, Host);
	const FString Command = ReadCommand(WidgetObject, TEXT("OnDrop"));
	return SNew(SDropTarget)
		.OnDropped_Static(&HandleDrop, Command)
		.OnAllowDrop_Static(&HandleAllowDrop)
		[
			Content
		];
}
