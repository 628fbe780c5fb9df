#pragma once
#include <functional>

// Callable wrappers: TFunction owns its callable; TFunctionRef is passed down a call.
template <typename FuncType> using TFunction = std::function<FuncType>;
template <typename FuncType> using TFunctionRef = std::function<FuncType>;
