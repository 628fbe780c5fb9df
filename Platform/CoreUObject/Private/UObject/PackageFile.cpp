#include "UObject/PackageFile.h"
#include "PropertyText.h"
#include "Misc/PackageName.h"
#include "UObject/Package.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectHash.h"
#include "UObject/UnrealType.h"
#include <cstring>

namespace
{
	const TCHAR* const FileMagic = TEXT("KestrixPackage");
	// The characters that separate the parts of an object path ("/Game/A/B.C:D"): a name holding
	// one would be read back as another path.
	const TCHAR* const PathSeparators = TEXT(".:/");
	// The characters that end a reference's value after its closing quote ("Material'/Game/A/B.C'"
	// in a list): a name holding a quote followed by one would end the reference early.
	const TCHAR* const ReferenceEnds = TEXT(" ,)");

	// A name that compares equal to None (in any case, as names compare) is no name: an object
	// given it is named anew, so no path finds it again by that name.
	bool IsNoneName(const FString& Name)
	{
		return Name.Equals(TEXT("None"), ESearchCase::IgnoreCase);
	}

	const TCHAR* const NoneNameReason = TEXT("its name is None, which names no object");

	bool IsSavedObject(const UObject* Object)
	{
		return !Object->HasAnyFlags(RF_Transient | RF_ClassDefaultObject) && !Object->IsUnreachable() && !Object->IsPendingKill();
	}

	int32 OuterDepth(const UObject* Object)
	{
		int32 Depth = 0;
		for (const UObject* Outer = Object->GetOuter(); Outer; Outer = Outer->GetOuter()) { ++Depth; }
		return Depth;
	}

	// Numbers the objects in the order they were made: each slot of the object table draws a new
	// serial number when an object takes it.
	int32 CreationSerial(const UObject* Object)
	{
		return GUObjectArray.ObjectToObjectItem(Object)->SerialNumber;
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

	// Why no file can ever hold the object a reference names: empty when the object is native or
	// lives in a package that can be saved. A reference into a package not saved yet is kept as
	// the path it names, whatever the order of the saves: it resolves once both files exist.
	FString WhyReferenceIsLost(const UObject* Object)
	{
		const UPackage* Outermost = Object->GetOutermost();
		// Native types and their defaults are made by every editor at start-up.
		if (Outermost->GetName().StartsWith(TEXT("/Script/"))) { return FString(); }
		for (const UObject* Link = Object; Link; Link = Link->GetOuter())
		{
			if (!IsValid(Link)) { return TEXT("it was deleted"); }
			if (Link->HasAnyFlags(RF_Transient)) { return TEXT("it is transient"); }
		}
		return FString();
	}

	// A type (struct, enum, class) that objects are made of: leaving it out loses what they hold.
	bool IsType(const UObject* Object)
	{
		return Object->IsA(UField::StaticClass());
	}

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

	// Tells Omissions of a reference that the file cannot keep.
	void RecordLostReference(FPackageFileOmissions& Omissions, const UObject* Object, const FString& What, const UObject* Referenced, const FString& Why)
	{
		if (IsType(Referenced))
		{
			Omissions.UnsavedTypes.AddUnique(FString::Printf(TEXT("%s of %s is made with %s, which is not saved: %s"), *What, *Object->GetPathName(), *Referenced->GetPathName(), *Why));
			return;
		}
		Omissions.NulledReferences.AddUnique(FString::Printf(TEXT("%s of %s refers to %s, which is not saved: %s; the reference is saved as None"), *What, *Object->GetPathName(), *Referenced->GetPathName(), *Why));
	}

	FPackageFileObject GatherObject(UObject* Object, const UPackage* Package, FGatheredDependencies& Contents, FPackageFileOmissions& Omissions)
	{
		const FString WhyNameIsLost = PackageFile::WhyNameCannotBeStored(Object->GetName());
		if (!WhyNameIsLost.IsEmpty())
		{
			Omissions.UnstorableNames.Add(FString::Printf(TEXT("the object \"%s\" in %s cannot be saved: %s"), *Object->GetName(), *Object->GetOuter()->GetPathName(), *WhyNameIsLost));
		}
		FPackageFileObject Saved;
		Saved.ClassPath = Object->GetClass()->GetPathName();
		Saved.Name = Object->GetName();
		Saved.OuterPath = Object->GetOuter()->GetPathName();
		TSet<UObject*> HardReferences;
		FHardReferenceCollector Collector(HardReferences);
		FString What; // the property being written, for the omissions
		TSet<const UObject*> Lost;
		const auto IsKept = [&](const UObject* Referenced)
		{
			const FString Why = WhyReferenceIsLost(Referenced);
			if (Why.IsEmpty()) { return true; }
			RecordLostReference(Omissions, Object, What, Referenced, Why);
			Lost.Add(Referenced);
			return false;
		};
		PropertyText::FReferenceExportScope KeepOnlySavedReferences(IsKept);
		for (TFieldIterator<FProperty> It(Object->GetClass()); It; ++It)
		{
			if (!PackageFile::IsSavedProperty(*It)) { continue; }
			What = It->GetName();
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
		What = TEXT("the custom data");
		Object->ExportCustomProperties(Saved.CustomProperties);
		// References the class keeps outside its reflected properties (a table's rows, a struct's
		// member types) are dependencies too.
		if (Object->GetClass()->ClassAddReferencedObjects) { Object->GetClass()->ClassAddReferencedObjects(Object, Collector); }
		What = TEXT("a member type");
		for (const UObject* Referenced : HardReferences)
		{
			const FString Why = WhyReferenceIsLost(Referenced);
			if (Why.IsEmpty()) { AddDependency(Contents.Imports, Package, Referenced->GetOutermost()->GetName()); }
			else if (IsType(Referenced) && !Lost.Contains(Referenced)) { RecordLostReference(Omissions, Object, What, Referenced, Why); }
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

	// The length of the well-formed UTF-8 sequence that starts at Index, or 0 when none does.
	int32 Utf8SequenceLength(const FString& Text, int32 Index)
	{
		const uint8 Lead = (uint8)Text[Index];
		if (Lead < 0x80) { return 1; }
		// The length and the range of the second byte, which rules out overlong forms, surrogates
		// and code points above U+10FFFF.
		int32 Length = 0;
		uint8 Low = 0x80, High = 0xBF;
		if (Lead >= 0xC2 && Lead <= 0xDF) { Length = 2; }
		else if (Lead >= 0xE0 && Lead <= 0xEF) { Length = 3; Low = Lead == 0xE0 ? 0xA0 : 0x80; High = Lead == 0xED ? 0x9F : 0xBF; }
		else if (Lead >= 0xF0 && Lead <= 0xF4) { Length = 4; Low = Lead == 0xF0 ? 0x90 : 0x80; High = Lead == 0xF4 ? 0x8F : 0xBF; }
		if (Length == 0 || Index + Length > Text.Len()) { return 0; }
		for (int32 Offset = 1; Offset < Length; ++Offset)
		{
			const uint8 Byte = (uint8)Text[Index + Offset];
			if (Byte < (Offset == 1 ? Low : 0x80) || Byte > (Offset == 1 ? High : 0xBF)) { return 0; }
		}
		return Length;
	}

	// Replaces each byte that starts no UTF-8 sequence by U+FFFD; false when there was none.
	bool RepairUtf8(FString& Line)
	{
		FString Repaired;
		int32 Copied = 0; // bytes of Line already in Repaired
		for (int32 Index = 0; Index < Line.Len();)
		{
			const int32 Length = Utf8SequenceLength(Line, Index);
			if (Length > 0) { Index += Length; continue; }
			Repaired += Line.Mid(Copied, Index - Copied) + TEXT("\xEF\xBF\xBD");
			Copied = ++Index;
		}
		if (Copied == 0) { return false; }
		Line = Repaired + Line.Mid(Copied);
		return true;
	}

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
	TArray<UObject*> SavedObjects(const UPackage* Package)
	{
		TArray<UObject*> Objects;
		GetObjectsWithOuter(Package, Objects, true);
		Objects.RemoveAll([](const UObject* Object) { return !IsSavedObject(Object); });
		// Outers first, so that a reader can make each object inside one it already made; then in
		// the order they were made, which slots of the object table freed by garbage collection
		// and taken again do not change.
		Objects.Sort([](const UObject* A, const UObject* B)
		{
			const int32 DepthA = OuterDepth(A), DepthB = OuterDepth(B);
			return DepthA != DepthB ? DepthA < DepthB : CreationSerial(A) < CreationSerial(B);
		});
		return Objects;
	}

	FString WhyNameCannotBeStored(const FString& Name)
	{
		if (Name.IsEmpty()) { return TEXT("its name is empty"); }
		if (IsNoneName(Name)) { return NoneNameReason; }
		for (int32 Index = 0; Index < Name.Len(); ++Index)
		{
			const TCHAR Character = Name[Index];
			if ((unsigned char)Character < 0x20) { return FString::Printf(TEXT("its name holds the control character U+%04X"), (uint32)(unsigned char)Character); }
			if (std::strchr(PathSeparators, Character))
			{
				return FString::Printf(TEXT("its name holds '%c', which separates the parts of an object path"), Character);
			}
			if (Character == '\'' && Index + 1 < Name.Len() && std::strchr(ReferenceEnds, Name[Index + 1]))
			{
				return FString::Printf(TEXT("its name holds a quote followed by '%c', which ends a reference to it"), Name[Index + 1]);
			}
		}
		return FString();
	}

	FString WhyNoAssetCanBearPackageName(const FString& PackageName)
	{
		return IsNoneName(FPackageName::GetLongPackageAssetName(PackageName)) ? FString(NoneNameReason) : FString();
	}

	FString WhyNoAssetCanBeMadeAt(const FString& PackageName)
	{
		FText Reason;
		return FPackageName::IsValidLongPackageName(PackageName, false, &Reason) ? WhyNoAssetCanBearPackageName(PackageName) : Reason.ToString();
	}

	bool IsSavedProperty(const FProperty* Property)
	{
		return !Property->HasAnyPropertyFlags(CPF_Transient) && !Property->IsA<FDelegateProperty>();
	}

	FPackageFileContents Gather(const UPackage* Package, FPackageFileOmissions* OutOmissions)
	{
		FPackageFileOmissions Omissions;
		FPackageFileContents Contents;
		Contents.Version = CurrentVersion;
		Contents.PackageName = Package->GetName();
		FGatheredDependencies Dependencies;
		for (UObject* Object : SavedObjects(Package))
		{
			Contents.Objects.Add(GatherObject(Object, Package, Dependencies, Omissions));
		}
		Contents.Imports = Dependencies.Imports.Array();
		Contents.SoftImports = Dependencies.SoftImports.Array();
		if (OutOmissions) { *OutOmissions = MoveTemp(Omissions); }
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

	bool Parse(const FString& Text, FPackageFileContents& OutContents, FString& OutError, TArray<FString>* OutWarnings)
	{
		OutContents = FPackageFileContents();
		FLineReader Lines(Text);
		FString Line;
		// Each line is read as UTF-8: bytes that are not are kept as U+FFFD and told to OutWarnings.
		const auto NextLine = [&Lines, &Line, OutWarnings]()
		{
			if (!Lines.Next(Line)) { return false; }
			if (RepairUtf8(Line) && OutWarnings)
			{
				OutWarnings->Add(FString::Printf(TEXT("line %d is not UTF-8; its other bytes are kept"), Lines.GetLineNumber()));
			}
			return true;
		};
		if (!NextLine() || !ParseVersion(Line, OutContents.Version, OutError))
		{
			if (OutError.IsEmpty()) { OutError = TEXT("empty file"); }
			return false;
		}
		if (!NextLine() || !ParseKeyword(Line, TEXT("Package"), OutContents.PackageName))
		{
			OutError = TEXT("line 2: no package name");
			return false;
		}
		FPackageFileObject* Open = nullptr;
		while (NextLine())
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
