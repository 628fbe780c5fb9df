// Drives a spin box with arbitrary pointer and key input, as a user's typing and dragging reach
// it: the first byte chooses its kind, limits, delta and exponent, every further byte is one
// action (bytes 0 to 7, see RunAction) or a typed character. Whatever is typed or dragged, its
// value and every value it reports stay within its limits.
#include "Framework/Application/SlateApplication.h"
#include "Widgets/Input/SSpinBox.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
	void Check(bool bHolds, const char* What)
	{
		if (!bHolds)
		{
			std::fprintf(stderr, "SpinBoxInputFuzz: %s\n", What);
			std::abort();
		}
	}

	const FGeometry Geometry = FGeometry::MakeRoot(FVector2D(50.0, 20.0), FSlateLayoutTransform(FVector2D(100.0, 50.0)));

	FPointerEvent LeftButton(const FVector2D& Local, const FVector2D& LastLocal)
	{
		return FPointerEvent(0, Geometry.LocalToAbsolute(Local), Geometry.LocalToAbsolute(LastLocal), TSet<FKey>{ EKeys::LeftMouseButton },
			EKeys::LeftMouseButton, 0.0f);
	}

	template <typename NumericType>
	class FSpinBoxRun
	{
	public:
		explicit FSpinBoxRun(uint8 Setup)
		{
			const bool bInteger = std::is_integral_v<NumericType>;
			SpinBox = SNew(SSpinBox<NumericType>)
				.Value((NumericType)5)
				.Delta((Setup & 4) ? (NumericType)(bInteger ? 3 : 0.5) : (NumericType)0)
				.SliderExponent((Setup & 8) ? 3.0f : ((Setup & 16) ? 0.25f : 1.0f))
				.OnValueChanged_Lambda([this](NumericType Value) { CheckWithinLimits(Value, "a reported value is outside the limits"); });
			if (Setup & 1)
			{
				SpinBox->SetMinValue(TOptional<NumericType>((NumericType)-50));
				SpinBox->SetMaxValue(TOptional<NumericType>((NumericType)1000));
			}
			if (Setup & 2)
			{
				SpinBox->SetMinSliderValue(TOptional<NumericType>((NumericType)0));
				SpinBox->SetMaxSliderValue(TOptional<NumericType>((NumericType)100));
			}
		}

		// Actions: 0 click, 1 press, 2 release, 3 move sideways by the next byte (signed) times 37,
		// 4 Enter, 5 Escape, 6 BackSpace, 7 focus elsewhere; any other byte is typed.
		size_t RunAction(const uint8_t* Data, size_t Size, size_t At)
		{
			FSlateApplication& Application = FSlateApplication::Get();
			const TSharedRef<SWidget> Target = SpinBox.ToSharedRef();
			switch (Data[At])
			{
			case 0:
				Application.RouteMouseButtonDown(Target, Geometry, LeftButton(Pointer, Pointer));
				Application.RouteMouseButtonUp(Target, Geometry, LeftButton(Pointer, Pointer));
				break;
			case 1: Application.RouteMouseButtonDown(Target, Geometry, LeftButton(Pointer, Pointer)); break;
			case 2: Application.RouteMouseButtonUp(Target, Geometry, LeftButton(Pointer, Pointer)); break;
			case 3:
			{
				const FVector2D From = Pointer;
				Pointer.X += At + 1 < Size ? (double)(int8_t)Data[++At] * 37.0 : 1.0;
				Application.RouteMouseMove(Target, Geometry, LeftButton(Pointer, From));
				break;
			}
			case 4: Application.RouteKeyDown(FKeyEvent(EKeys::Enter)); break;
			case 5: Application.RouteKeyDown(FKeyEvent(EKeys::Escape)); break;
			case 6: Application.RouteKeyDown(FKeyEvent(EKeys::BackSpace)); break;
			case 7: Application.ClearKeyboardFocus(EFocusCause::Mouse); break;
			default: Application.RouteKeyChar(FCharacterEvent((TCHAR)Data[At])); break;
			}
			CheckWithinLimits(SpinBox->GetValue(), "the value is outside the limits");
			return At + 1;
		}

	private:
		void CheckWithinLimits(NumericType Value, const char* What) const
		{
			Check(Value >= SpinBox->GetMinValue() && Value <= SpinBox->GetMaxValue(), What);
			Check(Value == Value, "the value is not a number");
		}

		TSharedPtr<SSpinBox<NumericType>> SpinBox;
		FVector2D Pointer = FVector2D(10.0, 10.0);
	};

	template <typename NumericType>
	void Run(const uint8_t* Data, size_t Size)
	{
		FSpinBoxRun<NumericType> SpinBoxRun(Data[0]);
		for (size_t At = 1; At < Size;)
		{
			At = SpinBoxRun.RunAction(Data, Size, At);
		}
		FSlateApplication::Get().ClearKeyboardFocus();
		FSlateApplication::Get().ReleaseAllPointerCapture();
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size == 0)
	{
		return 0;
	}
	FSlateApplication::Create();
	if (Data[0] & 32)
	{
		Run<int32>(Data, Size);
	}
	else
	{
		Run<float>(Data, Size);
	}
	return 0;
}
