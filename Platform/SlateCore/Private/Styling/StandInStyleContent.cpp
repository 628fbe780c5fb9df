#include "Styling/StandInStyleContent.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateTypes.h"
#include "Styling/CoreStyle.h"
#include "Brushes/SlateImageBrush.h"
#include "Brushes/SlateBoxBrush.h"
#include "Brushes/SlateBorderBrush.h"
#include "Brushes/SlateNoResource.h"
#include "Brushes/SlateColorBrush.h"
#include "Misc/Paths.h"

// The entries here are the ones that the editor's tools look up by name. Their images
// name the engine's Slate content files, which are not on this machine: the renderer draws
// stand-in pictures in their place.

const TCHAR* const EditorStyleSetName = TEXT("EditorStyle");

namespace
{
	const FVector2D Icon8x8(8.0, 8.0);
	const FVector2D Icon16x16(16.0, 16.0);
	const FVector2D Icon40x40(40.0, 40.0);
	const FLinearColor HighlightGreen(0.02f, 0.3f, 0.0f, 1.0f);

	FSlateBrush CoreBox(const FSlateStyleSet& Style, const TCHAR* Path, const FMargin& Margin)
	{
		return FSlateBoxBrush(Style.RootToCoreContentDir(Path, TEXT(".png")), Margin);
	}

	FSlateBrush CoreImage(const FSlateStyleSet& Style, const TCHAR* Path, const FVector2D& Size)
	{
		return FSlateImageBrush(Style.RootToCoreContentDir(Path, TEXT(".png")), Size);
	}

	FTextBlockStyle MakeNormalText(const FSlateStyleSet& Style)
	{
		return FTextBlockStyle()
			.SetFont(FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), FCoreStyle::RegularTextSize))
			.SetColorAndOpacity(FSlateColor::UseForeground())
			.SetShadowOffset(FVector2D::ZeroVector)
			.SetShadowColorAndOpacity(FLinearColor::Black)
			.SetHighlightColor(HighlightGreen)
			.SetHighlightShape(CoreBox(Style, TEXT("Common/TextBlockHighlightShape"), FMargin(3.0f / 8.0f)));
	}

	FButtonStyle MakeButton(const FSlateStyleSet& Style)
	{
		const FMargin ButtonMargin(8.0f / 32.0f);
		return FButtonStyle()
			.SetNormal(CoreBox(Style, TEXT("Common/Button"), ButtonMargin))
			.SetHovered(CoreBox(Style, TEXT("Common/Button_Hovered"), ButtonMargin))
			.SetPressed(CoreBox(Style, TEXT("Common/Button_Pressed"), ButtonMargin))
			.SetDisabled(CoreBox(Style, TEXT("Common/Button_Disabled"), ButtonMargin))
			// The editor's button paddings: buttons add them to their content padding, and a
			// press moves the content down by one unit.
			.SetNormalPadding(FMargin(12.0f, 1.5f, 12.0f, 1.5f))
			.SetPressedPadding(FMargin(12.0f, 2.5f, 12.0f, 0.5f));
	}

	FButtonStyle MakeNoBorderButton()
	{
		return FButtonStyle()
			.SetNormal(FSlateNoResource())
			.SetHovered(FSlateNoResource())
			.SetPressed(FSlateNoResource())
			.SetDisabled(FSlateNoResource());
	}

	FCheckBoxStyle MakeCheckbox(const FSlateStyleSet& Style)
	{
		return FCheckBoxStyle()
			.SetCheckBoxType(ESlateCheckBoxType::CheckBox)
			.SetUncheckedImage(CoreImage(Style, TEXT("Common/CheckBox"), Icon16x16))
			.SetUncheckedHoveredImage(CoreImage(Style, TEXT("Common/CheckBox_Hovered"), Icon16x16))
			.SetUncheckedPressedImage(CoreImage(Style, TEXT("Common/CheckBox_Hovered"), Icon16x16))
			.SetCheckedImage(CoreImage(Style, TEXT("Common/CheckBox_Checked"), Icon16x16))
			.SetCheckedHoveredImage(CoreImage(Style, TEXT("Common/CheckBox_Checked_Hovered"), Icon16x16))
			.SetCheckedPressedImage(CoreImage(Style, TEXT("Common/CheckBox_Checked_Hovered"), Icon16x16))
			.SetUndeterminedImage(CoreImage(Style, TEXT("Common/CheckBox_Undetermined"), Icon16x16))
			.SetUndeterminedHoveredImage(CoreImage(Style, TEXT("Common/CheckBox_Undetermined_Hovered"), Icon16x16))
			.SetUndeterminedPressedImage(CoreImage(Style, TEXT("Common/CheckBox_Undetermined_Hovered"), Icon16x16));
	}

	FCheckBoxStyle MakeToggleButtonCheckbox(const FSlateStyleSet& Style)
	{
		const FMargin ToggleMargin(4.0f / 16.0f);
		return FCheckBoxStyle()
			.SetCheckBoxType(ESlateCheckBoxType::ToggleButton)
			.SetUncheckedImage(FSlateNoResource())
			.SetUncheckedHoveredImage(CoreBox(Style, TEXT("Common/RoundedSelection_16x"), ToggleMargin))
			.SetUncheckedPressedImage(CoreBox(Style, TEXT("Common/RoundedSelection_16x"), ToggleMargin))
			.SetCheckedImage(CoreBox(Style, TEXT("Common/RoundedSelection_16x"), ToggleMargin))
			.SetCheckedHoveredImage(CoreBox(Style, TEXT("Common/RoundedSelection_16x"), ToggleMargin))
			.SetCheckedPressedImage(CoreBox(Style, TEXT("Common/RoundedSelection_16x"), ToggleMargin));
	}

	FComboButtonStyle MakeComboButton(const FSlateStyleSet& Style)
	{
		return FComboButtonStyle()
			.SetButtonStyle(MakeButton(Style))
			.SetDownArrowImage(CoreImage(Style, TEXT("Common/ComboArrow"), Icon8x8))
			.SetMenuBorderBrush(CoreBox(Style, TEXT("Old/Menu_Background"), FMargin(8.0f / 64.0f)))
			.SetMenuBorderPadding(FMargin(0.0f))
			.SetContentPadding(FMargin(4.0f, 2.0f));
	}

	FEditableTextBoxStyle MakeEditableTextBox(const FSlateStyleSet& Style)
	{
		const FMargin TextBoxMargin(4.0f / 16.0f);
		return FEditableTextBoxStyle()
			.SetBackgroundImageNormal(CoreBox(Style, TEXT("Common/TextBox"), TextBoxMargin))
			.SetBackgroundImageHovered(CoreBox(Style, TEXT("Common/TextBox_Hovered"), TextBoxMargin))
			.SetBackgroundImageFocused(CoreBox(Style, TEXT("Common/TextBox_Hovered"), TextBoxMargin))
			.SetBackgroundImageReadOnly(CoreBox(Style, TEXT("Common/TextBox_ReadOnly"), TextBoxMargin))
			.SetFont(FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), FCoreStyle::RegularTextSize))
			.SetForegroundColor(FLinearColor::Black);
	}

	FHyperlinkStyle MakeHyperlink(const FSlateStyleSet& Style)
	{
		const FMargin UnderlineMargin(0.0f, 0.0f, 0.0f, 3.0f / 16.0f);
		FButtonStyle Underline = FButtonStyle()
			.SetNormal(FSlateBorderBrush(Style.RootToCoreContentDir(TEXT("Old/HyperlinkDotted"), TEXT(".png")), UnderlineMargin))
			.SetPressed(FSlateNoResource())
			.SetHovered(FSlateBorderBrush(Style.RootToCoreContentDir(TEXT("Old/HyperlinkUnderline"), TEXT(".png")), UnderlineMargin));
		return FHyperlinkStyle()
			.SetUnderlineStyle(Underline)
			.SetTextStyle(MakeNormalText(Style))
			.SetPadding(FMargin(0.0f));
	}

	void AddEditorOnlyContent(FSlateStyleSet& Style)
	{
		Style.Set(TEXT("ToolPanel.GroupBorder"), new FSlateBoxBrush(Style.RootToContentDir(TEXT("Common/GroupBorder"), TEXT(".png")), FMargin(4.0f / 16.0f)));
		Style.Set(TEXT("ToolPanel.DarkGroupBorder"), new FSlateBoxBrush(Style.RootToContentDir(TEXT("Common/DarkGroupBorder"), TEXT(".png")), FMargin(4.0f / 16.0f)));
		Style.Set(TEXT("BreadcrumbTrail.Delimiter"), new FSlateImageBrush(Style.RootToContentDir(TEXT("Common/Delimiter"), TEXT(".png")), Icon16x16));
		Style.Set(TEXT("NotificationList.DefaultMessage"), new FSlateImageBrush(Style.RootToContentDir(TEXT("Common/EventMessage_Default"), TEXT(".png")), Icon40x40));
		Style.Set(TEXT("MessageLog.Warning"), new FSlateImageBrush(Style.RootToContentDir(TEXT("MessageLog/Log_Warning"), TEXT(".png")), Icon16x16));
		Style.Set(TEXT("MessageLog.Error"), new FSlateImageBrush(Style.RootToContentDir(TEXT("MessageLog/Log_Error"), TEXT(".png")), Icon16x16));
		Style.Set(TEXT("MessageLog.Note"), new FSlateImageBrush(Style.RootToContentDir(TEXT("MessageLog/Log_Note"), TEXT(".png")), Icon16x16));

		Style.Set(TEXT("DefaultFont.Italic.12"), FCoreStyle::GetDefaultFontStyle(TEXT("Italic"), 12));

		const FMargin CrumbMargin(5.0f / 16.0f);
		Style.Set(TEXT("GraphBreadcrumbButton"), FButtonStyle()
			.SetNormal(FSlateNoResource())
			.SetHovered(FSlateBoxBrush(Style.RootToContentDir(TEXT("Common/Button_Hovered"), TEXT(".png")), CrumbMargin))
			.SetPressed(FSlateBoxBrush(Style.RootToContentDir(TEXT("Common/Button_Pressed"), TEXT(".png")), CrumbMargin))
			.SetNormalPadding(FMargin(2.0f, 2.0f, 4.0f, 4.0f))
			.SetPressedPadding(FMargin(3.0f, 3.0f, 3.0f, 3.0f)));
	}
}

void AddBaseStyleContent(FSlateStyleSet& Style)
{
	Style.Set(TEXT("NoBorder"), new FSlateNoResource());
	Style.Set(TEXT("NoBrush"), new FSlateNoResource());
	Style.Set(TEXT("Checkerboard"), new FSlateImageBrush(Style.RootToCoreContentDir(TEXT("Checkerboard"), TEXT(".png")), Icon16x16,
		FLinearColor::White, ESlateBrushTileType::Both));
	Style.Set(TEXT("WhiteBrush"), new FSlateColorBrush(FLinearColor::White));
	Style.Set(TEXT("GenericWhiteBox"), new FSlateImageBrush(Style.RootToCoreContentDir(TEXT("Old/White"), TEXT(".png")), Icon16x16));
	Style.Set(TEXT("Border"), new FSlateBorderBrush(Style.RootToCoreContentDir(TEXT("Old/Border"), TEXT(".png")), FMargin(4.0f / 16.0f)));
	Style.Set(TEXT("Window.Background"), new FSlateColorBrush(FLinearColor(FColor(32, 32, 32))));
	Style.Set(TEXT("Separator"), new FSlateBoxBrush(Style.RootToCoreContentDir(TEXT("Common/Separator"), TEXT(".png")), FMargin(0.0f)));
	Style.Set(TEXT("TreeArrow_Collapsed"), new FSlateImageBrush(Style.RootToCoreContentDir(TEXT("Common/TreeArrow_Collapsed"), TEXT(".png")), FVector2D(10.0, 10.0)));
	Style.Set(TEXT("TreeArrow_Expanded"), new FSlateImageBrush(Style.RootToCoreContentDir(TEXT("Common/TreeArrow_Expanded"), TEXT(".png")), FVector2D(10.0, 10.0)));
	Style.Set(TEXT("ProgressBar.Background"), new FSlateBoxBrush(Style.RootToCoreContentDir(TEXT("Common/ProgressBar_Background"), TEXT(".png")), FMargin(5.0f / 12.0f)));
	Style.Set(TEXT("ProgressBar.Fill"), new FSlateBoxBrush(Style.RootToCoreContentDir(TEXT("Common/ProgressBar_Fill"), TEXT(".png")), FMargin(5.0f / 12.0f)));

	Style.Set(TEXT("NormalFont"), FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), FCoreStyle::RegularTextSize));
	Style.Set(TEXT("SmallFont"), FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), FCoreStyle::SmallTextSize));
	Style.Set(TEXT("BoldFont"), FCoreStyle::GetDefaultFontStyle(TEXT("Bold"), FCoreStyle::RegularTextSize));

	const FTextBlockStyle NormalText = MakeNormalText(Style);
	Style.Set(TEXT("NormalText"), NormalText);
	Style.Set(TEXT("SmallText"), FTextBlockStyle(NormalText).SetFontSize(FCoreStyle::SmallTextSize));
	Style.Set(TEXT("Button"), MakeButton(Style));
	Style.Set(TEXT("NoBorder"), MakeNoBorderButton());
	Style.Set(TEXT("Checkbox"), MakeCheckbox(Style));
	Style.Set(TEXT("ToggleButtonCheckbox"), MakeToggleButtonCheckbox(Style));
	Style.Set(TEXT("ComboButton"), MakeComboButton(Style));
	Style.Set(TEXT("NormalEditableTextBox"), MakeEditableTextBox(Style));
	Style.Set(TEXT("Hyperlink"), MakeHyperlink(Style));
}

TSharedRef<FSlateStyleSet> CreateStandInEditorStyle()
{
	TSharedRef<FSlateStyleSet> Style = MakeShared<FSlateStyleSet>(EditorStyleSetName);
	Style->SetContentRoot(FPaths::EngineContentDir() / TEXT("Editor/Slate"));
	AddBaseStyleContent(*Style);
	AddEditorOnlyContent(*Style);
	return Style;
}
