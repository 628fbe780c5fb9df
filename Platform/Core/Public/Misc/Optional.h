#pragma once
#include "CoreTypes.h"
#include <optional>

// Marks an optional as holding no value: TOptional<float> Value = NullOpt.
struct CORE_API FNullOpt
{
	explicit constexpr FNullOpt(int) {}
};
inline constexpr FNullOpt NullOpt{ 0 };

// A value that may be missing, as the engine's TOptional.
template <typename OptionalType>
class TOptional
{
public:
	typedef OptionalType ElementType;

	TOptional() = default;
	TOptional(FNullOpt) {}
	TOptional(const OptionalType& InValue) : Value(InValue) {}
	TOptional(OptionalType&& InValue) : Value(std::move(InValue)) {}

	TOptional& operator=(const OptionalType& InValue) { Value = InValue; return *this; }
	TOptional& operator=(OptionalType&& InValue) { Value = std::move(InValue); return *this; }

	template <typename... ArgTypes>
	OptionalType& Emplace(ArgTypes&&... Args) { return Value.emplace(std::forward<ArgTypes>(Args)...); }
	void Reset() { Value.reset(); }

	bool IsSet() const { return Value.has_value(); }
	explicit operator bool() const { return Value.has_value(); }

	const OptionalType& GetValue() const { check(IsSet()); return *Value; }
	OptionalType& GetValue() { check(IsSet()); return *Value; }
	const OptionalType& Get(const OptionalType& DefaultValue) const { return IsSet() ? *Value : DefaultValue; }
	const OptionalType* GetPtrOrNull() const { return IsSet() ? &*Value : nullptr; }
	OptionalType* GetPtrOrNull() { return IsSet() ? &*Value : nullptr; }

	const OptionalType* operator->() const { return &GetValue(); }
	OptionalType* operator->() { return &GetValue(); }

	bool operator==(const TOptional& Other) const { return Value == Other.Value; }
	bool operator!=(const TOptional& Other) const { return !(*this == Other); }

private:
	std::optional<OptionalType> Value;
};
