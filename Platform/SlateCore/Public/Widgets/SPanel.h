#pragma once
#include "Widgets/SWidget.h"

// A widget that arranges any number of children in slots of its own kind.
class SLATECORE_API SPanel : public SWidget
{
public:
	virtual FChildren* GetChildren() override = 0;
};
