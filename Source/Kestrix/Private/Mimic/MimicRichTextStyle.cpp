#include "Mimic/MimicRichTextStyle.h"

// Filled in together with the rich-text widgets; start-up and shut-down already call these in order.
void FMimicRichTextStyle::Initialize()
{
}

void FMimicRichTextStyle::Shutdown()
{
}

void FMimicRichTextStyle::ReloadTextures()
{
}
