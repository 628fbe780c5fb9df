#pragma once
#include "CoreMinimal.h"

// A size in slate units that may be left unspecified (SBox overrides and the like).
struct SLATECORE_API FOptionalSize
{
	FOptionalSize() = default;
	FOptionalSize(const float SpecifiedSize) : Size(SpecifiedSize) {}

	bool IsSet() const { return Size != Unspecified; }
	float Get() const { return Size; }

	bool operator==(const FOptionalSize& Other) const { return Size == Other.Size; }
	bool operator!=(const FOptionalSize& Other) const { return Size != Other.Size; }

private:
	static constexpr float Unspecified = -1.0f;
	float Size = Unspecified;
};

// How a box slot takes space along its box: as much as its content asks for (auto), or a
// share of what is left (stretch, with a coefficient).
struct SLATECORE_API FSizeParam
{
	enum ESizeRule
	{
		SizeRule_Auto,
		SizeRule_Stretch,
	};

	ESizeRule SizeRule;
	TAttribute<float> Value;

protected:
	FSizeParam(ESizeRule InSizeRule, const TAttribute<float>& InValue) : SizeRule(InSizeRule), Value(InValue) {}
};

struct SLATECORE_API FAuto : public FSizeParam
{
	FAuto() : FSizeParam(SizeRule_Auto, 0.0f) {}
};

struct SLATECORE_API FStretch : public FSizeParam
{
	FStretch(const TAttribute<float>& StretchAmount) : FSizeParam(SizeRule_Stretch, StretchAmount) {}
	FStretch() : FSizeParam(SizeRule_Stretch, 1.0f) {}
};
