#pragma once
#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include <string_view>

// The engine's view of text that it does not own: valid only while that text lives.
class CORE_API FStringView
{
public:
	FStringView() = default;
	FStringView(const TCHAR* InData, int32 InLen) : Data(InData, (size_t)InLen) {}
	FStringView(const FString& Text) : Data(Text.View()) {}
	FStringView(std::string_view Text) : Data(Text) {}

	const TCHAR* GetData() const { return Data.data(); }
	int32 Len() const { return (int32)Data.size(); }
	bool IsEmpty() const { return Data.empty(); }
	const TCHAR& operator[](int32 Index) const { check(Index >= 0 && Index < Len()); return Data[(size_t)Index]; }
	// The text as a standard view, as FString::View gives it.
	std::string_view View() const { return Data; }

private:
	std::string_view Data;
};
