#pragma once

class UUnrealEdEngine;

// The running editor's engine object as the editor's own engine class; null outside the editor.
extern UNREALED_API UUnrealEdEngine* GUnrealEd;
