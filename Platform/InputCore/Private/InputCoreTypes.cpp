/*
 * Defines each key constant of EKeys as an FKey holding its name as an FName, lists the constants
 * for GetAllKeys, and tells mouse buttons apart by comparing against the button constants. Keys
 * compare by name only, so any FKey built from the same text equals the constant.
 */
#include "InputCoreTypes.h"

// NAME_None makes this the one constant whose IsValid is false.
const FKey EKeys::Invalid(NAME_None);

const FKey EKeys::LeftMouseButton(TEXT("LeftMouseButton"));
const FKey EKeys::RightMouseButton(TEXT("RightMouseButton"));
const FKey EKeys::MiddleMouseButton(TEXT("MiddleMouseButton"));
const FKey EKeys::ThumbMouseButton(TEXT("ThumbMouseButton"));
const FKey EKeys::ThumbMouseButton2(TEXT("ThumbMouseButton2"));
const FKey EKeys::MouseWheelAxis(TEXT("MouseWheelAxis"));

const FKey EKeys::BackSpace(TEXT("BackSpace"));
const FKey EKeys::Tab(TEXT("Tab"));
const FKey EKeys::Enter(TEXT("Enter"));
const FKey EKeys::Escape(TEXT("Escape"));
const FKey EKeys::SpaceBar(TEXT("SpaceBar"));
const FKey EKeys::Delete(TEXT("Delete"));
const FKey EKeys::Home(TEXT("Home"));
const FKey EKeys::End(TEXT("End"));
const FKey EKeys::Left(TEXT("Left"));
const FKey EKeys::Up(TEXT("Up"));
const FKey EKeys::Right(TEXT("Right"));
const FKey EKeys::Down(TEXT("Down"));
const FKey EKeys::LeftShift(TEXT("LeftShift"));
const FKey EKeys::RightShift(TEXT("RightShift"));
const FKey EKeys::LeftControl(TEXT("LeftControl"));
const FKey EKeys::RightControl(TEXT("RightControl"));
const FKey EKeys::LeftAlt(TEXT("LeftAlt"));
const FKey EKeys::RightAlt(TEXT("RightAlt"));

// The name is the constant's own spelling stringized, so EKeys::F1 is the key "F1" and EKeys::Zero
// is the key "Zero".
#define INPUTCORE_DEFINE_KEY(Name) const FKey EKeys::Name(TEXT(#Name));
INPUTCORE_KEYBOARD_KEYS(INPUTCORE_DEFINE_KEY)
#undef INPUTCORE_DEFINE_KEY

void EKeys::GetAllKeys(TArray<FKey>& OutKeys)
{
#define INPUTCORE_LIST_KEY(Name) Name,
	// Replaces whatever OutKeys held. The keyboard keys come from the same macro list as their
	// definitions, so a key added there is listed here too, and Invalid is left out.
	OutKeys = {
		LeftMouseButton, RightMouseButton, MiddleMouseButton, ThumbMouseButton, ThumbMouseButton2, MouseWheelAxis,
		BackSpace, Tab, Enter, Escape, SpaceBar, Delete, Home, End, Left, Up, Right, Down,
		LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
		INPUTCORE_KEYBOARD_KEYS(INPUTCORE_LIST_KEY)
	};
#undef INPUTCORE_LIST_KEY
}

bool FKey::IsMouseButton() const
{
	// MouseWheelAxis does not count as a button here.
	return *this == EKeys::LeftMouseButton || *this == EKeys::RightMouseButton || *this == EKeys::MiddleMouseButton
		|| *this == EKeys::ThumbMouseButton || *this == EKeys::ThumbMouseButton2;
}
