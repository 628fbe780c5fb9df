/*
 * Imports a PNG or JPEG file as a 2D texture asset. ImportTexture checks the extension and reads
 * the bytes, then checks the target name with AssetImport::CanImportAs and decodes the pixels
 * through ReadPicture. Only after that does it find or make the texture and set its source from
 * the decoded picture. A file that cannot be decoded therefore never reaches FindOrMakeTexture's
 * CreatePackage, and a new texture, unlike a replaced one, is announced to the asset registry.
 */
#include "Factories/TextureImport.h"
#include "Factories/AssetImport.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Engine/Texture2D.h"
#include "IImageWrapperModule.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY_STATIC(LogTextureImport, Log, All);

namespace
{
	// Matched case-insensitively, so "PNG" or "Jpg" pass as well; the format itself is then
	// detected from the bytes, not from the extension.
	const TCHAR* const TextureExtensions[] = { TEXT("png"), TEXT("jpg"), TEXT("jpeg") };

	// Filled by ReadPicture; Format stays TSF_Invalid unless it returns true, since it is set only
	// after the pixels are read.
	struct FPicture
	{
		int32 Width = 0;
		int32 Height = 0;
		ETextureSourceFormat Format = TSF_Invalid;
		TArray<uint8> Pixels;
	};

	// The source pixels of a picture file, in the source format the engine imports it with: grey
	// files stay grey, 16-bit files keep their 16 bits; false with the reason when it is not a
	// picture the image wrappers read.
	bool ReadPicture(const TArray<uint8>& File, FPicture& OutPicture, FString& OutError)
	{
		IImageWrapperModule& Wrappers = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper")));
		const EImageFormat Format = Wrappers.DetectImageFormat(File.GetData(), File.Num());
		if (Format == EImageFormat::Invalid)
		{
			OutError = TEXT("it is not a PNG or JPEG picture");
			return false;
		}
		const TSharedPtr<IImageWrapper> Wrapper = Wrappers.CreateImageWrapper(Format);
		if (!Wrapper.IsValid() || !Wrapper->SetCompressed(File.GetData(), File.Num()))
		{
			OutError = TEXT("the picture cannot be decoded");
			return false;
		}
		const bool bGrey = Wrapper->GetFormat() == ERGBFormat::Gray;
		const bool b16Bit = Wrapper->GetBitDepth() == 16;
		// The raw layout must match the source format chosen below: for example a 16-bit grey PNG
		// is read as Gray at 16 bits and becomes TSF_G16, while an 8-bit colour JPEG is read as
		// BGRA at 8 bits and becomes TSF_BGRA8.
		const ERGBFormat RawFormat = bGrey ? ERGBFormat::Gray : (b16Bit ? ERGBFormat::RGBA : ERGBFormat::BGRA);
		if (!Wrapper->GetRaw(RawFormat, b16Bit ? 16 : 8, OutPicture.Pixels))
		{
			OutError = TEXT("the picture cannot be decoded");
			return false;
		}
		OutPicture.Format = bGrey ? (b16Bit ? TSF_G16 : TSF_G8) : (b16Bit ? TSF_RGBA16 : TSF_BGRA8);
		OutPicture.Width = Wrapper->GetWidth();
		OutPicture.Height = Wrapper->GetHeight();
		return true;
	}

	UTexture2D* FindOrMakeTexture(const FString& PackageName, const FString& Name, bool bReplaceExisting, bool& bOutIsNew)
	{
		UPackage* Package = CreatePackage(*PackageName);
		UObject* Existing = StaticFindObject(nullptr, Package, *Name);
		// Refuses when replacing is not allowed or when the object of that name is not a texture;
		// an existing texture is reused in place.
		if (Existing && (!bReplaceExisting || !Existing->IsA<UTexture2D>()))
		{
			UE_LOG(LogTextureImport, Warning, TEXT("Cannot import over %s: an asset of that name exists"), *Existing->GetPathName());
			return nullptr;
		}
		// Set only after the refusal above, so a refused import leaves the caller's value
		// untouched.
		bOutIsNew = Existing == nullptr;
		return Existing ? Cast<UTexture2D>(Existing) : NewObject<UTexture2D>(Package, FName(*Name), RF_Public | RF_Standalone);
	}
}

bool TextureImport::IsTextureFileExtension(const FString& Extension)
{
	for (const TCHAR* Known : TextureExtensions)
	{
		if (Extension.Equals(Known, ESearchCase::IgnoreCase)) { return true; }
	}
	return false;
}

UTexture2D* TextureImport::ImportTexture(const FString& Filename, const FString& PackagePath, const FString& AssetName, bool bReplaceExisting)
{
	TArray<uint8> File;
	if (!IsTextureFileExtension(FPaths::GetExtension(Filename)) || !FFileHelper::LoadFileToArray(File, *Filename) || File.IsEmpty())
	{
		UE_LOG(LogTextureImport, Warning, TEXT("Cannot import %s: it is not a PNG or JPEG file that can be read"), *Filename);
		return nullptr;
	}
	const FString Name = AssetName.IsEmpty() ? FPaths::GetBaseFilename(Filename) : AssetName;
	const FString PackageName = PackagePath / Name;
	FString Reason;
	if (!AssetImport::CanImportAs(Name, PackageName, Reason))
	{
		UE_LOG(LogTextureImport, Warning, TEXT("Cannot import %s as %s: %s"), *Filename, *PackageName, *Reason);
		return nullptr;
	}
	FPicture Picture;
	FString Error;
	if (!ReadPicture(File, Picture, Error))
	{
		UE_LOG(LogTextureImport, Warning, TEXT("Cannot import %s: %s"), *Filename, *Error);
		return nullptr;
	}
	bool bIsNew = false;
	UTexture2D* Texture = FindOrMakeTexture(PackageName, Name, bReplaceExisting, bIsNew);
	if (!Texture) { return nullptr; }
	// Also overwrites the whole source of a replaced texture, with the new size and format.
	Texture->Source.Init(Picture.Width, Picture.Height, Picture.Format, Picture.Pixels.GetData(), Picture.Pixels.Num());
	// Passing no property makes the texture respond to the new source as it would after any editor
	// change.
	FPropertyChangedEvent SourceChanged(nullptr);
	Texture->PostEditChangeProperty(SourceChanged);
	Texture->MarkPackageDirty();
	if (bIsNew) { FAssetRegistryModule::GetRegistry().AssetCreated(Texture); }
	return Texture;
}
