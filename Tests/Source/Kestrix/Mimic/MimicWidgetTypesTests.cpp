/*
 * Tests the table of widget types that tool files build from. The first test builds or creates
 * widgets and runs each through CastWidget, expecting a match only for the classes the cases list.
 * A spin box or breadcrumb trail is built through a row, so the "Type" key decides its template
 * argument. The second test walks every row and checks that its key, each reported name and its
 * content setter all lead back to that same row.
 */
#include "Mimic/MimicWidgetTypes.h"
#include "Mimic/MimicWidgetBuilders.h"
#include "MimicParserTestSupport.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/Input/SSearchBox.h"
#include "Widgets/Input/SSpinBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Navigation/SBreadcrumbTrail.h"
#include "Widgets/Text/STextBlock.h"

using namespace MimicParserTest;

namespace
{
	// Builds through the same entry point tool files use, under the null widget at depth 1 and
	// path "/"; ToSharedRef checks that the pointer is valid, so a key that fails to build stops
	// the test here.
	TSharedRef<SWidget> Built(const TCHAR* Key, const char* Object)
	{
		const TSharedPtr<SWidget> Widget = BuildWidgetOfType(Key, JsonObject(Object), SNullWidget::NullWidget, 1, TEXT("/"), nullptr);
		return Widget.ToSharedRef();
	}

	// Each case holds its cast as a plain function pointer, so casts to unrelated classes can
	// share one array.
	struct FCastCase
	{
		const char* Name;
		TSharedRef<SWidget> Widget;
		bool (*Cast)(SWidget&);
		bool bExpected;
	};

	template <typename WidgetType>
	bool CastsTo(SWidget& Widget)
	{
		// The cast counts only when it gives back the very object passed in, not merely a non-null
		// pointer.
		WidgetType* Cast = CastWidget<WidgetType>(Widget);
		return Cast && static_cast<SWidget*>(Cast) == &Widget;
	}
}

// A button is accepted as SCompoundWidget but refused as SBorder, while a spin box or a vertical
// box is refused as SCompoundWidget. The "Type" value is matched in any letter case ("INT").
TEST(MimicWidgetTypes, TheCheckedCastAcceptsOnlyTheClassARowCreatesUnderTheReportedName)
{
	const TSharedRef<SWidget> Button = SNew(SButton);
	const TSharedRef<SWidget> Hyperlink = SNew(SHyperlink);
	const TSharedRef<SWidget> SearchBox = SNew(SSearchBox);
	const TSharedRef<SWidget> FloatSpin = Built(TEXT("SSpinBox"), R"({"Type": "float"})");
	const TSharedRef<SWidget> IntSpin = Built(TEXT("SSpinBox"), R"({"Type": "INT"})");
	// Made with SNew rather than through a row, so it carries no kind, and even its own class is
	// refused.
	const TSharedRef<SWidget> UnmarkedSpin = SNew(SSpinBox<float>);
	const TSharedRef<SWidget> StringCrumbs = Built(TEXT("SBreadcrumbTrail"), R"({"Type": "string"})");
	const TSharedRef<SWidget> IntCrumbs = Built(TEXT("SBreadcrumbTrail"), R"({"Type": "int"})");
	const FCastCase Cases[] = {
		{ "button as button", Button, &CastsTo<SButton>, true },
		{ "button as its base class", Button, &CastsTo<SBorder>, false },
		{ "button as compound", Button, &CastsTo<SCompoundWidget>, true },
		{ "button as hyperlink", Button, &CastsTo<SHyperlink>, false },
		{ "hyperlink as button", Hyperlink, &CastsTo<SButton>, false },
		{ "hyperlink as hyperlink", Hyperlink, &CastsTo<SHyperlink>, true },
		{ "search box as text box", SearchBox, &CastsTo<SEditableTextBox>, false },
		{ "search box as search box", SearchBox, &CastsTo<SSearchBox>, true },
		{ "float spin box as float", FloatSpin, &CastsTo<SSpinBox<float>>, true },
		{ "float spin box as integer", FloatSpin, &CastsTo<SSpinBox<int32>>, false },
		{ "integer spin box as integer", IntSpin, &CastsTo<SSpinBox<int32>>, true },
		{ "integer spin box as float", IntSpin, &CastsTo<SSpinBox<float>>, false },
		{ "spin box as compound", FloatSpin, &CastsTo<SCompoundWidget>, false },
		{ "spin box without its kind", UnmarkedSpin, &CastsTo<SSpinBox<float>>, false },
		{ "string crumbs as string crumbs", StringCrumbs, &CastsTo<SBreadcrumbTrail<FString>>, true },
		{ "integer crumbs as string crumbs", IntCrumbs, &CastsTo<SBreadcrumbTrail<FString>>, false },
		{ "integer crumbs as integer crumbs", IntCrumbs, &CastsTo<SBreadcrumbTrail<int32>>, true },
		{ "panel as compound", SNew(SVerticalBox), &CastsTo<SCompoundWidget>, false },
		{ "a widget no row creates", SNullWidget::NullWidget, &CastsTo<SCompoundWidget>, false },
	};
	for (const FCastCase& Case : Cases)
	{
		EXPECT_EQ(Case.Cast(*Case.Widget), Case.bExpected) << Case.Name;
	}
	// An empty shared pointer gives null rather than failing.
	EXPECT_EQ(CastWidget<SButton>(TSharedPtr<SWidget>()), nullptr);
}

TEST(MimicWidgetTypes, EveryReportedNameBelongsToOneRowAndContentRowsSetTheirContent)
{
	TSet<FName> ReportedNames;
	for (const FMimicWidgetType& Type : GetMimicWidgetTypes())
	{
		// Lookup by key ignores letter case, so the lowered key finds the same row.
		EXPECT_EQ(FindWidgetTypeByKey(Type.Key.ToLower()), &Type) << Type.Key.ToStd();
		EXPECT_NE(Type.Builder, nullptr) << Type.Key.ToStd();
		ASSERT_FALSE(Type.Classes.IsEmpty()) << Type.Key.ToStd();
		for (const FMimicWidgetClass& Class : Type.Classes)
		{
			// A reported name leads back to the row that lists it, so no two rows claim one name.
			EXPECT_EQ(FindWidgetTypeByReportedName(Class.ReportedName), &Type) << Type.Key.ToStd();
			ReportedNames.Add(Class.ReportedName);
		}
	}
	// The spin box's two classes share one name.
	EXPECT_EQ(ReportedNames.Num(), GetMimicWidgetTypes().Num() + 1);

	const TSharedRef<SWidget> Text = SNew(STextBlock);
	const TSharedRef<SButton> Button = SNew(SButton);
	const FMimicWidgetType* ButtonType = FindWidgetTypeByReportedName(Button->GetType());
	ASSERT_NE(ButtonType, nullptr);
	ASSERT_NE(ButtonType->SetContent, nullptr);
	// The setter reports success and the button's content is then the given text block.
	EXPECT_TRUE(ButtonType->SetContent(*Button, Text));
	EXPECT_EQ(Button->GetContent(), Text);
	const TSharedRef<SWidget> Hyperlink = SNew(SHyperlink);
	EXPECT_FALSE(ButtonType->SetContent(*Hyperlink, Text)) << "a setter checks the class of the parent it is given";
}
