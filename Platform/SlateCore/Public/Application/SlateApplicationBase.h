#pragma once
#include "CoreMinimal.h"
#include "Rendering/SlateRenderer.h"

// What the application offers the widgets of SlateCore: its renderer and its clock.
class SLATECORE_API FSlateApplicationBase
{
public:
	virtual ~FSlateApplicationBase() = default;

	static bool IsInitialized() { return CurrentBaseApplication != nullptr; }
	static FSlateApplicationBase& Get()
	{
		check(CurrentBaseApplication);
		return *CurrentBaseApplication;
	}

	FSlateRenderer* GetRenderer() const { return Renderer.Get(); }
	// The time of the virtual clock, in seconds.
	double GetCurrentTime() const;
	// The length of the last frame the application ticked, in seconds.
	float GetDeltaTime() const { return DeltaTime; }

protected:
	FSlateApplicationBase();

	static FSlateApplicationBase* CurrentBaseApplication;
	TSharedPtr<FSlateRenderer> Renderer;
	float DeltaTime = 0.0f;
};
