#include "Engine/Texture.h"
#include "Engine/Texture2D.h"
#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"
#include "RenderingThread.h"
#include "TextureResource.h"
#include "Engine/TextureSampling.h"
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogTexture, Log, All);

namespace
{
	TSharedPtr<IImageWrapper> MakePngWrapper()
	{
		IImageWrapperModule& Module = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper")));
		return Module.CreateImageWrapper(EImageFormat::PNG);
	}

	// How the pixels of a source format are laid out: channel order and bits a channel.
	struct FSourceLayout
	{
		ETextureSourceFormat Format;
		ERGBFormat RawFormat;
		int32 BitDepth;
		int32 BytesPerPixel;
	};

	const FSourceLayout SourceLayouts[] = {
		{ TSF_G8, ERGBFormat::Gray, 8, 1 },
		{ TSF_BGRA8, ERGBFormat::BGRA, 8, 4 },
		{ TSF_RGBA16, ERGBFormat::RGBA, 16, 8 },
		{ TSF_G16, ERGBFormat::Gray, 16, 2 },
	};

	const FSourceLayout* FindLayout(ETextureSourceFormat Format)
	{
		for (const FSourceLayout& Layout : SourceLayouts)
		{
			if (Layout.Format == Format) { return &Layout; }
		}
		return nullptr;
	}

	// The texels of the source at 8 bits a channel (grey sources as grey, others as B, G, R, A),
	// as the platform data holds them.
	bool Read8BitTexels(const FTextureSource& Source, TArray<uint8>& OutTexels)
	{
		const TSharedPtr<IImageWrapper> Png = MakePngWrapper();
		const FSourceLayout* Layout = FindLayout(Source.GetFormat());
		return Layout && Png.IsValid() && Png->SetCompressed(Source.CompressedPng.GetData(), Source.CompressedPng.Num())
			&& Png->GetRaw(Layout->RawFormat == ERGBFormat::Gray ? ERGBFormat::Gray : ERGBFormat::BGRA, 8, OutTexels);
	}

	ESamplerFilter SamplerFilterOf(TextureFilter Filter)
	{
		switch (UTexture::ResolveFilter(Filter))
		{
		case TF_Nearest: return ESamplerFilter::SF_Point;
		case TF_Trilinear: return ESamplerFilter::SF_Trilinear;
		default: return ESamplerFilter::SF_Bilinear;
		}
	}

	// The bytes of one texel of the formats textures are made in; 0 for any other.
	int32 TexelBytes(EPixelFormat Format)
	{
		return (Format == PF_B8G8R8A8 || Format == PF_R8G8B8A8) ? 4 : (Format == PF_G8 ? 1 : 0);
	}
}

int32 FTextureSource::GetBytesPerPixel(ETextureSourceFormat InFormat)
{
	const FSourceLayout* Layout = FindLayout(InFormat);
	return Layout ? Layout->BytesPerPixel : 0;
}

bool FTextureSource::Init(int32 NewSizeX, int32 NewSizeY, ETextureSourceFormat NewFormat, const uint8* NewData, int64 NewDataSize)
{
	*this = FTextureSource();
	const TSharedPtr<IImageWrapper> Png = MakePngWrapper();
	const FSourceLayout* Layout = FindLayout(NewFormat);
	if (!Layout || !Png.IsValid() || !Png->SetRaw(NewData, NewDataSize, NewSizeX, NewSizeY, Layout->RawFormat, Layout->BitDepth))
	{
		return false;
	}
	CompressedPng = Png->GetCompressed(0);
	if (CompressedPng.IsEmpty()) { return false; }
	SizeX = NewSizeX;
	SizeY = NewSizeY;
	Format = NewFormat;
	return true;
}

bool FTextureSource::GetMipData(TArray<uint8>& OutMipData) const
{
	OutMipData.Empty();
	const TSharedPtr<IImageWrapper> Png = MakePngWrapper();
	if (!IsValid() || !Png.IsValid() || !Png->SetCompressed(CompressedPng.GetData(), CompressedPng.Num()) || Png->GetWidth() != SizeX || Png->GetHeight() != SizeY)
	{
		return false;
	}
	const FSourceLayout* Layout = FindLayout(Format);
	return Layout && Png->GetRaw(Layout->RawFormat, Layout->BitDepth, OutMipData);
}

UTexture::UTexture() : SRGB(true), CompressionNone(false) {}

TextureFilter UTexture::ResolveFilter(TextureFilter InFilter)
{
	// The default texture group samples bilinearly; with a single mip, trilinear is the same.
	return (InFilter == TF_Nearest || InFilter == TF_Trilinear) ? InFilter : TF_Bilinear;
}

void UTexture::UpdateResource()
{
	ReleaseResource();
	Resource = CreateResource();
	if (Resource) { BeginInitResource(Resource); }
}

void UTexture::ReleaseResource()
{
	if (!Resource) { return; }
	// Commands queued before this one may still draw with the resource; it goes after them.
	FTextureResource* Released = Resource;
	Resource = nullptr;
	ENQUEUE_RENDER_COMMAND(ReleaseTextureResource)([Released](FRHICommandListImmediate&)
	{
		Released->ReleaseResource();
		delete Released;
	});
}

void UTexture::BeginDestroy()
{
	ReleaseResource();
	Super::BeginDestroy();
}

void* FByteBulkData::Lock(uint32 LockFlags)
{
	if (bLocked) { return nullptr; }
	bLocked = true;
	// A resource made earlier keeps the bytes it was made from.
	if ((LockFlags & LOCK_READ_WRITE) && !Bytes.IsUnique()) { Bytes = MakeShared<TArray<uint8>>(*Bytes); }
	return Bytes->GetData();
}

const void* FByteBulkData::LockReadOnly() const
{
	if (bLocked) { return nullptr; }
	bLocked = true;
	return Bytes->GetData();
}

void* FByteBulkData::Realloc(int64 NumBytes)
{
	if (!bLocked || NumBytes < 0 || NumBytes > MAX_int32) { return nullptr; }
	if (!Bytes.IsUnique()) { Bytes = MakeShared<TArray<uint8>>(); }
	// The texels are written by the caller: the new bytes are left unwritten.
	Bytes->SetNumUninitialized((int32)NumBytes);
	return Bytes->GetData();
}

UTexture2D::UTexture2D() {}

UTexture2D* UTexture2D::CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat, const FName InName)
{
	// Positive sides multiply in 64 bits without overflow; the texel bytes come after the check.
	const int64 NumTexels = (InSizeX > 0 && InSizeY > 0) ? (int64)InSizeX * (int64)InSizeY : 0;
	if (NumTexels == 0 || TexelBytes(InFormat) == 0 || NumTexels > MAX_int32 / TexelBytes(InFormat))
	{
		UE_LOG(LogTexture, Warning, TEXT("Invalid parameters specified for UTexture2D::CreateTransient()"));
		return nullptr;
	}
	UTexture2D* Texture = NewObject<UTexture2D>(GetTransientPackage(), InName, RF_Transient);
	Texture->PlatformData = MakeUnique<FTexturePlatformData>();
	Texture->PlatformData->SizeX = InSizeX;
	Texture->PlatformData->SizeY = InSizeY;
	Texture->PlatformData->PixelFormat = InFormat;
	FTexture2DMipMap& Mip = Texture->PlatformData->Mips.Add(MakeUnique<FTexture2DMipMap>());
	Mip.SizeX = InSizeX;
	Mip.SizeY = InSizeY;
	Mip.BulkData.Lock(LOCK_READ_WRITE);
	Mip.BulkData.Realloc(NumTexels * TexelBytes(InFormat));
	Mip.BulkData.Unlock();
	return Texture;
}

FTexturePlatformData* UTexture2D::GetPlatformData()
{
	if (!PlatformData && Source.IsValid()) { BuildPlatformDataFromSource(); }
	return PlatformData.Get();
}

void UTexture2D::BuildPlatformDataFromSource()
{
	TArray<uint8> Texels;
	if (!Read8BitTexels(Source, Texels))
	{
		UE_LOG(LogTexture, Warning, TEXT("%s: the source pixels cannot be read; the texture has no texels"), *GetPathName());
		return;
	}
	TUniquePtr<FTexturePlatformData> Data = MakeUnique<FTexturePlatformData>();
	Data->SizeX = Source.GetSizeX();
	Data->SizeY = Source.GetSizeY();
	Data->PixelFormat = FindLayout(Source.GetFormat())->RawFormat == ERGBFormat::Gray ? PF_G8 : PF_B8G8R8A8;
	FTexture2DMipMap& Mip = Data->Mips.Add(MakeUnique<FTexture2DMipMap>());
	Mip.SizeX = Data->SizeX;
	Mip.SizeY = Data->SizeY;
	Mip.BulkData.Lock(LOCK_READ_WRITE);
	uint8* Bytes = (uint8*)Mip.BulkData.Realloc(Texels.Num());
	if (Bytes && !Texels.IsEmpty()) { memcpy(Bytes, Texels.GetData(), (size_t)Texels.Num()); }
	Mip.BulkData.Unlock();
	PlatformData = MoveTemp(Data);
}

void UTexture2D::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	if (Source.IsValid())
	{
		PlatformData.Reset();
		BuildPlatformDataFromSource();
	}
	UpdateResource();
}

int32 UTexture2D::GetSizeX() const
{
	const FTexturePlatformData* Data = GetPlatformData();
	return Data ? Data->SizeX : 0;
}

int32 UTexture2D::GetSizeY() const
{
	const FTexturePlatformData* Data = GetPlatformData();
	return Data ? Data->SizeY : 0;
}

EPixelFormat UTexture2D::GetPixelFormat() const
{
	const FTexturePlatformData* Data = GetPlatformData();
	return Data ? Data->PixelFormat : PF_Unknown;
}

FTextureResource* UTexture2D::CreateResource()
{
	FTexturePlatformData* Data = GetPlatformData();
	if (!Data || Data->Mips.Num() == 0) { return nullptr; }
	const FTexture2DMipMap& Mip = Data->Mips[0];
	if (Mip.BulkData.GetBulkDataSize() != (int64)Mip.SizeX * Mip.SizeY * TexelBytes(Data->PixelFormat))
	{
		UE_LOG(LogTexture, Warning, TEXT("%s: the first mip does not hold its texels; the texture has no resource"), *GetPathName());
		return nullptr;
	}
	return new FTexture2DResource(FIntPoint(Mip.SizeX, Mip.SizeY), Data->PixelFormat, Mip.BulkData.GetSharedBytes(), SamplerFilterOf(Filter),
		SamplerAddressOf(AddressX), SamplerAddressOf(AddressY));
}

FTexture2DResource::FTexture2DResource(FIntPoint InSize, EPixelFormat InFormat, TSharedPtr<TArray<uint8>> InMipBytes, ESamplerFilter InFilter,
	ESamplerAddressMode InAddressU, ESamplerAddressMode InAddressV)
	: Size(InSize), Format(InFormat), MipBytes(MoveTemp(InMipBytes))
{
	Filter = InFilter;
	AddressU = InAddressU;
	AddressV = InAddressV;
}

void FTexture2DResource::InitRHI()
{
	TextureRHI = MakeShared<FRHITexture>(Size, Format, MipBytes);
}
