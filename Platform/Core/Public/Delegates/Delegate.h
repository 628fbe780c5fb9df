/*
 * Provides single-cast and multicast delegates built on std::function. The Create factories of
 * TDelegate wrap a lambda, free function, raw object method or shared-pointer method, pass stored
 * payload values after the call's arguments, and stamp a new FDelegateHandle; each Bind method
 * assigns the result of the matching factory. TMulticastDelegate keeps each added TDelegate in a
 * heap FBinding with its own handle and a removed flag. Remove, Clear and the destructor set that
 * flag, so a Broadcast already walking a snapshot skips the binding. The DECLARE macros only
 * typedef these templates for given signatures.
 */
#pragma once
#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Templates/SharedPointer.h"
#include <functional>

// Identifies one binding of a multicast delegate so that it can be removed again.
class CORE_API FDelegateHandle
{
public:
	// The tag selects the constructor that generates an ID; a default handle keeps ID 0, which
	// IsValid treats as no binding.
	enum EGenerateNewHandleType { GenerateNewHandle };
	FDelegateHandle() = default;
	explicit FDelegateHandle(EGenerateNewHandleType);
	bool IsValid() const { return ID != 0; }
	void Reset() { ID = 0; }
	bool operator==(const FDelegateHandle& Other) const { return ID == Other.ID; }
	bool operator!=(const FDelegateHandle& Other) const { return ID != Other.ID; }
	uint64 GetID() const { return ID; }

private:
	uint64 ID = 0;
};
// Handles hash as their uint64 IDs, so handles that compare equal also hash equal.
inline uint32 GetTypeHash(const FDelegateHandle& Handle) { return GetTypeHash(Handle.GetID()); }

// Only the function-signature form R(Params...) is specialized, so any other argument fails to
// compile.
template <typename Signature> class TDelegate;

// A single-cast delegate. Bindings made through a shared pointer (BindSP) do nothing once
// their object is gone; payload values follow the call's arguments. Every binding gets a new
// handle, which copies of the delegate share, so that a list of delegates can drop one again.
template <typename RetType, typename... ParamTypes>
class TDelegate<RetType(ParamTypes...)>
{
public:
	using FFunction = std::function<RetType(ParamTypes...)>;

	TDelegate() = default;
	// Lets nullptr be passed or assigned as an unbound delegate.
	TDelegate(std::nullptr_t) {}

	template <typename FunctorType, typename... PayloadTypes>
	static TDelegate CreateLambda(FunctorType&& Functor, PayloadTypes... Payload)
	{
		TDelegate Result;
		// Payload values are moved once into the capture and passed as lvalues after Args on every
		// call. With signature void(float), CreateLambda(F, 7) runs F(Dt, 7). The lambda is
		// mutable so the functor and payloads may change between calls.
		Result.Function = [Functor = std::forward<FunctorType>(Functor), ... Payload = std::move(Payload)](ParamTypes... Args) mutable -> RetType
		{ return Functor(std::forward<ParamTypes>(Args)..., Payload...); };
		Result.Handle = FDelegateHandle(FDelegateHandle::GenerateNewHandle);
		return Result;
	}
	template <typename FunctorType, typename... PayloadTypes>
	static TDelegate CreateStatic(FunctorType Function, PayloadTypes... Payload) { return CreateLambda(Function, std::move(Payload)...); }
	template <typename UserClass, typename MethodType, typename... PayloadTypes>
	static TDelegate CreateRaw(UserClass* Object, MethodType Method, PayloadTypes... Payload)
	{
		TDelegate Result;
		// Keeps the bare pointer and tracks no lifetime, so the caller must unbind before Object
		// is destroyed.
		Result.Function = [Object, Method, ... Payload = std::move(Payload)](ParamTypes... Args) mutable -> RetType
		{ return (Object->*Method)(std::forward<ParamTypes>(Args)..., Payload...); };
		Result.Handle = FDelegateHandle(FDelegateHandle::GenerateNewHandle);
		return Result;
	}
	template <typename UserClass, typename MethodType, typename... PayloadTypes>
	static TDelegate CreateSP(const std::shared_ptr<UserClass>& Object, MethodType Method, PayloadTypes... Payload)
	{
		TDelegate Result;
		// Holding a weak pointer keeps the delegate from extending the object's life.
		std::weak_ptr<UserClass> Weak = Object;
		Result.Function = [Weak, Method, ... Payload = std::move(Payload)](ParamTypes... Args) mutable -> RetType
		{
			// Locks on every call, because the object may be destroyed between calls.
			std::shared_ptr<UserClass> Pinned = Weak.lock();
			// When the object is gone, a void call does nothing and a default-constructible result
			// comes back value-initialized, so a bool delegate returns false. Any other return
			// type reaches check and asserts.
			if constexpr (std::is_void_v<RetType>) { if (Pinned) { ((*Pinned).*Method)(std::forward<ParamTypes>(Args)..., Payload...); } }
			else if constexpr (std::is_default_constructible_v<RetType>) { return Pinned ? ((*Pinned).*Method)(std::forward<ParamTypes>(Args)..., Payload...) : RetType(); }
			else { check(Pinned); return ((*Pinned).*Method)(std::forward<ParamTypes>(Args)..., Payload...); }
		};
		// Stores the owner as a type-erased weak pointer, so IsBound turns false once the object
		// dies even though Function is still set.
		Result.SetOwner(Weak);
		Result.Handle = FDelegateHandle(FDelegateHandle::GenerateNewHandle);
		return Result;
	}
	template <typename UserClass, typename MethodType, typename... PayloadTypes>
	static TDelegate CreateSP(UserClass* Object, MethodType Method, PayloadTypes... Payload)
	{
		// Object must supply AsShared; the binding then tracks the same owner as the
		// shared-pointer overload.
		return CreateSP(StaticCastSharedRef<UserClass>(Object->AsShared()), Method, std::move(Payload)...);
	}
	template <typename UserClass, typename FunctorType, typename... PayloadTypes>
	static TDelegate CreateSPLambda(const std::shared_ptr<UserClass>& Object, FunctorType&& Functor, PayloadTypes... Payload)
	{
		// The lambda never pins Object; the owner only gates IsBound, so once it dies Execute
		// asserts and ExecuteIfBound returns false.
		TDelegate Result = CreateLambda(std::forward<FunctorType>(Functor), std::move(Payload)...);
		std::weak_ptr<UserClass> Weak = Object;
		Result.SetOwner(Weak);
		return Result;
	}

	// Each Bind replaces the whole delegate, handle included, so a handle read before the call no
	// longer equals GetHandle().
	template <typename... ArgTypes> void BindLambda(ArgTypes&&... Args) { *this = CreateLambda(std::forward<ArgTypes>(Args)...); }
	template <typename... ArgTypes> void BindStatic(ArgTypes&&... Args) { *this = CreateStatic(std::forward<ArgTypes>(Args)...); }
	template <typename... ArgTypes> void BindRaw(ArgTypes&&... Args) { *this = CreateRaw(std::forward<ArgTypes>(Args)...); }
	template <typename... ArgTypes> void BindSP(ArgTypes&&... Args) { *this = CreateSP(std::forward<ArgTypes>(Args)...); }

	// Owner is checked only when bHasOwner is set, because a default weak pointer already counts
	// as expired.
	bool IsBound() const { return static_cast<bool>(Function) && (!bHasOwner || !Owner.expired()); }
	void Unbind() { Function = nullptr; Owner.reset(); bHasOwner = false; Handle.Reset(); }
	// The handle of the current binding; invalid while nothing is bound.
	FDelegateHandle GetHandle() const { return Handle; }
	RetType Execute(ParamTypes... Args) const { check(IsBound()); return Function(std::forward<ParamTypes>(Args)...); }
	// enable_if limits this to void return types; a delegate that returns a value needs IsBound
	// followed by Execute.
	template <typename R = RetType>
	std::enable_if_t<std::is_void_v<R>, bool> ExecuteIfBound(ParamTypes... Args) const
	{
		if (!IsBound()) { return false; }
		Function(std::forward<ParamTypes>(Args)...);
		return true;
	}

private:
	template <typename UserClass>
	void SetOwner(const std::weak_ptr<UserClass>& InOwner)
	{
		Owner = InOwner;
		bHasOwner = true;
	}

	FFunction Function;
	// The object of a shared-pointer binding, which binds nothing once the object is gone.
	std::weak_ptr<const void> Owner;
	// Without this flag, every binding that has no owner would look expired and unbound.
	bool bHasOwner = false;
	FDelegateHandle Handle;
};

// A multicast delegate: bindings run in the order they were added; each Add returns a handle.
// A binding removed while a broadcast runs (or the delegate itself destroyed) is not called.
template <typename Signature> class TMulticastDelegate;

template <typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
public:
	using FDelegate = TDelegate<void(ParamTypes...)>;

	TMulticastDelegate() = default;
	// Builds new FBinding objects carrying the same handles, so removing from a copy leaves the
	// original's list alone, yet either list accepts the same handle.
	TMulticastDelegate(const TMulticastDelegate& Other) { CopyBindings(Other); }
	TMulticastDelegate& operator=(const TMulticastDelegate& Other)
	{
		// The self-check matters because Clear would otherwise empty Other before copying it.
		if (this != &Other) { Clear(); CopyBindings(Other); }
		return *this;
	}
	// A running Broadcast's snapshot still holds the FBinding objects, so it can read the removed
	// flags set here.
	~TMulticastDelegate() { Clear(); }

	FDelegateHandle Add(const FDelegate& Delegate)
	{
		// Kept on the heap and shared so that a Broadcast snapshot and this list point at one
		// object, and a later bRemoved is seen by both.
		TSharedPtr<FBinding> Binding = MakeShared<FBinding>();
		// This handle is separate from the delegate's own handle, and Remove matches only this
		// one.
		Binding->Handle = FDelegateHandle(FDelegateHandle::GenerateNewHandle);
		Binding->Delegate = Delegate;
		Bindings.Add(Binding);
		return Binding->Handle;
	}
	template <typename... ArgTypes> FDelegateHandle AddLambda(ArgTypes&&... Args) { return Add(FDelegate::CreateLambda(std::forward<ArgTypes>(Args)...)); }
	template <typename... ArgTypes> FDelegateHandle AddStatic(ArgTypes&&... Args) { return Add(FDelegate::CreateStatic(std::forward<ArgTypes>(Args)...)); }
	template <typename... ArgTypes> FDelegateHandle AddRaw(ArgTypes&&... Args) { return Add(FDelegate::CreateRaw(std::forward<ArgTypes>(Args)...)); }
	template <typename... ArgTypes> FDelegateHandle AddSP(ArgTypes&&... Args) { return Add(FDelegate::CreateSP(std::forward<ArgTypes>(Args)...)); }

	bool Remove(FDelegateHandle Handle)
	{
		// Each match is flagged before it leaves the list, and the result is true when at least
		// one binding was removed.
		return Bindings.RemoveAll([Handle](const TSharedPtr<FBinding>& Binding)
		{
			if (Binding->Handle != Handle) { return false; }
			Binding->bRemoved = true;
			return true;
		}) > 0;
	}
	void Clear()
	{
		// Flags are set before Empty so that a Broadcast in progress skips every binding.
		for (const TSharedPtr<FBinding>& Binding : Bindings) { Binding->bRemoved = true; }
		Bindings.Empty();
	}
	// A shared-pointer binding whose object died does not count here, while NumBindings still
	// counts it.
	bool IsBound() const { return Bindings.ContainsByPredicate([](const TSharedPtr<FBinding>& Binding) { return Binding->Delegate.IsBound(); }); }
	int32 NumBindings() const { return Bindings.Num(); }

	// Runs over a snapshot, so a handler may add or remove bindings while it runs.
	void Broadcast(ParamTypes... Args) const
	{
		// Copying the shared pointers means a binding added by a handler first runs on the next
		// Broadcast.
		TArray<TSharedPtr<FBinding>> Snapshot = Bindings;
		for (const TSharedPtr<FBinding>& Binding : Snapshot)
		{
			// Args go to each binding as lvalues, never forwarded, so a later binding never
			// receives a value an earlier one moved from.
			if (!Binding->bRemoved) { Binding->Delegate.ExecuteIfBound(Args...); }
		}
	}

private:
	struct FBinding
	{
		FDelegateHandle Handle;
		FDelegate Delegate;
		bool bRemoved = false;
	};
	// Copies each FBinding by value into a new shared object: same handle, delegate and removed
	// flag.
	void CopyBindings(const TMulticastDelegate& Other)
	{
		for (const TSharedPtr<FBinding>& Binding : Other.Bindings) { Bindings.Add(MakeShared<FBinding>(*Binding)); }
	}
	TArray<TSharedPtr<FBinding>> Bindings;
};

#define DECLARE_DELEGATE(Name) typedef TDelegate<void()> Name;
// Takes __VA_ARGS__ so that a parameter type containing commas, such as a template with two
// arguments, stays one parameter.
#define DECLARE_DELEGATE_OneParam(Name, ...) typedef TDelegate<void(__VA_ARGS__)> Name;
#define DECLARE_DELEGATE_TwoParams(Name, P1, P2) typedef TDelegate<void(P1, P2)> Name;
#define DECLARE_DELEGATE_ThreeParams(Name, P1, P2, P3) typedef TDelegate<void(P1, P2, P3)> Name;
#define DECLARE_DELEGATE_FourParams(Name, P1, P2, P3, P4) typedef TDelegate<void(P1, P2, P3, P4)> Name;
#define DECLARE_DELEGATE_RetVal(R, Name) typedef TDelegate<R()> Name;
#define DECLARE_DELEGATE_RetVal_OneParam(R, Name, P1) typedef TDelegate<R(P1)> Name;
#define DECLARE_DELEGATE_RetVal_TwoParams(R, Name, P1, P2) typedef TDelegate<R(P1, P2)> Name;
#define DECLARE_DELEGATE_RetVal_ThreeParams(R, Name, P1, P2, P3) typedef TDelegate<R(P1, P2, P3)> Name;
#define DECLARE_DELEGATE_RetVal_FourParams(R, Name, P1, P2, P3, P4) typedef TDelegate<R(P1, P2, P3, P4)> Name;
#define DECLARE_MULTICAST_DELEGATE(Name) typedef TMulticastDelegate<void()> Name;
#define DECLARE_MULTICAST_DELEGATE_OneParam(Name, P1) typedef TMulticastDelegate<void(P1)> Name;
#define DECLARE_MULTICAST_DELEGATE_TwoParams(Name, P1, P2) typedef TMulticastDelegate<void(P1, P2)> Name;
#define DECLARE_MULTICAST_DELEGATE_ThreeParams(Name, P1, P2, P3) typedef TMulticastDelegate<void(P1, P2, P3)> Name;
#define DECLARE_EVENT(Owner, Name) typedef TMulticastDelegate<void()> Name;
#define DECLARE_EVENT_OneParam(Owner, Name, P1) typedef TMulticastDelegate<void(P1)> Name;
#define DECLARE_EVENT_TwoParams(Owner, Name, P1, P2) typedef TMulticastDelegate<void(P1, P2)> Name;

// FSimpleDelegate and FSimpleMulticastDelegate are the no-argument forms of the two delegate
// kinds.
DECLARE_DELEGATE(FSimpleDelegate)
DECLARE_MULTICAST_DELEGATE(FSimpleMulticastDelegate)
