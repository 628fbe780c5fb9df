#pragma once

// An object reference member written as TObjectPtr<T>: a plain pointer in the stand-in.
template <typename T> using TObjectPtr = T*;
