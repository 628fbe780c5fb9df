#pragma once
#include "CoreMinimal.h"
#include "Editor/EditorEngine.h"

// The running editor's engine object; null until the editor has started.
extern UEditorEngine* GEditor;
