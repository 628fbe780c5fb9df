#include "Mimic/MimicToolHeader.h"
#include "Mimic/MimicJsonLoader.h"
#include "Kestrix.h"
#include "Dom/JsonObject.h"
#include "Misc/PackageName.h"

namespace
{
	const TCHAR* const ShortPathMarker = TEXT("/Kestrix/Python/");

	// The tool file's top-level object; null when it cannot be loaded (the loader has logged why).
	TSharedPtr<FJsonObject> LoadHeader(const FString& JsonPath)
	{
		FString Error;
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
		if (!Header.TryGetArrayField(Key, Elements) || Elements->Num() < 2)
		{
			return FVector2D(-1.0, -1.0);
		}
		const TSharedPtr<FJsonValue>& First = (*Elements)[0];
		const TSharedPtr<FJsonValue>& Second = (*Elements)[1];
		const bool bBothNumbers = First.IsValid() && Second.IsValid() && First->Type == EJson::Number && Second->Type == EJson::Number;
		return bBothNumbers ? FVector2D(First->AsNumber(), Second->AsNumber()) : FVector2D(-1.0, -1.0);
	}
}

bool ReadToolHeader(const FString& JsonPath, FString& OutMimicData, FString& OutTabLabel)
{
	const TSharedPtr<FJsonObject> Header = LoadHeader(JsonPath);
	if (!Header.IsValid())
	{
		return false;
	}
	OutMimicData.Empty();
	if (Header->HasField(TEXT("MimicData")))
	{
		OutMimicData = Header->GetStringField(TEXT("MimicData"));
		if (OutMimicData.IsEmpty())
		{
			UE_LOG(VadadiDO, Log, TEXT("Default data used."));
		}
		else if (!FPackageName::DoesPackageExist(OutMimicData))
		{
			UE_LOG(VadadiDO, Error, TEXT("Json File can't find: MimicData, Default data used. @ %s"), *OutMimicData);
		}
	}
	if (Header->HasField(TEXT("TabLabel")))
	{
		OutTabLabel = Header->GetStringField(TEXT("TabLabel"));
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
	TakeStringField(*Header, TEXT("InitPyCmd"), OutCommand);
	if (!Header->HasField(TEXT("InitPyCmd")))
	{
		UE_LOG(VadadiDO, Error, TEXT("Json File can't find: InitPyCmd  %s"), *JsonPath);
	}
	return !OutCommand.IsEmpty();
}

bool ReadOnClosePyCmd(const FString& JsonPath, FString& OutCommand)
{
	return ReadToolStringField(JsonPath, TEXT("OnClosePyCmd"), OutCommand);
}

bool ReadToolStringField(const FString& JsonPath, const FString& Key, FString& OutValue)
{
	const TSharedPtr<FJsonObject> Header = LoadHeaderOrReport(JsonPath);
	if (!Header.IsValid())
	{
		return false;
	}
	TakeStringField(*Header, Key, OutValue);
	return !OutValue.IsEmpty();
}

bool ReadOnTabContextMenu(const FString& JsonPath, TSharedPtr<FJsonObject>& OutMenu)
{
	const TSharedPtr<FJsonObject> Header = LoadHeaderOrReport(JsonPath);
	if (!Header.IsValid() || !Header->HasField(TEXT("OnTabContextMenu")))
	{
		return false;
	}
	OutMenu = Header->GetObjectField(TEXT("OnTabContextMenu"));
	return true;
}

bool ReadInitTabGeometry(const FString& JsonPath, FVector2D& OutSize, FVector2D& OutPosition)
{
	const TSharedPtr<FJsonObject> Header = LoadHeader(JsonPath);
	if (!Header.IsValid())
	{
		return false;
	}
	OutSize = ReadNumberPair(*Header, TEXT("InitTabSize"));
	OutPosition = ReadNumberPair(*Header, TEXT("InitTabPosition"));
	return OutSize.X != -1.0 || OutPosition.X != -1.0;
}

FString GetShortToolPath(FString Path)
{
	const int32 MarkerIndex = Path.Find(ShortPathMarker, ESearchCase::IgnoreCase);
	if (MarkerIndex == INDEX_NONE)
	{
		return Path;
	}
	return Path.RightChop(MarkerIndex + FCString::Strlen(ShortPathMarker));
}
