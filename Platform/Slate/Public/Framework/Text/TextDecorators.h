#pragma once
#include "CoreMinimal.h"
#include "Framework/Text/ITextDecorator.h"
#include "Framework/Text/SlateHyperlinkRun.h"

// Draws <a id="Id" ...>content</> as a link in the set's hyperlink style named by the "style"
// attribute ("Hyperlink" when absent; the core style's when the set has none of that name).
class SLATE_API FHyperlinkDecorator : public ITextDecorator
{
public:
	static TSharedRef<FHyperlinkDecorator> Create(FString Id, const FSlateHyperlinkRun::FOnClick& NavigateDelegate,
		const FSlateHyperlinkRun::FOnGetTooltipText& ToolTipTextDelegate = FSlateHyperlinkRun::FOnGetTooltipText(),
		const FSlateHyperlinkRun::FOnGenerateTooltip& ToolTipDelegate = FSlateHyperlinkRun::FOnGenerateTooltip());

	virtual bool Supports(const FTextRunParseResults& RunParseResult, const FString& Text) const override;
	virtual TSharedRef<ISlateRun> Create(const TSharedRef<FTextLayout>& TextLayout, const FTextRunParseResults& RunParseResult,
		const FString& OriginalText, const TSharedRef<FString>& InOutModelText, const ISlateStyle* Style) override;

protected:
	FHyperlinkDecorator(FString InId, const FSlateHyperlinkRun::FOnClick& InNavigateDelegate,
		const FSlateHyperlinkRun::FOnGetTooltipText& InToolTipTextDelegate, const FSlateHyperlinkRun::FOnGenerateTooltip& InToolTipDelegate);

	FSlateHyperlinkRun::FOnClick NavigateDelegate;
	FString Id;
	FSlateHyperlinkRun::FOnGetTooltipText ToolTipTextDelegate;
	FSlateHyperlinkRun::FOnGenerateTooltip ToolTipDelegate;
};
