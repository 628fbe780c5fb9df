#include "Framework/MultiBox/SMultiBoxWidget.h"

void SMultiBoxWidget::SetMenu(const FMenuBuilder& InMenu, int32 InMaxHeight)
{
	Menu = MakeShared<FMenuBuilder>(InMenu);
	MaxHeight = InMaxHeight;
}
