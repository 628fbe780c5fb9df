#pragma once
#include "CoreMinimal.h"

class IMaterialEditor;
class UObject;

// The material editor the editor has open on the asset, brought to the front when asked; null
// when none is open (or the editor has not started).
IMaterialEditor* FindOpenMaterialEditor(UObject* Asset, bool bFocusIfOpen);
