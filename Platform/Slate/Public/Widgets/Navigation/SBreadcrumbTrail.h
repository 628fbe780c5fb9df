#pragma once
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Styling/SlateTypes.h"

// The dump fields of a breadcrumb trail: the crumb texts in order.
SLATE_API void DescribeBreadcrumbs(FWidgetDumpFields& OutFields, const TArray<FText>& CrumbTexts);

// The look of a trail, shared by its item types: each crumb's text inside the button padding,
// a delimiter arrow between two crumbs.
SLATE_API FVector2D ComputeBreadcrumbsDesiredSize(const TArray<FText>& CrumbTexts, const FMargin& ButtonPadding);
SLATE_API int32 PaintBreadcrumbs(const TArray<FText>& CrumbTexts, const FMargin& ButtonPadding, const FSlateBrush* DelimiterImage, const FGeometry& AllottedGeometry,
	FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bEnabled);

// A row of crumbs, each a button showing a text and carrying a piece of data. Clicking a
// crumb pops the crumbs after it (unless the crumbs are persistent) and runs OnCrumbClicked
// with its data. Headless: the crumbs are kept as data, not as button widgets.
template <typename ItemType>
class SBreadcrumbTrail : public SCompoundWidget
{
public:
	typedef TDelegate<void(const ItemType&)> FOnCrumbClicked;
	typedef TDelegate<void(const ItemType&)> FOnCrumbPushed;
	typedef TDelegate<void(const ItemType&)> FOnCrumbPopped;

	SLATE_BEGIN_ARGS(SBreadcrumbTrail<ItemType>)
		: _ButtonStyle(&FButtonStyle::GetDefault())
		, _TextStyle(&FTextBlockStyle::GetDefault())
		, _ButtonContentPadding(FMargin(4.0f, 2.0f))
		, _DelimiterImage(nullptr)
		, _ShowLeadingDelimiter(false)
		, _PersistentBreadcrumbs(false)
		{}
		SLATE_STYLE_ARGUMENT(FButtonStyle, ButtonStyle)
		SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
		SLATE_ATTRIBUTE(FMargin, ButtonContentPadding)
		SLATE_ATTRIBUTE(const FSlateBrush*, DelimiterImage)
		SLATE_ARGUMENT(bool, ShowLeadingDelimiter)
		SLATE_ARGUMENT(bool, PersistentBreadcrumbs)
		SLATE_EVENT(FOnCrumbClicked, OnCrumbClicked)
		SLATE_EVENT(FOnCrumbPushed, OnCrumbPushed)
		SLATE_EVENT(FOnCrumbPopped, OnCrumbPopped)
	SLATE_END_ARGS()

	SBreadcrumbTrail() = default;

	void Construct(const FArguments& InArgs)
	{
		ButtonStyle = InArgs._ButtonStyle;
		ButtonContentPadding = InArgs._ButtonContentPadding;
		DelimiterImage = InArgs._DelimiterImage;
		bPersistentBreadcrumbs = InArgs._PersistentBreadcrumbs;
		OnCrumbClicked = InArgs._OnCrumbClicked;
		OnCrumbPushed = InArgs._OnCrumbPushed;
		OnCrumbPopped = InArgs._OnCrumbPopped;
	}

	void PushCrumb(const TAttribute<FText>& CrumbText, const ItemType& NewCrumbData)
	{
		Crumbs.Add(FCrumb{ CrumbText, NewCrumbData });
		OnCrumbPushed.ExecuteIfBound(NewCrumbData);
	}
	// Removes the last crumb and returns its data; there must be one.
	ItemType PopCrumb()
	{
		check(HasCrumbs());
		const ItemType Data = Crumbs.Pop().CrumbData;
		OnCrumbPopped.ExecuteIfBound(Data);
		return Data;
	}
	ItemType PeekCrumb() const
	{
		check(HasCrumbs());
		return Crumbs.Last().CrumbData;
	}
	// Removes every crumb: popped one by one from the end (each told to OnCrumbPopped) or all at once.
	void ClearCrumbs(bool bPopAllCrumbsToClear = false)
	{
		if (!bPopAllCrumbsToClear)
		{
			Crumbs.Empty();
			return;
		}
		while (HasCrumbs())
		{
			PopCrumb();
		}
	}
	bool HasCrumbs() const { return Crumbs.Num() > 0; }
	int32 NumCrumbs() const { return Crumbs.Num(); }
	void GetAllCrumbData(TArray<ItemType>& CrumbData) const
	{
		CrumbData.Empty();
		for (const FCrumb& Crumb : Crumbs)
		{
			CrumbData.Add(Crumb.CrumbData);
		}
	}
	FText GetCrumbText(int32 CrumbIndex) const { return Crumbs[CrumbIndex].Text.Get(FText()); }
	FMargin GetButtonContentPadding() const { return ButtonContentPadding.Get(FMargin()); }
	const FButtonStyle* GetButtonStyle() const { return ButtonStyle; }
	const FSlateBrush* GetDelimiterImage() const { return DelimiterImage.Get(nullptr); }

	// Stand-in driver: the user clicks the crumb at CrumbIndex.
	void SimulateCrumbClick(int32 CrumbIndex)
	{
		if (!Crumbs.IsValidIndex(CrumbIndex))
		{
			return;
		}
		const ItemType Data = Crumbs[CrumbIndex].CrumbData;
		if (!bPersistentBreadcrumbs)
		{
			while (Crumbs.Num() > CrumbIndex + 1)
			{
				PopCrumb();
			}
		}
		OnCrumbClicked.ExecuteIfBound(Data);
	}

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override
	{
		SCompoundWidget::DescribeState(OutFields);
		DescribeBreadcrumbs(OutFields, GetCrumbTexts());
	}

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override
	{
		return ComputeBreadcrumbsDesiredSize(GetCrumbTexts(), GetButtonContentPadding());
	}
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override
	{
		return PaintBreadcrumbs(GetCrumbTexts(), GetButtonContentPadding(), GetDelimiterImage(), AllottedGeometry, OutDrawElements, LayerId, InWidgetStyle,
			ShouldBeEnabled(bParentEnabled));
	}

private:
	TArray<FText> GetCrumbTexts() const
	{
		TArray<FText> Texts;
		for (const FCrumb& Crumb : Crumbs)
		{
			Texts.Add(Crumb.Text.Get(FText()));
		}
		return Texts;
	}

	struct FCrumb
	{
		TAttribute<FText> Text;
		ItemType CrumbData;
	};

	TArray<FCrumb> Crumbs;
	const FButtonStyle* ButtonStyle = nullptr;
	TAttribute<FMargin> ButtonContentPadding;
	TAttribute<const FSlateBrush*> DelimiterImage;
	bool bPersistentBreadcrumbs = false;
	FOnCrumbClicked OnCrumbClicked;
	FOnCrumbPushed OnCrumbPushed;
	FOnCrumbPopped OnCrumbPopped;
};
