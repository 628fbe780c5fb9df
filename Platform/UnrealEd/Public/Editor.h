#pragma once
#include "CoreMinimal.h"
#include "Editor/EditorEngine.h"

// The running editor's engine object; null until the editor has started.
extern UNREALED_API UEditorEngine* GEditor;
