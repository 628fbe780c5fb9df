#include "ThumbnailRendering/ThumbnailManager.h"
#include "StaticMeshThumbnailRenderer.h"
#include "TextureThumbnailRenderer.h"
#include "Engine/Texture2D.h"
#include "Engine/StaticMesh.h"
#include "Brushes/SlateColorBrush.h"
#include "Fonts/FontMeasure.h"
#include "Misc/ObjectThumbnail.h"
#include "ObjectTools.h"
#include "Rendering/DrawElements.h"
#include "Rendering/SlateRenderer.h"
#include "Styling/CoreStyle.h"
#include "UObject/Class.h"

namespace
{
	struct FClassColor
	{
		const TCHAR* ClassName;
		FColor Color;
	};

	// The colours of the editor's asset types.
	const FClassColor ClassColors[] = {
		{ TEXT("Material"), FColor(64, 192, 64) },
		{ TEXT("MaterialInstance"), FColor(0, 128, 0) },
		{ TEXT("MaterialFunction"), FColor(0, 175, 175) },
		{ TEXT("StaticMesh"), FColor(0, 255, 255) },
		{ TEXT("Texture"), FColor(192, 64, 64) },
		{ TEXT("Blueprint"), FColor(63, 126, 255) },
		{ TEXT("DataTable"), FColor(62, 140, 35) },
		{ TEXT("World"), FColor(255, 156, 0) },
		{ TEXT("UserDefinedStruct"), FColor(103, 165, 180) },
		{ TEXT("UserDefinedEnum"), FColor(255, 200, 200) },
		{ TEXT("ObjectRedirector"), FColor(128, 128, 128) },
	};
	const FColor OtherClassColor(96, 96, 112);

	FSlateRenderer& ThumbnailRenderer()
	{
		static FSlateRenderer Renderer;
		return Renderer;
	}

	// A tile in the class colour, darkened towards its foot, with the object's name in white on a
	// dark band at the bottom, as the content browser shows assets without a picture of their own.
	class FClassTileRenderer final : public FThumbnailRenderer
	{
	public:
		bool Draw(UObject* Object, int32 Width, int32 Height, TArray<FColor>& OutPixels) override
		{
			const FLinearColor Color(FThumbnailManager::GetClassColor(Object->GetClass()));
			const FVector2D Size(Width, Height);
			FSlateWindowElementList Elements(nullptr, FSlateRect(FVector2D::ZeroVector, Size));
			const FSlateColorBrush White(FLinearColor::White);
			FSlateDrawElement::MakeBox(Elements, 0, FPaintGeometry(FVector2D::ZeroVector, Size, 1.0f), &White, ESlateDrawEffect::None, Color);
			const float BandHeight = Height * 0.25f;
			FSlateDrawElement::MakeBox(Elements, 1, FPaintGeometry(FVector2D(0.0f, Height - BandHeight), FVector2D(Width, BandHeight), 1.0f), &White, ESlateDrawEffect::None,
				FLinearColor(0.02f, 0.02f, 0.02f));
			const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Bold"), FMath::Max(6, Height / 16));
			const FString Name = Object->GetName();
			const FVector2D TextSize = ThumbnailRenderer().GetFontMeasureService()->Measure(Name, Font);
			const FVector2D TextPosition(FMath::Max(2.0, (Width - TextSize.X) * 0.5), Height - BandHeight + (BandHeight - TextSize.Y) * 0.5f);
			FSlateDrawElement::MakeText(Elements, 2, FPaintGeometry(TextPosition, TextSize, 1.0f), Name, Font, ESlateDrawEffect::None, FLinearColor::White);
			return ThumbnailRenderer().DrawWindowToPixels(Elements, FVector2D::ZeroVector, FIntPoint(Width, Height), OutPixels);
		}
	};
}

FThumbnailManager& FThumbnailManager::Get()
{
	static FThumbnailManager Manager;
	return Manager;
}

FThumbnailManager::FThumbnailManager()
	: DefaultRenderer(MakeShared<FClassTileRenderer>())
{
	// The editor's own renderers.
	RegisterCustomRenderer(UStaticMesh::StaticClass(), MakeShared<FStaticMeshThumbnailRenderer>());
	RegisterCustomRenderer(UTexture2D::StaticClass(), MakeShared<FTextureThumbnailRenderer>());
}

void FThumbnailManager::RegisterCustomRenderer(UClass* Class, const TSharedRef<FThumbnailRenderer>& Renderer)
{
	if (Class) { Renderers.Add(Class, Renderer); }
}

void FThumbnailManager::UnregisterCustomRenderer(UClass* Class)
{
	Renderers.Remove(Class);
}

FThumbnailRenderer& FThumbnailManager::GetRenderer(const UObject* Object) const
{
	for (const UClass* Class = Object ? Object->GetClass() : nullptr; Class; Class = Class->GetSuperClass())
	{
		if (const TSharedRef<FThumbnailRenderer>* Found = Renderers.Find(Class)) { return **Found; }
	}
	return *DefaultRenderer;
}

FColor FThumbnailManager::GetClassColor(const UClass* Class)
{
	for (; Class; Class = Class->GetSuperClass())
	{
		for (const FClassColor& Entry : ClassColors)
		{
			if (Class->GetName() == Entry.ClassName) { return Entry.Color; }
		}
	}
	return OtherClassColor;
}

FObjectThumbnail* ThumbnailTools::GenerateThumbnailForObjectToSaveToDisk(UObject* InObject)
{
	static TMap<const UObject*, FObjectThumbnail> Thumbnails;
	TArray<FColor> Pixels;
	if (!InObject || !FThumbnailManager::Get().GetRenderer(InObject).Draw(InObject, DefaultThumbnailSize, DefaultThumbnailSize, Pixels)) { return nullptr; }
	FObjectThumbnail& Thumbnail = Thumbnails.FindOrAdd(InObject);
	Thumbnail.SetImageSize(DefaultThumbnailSize, DefaultThumbnailSize);
	TArray<uint8>& Bytes = Thumbnail.AccessImageData();
	Bytes.Reset();
	for (const FColor& Pixel : Pixels)
	{
		Bytes.Add(Pixel.B);
		Bytes.Add(Pixel.G);
		Bytes.Add(Pixel.R);
		Bytes.Add(Pixel.A);
	}
	return &Thumbnail;
}
