#include "PythonCommandText.h"
#include <gtest/gtest.h>

namespace
{
	struct FFillCase
	{
		const char* Command;
		TArray<FPlaceholderValue> Values;
		const char* Expected;
	};

	TEST(FillPlaceholdersTest, FillsEveryPlaceholderInOnePass)
	{
		const FFillCase Cases[] = {
			{"print(%Item)", {{TEXT("%Item"), TEXT("'a'")}}, "print('a')"},
			// Any letter case of the placeholder matches; every occurrence is filled.
			{"f(%ITEM, %item)", {{TEXT("%Item"), TEXT("1")}}, "f(1, 1)"},
			// Inserted text is never searched again, even when it holds another placeholder.
			{"f(%paths, %intArgs)", {{TEXT("%paths"), TEXT("['/P/%intArgs.json']")}, {TEXT("%intArgs"), TEXT("[7]")}},
				"f(['/P/%intArgs.json'], [7])"},
			// The longest placeholder wins where several match at one place.
			{"f(%, %Index)", {{TEXT("%"), TEXT("x")}, {TEXT("%Index"), TEXT("3")}}, "f(x, 3)"},
			{"no placeholder", {{TEXT("%Item"), TEXT("1")}}, "no placeholder"},
			{"%Ite", {{TEXT("%Item"), TEXT("1")}}, "%Ite"},
			{"", {{TEXT("%Item"), TEXT("1")}}, ""},
		};
		for (const FFillCase& Case : Cases)
		{
			EXPECT_STREQ(*FillPlaceholders(Case.Command, Case.Values), Case.Expected) << Case.Command;
		}
	}
}
