#pragma once
#include "CoreMinimal.h"

class UClass;
class UObject;

// Draws the thumbnails of the objects of one class (and of the classes derived from it).
class UNREALED_API FThumbnailRenderer
{
public:
	virtual ~FThumbnailRenderer() = default;
	// The object's picture as Width x Height pixels, rows from the top; false when it cannot draw it.
	virtual bool Draw(UObject* Object, int32 Width, int32 Height, TArray<FColor>& OutPixels) = 0;
};

// The table of thumbnail renderers by class: an object is drawn by the renderer of its class or of
// its nearest super class that has one; every other object by the default renderer, a tile in the
// colour of the object's class with the object's name. Renderers for meshes and textures register
// here when their modules start.
class UNREALED_API FThumbnailManager
{
public:
	static FThumbnailManager& Get();

	void RegisterCustomRenderer(UClass* Class, const TSharedRef<FThumbnailRenderer>& Renderer);
	void UnregisterCustomRenderer(UClass* Class);
	FThumbnailRenderer& GetRenderer(const UObject* Object) const;

	// The colour the editor shows assets of the class in: the colour of its class or of its
	// nearest super class in the editor's table of asset type colours, grey otherwise.
	static FColor GetClassColor(const UClass* Class);

private:
	FThumbnailManager();

	TMap<const UClass*, TSharedRef<FThumbnailRenderer>> Renderers;
	TSharedRef<FThumbnailRenderer> DefaultRenderer;
};
