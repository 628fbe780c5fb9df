#include "Engine/Engine.h"

UEngine* GEngine = nullptr;
