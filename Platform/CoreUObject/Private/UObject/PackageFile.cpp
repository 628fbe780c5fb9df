#include "UObject/PackageFile.h"
#include "PropertyText.h"
#include "UObject/Package.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UObjectHash.h"
#include "UObject/UnrealType.h"
#include <cstring>

namespace
{
	const TCHAR* const FileMagic = TEXT("KestrixPackage");

	bool IsSavedObject(const UObject* Object)
	{
		return !Object->HasAnyFlags(RF_Transient | RF_ClassDefaultObject) && !Object->IsUnreachable() && !Object->IsPendingKill();
	}

	bool IsSavedProperty(const FProperty* Property)
	{
		return !Property->HasAnyPropertyFlags(CPF_Transient) && !Property->IsA<FDelegateProperty>();
	}

	int32 OuterDepth(const UObject* Object)
	{
		int32 Depth = 0;
		for (const UObject* Outer = Object->GetOuter(); Outer; Outer = Outer->GetOuter()) { ++Depth; }
		return Depth;
	}

	// Packages of assets other than this one ("/Game/...", a plug-in's content): native packages
	// ("/Script/...") and the transient package are always in memory and are not dependencies.
	bool IsAssetPackageName(const FString& PackageName)
	{
		return PackageName.StartsWith(TEXT("/")) && !PackageName.StartsWith(TEXT("/Script/")) && !PackageName.StartsWith(TEXT("/Engine/Transient"));
	}

	// The packages a package depends on, each once, in the order first met.
	struct FGatheredDependencies
	{
		TSet<FString> Imports;
		TSet<FString> SoftImports;
	};

	void AddDependency(TSet<FString>& Dependencies, const UPackage* Package, const FString& PackageName)
	{
		if (IsAssetPackageName(PackageName) && PackageName != Package->GetName())
		{
			Dependencies.Add(PackageName);
		}
	}

	class FHardReferenceCollector : public FReferenceCollector
	{
	public:
		explicit FHardReferenceCollector(TSet<UObject*>& InFound) : Found(InFound) {}
		void HandleObjectReference(UObject*& InObject, const UObject*, const FProperty*) override
		{
			if (InObject) { Found.Add(InObject); }
		}

	private:
		TSet<UObject*>& Found;
	};

	FPackageFileObject GatherObject(UObject* Object, const UPackage* Package, FGatheredDependencies& Contents)
	{
		FPackageFileObject Saved;
		Saved.ClassPath = Object->GetClass()->GetPathName();
		Saved.Name = Object->GetName();
		Saved.OuterPath = Object->GetOuter()->GetPathName();
		TSet<UObject*> HardReferences;
		FHardReferenceCollector Collector(HardReferences);
		for (TFieldIterator<FProperty> It(Object->GetClass()); It; ++It)
		{
			if (!IsSavedProperty(*It)) { continue; }
			// The references of every element of a static array at once.
			It->CollectReferences(It->ContainerPtrToValuePtr<void>(Object), Collector, Object);
			for (int32 Index = 0; Index < It->ArrayDim; ++Index)
			{
				FPackageFileProperty Property{ It->GetName(), Index, FString() };
				It->ExportText_InContainer(Index, Property.Value, Object, nullptr, Object, PPF_Delimited);
				Saved.Properties.Add(MoveTemp(Property));
				void* Value = It->ContainerPtrToValuePtr<void>(Object, Index);
				VisitSoftObjectPaths(*It, Value, [&](FSoftObjectPath& Path) { AddDependency(Contents.SoftImports, Package, Path.GetLongPackageName()); });
			}
		}
		Object->ExportCustomProperties(Saved.CustomProperties);
		// References the class keeps outside its reflected properties (a table's rows, a struct's
		// member types) are dependencies too.
		if (Object->GetClass()->ClassAddReferencedObjects) { Object->GetClass()->ClassAddReferencedObjects(Object, Collector); }
		for (const UObject* Referenced : HardReferences)
		{
			if (const UPackage* Outermost = Referenced->GetOutermost()) { AddDependency(Contents.Imports, Package, Outermost->GetName()); }
		}
		return Saved;
	}

	// Hands out the lines of a text one at a time, so that reading a file holds one line beside
	// the text, whatever the number of its lines. A carriage return before a line break belongs
	// to the break; a last line without a break counts when it is not empty.
	class FLineReader
	{
	public:
		explicit FLineReader(const FString& InText) : Text(InText) {}

		bool Next(FString& OutLine)
		{
			const int32 Length = Text.Len();
			if (Start >= Length) { return false; }
			const TCHAR* Chars = *Text;
			const void* Break = std::memchr(Chars + Start, '\n', (size_t)(Length - Start));
			const int32 BreakAt = Break ? (int32)(static_cast<const TCHAR*>(Break) - Chars) : Length;
			const int32 End = Break && BreakAt > Start && Chars[BreakAt - 1] == '\r' ? BreakAt - 1 : BreakAt;
			OutLine = FString(End - Start, Chars + Start);
			Start = BreakAt + 1;
			++LineNumber;
			return true;
		}

		// The 1-based number of the line Next handed out last.
		int32 GetLineNumber() const { return LineNumber; }

	private:
		const FString& Text;
		int32 Start = 0;
		int32 LineNumber = 0;
	};

	// Reads "Key=" and a quoted value at Cursor; null when it is not there.
	const TCHAR* ReadQuotedField(const TCHAR* Cursor, const TCHAR* Key, FString& Out)
	{
		Cursor = PropertyText::SkipWhitespace(Cursor);
		const int32 KeyLength = FCString::Strlen(Key);
		if (std::strncmp(Cursor, Key, KeyLength) != 0 || Cursor[KeyLength] != '=') { return nullptr; }
		return PropertyText::ReadQuoted(Cursor + KeyLength + 1, Out);
	}

	bool IsAtEnd(const TCHAR* Cursor)
	{
		return Cursor && *PropertyText::SkipWhitespace(Cursor) == 0;
	}

	bool ParseObjectHeader(const FString& Line, FPackageFileObject& Out)
	{
		const TCHAR* Cursor = *Line + FCString::Strlen(TEXT("Begin Object"));
		Cursor = ReadQuotedField(Cursor, TEXT("Class"), Out.ClassPath);
		Cursor = Cursor ? ReadQuotedField(Cursor, TEXT("Name"), Out.Name) : nullptr;
		Cursor = Cursor ? ReadQuotedField(Cursor, TEXT("Outer"), Out.OuterPath) : nullptr;
		return IsAtEnd(Cursor) && !Out.Name.IsEmpty();
	}

	// "Name=" or "Name[Index]=" followed by the quoted value.
	bool ParsePropertyLine(const FString& Line, FPackageFileProperty& Out)
	{
		const TCHAR* Cursor = PropertyText::ReadIdentifier(PropertyText::SkipWhitespace(*Line), Out.Name);
		if (!Cursor) { return false; }
		Out.Index = 0;
		if (*Cursor == '[')
		{
			const TCHAR* Digits = ++Cursor;
			while (FChar::IsDigit(*Cursor)) { ++Cursor; }
			if (Cursor == Digits || Cursor - Digits > 6 || *Cursor != ']') { return false; }
			Out.Index = FCString::Atoi(Digits);
			++Cursor;
		}
		if (*Cursor != '=') { return false; }
		return IsAtEnd(PropertyText::ReadQuoted(Cursor + 1, Out.Value));
	}

	bool ParseKeyword(const FString& Line, const TCHAR* Keyword, FString& Out)
	{
		const int32 Length = FCString::Strlen(Keyword);
		if (!Line.StartsWith(Keyword) || Line.Len() <= Length || Line[Length] != ' ') { return false; }
		return IsAtEnd(PropertyText::ReadQuoted(*Line + Length + 1, Out));
	}

	bool ParseVersion(const FString& Line, int32& OutVersion, FString& OutError)
	{
		const FString Prefix = FString(FileMagic) + TEXT(" ");
		const FString Digits = Line.Mid(Prefix.Len());
		if (!Line.StartsWith(Prefix) || Digits.IsEmpty() || Digits.Len() > 6 || !Digits.IsNumeric() || Digits.Contains(TEXT(".")) || Digits.Contains(TEXT("-")))
		{
			OutError = TEXT("not a package file");
			return false;
		}
		OutVersion = FCString::Atoi(*Digits);
		if (OutVersion < 1 || OutVersion > PackageFile::CurrentVersion)
		{
			OutError = FString::Printf(TEXT("format version %d, this editor reads up to version %d"), OutVersion, PackageFile::CurrentVersion);
			return false;
		}
		return true;
	}
}

namespace PackageFile
{
	FPackageFileContents Gather(const UPackage* Package)
	{
		FPackageFileContents Contents;
		Contents.Version = CurrentVersion;
		Contents.PackageName = Package->GetName();
		TArray<UObject*> Objects;
		GetObjectsWithOuter(Package, Objects, true);
		Objects.RemoveAll([](const UObject* Object) { return !IsSavedObject(Object); });
		// Outers first, so that a reader can make each object inside one it already made.
		Objects.StableSort([](const UObject* A, const UObject* B) { return OuterDepth(A) < OuterDepth(B); });
		FGatheredDependencies Dependencies;
		for (UObject* Object : Objects)
		{
			Contents.Objects.Add(GatherObject(Object, Package, Dependencies));
		}
		Contents.Imports = Dependencies.Imports.Array();
		Contents.SoftImports = Dependencies.SoftImports.Array();
		return Contents;
	}

	FString Write(const FPackageFileContents& Contents)
	{
		FString Text = FString::Printf(TEXT("%s %d\n"), FileMagic, CurrentVersion);
		const auto WriteLine = [&Text](const TCHAR* Keyword, const FString& Value)
		{
			Text += Keyword;
			Text.AppendChar(' ');
			PropertyText::AppendQuoted(Text, Value);
			Text.AppendChar('\n');
		};
		WriteLine(TEXT("Package"), Contents.PackageName);
		for (const FString& Import : Contents.Imports) { WriteLine(TEXT("Import"), Import); }
		for (const FString& Import : Contents.SoftImports) { WriteLine(TEXT("SoftImport"), Import); }
		for (const FPackageFileObject& Object : Contents.Objects)
		{
			Text += TEXT("Begin Object Class=");
			PropertyText::AppendQuoted(Text, Object.ClassPath);
			Text += TEXT(" Name=");
			PropertyText::AppendQuoted(Text, Object.Name);
			Text += TEXT(" Outer=");
			PropertyText::AppendQuoted(Text, Object.OuterPath);
			Text.AppendChar('\n');
			for (const FPackageFileProperty& Property : Object.Properties)
			{
				Text.AppendChar('\t');
				Text += Property.Name;
				if (Property.Index > 0) { Text += FString::Printf(TEXT("[%d]"), Property.Index); }
				Text.AppendChar('=');
				PropertyText::AppendQuoted(Text, Property.Value);
				Text.AppendChar('\n');
			}
			for (const FString& Custom : Object.CustomProperties)
			{
				Text += TEXT("\tCustomProperties ");
				PropertyText::AppendQuoted(Text, Custom);
				Text.AppendChar('\n');
			}
			Text += TEXT("End Object\n");
		}
		return Text;
	}

	bool Parse(const FString& Text, FPackageFileContents& OutContents, FString& OutError)
	{
		OutContents = FPackageFileContents();
		FLineReader Lines(Text);
		FString Line;
		if (!Lines.Next(Line) || !ParseVersion(Line, OutContents.Version, OutError))
		{
			if (OutError.IsEmpty()) { OutError = TEXT("empty file"); }
			return false;
		}
		if (!Lines.Next(Line) || !ParseKeyword(Line, TEXT("Package"), OutContents.PackageName))
		{
			OutError = TEXT("line 2: no package name");
			return false;
		}
		FPackageFileObject* Open = nullptr;
		while (Lines.Next(Line))
		{
			FString Value;
			FPackageFileProperty Property;
			bool bRead = true;
			if (Open)
			{
				if (Line == TEXT("End Object")) { Open = nullptr; }
				else if (ParseKeyword(PropertyText::SkipWhitespace(*Line), TEXT("CustomProperties"), Value))
				{
					bRead = OutContents.Version >= 2;
					Open->CustomProperties.Add(MoveTemp(Value));
				}
				else if ((bRead = ParsePropertyLine(Line, Property))) { Open->Properties.Add(MoveTemp(Property)); }
			}
			else if (Line.StartsWith(TEXT("Begin Object ")))
			{
				FPackageFileObject Object;
				if ((bRead = ParseObjectHeader(Line, Object))) { Open = &OutContents.Objects.Add_GetRef(MoveTemp(Object)); }
			}
			else if (ParseKeyword(Line, TEXT("Import"), Value)) { OutContents.Imports.Add(Value); }
			else if (ParseKeyword(Line, TEXT("SoftImport"), Value)) { OutContents.SoftImports.Add(Value); }
			else { bRead = Line.IsEmpty(); }
			if (!bRead)
			{
				OutError = FString::Printf(TEXT("line %d cannot be read"), Lines.GetLineNumber());
				return false;
			}
		}
		if (Open)
		{
			OutError = TEXT("the last object has no end");
			return false;
		}
		return true;
	}
}
