/*
 * Tests shared and weak pointers, single-cast and multicast delegates, and TAttribute. FCounter is
 * the shared-pointer target that delegates bind to, and TSharedFromThis lets it hand out
 * references that share its owner's count. The tests check that SP bindings hold their object only
 * weakly, that payloads follow the call arguments, that handles identify bindings, and that a
 * broadcast copes with bindings removed or added, or with the delegate destroyed while it runs.
 */
#include "CoreTestHelpers.h"
#include <memory>

namespace
{
	class FCounter : public TSharedFromThis<FCounter>
	{
	public:
		void Add(int32 Amount) { Total += Amount; }
		// Payload is filled from a bound value: bound with 10 and called with 2, it adds 20.
		void AddWithPayload(int32 Amount, int32 Payload) { Total += Amount * Payload; }
		int32 Get() const { return Total; }
		// SharedThis works only while a shared pointer owns the object; the reference it returns
		// shares that owner's count.
		TSharedRef<FCounter> Self() { return SharedThis(this); }

		int32 Total = 0;
	};

	class FDerivedCounter : public FCounter
	{
	public:
		TSharedRef<FDerivedCounter> SelfAsDerived() { return SharedThis(this); }
		int32 Extra = 7;
	};

	DECLARE_DELEGATE_OneParam(FOnAmount, int32);
	DECLARE_DELEGATE_RetVal_OneParam(int32, FOnTransform, int32);
	DECLARE_MULTICAST_DELEGATE_OneParam(FOnAmountMulticast, int32);
}

TEST(SharedPointerTest, CountsOwnersAndPinsOnlyLiveObjects)
{
	TSharedRef<FCounter> Ref = MakeShared<FCounter>();
	TSharedPtr<FCounter> Ptr = Ref;
	// Ref and Ptr are the two owners; the weak pointer below leaves the count at 2.
	EXPECT_EQ(Ptr.GetSharedReferenceCount(), 2);
	TWeakPtr<FCounter> Weak = Ref;
	EXPECT_EQ(Ptr.GetSharedReferenceCount(), 2);
	ASSERT_TRUE(Weak.IsValid());
	EXPECT_EQ(Weak.Pin().Get(), Ref.Get());

	TSharedPtr<FCounter> Null;
	EXPECT_FALSE(Null.IsValid());
	EXPECT_FALSE(static_cast<bool>(Null));

	Ptr.Reset();
	EXPECT_FALSE(Ptr.IsValid());
	EXPECT_TRUE(Weak.IsValid());
	{
		// Moving Ref here makes this the last owner, so the object is destroyed at the end of the
		// block.
		TSharedRef<FCounter> Dropped = MoveTemp(Ref);
	}
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_FALSE(Weak.Pin().IsValid());
	EXPECT_EQ(Weak.Pin().Get(), nullptr);
}

TEST(SharedPointerTest, SharedThisSharesTheOwningReference)
{
	TSharedPtr<FDerivedCounter> Owner = MakeShared<FDerivedCounter>();
	TSharedRef<FCounter> AsBase = Owner->Self();
	TSharedRef<FDerivedCounter> AsDerived = Owner->SelfAsDerived();
	EXPECT_EQ(AsBase.Get(), Owner.Get());
	EXPECT_EQ(AsDerived->Extra, 7);
	// Owner, AsBase and AsDerived make three owners of one object.
	EXPECT_EQ(Owner.GetSharedReferenceCount(), 3);
	EXPECT_TRUE(Owner->DoesSharedInstanceExist());

	TWeakPtr<FCounter> Weak = Owner->AsWeak();
	Owner.Reset();
	// AsBase and AsDerived still own the object after Owner resets, so the weak pointer stays
	// valid.
	EXPECT_TRUE(Weak.IsValid());
	EXPECT_EQ(StaticCastSharedRef<FDerivedCounter>(AsBase)->Extra, 7);
}

TEST(DelegateTest, BindSPDoesNothingOnceTheObjectIsGone)
{
	TSharedPtr<FCounter> Counter = MakeShared<FCounter>();
	FOnAmount OnAmount;
	EXPECT_FALSE(OnAmount.IsBound());
	EXPECT_FALSE(OnAmount.ExecuteIfBound(1));

	OnAmount.BindSP(Counter.ToSharedRef(), &FCounter::Add);
	EXPECT_TRUE(OnAmount.IsBound());
	EXPECT_TRUE(OnAmount.ExecuteIfBound(2));
	OnAmount.Execute(3);
	// 2 from ExecuteIfBound plus 3 from Execute.
	EXPECT_EQ(Counter->Get(), 5);

	// The delegate must not keep its object alive.
	TWeakPtr<FCounter> Weak = Counter;
	Counter.Reset();
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_FALSE(OnAmount.IsBound());
	EXPECT_FALSE(OnAmount.ExecuteIfBound(4));

	// Bound through the object's own pointer, as SP(this, ...) does inside a class.
	TSharedPtr<FCounter> ViaThis = MakeShared<FCounter>();
	FOnAmount FromThis = FOnAmount::CreateSP(ViaThis.Get(), &FCounter::Add);
	// CreateSP from a raw pointer finds the owner through TSharedFromThis and holds it only
	// weakly, so the count stays 1.
	EXPECT_EQ(ViaThis.GetSharedReferenceCount(), 1);
	EXPECT_TRUE(FromThis.ExecuteIfBound(6));
	EXPECT_EQ(ViaThis->Get(), 6);
	ViaThis.Reset();
	EXPECT_FALSE(FromThis.ExecuteIfBound(6));

	TSharedPtr<FCounter> Other = MakeShared<FCounter>();
	int32 LambdaCalls = 0;
	// The lambda runs only while Other's object is alive.
	FOnAmount Guarded = FOnAmount::CreateSPLambda(Other, [&LambdaCalls](int32) { ++LambdaCalls; });
	EXPECT_TRUE(Guarded.ExecuteIfBound(1));
	Other.Reset();
	EXPECT_FALSE(Guarded.ExecuteIfBound(1));
	EXPECT_EQ(LambdaCalls, 1);
}

TEST(DelegateTest, PayloadsFollowTheCallArguments)
{
	TSharedRef<FCounter> Counter = MakeShared<FCounter>();
	FOnAmount BySP = FOnAmount::CreateSP(Counter, &FCounter::AddWithPayload, 10);
	BySP.Execute(2);
	EXPECT_EQ(Counter->Get(), 20);

	FOnAmount ByRaw = FOnAmount::CreateRaw(Counter.Get(), &FCounter::AddWithPayload, 100);
	ByRaw.Execute(1);
	// The earlier 20 plus 1 times 100.
	EXPECT_EQ(Counter->Get(), 120);

	FString Seen;
	// The payloads tag and 3 follow the call's int, so Execute(5) gives 5 times 3 and the text
	// tag:15.
	FOnAmount ByLambda = FOnAmount::CreateLambda([&Seen](int32 Amount, FString Tag, int32 Factor) { Seen = FString::Printf(TEXT("%s:%d"), *Tag, Amount * Factor); },
		FString(TEXT("tag")), 3);
	ByLambda.Execute(5);
	EXPECT_EQ(Seen.ToStd(), "tag:15");

	FOnTransform Transform = FOnTransform::CreateLambda([](int32 Value, int32 Offset) { return Value + Offset; }, 40);
	EXPECT_EQ(Transform.Execute(2), 42);
	Transform.Unbind();
	EXPECT_FALSE(Transform.IsBound());
}

TEST(DelegateTest, EachBindingHasItsOwnHandleThatCopiesShareSoThatAListCanDropIt)
{
	TSharedRef<FCounter> Counter = MakeShared<FCounter>();
	TArray<FOnAmount> Delegates = { FOnAmount::CreateLambda([](int32) {}), FOnAmount::CreateRaw(Counter.Get(), &FCounter::AddWithPayload, 1),
		FOnAmount::CreateSP(Counter, &FCounter::AddWithPayload, 2) };
	EXPECT_TRUE(Delegates[0].GetHandle().IsValid());
	EXPECT_NE(Delegates[0].GetHandle(), Delegates[1].GetHandle());
	EXPECT_NE(Delegates[1].GetHandle(), Delegates[2].GetHandle());
	// Copies share the handle, so the handle kept before copying removes exactly one entry from
	// the list.
	const FDelegateHandle Kept = Delegates.Last().GetHandle();
	const FOnAmount Copy = Delegates.Last();
	EXPECT_EQ(Copy.GetHandle(), Kept);
	EXPECT_EQ(Delegates.RemoveAll([&Kept](const FOnAmount& Delegate) { return Delegate.GetHandle() == Kept; }), 1);
	EXPECT_EQ(Delegates.Num(), 2);

	FOnAmount Rebound = Copy;
	Rebound.Unbind();
	// Unbind clears the handle, and a new bind gets a new one.
	EXPECT_FALSE(Rebound.GetHandle().IsValid());
	Rebound.BindLambda([](int32) {});
	EXPECT_NE(Rebound.GetHandle(), Kept);
}

TEST(MulticastDelegateTest, HandlesAddAndRemoveBindings)
{
	FOnAmountMulticast Event;
	EXPECT_FALSE(Event.IsBound());
	std::vector<std::string> Calls;
	const FDelegateHandle First = Event.AddLambda([&Calls](int32 Value) { Calls.push_back("first " + std::to_string(Value)); });
	const FDelegateHandle Second = Event.AddLambda([&Calls](int32 Value) { Calls.push_back("second " + std::to_string(Value)); });
	EXPECT_TRUE(First.IsValid());
	EXPECT_NE(First, Second);
	EXPECT_TRUE(Event.IsBound());

	Event.Broadcast(1);
	EXPECT_EQ(Calls, (std::vector<std::string>{ "first 1", "second 1" }));

	EXPECT_TRUE(Event.Remove(First));
	EXPECT_FALSE(Event.Remove(First));
	// A default handle is invalid and removes nothing.
	EXPECT_FALSE(Event.Remove(FDelegateHandle()));
	Calls.clear();
	Event.Broadcast(2);
	EXPECT_EQ(Calls, (std::vector<std::string>{ "second 2" }));

	Event.Clear();
	EXPECT_FALSE(Event.IsBound());
	Calls.clear();
	Event.Broadcast(3);
	EXPECT_TRUE(Calls.empty());
}

TEST(MulticastDelegateTest, SkipsSPBindingsWhoseObjectIsGone)
{
	FOnAmountMulticast Event;
	TSharedPtr<FCounter> Counter = MakeShared<FCounter>();
	Event.AddSP(Counter.ToSharedRef(), &FCounter::Add);
	Event.Broadcast(4);
	EXPECT_EQ(Counter->Get(), 4);
	Counter.Reset();
	// IsBound is false once the only binding's object is gone, and the broadcast after it calls
	// nothing.
	EXPECT_FALSE(Event.IsBound());
	Event.Broadcast(4);
}

TEST(MulticastDelegateTest, BindingRemovedDuringBroadcastIsNotCalled)
{
	FOnAmountMulticast Event;
	std::vector<std::string> Calls;
	FDelegateHandle Victim;
	Event.AddLambda([&](int32) { Calls.push_back("remover"); Event.Remove(Victim); });
	Victim = Event.AddLambda([&](int32) { Calls.push_back("victim"); });
	Event.AddLambda([&](int32) { Calls.push_back("adder"); Event.AddLambda([&](int32) { Calls.push_back("added"); }); });

	Event.Broadcast(0);
	// The remover drops victim before its turn, so victim is skipped; the binding added during the
	// first broadcast runs only from the next one.
	EXPECT_EQ(Calls, (std::vector<std::string>{ "remover", "adder" }));
	Calls.clear();
	Event.Broadcast(0);
	EXPECT_EQ(Calls, (std::vector<std::string>{ "remover", "adder", "added" }));
}

TEST(MulticastDelegateTest, DestroyingTheDelegateDuringItsBroadcastIsSafe)
{
	auto Event = std::make_unique<FOnAmountMulticast>();
	std::vector<std::string> Calls;
	Event->AddLambda([&](int32) { Calls.push_back("destroyer"); Event.reset(); });
	Event->AddLambda([&](int32) { Calls.push_back("after"); });
	// Raw keeps the address for the call because the first binding resets Event during it; no
	// binding runs after the delegate is destroyed.
	FOnAmountMulticast* Raw = Event.get();
	Raw->Broadcast(0);
	EXPECT_EQ(Event, nullptr);
	EXPECT_EQ(Calls, (std::vector<std::string>{ "destroyer" }));
}

TEST(AttributeTest, HoldsAValueOrReadsItsGetterAtEachGet)
{
	TAttribute<int32> Unset;
	EXPECT_FALSE(Unset.IsSet());
	// Get with an argument returns that argument when nothing is set; a set value ignores it.
	EXPECT_EQ(Unset.Get(9), 9);

	TAttribute<int32> Fixed(5);
	EXPECT_TRUE(Fixed.IsSet());
	EXPECT_FALSE(Fixed.IsBound());
	EXPECT_EQ(Fixed.Get(), 5);
	EXPECT_EQ(Fixed.Get(9), 5);

	int32 Source = 1;
	TAttribute<int32> Bound = TAttribute<int32>::CreateLambda([&Source]() { return Source * 10; });
	EXPECT_TRUE(Bound.IsBound());
	EXPECT_EQ(Bound.Get(), 10);
	Source = 2;
	EXPECT_EQ(Bound.Get(), 20);
	// Set replaces the getter with a fixed value, so later changes to Source are not seen.
	Bound.Set(3);
	EXPECT_FALSE(Bound.IsBound());
	Source = 4;
	EXPECT_EQ(Bound.Get(), 3);

	TSharedPtr<FCounter> Counter = MakeShared<FCounter>();
	Counter->Total = 8;
	TAttribute<int32> FromObject = TAttribute<int32>::Create(TAttribute<int32>::FGetter::CreateSP(Counter.ToSharedRef(), &FCounter::Get));
	EXPECT_EQ(FromObject.Get(), 8);

	TAttribute<FString> Text(TEXT("label"));
	EXPECT_EQ(Text.Get().ToStd(), "label");
}
