#include "ReflectionFixture.h"

int32 UReflectionFixture::GetIntValue() const
{
	return IntValue;
}

void UReflectionFixture::SetIntValue(int32 NewValue)
{
	IntValue = NewValue;
}

void UReflectionFixture::ReceiveInfos(FString Infos)
{
	StringValue = Infos;
}

void UReflectionFixture::SetFromConsole(int32 NewValue, FVector NewVector, FName NewName, FString Infos)
{
	IntValue = NewValue;
	VectorValue = NewVector;
	NameValue = NewName;
	StringValue = Infos;
}

void UReflectionFixture::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(((UReflectionFixture*)InThis)->NativeReference, InThis);
}

int32 UReflectionFixtureLibrary::AddNumbers(int32 A, int32 B)
{
	return A + B;
}

bool UReflectionFixtureLibrary::SplitName(const FString& FullName, FString& OutLeft, FString& OutRight, const FString& Separator)
{
	return FullName.Split(Separator, &OutLeft, &OutRight);
}

void UReflectionFixtureLibrary::FillNames(int32 Count, TArray<FString>& OutNames)
{
	for (int32 Index = 0; Index < Count; ++Index) { OutNames.Add(FString::Printf(TEXT("Name%d"), Index)); }
}

FVector UReflectionFixtureLibrary::ScaleVector(const FVector& Value, double Factor, FRotator Rotation, FName Tag, UObject* Context, EFixtureColor Color, bool bFlag, FVector2D Size)
{
	return Value * Factor;
}

TMap<FString, int32> UReflectionFixtureLibrary::CountWords(const TArray<FString>& Words, TSet<FString>& OutUnique, TSubclassOf<UReflectionFixtureBase> FixtureClass)
{
	TMap<FString, int32> Counts;
	for (const FString& Word : Words)
	{
		Counts.FindOrAdd(Word) += 1;
		OutUnique.Add(Word);
	}
	return Counts;
}
