#pragma once
#include "Windows/WindowsPlatformApplicationMisc.h"
