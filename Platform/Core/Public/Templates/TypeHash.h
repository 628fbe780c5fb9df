/*
 * Hash functions for the engine's containers. GetTypeHash overloads for built-in types are picked
 * by overload resolution, HashCombine merges two hashes, and FTypeHasher adapts GetTypeHash to the
 * standard hasher interface.
 */
#pragma once
#include "CoreTypes.h"
#include <type_traits>
#include <functional>

// Mixes B with shifted copies of A, so the order of the arguments matters. For example,
// HashCombine(0, 0) is 0x9e3779b9.
inline uint32 HashCombine(uint32 A, uint32 B) { return A ^ (B + 0x9e3779b9 + (A << 6) + (A >> 2)); }
inline uint32 GetTypeHash(int32 Value) { return (uint32)Value; }
inline uint32 GetTypeHash(uint32 Value) { return Value; }
// Folds the high half into the low half: 0x100000001 gives 1 ^ 1 = 0.
inline uint32 GetTypeHash(int64 Value) { return (uint32)Value ^ (uint32)(Value >> 32); }
inline uint32 GetTypeHash(uint64 Value) { return (uint32)Value ^ (uint32)(Value >> 32); }
// The sign extends: -1 gives 0xFFFFFFFF.
inline uint32 GetTypeHash(int8 Value) { return (uint32)Value; }
inline uint32 GetTypeHash(uint8 Value) { return (uint32)Value; }
inline uint32 GetTypeHash(int16 Value) { return (uint32)Value; }
inline uint32 GetTypeHash(uint16 Value) { return (uint32)Value; }
inline uint32 GetTypeHash(bool Value) { return (uint32)Value; }
// std::hash gives equal hashes for values that compare equal, so 0.0f and -0.0f hash alike. The
// result is narrowed to 32 bits.
inline uint32 GetTypeHash(float Value) { return (uint32)std::hash<float>()(Value); }
inline uint32 GetTypeHash(double Value) { return (uint32)std::hash<double>()(Value); }
inline uint32 GetTypeHash(const void* Value) { return (uint32)std::hash<const void*>()(Value); }
template <typename TEnum, typename = std::enable_if_t<std::is_enum_v<TEnum>>>
inline uint32 GetTypeHash(TEnum Value) { return (uint32)(std::underlying_type_t<TEnum>)Value; }

// Hasher used by the ordered containers: GetTypeHash found by lookup.
struct CORE_API FTypeHasher
{
	template <typename T> size_t operator()(const T& Value) const { return GetTypeHash(Value); }
	// Pointer arguments prefer this overload and hash by address, not by what they point at.
	template <typename T> size_t operator()(T* Value) const { return GetTypeHash((const void*)Value); }
};
