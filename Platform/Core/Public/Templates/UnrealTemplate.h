/*
 * Engine names for the standard move, forward and swap helpers.
 */
#pragma once
#include <utility>
#include <type_traits>
template <typename T> constexpr std::remove_reference_t<T>&& MoveTemp(T&& Value) { return static_cast<std::remove_reference_t<T>&&>(Value); }
template <typename T> constexpr T CopyTemp(const T& Value) { return Value; }
template <typename T> constexpr T&& Forward(std::remove_reference_t<T>& Value) { return static_cast<T&&>(Value); }
template <typename T> inline void Swap(T& A, T& B) { std::swap(A, B); }
/* Only a real array binds to T (&)[N], so the count is known at compile time and a pointer
   argument does not compile. */
template <typename T, size_t N> constexpr size_t UE_ARRAY_COUNT_HELPER(T (&)[N]) { return N; }
#define UE_ARRAY_COUNT(Array) UE_ARRAY_COUNT_HELPER(Array)
