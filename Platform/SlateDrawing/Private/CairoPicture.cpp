#include "CairoPicture.h"

namespace
{
	// A straight-alpha colour from one of cairo's premultiplied ARGB pixels. Opaque pixels, most
	// of a window, keep their channels as they are (dividing by 255 would give them back), and
	// clear pixels are all zero, so only the pixels in between pay for the divisions.
	FColor StraightColor(uint32 Pixel)
	{
		const uint8 A = (uint8)(Pixel >> 24);
		if (A == 255)
		{
			return FColor((uint8)(Pixel >> 16), (uint8)(Pixel >> 8), (uint8)Pixel, A);
		}
		if (A == 0)
		{
			return FColor(0, 0, 0, 0);
		}
		const auto Unpremultiply = [A](uint32 Channel) { return (uint8)FMath::Min<uint32>(255u, (Channel * 255u + A / 2u) / A); };
		return FColor(Unpremultiply((Pixel >> 16) & 0xff), Unpremultiply((Pixel >> 8) & 0xff), Unpremultiply(Pixel & 0xff), A);
	}
}

bool CairoPicture::Draw(const FIntPoint& Size, TFunctionRef<void(cairo_t*)> Paint, TArray<FColor>& OutPixels)
{
	OutPixels.Empty();
	if (Size.X <= 0 || Size.Y <= 0)
	{
		return false;
	}
	cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Size.X, Size.Y);
	if (cairo_surface_status(Surface) != CAIRO_STATUS_SUCCESS)
	{
		cairo_surface_destroy(Surface);
		return false;
	}
	cairo_t* Cairo = cairo_create(Surface);
	Paint(Cairo);
	cairo_destroy(Cairo);
	cairo_surface_flush(Surface);

	// Cairo keeps premultiplied native-endian ARGB; pictures are straight-alpha colours.
	const uint8* Data = cairo_image_surface_get_data(Surface);
	const int32 Stride = cairo_image_surface_get_stride(Surface);
	OutPixels.SetNumUninitialized(Size.X * Size.Y);
	for (int32 Y = 0; Y < Size.Y; ++Y)
	{
		const uint32* Row = reinterpret_cast<const uint32*>(Data + (size_t)Y * (size_t)Stride);
		for (int32 X = 0; X < Size.X; ++X)
		{
			OutPixels[Y * Size.X + X] = StraightColor(Row[X]);
		}
	}
	cairo_surface_destroy(Surface);
	return true;
}
