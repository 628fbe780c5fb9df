#pragma once
#include "Widgets/Input/SButton.h"
#include "Styling/SlateTypes.h"

// A text that looks like a link; clicking it runs OnNavigate.
class SLATE_API SHyperlink : public SButton
{
public:
	SLATE_BEGIN_ARGS(SHyperlink)
		: _Style(&FCoreStyle::Get().GetWidgetStyle<FHyperlinkStyle>(TEXT("Hyperlink")))
		, _TextStyle(nullptr)
		, _UnderlineStyle(nullptr)
		{}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_STYLE_ARGUMENT(FHyperlinkStyle, Style)
		SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
		SLATE_STYLE_ARGUMENT(FButtonStyle, UnderlineStyle)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_EVENT(FSimpleDelegate, OnNavigate)
		SLATE_ATTRIBUTE(FText, HighlightText)
	SLATE_END_ARGS()

	SHyperlink();
	void Construct(const FArguments& InArgs);

	FText GetText() const;
	const FHyperlinkStyle* GetHyperlinkStyle() const { return HyperlinkStyle; }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

private:
	FReply Hyperlink_OnClicked();

	const FHyperlinkStyle* HyperlinkStyle = nullptr;
	FSimpleDelegate OnNavigate;
};
