/*
 * Exercises the object system through the fixture classes: fixed flag values, names, outers and
 * path strings, lookup and loading, flags and garbage marks, rooting, casts, renames, replacement
 * and refusals in NewObject, class default objects, resource sizes, outer queries checked against
 * a walk of the global object table, iterators, create listeners, and the packages that registered
 * types live in. Many tests make their own package through MakeTestPackage, which roots it, and
 * these packages are never unrooted here.
 */
#include "ReflectionFixture.h"
#include "TestLogCapture.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectHash.h"
#include "UObject/UObjectIterator.h"
#include "UObject/UnrealType.h"
#include <gtest/gtest.h>

namespace
{
	UPackage* MakeTestPackage(const TCHAR* Name)
	{
		UPackage* Package = CreatePackage(Name);
		// Rooting keeps the package itself through any collection; the objects inside it are not
		// kept by this, since an outer does not keep its inners.
		Package->AddToRoot();
		return Package;
	}
}

TEST(Object, FlagValuesAreTheEngines)
{
	// Compares against literal numbers, so renumbering any flag fails here.
	EXPECT_EQ((uint32)RF_Public, 0x1u);
	EXPECT_EQ((uint32)RF_Standalone, 0x2u);
	EXPECT_EQ((uint32)RF_ClassDefaultObject, 0x10u);
	EXPECT_EQ((uint32)RF_Transient, 0x40u);
	EXPECT_EQ((uint32)RF_MarkAsRootSet, 0x80u);
	EXPECT_EQ((uint32)RF_PendingKill, 0x20000000u);
	EXPECT_EQ((uint32)RF_Garbage, 0x40000000u);
	EXPECT_EQ((uint64)CPF_Edit, 0x1ull);
	EXPECT_EQ((uint64)CPF_Transient, 0x2000ull);
	EXPECT_EQ((uint64)CPF_Deprecated, 0x20000000ull);
	EXPECT_EQ((uint64)CPF_ReferenceParm, 0x8000000ull);
	EXPECT_EQ((uint64)CPF_NativeAccessSpecifierPublic, 0x0010000000000000ull);
}

TEST(Object, NamesOutersAndPaths)
{
	UPackage* Package = MakeTestPackage(TEXT("/Game/Tests/Paths"));
	UReflectionFixture* Asset = NewObject<UReflectionFixture>(Package, TEXT("Asset"));
	UReflectionFixture* Inner = NewObject<UReflectionFixture>(Asset, TEXT("Inner"));
	UReflectionFixture* Deep = NewObject<UReflectionFixture>(Inner, TEXT("Deep"));

	EXPECT_EQ(Asset->GetName(), FString(TEXT("Asset")));
	EXPECT_EQ(Asset->GetOuter(), Package);
	EXPECT_EQ(Deep->GetPackage(), Package);
	EXPECT_EQ(Package->GetPathName(), FString(TEXT("/Game/Tests/Paths")));
	EXPECT_EQ(Asset->GetPathName(), FString(TEXT("/Game/Tests/Paths.Asset")));
	// A subobject of an asset follows a ":"; deeper ones a ".".
	EXPECT_EQ(Inner->GetPathName(), FString(TEXT("/Game/Tests/Paths.Asset:Inner")));
	EXPECT_EQ(Deep->GetPathName(), FString(TEXT("/Game/Tests/Paths.Asset:Inner.Deep")));
	// Passing Asset as the stop point gives a path relative to it, and the ":" that followed Asset
	// is dropped with it.
	EXPECT_EQ(Deep->GetPathName(Asset), FString(TEXT("Inner.Deep")));
	// The full name is the class name, a space, then the path name.
	EXPECT_EQ(Asset->GetFullName(), FString(TEXT("ReflectionFixture /Game/Tests/Paths.Asset")));
	EXPECT_TRUE(Deep->IsIn(Package));
	EXPECT_EQ(Deep->GetTypedOuter<UPackage>(), Package);
}

TEST(Object, UnnamedObjectsGetUniqueNamesFromTheirClass)
{
	UPackage* Package = MakeTestPackage(TEXT("/Game/Tests/Unique"));
	UReflectionFixture* First = NewObject<UReflectionFixture>(Package);
	UReflectionFixture* Second = NewObject<UReflectionFixture>(Package);
	// Only the prefix, the class name plus an underscore, is checked, because the number after it
	// depends on how many objects were named before.
	EXPECT_TRUE(First->GetName().StartsWith(TEXT("ReflectionFixture_")));
	EXPECT_NE(First->GetFName(), Second->GetFName());
	// With no outer given, the object lands in the transient package.
	EXPECT_EQ(NewObject<UReflectionFixture>()->GetOuter(), (UObject*)GetTransientPackage());
	EXPECT_EQ(GetTransientPackage()->GetPathName(), FString(TEXT("/Engine/Transient")));
}

TEST(Object, FindsObjectsByOuterPathAndAnyPackage)
{
	UPackage* Package = MakeTestPackage(TEXT("/Game/Tests/Find"));
	UReflectionFixture* Asset = NewObject<UReflectionFixture>(Package, TEXT("Thing"));
	UReflectionFixture* Inner = NewObject<UReflectionFixture>(Asset, TEXT("Part"));

	EXPECT_EQ(FindObject<UReflectionFixture>(Package, TEXT("Thing")), Asset);
	// With a null outer, the name is read as a full path, using the same "." and ":" separators as
	// GetPathName.
	EXPECT_EQ(FindObject<UReflectionFixture>(nullptr, TEXT("/Game/Tests/Find.Thing")), Asset);
	EXPECT_EQ(FindObject<UReflectionFixture>(nullptr, TEXT("/Game/Tests/Find.Thing:Part")), Inner);
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("/Game/Tests/Find.thing")), Asset) << "names ignore case";
	// ANY_PACKAGE finds the bare name even though Part's outer is an asset and not a package.
	EXPECT_EQ(FindObject<UReflectionFixture>(ANY_PACKAGE, TEXT("Part")), Inner);
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/ReflectionFixture.ReflectionFixture")), UReflectionFixture::StaticClass());
	// The class acts as a filter: a matching name held by an object of another class gives null.
	EXPECT_EQ(FindObject<UReflectionFixtureLibrary>(Package, TEXT("Thing")), nullptr) << "another class";
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("/Game/Tests/Find.Missing")), nullptr);
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("")), nullptr);
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Tests/Find")), Package);
}

TEST(Object, LoadingWhatIsNowhereIsAWarning)
{
	FTestLogCapture Log;
	UPackage* Package = MakeTestPackage(TEXT("/Game/Tests/Load"));
	UReflectionFixture* Asset = NewObject<UReflectionFixture>(Package, TEXT("Loaded"));
	EXPECT_EQ(LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Tests/Load.Loaded")), Asset);
	// Loading an object that is already in memory returns it and logs nothing.
	EXPECT_EQ(Log.Lines.Num(), 0);
	EXPECT_EQ(LoadObject<UObject>(nullptr, TEXT("/Game/Tests/Load.Nothing")), nullptr);
	// A failed load returns null and logs one warning naming the requested class and path.
	EXPECT_TRUE(Log.Contains(TEXT("LogUObjectGlobals"), ELogVerbosity::Warning, TEXT("Failed to find object 'Object /Game/Tests/Load.Nothing'")));
}

TEST(Object, FlagsAndTheDeadMarks)
{
	UReflectionFixture* Object = NewObject<UReflectionFixture>(GetTransientPackage(), NAME_None, RF_Transactional);
	EXPECT_TRUE(Object->HasAnyFlags(RF_Transactional));
	Object->AtomicallySetFlags(RF_Public | RF_Standalone);
	EXPECT_TRUE(Object->HasAllFlags(RF_Public | RF_Standalone | RF_Transactional));
	Object->AtomicallyClearFlags(RF_Standalone);
	// GetFlags returns exactly what is left: RF_Standalone was cleared, and the other two flags
	// remain.
	EXPECT_EQ(Object->GetFlags(), RF_Public | RF_Transactional);

	EXPECT_TRUE(IsValid(Object));
	Object->MarkAsGarbage();
	EXPECT_TRUE(Object->HasAnyFlags(RF_Garbage));
	// IsValid is false for null and for an object carrying either the garbage mark or the
	// pending-kill mark; ClearGarbage undoes the first.
	EXPECT_FALSE(IsValid(Object));
	Object->ClearGarbage();
	EXPECT_TRUE(IsValid(Object));
	Object->MarkPendingKill();
	EXPECT_FALSE(IsValid(Object));
	EXPECT_FALSE(IsValid((UObject*)nullptr));
}

TEST(Object, RootSetAndMarkAsRootSetFlag)
{
	UReflectionFixture* Rooted = NewObject<UReflectionFixture>(GetTransientPackage(), NAME_None, RF_MarkAsRootSet);
	EXPECT_TRUE(Rooted->IsRooted());
	EXPECT_FALSE(Rooted->HasAnyFlags(RF_MarkAsRootSet)) << "a request, not a state";
	Rooted->RemoveFromRoot();
	EXPECT_FALSE(Rooted->IsRooted());
	Rooted->AddToRoot();
	// Rooting is kept as the internal RootSet flag, not among the object flags.
	EXPECT_TRUE(Rooted->HasAnyInternalFlags(EInternalObjectFlags::RootSet));
	Rooted->RemoveFromRoot();
}

TEST(Object, CastAndIsA)
{
	UObject* Object = NewObject<UReflectionFixture>();
	EXPECT_TRUE(Object->IsA<UReflectionFixtureBase>());
	EXPECT_TRUE(Object->IsA(UObject::StaticClass()));
	EXPECT_EQ(Cast<UReflectionFixtureBase>(Object), Object);
	EXPECT_EQ(Cast<UReflectionFixtureLibrary>(Object), nullptr);
	EXPECT_EQ(Cast<UReflectionFixture>((UObject*)nullptr), nullptr);
	EXPECT_EQ(CastChecked<UReflectionFixture>(Object), Object);
	// ExactCast requires the exact class, so an instance of the derived fixture is not returned as
	// its base.
	EXPECT_EQ(ExactCast<UReflectionFixtureBase>(Object), nullptr);
	EXPECT_TRUE(UReflectionFixture::StaticClass()->IsChildOf(UReflectionFixtureBase::StaticClass()));
	EXPECT_FALSE(UReflectionFixtureBase::StaticClass()->IsChildOf(UReflectionFixture::StaticClass()));
}

TEST(Object, RenameMovesNameAndOuterUnlessTaken)
{
	UPackage* Package = MakeTestPackage(TEXT("/Game/Tests/Rename"));
	UReflectionFixture* Object = NewObject<UReflectionFixture>(Package, TEXT("Before"));
	UReflectionFixture* Other = NewObject<UReflectionFixture>(Package, TEXT("Taken"));
	// The name is already used by another object in the same outer, so the rename is refused.
	EXPECT_FALSE(Object->Rename(TEXT("Taken")));
	// REN_Test only asks whether the rename would succeed, so the name below is unchanged.
	EXPECT_TRUE(Object->Rename(TEXT("After"), nullptr, REN_Test));
	EXPECT_EQ(Object->GetName(), FString(TEXT("Before")));
	EXPECT_TRUE(Object->Rename(TEXT("After")));
	EXPECT_EQ(FindObject<UReflectionFixture>(Package, TEXT("After")), Object);
	EXPECT_EQ(FindObject<UReflectionFixture>(Package, TEXT("Before")), nullptr);
	// A null name keeps "After" and moves the object under Other, so its path now runs through
	// Taken and uses ":" because Other is an asset.
	EXPECT_TRUE(Object->Rename(nullptr, Other));
	EXPECT_EQ(Object->GetPathName(), FString(TEXT("/Game/Tests/Rename.Taken:After")));
}

TEST(Object, SameNameAndClassReplacesInPlaceAnotherClassIsRefused)
{
	FTestLogCapture Log;
	UPackage* Package = MakeTestPackage(TEXT("/Game/Tests/Replace"));
	UReflectionFixture* First = NewObject<UReflectionFixture>(Package, TEXT("Slot"));
	First->IntValue = 5;
	// The same outer, name and class give back the same object, initialized again, so IntValue
	// returns from 5 to the default of 42.
	UReflectionFixture* Second = NewObject<UReflectionFixture>(Package, TEXT("Slot"));
	EXPECT_EQ(Second, First);
	EXPECT_EQ(Second->IntValue, 42);
	// The same name with another class is refused. Only this refusal logs, so the count below is
	// 1.
	EXPECT_EQ(NewObject<UReflectionFixtureBase>(Package, TEXT("Slot")), nullptr);
	EXPECT_EQ(Log.CountInCategory(TEXT("LogUObjectGlobals")), 1);
}

TEST(Object, RefusesAbstractClassesMissingOutersAndWrongClasses)
{
	FTestLogCapture Log;
	// Three refusals, each logging once in LogUObjectGlobals: an abstract class, a null outer (the
	// second argument here is a class, not a name), and a class that is not the template type or
	// derived from it.
	EXPECT_EQ(NewObject<UBlueprintFunctionLibrary>(), nullptr);
	EXPECT_EQ(NewObject<UReflectionFixture>(nullptr, UReflectionFixture::StaticClass()), nullptr);
	EXPECT_EQ(NewObject<UReflectionFixture>(GetTransientPackage(), UReflectionFixtureBase::StaticClass()), nullptr);
	EXPECT_EQ(Log.CountInCategory(TEXT("LogUObjectGlobals")), 3);
	// Even abstract classes have a default object.
	EXPECT_NE(UBlueprintFunctionLibrary::StaticClass()->GetDefaultObject(), nullptr);
}

TEST(Object, ClassDefaultObject)
{
	UClass* Class = UReflectionFixture::StaticClass();
	UReflectionFixture* Default = Class->GetDefaultObject<UReflectionFixture>();
	ASSERT_NE(Default, nullptr);
	EXPECT_EQ(Class->GetDefaultObject(), Default);
	EXPECT_TRUE(Default->HasAllFlags(RF_ClassDefaultObject | RF_ArchetypeObject));
	// The default object's name is "Default__" plus the class name; it shares the class's outer
	// and holds the value that new instances start with.
	EXPECT_EQ(Default->GetName(), FString(TEXT("Default__ReflectionFixture")));
	EXPECT_EQ(Default->GetOuter(), Class->GetOuter());
	EXPECT_TRUE(Default->IsTemplate());
	EXPECT_EQ(Default->IntValue, 42);
}

TEST(Object, ResourceSizeByMode)
{
	UReflectionFixture* Object = NewObject<UReflectionFixture>();
	// This object reports no exclusive size. The estimated total includes its own size and grows
	// once an inner object exists.
	EXPECT_EQ(Object->GetResourceSizeBytes(EResourceSizeMode::Exclusive), 0u);
	const SIZE_T Alone = Object->GetResourceSizeBytes(EResourceSizeMode::EstimatedTotal);
	EXPECT_GE(Alone, sizeof(UReflectionFixture));
	NewObject<UReflectionFixtureBase>(Object);
	EXPECT_GT(Object->GetResourceSizeBytes(EResourceSizeMode::EstimatedTotal), Alone) << "inner objects count";
}

// The objects inside an outer, directly or at any depth, are those a walk over the whole object
// table finds, in the table's order, through renames into and out of the outer, garbage and the
// reuse of freed places in the table.
TEST(Object, ObjectsInsideAnOuterAreThoseTheTableHoldsInItsOrder)
{
	// The reference answer: a linear scan over every table slot that skips empty slots and
	// unreachable items. The nested form uses IsIn, and the direct form compares the outer
	// exactly.
	const auto TableWalk = [](const UObject* Outer, bool bNested)
	{
		TArray<UObject*> Found;
		for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
		{
			const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
			UObject* Object = (UObject*)Item->Object;
			if (Object && !Item->IsUnreachable() && (bNested ? Object->IsIn(Outer) : Object->GetOuter() == Outer)) { Found.Add(Object); }
		}
		return Found;
	};
	UPackage* First = MakeTestPackage(TEXT("/Game/Tests/InnersFirst"));
	UPackage* Second = MakeTestPackage(TEXT("/Game/Tests/InnersSecond"));
	// Every object is rooted, so the only one the collection below frees is Dropped, which is
	// unrooted and marked.
	const auto Make = [](UObject* Outer, const TCHAR* Name) { return NewObject<UReflectionFixture>(Outer, Name, RF_MarkAsRootSet); };
	UReflectionFixture* Moved = Make(First, TEXT("Moved"));
	UReflectionFixture* Arriving = Make(Second, TEXT("Arriving"));
	UReflectionFixture* Dropped = Make(First, TEXT("Dropped"));
	Make(Moved, TEXT("Nested"));
	// Kept gets its own inner, so First's nested query also has a grandchild to find.
	Make(Make(First, TEXT("Kept")), TEXT("NestedInKept"));
	// Moved takes its inner Nested along to Second, so First loses both and Second gains both,
	// while Arriving moves the other way under a new name.
	Moved->Rename(nullptr, Second);
	Arriving->Rename(TEXT("Arrived"), First);
	Dropped->RemoveFromRoot();
	Dropped->MarkAsGarbage();
	CollectGarbage();
	// Created after the collection, so it may take the slot that Dropped freed and then sit
	// earlier in table order than objects made before it.
	Make(First, TEXT("Late"));
	for (UObject* Outer : { (UObject*)First, (UObject*)Second, (UObject*)Moved })
	{
		for (bool bNested : { false, true })
		{
			SCOPED_TRACE(FString::Printf(TEXT("%s %s"), *Outer->GetName(), bNested ? TEXT("nested") : TEXT("direct")).ToStd());
			TArray<UObject*> Found;
			GetObjectsWithOuter(Outer, Found, bNested);
			// Compared as arrays, so the query must match the table walk in order as well as in
			// content.
			EXPECT_EQ(Found, TableWalk(Outer, bNested));
			EXPECT_FALSE(Found.IsEmpty());
		}
	}
	TArray<UObject*> Packages;
	// Outer-less objects are the top-level ones, packages among them.
	GetObjectsWithOuter(nullptr, Packages, false);
	EXPECT_EQ(Packages, TableWalk(nullptr, false));
	EXPECT_TRUE(Packages.Contains(First));
	TArray<UObject*> NestedInNothing;
	// Asking for everything nested in nothing gives an empty list, not every object.
	GetObjectsWithOuter(nullptr, NestedInNothing, true);
	EXPECT_TRUE(NestedInNothing.IsEmpty());
}

TEST(Object, IteratorsAndOuterQueries)
{
	UPackage* Package = MakeTestPackage(TEXT("/Game/Tests/Iterate"));
	UReflectionFixture* A = NewObject<UReflectionFixture>(Package, TEXT("A"));
	UReflectionFixtureBase* B = NewObject<UReflectionFixtureBase>(A, TEXT("B"));
	TArray<UObject*> Direct;
	GetObjectsWithOuter(Package, Direct, false);
	EXPECT_EQ(Direct, TArray<UObject*>({ A }));
	TArray<UObject*> Nested;
	GetObjectsWithOuter(Package, Nested, true);
	// The nested query adds B, A's inner, after A.
	EXPECT_EQ(Nested, TArray<UObject*>({ A, B }));

	bool bFoundA = false;
	bool bFoundDefault = false;
	// The iterator over the base class also yields instances of derived classes such as A, but not
	// class default objects.
	for (TObjectIterator<UReflectionFixtureBase> It; It; ++It)
	{
		bFoundA |= *It == A;
		bFoundDefault |= It->HasAnyFlags(RF_ClassDefaultObject);
	}
	EXPECT_TRUE(bFoundA);
	EXPECT_FALSE(bFoundDefault);
	TArray<UClass*> Derived;
	GetDerivedClasses(UReflectionFixtureBase::StaticClass(), Derived);
	// Only the one fixture class derives from the base, so the list holds exactly that class.
	EXPECT_EQ(Derived, TArray<UClass*>({ UReflectionFixture::StaticClass() }));
}

TEST(Object, CreateListenerHearsNewObjects)
{
	struct FListener : FUObjectArray::FUObjectCreateListener
	{
		TArray<const UObjectBase*> Created;
		void NotifyUObjectCreated(const UObjectBase* Object, int32 Index) override { Created.Add(Object); }
	} Listener;
	// The first object of a class also makes its default object; make that first.
	NewObject<UReflectionFixture>();
	GUObjectArray.AddUObjectCreateListener(&Listener);
	UObject* Object = NewObject<UReflectionFixture>();
	GUObjectArray.RemoveUObjectCreateListener(&Listener);
	NewObject<UReflectionFixture>();
	// Exactly one entry: neither the earlier default object nor the object made after removal was
	// reported.
	EXPECT_EQ(Listener.Created, TArray<const UObjectBase*>({ Object }));
}

TEST(Object, PackagesOfRegisteredTypes)
{
	UPackage* Script = FindPackage(nullptr, TEXT("/Script/ReflectionFixture"));
	ASSERT_NE(Script, nullptr);
	TArray<UObject*> Types;
	GetObjectsWithOuter(Script, Types, false);
	TArray<FString> Names;
	for (UObject* Type : Types)
	{
		// The script package can hold other objects too, so only the types are kept. They are
		// sorted because the query returns them in table order.
		if (Type->IsA<UClass>() || Type->IsA<UScriptStruct>() || Type->IsA<UEnum>() || Type->IsA<UDelegateFunction>()) { Names.Add(Type->GetName()); }
	}
	Names.Sort();
	// Type names carry no prefix letter, and the delegate's signature function has
	// "__DelegateSignature" appended.
	EXPECT_EQ(Names, TArray<FString>({ TEXT("EFixtureColor"), TEXT("FixtureInfosDelegate__DelegateSignature"), TEXT("FixturePoint"),
		TEXT("ReflectionFixture"), TEXT("ReflectionFixtureBase"), TEXT("ReflectionFixtureLibrary") }));
	EXPECT_EQ(UBlueprintFunctionLibrary::StaticClass()->GetPathName(), FString(TEXT("/Script/Engine.BlueprintFunctionLibrary")));
	EXPECT_EQ(UObject::StaticClass()->GetPathName(), FString(TEXT("/Script/CoreUObject.Object")));
	// UClass is its own class, which ends the chain of classes of classes.
	EXPECT_EQ(UClass::StaticClass()->GetClass(), UClass::StaticClass());
	EXPECT_EQ(TBaseStructure<FVector>::Get()->GetPathName(), FString(TEXT("/Script/CoreUObject.Vector")));
}
