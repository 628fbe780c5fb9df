#pragma once
#include "UObject/WeakObjectPtr.h"
#include "UObject/ObjectMacros.h"

// A dynamic delegate binding: a reflected function, by name, on an object held weakly.
class COREUOBJECT_API FScriptDelegate
{
public:
	void BindUFunction(UObject* InObject, const FName& InFunctionName);
	// Bound to an object that is still alive and has the function.
	bool IsBound() const;
	void Unbind() { Object.Reset(); FunctionName = NAME_None; }
	UObject* GetUObject() const { return Object.Get(); }
	FName GetFunctionName() const { return FunctionName; }
	// Runs the bound function on a parameter buffer laid out by its signature; false when not bound.
	bool ProcessDelegate(void* Parameters) const;
	FString ToString() const;

	bool operator==(const FScriptDelegate& Other) const { return Object == Other.Object && FunctionName == Other.FunctionName; }
	bool operator!=(const FScriptDelegate& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FScriptDelegate& Delegate) { return HashCombine(GetTypeHash(Delegate.Object), GetTypeHash(Delegate.FunctionName)); }

private:
	FWeakObjectPtr Object;
	FName FunctionName;
};

// Dynamic delegate types. The header tool registers each signature and defines the wrapper that
// packs the arguments into the signature's parameter buffer.
#define DECLARE_DYNAMIC_DELEGATE(DelegateName) \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE) \
	class DelegateName : public FScriptDelegate \
	{ \
	public: \
		void Execute() const { DelegateName##_DelegateWrapper(*this); } \
		bool ExecuteIfBound() const { if (!IsBound()) { return false; } Execute(); return true; } \
	};
#define DECLARE_DYNAMIC_DELEGATE_OneParam(DelegateName, T1, P1) \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE) \
	class DelegateName : public FScriptDelegate \
	{ \
	public: \
		void Execute(T1 P1) const { DelegateName##_DelegateWrapper(*this, P1); } \
		bool ExecuteIfBound(T1 P1) const { if (!IsBound()) { return false; } Execute(P1); return true; } \
	};
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(DelegateName, T1, P1, T2, P2) \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE) \
	class DelegateName : public FScriptDelegate \
	{ \
	public: \
		void Execute(T1 P1, T2 P2) const { DelegateName##_DelegateWrapper(*this, P1, P2); } \
		bool ExecuteIfBound(T1 P1, T2 P2) const { if (!IsBound()) { return false; } Execute(P1, P2); return true; } \
	};
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(DelegateName, T1, P1, T2, P2, T3, P3) \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE) \
	class DelegateName : public FScriptDelegate \
	{ \
	public: \
		void Execute(T1 P1, T2 P2, T3 P3) const { DelegateName##_DelegateWrapper(*this, P1, P2, P3); } \
		bool ExecuteIfBound(T1 P1, T2 P2, T3 P3) const { if (!IsBound()) { return false; } Execute(P1, P2, P3); return true; } \
	};
