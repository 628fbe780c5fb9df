#pragma once
#include "CoreMinimal.h"

class SWidget;

// A tool tip: a widget shown while the pointer rests on its owner.
class SLATECORE_API IToolTip
{
public:
	virtual ~IToolTip() = default;

	virtual TSharedRef<SWidget> AsWidget() = 0;
	virtual TSharedRef<SWidget> GetContentWidget() = 0;
	virtual void SetContentWidget(const TSharedRef<SWidget>& InContentWidget) = 0;
	virtual bool IsEmpty() const = 0;
	virtual bool IsInteractive() const { return false; }
	virtual void OnOpening() {}
	virtual void OnClosed() {}
};
