#include "Mimic/MimicStyle.h"

// The icon set is built from the plug-in's Resources folder once the Slate style
// registry is in place; start-up and shut-down already call these in their order.
void FMimicStyle::Initialize()
{
}

void FMimicStyle::Shutdown()
{
}

void FMimicStyle::ReloadTextures()
{
}
