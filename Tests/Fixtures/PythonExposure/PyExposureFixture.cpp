#include "PyExposureFixture.h"
#include "IPythonScriptPlugin.h"
#include "Modules/ModuleManager.h"
#include <new>
#include <string>
#include <vector>

IMPLEMENT_MODULE(FDefaultModuleImpl, KestrixPyExposureFixture)

int32 UPyFixtureBase::GetBaseValue() const
{
	return BaseValue;
}

void UPyFixtureObject::SetIntValue(int32 NewValue)
{
	IntValue = NewValue;
}

int32 UPyFixtureObject::AddToIntValue(int32 Delta)
{
	IntValue += Delta;
	return IntValue;
}

int32 UPyFixtureLibrary::AddNumbers(int32 A, int32 B)
{
	return A + B;
}

FString UPyFixtureLibrary::DescribeScalars(bool bFlag, uint8 Byte, int64 Big, float Single, double Number, FName Tag, const FString& Text, EPyFixtureMode Mode)
{
	return FString::Printf(TEXT("%s %u %lld %g %g %s %s %d"), bFlag ? TEXT("true") : TEXT("false"), (uint32)Byte, (long long)Big, (double)Single, Number,
		*Tag.ToString(), *Text, (int32)Mode);
}

FVector UPyFixtureLibrary::ScaleVector(const FVector& Value, double Factor, FRotator Rotation)
{
	return Value * Factor;
}

void UPyFixtureLibrary::CountLetters(const FString& Text, int32& OutCount)
{
	OutCount = Text.Len();
}

void UPyFixtureLibrary::SplitPath(const FString& Path, FString& OutHead, FString& OutTail)
{
	if (!Path.Split(TEXT("/"), &OutHead, &OutTail, ESearchCase::IgnoreCase, ESearchDir::FromEnd)) { OutTail = Path; }
}

bool UPyFixtureLibrary::TrySplit(const FString& Text, FString& OutLeft, FString& OutRight, const FString& Separator)
{
	return Text.Split(Separator, &OutLeft, &OutRight);
}

void UPyFixtureLibrary::Increment(int32& Value, int32 Step)
{
	Value += Step;
}

TArray<int32> UPyFixtureLibrary::Doubled(const TArray<int32>& Values)
{
	TArray<int32> Result;
	for (int32 Value : Values) { Result.Add(Value * 2); }
	return Result;
}

TMap<FString, int32> UPyFixtureLibrary::Invert(const TMap<int32, FString>& Map)
{
	TMap<FString, int32> Result;
	for (const auto& Pair : Map) { Result.Add(Pair.Value, Pair.Key); }
	return Result;
}

TSet<FName> UPyFixtureLibrary::Unique(const TArray<FName>& Names)
{
	TSet<FName> Result;
	for (const FName& Name : Names) { Result.Add(Name); }
	return Result;
}

TArray<FVector> UPyFixtureLibrary::Offsets(const TArray<FVector>& Points, FVector Offset)
{
	TArray<FVector> Result;
	for (const FVector& Point : Points) { Result.Add(Point + Offset); }
	return Result;
}

EPyFixtureMode UPyFixtureLibrary::NextMode(EPyFixtureMode Mode)
{
	return Mode == EPyFixtureMode::Off ? EPyFixtureMode::SlowMotion : EPyFixtureMode::HDRBlend;
}

FPyFixtureRecord UPyFixtureLibrary::MakeRecord(int32 Count, const FString& Label, UObject* Target)
{
	FPyFixtureRecord Record;
	Record.Count = Count;
	Record.Label = Label;
	Record.Target = Target;
	for (int32 Index = 0; Index < Count; ++Index) { Record.Values.Add(Index); }
	return Record;
}

FString UPyFixtureLibrary::DescribeStructs(const FLinearColor& LinearColor, FColor Color, const FGuid& Guid, const FSoftObjectPath& Path, FVector2D Size)
{
	return FString::Printf(TEXT("%g %g %g %g|%u %u %u %u|%s|%s|%s|%g %g"), LinearColor.R, LinearColor.G, LinearColor.B, LinearColor.A, (uint32)Color.R,
		(uint32)Color.G, (uint32)Color.B, (uint32)Color.A, *Guid.ToString(), *Path.GetAssetPathString(), *Path.GetSubPathString(), Size.X, Size.Y);
}

FString UPyFixtureLibrary::DescribeObject(UObject* Object)
{
	return Object ? Object->GetPathName() : FString(TEXT("None"));
}

FString UPyFixtureLibrary::DescribeFixture(UPyFixtureBase* Fixture)
{
	return Fixture ? FString::Printf(TEXT("%s %d"), *Fixture->GetClass()->GetName(), Fixture->BaseValue) : FString(TEXT("None"));
}

FString UPyFixtureLibrary::FixtureClassName(TSubclassOf<UPyFixtureBase> FixtureClass)
{
	return FixtureClass ? FixtureClass->GetName() : FString(TEXT("None"));
}

FString UPyFixtureLibrary::AnyClassName(UClass* Class)
{
	return Class ? Class->GetName() : FString(TEXT("None"));
}

UObject* UPyFixtureLibrary::ReturnSame(UObject* Object)
{
	return Object;
}

int64 UPyFixtureLibrary::GrowLabels(const FString& Label, int64 Count, bool bOutOfMemory, TArray<FString>& OutLabels)
{
	OutLabels.Add(Label);
	if (bOutOfMemory) { throw std::bad_alloc(); }
	std::vector<std::string> Labels;
	Labels.reserve((size_t)Count);
	Labels.assign((size_t)Count, Label.ToStd());
	return (int64)Labels.size();
}

void UPyFixtureLibrary::MarkAsGarbage(UObject* Object)
{
	if (Object) { Object->MarkAsGarbage(); }
}

void UPyFixtureLibrary::CollectGarbageNow()
{
	CollectGarbage(RF_NoFlags);
}

bool UPyFixtureLibrary::RunPython(const FString& Command)
{
	IPythonScriptPlugin* Python = IPythonScriptPlugin::Get();
	return Python && Python->ExecPythonCommand(*Command);
}

int32 UPyFixtureLibrary::GetHLSLCodeSize(int32 Texture2DCount, bool bIsUVsValid)
{
	return bIsUVsValid ? Texture2DCount : 0;
}
