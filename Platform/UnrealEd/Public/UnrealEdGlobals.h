#pragma once

// What the UnrealEd module exports to other modules; the build may define it first.
#ifndef UNREALED_API
#define UNREALED_API
#endif

class UUnrealEdEngine;

// The running editor's engine object as the editor's own engine class; null outside the editor.
extern UNREALED_API UUnrealEdEngine* GUnrealEd;
