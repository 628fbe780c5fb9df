// The data object's image brushes: the brush each named image shows, and the scripting functions
// that give an image new pixels or a new file.
#include "Mimic/MimicData.h"
#include "Mimic/MimicImagePixels.h"
#include "PythonInterface/PythonBPLib.h"
#include "Kestrix.h"
#include "Brushes/SlateDynamicImageBrush.h"
#include "Styling/AppStyle.h"
#include "Widgets/Images/SImage.h"
#include "Modules/ModuleManager.h"
#include "Misc/Paths.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace
{
	constexpr int32 BytesPerPixel = 4;

	// Whether Width x Height pixels can be made: both at least 1 and their 4-byte pixels fewer
	// than an array can hold.
	bool IsMakeableImageSize(int32 Width, int32 Height)
	{
		return Width >= 1 && Height >= 1 && MultiplySaturated(MultiplySaturated(Width, Height), BytesPerPixel) <= MAX_int32;
	}

	void LogDataSizeMismatch(int32 Width, int32 Height, int32 ChannelNum, int64 Product, int32 ByteCount, FName AkaName)
	{
		UE_LOG(VadadiDO, Error, TEXT("SetImageData size not match: w: %d h:%d c:%d w*d*c: %lld vs data: %d   ID:%s"), Width, Height, ChannelNum,
			(long long)Product, ByteCount, *AkaName.ToString());
	}

	TSharedPtr<FSlateBrush> MakeDataBrush(FName ResourceName, int32 Width, int32 Height, const TArray<uint8>& Bytes)
	{
		return FSlateDynamicImageBrush::CreateWithImageData(ResourceName, FVector2D(Width, Height), Bytes);
	}

	TSharedPtr<FSlateBrush> MakeFileBrush(const FString& ImagePath, int32 BrushWidth, int32 BrushHeight)
	{
		return MakeShared<FSlateDynamicImageBrush>(FName(*ImagePath), FVector2D(BrushWidth, BrushHeight));
	}
}

FSlateBrush* UMimicData::SetDynamicBrush(FName AkaName, TSharedPtr<FSlateBrush> Brush)
{
	return ImageBrushes.Add(AkaName, MoveTemp(Brush)).Get();
}

void UMimicData::SetImageBrush(FName AkaName, TSharedPtr<FSlateBrush> Brush)
{
	SetDynamicBrush(AkaName, MoveTemp(Brush));
	// The image follows what is kept for its name, so a brush replaced later is never shown.
	const TSharedPtr<SImage> Image = GetNamedWidgetOfType<SImage>(AkaName);
	if (Image)
	{
		Image->SetImage(BindImageBrush(AkaName));
	}
}

FName UMimicData::GetUniqueBrushName(FName AkaName)
{
	TSet<FName>& UsedNames = UsedBrushNames.FindOrAdd(AkaName);
	// The names of an image are only ever made here, one after the other (the name, then _1, _2 ...),
	// so the first free one follows from their count; an image refreshed every frame stays cheap.
	const int32 Count = UsedNames.Num();
	const FName Candidate = Count == 0 ? AkaName : FName(*FString::Printf(TEXT("%s_%d"), *AkaName.ToString(), Count));
	UsedNames.Add(Candidate);
	return Candidate;
}

const FSlateBrush* UMimicData::GetShownImageBrush(FName AkaName) const
{
	const TSharedPtr<FSlateBrush>* Stored = ImageBrushes.Find(AkaName);
	return Stored && Stored->IsValid() ? Stored->Get() : FAppStyle::GetBrush(TEXT("Checkerboard"));
}

const FSlateBrush* UMimicData::FindImageBrush(FName AkaName) const
{
	return ImageBrushes.FindRef(AkaName).Get();
}

int32 UMimicData::NumImageBrushes() const
{
	return ImageBrushes.Num();
}

TAttribute<const FSlateBrush*> UMimicData::BindImageBrush(FName AkaName)
{
	const TWeakObjectPtr<UMimicData> WeakThis(this);
	return TAttribute<const FSlateBrush*>::CreateLambda([WeakThis, AkaName]()
	{
		const UMimicData* Data = WeakThis.Get();
		return Data ? Data->GetShownImageBrush(AkaName) : FAppStyle::GetBrush(TEXT("Checkerboard"));
	});
}

void UMimicData::SetImageData(FName AkaName, TArray<uint8> RawData, int32 Width, int32 Height, int32 ChannelNum, bool bBGR)
{
	const int64 Product = MultiplySaturated(MultiplySaturated(Width, Height), ChannelNum);
	if (!IsMakeableImageSize(Width, Height) || Product != RawData.Num())
	{
		LogDataSizeMismatch(Width, Height, ChannelNum, Product, RawData.Num(), AkaName);
		return;
	}
	if ((uint32)ChannelNum > (uint32)BytesPerPixel)
	{
		UE_LOG(VadadiDO, Error, TEXT("Error Channel Number %d   ID:%s"), ChannelNum, *AkaName.ToString());
		return;
	}
	const FName ResourceName = GetUniqueBrushName(AkaName);
	const TArray<uint8> Pixels = ExpandImageChannels(RawData, ChannelNum, bBGR);
	const int64 PixelByteCount = (int64)Width * Height * BytesPerPixel;
	if (Pixels.Num() != PixelByteCount)
	{
		LogDataSizeMismatch(Width, Height, BytesPerPixel, PixelByteCount, Pixels.Num(), AkaName);
		return;
	}
	if (TSharedPtr<FSlateBrush> Brush = MakeDataBrush(ResourceName, Width, Height, Pixels))
	{
		SetImageBrush(AkaName, MoveTemp(Brush));
	}
}

void UMimicData::SetImagePixels(FName AkaName, TArray<FLinearColor> PixelColors, int32 Width, int32 Height)
{
	const int64 Product = MultiplySaturated(Width, Height);
	if (!IsMakeableImageSize(Width, Height) || Product != PixelColors.Num())
	{
		UE_LOG(VadadiDO, Error, TEXT("SetImageData size not match: w: %d h:%d  w*d: %lld vs Pixels: %d   ID:%s"), Width, Height, (long long)Product,
			PixelColors.Num(), *AkaName.ToString());
		return;
	}
	const TArray<uint8> Pixels = LinearColorsToPixelBytes(PixelColors);
	if (TSharedPtr<FSlateBrush> Brush = MakeDataBrush(GetUniqueBrushName(AkaName), Width, Height, Pixels))
	{
		SetImageBrush(AkaName, MoveTemp(Brush));
	}
}

void UMimicData::SetImageFrom(FName AkaName, FString ImageFilePath, int32 BrushWidth, int32 BrushHeight)
{
	FString ImagePath = ImageFilePath;
	if (FPaths::IsRelative(ImageFilePath))
	{
		const FString JsonPath = FModuleManager::LoadModuleChecked<FKestrixModule>(TEXT("Kestrix")).GetJsonPathFromInstance(this);
		if (JsonPath.IsEmpty())
		{
			UE_LOG(VadadiDO, Warning, TEXT("JsonPath from Instance from."));
			ImagePath.Empty();
		}
		else
		{
			ImagePath = FPaths::GetPath(JsonPath) / ImageFilePath;
		}
	}
	SetDynamicBrush(AkaName, MakeFileBrush(ImagePath, BrushWidth, BrushHeight));
}

void UMimicData::SetImageFromPath(FName AkaName, FString ImageFilePath, int32 BrushWidth, int32 BrushHeight)
{
	// Without the plug-in's folder (reported) the path would name a folder at the root of the disk.
	const FString BaseDir = UPythonBPLib::GetPluginBaseDir(TEXT("Kestrix"));
	if (BaseDir.IsEmpty())
	{
		return;
	}
	SetDynamicBrush(AkaName, MakeFileBrush(BaseDir + TEXT("/Resources/") + ImageFilePath, BrushWidth, BrushHeight));
}
