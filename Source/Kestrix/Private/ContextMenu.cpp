#include "ContextMenu.h"
#include "CommandPlaceholders.h"
#include "Kestrix.h"
#include "PythonCommandText.h"
#include "Mimic/MimicStyle.h"
#include "Mimic/MimicData.h"
#include "KestrixToolTabs.h"
#include "SaturatingTruncate.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Dom/JsonObject.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include <bit>
#include <cmath>

namespace
{
	// The field as a string when present; the JSON accessor reports a value of another kind.
	FString ReadOptionalString(const FJsonObject& Object, const TCHAR* Field, const FString& Default = FString())
	{
		return Object.HasField(Field) ? Object.GetStringField(Field) : Default;
	}

	bool ReadOptionalBool(const FJsonObject& Object, const TCHAR* Field, bool bDefault)
	{
		return Object.HasField(Field) ? Object.GetBoolField(Field) : bDefault;
	}

	void ReadArguments(const FJsonObject& Object, FMenuItem& Item)
	{
		if (Object.HasField(GetMenuKeyName(EMenuKey::IntArgs)))
		{
			for (const TSharedPtr<FJsonValue>& Value : Object.GetArrayField(GetMenuKeyName(EMenuKey::IntArgs)))
			{
				Item.IntArgs.Add(SaturatingTruncToInt32(Value->AsNumber()));
			}
		}
		if (Object.HasField(GetMenuKeyName(EMenuKey::FloatArgs)))
		{
			for (const TSharedPtr<FJsonValue>& Value : Object.GetArrayField(GetMenuKeyName(EMenuKey::FloatArgs)))
			{
				Item.FloatArgs.Add((float)Value->AsNumber());
			}
		}
		if (Object.HasField(GetMenuKeyName(EMenuKey::StrArgs)))
		{
			for (const TSharedPtr<FJsonValue>& Value : Object.GetArrayField(GetMenuKeyName(EMenuKey::StrArgs)))
			{
				Item.StrArgs.Add(Value->AsString());
			}
		}
	}

	// Sets the record's icon from the object's "icon": a brush of a named style set, or the
	// brush that "MimicStyle" holds for an image file of the plug-in, which wins when given.
	void ResolveIcon(const FJsonObject& Object, FMenuItem& Item)
	{
		if (!Object.HasField(GetMenuKeyName(EMenuKey::Icon)))
		{
			return;
		}
		const TSharedPtr<FJsonObject> Icon = Object.GetObjectField(GetMenuKeyName(EMenuKey::Icon));
		FString Style;
		FString BrushName;
		FString ImagePath;
		bool bHasIcon = false;
		if (Icon->HasField(GetMenuKeyName(EMenuKey::IconStyle)))
		{
			Style = Icon->GetStringField(GetMenuKeyName(EMenuKey::IconStyle));
			if (Icon->HasField(GetMenuKeyName(EMenuKey::IconName)))
			{
				BrushName = Icon->GetStringField(GetMenuKeyName(EMenuKey::IconName));
				bHasIcon = true;
			}
		}
		if (Icon->HasField(GetMenuKeyName(EMenuKey::IconImagePathInPlugin)))
		{
			ImagePath = Icon->GetStringField(GetMenuKeyName(EMenuKey::IconImagePathInPlugin));
			Style = FMimicStyle::GetStyleSetName().ToString();
			BrushName = GetStyleNameFromIconPath(ImagePath);
			// A missing file keeps an icon given by "style" and "name", now with no brush name.
			bHasIcon = bHasIcon || !BrushName.IsEmpty();
		}
		if (bHasIcon)
		{
			Item.IconStyle = Style;
			Item.IconName = BrushName;
		}
		if (!ImagePath.IsEmpty())
		{
			const FString FullPath = FPaths::ConvertRelativePathToFull(GetKestrixPluginBaseDir(), ImagePath);
			if (FPaths::FileExists(FullPath))
			{
				Item.IconImagePath = FullPath;
			}
			else
			{
				UE_LOG(VadadiDO, Warning, TEXT("Icon file not exsits: relativepath: %s, full path: %s"), *ImagePath, *FullPath);
			}
		}
		if (!bHasIcon && Item.IconImagePath.IsEmpty())
		{
			UE_LOG(VadadiDO, Warning, TEXT("Json Item: %s need \"style\" and \"name\" in \"style\" object. Or set the relative icon path in \"ImagePathInPlugin\"."), *Item.Name);
		}
	}

	void AttachItem(const TSharedPtr<FMenuItem>& Item, TSharedPtr<FMenuItem>& Parent)
	{
		if (Parent.IsValid())
		{
			Parent->Children.Add(Item);
		}
		else
		{
			Parent = Item;
		}
	}

	void ParseSubMenu(const FJsonObject& Object, const TArray<TSharedPtr<FJsonValue>>& Elements, TSharedPtr<FMenuItem>& Parent)
	{
		TSharedPtr<FMenuItem> SubMenu = MakeShared<FMenuItem>(Parent);
		SubMenu->Name = ReadOptionalString(Object, GetMenuKeyName(EMenuKey::Name), TEXT("NoName"));
		SubMenu->Tooltip = ReadOptionalString(Object, GetMenuKeyName(EMenuKey::Tooltip));
		ResolveIcon(Object, *SubMenu);
		AttachItem(SubMenu, Parent);
		for (const TSharedPtr<FJsonValue>& Element : Elements)
		{
			if (!Element.IsValid())
			{
				continue;
			}
			// AsObject reports an element of another kind and gives an empty object, which
			// the parser ignores.
			ParseMenuItems(Element->AsObject(), SubMenu);
		}
	}

	void ParseEntry(const FJsonObject& Object, TSharedPtr<FMenuItem>& Parent)
	{
		TSharedPtr<FMenuItem> Entry = MakeShared<FMenuItem>(Parent);
		Entry->bEnabled = ReadOptionalBool(Object, GetMenuKeyName(EMenuKey::Enabled), true);
		Entry->Name = Object.GetStringField(GetMenuKeyName(EMenuKey::Name));
		Entry->Tooltip = ReadOptionalString(Object, GetMenuKeyName(EMenuKey::Tooltip));
		if (Object.HasField(GetMenuKeyName(EMenuKey::Command)))
		{
			Entry->Command = Object.GetStringField(GetMenuKeyName(EMenuKey::Command));
		}
		else if (Object.HasField(GetMenuKeyName(EMenuKey::MimicTools)))
		{
			Entry->MimicTools = Object.GetStringField(GetMenuKeyName(EMenuKey::MimicTools));
		}
		else
		{
			UE_LOG(VadadiDO, Warning, TEXT("Json Item: %s need \"command\" or \"MimicTools\""), *Entry->Name);
		}
		ResolveIcon(Object, *Entry);
		Entry->CanExecuteAction = ReadOptionalString(Object, GetMenuKeyName(EMenuKey::CanExecuteAction));
		Entry->bNeedPaths = ReadOptionalBool(Object, GetMenuKeyName(EMenuKey::NeedPaths), false);
		ReadArguments(Object, *Entry);
		AttachItem(Entry, Parent);
	}
}

// The rows, in the order of EMenuKey. The selection's paths reach an entry's command through
// the command key's placeholders, its argument arrays through their own.
const TArray<FMenuKey>& GetMenuKeys()
{
	static const TArray<FMenuKey> Table = {
		{ EMenuKey::Items, TEXT("items"), {} },
		{ EMenuKey::Name, TEXT("name"), {} },
		{ EMenuKey::Tooltip, TEXT("tooltip"), {} },
		{ EMenuKey::Icon, TEXT("icon"), {} },
		{ EMenuKey::Command, TEXT("command"), { CommandPlaceholder::ToolPath, CommandPlaceholder::Paths, CommandPlaceholder::AssetPaths } },
		{ EMenuKey::MimicTools, TEXT("MimicTools"), {} },
		{ EMenuKey::CanExecuteAction, TEXT("canExecuteAction"), {} },
		{ EMenuKey::NeedPaths, TEXT("needPaths"), {} },
		{ EMenuKey::Enabled, TEXT("enabled"), {} },
		{ EMenuKey::IntArgs, TEXT("intArgs"), { CommandPlaceholder::IntArgs } },
		{ EMenuKey::FloatArgs, TEXT("floatArgs"), { CommandPlaceholder::FloatArgs } },
		{ EMenuKey::StrArgs, TEXT("strArgs"), { CommandPlaceholder::StrArgs } },
		{ EMenuKey::IconStyle, TEXT("style"), {} },
		{ EMenuKey::IconName, TEXT("name"), {} },
		{ EMenuKey::IconImagePathInPlugin, TEXT("ImagePathInPlugin"), {} },
	};
	return Table;
}

const TCHAR* GetMenuKeyName(EMenuKey Key)
{
	return GetMenuKeys()[(int32)Key].Name;
}

uint32 FMenuItem::GetHash() const
{
	uint32 Hash = HashCombine(0, GetTypeHash(Name));
	Hash = HashCombine(Hash, GetTypeHash(Tooltip));
	Hash = HashCombine(Hash, GetTypeHash(Command));
	Hash = HashCombine(Hash, GetTypeHash(CanExecuteAction));
	Hash = HashCombine(Hash, bNeedPaths ? 1u : 0u);
	Hash = HashCombine(Hash, GetTypeHash(IconStyle));
	Hash = HashCombine(Hash, GetTypeHash(IconName));
	Hash = HashCombine(Hash, GetTypeHash(IconImagePath));
	for (const FString& Arg : StrArgs)
	{
		Hash = HashCombine(Hash, GetTypeHash(Arg));
	}
	for (const int32 Arg : IntArgs)
	{
		Hash = HashCombine(Hash, (uint32)Arg);
	}
	for (const float Arg : FloatArgs)
	{
		Hash = HashCombine(Hash, std::bit_cast<uint32>(Arg));
	}
	return HashCombine(Hash, GetTypeHash(MimicTools));
}

int32 FMenuItem::GetDepth() const
{
	int32 Depth = 0;
	for (TSharedPtr<FMenuItem> Ancestor = Parent.Pin(); Ancestor.IsValid(); Ancestor = Ancestor->Parent.Pin())
	{
		++Depth;
	}
	return Depth;
}

void FMenuItem::GetSelfAndDescendants(TArray<FMenuItem*>& OutItems)
{
	OutItems.Add(this);
	for (const TSharedPtr<FMenuItem>& Child : Children)
	{
		Child->GetSelfAndDescendants(OutItems);
	}
}

bool ParseMenuItems(const TSharedPtr<FJsonObject>& MenuObject, TSharedPtr<FMenuItem>& Parent)
{
	const FJsonObject& Object = *MenuObject;
	if (Object.HasField(GetMenuKeyName(EMenuKey::Items)))
	{
		const TArray<TSharedPtr<FJsonValue>>& Elements = Object.GetArrayField(GetMenuKeyName(EMenuKey::Items));
		if (Elements.Num() > 0)
		{
			ParseSubMenu(Object, Elements, Parent);
		}
	}
	else if (Object.HasField(GetMenuKeyName(EMenuKey::Name)))
	{
		ParseEntry(Object, Parent);
	}
	return Parent.IsValid();
}

bool LoadMenuItems(const FString& MenuConfigFilePath, const FString& SectionKey, TSharedPtr<FMenuItem>& OutRoot)
{
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *MenuConfigFilePath))
	{
		UE_LOG(VadadiDO, Warning, TEXT("Json File: %s is Not exists"), *MenuConfigFilePath);
		return false;
	}
	if (Text.IsEmpty())
	{
		UE_LOG(VadadiDO, Warning, TEXT("Json File: %s is Empty"), *MenuConfigFilePath);
		return false;
	}
	TSharedPtr<FJsonObject> Root;
	if (!FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(MoveTemp(Text)), Root) || !Root.IsValid())
	{
		UE_LOG(VadadiDO, Warning, TEXT("Deserialize File %s failed"), *MenuConfigFilePath);
		return false;
	}
	if (!Root->HasField(SectionKey))
	{
		UE_LOG(VadadiDO, Log, TEXT("Json File can't find '%s' "), *SectionKey);
		return false;
	}
	const TSharedPtr<FJsonObject> Section = Root->GetObjectField(SectionKey);
	if (Section.IsValid() && Section->Values.Num() > 0)
	{
		TSharedPtr<FMenuItem> MenuRoot;
		ParseMenuItems(Section, MenuRoot);
		OutRoot = MenuRoot;
	}
	return OutRoot.IsValid();
}

namespace
{
	FSlateIcon MakeMenuItemIcon(const FMenuItem& Item)
	{
		return Item.IconName.IsEmpty() ? FSlateIcon() : FSlateIcon(FName(*Item.IconStyle), FName(*Item.IconName));
	}

	template <typename ValueType, typename FormatType>
	FString JoinInBrackets(const TArray<ValueType>& Values, FormatType Format)
	{
		TArray<FString> Parts;
		for (const ValueType& Value : Values)
		{
			Parts.Add(Format(Value));
		}
		return TEXT("[") + FString::Join(Parts, TEXT(", ")) + TEXT("]");
	}

	// The value a path stands for in a command: the path, or the path in its double quotes.
	FString PathValue(const FString& Path, EMenuPathQuoting Quoting)
	{
		return Quoting == EMenuPathQuoting::DoubleQuoted ? TEXT("\"") + Path + TEXT("\"") : Path;
	}

	// "%tool_path" goes in bare, for commands that quote it themselves, or as a whole literal.
	FString ToolPathText(const FString& Path, EMenuPathQuoting Quoting)
	{
		const FString Escaped = EscapePythonStringLiteral(Path);
		return Quoting == EMenuPathQuoting::DoubleQuoted ? TEXT("\"") + Escaped + TEXT("\"") : Escaped;
	}

	FString PathListText(const TArray<FString>& Paths, EMenuPathQuoting Quoting)
	{
		TArray<FString> Values;
		for (const FString& Path : Paths)
		{
			Values.Add(PathValue(Path, Quoting));
		}
		return JoinAsPythonList(Values);
	}

	void OpenMenuItemTool(const FMenuItem& Item)
	{
		FKestrixModule* Module = FKestrixModule::Get();
		FName TabId;
		FVector2D Size;
		FVector2D Position;
		if (Item.MimicTools.IsEmpty() || !Module || !Module->RegisterToolTabSpawner(Item.MimicTools, TabId, Size, Position))
		{
			return;
		}
		if (Size.X <= 0.0 && Position.X > 0.0)
		{
			UE_LOG(VadadiDO, Warning, TEXT("TabPosition Not Implemented yet"));
		}
		ShowToolTab(TabId, FName(*Item.MimicTools), Size, Position);
	}
}

FString JoinAsPythonList(TArray<FString> Strings)
{
	return JoinInBrackets(Strings, [](const FString& Text) { return TEXT("'") + EscapePythonStringLiteral(Text) + TEXT("'"); });
}

FString FillMenuItemCommand(const FMenuItem& Item, const TArray<FString>& Paths, EMenuPathQuoting Quoting)
{
	TArray<FPlaceholderValue> Values;
	if (!Item.bNeedPaths && Paths.Num() == 1)
	{
		Values.Add({ CommandPlaceholder::ToolPath, ToolPathText(Paths[0], Quoting) });
	}
	if (Item.bNeedPaths)
	{
		Values.Add({ CommandPlaceholder::Paths, PathListText(Paths, Quoting) });
		UE_LOG(VadadiDO, Warning, TEXT("Keyword: %%paths and %%needPaths will be remove in next version of Kestrix"));
	}
	if (Paths.Num() > 0)
	{
		Values.Add({ CommandPlaceholder::AssetPaths, PathListText(Paths, Quoting) });
	}
	if (Item.IntArgs.Num() > 0)
	{
		Values.Add({ CommandPlaceholder::IntArgs, JoinInBrackets(Item.IntArgs, [](int32 Value) { return FString::FromInt(Value); }) });
	}
	if (Item.FloatArgs.Num() > 0)
	{
		Values.Add({ CommandPlaceholder::FloatArgs, JoinInBrackets(Item.FloatArgs, [](float Value) { return PythonFloatText(Value); }) });
	}
	if (Item.StrArgs.Num() > 0)
	{
		Values.Add({ CommandPlaceholder::StrArgs, JoinAsPythonList(Item.StrArgs) });
	}
	return FillPlaceholders(Item.Command, Values);
}

void ExecuteMenuItem(TSharedPtr<FMenuItem> Item, TArray<FString> Paths, EMenuPathQuoting Quoting)
{
	if (Item->Command.IsEmpty())
	{
		OpenMenuItemTool(*Item);
		return;
	}
	RunPythonCommand(FillMenuItemCommand(*Item, Paths, Quoting));
}

bool CanExecuteMenuItem(TSharedPtr<FMenuItem> Item)
{
	return Item->CanExecuteAction.IsEmpty() || QueryMenuItemCanExecute(Item->GetHash(), Item->CanExecuteAction);
}

void BuildMenuItem(TSharedPtr<FMenuItem> Item, FMenuBuilder& MenuBuilder, const TArray<FString>& Paths, EMenuPathQuoting Quoting)
{
	if (!Item->HasChildren())
	{
		if (!Item->bEnabled)
		{
			return;
		}
		const FUIAction Action(FExecuteAction::CreateStatic(&ExecuteMenuItem, Item, Paths, Quoting), FCanExecuteAction::CreateStatic(&CanExecuteMenuItem, Item));
		const FString ToolTip = Item->Tooltip.IsEmpty() ? Item->Name : Item->Tooltip;
		MenuBuilder.AddMenuEntry(FText::FromString(Item->Name), FText::FromString(ToolTip), MakeMenuItemIcon(*Item), Action);
		return;
	}
	MenuBuilder.AddSubMenu(FText::FromString(Item->Name), FText::FromString(Item->Tooltip), FNewMenuDelegate::CreateStatic(&FillSubMenu, Item, Paths, Quoting),
		false, MakeMenuItemIcon(*Item), true);
}

void FillSubMenu(FMenuBuilder& MenuBuilder, TSharedPtr<FMenuItem> Item, TArray<FString> Paths, EMenuPathQuoting Quoting)
{
	for (const TSharedPtr<FMenuItem>& Child : Item->Children)
	{
		BuildMenuItem(Child, MenuBuilder, Paths, Quoting);
	}
}

void FillMenuFromJson(TSharedPtr<FJsonObject> MenuObject, FMenuBuilder& MenuBuilder)
{
	if (!MenuObject.IsValid() || MenuObject->Values.Num() == 0)
	{
		return;
	}
	TSharedPtr<FMenuItem> Root;
	if (ParseMenuItems(MenuObject, Root))
	{
		FillSubMenu(MenuBuilder, Root, TArray<FString>(), EMenuPathQuoting::Plain);
	}
}
