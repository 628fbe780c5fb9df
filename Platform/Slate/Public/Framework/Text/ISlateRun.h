#pragma once
#include "Framework/Text/IRun.h"

// A run that Slate draws. Headless: nothing is drawn, so it adds nothing to IRun.
class SLATE_API ISlateRun : public IRun
{
};
