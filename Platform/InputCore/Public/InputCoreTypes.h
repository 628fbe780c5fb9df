#pragma once
#include "CoreMinimal.h"

// A key or mouse button, named as the engine names it ("LeftMouseButton", "Enter" ...).
struct INPUTCORE_API FKey
{
	FKey() = default;
	FKey(const FName InName) : KeyName(InName) {}
	FKey(const TCHAR* InName) : KeyName(InName) {}

	bool IsValid() const { return !KeyName.IsNone(); }
	FName GetFName() const { return KeyName; }
	FString ToString() const { return KeyName.ToString(); }
	FText GetDisplayName() const { return FText::FromName(KeyName); }
	bool IsMouseButton() const;

	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
	bool operator!=(const FKey& Other) const { return !(*this == Other); }

private:
	FName KeyName;
};

inline uint32 GetTypeHash(const FKey& Key) { return GetTypeHash(Key.GetFName()); }

// The letter, digit and function keys, each named as its constant.
#define INPUTCORE_KEYBOARD_KEYS(Key) \
	Key(A) Key(B) Key(C) Key(D) Key(E) Key(F) Key(G) Key(H) Key(I) Key(J) Key(K) Key(L) Key(M) \
	Key(N) Key(O) Key(P) Key(Q) Key(R) Key(S) Key(T) Key(U) Key(V) Key(W) Key(X) Key(Y) Key(Z) \
	Key(Zero) Key(One) Key(Two) Key(Three) Key(Four) Key(Five) Key(Six) Key(Seven) Key(Eight) Key(Nine) \
	Key(F1) Key(F2) Key(F3) Key(F4) Key(F5) Key(F6) Key(F7) Key(F8) Key(F9) Key(F10) Key(F11) Key(F12)

// The keys that the stand-in's input events use.
struct INPUTCORE_API EKeys
{
#define INPUTCORE_DECLARE_KEY(Name) static const FKey Name;
	INPUTCORE_KEYBOARD_KEYS(INPUTCORE_DECLARE_KEY)
#undef INPUTCORE_DECLARE_KEY

	// Every key the input system knows, the invalid key left out.
	static void GetAllKeys(TArray<FKey>& OutKeys);

	static const FKey Invalid;

	static const FKey LeftMouseButton;
	static const FKey RightMouseButton;
	static const FKey MiddleMouseButton;
	static const FKey ThumbMouseButton;
	static const FKey ThumbMouseButton2;
	static const FKey MouseWheelAxis;

	static const FKey BackSpace;
	static const FKey Tab;
	static const FKey Enter;
	static const FKey Escape;
	static const FKey SpaceBar;
	static const FKey Delete;
	static const FKey Home;
	static const FKey End;
	static const FKey Left;
	static const FKey Up;
	static const FKey Right;
	static const FKey Down;
	static const FKey LeftShift;
	static const FKey RightShift;
	static const FKey LeftControl;
	static const FKey RightControl;
	static const FKey LeftAlt;
	static const FKey RightAlt;
};
