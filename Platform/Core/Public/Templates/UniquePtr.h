#pragma once
#include <memory>
#include <utility>

// A single owner of a heap object.
template <typename T>
class TUniquePtr : public std::unique_ptr<T>
{
public:
	using std::unique_ptr<T>::unique_ptr;
	TUniquePtr() = default;
	TUniquePtr(std::unique_ptr<T>&& Other) : std::unique_ptr<T>(std::move(Other)) {}

	T* Get() const { return this->get(); }
	bool IsValid() const { return this->get() != nullptr; }
	void Reset(T* NewPtr = nullptr) { this->reset(NewPtr); }
};

template <typename T, typename... ArgTypes> TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
	return TUniquePtr<T>(std::make_unique<T>(std::forward<ArgTypes>(Args)...));
}
