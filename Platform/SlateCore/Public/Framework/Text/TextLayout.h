#pragma once
#include "CoreTypes.h"
#include "CoreMinimal.h"
#include "Framework/Text/IRun.h"

// Text layout settings shared by the text widgets.

namespace ETextJustify
{
	enum Type : uint8
	{
		Left,
		Center,
		Right,
	};
}

// Where long lines may break when text wraps.
enum class ETextWrappingPolicy : uint8
{
	// Break at word boundaries only; a word longer than the line overflows it.
	DefaultWrapping,
	// Break at word boundaries, and inside a word that does not fit on a line of its own.
	AllowPerCharacterWrapping,
};

// How a drawn text is laid out inside its box (stand-in for the engine's text layouts).
struct FSlateTextElementLayout
{
	// Width in local units at which lines wrap; 0 or less keeps every line whole.
	float WrapWidth = 0.0f;
	ETextWrappingPolicy WrappingPolicy = ETextWrappingPolicy::DefaultWrapping;
	ETextJustify::Type Justification = ETextJustify::Left;
	float LineHeightPercentage = 1.0f;
	// Whether a text none of whose characters has a strong direction reads from right to left.
	// Pango's layout of a whole text gives such a paragraph the direction of the paragraph before
	// it: the font measure sets this for the paragraphs it lays out alone.
	bool bRightToLeftWhenNeutral = false;
};

// A position in a text: a line and a character offset within it.
struct SLATECORE_API FTextLocation
{
	FTextLocation(const int32 InLineIndex = 0, const int32 InOffset = 0) : LineIndex(InLineIndex), Offset(InOffset) {}

	int32 GetLineIndex() const { return LineIndex; }
	int32 GetOffset() const { return Offset; }
	bool IsValid() const { return LineIndex != INDEX_NONE && Offset != INDEX_NONE; }
	bool operator==(const FTextLocation& Other) const { return LineIndex == Other.LineIndex && Offset == Other.Offset; }
	bool operator!=(const FTextLocation& Other) const { return !(*this == Other); }

private:
	int32 LineIndex;
	int32 Offset;
};

// The lines of a text and the runs each is made of. Headless: lines are kept as given and
// never measured or wrapped; a marshaller fills them and tests read them back.
class SLATECORE_API FTextLayout
{
public:
	// One line to add: its text and the runs over it.
	struct FNewLineData
	{
		FNewLineData(TSharedRef<FString> InText, TArray<TSharedRef<IRun>> InRuns)
			: Text(MoveTemp(InText)), Runs(MoveTemp(InRuns))
		{
		}

		TSharedRef<FString> Text;
		TArray<TSharedRef<IRun>> Runs;
	};

	// A run of a line as the layout holds it.
	class FRunModel
	{
	public:
		explicit FRunModel(const TSharedRef<IRun>& InRun) : Run(InRun) {}
		TSharedRef<IRun> GetRun() const { return Run; }

	private:
		TSharedRef<IRun> Run;
	};

	// A line as the layout holds it.
	struct FLineModel
	{
		explicit FLineModel(const TSharedRef<FString>& InText) : Text(InText) {}

		TSharedRef<FString> Text;
		TArray<FRunModel> Runs;
	};

	virtual ~FTextLayout() = default;

	void AddLine(const FNewLineData& NewLine);
	void AddLines(const TArray<FNewLineData>& NewLines);
	void ClearLines() { LineModels.Empty(); }
	const TArray<FLineModel>& GetLineModels() const { return LineModels; }

protected:
	FTextLayout() = default;

private:
	TArray<FLineModel> LineModels;
};
