#include "RHICommandList.h"
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogRHI, Log, All);

int32 GetPixelFormatBlockBytes(EPixelFormat Format)
{
	switch (Format)
	{
	case PF_B8G8R8A8:
	case PF_R8G8B8A8: return 4;
	case PF_G8: return 1;
	default: return 0;
	}
}

FRHITexture::FRHITexture(FIntPoint InSize, EPixelFormat InFormat) : Size(InSize), Format(InFormat), Bytes(MakeShared<TArray<uint8>>())
{
	Bytes->SetNumZeroed((int32)((int64)FMath::Max(Size.X, 0) * FMath::Max(Size.Y, 0) * GetPixelFormatBlockBytes(Format)));
}

FRHITexture::FRHITexture(FIntPoint InSize, EPixelFormat InFormat, TSharedPtr<TArray<uint8>> InSharedBytes) : Size(InSize), Format(InFormat), Bytes(MoveTemp(InSharedBytes))
{
	if (!Bytes.IsValid()) { Bytes = MakeShared<TArray<uint8>>(); }
}

TArray<uint8>& FRHITexture::GetMutableBytes()
{
	if (!Bytes.IsUnique()) { Bytes = MakeShared<TArray<uint8>>(*Bytes); }
	return *Bytes;
}

void FRHICommandCopyToResolveTarget::Execute(FRHICommandListBase& CmdList)
{
	++CmdList.NumResolves;
	if (SourceTexture == DestTexture) { return; }
	// The copy of texels needs both textures of one size and format, as the hardware's does.
	if (!SourceTexture || !DestTexture || SourceTexture->GetSizeXY() != DestTexture->GetSizeXY() || SourceTexture->GetFormat() != DestTexture->GetFormat()
		|| SourceTexture->GetBytes().Num() != DestTexture->GetBytes().Num() || ResolveParams.MipIndex != 0)
	{
		UE_LOG(LogRHI, Error, TEXT("CopyToResolveTarget: the textures do not match; nothing copied"));
		return;
	}
	TArray<uint8>& Dest = DestTexture->GetMutableBytes();
	if (!Dest.IsEmpty()) { memcpy(Dest.GetData(), SourceTexture->GetBytes().GetData(), (size_t)Dest.Num()); }
}

void FRHICommandListBase::CopyToResolveTarget(FRHITexture* SourceTexture, FRHITexture* DestTexture, const FResolveParams& ResolveParams)
{
	FRHICommandCopyToResolveTarget(SourceTexture, DestTexture, ResolveParams).Execute(*this);
}
