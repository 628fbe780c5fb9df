#pragma once
#include "Fonts/FontMeasure.h"
#include "Rendering/SlateDrawingModule.h"
#include <algorithm>
#include <string_view>

// How the font measure measures a paragraph in pieces: the limits it keeps to, the pieces, and
// the measurer that makes them.
namespace TextPieces
{
	// An unwrapped paragraph longer than this (bytes) is measured and drawn in pieces: pango's
	// layout of a whole line costs hundreds of bytes per character and all of it on every draw.
	constexpr size_t LongLineBytes = 16384;
	// About how long a piece is.
	constexpr size_t PieceBytes = 4096;
	// How far pango can place glyphs, across and down: 2^31 units of 1/1024 pixel.
	constexpr double PangoRangePixels = 2097152.0;
	// No byte of a text is wider than this many of its font's line heights (a tab, eight spaces
	// of the widest face, is about four): a paragraph of fewer bytes than the range over this is
	// surely within pango's range.
	constexpr double MaxLineHeightsPerByte = 5.0;
	// A paragraph that pieces show to be past pango's range by more than this share is cut
	// without laying it out whole: pieces measure it to far closer than that.
	constexpr double PieceMeasureSlack = 1.0 / 16.0;
	// Pango breaks a line at U+2028 inside its paragraph.
	constexpr std::string_view LineSeparator = "\xE2\x80\xA8";

	// Layouts measure in pixels, the measure in slate units.
	inline double PixelsPerUnit(float FontScale) { return (double)FMath::Max(FontScale, 1.e-4f); }

	// The longest run of bytes that pango surely places on one line, with lines of this height
	// (slate units).
	size_t SurelyPlacedBytes(double LineHeight, float FontScale);
}

// A paragraph measured in pieces: its rows (one, unless a paragraph holding U+2028 is past
// pango's range), one under the other, each of pieces placed left to right.
struct FSlateFontMeasure::FLongLine
{
	struct FPiece
	{
		// Where it lies in the paragraph (bytes), and where it stands right of and below the
		// paragraph's top left (slate units).
		int32 Start = 0;
		int32 Length = 0;
		double Left = 0.0;
		double Top = 0.0;
		double Width = 0.0;
		// Cut from the next piece where the pixels stay the same: both may be laid out as one.
		bool bJoinsNext = false;
		// Laid out whole from a layout kept for it once it is drawn.
		bool bKeepsLayout = false;
	};

	// The pieces [First, End) stand from Top to Bottom.
	struct FRow
	{
		double Top = 0.0;
		double Bottom = 0.0;
		int32 First = 0;
		int32 End = 0;
	};

	TArray<FPiece> Pieces;
	TArray<FRow> Rows;
	FVector2D Size;
	// Pieces are joined up to this many bytes: pango lays that much out cheaply and surely within its range.
	int32 JoinBytes = 0;
	// Layouts kept for the pieces laid out whole, by piece, and when the line was last drawn.
	TMap<int32, TSharedPtr<ISlateLaidOutText>> Kept;
	uint64 LastDrawn = 0;

	// Calls Visit(first piece, end piece) for each run of pieces in view, left to right and row by
	// row, pieces joined where they may be laid out as one, up to JoinBytes: in each row in view,
	// the first piece that ends right of VisibleLeft to the last that starts left of VisibleRight.
	template <typename FVisit>
	void ForEachRunInView(double VisibleLeft, double VisibleRight, double VisibleTop, double VisibleBottom, FVisit Visit) const
	{
		const auto FirstRow = std::partition_point(Rows.begin(), Rows.end(), [VisibleTop](const FRow& Row) { return Row.Bottom <= VisibleTop; });
		for (auto Row = FirstRow; Row != Rows.end() && Row->Top < VisibleBottom; ++Row)
		{
			const FPiece* const Begin = Pieces.GetData() + Row->First;
			const FPiece* const End = Pieces.GetData() + Row->End;
			const FPiece* First = std::partition_point(Begin, End, [VisibleLeft](const FPiece& Piece) { return Piece.Left + Piece.Width <= VisibleLeft; });
			First = First == End ? End - 1 : First;
			const FPiece* Last = std::partition_point(First, End, [VisibleRight](const FPiece& Piece) { return Piece.Left < VisibleRight; });
			Last = Last == First ? First + 1 : Last;
			for (const FPiece* Piece = First; Piece != Last;)
			{
				const FPiece* RunEnd = Piece + 1;
				while (RunEnd != Last && RunEnd[-1].bJoinsNext && RunEnd->Start + RunEnd->Length - Piece->Start <= JoinBytes) { ++RunEnd; }
				Visit((int32)(Piece - Pieces.GetData()), (int32)(RunEnd - Pieces.GetData()));
				Piece = RunEnd;
			}
		}
	}
};
