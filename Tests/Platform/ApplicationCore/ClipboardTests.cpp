#include "HAL/PlatformApplicationMisc.h"
#include <gtest/gtest.h>

TEST(ClipboardTest, PasteGivesTheLastTextCopied)
{
	FString Pasted = TEXT("stale");
	FPlatformApplicationMisc::ClipboardCopy(TEXT(""));
	FPlatformApplicationMisc::ClipboardPaste(Pasted);
	EXPECT_TRUE(Pasted.IsEmpty());
	const TCHAR* const Texts[] = { TEXT("one"), TEXT("line one\nline two\ttabbed"), TEXT("ünïcødé ✓") };
	for (const TCHAR* Text : Texts)
	{
		FWindowsPlatformApplicationMisc::ClipboardCopy(Text);
		FPlatformApplicationMisc::ClipboardPaste(Pasted);
		EXPECT_EQ(Pasted, FString(Text));
	}
	FPlatformApplicationMisc::ClipboardCopy(nullptr);
	FPlatformApplicationMisc::ClipboardPaste(Pasted);
	EXPECT_TRUE(Pasted.IsEmpty());
}
