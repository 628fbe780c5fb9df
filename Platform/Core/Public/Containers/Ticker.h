#pragma once
#include "Delegates/Delegate.h"

DECLARE_DELEGATE_RetVal_OneParam(bool, FTickerDelegate, float);

// Tickers run on the virtual clock: a ticker whose delegate returns false is removed.
class CORE_API FTSTicker
{
public:
	struct FElement
	{
		double FireTime = 0.0;
		float Delay = 0.0f;
		FTickerDelegate Delegate;
		bool bRemoved = false;
	};
	typedef TSharedPtr<FElement> FDelegateHandle;

	static FTSTicker& GetCoreTicker();

	FDelegateHandle AddTicker(const FTickerDelegate& Delegate, float InDelay = 0.0f);
	static void RemoveTicker(FDelegateHandle Handle);
	void Tick(float DeltaTime);
	int32 NumTickers() const { return Elements.Num(); }

private:
	TArray<FDelegateHandle> Elements;
	double CurrentTime = 0.0;
};
