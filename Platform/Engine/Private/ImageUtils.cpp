/*
 * Helpers that move pixels between FColor arrays, PNG bytes, render targets and transient
 * textures. Resizing builds one table of weighted source spans per axis, then blends each
 * destination pixel with the product of its row and column weights. Both compress entry points use
 * one PNG writer that checks sizes first. File import reads the bytes and hands them to buffer
 * import, where the image wrapper module detects the format and decodes to BGRA. Resize and
 * compress empty their output before any check, so a rejected call leaves it empty.
 */
#include "ImageUtils.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "IImageWrapperModule.h"
#include "Misc/FileHelper.h"
#include "Modules/ModuleManager.h"
#include "TextureResource.h"
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogImageUtils, Log, All);

namespace
{
	// Returns the ImageWrapper module, loading it on first use; LoadModuleChecked asserts if it
	// cannot be loaded.
	IImageWrapperModule& ImageWrappers()
	{
		return FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper")));
	}

	// Both compressors write PNG files through the one image wrapper.
	void CompressToPng(const TCHAR* Caller, int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData, TArray<uint8>& DstData)
	{
		DstData.Empty();
		// The int64 product keeps a large width times height from overflowing int32 before the
		// comparison; for example, 4 x 3 needs exactly 12 colours.
		if (ImageWidth <= 0 || ImageHeight <= 0 || (int64)ImageWidth * (int64)ImageHeight != (int64)SrcData.Num())
		{
			UE_LOG(LogImageUtils, Warning, TEXT("%s: %d x %d pixels do not match the %d colours given; nothing compressed"), Caller, ImageWidth, ImageHeight, SrcData.Num());
			return;
		}
		const TSharedPtr<IImageWrapper> PngWrapper = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
		// FColor keeps its channels in the order B, G, R, A.
		if (PngWrapper.IsValid() && PngWrapper->SetRaw(SrcData.GetData(), (int64)SrcData.Num() * (int64)sizeof(FColor), ImageWidth, ImageHeight, ERGBFormat::BGRA, 8))
		{
			// Quality 100 is requested; if the wrapper is invalid or SetRaw fails, DstData stays
			// empty with no warning.
			DstData = PngWrapper->GetCompressed(100);
		}
	}
}

namespace
{
	// The source pixels one destination pixel covers along one axis, with the share each adds.
	struct FResampleSpan
	{
		int32 First = 0;
		TArray<double> Weights;
	};

	// A box filter along one axis. Destination d covers source range d*Scale to (d+1)*Scale, and
	// each source pixel's weight is its overlap with that range divided by the range length, so
	// the weights of a span sum to 1. For example, 3 sources to 2 destinations gives Scale 1.5:
	// destination 0 takes weights 2/3 and 1/3 from sources 0 and 1, and destination 1 (First 1)
	// takes 1/3 and 2/3 from sources 1 and 2.
	TArray<FResampleSpan> ResampleSpans(int32 SourceCount, int32 DestinationCount)
	{
		const double Scale = (double)SourceCount / (double)DestinationCount;
		TArray<FResampleSpan> Spans;
		Spans.SetNum(DestinationCount);
		for (int32 Destination = 0; Destination < DestinationCount; ++Destination)
		{
			const double Start = Destination * Scale;
			const double End = FMath::Min((Destination + 1) * Scale, (double)SourceCount);
			FResampleSpan& Span = Spans[Destination];
			// Clamping to the last index keeps First inside the source even if Start lands on
			// SourceCount.
			Span.First = FMath::Min((int32)Start, SourceCount - 1);
			for (int32 Source = Span.First; Source < SourceCount && Source < End; ++Source)
			{
				const double Covered = FMath::Min(End, Source + 1.0) - FMath::Max(Start, (double)Source);
				Span.Weights.Add(FMath::Max(Covered, 0.0) / (End - Start));
			}
		}
		return Spans;
	}
}

void FImageUtils::ImageResize(int32 SrcWidth, int32 SrcHeight, const TArray<FColor>& SrcData, int32 DstWidth, int32 DstHeight, TArray<FColor>& DstData)
{
	DstData.Empty();
	if (SrcWidth <= 0 || SrcHeight <= 0 || DstWidth <= 0 || DstHeight <= 0 || (int64)SrcWidth * (int64)SrcHeight != (int64)SrcData.Num())
	{
		UE_LOG(LogImageUtils, Warning, TEXT("ImageResize: cannot resample %d x %d pixels (%d colours given) to %d x %d"), SrcWidth, SrcHeight, SrcData.Num(), DstWidth, DstHeight);
		return;
	}
	const TArray<FResampleSpan> Columns = ResampleSpans(SrcWidth, DstWidth);
	const TArray<FResampleSpan> Rows = ResampleSpans(SrcHeight, DstHeight);
	DstData.Reserve(DstWidth * DstHeight);
	// Rows are the outer loop, so DstData fills in row-major order and pixel (x, y) ends up at
	// y*DstWidth+x.
	for (const FResampleSpan& Row : Rows)
	{
		for (const FResampleSpan& Column : Columns)
		{
			double Sum[4] = { 0.0, 0.0, 0.0, 0.0 };
			for (int32 Y = 0; Y < Row.Weights.Num(); ++Y)
			{
				for (int32 X = 0; X < Column.Weights.Num(); ++X)
				{
					// Each span stops at SourceCount, so First plus the weight index stays inside
					// the source row or column.
					const FColor& Pixel = SrcData[(Row.First + Y) * SrcWidth + Column.First + X];
					const double Weight = Row.Weights[Y] * Column.Weights[X];
					Sum[0] += Pixel.R * Weight;
					Sum[1] += Pixel.G * Weight;
					Sum[2] += Pixel.B * Weight;
					Sum[3] += Pixel.A * Weight;
				}
			}
			// Adding 0.5 before truncating rounds to nearest, and the clamp catches sums that
			// drift just past 0..255.
			const auto Channel = [](double Value) { return (uint8)FMath::Clamp((int32)(Value + 0.5), 0, 255); };
			// The sums are collected in R, G, B, A order and passed to the FColor constructor in
			// that same order.
			DstData.Add(FColor(Channel(Sum[0]), Channel(Sum[1]), Channel(Sum[2]), Channel(Sum[3])));
		}
	}
}

void FImageUtils::PNGCompressImageArray(int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData, TArray<uint8>& DstData)
{
	CompressToPng(TEXT("PNGCompressImageArray"), ImageWidth, ImageHeight, SrcData, DstData);
}

void FImageUtils::CompressImageArray(int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData, TArray<uint8>& DstData)
{
	CompressToPng(TEXT("CompressImageArray"), ImageWidth, ImageHeight, SrcData, DstData);
}

bool FImageUtils::GetRawData(UTextureRenderTarget2D* TexRT, TArray64<uint8>& RawData)
{
	// A null target, a missing resource or a failed read returns false and leaves RawData
	// untouched.
	FTextureRenderTargetResource* Resource = TexRT ? TexRT->GameThread_GetRenderTargetResource() : nullptr;
	TArray<FColor> Pixels;
	if (!Resource || !Resource->ReadPixels(Pixels))
	{
		return false;
	}
	// The FColor bytes are copied in memory order, four per pixel; a 2 x 2 target gives 16 bytes.
	RawData.SetNumUninitialized((int64)Pixels.Num() * (int64)sizeof(FColor));
	if (!Pixels.IsEmpty()) { memcpy(RawData.GetData(), Pixels.GetData(), (size_t)RawData.Num()); }
	return true;
}

UTexture2D* FImageUtils::ImportFileAsTexture2D(const FString& Filename)
{
	TArray<uint8> Buffer;
	if (!FFileHelper::LoadFileToArray(Buffer, *Filename))
	{
		UE_LOG(LogImageUtils, Warning, TEXT("Failed to load the file '%s'"), *Filename);
		return nullptr;
	}
	return ImportBufferAsTexture2D(Buffer);
}

UTexture2D* FImageUtils::ImportBufferAsTexture2D(const TArray<uint8>& Buffer)
{
	IImageWrapperModule& Module = ImageWrappers();
	const EImageFormat Format = Module.DetectImageFormat(Buffer.GetData(), Buffer.Num());
	// An undetected format yields no wrapper, which falls into the failure branch below.
	const TSharedPtr<IImageWrapper> Wrapper = Format == EImageFormat::Invalid ? TSharedPtr<IImageWrapper>() : Module.CreateImageWrapper(Format);
	TArray<uint8> Texels;
	if (!Wrapper.IsValid() || !Wrapper->SetCompressed(Buffer.GetData(), Buffer.Num()) || !Wrapper->GetRaw(ERGBFormat::BGRA, 8, Texels))
	{
		UE_LOG(LogImageUtils, Warning, TEXT("ImportBufferAsTexture2D: the data is not a PNG or JPEG picture"));
		return nullptr;
	}
	// B8G8R8A8 matches the BGRA 8-bit texels decoded above.
	UTexture2D* Texture = UTexture2D::CreateTransient(Wrapper->GetWidth(), Wrapper->GetHeight(), PF_B8G8R8A8);
	if (!Texture) { return nullptr; }
	FTexture2DMipMap& Mip = Texture->GetPlatformData()->Mips[0];
	void* Bytes = Mip.BulkData.Lock(LOCK_READ_WRITE);
	// The copy is limited to the smaller of the decoded size and the mip's bulk data size.
	memcpy(Bytes, Texels.GetData(), (size_t)FMath::Min<int64>(Texels.Num(), Mip.BulkData.GetBulkDataSize()));
	Mip.BulkData.Unlock();
	// Called after unlocking, so the new texels reach the texture's render resource.
	Texture->UpdateResource();
	return Texture;
}
