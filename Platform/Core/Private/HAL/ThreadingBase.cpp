#include "CoreGlobals.h"
#include <thread>

bool GIsPlayInEditorWorld = false;

namespace
{
	// The engine starts on the thread that loads this library: that thread is the game thread.
	const std::thread::id GGameThreadId = std::this_thread::get_id();
}

bool IsInGameThread()
{
	return std::this_thread::get_id() == GGameThreadId;
}
