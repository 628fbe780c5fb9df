#pragma once
#include "CoreMinimal.h"
#include "Widgets/SWindow.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Framework/Application/SlateApplication.h"
#include "Debugging/WidgetTreeDump.h"
#include "HAL/PlatformTime.h"
#include "../Core/CoreTestHelpers.h"
#include <gtest/gtest.h>
#include "TestPrinters.h"

// Creates the application for a test and shuts it down afterwards.
class FSlateTest : public ::testing::Test
{
protected:
	virtual void SetUp() override { FSlateApplication::Create(); }
	virtual void TearDown() override { FSlateApplication::Shutdown(); }

	TSharedRef<SWindow> AddWindow(const TSharedRef<SWidget>& Content)
	{
		return FSlateApplication::Get().AddWindow(SNew(SWindow).ClientSize(FVector2D(400.0, 300.0))[Content]);
	}
};

inline FPointerEvent MakeClick(const FKey& Button = EKeys::LeftMouseButton)
{
	return FPointerEvent(0, FVector2D::ZeroVector, FVector2D::ZeroVector, TSet<FKey>{ Button }, Button, 0.0f);
}

// The dump lines of a widget's subtree without the root line.
inline TArray<FString> ChildDumpLines(const TSharedRef<SWidget>& Widget)
{
	TArray<FString> Lines = FWidgetTreeDump::DumpLines(Widget);
	Lines.RemoveAt(0);
	return Lines;
}
