#pragma once
#include "CoreMinimal.h"

class FSlateStyleSet;

// The name of the editor's style set, which the stand-in makes as the application style.
extern const TCHAR* const EditorStyleSetName;

// Brushes, fonts and widget styles that both the core style and the editor style hold.
void AddBaseStyleContent(FSlateStyleSet& Style);

// The stand-in's editor style set: the base content plus the editor's own entries.
TSharedRef<FSlateStyleSet> CreateStandInEditorStyle();
