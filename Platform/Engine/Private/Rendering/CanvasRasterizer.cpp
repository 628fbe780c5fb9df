#include "Rendering/CanvasRasterizer.h"
#include "RenderResource.h"
#include <cmath>

DEFINE_LOG_CATEGORY_STATIC(LogCanvas, Log, All);

namespace
{
	// Corner positions are snapped to 1/256 of a pixel, so coverage is decided exactly.
	constexpr int64 SubPixels = 256;
	// Bilinear weights in 1/256 steps.
	constexpr int32 WeightOne = 256;
	static_assert(WeightOne * WeightOne == 1 << 16);

	struct FTexels
	{
		const uint8* Bytes;
		int32 Width;
		int32 Height;
		ESamplerAddressMode AddressU;
		ESamplerAddressMode AddressV;
	};

	struct FRgba
	{
		int32 R, G, B, A;
	};

	template <EPixelFormat Format> FRgba Fetch(const uint8* Bytes, int64 Index);
	template <> FRgba Fetch<PF_R8G8B8A8>(const uint8* Bytes, int64 Index)
	{
		const uint8* T = Bytes + Index * 4;
		return FRgba{ T[0], T[1], T[2], T[3] };
	}
	template <> FRgba Fetch<PF_B8G8R8A8>(const uint8* Bytes, int64 Index)
	{
		const uint8* T = Bytes + Index * 4;
		return FRgba{ T[2], T[1], T[0], T[3] };
	}
	template <> FRgba Fetch<PF_G8>(const uint8* Bytes, int64 Index)
	{
		const int32 Grey = Bytes[Index];
		return FRgba{ Grey, Grey, Grey, 255 };
	}

	// A texel index brought onto the texture by the address mode.
	int32 Address(int32 Index, int32 Count, ESamplerAddressMode Mode)
	{
		if (Index >= 0 && Index < Count) { return Index; }
		switch (Mode)
		{
		case ESamplerAddressMode::AM_Wrap:
		{
			const int32 Wrapped = Index % Count;
			return Wrapped < 0 ? Wrapped + Count : Wrapped;
		}
		case ESamplerAddressMode::AM_Mirror:
		{
			const int32 Period = Count * 2;
			int32 Folded = Index % Period;
			Folded = Folded < 0 ? Folded + Period : Folded;
			return Folded < Count ? Folded : Period - 1 - Folded;
		}
		default: return Index < 0 ? 0 : Count - 1;
		}
	}

	// Texel coordinates far outside the texture are brought near it before they become integers.
	double Bounded(double Coordinate) { return FMath::Clamp(Coordinate, -1.0e9, 1.0e9); }

	template <EPixelFormat Format> FRgba SampleNearest(const FTexels& Texels, double U, double V)
	{
		const int32 X = Address((int32)std::floor(Bounded(U * Texels.Width)), Texels.Width, Texels.AddressU);
		const int32 Y = Address((int32)std::floor(Bounded(V * Texels.Height)), Texels.Height, Texels.AddressV);
		return Fetch<Format>(Texels.Bytes, (int64)Y * Texels.Width + X);
	}

	// A fraction in [0, 1) as a weight in 1/256 steps, halves rounded up; inline, as it runs for
	// every pixel drawn (the library's lround is a call).
	int32 RoundWeight(double Fraction) { return (int32)(Fraction * WeightOne + 0.5); }

	// The largest integer not above a bounded coordinate (see Bounded), without the library
	// floor's handling of values beyond the integers it can hold.
	int32 FloorBounded(double Coordinate)
	{
		const int32 Truncated = (int32)Coordinate;
		return (double)Truncated > Coordinate ? Truncated - 1 : Truncated;
	}

	template <EPixelFormat Format> FRgba SampleBilinear(const FTexels& Texels, double U, double V)
	{
		const double FX = Bounded(U * Texels.Width - 0.5), FY = Bounded(V * Texels.Height - 0.5);
		const int32 FloorX = FloorBounded(FX), FloorY = FloorBounded(FY);
		const int32 WX = RoundWeight(FX - FloorX), WY = RoundWeight(FY - FloorY);
		const int32 X0 = Address(FloorX, Texels.Width, Texels.AddressU), X1 = Address(FloorX + 1, Texels.Width, Texels.AddressU);
		const int64 Row0 = (int64)Address(FloorY, Texels.Height, Texels.AddressV) * Texels.Width;
		const int64 Row1 = (int64)Address(FloorY + 1, Texels.Height, Texels.AddressV) * Texels.Width;
		const FRgba C00 = Fetch<Format>(Texels.Bytes, Row0 + X0), C10 = Fetch<Format>(Texels.Bytes, Row0 + X1);
		const FRgba C01 = Fetch<Format>(Texels.Bytes, Row1 + X0), C11 = Fetch<Format>(Texels.Bytes, Row1 + X1);
		const int32 W00 = (WeightOne - WX) * (WeightOne - WY), W10 = WX * (WeightOne - WY), W01 = (WeightOne - WX) * WY, W11 = WX * WY;
		constexpr int32 Half = WeightOne * WeightOne / 2;
		// Every term is at least 0, so the division is a shift.
		auto Mix = [&](int32 A, int32 B, int32 C, int32 D) { return (int32)((uint32)(A * W00 + B * W10 + C * W01 + D * W11 + Half) >> 16); };
		return FRgba{ Mix(C00.R, C10.R, C01.R, C11.R), Mix(C00.G, C10.G, C01.G, C11.G), Mix(C00.B, C10.B, C01.B, C11.B), Mix(C00.A, C10.A, C01.A, C11.A) };
	}

	struct FCorner
	{
		int64 X, Y;
		double U, V;
		FLinearColor Color;
	};

	bool IsWhite(const FLinearColor& Color) { return Color.R == 1.f && Color.G == 1.f && Color.B == 1.f && Color.A == 1.f; }

	uint8 ToByte(double Value) { return (uint8)FMath::Clamp<int64>((int64)std::lround(Value), 0, 255); }

	int64 Snap(double Coordinate) { return (int64)std::llround(FMath::Clamp(Coordinate, -1.0e6, 1.0e6) * SubPixels); }

	// Twice the signed area of (A, B, P), positive when P lies to the inside of the edge A to B.
	int64 EdgeValue(const FCorner& A, const FCorner& B, int64 PX, int64 PY) { return (B.X - A.X) * (PY - A.Y) - (B.Y - A.Y) * (PX - A.X); }

	// A pixel centre exactly on an edge belongs to the triangle when the edge is a top or a left one.
	int64 TieBias(const FCorner& A, const FCorner& B) { return ((A.Y == B.Y && B.X < A.X) || B.Y > A.Y) ? 0 : -1; }

	// Floor of Numerator / Denominator for a positive Denominator.
	int64 FloorDivide(int64 Numerator, int64 Denominator)
	{
		const int64 Quotient = Numerator / Denominator;
		return (Numerator % Denominator != 0 && Numerator < 0) ? Quotient - 1 : Quotient;
	}

	// One edge along a row: its value at the row's first pixel, its change from one pixel to the
	// next and the bias that decides a centre on it.
	struct FEdgeRow
	{
		int64 Value;
		int64 Step;
		int64 Bias;
	};

	// Narrows [First, Last] (pixel offsets from the row's first pixel) to the pixels whose centres
	// lie inside the edge; false when none do. The edge value is linear along the row, so the
	// pixels inside it are one run, found exactly with integer division.
	bool NarrowToEdge(const FEdgeRow& Edge, int64& First, int64& Last)
	{
		const int64 Start = Edge.Value + Edge.Bias;
		if (Edge.Step > 0) { First = FMath::Max(First, -FloorDivide(Start, Edge.Step)); }
		else if (Edge.Step < 0) { Last = FMath::Min(Last, FloorDivide(Start, -Edge.Step)); }
		else if (Start < 0) { return false; }
		return First <= Last;
	}

	// Edge values up to 2^53 are exact in doubles, and so is every sum of them up to that size.
	bool IsExactInDouble(int64 Value) { return Value >= -(int64(1) << 53) && Value <= (int64(1) << 53); }

	template <EPixelFormat Format, bool bBilinear>
	FColor ShadePixel(const FCorner& C0, const FCorner& C1, const FCorner& C2, const FTexels& Texels, double InvArea, bool bTinted, double W0, double W1, double W2)
	{
		const double B0 = W0 * InvArea, B1 = W1 * InvArea, B2 = W2 * InvArea;
		const double U = B0 * C0.U + B1 * C1.U + B2 * C2.U, V = B0 * C0.V + B1 * C1.V + B2 * C2.V;
		const FRgba Texel = bBilinear ? SampleBilinear<Format>(Texels, U, V) : SampleNearest<Format>(Texels, U, V);
		if (!bTinted)
		{
			return FColor((uint8)Texel.R, (uint8)Texel.G, (uint8)Texel.B, (uint8)Texel.A);
		}
		auto Tint = [&](float FLinearColor::*Channel) { return B0 * (C0.Color.*Channel) + B1 * (C1.Color.*Channel) + B2 * (C2.Color.*Channel); };
		return FColor(ToByte(Texel.R * Tint(&FLinearColor::R)), ToByte(Texel.G * Tint(&FLinearColor::G)), ToByte(Texel.B * Tint(&FLinearColor::B)),
			ToByte(Texel.A * Tint(&FLinearColor::A)));
	}

	template <EPixelFormat Format, bool bBilinear>
	void FillTriangle(FCorner C0, FCorner C1, FCorner C2, const FTexels& InTexels, FColor* Surface, FIntPoint Size)
	{
		int64 Area = EdgeValue(C0, C1, C2.X, C2.Y);
		if (Area == 0) { return; }
		if (Area < 0)
		{
			Swap(C1, C2);
			Area = -Area;
		}
		// A copy the compiler can keep in registers: the pixels written could alias the caller's.
		const FTexels Texels = InTexels;
		const int64 MinX = FMath::Max<int64>(0, FMath::Min(C0.X, FMath::Min(C1.X, C2.X)) / SubPixels - 1);
		const int64 MaxX = FMath::Min<int64>(Size.X - 1, FMath::Max(C0.X, FMath::Max(C1.X, C2.X)) / SubPixels + 1);
		const int64 MinY = FMath::Max<int64>(0, FMath::Min(C0.Y, FMath::Min(C1.Y, C2.Y)) / SubPixels - 1);
		const int64 MaxY = FMath::Min<int64>(Size.Y - 1, FMath::Max(C0.Y, FMath::Max(C1.Y, C2.Y)) / SubPixels + 1);
		const int64 Bias0 = TieBias(C1, C2), Bias1 = TieBias(C2, C0), Bias2 = TieBias(C0, C1);
		// Each edge value changes by a fixed step from one pixel to the next in a row.
		const int64 Step0 = -(C2.Y - C1.Y) * SubPixels, Step1 = -(C0.Y - C2.Y) * SubPixels, Step2 = -(C1.Y - C0.Y) * SubPixels;
		const double InvArea = 1.0 / (double)Area;
		const bool bTinted = !IsWhite(C0.Color) || !IsWhite(C1.Color) || !IsWhite(C2.Color);
		for (int64 PY = MinY; PY <= MaxY; ++PY)
		{
			const int64 CentreY = PY * SubPixels + SubPixels / 2, CentreX = MinX * SubPixels + SubPixels / 2;
			const FEdgeRow Edges[3] = { { EdgeValue(C1, C2, CentreX, CentreY), Step0, Bias0 }, { EdgeValue(C2, C0, CentreX, CentreY), Step1, Bias1 },
				{ EdgeValue(C0, C1, CentreX, CentreY), Step2, Bias2 } };
			int64 First = 0, Last = MaxX - MinX;
			if (!NarrowToEdge(Edges[0], First, Last) || !NarrowToEdge(Edges[1], First, Last) || !NarrowToEdge(Edges[2], First, Last)) { continue; }
			int64 W0 = Edges[0].Value + Step0 * First, W1 = Edges[1].Value + Step1 * First, W2 = Edges[2].Value + Step2 * First;
			FColor* Pixel = Surface + PY * Size.X + MinX + First;
			FColor* const End = Pixel + (Last - First + 1);
			const int64 Span = Last - First;
			const bool bExact = IsExactInDouble(W0) && IsExactInDouble(W1) && IsExactInDouble(W2) && IsExactInDouble(W0 + Step0 * Span)
				&& IsExactInDouble(W1 + Step1 * Span) && IsExactInDouble(W2 + Step2 * Span);
			if (bExact)
			{
				// The edge values stepped as doubles: the same values as converting each one.
				double D0 = (double)W0, D1 = (double)W1, D2 = (double)W2;
				for (; Pixel != End; ++Pixel, D0 += (double)Step0, D1 += (double)Step1, D2 += (double)Step2)
				{
					*Pixel = ShadePixel<Format, bBilinear>(C0, C1, C2, Texels, InvArea, bTinted, D0, D1, D2);
				}
				continue;
			}
			for (; Pixel != End; ++Pixel, W0 += Step0, W1 += Step1, W2 += Step2)
			{
				*Pixel = ShadePixel<Format, bBilinear>(C0, C1, C2, Texels, InvArea, bTinted, (double)W0, (double)W1, (double)W2);
			}
		}
	}

	FCorner MakeCorner(const FVector2D& Position, const FVector2D& UV, const FLinearColor& Color)
	{
		return FCorner{ Snap(Position.X), Snap(Position.Y), UV.X, UV.Y, Color };
	}

	template <EPixelFormat Format, bool bBilinear>
	void FillTriangles(const TArray<FCanvasUVTri>& Triangles, const FTexels& Texels, FColor* Surface, FIntPoint Size)
	{
		for (const FCanvasUVTri& Tri : Triangles)
		{
			FillTriangle<Format, bBilinear>(MakeCorner(Tri.V0_Pos, Tri.V0_UV, Tri.V0_Color), MakeCorner(Tri.V1_Pos, Tri.V1_UV, Tri.V1_Color),
				MakeCorner(Tri.V2_Pos, Tri.V2_UV, Tri.V2_Color), Texels, Surface, Size);
		}
	}

	template <EPixelFormat Format>
	void FillTrianglesFiltered(const TArray<FCanvasUVTri>& Triangles, const FTexels& Texels, bool bBilinear, FColor* Surface, FIntPoint Size)
	{
		if (bBilinear) { FillTriangles<Format, true>(Triangles, Texels, Surface, Size); }
		else { FillTriangles<Format, false>(Triangles, Texels, Surface, Size); }
	}

	void Clear(FColor* Surface, FIntPoint Size, const FLinearColor& Color)
	{
		const FColor Fill = Color.ToFColor(true);
		for (int64 Index = 0; Index < (int64)Size.X * Size.Y; ++Index) { Surface[Index] = Fill; }
	}
}

void DrawCanvasElement(const FCanvas::FElement& Element, FColor* Surface, FIntPoint Size)
{
	if (!Surface || Size.X <= 0 || Size.Y <= 0) { return; }
	if (Element.bClear)
	{
		Clear(Surface, Size, Element.ClearColor);
		return;
	}
	if (Element.BlendMode != SE_BLEND_Opaque)
	{
		UE_LOG(LogCanvas, Error, TEXT("Canvas: only opaque triangles are drawn; %d triangles of blend mode %d left out"), Element.Triangles.Num(), (int32)Element.BlendMode);
		return;
	}
	// Without a texture the triangles show their vertex colours (over white texels).
	static const uint8 White[4] = { 255, 255, 255, 255 };
	const FRHITexture* Texture = Element.Texture ? Element.Texture->TextureRHI.Get() : nullptr;
	const EPixelFormat Format = Texture ? Texture->GetFormat() : PF_R8G8B8A8;
	const FIntPoint TextureSize = Texture ? Texture->GetSizeXY() : FIntPoint(1, 1);
	const int64 NeededBytes = (int64)TextureSize.X * TextureSize.Y * GetPixelFormatBlockBytes(Format);
	if (TextureSize.X <= 0 || TextureSize.Y <= 0 || NeededBytes <= 0 || (Texture && Texture->GetBytes().Num() != NeededBytes))
	{
		UE_LOG(LogCanvas, Warning, TEXT("Canvas: the texture has no texels to sample; nothing drawn"));
		return;
	}
	const FTexels Texels{ Texture ? Texture->GetBytes().GetData() : White, TextureSize.X, TextureSize.Y,
		Element.Texture ? Element.Texture->AddressU : ESamplerAddressMode::AM_Clamp, Element.Texture ? Element.Texture->AddressV : ESamplerAddressMode::AM_Clamp };
	const bool bBilinear = Element.Texture && Element.Texture->Filter != ESamplerFilter::SF_Point;
	switch (Format)
	{
	case PF_B8G8R8A8: FillTrianglesFiltered<PF_B8G8R8A8>(Element.Triangles, Texels, bBilinear, Surface, Size); break;
	case PF_G8: FillTrianglesFiltered<PF_G8>(Element.Triangles, Texels, bBilinear, Surface, Size); break;
	default: FillTrianglesFiltered<PF_R8G8B8A8>(Element.Triangles, Texels, bBilinear, Surface, Size); break;
	}
}
