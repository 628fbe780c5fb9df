#pragma once
#include "Widgets/Input/SEditableTextBox.h"

// An editable text box for search terms. While the user types, change notifications can
// wait until typing pauses (DelayChangeNotificationsWhileTyping): each keystroke restarts a
// 0.25 s active timer, and a commit sends a waiting change at once.
class SLATE_API SSearchBox : public SEditableTextBox
{
public:
	SLATE_BEGIN_ARGS(SSearchBox)
		: _HintText(FText::FromString(TEXT("Search")))
		, _SelectAllTextWhenFocused(true)
		, _DelayChangeNotificationsWhileTyping(true)
		, _MinDesiredWidth(0.0f)
		, _Justification(ETextJustify::Left)
		{}
		SLATE_ATTRIBUTE(FText, InitialText)
		SLATE_ATTRIBUTE(FText, HintText)
		SLATE_EVENT(FOnTextChanged, OnTextChanged)
		SLATE_EVENT(FOnTextCommitted, OnTextCommitted)
		SLATE_ATTRIBUTE(bool, SelectAllTextWhenFocused)
		SLATE_ATTRIBUTE(bool, DelayChangeNotificationsWhileTyping)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
	SLATE_END_ARGS()

	// How long typing must pause before a delayed change notification goes out.
	static constexpr float FilterDelayAfterTyping = 0.25f;

	SSearchBox();
	void Construct(const FArguments& InArgs);

	bool GetDelayChangeNotificationsWhileTyping() const { return DelayChangeNotificationsWhileTyping.Get(false); }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

private:
	void HandleTextChanged(const FText& NewText);
	void HandleTextCommitted(const FText& NewText, ETextCommit::Type CommitType);
	EActiveTimerReturnType TriggerOnTextChanged(double InCurrentTime, float InDeltaTime, FText NewText);

	TAttribute<bool> DelayChangeNotificationsWhileTyping;
	FOnTextChanged OnTextChangedDelegate;
	FOnTextCommitted OnTextCommittedDelegate;
	TSharedPtr<FActiveTimerHandle> ActiveTimerHandle;
};
