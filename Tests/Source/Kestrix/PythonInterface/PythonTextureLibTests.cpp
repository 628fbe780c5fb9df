#include "PythonInterface/PythonTextureLib.h"
#include "EditorWorldTestBase.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "IImageWrapperModule.h"
#include "Kismet/KismetRenderingLibrary.h"
#include "Modules/ModuleManager.h"
#include "RenderingThread.h"
#include "TextureResource.h"

namespace
{
	class PythonTextureLibTest : public FEditorWorldTestBase
	{
	protected:
		void TearDown() override { FlushRenderingCommands(); }

		static TArray<uint8> Texels(UTexture2D* Texture)
		{
			const FByteBulkData& BulkData = Texture->GetPlatformData()->Mips[0].BulkData;
			TArray<uint8> Bytes(static_cast<const uint8*>(BulkData.LockReadOnly()), (int32)BulkData.GetBulkDataSize());
			BulkData.Unlock();
			return Bytes;
		}

		static UTextureRenderTarget2D* MakeTarget(int32 Width, int32 Height)
		{
			return UKismetRenderingLibrary::CreateRenderTarget2D(nullptr, Width, Height, RTF_RGBA8, FLinearColor(0.f, 0.f, 0.f, 0.f));
		}

		// The target's pixels as R, G, B, A bytes, rows from the top.
		static TArray<uint8> Rgba(UTextureRenderTarget2D* Target)
		{
			TArray<uint8> Bgra;
			UPythonTextureLib::GetRenderTargetRawData(Target, Bgra);
			for (int32 At = 0; At + 3 < Bgra.Num(); At += 4) { Swap(Bgra[At], Bgra[At + 2]); }
			return Bgra;
		}

		static TArray<uint8> Repeat(std::initializer_list<uint8> Pixel, int32 Count)
		{
			TArray<uint8> Bytes;
			for (int32 Index = 0; Index < Count; ++Index) { Bytes.Append(Pixel); }
			return Bytes;
		}
	};
}

// Each channel layout gives R, G, B, A texels as the table of layouts says, the first buffer
// row becoming the bottom texel row; bBGR swaps red and blue of colour layouts only.
TEST_F(PythonTextureLibTest, ChannelLayoutsBecomeRgbaTexelsWithTheFirstRowAtTheBottom)
{
	struct FCase
	{
		const char* Name;
		TArray<uint8> Raw;
		int32 Width, Height, Channels;
		bool bBGR;
		TArray<uint8> Expected;
	};
	const FCase Cases[] = {
		{ "rgb", Repeat({ 10, 20, 30 }, 4), 2, 2, 3, false, Repeat({ 10, 20, 30, 255 }, 4) },
		{ "bgr", Repeat({ 10, 20, 30 }, 4), 2, 2, 3, true, Repeat({ 30, 20, 10, 255 }, 4) },
		{ "grey rows", { 0, 200 }, 1, 2, 1, false, { 200, 200, 200, 255, 0, 0, 0, 255 } },
		{ "grey and alpha", { 100, 7 }, 1, 1, 2, true, { 100, 100, 100, 7 } },
		{ "rgba rows", { 1, 2, 3, 4, 5, 6, 7, 8 }, 1, 2, 4, false, { 5, 6, 7, 8, 1, 2, 3, 4 } },
		{ "bgra", { 1, 2, 3, 4 }, 1, 1, 4, true, { 3, 2, 1, 4 } },
	};
	for (const FCase& Case : Cases)
	{
		UTexture2D* Texture = UPythonTextureLib::CreateTexture2DFromRaw(Case.Raw, Case.Width, Case.Height, Case.Channels, false, -1, Case.bBGR);
		ASSERT_NE(Texture, nullptr) << Case.Name;
		EXPECT_EQ(Texture->GetPixelFormat(), PF_R8G8B8A8) << Case.Name;
		EXPECT_EQ(Texels(Texture), Case.Expected) << Case.Name;
	}
	EXPECT_TRUE(Lines().IsEmpty());
}

// The settings written after the pixels; a filter value outside 0..3 leaves the group's.
TEST_F(PythonTextureLibTest, SettingsAndFilterValues)
{
	const TextureFilter Expected[] = { TF_Default, TF_Nearest, TF_Bilinear, TF_Trilinear, TF_Default, TF_Default };
	const int32 Values[] = { -1, 0, 1, 2, 3, 4 };
	for (int32 Index = 0; Index < 6; ++Index)
	{
		UTexture2D* Texture = UPythonTextureLib::CreateTexture2DFromRaw({ 1 }, 1, 1, 1, Index == 1, Values[Index]);
		ASSERT_NE(Texture, nullptr);
		EXPECT_EQ(Texture->Filter, Expected[Index]) << Values[Index];
		EXPECT_EQ((bool)Texture->SRGB, Index == 1);
		EXPECT_TRUE(Texture->CompressionNone);
		EXPECT_EQ((int32)Texture->MipGenSettings, 13);
		EXPECT_EQ(Texture->CompressionSettings, TC_Default);
		EXPECT_EQ(Texture->AddressX, TA_Clamp);
		EXPECT_EQ(Texture->AddressY, TA_Clamp);
		EXPECT_NE(Texture->GetResource(), nullptr);
	}
}

// Bad sizes, channel counts and lengths make no texture: sides below 1 silently, the others with
// their Warning; a product past 32 bits is compared in 64 bits and nothing is read.
TEST_F(PythonTextureLibTest, BadBuffersMakeNoTexture)
{
	EXPECT_EQ(UPythonTextureLib::CreateTexture2DFromRaw({}, 0, 4, 4), nullptr);
	EXPECT_EQ(UPythonTextureLib::CreateTexture2DFromRaw({ 1, 2 }, 2, -1, 1), nullptr);
	EXPECT_EQ(UPythonTextureLib::CreateTexture2DFromRaw({}, 0, 0, 4), nullptr);
	EXPECT_EQ(UPythonTextureLib::CreateTexture2DFromRaw({ 1, 2, 3 }, MIN_int32, 1, 3), nullptr);
	UTextureRenderTarget2D* Target = MakeTarget(1, 1);
	const TArray<uint8> Before = Rgba(Target);
	UPythonTextureLib::SetRenderTargetData(Target, {}, 0, 4, 4);
	UPythonTextureLib::SetRenderTargetData(Target, { 1, 2, 3 }, 1, 0, 3);
	EXPECT_EQ(Rgba(Target), Before) << "nothing drawn";
	EXPECT_TRUE(Lines().IsEmpty());
	EXPECT_EQ(UPythonTextureLib::CreateTexture2DFromRaw({ 1, 2, 3 }, 2, 2, 1), nullptr);
	EXPECT_EQ(UPythonTextureLib::CreateTexture2DFromRaw({ 1, 2, 3, 4, 5 }, 1, 1, 5), nullptr);
	EXPECT_EQ(UPythonTextureLib::CreateTexture2DFromRaw({}, 1, 1, 0), nullptr);
	EXPECT_EQ(UPythonTextureLib::CreateTexture2DFromRaw({ 1, 2, 3, 4 }, 65536, 65536, 4), nullptr);
	EXPECT_EQ(UPythonTextureLib::CreateTexture2DFromRaw({ 1 }, 46341, 46341, 1), nullptr);
	EXPECT_EQ(Lines(), TArray<FString>({ TEXT("Warning: RawData.Num(3) != Width(2) * Height(2) * ChannelNum(1)"), TEXT("Warning: ChannelNum(5) should be 1, 2, 3 or 4."),
		TEXT("Warning: ChannelNum(0) should be 1, 2, 3 or 4."), TEXT("Warning: RawData.Num(4) != Width(65536) * Height(65536) * ChannelNum(4)"),
		TEXT("Warning: RawData.Num(1) != Width(46341) * Height(46341) * ChannelNum(1)") }));
}

// One red pixel fills a whole target, alpha included, once the render thread has caught up: the
// call itself only queues the work.
TEST_F(PythonTextureLibTest, SetRenderTargetDataQueuesTheDrawWithoutWaiting)
{
	UTextureRenderTarget2D* Target = MakeTarget(256, 256);
	FTextureRenderTargetResource* Resource = Target->GameThread_GetRenderTargetResource();
	const int32 ResolvesBefore = GetImmediateCommandList_ForRenderCommand().GetNumResolves();
	UPythonTextureLib::SetRenderTargetData(Target, { 255, 0, 0 }, 1, 1, 3);
	EXPECT_GE(GetNumPendingRenderingCommands(), 3) << "texture resource, canvas batch and resolve";
	EXPECT_EQ(Resource->GetRenderTargetTexture()->GetBytes()[2], 0) << "drawn before the render thread ran";
	FlushRenderingCommands();
	EXPECT_EQ(GetImmediateCommandList_ForRenderCommand().GetNumResolves(), ResolvesBefore + 1);
	EXPECT_EQ(Rgba(Target), Repeat({ 255, 0, 0, 255 }, 256 * 256));
	EXPECT_EQ(Resource->TextureRHI->GetBytes(), Resource->GetRenderTargetTexture()->GetBytes()) << "the resolve copied the surface";
}

// A 2 x 2 buffer on a 4 x 4 target: nearest gives hard 2 x 2 blocks with the buffer's first
// pixel in the lower-left corner; bilinear blends between them, clamped at the borders.
TEST_F(PythonTextureLibTest, BuffersStretchOverTheTargetByTheirFilter)
{
	// Buffer rows from the bottom: (0, 40) then (80, 120) in red, three channels in BGR order.
	const TArray<uint8> Raw = { 0, 0, 0, 0, 0, 40, 0, 0, 80, 0, 0, 120 };
	UTextureRenderTarget2D* Target = MakeTarget(4, 4);
	UPythonTextureLib::SetRenderTargetData(Target, Raw, 2, 2, 3, false, 0, true);
	TArray<uint8> Pixels = Rgba(Target);
	auto RedAt = [&Pixels](int32 X, int32 Y) { return (int32)Pixels[(Y * 4 + X) * 4]; };
	const int32 Nearest[4][4] = { { 80, 80, 120, 120 }, { 80, 80, 120, 120 }, { 0, 0, 40, 40 }, { 0, 0, 40, 40 } };
	for (int32 Y = 0; Y < 4; ++Y) { for (int32 X = 0; X < 4; ++X) { EXPECT_EQ(RedAt(X, Y), Nearest[Y][X]) << X << "," << Y; } }
	UPythonTextureLib::SetRenderTargetData(Target, Raw, 2, 2, 3, false, 1, true);
	Pixels = Rgba(Target);
	const int32 Bilinear[4] = { 80, 90, 110, 120 };
	for (int32 X = 0; X < 4; ++X) { EXPECT_EQ(RedAt(X, 0), Bilinear[X]) << X; }
	EXPECT_EQ(RedAt(0, 1), 60);
	EXPECT_EQ(RedAt(3, 3), 40);
	EXPECT_EQ(Pixels[3], 255);
}

// A render target is drawn from its resolved texture into another.
TEST_F(PythonTextureLibTest, RenderTargetsDrawIntoRenderTargets)
{
	UTextureRenderTarget2D* Source = MakeTarget(2, 2);
	UPythonTextureLib::SetRenderTargetData(Source, { 9, 8, 7, 6 }, 1, 1, 4);
	UTextureRenderTarget2D* Target = MakeTarget(3, 3);
	UPythonTextureLib::DrawTextureToRenderTarget(Source, Target, ERHIFeatureLevel::SM5);
	EXPECT_EQ(Rgba(Target), Repeat({ 9, 8, 7, 6 }, 9));
}

// Missing targets and resources are warned about and nothing is drawn or read; the output of a
// failed read is left as it was.
TEST_F(PythonTextureLibTest, MissingTargetsAndResources)
{
	UPythonTextureLib::SetRenderTargetData(nullptr, { 1, 2, 3 }, 1, 1, 3);
	EXPECT_TRUE(Lines().IsEmpty());
	TArray<uint8> Kept = { 42 };
	UPythonTextureLib::GetRenderTargetRawData(nullptr, Kept);
	UTextureRenderTarget2D* Float = UKismetRenderingLibrary::CreateRenderTarget2D(nullptr, 4, 4, RTF_RGBA16f);
	UPythonTextureLib::GetRenderTargetRawData(Float, Kept);
	UPythonTextureLib::SetRenderTargetData(Float, { 1, 2, 3 }, 1, 1, 3);
	UPythonTextureLib::DrawTextureToRenderTarget(nullptr, MakeTarget(1, 1), ERHIFeatureLevel::SM5);
	EXPECT_EQ(Kept, TArray<uint8>({ 42 }));
	EXPECT_EQ(Lines(), TArray<FString>({ TEXT("Warning: RenderTargetTexture null."), TEXT("Warning: Get RawData Failed."),
		FString::Printf(TEXT("Warning: DrawTextureToRenderTarget: %s has no render target resource."), *Float->GetName()),
		TEXT("Warning: DrawTextureToRenderTarget: SourceTexture is None.") }));
}

// Both compressors hand back PNG files of the colours; sizes that do not match give nothing.
TEST_F(PythonTextureLibTest, CompressorsGivePngFiles)
{
	const TArray<FColor> Colors = { FColor(255, 0, 0), FColor(0, 0, 255, 128) };
	TArray<uint8> Png;
	UPythonTextureLib::PNGCompressImageArray(2, 1, Colors, Png);
	TArray<uint8> Other;
	UPythonTextureLib::CompressImageArray(2, 1, Colors, Other);
	for (const TArray<uint8>* File : { &Png, &Other })
	{
		const TSharedPtr<IImageWrapper> Reader = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper"))).CreateImageWrapper(EImageFormat::PNG);
		TArray<uint8> Raw;
		ASSERT_TRUE(Reader->SetCompressed(File->GetData(), File->Num()) && Reader->GetRaw(ERGBFormat::RGBA, 8, Raw));
		EXPECT_EQ(Raw, TArray<uint8>({ 255, 0, 0, 255, 0, 0, 255, 128 }));
	}
	UPythonTextureLib::PNGCompressImageArray(3, 1, Colors, Png);
	EXPECT_TRUE(Png.IsEmpty());
}
