#pragma once
// What the UnrealEd module exports to other modules.
#ifndef UNREALED_API
#define UNREALED_API
#endif
