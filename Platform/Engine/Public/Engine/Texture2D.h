#pragma once
#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "PixelFormat.h"
#include "Templates/SharedPointer.h"
#include "Templates/UniquePtr.h"
#include "Containers/IndirectArray.h"
#include "Texture2D.generated.h"

// How a lock of bulk data may use the bytes.
enum EBulkDataLockFlags : uint32
{
	LOCK_READ_ONLY = 1,
	LOCK_READ_WRITE = 2,
};

// The bytes of one mip. A render resource made from them shares them; a lock for writing while
// they are shared gives the mip a copy of its own, so the resource keeps what it was made from.
class ENGINE_API FByteBulkData
{
public:
	FByteBulkData() : Bytes(MakeShared<TArray<uint8>>()) {}
	// The bytes for reading or writing until Unlock; null when already locked.
	void* Lock(uint32 LockFlags);
	const void* LockReadOnly() const;
	void Unlock() const { bLocked = false; }
	bool IsLocked() const { return bLocked; }
	// Resizes the bytes (while locked), keeping what fits; the new bytes are not cleared.
	void* Realloc(int64 NumBytes);
	int64 GetBulkDataSize() const { return Bytes->Num(); }
	// The bytes as they are now, shared.
	TSharedPtr<TArray<uint8>> GetSharedBytes() const { return Bytes; }

private:
	TSharedPtr<TArray<uint8>> Bytes;
	mutable bool bLocked = false;
};

struct ENGINE_API FTexture2DMipMap
{
	int32 SizeX = 0;
	int32 SizeY = 0;
	FByteBulkData BulkData;
};

// A texture's texels as the platform renders them.
struct ENGINE_API FTexturePlatformData
{
	int32 SizeX = 0;
	int32 SizeY = 0;
	EPixelFormat PixelFormat = PF_Unknown;
	TIndirectArray<FTexture2DMipMap> Mips;
};

/** A two-dimensional texture: its texels in platform data, its source saved with the asset. */
UCLASS(BlueprintType)
class ENGINE_API UTexture2D : public UTexture
{
	GENERATED_BODY()

public:
	UTexture2D();

	/** What sampling does outside 0..1 across. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Texture")
	TEnumAsByte<TextureAddress> AddressX = TA_Wrap;

	/** What sampling does outside 0..1 down. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Texture")
	TEnumAsByte<TextureAddress> AddressY = TA_Wrap;

	/** The width of the texture's first mip. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Texture", meta = (DisplayName = "Get Size X"))
	int32 Blueprint_GetSizeX() const { return GetSizeX(); }

	/** The height of the texture's first mip. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Texture", meta = (DisplayName = "Get Size Y"))
	int32 Blueprint_GetSizeY() const { return GetSizeY(); }

	// A texture of the size and format with one mip of uncleared texels, in the transient
	// package; null (with a Warning) for a size below 1 or an unsupported format.
	static UTexture2D* CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat = PF_B8G8R8A8, const FName InName = NAME_None);

	// The texels; for a texture that has a source and no texels yet (one just loaded), the
	// texels are made from the source first.
	FTexturePlatformData* GetPlatformData();
	const FTexturePlatformData* GetPlatformData() const { return const_cast<UTexture2D*>(this)->GetPlatformData(); }
	int32 GetSizeX() const;
	int32 GetSizeY() const;
	EPixelFormat GetPixelFormat() const;

	virtual FTextureResource* CreateResource() override;
	// After an edit the texels are made again from the source (when there is one) and the
	// resource with them.
	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;
	virtual float GetSurfaceWidth() const override { return (float)GetSizeX(); }
	virtual float GetSurfaceHeight() const override { return (float)GetSizeY(); }

private:
	// Platform texels from the source: B, G, R, A texels, or grey ones for a grey source.
	void BuildPlatformDataFromSource();

	TUniquePtr<FTexturePlatformData> PlatformData;
};
