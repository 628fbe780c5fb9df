/*
 * Saves packages of reflection-fixture objects to the text package format, drops them from memory
 * and loads them back, checking what survives, what reads as nothing and what each refused save or
 * load logs under LogPackageStore. The PackageStore fixture supplies the round trip: MakeAsset
 * builds a package with a main object named after its short name, Save maps the package name to a
 * content file and calls UPackage::SavePackage, Unload garbage-collects the packages so a later
 * load must read the files, and SavedText renders a package as the saver would write it without
 * touching the disk. Most tests build objects, save, unload, load and compare values, references
 * and logged warnings; others hand-write files to drive the reader through versions, blank lines,
 * bad numbers and bad bytes. Several tests compare SavedText before a save with SavedText after
 * the reload, so the written form must not depend on how the objects came to be in memory.
 */
#include "ReflectionFixture.h"
#include "Misc/PackageName.h"
#include "TestFileFault.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include "UObject/ObjectRedirector.h"
#include "UObject/Package.h"
#include "UObject/PackageFile.h"
#include "UObject/UObjectHash.h"
#include <gtest/gtest.h>

namespace
{
	// Every test starts after TestProject::Reset in SetUp; tests that loop over cases call it
	// again inside the loop so each case starts the way a test does.
	class PackageStore : public ::testing::Test
	{
	protected:
		void SetUp() override { TestProject::Reset(); }

		// The main object takes the package's short name, so "/Game/Props/Crate" yields the object
		// "/Game/Props/Crate.Crate", the path the loads below ask for.
		static UReflectionFixture* MakeAsset(const TCHAR* PackageName)
		{
			UPackage* Package = CreatePackage(PackageName);
			return NewObject<UReflectionFixture>(Package, FName(*FPackageName::GetShortName(PackageName)), RF_Public | RF_Standalone);
		}

		// Returns false without calling SavePackage when the package name maps to no content file,
		// because the && stops early. The file always takes the asset extension, so
		// "/Game/Props/Lamp" is written to "Content/Props/Lamp.uasset", whichever kind of package
		// it is.
		static bool Save(UObject* Asset)
		{
			UPackage* Package = Asset->GetOutermost();
			FString Filename;
			return FPackageName::TryConvertLongPackageNameToFilename(Package->GetName(), Filename, FPackageName::GetAssetPackageExtension())
				&& UPackage::SavePackage(Package, Asset, RF_Standalone, *Filename);
		}

		// Drops the packages and their objects from memory, as a restart of the editor does.
		static void Unload(std::initializer_list<const TCHAR*> PackageNames)
		{
			// Each object whose outer is the package and the package itself are marked first, and
			// one collection follows; the check afterwards makes sure a following load has to read
			// the file and cannot find the object still in memory. A failed ASSERT here returns
			// from Unload only, and the calling test keeps running.
			for (const TCHAR* PackageName : PackageNames)
			{
				UPackage* Package = FindPackage(nullptr, PackageName);
				ASSERT_NE(Package, nullptr);
				ForEachObjectWithOuter(Package, [](UObject* Object) { Object->MarkAsGarbage(); });
				Package->MarkAsGarbage();
			}
			CollectGarbage();
			for (const TCHAR* PackageName : PackageNames) { ASSERT_EQ(FindPackage(nullptr, PackageName), nullptr); }
		}

		// Gathers the package and writes its text in memory, so a test can take the exact file
		// text before a save and compare it with the text of the reloaded package.
		static FString SavedText(const TCHAR* PackageName)
		{
			return PackageFile::Write(PackageFile::Gather(FindPackage(nullptr, PackageName)));
		}
	};
}

// Other is saved before Crate, and Crate refers to it, so loading Crate must also bring Other back
// from its own file.
TEST_F(PackageStore, EveryPropertyKindAndReferenceSurvivesARestart)
{
	UReflectionFixture* Other = MakeAsset(TEXT("/Game/Props/Other"));
	Other->IntValue = 5;
	UReflectionFixture* Asset = MakeAsset(TEXT("/Game/Props/Crate"));
	UReflectionFixtureBase* Inner = NewObject<UReflectionFixtureBase>(Asset, TEXT("Inner"));
	Inner->BaseValue = 99;
	Asset->bSecondFlag = 1;
	Asset->bNativeFlag = true;
	Asset->IntValue = -3;
	// Two to the fortieth power does not fit in 32 bits, so this value is lost if the 64-bit value
	// is cut down anywhere on the way.
	Asset->BigValue = 1LL << 40;
	Asset->ByteValue = 200;
	// A newline, double quotes, a backslash and a tab all have to be escaped inside the quoted
	// value and read back unchanged.
	Asset->StringValue = TEXT("two\nlines, \"quoted\" \\ and\ttab");
	Asset->NameValue = TEXT("Some Name");
	Asset->TextValue = FText::FromString(TEXT("Shown text"));
	Asset->ObjectValue = Inner;
	Asset->FloatValue = 9.f;
	Asset->DoubleValue = 0.1;
	Asset->VectorValue = FVector(-1.5, 0, 1e10);
	Asset->RotatorValue = FRotator(10, 20, 30);
	Asset->Tint = FLinearColor(0.f, 0.25f, 1.f, 0.5f);
	Asset->ColorValue = EFixtureColor::Blue;
	// The second name holds a comma and a closing parenthesis, the characters that separate and
	// end array text, so they must be kept inside the element.
	Asset->Names = { TEXT("a"), TEXT("b,c)") };
	// A null element sits between two references and has to keep its place in the list.
	Asset->ObjectList = { Other, nullptr, Inner };
	Asset->Counts.Add(TEXT("x"), 1);
	Asset->ObjectMap.Add(TEXT("other"), Other);
	Asset->Tags = { FName(TEXT("One")) };
	Asset->ObjectSet = { Other };
	Asset->Point.Index = 4;
	Asset->Point.Target = Other;
	Asset->Points = { Asset->Point, FFixturePoint() };
	Asset->FixtureClass = UReflectionFixture::StaticClass();
	Asset->AnyClass = UPackage::StaticClass();
	Asset->SoftValue = FSoftObjectPath(TEXT("/Game/Sounds/Knock.Knock"));
	Asset->SoftPath = FSoftObjectPath(TEXT("/Game/Props/Other.Other"));
	Asset->Guid = FGuid(1, 2, 3, 4);
	Asset->Triple[2] = 8;
	ASSERT_TRUE(Save(Other));
	// Taken before Crate is saved, so the comparison after the reload shows that loading rebuilds
	// exactly the text that was written.
	const FString Before = SavedText(TEXT("/Game/Props/Crate"));
	ASSERT_TRUE(Save(Asset));
	Unload({ TEXT("/Game/Props/Crate"), TEXT("/Game/Props/Other") });

	UReflectionFixture* Loaded = LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Props/Crate.Crate"));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(SavedText(TEXT("/Game/Props/Crate")), Before);
	UReflectionFixture* LoadedOther = FindObject<UReflectionFixture>(nullptr, TEXT("/Game/Props/Other.Other"));
	ASSERT_NE(LoadedOther, nullptr) << "a package named by a reference is loaded with it";
	EXPECT_EQ(LoadedOther->IntValue, 5);
	EXPECT_EQ(Loaded->ObjectList[0], LoadedOther);
	EXPECT_EQ(Loaded->ObjectValue->GetOuter(), Loaded);
	EXPECT_EQ(Cast<UReflectionFixtureBase>(Loaded->ObjectValue)->BaseValue, 99);
	EXPECT_EQ(Loaded->StringValue, TEXT("two\nlines, \"quoted\" \\ and\ttab"));
	// FloatValue was set to 9 above; reading back 1.5 rather than 9 shows the transient property
	// was never written.
	EXPECT_EQ(Loaded->FloatValue, 1.5f) << "transient values are not saved";
	// A package that has just been loaded matches its file, so it does not start out dirty.
	EXPECT_FALSE(Loaded->GetOutermost()->IsDirty());
}

// References into a package saved after the referrer keep their path; only the transient and
// the deleted objects are lost.
TEST_F(PackageStore, ReferencesNoFileHoldsAreSavedAsNoneWithAWarningAndEveryOtherElementIsKept)
{
	// Saved and Deleted each get a file before Holder is saved; Later gets one only after Holder's
	// save.
	UReflectionFixture* Saved = MakeAsset(TEXT("/Game/Refs/Saved"));
	ASSERT_TRUE(Save(Saved));
	UReflectionFixture* Deleted = MakeAsset(TEXT("/Game/Refs/Deleted"));
	ASSERT_TRUE(Save(Deleted));
	UReflectionFixture* SavedLater = MakeAsset(TEXT("/Game/Refs/Later"));
	SavedLater->IntValue = 11;
	UObject* Transient = NewObject<UReflectionFixtureBase>(GetTransientPackage(), TEXT("Scratch"));
	UReflectionFixture* Holder = MakeAsset(TEXT("/Game/Refs/Holder"));
	Holder->ObjectValue = SavedLater;
	// The order is Later, Saved, Transient, Saved, Deleted, and after the reload it becomes Later,
	// Saved, null, Saved, null: lost references turn into null in place and are not removed, so
	// the indexes of the others stay the same.
	Holder->ObjectList = { SavedLater, Saved, Transient, Saved, Deleted };
	Holder->ObjectMap.Add(TEXT("lost"), Transient);
	Holder->ObjectMap.Add(TEXT("kept"), Saved);
	Holder->ObjectSet = { Saved, SavedLater };
	FFixturePoint First;
	First.Index = 7;
	First.Label = TEXT("first");
	First.Target = SavedLater;
	FFixturePoint Kept;
	Kept.Index = 8;
	Kept.Target = Saved;
	Holder->Points = { First, Kept };
	// Deleted still has a file, but it is garbage when Holder is saved, so the warning reports it
	// as deleted rather than as something without a file.
	Deleted->MarkAsGarbage();

	FTestLogCapture Log;
	ASSERT_TRUE(Save(Holder)) << "a reference saved as None does not fail the save";
	// Later's package has a name that maps to a file, so it is recorded as an import, and no
	// warning may mention it even though its file does not exist yet.
	for (const FString& Text : Log.Texts(TEXT("LogPackageStore"), ELogVerbosity::Warning))
	{
		EXPECT_FALSE(Text.Contains(TEXT("/Game/Refs/Later"))) << "a package saved later is no loss: " << *Text;
	}
	EXPECT_TRUE(Log.Contains(TEXT("LogPackageStore"), ELogVerbosity::Warning, TEXT("Saving package /Game/Refs/Holder: ObjectList of /Game/Refs/Holder.Holder refers to "
		"/Engine/Transient.Scratch, which is not saved: it is transient; the reference is saved as None")));
	EXPECT_TRUE(Log.Contains(TEXT("LogPackageStore"), ELogVerbosity::Warning, TEXT("Saving package /Game/Refs/Holder: ObjectList of /Game/Refs/Holder.Holder refers to "
		"/Game/Refs/Deleted.Deleted, which is not saved: it was deleted; the reference is saved as None")));
	// The import line of the package saved later is what makes the load at 336 bring that package
	// in.
	EXPECT_TRUE(TestProject::ReadFile("Content/Refs/Holder.uasset").Contains(TEXT("Import \"/Game/Refs/Later\"")));
	// The save writes None in the file but leaves the object in memory as it was, with its
	// reference to Transient.
	ASSERT_TRUE(Holder->ObjectList[2] == Transient) << "the object in memory keeps its references";
	ASSERT_TRUE(Save(SavedLater));
	Unload({ TEXT("/Game/Refs/Holder"), TEXT("/Game/Refs/Saved"), TEXT("/Game/Refs/Later") });

	FTestLogCapture LoadLog;
	UReflectionFixture* Loaded = LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Refs/Holder.Holder"));
	ASSERT_NE(Loaded, nullptr);
	// None is a plain value in the file, so reading it back must not log anything, unlike a
	// reference whose target cannot be found.
	EXPECT_EQ(LoadLog.CountInCategory(TEXT("LogPackageStore")), 0) << "a reference saved as None reads back without a word";
	UObject* LoadedSaved = FindObject<UReflectionFixture>(nullptr, TEXT("/Game/Refs/Saved.Saved"));
	UReflectionFixture* Later = FindObject<UReflectionFixture>(nullptr, TEXT("/Game/Refs/Later.Later"));
	ASSERT_NE(LoadedSaved, nullptr);
	ASSERT_NE(Later, nullptr) << "the package saved after the referrer is loaded with it";
	EXPECT_EQ(Later->IntValue, 11);
	EXPECT_EQ(Loaded->ObjectValue, Later);
	// Elements two and four were saved as None, so they come back as null in the same places.
	EXPECT_EQ(Loaded->ObjectList, TArray<UObject*>({ Later, LoadedSaved, nullptr, LoadedSaved, nullptr }));
	ASSERT_EQ(Loaded->ObjectMap.Num(), 2);
	EXPECT_EQ(Loaded->ObjectMap[TEXT("lost")], nullptr);
	EXPECT_EQ(Loaded->ObjectMap[TEXT("kept")], LoadedSaved);
	EXPECT_TRUE(Loaded->ObjectSet.Contains(LoadedSaved));
	EXPECT_TRUE(Loaded->ObjectSet.Contains(Later));
	ASSERT_EQ(Loaded->Points.Num(), 2);
	EXPECT_EQ(Loaded->Points[0].Index, 7);
	EXPECT_EQ(Loaded->Points[0].Label, TEXT("first"));
	EXPECT_EQ(Loaded->Points[0].Target, Later);
	EXPECT_EQ(Loaded->Points[1].Index, 8);
	EXPECT_EQ(Loaded->Points[1].Target, LoadedSaved);
}

// Kept has a file; /Game/Gone has none, so every reference to it fails and the reader has to go on
// past it within the same value.
TEST_F(PackageStore, ASavedElementThatCannotBeReadIsLeftAtItsDefaultAndTheOthersAreRead)
{
	ASSERT_TRUE(Save(MakeAsset(TEXT("/Game/Props/Kept"))));
	Unload({ TEXT("/Game/Props/Kept") });
	// This is a version 2 file written by hand. Quotes inside a quoted value are escaped with a
	// backslash, and in Counts the value for "b" is the text x, which is not a number.
	TestProject::WriteFile("Content/Old.uasset", TEXT("KestrixPackage 2\nPackage \"/Game/Old\"\nImport \"/Game/Props/Kept\"\n"
		"Begin Object Class=\"/Script/ReflectionFixture.ReflectionFixture\" Name=\"Old\" Outer=\"/Game/Old\"\n"
		"\tObjectList=\"(ReflectionFixture'/Game/Gone.Gone',ReflectionFixture'/Game/Props/Kept.Kept',None)\"\n"
		"\tPoints=\"((Index=1,Target=ReflectionFixture'/Game/Gone.Gone',Label=\\\"after\\\"),(Index=2,Target=ReflectionFixture'/Game/Props/Kept.Kept'))\"\n"
		"\tCounts=\"((\\\"a\\\", 1),(\\\"b\\\", x),(\\\"c\\\", 3))\"\n"
		"End Object\n"));

	FTestLogCapture Log;
	UReflectionFixture* Loaded = LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Old.Old"));
	ASSERT_NE(Loaded, nullptr);
	UObject* Kept = FindObject<UReflectionFixture>(nullptr, TEXT("/Game/Props/Kept.Kept"));
	// Only the element naming /Game/Gone falls back to null; the Kept reference and the None after
	// it are read as written.
	EXPECT_EQ(Loaded->ObjectList, TArray<UObject*>({ nullptr, Kept, nullptr }));
	ASSERT_EQ(Loaded->Points.Num(), 2);
	// The Target member that failed comes before Label, and Label is still read, so a bad member
	// does not stop the rest of the struct.
	EXPECT_EQ(Loaded->Points[0].Index, 1);
	EXPECT_EQ(Loaded->Points[0].Label, TEXT("after"));
	EXPECT_EQ(Loaded->Points[1].Target, Kept);
	ASSERT_EQ(Loaded->Counts.Num(), 3);
	// The key "b" is kept with the default value 0, and the entry after it is read, which gives 3
	// entries in all.
	EXPECT_EQ(Loaded->Counts[TEXT("b")], 0);
	EXPECT_EQ(Loaded->Counts[TEXT("c")], 3);
	const FString Filename((TestProject::Root() / "Content/Old.uasset").string());
	EXPECT_TRUE(Log.Contains(TEXT("LogPackageStore"), ELogVerbosity::Warning, Filename + TEXT(": in /Game/Old.Old.ObjectList, an element cannot be read from "
		"ReflectionFixture'/Game/Gone.Gone'; it is left at its default")));
	EXPECT_TRUE(Log.Contains(TEXT("LogPackageStore"), ELogVerbosity::Warning, Filename + TEXT(": in /Game/Old.Old.Points, the member Target cannot be read from "
		"ReflectionFixture'/Game/Gone.Gone'; it is left at its default")));
	// That makes three warnings, one each for ObjectList, Points and Counts; the text of the
	// Counts warning is not checked here.
	EXPECT_EQ(Log.CountInCategory(TEXT("LogPackageStore")), 3);
}

// Integers saved as fractions are cut toward zero, so 2.75 becomes 2, -2.5 becomes -2 and the
// Index 7.5 becomes 7. Values that cannot be converted as a whole, 1e30, 3x and 4x, are left at 0,
// and each of those logs one of the three warnings counted below.
TEST_F(PackageStore, ANumberSavedForAnotherNumericTypeIsReadAsALoadConvertsIt)
{
	TestProject::WriteFile("Content/Converted.uasset", TEXT("KestrixPackage 2\nPackage \"/Game/Converted\"\n"
		"Begin Object Class=\"/Script/ReflectionFixture.ReflectionFixture\" Name=\"Converted\" Outer=\"/Game/Converted\"\n"
		"\tCounts=\"((\\\"fraction\\\", 2.75),(\\\"negative\\\", -2.5),(\\\"huge\\\", 1e30),(\\\"partly\\\", 3x))\"\n"
		"\tPoints=\"((Index=7.5,Label=\\\"kept\\\"),(Index=4x,Label=\\\"b\\\"))\"\n"
		"End Object\n"));

	FTestLogCapture Log;
	UReflectionFixture* Loaded = LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Converted.Converted"));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Loaded->Counts[TEXT("fraction")], 2);
	EXPECT_EQ(Loaded->Counts[TEXT("negative")], -2);
	// Neither a number beyond the type nor a number followed by more text is read, even in part.
	EXPECT_EQ(Loaded->Counts[TEXT("huge")], 0);
	EXPECT_EQ(Loaded->Counts[TEXT("partly")], 0);
	ASSERT_EQ(Loaded->Points.Num(), 2);
	EXPECT_EQ(Loaded->Points[0].Index, 7);
	EXPECT_EQ(Loaded->Points[0].Label, TEXT("kept"));
	// Index 4x is left at 0, while the Label that follows it in the same struct is still read.
	EXPECT_EQ(Loaded->Points[1].Index, 0);
	EXPECT_EQ(Loaded->Points[1].Label, TEXT("b"));
	EXPECT_EQ(Log.CountInCategory(TEXT("LogPackageStore")), 3);
}

// A type whose package is saved later is named by its path; one no file can hold stops the save.
TEST_F(PackageStore, APackageMadeWithATypeNoFileHoldsIsNotSaved)
{
	// E_New's package has a name that maps to a file but has not been saved, so the saver refers
	// to it by its path with an import line.
	UEnum* Later = NewObject<UEnum>(CreatePackage(TEXT("/Game/Types/E_New")), TEXT("E_New"), RF_Public | RF_Standalone);
	UReflectionFixture* Asset = MakeAsset(TEXT("/Game/Types/User"));
	Asset->ObjectValue = Later;
	EXPECT_TRUE(Save(Asset));
	EXPECT_TRUE(TestProject::ReadFile("Content/Types/User.uasset").Contains(TEXT("Import \"/Game/Types/E_New\"")));

	// A type from the transient package has no file to be imported from, and, unlike a transient
	// object reference, which is written as None, it makes the whole save fail.
	Asset->ObjectValue = NewObject<UEnum>(GetTransientPackage(), TEXT("E_Scratch"));
	const FString Former = TestProject::ReadFile("Content/Types/User.uasset");
	FTestLogCapture Log;
	EXPECT_FALSE(Save(Asset));
	// The failed save must leave the file from the first save byte for byte.
	EXPECT_EQ(TestProject::ReadFile("Content/Types/User.uasset"), Former);
	EXPECT_TRUE(Log.Contains(TEXT("LogPackageStore"), ELogVerbosity::Warning, TEXT("Cannot save package /Game/Types/User: ObjectValue of /Game/Types/User.User is made with "
		"/Engine/Transient.E_Scratch, which is not saved: it is transient")));
}

TEST_F(PackageStore, BytesThatAreNotUtf8AreReadAsReplacementCharactersWithAWarning)
{
	TestProject::WriteFile("Content/Odd.uasset", FString(std::string("KestrixPackage 2\nPackage \"/Game/Odd\"\n"
		"Begin Object Class=\"/Script/ReflectionFixture.ReflectionFixture\" Name=\"Odd\" Outer=\"/Game/Odd\"\n"
		"\tStringValue=\"caf\xE9 \xC3\xA9 \xED\xA0\x80 \xF0\x9F\x98\x80\"\n\tIntValue=\"4\"\nEnd Object\n")));
	FTestLogCapture Log;
	UReflectionFixture* Loaded = LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Odd.Odd"));
	ASSERT_NE(Loaded, nullptr);
	// Byte sequences that are not UTF-8 each become the replacement character, and the valid
	// sequences around them are kept unchanged.
	EXPECT_EQ(Loaded->StringValue, FString(TEXT("caf\xEF\xBF\xBD \xC3\xA9 \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD \xF0\x9F\x98\x80")));
	EXPECT_EQ(Loaded->IntValue, 4);
	const FString Filename((TestProject::Root() / "Content/Odd.uasset").string());
	EXPECT_TRUE(Log.Contains(TEXT("LogPackageStore"), ELogVerbosity::Warning, Filename + TEXT(": line 4 is not UTF-8; its other bytes are kept")));
}

// The redirector sits at the former path and points to Moved; both are saved and unloaded, so the
// load must read the redirector from its file and follow it.
TEST_F(PackageStore, AReferenceToARedirectorsPathLoadsAsItsDestination)
{
	UReflectionFixture* Moved = MakeAsset(TEXT("/Game/Moved/Lamp"));
	UPackage* FormerPackage = CreatePackage(TEXT("/Game/Former/Lamp"));
	UObjectRedirector* Redirector = NewObject<UObjectRedirector>(FormerPackage, TEXT("Lamp"), RF_Public | RF_Standalone);
	Redirector->DestinationObject = Moved;
	ASSERT_TRUE(Save(Moved));
	ASSERT_TRUE(Save(Redirector));
	// Room is a version 1 file that imports the former package and refers to the former object
	// path only.
	TestProject::WriteFile("Content/Room.uasset", TEXT("KestrixPackage 1\nPackage \"/Game/Room\"\nImport \"/Game/Former/Lamp\"\n"
		"Begin Object Class=\"/Script/ReflectionFixture.ReflectionFixture\" Name=\"Room\" Outer=\"/Game/Room\"\n"
		"\tObjectValue=\"ReflectionFixture'/Game/Former/Lamp.Lamp'\"\nEnd Object\n"));
	Unload({ TEXT("/Game/Moved/Lamp"), TEXT("/Game/Former/Lamp") });

	// The load names only the package, and the main object with the same short name is what comes
	// back.
	UReflectionFixture* Room = LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Room"));
	ASSERT_NE(Room, nullptr);
	ASSERT_NE(Room->ObjectValue, nullptr);
	// The reference loads as the destination object itself, not as the redirector.
	EXPECT_EQ(Room->ObjectValue->GetPathName(), FString(TEXT("/Game/Moved/Lamp.Lamp")));
}

TEST_F(PackageStore, SavingWritesTheVersionedFileWholeAndClearsTheDirtyFlag)
{
	UReflectionFixture* Asset = MakeAsset(TEXT("/Game/Props/Lamp"));
	Asset->ObjectValue = MakeAsset(TEXT("/Game/Props/Bulb"));
	// Bulb is saved first so its package has a file and the save of Lamp writes it as an import.
	ASSERT_TRUE(Save(Asset->ObjectValue));
	Asset->SoftValue = FSoftObjectPath(TEXT("/Game/Props/Shade.Shade"));
	Asset->GetOutermost()->SetDirtyFlag(true);
	FString SavedFile;
	// The lambda captures SavedFile by reference, so the handle is removed right after the save;
	// otherwise a later save would write to a local variable that no longer exists.
	const FDelegateHandle Handle = UPackage::PackageSavedEvent.AddLambda([&SavedFile](const FString& File, UObject*) { SavedFile = File; });
	ASSERT_TRUE(Save(Asset));
	UPackage::PackageSavedEvent.Remove(Handle);

	EXPECT_FALSE(Asset->GetOutermost()->IsDirty());
	// The event reports the file that was actually written, which is the name derived from the
	// package name.
	EXPECT_TRUE(SavedFile.EndsWith(TEXT("Content/Props/Lamp.uasset")));
	// Saving goes through a ".saving" file next to the target, and a save that succeeds leaves
	// none behind.
	EXPECT_FALSE(TestProject::Exists("Content/Props/Lamp.uasset.saving"));
	TArray<FString> Lines;
	TestProject::ReadFile("Content/Props/Lamp.uasset").ParseIntoArrayLines(Lines);
	ASSERT_GE(Lines.Num(), 5);
	// The header order is fixed: the version line, the package line, hard imports, soft imports,
	// then the objects. Bulb is a hard import through ObjectValue, and Shade is a soft import
	// through SoftValue.
	EXPECT_EQ(Lines[0], TEXT("KestrixPackage 2"));
	EXPECT_EQ(Lines[1], TEXT("Package \"/Game/Props/Lamp\""));
	EXPECT_EQ(Lines[2], TEXT("Import \"/Game/Props/Bulb\""));
	EXPECT_EQ(Lines[3], TEXT("SoftImport \"/Game/Props/Shade\""));
	EXPECT_EQ(Lines[4], TEXT("Begin Object Class=\"/Script/ReflectionFixture.ReflectionFixture\" Name=\"Lamp\" Outer=\"/Game/Props/Lamp\""));
}

// Objects of one depth are written in the order they were made, wherever garbage collection let
// them take the table's slots, so a package saved, loaded and saved again gives the same file.
TEST_F(PackageStore, ObjectsAreWrittenInTheOrderTheyWereMade)
{
	// Throwaway takes an object slot before First does, so freeing it leaves a free slot with a
	// lower index.
	UObject* Throwaway = NewObject<UReflectionFixture>(GetTransientPackage());
	UReflectionFixture* First = MakeAsset(TEXT("/Game/Props/Order"));
	Throwaway->MarkAsGarbage();
	// Objects flagged RF_Standalone are kept, so First survives while Throwaway's slot is freed
	// for Second.
	CollectGarbage(RF_Standalone);
	UReflectionFixture* Second = NewObject<UReflectionFixture>(First->GetOutermost(), TEXT("Second"), RF_Public | RF_Standalone);
	ASSERT_LT(Second->GetUniqueID(), First->GetUniqueID()) << "the later object took the slot freed before it";
	ASSERT_TRUE(Save(First));
	const FString Saved = TestProject::ReadFile("Content/Props/Order.uasset");
	const int32 FirstAt = Saved.Find(TEXT("Name=\"Order\""));
	const int32 SecondAt = Saved.Find(TEXT("Name=\"Second\""));
	ASSERT_NE(FirstAt, INDEX_NONE);
	// Order is written before Second even though Second has the lower unique ID, so the saver does
	// not order objects by their slots.
	EXPECT_LT(FirstAt, SecondAt);

	Unload({ TEXT("/Game/Props/Order") });
	ASSERT_NE(LoadPackage(nullptr, TEXT("/Game/Props/Order"), 0), nullptr);
	// Loading assigns fresh slots, and the text still matches the saved file.
	EXPECT_EQ(SavedText(TEXT("/Game/Props/Order")), Saved);
}

// A save that cannot write its temporary file whole (a folder in its way, a full disk that
// refuses the data only when the file is closed, a read-only folder) fails with a Warning and
// leaves the former file byte for byte, and no temporary file behind.
TEST_F(PackageStore, AFailedSaveKeepsTheFormerFile)
{
	// With None there is no file-system fault; that case is made to fail instead by a folder
	// standing where the temporary file would be.
	const EFileSystemFault Cases[] = { EFileSystemFault::None, EFileSystemFault::Full, EFileSystemFault::ReadOnly };
	for (const EFileSystemFault Fault : Cases)
	{
		TestProject::Reset();
		UReflectionFixture* Asset = MakeAsset(TEXT("/Game/Props/Safe"));
		Asset->IntValue = 7;
		ASSERT_TRUE(Save(Asset));
		const FString Former = TestProject::ReadFile("Content/Props/Safe.uasset");
		const FString Temporary = IFileManager::Get().GetTemporaryFilename(FString((TestProject::Root() / "Content/Props/Safe.uasset").string()));
		// Creating "blocked" inside it turns the temporary file name itself into a directory, so
		// the save cannot open the file for writing.
		if (Fault == EFileSystemFault::None) { std::filesystem::create_directories(*(Temporary / TEXT("blocked"))); }
		// The fault applies to the Props content folder for as long as Faulty exists, which is the
		// rest of this iteration.
		const FTestFileFault Faulty(FString((TestProject::Root() / "Content/Props").string()), Fault);
		Asset->IntValue = 1234;
		FTestLogCapture Log;
		EXPECT_FALSE(Save(Asset)) << (int32)Fault;
		EXPECT_EQ(TestProject::ReadFile("Content/Props/Safe.uasset"), Former) << (int32)Fault;
		// The temporary path should exist only in the None case, where it is the blocking folder;
		// in the other cases the failed save must not leave a temporary file.
		EXPECT_EQ(Fault == EFileSystemFault::None, std::filesystem::exists(*Temporary)) << (int32)Fault;
		EXPECT_EQ(Log.CountInCategory(TEXT("LogPackageStore")), 1) << (int32)Fault;
		// The package is collected so the next iteration's MakeAsset creates a new
		// "/Game/Props/Safe" rather than finding this one.
		Asset->MarkAsGarbage();
		Asset->GetOutermost()->MarkAsGarbage();
		CollectGarbage();
	}
}

TEST_F(PackageStore, BadFilesGiveAWarningAndLeaveNothingInMemory)
{
	// A version 1 file with one main object; each case below changes one part of it.
	const FString Good = TEXT("KestrixPackage 1\nPackage \"/Game/Bad/Asset\"\nBegin Object Class=\"/Script/ReflectionFixture.ReflectionFixture\" Name=\"Asset\" Outer=\"/Game/Bad/Asset\"\n\tIntValue=\"3\"\nEnd Object\n");
	const struct
	{
		const char* Case;
		FString Text;
	} Cases[] = {
		{ "empty", TEXT("") },
		{ "not a package", TEXT("PNG\x89 binary") },
		{ "future version", Good.Replace(TEXT("KestrixPackage 1"), TEXT("KestrixPackage 3")) },
		{ "custom data in a version 1 file", Good.Replace(TEXT("End Object"), TEXT("\tCustomProperties \"x\"\nEnd Object")) },
		{ "truncated", Good.LeftChop(11) },
		{ "another package's file", Good.Replace(TEXT("Package \"/Game/Bad/Asset\""), TEXT("Package \"/Game/Bad/Other\"")) },
		{ "unknown class", Good.Replace(TEXT("ReflectionFixture.ReflectionFixture"), TEXT("ReflectionFixture.Missing")) },
		{ "outer outside the package", Good.Replace(TEXT("Outer=\"/Game/Bad/Asset\""), TEXT("Outer=\"/Script/ReflectionFixture\"")) },
		{ "a package as object", Good.Replace(TEXT("/Script/ReflectionFixture.ReflectionFixture"), TEXT("/Script/CoreUObject.Package")) },
		{ "a native type as object", Good.Replace(TEXT("/Script/ReflectionFixture.ReflectionFixture"), TEXT("/Script/CoreUObject.ScriptStruct")) },
		{ "name with a path", Good.Replace(TEXT("Name=\"Asset\""), TEXT("Name=\"../Asset\"")) },
		{ "unquoted value", Good.Replace(TEXT("\"3\""), TEXT("3")) },
	};
	// Each bad file has to fail the load with exactly one warning and leave no package behind, so
	// a failed load never leaves half an object graph in memory.
	for (const auto& Case : Cases)
	{
		TestProject::WriteFile("Content/Bad/Asset.uasset", Case.Text);
		FTestLogCapture Log;
		EXPECT_EQ(LoadPackage(nullptr, TEXT("/Game/Bad/Asset")), nullptr) << Case.Case;
		EXPECT_EQ(Log.CountInCategory(TEXT("LogPackageStore")), 1) << Case.Case;
		EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Bad/Asset")), nullptr) << Case.Case;
	}
	// The unchanged text loads, which shows each failure above came from its own change.
	TestProject::WriteFile("Content/Bad/Asset.uasset", Good);
	UReflectionFixture* Loaded = LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Bad/Asset"));
	ASSERT_NE(Loaded, nullptr) << "the unchanged file loads";
	EXPECT_EQ(Loaded->IntValue, 3);

	FTestLogCapture Log;
	EXPECT_EQ(LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Bad/Missing.Missing")), nullptr);
	// A package with no file at all also fails with a warning that names it.
	EXPECT_TRUE(Log.Contains(TEXT("LogPackageStore"), ELogVerbosity::Warning, TEXT("Cannot load package /Game/Bad/Missing: it has no file")));
}

TEST_F(PackageStore, LongPackageNamesFollowTheEngineRules)
{
	const struct
	{
		const TCHAR* Name;
		bool bValid;
	} Cases[] = {
		{ TEXT("/Game/Props/Crate"), true },
		{ TEXT("/Game/A_b-1/C"), true },
		{ TEXT(""), false },
		{ TEXT("Game/Props/Crate"), false },
		{ TEXT("/Game"), false },
		{ TEXT("/Game/"), false },
		{ TEXT("/Game/Props/"), false },
		{ TEXT("/Game//Crate"), false },
		{ TEXT("/Game/../../etc/passwd"), false },
		{ TEXT("/Game/Props\\..\\Crate"), false },
		{ TEXT("/Game/Two Words"), false },
		{ TEXT("/Game/Crate.Crate"), false },
		{ TEXT("/Game/What?"), false },
		{ TEXT("/Unmounted/Crate"), false },
		{ TEXT("/Script/Engine"), false },
	};
	// A name is valid exactly when no reason is given and exactly when it converts to a filename,
	// so the check and the conversion follow the same rules.
	for (const auto& Case : Cases)
	{
		FText Reason;
		EXPECT_EQ(FPackageName::IsValidLongPackageName(Case.Name, false, &Reason), Case.bValid) << Case.Name;
		EXPECT_EQ(Reason.IsEmpty(), Case.bValid) << Case.Name;
		FString Filename;
		EXPECT_EQ(FPackageName::TryConvertLongPackageNameToFilename(Case.Name, Filename), Case.bValid) << Case.Name;
	}
	// With the second argument true, script packages such as "/Script/Engine" count as valid long
	// package names.
	EXPECT_TRUE(FPackageName::IsValidLongPackageName(TEXT("/Script/Engine"), true));

	// A mount point maps both ways: "/Tools/Icons/Star" becomes
	// "/tmp/ToolsContent/Icons/Star.uasset" and back. Once it is unregistered, the name is not
	// valid any more.
	FPackageName::RegisterMountPoint(TEXT("/Tools/"), TEXT("/tmp/ToolsContent/"));
	FString Filename, PackageName;
	EXPECT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(TEXT("/Tools/Icons/Star"), Filename, TEXT(".uasset")));
	EXPECT_EQ(Filename, TEXT("/tmp/ToolsContent/Icons/Star.uasset"));
	EXPECT_TRUE(FPackageName::TryConvertFilenameToLongPackageName(Filename, PackageName));
	EXPECT_EQ(PackageName, TEXT("/Tools/Icons/Star"));
	FPackageName::UnRegisterMountPoint(TEXT("/Tools/"), TEXT("/tmp/ToolsContent/"));
	EXPECT_FALSE(FPackageName::IsValidLongPackageName(TEXT("/Tools/Icons/Star")));

	EXPECT_TRUE(FPackageName::TryConvertFilenameToLongPackageName(FPaths::ProjectContentDir() + TEXT("Maps/Start.umap"), PackageName));
	EXPECT_EQ(PackageName, TEXT("/Game/Maps/Start"));
	// A file in Config is under no mount point, so it has no package name.
	EXPECT_FALSE(FPackageName::TryConvertFilenameToLongPackageName(FPaths::ProjectDir() + TEXT("Config/Start.uasset"), PackageName));
}

// The reader takes a file line by line: blank lines, with or without carriage returns, are
// skipped and still count in the line number of a fault.
TEST_F(PackageStore, BlankLinesAreSkippedAndCountInLineNumbers)
{
	const FString Blank = TEXT("\n\r\n\n");
	const FString Object = TEXT("Begin Object Class=\"/Script/ReflectionFixture.ReflectionFixture\" Name=\"Asset\" Outer=\"/Game/Blank/Asset\"\r\n\tIntValue=\"3\"\r\nEnd Object\r\n");
	const FString Head = TEXT("KestrixPackage 2\r\nPackage \"/Game/Blank/Asset\"\r\n");
	FPackageFileContents Contents;
	FString Error;
	ASSERT_TRUE(PackageFile::Parse(Head + Blank + Object + Blank + Blank, Contents, Error)) << *Error;
	ASSERT_EQ(Contents.Objects.Num(), 1);
	ASSERT_EQ(Contents.Objects[0].Properties.Num(), 1);
	EXPECT_EQ(Contents.Objects[0].Properties[0].Value, TEXT("3"));
	EXPECT_FALSE(PackageFile::Parse(Head + Blank + Object.Replace(TEXT("\"3\""), TEXT("3")), Contents, Error));
	EXPECT_EQ(Error, TEXT("line 7 cannot be read"));
	EXPECT_FALSE(PackageFile::Parse(Head + Blank + TEXT("Stray\n"), Contents, Error));
	EXPECT_EQ(Error, TEXT("line 6 cannot be read"));
}

// Names are stored as paths hold them: blanks, quotes, commas and parentheses load back, with
// every reference to the objects and to what they hold, in this package and in another one; a
// reference to "It's" is not read as one to "It".
TEST_F(PackageStore, ObjectsNamedWithBlanksQuotesAndCommasSurviveARestartWithTheirReferences)
{
	// "It" appears next to "It's" so that a reader that stopped at the quote would resolve the
	// wrong object.
	const TCHAR* const Names[] = { TEXT("My Mat"), TEXT("It's"), TEXT("a,b"), TEXT("x'"), TEXT("'q'"), TEXT("It"), TEXT("(p)"), TEXT("back\\slash"), TEXT("\"w\"") };
	UReflectionFixture* Asset = MakeAsset(TEXT("/Game/Q/Pk"));
	UReflectionFixture* Holder = MakeAsset(TEXT("/Game/Q/Holder"));
	for (int32 Index = 0; Index < (int32)UE_ARRAY_COUNT(Names); ++Index)
	{
		UReflectionFixture* Named = NewObject<UReflectionFixture>(Asset->GetOutermost(), Names[Index], RF_Public | RF_Standalone);
		Named->IntValue = Index;
		// Each inner object takes the same name as its outer, so the paths read
		// "/Game/Q/Pk.It's:It's" and the like, with the special characters on both sides of the
		// colon.
		UReflectionFixtureBase* Inner = NewObject<UReflectionFixtureBase>(Named, Names[Index]);
		Inner->BaseValue = 100 + Index;
		Named->ObjectValue = Inner;
		Asset->ObjectList.Add(Named);
		Asset->ObjectMap.Add(Names[Index], Inner);
		FFixturePoint Point;
		Point.Index = Index;
		Point.Target = Inner;
		Asset->Points.Add(Point);
		// Holder refers across packages both to the inner objects and to the named ones.
		Holder->ObjectList.Add(Inner);
		Holder->ObjectSet.Add(Named);
	}
	Holder->ObjectValue = Asset->ObjectList.Last();
	const FString Saved = SavedText(TEXT("/Game/Q/Pk"));
	const FString SavedHolder = SavedText(TEXT("/Game/Q/Holder"));
	ASSERT_TRUE(Save(Asset));
	ASSERT_TRUE(Save(Holder));
	Unload({ TEXT("/Game/Q/Pk"), TEXT("/Game/Q/Holder") });

	FTestLogCapture Log;
	UReflectionFixture* LoadedHolder = LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Q/Holder.Holder"));
	ASSERT_NE(LoadedHolder, nullptr);
	UReflectionFixture* Loaded = FindObject<UReflectionFixture>(nullptr, TEXT("/Game/Q/Pk.Pk"));
	ASSERT_NE(Loaded, nullptr);
	// No warning is expected, so every reference, in both packages, must resolve.
	EXPECT_EQ(Log.CountInCategory(TEXT("LogPackageStore")), 0);
	ASSERT_EQ(Loaded->ObjectList.Num(), UE_ARRAY_COUNT(Names));
	ASSERT_EQ(LoadedHolder->ObjectList.Num(), UE_ARRAY_COUNT(Names));
	for (int32 Index = 0; Index < (int32)UE_ARRAY_COUNT(Names); ++Index)
	{
		const FString Name = Names[Index];
		UReflectionFixture* Named = FindObject<UReflectionFixture>(nullptr, *(TEXT("/Game/Q/Pk.") + Name));
		ASSERT_NE(Named, nullptr) << *Name;
		EXPECT_EQ(Named->GetName(), Name);
		EXPECT_EQ(Named->IntValue, Index) << *Name;
		const UReflectionFixtureBase* Inner = Cast<UReflectionFixtureBase>(Named->ObjectValue);
		ASSERT_NE(Inner, nullptr) << *Name;
		// For "It's" this is "/Game/Q/Pk.It's:It's".
		EXPECT_EQ(Inner->GetPathName(), TEXT("/Game/Q/Pk.") + Name + TEXT(":") + Name);
		EXPECT_EQ(Inner->BaseValue, 100 + Index) << *Name;
		EXPECT_EQ(Loaded->ObjectList[Index], Named) << *Name;
		EXPECT_EQ(Loaded->ObjectMap.FindRef(FName(*Name)), Inner) << *Name;
		EXPECT_EQ(Loaded->Points[Index].Target, Inner) << *Name;
		EXPECT_EQ(LoadedHolder->ObjectList[Index], Inner) << *Name;
		EXPECT_TRUE(LoadedHolder->ObjectSet.Contains(Named)) << *Name;
	}
	EXPECT_EQ(LoadedHolder->ObjectValue, Loaded->ObjectList.Last());
	// Both reloaded packages produce the same text they had before saving.
	EXPECT_EQ(SavedText(TEXT("/Game/Q/Pk")), Saved);
	EXPECT_EQ(SavedText(TEXT("/Game/Q/Holder")), SavedHolder);
}

// A saved reference names its object by its whole path: once "It's" is gone from its package,
// each reference to it reads as nothing, with the Warning of a value that cannot be read, and
// never as its plain twin "It", which the other references still name.
TEST_F(PackageStore, AReferenceToANameHoldingAQuoteThatIsGoneReadsAsNothingNeverAsItsPlainTwin)
{
	// "It" and "It's" live side by side in Pk; Holder refers to both through each kind of
	// property.
	UReflectionFixture* Asset = MakeAsset(TEXT("/Game/Q/Pk"));
	UReflectionFixture* It = NewObject<UReflectionFixture>(Asset->GetOutermost(), TEXT("It"), RF_Public | RF_Standalone);
	UReflectionFixture* Its = NewObject<UReflectionFixture>(Asset->GetOutermost(), TEXT("It's"), RF_Public | RF_Standalone);
	UReflectionFixture* Holder = MakeAsset(TEXT("/Game/Q/Holder"));
	Holder->ObjectValue = Its;
	Holder->ObjectList = { Its, It };
	Holder->ObjectMap.Add(TEXT("Gone"), Its);
	Holder->ObjectMap.Add(TEXT("Kept"), It);
	Holder->ObjectSet.Add(Its);
	Holder->ObjectSet.Add(It);
	Holder->Point.Target = Its;
	ASSERT_TRUE(Save(Asset));
	ASSERT_TRUE(Save(Holder));
	// Pk is saved again after "It's" is gone, so its file no longer holds "It's", while Holder's
	// file still refers to it.
	Its->MarkAsGarbage();
	ASSERT_TRUE(Save(Asset));
	Unload({ TEXT("/Game/Q/Pk"), TEXT("/Game/Q/Holder") });

	FTestLogCapture Log;
	const UReflectionFixture* Loaded = LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Q/Holder.Holder"));
	ASSERT_NE(Loaded, nullptr);
	UObject* LoadedIt = FindObject<UObject>(nullptr, TEXT("/Game/Q/Pk.It"));
	ASSERT_NE(LoadedIt, nullptr);
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("/Game/Q/Pk.It's")), nullptr);
	EXPECT_EQ(Loaded->ObjectValue, nullptr);
	EXPECT_EQ(Loaded->ObjectList, TArray<UObject*>({ nullptr, LoadedIt }));
	EXPECT_EQ(Loaded->ObjectMap.FindRef(TEXT("Gone")), nullptr);
	EXPECT_EQ(Loaded->ObjectMap.FindRef(TEXT("Kept")), LoadedIt);
	// The reference that cannot be read leaves a null element in the set, next to "It".
	EXPECT_EQ(Loaded->ObjectSet.Array(), TArray<UObject*>({ nullptr, LoadedIt }));
	EXPECT_EQ(Loaded->Point.Target, nullptr);
	const FString File((TestProject::Root() / "Content/Q/Holder.uasset").string());
	const FString Gone = TEXT("ReflectionFixture'/Game/Q/Pk.It's'");
	// A plain property gets the wording "the value ... cannot be read", while container elements
	// and struct members get the "left at its default" wording; one warning each, five in all.
	for (const FString& Warning : {
		File + TEXT(": the value of /Game/Q/Holder.Holder.ObjectValue cannot be read: ") + Gone,
		File + TEXT(": in /Game/Q/Holder.Holder.ObjectList, an element cannot be read from ") + Gone + TEXT("; it is left at its default"),
		File + TEXT(": in /Game/Q/Holder.Holder.ObjectMap, an element cannot be read from ") + Gone + TEXT("; it is left at its default"),
		File + TEXT(": in /Game/Q/Holder.Holder.ObjectSet, an element cannot be read from ") + Gone + TEXT("; it is left at its default"),
		File + TEXT(": in /Game/Q/Holder.Holder.Point, the member Target cannot be read from ") + Gone + TEXT("; it is left at its default") })
	{
		EXPECT_TRUE(Log.Contains(TEXT("LogPackageStore"), ELogVerbosity::Warning, Warning)) << *Warning;
	}
	EXPECT_EQ(Log.CountInCategory(TEXT("LogPackageStore")), 5);
}

// One rule says which names a file can hold; the saver, the loader and Python's new_object ask it.
TEST_F(PackageStore, ANameIsStorableUnlessItIsEmptyNoneOrHoldsAPathSeparatorAControlCharacterOrTheEndOfAReference)
{
	// An empty result means the name can be stored; otherwise it is the reason given in the save
	// and load warnings.
	const struct
	{
		const TCHAR* Name;
		const TCHAR* Why;
	} Cases[] = {
		{ TEXT("M_Plain"), TEXT("") },
		{ TEXT("My Mat"), TEXT("") },
		{ TEXT("It's \"q\", (p) \\ \xC3\xA9"), TEXT("") },
		{ TEXT("NoneOfThem"), TEXT("") },
		{ TEXT(""), TEXT("its name is empty") },
		{ TEXT("None"), TEXT("its name is None, which names no object") },
		{ TEXT("none"), TEXT("its name is None, which names no object") },
		{ TEXT("a.b"), TEXT("its name holds '.', which separates the parts of an object path") },
		{ TEXT("a:b"), TEXT("its name holds ':', which separates the parts of an object path") },
		{ TEXT("a/b"), TEXT("its name holds '/', which separates the parts of an object path") },
		{ TEXT("tab\there"), TEXT("its name holds the control character U+0009") },
		{ TEXT("line\n"), TEXT("its name holds the control character U+000A") },
		{ TEXT("\x1F"), TEXT("its name holds the control character U+001F") },
		{ TEXT("x'"), TEXT("") },
		{ TEXT("Bob', s"), TEXT("its name holds a quote followed by ',', which ends a reference to it") },
		{ TEXT("a' b"), TEXT("its name holds a quote followed by ' ', which ends a reference to it") },
		{ TEXT("(x')"), TEXT("its name holds a quote followed by ')', which ends a reference to it") },
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(PackageFile::WhyNameCannotBeStored(Case.Name), FString(Case.Why)) << Case.Name;
	}
}

// A package holding an object whose name no file can hold is not saved: False, a Warning naming
// the object, and neither a new file nor a change to the former one. A file holding such a name
// written by hand is refused by the loader with the same rule.
TEST_F(PackageStore, AnObjectWhoseNameNoFileHoldsStopsTheSaveAndTheLoad)
{
	// Each case uses a name from the refused list; InFile shows it in the quoted form a file would
	// hold, with a tab written as a backslash and a t.
	const struct
	{
		const TCHAR* Name;
		const TCHAR* InFile; // the name as a file would quote it
	} Cases[] = {
		{ TEXT("a.b"), TEXT("\"a.b\"") },
		{ TEXT("a:b"), TEXT("\"a:b\"") },
		{ TEXT("a/b"), TEXT("\"a/b\"") },
		{ TEXT("tab\there"), TEXT("\"tab\\there\"") },
		{ TEXT("\x01"), TEXT("\"\x01\"") },
		{ TEXT("Bob', s"), TEXT("\"Bob', s\"") },
	};
	for (const auto& Case : Cases)
	{
		const TCHAR* Name = Case.Name;
		// Reset starts every case without the files written by the previous case.
		TestProject::Reset();
		UReflectionFixture* Fresh = MakeAsset(TEXT("/Game/Q/Fresh"));
		UReflectionFixture* Kept = MakeAsset(TEXT("/Game/Q/Kept"));
		// Kept gets a good file before the bad name is added, so the failed save can be checked
		// against it.
		ASSERT_TRUE(Save(Kept));
		const FString Former = TestProject::ReadFile("Content/Q/Kept.uasset");
		// Fresh's bad object has the package as its outer, and Kept's bad object has Kept itself,
		// so the two warnings name different outers.
		NewObject<UReflectionFixture>(Fresh->GetOutermost(), Name);
		NewObject<UReflectionFixtureBase>(Kept, Name);
		const FString Why = PackageFile::WhyNameCannotBeStored(Name);

		FTestLogCapture Log;
		EXPECT_FALSE(Save(Fresh)) << Name;
		EXPECT_FALSE(Save(Kept)) << Name;
		EXPECT_FALSE(TestProject::Exists("Content/Q/Fresh.uasset")) << Name;
		// Fresh gets no file, and Kept's file keeps its former text.
		EXPECT_EQ(TestProject::ReadFile("Content/Q/Kept.uasset"), Former) << Name;
		EXPECT_EQ(Log.Texts(TEXT("LogPackageStore"), ELogVerbosity::Warning), TArray<FString>({
			FString::Printf(TEXT("Cannot save package /Game/Q/Fresh: the object \"%s\" in /Game/Q/Fresh cannot be saved: %s"), Name, *Why),
			FString::Printf(TEXT("Cannot save package /Game/Q/Kept: the object \"%s\" in /Game/Q/Kept.Kept cannot be saved: %s"), Name, *Why) })) << Name;
		Unload({ TEXT("/Game/Q/Fresh"), TEXT("/Game/Q/Kept") });

		// The bad object is appended after Kept's own object, in a file that is otherwise the one
		// saved above.
		TestProject::WriteFile("Content/Q/Kept.uasset", Former + TEXT("Begin Object Class=\"/Script/ReflectionFixture.ReflectionFixtureBase\" Name=") + Case.InFile
			+ TEXT(" Outer=\"/Game/Q/Kept.Kept\"\nEnd Object\n"));
		FTestLogCapture LoadLog;
		// The loader applies the same rule: one warning, and no Kept package left in memory.
		EXPECT_EQ(LoadPackage(nullptr, TEXT("/Game/Q/Kept")), nullptr) << Name;
		EXPECT_EQ(LoadLog.CountInCategory(TEXT("LogPackageStore")), 1) << Name;
		EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Q/Kept")), nullptr) << Name;
	}
}
