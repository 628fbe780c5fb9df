// Indirect references to objects: weak pointers, soft paths and dynamic delegate bindings.
#include "Misc/PackageName.h"
#include "ObjectSystemInternals.h"
#include "PropertyText.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/UObjectArray.h"
#include <cstring>

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	const FUObjectItem* Item = Object ? GUObjectArray.ObjectToObjectItem(Object) : nullptr;
	if (!Item)
	{
		Reset();
		return *this;
	}
	ObjectIndex = Object->GetUniqueID();
	ObjectSerialNumber = Item->SerialNumber;
	return *this;
}

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
	const FUObjectItem* Item = GUObjectArray.IndexToObject(ObjectIndex);
	if (!Item || !Item->Object || Item->SerialNumber != ObjectSerialNumber || Item->IsUnreachable()) { return nullptr; }
	UObject* Object = (UObject*)Item->Object;
	return bEvenIfPendingKill || !IsGarbage(Object) ? Object : nullptr;
}

bool FWeakObjectPtr::IsStale(bool bIncludingIfPendingKill) const
{
	return ObjectSerialNumber != 0 && Get(!bIncludingIfPendingKill) == nullptr;
}

// ---------------------------------------------------------------------------------------------

FSoftObjectPath::FSoftObjectPath(const UObject* InObject)
{
	if (InObject) { SetPath(InObject->GetPathName()); }
}

FString FSoftObjectPath::ToString() const
{
	if (AssetPathName.IsNone()) { return FString(); }
	return SubPathString.IsEmpty() ? AssetPathName.ToString() : AssetPathName.ToString() + TEXT(":") + SubPathString;
}

FString FSoftObjectPath::GetLongPackageName() const
{
	FString Package;
	const FString Asset = GetAssetPathString();
	return Asset.Split(TEXT("."), &Package, nullptr, ESearchCase::CaseSensitive) ? Package : Asset;
}

FString FSoftObjectPath::GetAssetName() const
{
	FString Name;
	return GetAssetPathString().Split(TEXT("."), nullptr, &Name, ESearchCase::CaseSensitive) ? Name : FString();
}

void FSoftObjectPath::SetPath(const FString& InPath)
{
	FString Path = FPackageName::ExportTextPathToObjectPath(InPath.TrimStartAndEnd()).TrimQuotes();
	if (Path.IsEmpty() || Path == TEXT("None"))
	{
		Reset();
		return;
	}
	int32 Colon;
	if (Path.FindChar(':', Colon))
	{
		AssetPathName = FName(*Path.Left(Colon));
		SubPathString = Path.Mid(Colon + 1);
		return;
	}
	// "/Game/Map.Map.Inner": what follows the second dot is a sub-path.
	const int32 FirstDot = Path.Find(TEXT("."), ESearchCase::CaseSensitive);
	const int32 SecondDot = FirstDot == INDEX_NONE ? INDEX_NONE : Path.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromStart, FirstDot + 1);
	if (SecondDot != INDEX_NONE)
	{
		AssetPathName = FName(*Path.Left(SecondDot));
		SubPathString = Path.Mid(SecondDot + 1);
		return;
	}
	AssetPathName = FName(*Path);
	SubPathString.Reset();
}

UObject* FSoftObjectPath::ResolveObject() const
{
	return IsNull() ? nullptr : StaticFindObject(nullptr, nullptr, *ToString());
}

UObject* FSoftObjectPath::TryLoad() const
{
	if (IsNull()) { return nullptr; }
	UObject* Found = ResolveObject();
	return Found ? Found : StaticLoadObject(UObject::StaticClass(), nullptr, *ToString());
}

bool FSoftObjectPath::ExportTextItem(FString& ValueStr, const FSoftObjectPath& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	if (PortFlags & PPF_Delimited) { PropertyText::AppendQuoted(ValueStr, ToString()); }
	else { ValueStr += ToString(); }
	return true;
}

bool FSoftObjectPath::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	const TCHAR* Cursor = PropertyText::SkipWhitespace(Buffer);
	FString Text;
	if (*Cursor == '"')
	{
		Cursor = PropertyText::ReadQuoted(Cursor, Text);
		if (!Cursor) { return false; }
	}
	else
	{
		const TCHAR* End = Cursor;
		bool bInQuotes = false;
		while (*End && (bInQuotes || (!FChar::IsWhitespace(*End) && *End != ',' && *End != ')')))
		{
			bInQuotes = *End == '\'' ? !bInQuotes : bInQuotes;
			++End;
		}
		Text = FString((int32)(End - Cursor), Cursor);
		Cursor = End;
	}
	SetPath(Text);
	Buffer = Cursor;
	return true;
}

// ---------------------------------------------------------------------------------------------

FSoftObjectPtr& FSoftObjectPtr::operator=(const UObject* Object)
{
	ObjectPath = FSoftObjectPath(Object);
	WeakPtr = Object;
	return *this;
}

UObject* FSoftObjectPtr::Get() const
{
	if (UObject* Cached = WeakPtr.Get()) { return Cached; }
	UObject* Resolved = ObjectPath.ResolveObject();
	WeakPtr = Resolved;
	return Resolved;
}

UObject* FSoftObjectPtr::LoadSynchronous() const
{
	UObject* Found = Get();
	return Found ? Found : ObjectPath.TryLoad();
}

// ---------------------------------------------------------------------------------------------

void FScriptDelegate::BindUFunction(UObject* InObject, const FName& InFunctionName)
{
	Object = InObject;
	FunctionName = InFunctionName;
}

bool FScriptDelegate::IsBound() const
{
	UObject* Target = Object.Get();
	return Target && !FunctionName.IsNone() && Target->FindFunction(FunctionName) != nullptr;
}

bool FScriptDelegate::ProcessDelegate(void* Parameters) const
{
	if (!IsBound()) { return false; }
	UObject* Target = Object.Get();
	Target->ProcessEvent(Target->FindFunction(FunctionName), Parameters);
	return true;
}

FString FScriptDelegate::ToString() const
{
	UObject* Target = Object.Get();
	return Target ? Target->GetPathName() + TEXT(".") + FunctionName.ToString() : FString(TEXT("(null)"));
}
