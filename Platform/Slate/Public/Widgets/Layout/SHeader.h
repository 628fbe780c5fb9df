#pragma once
#include "Widgets/SBoxPanel.h"

// A title between two separator lines: a horizontal box of three slots (line, content, line).
class SLATE_API SHeader : public SHorizontalBox
{
public:
	SLATE_BEGIN_ARGS(SHeader)
		: _HAlign(HAlign_Left)
		{}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
	SLATE_END_ARGS()

	SHeader();
	void Construct(const FArguments& InArgs);
};
