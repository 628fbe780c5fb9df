#pragma once
#include "CoreTypes.h"
#include <vector>

// An array whose count may pass 32 bits, for data such as pictures that can be that large.
template <typename T>
class TArray64
{
public:
	int64 Num() const { return (int64)Items.size(); }
	bool IsEmpty() const { return Items.empty(); }
	T* GetData() { return Items.data(); }
	const T* GetData() const { return Items.data(); }
	void SetNumUninitialized(int64 Count) { Items.resize((size_t)Count); }
	void Empty() { Items.clear(); Items.shrink_to_fit(); }
	auto begin() { return Items.begin(); }
	auto end() { return Items.end(); }
	auto begin() const { return Items.begin(); }
	auto end() const { return Items.end(); }

private:
	std::vector<T> Items;
};
