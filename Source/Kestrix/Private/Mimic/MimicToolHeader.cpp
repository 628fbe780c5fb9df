/*
 * Reads the window-level keys of a tool's JSON file. Every reader loads and parses the file again
 * through LoadToolJson. Key names come from one static table that is indexed by the EToolHeaderKey
 * value, so its rows must stay in enum order. Command readers load through LoadHeaderOrReport,
 * which adds a shared error line when loading fails. Other readers load silently. String keys go
 * through TakeStringField, which clears the output first, so an absent key reads as empty.
 */
#include "Mimic/MimicToolHeader.h"
#include "Mimic/MimicJsonLoader.h"
#include "CommandPlaceholders.h"
#include "Kestrix.h"
#include "Dom/JsonObject.h"
#include "Misc/PackageName.h"

namespace
{
	// GetShortToolPath searches for this marker ignoring case, and cuts everything up to and
	// including its first occurrence.
	const TCHAR* const ShortPathMarker = TEXT("/Kestrix/Python/");

	// The tool file's top-level object; null when it cannot be loaded (the loader has logged why).
	TSharedPtr<FJsonObject> LoadHeader(const FString& JsonPath)
	{
		FString Error;
		// The loader's error text is dropped here; callers judge failure only by whether the
		// returned pointer is null.
		return LoadToolJson(JsonPath, Error);
	}

	// The tool file's top-level object, or null after the readers' shared error line.
	TSharedPtr<FJsonObject> LoadHeaderOrReport(const FString& JsonPath)
	{
		TSharedPtr<FJsonObject> Header = LoadHeader(JsonPath);
		if (!Header.IsValid())
		{
			UE_LOG(VadadiDO, Error, TEXT("Json object is not Valid %s"), *JsonPath);
		}
		return Header;
	}

	// Empties the output, then takes the key's string value when the key exists.
	void TakeStringField(const FJsonObject& Header, const FString& Key, FString& OutValue)
	{
		// Clearing first makes a missing key read as an empty string, which the string readers
		// then report as false.
		OutValue.Empty();
		if (Header.HasField(Key))
		{
			OutValue = Header.GetStringField(Key);
		}
	}

	// The first two elements of the key's array when both are JSON numbers; (-1, -1) otherwise.
	FVector2D ReadNumberPair(const FJsonObject& Header, const TCHAR* Key)
	{
		const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
		// A missing key, a non-array value and an array of fewer than two elements all give the
		// (-1, -1) sentinel; elements past the second are ignored.
		if (!Header.TryGetArrayField(Key, Elements) || Elements->Num() < 2)
		{
			return FVector2D(-1.0, -1.0);
		}
		const TSharedPtr<FJsonValue>& First = (*Elements)[0];
		const TSharedPtr<FJsonValue>& Second = (*Elements)[1];
		// Both elements must be non-null JSON numbers: for example, [800, "600"] gives (-1, -1)
		// rather than a half-filled pair.
		const bool bBothNumbers = First.IsValid() && Second.IsValid() && First->Type == EJson::Number && Second->Type == EJson::Number;
		return bBothNumbers ? FVector2D(First->AsNumber(), Second->AsNumber()) : FVector2D(-1.0, -1.0);
	}
}

// The rows, in the order of EToolHeaderKey.
const TArray<FToolHeaderKey>& GetToolHeaderKeys()
{
	// Built once on first call. GetToolHeaderKeyName indexes this table by the enum's integer
	// value, so row N must be enumerator N. The third field lists the command placeholders tied to
	// each key.
	static const TArray<FToolHeaderKey> Table = {
		{ EToolHeaderKey::Root, TEXT("Root"), {} },
		{ EToolHeaderKey::TabLabel, TEXT("TabLabel"), {} },
		{ EToolHeaderKey::MimicData, TEXT("MimicData"), {} },
		{ EToolHeaderKey::InitPyCmd, TEXT("InitPyCmd"), { CommandPlaceholder::JsonPath } },
		{ EToolHeaderKey::OnMapChangedCmd, TEXT("OnMapChangedCmd"), { CommandPlaceholder::MapChangeType, CommandPlaceholder::World } },
		{ EToolHeaderKey::OnClosePyCmd, TEXT("OnClosePyCmd"), {} },
		// The tool's own tab menu entries are handed no paths: only their argument arrays fill in.
		{ EToolHeaderKey::OnTabContextMenu, TEXT("OnTabContextMenu"), { CommandPlaceholder::IntArgs, CommandPlaceholder::FloatArgs, CommandPlaceholder::StrArgs } },
		{ EToolHeaderKey::InitTabSize, TEXT("InitTabSize"), {} },
		{ EToolHeaderKey::InitTabPosition, TEXT("InitTabPosition"), {} },
	};
	return Table;
}

const TCHAR* GetToolHeaderKeyName(EToolHeaderKey Key)
{
	// For example, InitTabSize (7) reads row 7, whose name is "InitTabSize".
	return GetToolHeaderKeys()[(int32)Key].Name;
}

bool ReadToolHeader(const FString& JsonPath, FString& OutMimicData, FString& OutTabLabel)
{
	const TSharedPtr<FJsonObject> Header = LoadHeader(JsonPath);
	if (!Header.IsValid())
	{
		return false;
	}
	// MimicData is reset so an absent key reads as empty, while OutTabLabel keeps the caller's
	// value when its key is absent.
	OutMimicData.Empty();
	if (Header->HasField(GetToolHeaderKeyName(EToolHeaderKey::MimicData)))
	{
		OutMimicData = Header->GetStringField(GetToolHeaderKeyName(EToolHeaderKey::MimicData));
		if (OutMimicData.IsEmpty())
		{
			UE_LOG(VadadiDO, Log, TEXT("Default data used."));
		}
		else if (!FPackageName::DoesPackageExist(OutMimicData))
		{
			// A missing package is only logged: the name is still returned and the call still
			// returns true.
			UE_LOG(VadadiDO, Error, TEXT("Json File can't find: MimicData, Default data used. @ %s"), *OutMimicData);
		}
	}
	if (Header->HasField(GetToolHeaderKeyName(EToolHeaderKey::TabLabel)))
	{
		OutTabLabel = Header->GetStringField(GetToolHeaderKeyName(EToolHeaderKey::TabLabel));
	}
	return true;
}

bool ReadInitPyCmd(const FString& JsonPath, FString& OutCommand)
{
	const TSharedPtr<FJsonObject> Header = LoadHeaderOrReport(JsonPath);
	if (!Header.IsValid())
	{
		return false;
	}
	// The value is taken before the presence check, so OutCommand is cleared either way; a missing
	// key is logged and then yields false through the empty test.
	TakeStringField(*Header, GetToolHeaderKeyName(EToolHeaderKey::InitPyCmd), OutCommand);
	if (!Header->HasField(GetToolHeaderKeyName(EToolHeaderKey::InitPyCmd)))
	{
		UE_LOG(VadadiDO, Error, TEXT("Json File can't find: InitPyCmd  %s"), *JsonPath);
	}
	return !OutCommand.IsEmpty();
}

bool ReadOnClosePyCmd(const FString& JsonPath, FString& OutCommand)
{
	// Goes through the generic string reader, so a load failure logs the shared error line.
	return ReadToolStringField(JsonPath, GetToolHeaderKeyName(EToolHeaderKey::OnClosePyCmd), OutCommand);
}

bool ReadToolStringField(const FString& JsonPath, const FString& Key, FString& OutValue)
{
	const TSharedPtr<FJsonObject> Header = LoadHeaderOrReport(JsonPath);
	if (!Header.IsValid())
	{
		return false;
	}
	TakeStringField(*Header, Key, OutValue);
	// An absent key and an empty value both give false with an empty output.
	return !OutValue.IsEmpty();
}

bool ReadOnTabContextMenu(const FString& JsonPath, TSharedPtr<FJsonObject>& OutMenu)
{
	const TSharedPtr<FJsonObject> Header = LoadHeaderOrReport(JsonPath);
	// An absent key gives false and leaves OutMenu untouched.
	if (!Header.IsValid() || !Header->HasField(GetToolHeaderKeyName(EToolHeaderKey::OnTabContextMenu)))
	{
		return false;
	}
	OutMenu = Header->GetObjectField(GetToolHeaderKeyName(EToolHeaderKey::OnTabContextMenu));
	return true;
}

bool ReadInitTabGeometry(const FString& JsonPath, FVector2D& OutSize, FVector2D& OutPosition)
{
	// Loaded without the shared error line, unlike the command readers.
	const TSharedPtr<FJsonObject> Header = LoadHeader(JsonPath);
	if (!Header.IsValid())
	{
		return false;
	}
	OutSize = ReadNumberPair(*Header, GetToolHeaderKeyName(EToolHeaderKey::InitTabSize));
	OutPosition = ReadNumberPair(*Header, GetToolHeaderKeyName(EToolHeaderKey::InitTabPosition));
	// Only the X components are compared with the sentinel: size [-1, 300] with no position gives
	// false.
	return OutSize.X != -1.0 || OutPosition.X != -1.0;
}

FString GetShortToolPath(FString Path)
{
	const int32 MarkerIndex = Path.Find(ShortPathMarker, ESearchCase::IgnoreCase);
	if (MarkerIndex == INDEX_NONE)
	{
		return Path;
	}
	// For example, "/Game/Kestrix/Python/Tools/a.json" has the marker at 5, so 5 + 16 characters
	// are chopped, leaving "Tools/a.json".
	return Path.RightChop(MarkerIndex + FCString::Strlen(ShortPathMarker));
}
