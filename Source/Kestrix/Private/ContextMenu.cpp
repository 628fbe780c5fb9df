#include "ContextMenu.h"
#include "Kestrix.h"
#include "Mimic/MimicStyle.h"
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

	// A JSON number truncated toward zero; numbers past the int32 range stop at its limits.
	int32 TruncateToInt32(double Number)
	{
		const double Truncated = std::trunc(Number);
		if (Truncated >= (double)MAX_int32) { return MAX_int32; }
		if (Truncated <= (double)MIN_int32) { return MIN_int32; }
		return (int32)Truncated;
	}

	void ReadArguments(const FJsonObject& Object, FMenuItem& Item)
	{
		if (Object.HasField(TEXT("intArgs")))
		{
			for (const TSharedPtr<FJsonValue>& Value : Object.GetArrayField(TEXT("intArgs")))
			{
				Item.IntArgs.Add(TruncateToInt32(Value->AsNumber()));
			}
		}
		if (Object.HasField(TEXT("floatArgs")))
		{
			for (const TSharedPtr<FJsonValue>& Value : Object.GetArrayField(TEXT("floatArgs")))
			{
				Item.FloatArgs.Add((float)Value->AsNumber());
			}
		}
		if (Object.HasField(TEXT("strArgs")))
		{
			for (const TSharedPtr<FJsonValue>& Value : Object.GetArrayField(TEXT("strArgs")))
			{
				Item.StrArgs.Add(Value->AsString());
			}
		}
	}

	// Sets the record's icon from the object's "icon": a brush of a named style set, or the
	// brush that "MimicStyle" holds for an image file of the plug-in, which wins when given.
	void ResolveIcon(const FJsonObject& Object, FMenuItem& Item)
	{
		if (!Object.HasField(TEXT("icon")))
		{
			return;
		}
		const TSharedPtr<FJsonObject> Icon = Object.GetObjectField(TEXT("icon"));
		FString Style;
		FString BrushName;
		FString ImagePath;
		bool bHasIcon = false;
		if (Icon->HasField(TEXT("style")))
		{
			Style = Icon->GetStringField(TEXT("style"));
			if (Icon->HasField(TEXT("name")))
			{
				BrushName = Icon->GetStringField(TEXT("name"));
				bHasIcon = true;
			}
		}
		if (Icon->HasField(TEXT("ImagePathInPlugin")))
		{
			ImagePath = Icon->GetStringField(TEXT("ImagePathInPlugin"));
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
		SubMenu->Name = ReadOptionalString(Object, TEXT("name"), TEXT("NoName"));
		SubMenu->Tooltip = ReadOptionalString(Object, TEXT("tooltip"));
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
		Entry->bEnabled = ReadOptionalBool(Object, TEXT("enabled"), true);
		Entry->Name = Object.GetStringField(TEXT("name"));
		Entry->Tooltip = ReadOptionalString(Object, TEXT("tooltip"));
		if (Object.HasField(TEXT("command")))
		{
			Entry->Command = Object.GetStringField(TEXT("command"));
		}
		else if (Object.HasField(TEXT("MimicTools")))
		{
			Entry->MimicTools = Object.GetStringField(TEXT("MimicTools"));
		}
		else
		{
			UE_LOG(VadadiDO, Warning, TEXT("Json Item: %s need \"command\" or \"MimicTools\""), *Entry->Name);
		}
		ResolveIcon(Object, *Entry);
		Entry->CanExecuteAction = ReadOptionalString(Object, TEXT("canExecuteAction"));
		Entry->bNeedPaths = ReadOptionalBool(Object, TEXT("needPaths"), false);
		ReadArguments(Object, *Entry);
		AttachItem(Entry, Parent);
	}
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
	if (Object.HasField(TEXT("items")))
	{
		const TArray<TSharedPtr<FJsonValue>>& Elements = Object.GetArrayField(TEXT("items"));
		if (Elements.Num() > 0)
		{
			ParseSubMenu(Object, Elements, Parent);
		}
	}
	else if (Object.HasField(TEXT("name")))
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
