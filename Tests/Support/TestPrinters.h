#pragma once
#include "CoreMinimal.h"
#include <ostream>

// How GoogleTest prints the engine's strings and names in its failure messages.
inline void PrintTo(const FString& Text, std::ostream* Stream) { *Stream << '"' << Text.ToStd() << '"'; }
inline void PrintTo(const FName& Name, std::ostream* Stream) { *Stream << "FName(" << Name.ToString().ToStd() << ')'; }
