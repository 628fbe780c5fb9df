/*
 * Records every log line written while the object is registered with the global log, in arrival
 * order, in Lines. The queries scan that list and match category, verbosity and whole text exactly
 * and case-sensitively.
 */
#pragma once
#include "CoreMinimal.h"

// Captures every log line while it lives, for assertions on (category, verbosity, text).
class FTestLogCapture : public FOutputDevice
{
public:
	struct FLine
	{
		FString Category;
		ELogVerbosity::Type Verbosity;
		FString Text;
	};

	FTestLogCapture() { GLog->AddOutputDevice(this); }
	// If GLog is already null when the object is destroyed, removal is skipped.
	virtual ~FTestLogCapture() override { if (GLog) { GLog->RemoveOutputDevice(this); } }

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		// The category name and text are stored as owned strings, so each record outlives the
		// call.
		Lines.Add({ Category.ToString(), Verbosity, FString(V) });
	}
	using FOutputDevice::Serialize;

	bool Contains(const TCHAR* Category, ELogVerbosity::Type Verbosity, const FString& Text) const
	{
		return Count(Category, Verbosity, Text) > 0;
	}

	int32 Count(const TCHAR* Category, ELogVerbosity::Type Verbosity, const FString& Text) const
	{
		int32 Found = 0;
		for (const FLine& Line : Lines)
		{
			// A line counts only when all three match; a text that merely contains the searched
			// text does not.
			if (Line.Category.Equals(Category) && Line.Verbosity == Verbosity && Line.Text.Equals(Text)) { ++Found; }
		}
		return Found;
	}

	// The texts of the category's lines of that verbosity, in order.
	TArray<FString> Texts(const TCHAR* Category, ELogVerbosity::Type Verbosity) const
	{
		TArray<FString> Found;
		for (const FLine& Line : Lines)
		{
			if (Line.Category.Equals(Category) && Line.Verbosity == Verbosity) { Found.Add(Line.Text); }
		}
		return Found;
	}

	int32 CountInCategory(const TCHAR* Category) const
	{
		int32 Found = 0;
		for (const FLine& Line : Lines) { if (Line.Category.Equals(Category)) { ++Found; } }
		return Found;
	}

	TArray<FLine> Lines;
};
