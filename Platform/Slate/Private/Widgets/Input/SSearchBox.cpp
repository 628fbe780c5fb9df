/*
 * A search box is a text box that can hold back change notifications while the user types. It
 * routes the inner field's callbacks through its own handlers. A pending timer in
 * ActiveTimerHandle carries the newest text. Each keystroke restarts the timer, and a commit fires
 * any pending change at once, before reporting the commit.
 */
#include "Widgets/Input/SSearchBox.h"
#include "Debugging/WidgetTreeDump.h"

SSearchBox::SSearchBox() = default;

void SSearchBox::Construct(const FArguments& InArgs)
{
	DelayChangeNotificationsWhileTyping = InArgs._DelayChangeNotificationsWhileTyping;
	OnTextChangedDelegate = InArgs._OnTextChanged;
	OnTextCommittedDelegate = InArgs._OnTextCommitted;
	SEditableTextBox::Construct(SEditableTextBox::FArguments()
		.Text(InArgs._InitialText)
		.HintText(InArgs._HintText)
		.SelectAllTextWhenFocused(InArgs._SelectAllTextWhenFocused)
		.MinDesiredWidth(InArgs._MinDesiredWidth)
		.Justification(InArgs._Justification)
		.OnTextChanged(this, &SSearchBox::HandleTextChanged)
		.OnTextCommitted(this, &SSearchBox::HandleTextCommitted));
}

void SSearchBox::HandleTextChanged(const FText& NewText)
{
	// Cancelling the earlier timer means only the last text inside the delay is reported. Typing
	// "ab" quickly yields one notification, for "ab".
	if (ActiveTimerHandle.IsValid())
	{
		UnRegisterActiveTimer(ActiveTimerHandle.ToSharedRef());
		ActiveTimerHandle.Reset();
	}
	if (GetDelayChangeNotificationsWhileTyping())
	{
		// The timer binds a copy of NewText, so it reports the text as it was at this keystroke.
		ActiveTimerHandle = RegisterActiveTimer(FilterDelayAfterTyping,
			FWidgetActiveTimerDelegate::CreateSP(this, &SSearchBox::TriggerOnTextChanged, NewText));
		return;
	}
	OnTextChangedDelegate.ExecuteIfBound(NewText);
}

void SSearchBox::HandleTextCommitted(const FText& NewText, ETextCommit::Type CommitType)
{
	if (ActiveTimerHandle.IsValid())
	{
		UnRegisterActiveTimer(ActiveTimerHandle.ToSharedRef());
		ActiveTimerHandle.Reset();
		// A pending change is flushed with the committed text first, so listeners see the change
		// before the commit.
		OnTextChangedDelegate.ExecuteIfBound(NewText);
	}
	OnTextCommittedDelegate.ExecuteIfBound(NewText, CommitType);
}

EActiveTimerReturnType SSearchBox::TriggerOnTextChanged(double InCurrentTime, float InDeltaTime, FText NewText)
{
	// The handle is cleared before the callback so that a later commit does not try to unregister
	// a finished timer. Returning Stop makes this fire once.
	ActiveTimerHandle.Reset();
	OnTextChangedDelegate.ExecuteIfBound(NewText);
	return EActiveTimerReturnType::Stop;
}

void SSearchBox::DescribeState(FWidgetDumpFields& OutFields) const
{
	SEditableTextBox::DescribeState(OutFields);
	if (!GetDelayChangeNotificationsWhileTyping())
	{
		OutFields.AddFlag(TEXT("ImmediateChangeNotifications"));
	}
}
