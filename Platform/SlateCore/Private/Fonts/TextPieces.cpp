#include "TextPieces.h"
#include "LineCuts.h"
#include <algorithm>
#include <limits>

size_t TextPieces::SurelyPlacedBytes(double LineHeight, float FontScale)
{
	const double BytePixels = MaxLineHeightsPerByte * FMath::Max(LineHeight * PixelsPerUnit(FontScale), 1.e-3);
	return (size_t)FMath::Max(1.0, FMath::Min(PangoRangePixels / BytePixels, (double)std::numeric_limits<int32>::max()));
}

// Measures a paragraph in pieces. Each row (the paragraph, or past pango's range each of its
// lines) is cut where the pixels stay the same, into pieces of about PieceBytes; a run of it with
// no such cut, longer than a block, is laid out whole where pango can place it, else cut wherever
// it must be, those pieces placed in the run's direction. A row's pieces stand on one baseline,
// and the rows are aligned as pango aligns the lines of a paragraph read in its direction.
struct FSlateFontMeasure::FPieceMeasurer
{
	// A piece measured alone, and how far below its top its baseline lies.
	struct FMeasured
	{
		FLongLine::FPiece Piece;
		double Height = 0.0;
		double Baseline = 0.0;
		// Measured as one pango block (not laid out whole to be kept, not cut wherever it must be).
		bool bBlock = false;
		bool bCutAnywhere = false;
	};

	// A row's pieces placed from its top left, and its size.
	struct FRow
	{
		TArray<FLongLine::FPiece> Pieces;
		FVector2D Size;
	};

	FPieceMeasurer(const FSlateFontMeasure& InMeasure, std::string_view InParagraph, const FSlateFontInfo& InFont, const FSlateTextElementLayout& InLayout, float InFontScale)
		: Measure(InMeasure), Paragraph(InParagraph), Font(InFont), Layout(InLayout), FontScale(InFontScale),
		  LineHeight(InMeasure.MeasureLineHeight(InFont, InFontScale)),
		  Range(TextPieces::PangoRangePixels / TextPieces::PixelsPerUnit(InFontScale)), ParagraphGap(InMeasure.MeasureParagraphGap(InFont, InLayout, InFontScale))
	{
		SurelyPlacedBytes = TextPieces::SurelyPlacedBytes(LineHeight, InFontScale);
		TargetBytes = FMath::Min(TextPieces::PieceBytes, SurelyPlacedBytes);
		BlockBytes = InMeasure.MaxBlockBytes(InFont, InLayout, InFontScale);
		const ESlateTextDirection Direction = InMeasure.Layout().FindDirection(InParagraph);
		bReadAsRightToLeft = Direction == ESlateTextDirection::Neutral && InLayout.bRightToLeftWhenNeutral;
		bRightToLeft = Direction == ESlateTextDirection::RightToLeft || bReadAsRightToLeft;
	}

	TSharedPtr<FLongLine> MeasureParagraph() const
	{
		if (Paragraph.find(TextPieces::LineSeparator) == std::string_view::npos)
		{
			return Stack({ MeasureRow(0, Paragraph.size()) });
		}
		// Pango lays the lines of a paragraph out together; past its range they are measured
		// line by line and stacked as pango stacks lines.
		TArray<FRow> Rows;
		if (!IsSurelyPlacedParagraph())
		{
			Rows = MeasureRows();
			TSharedPtr<FLongLine> Stacked = Stack(Rows);
			if (IsPastRange(Stacked->Size))
			{
				return Stacked;
			}
		}
		const TOptional<FMeasured> Whole = MeasureWhole(0, Paragraph.size());
		if (Whole.IsSet())
		{
			TArray<FMeasured> One = { Whole.GetValue() };
			return Stack({ Place(One) });
		}
		return Stack(Rows.IsEmpty() ? MeasureRows() : Rows);
	}

private:
	const FSlateFontMeasure& Measure;
	std::string_view Paragraph;
	const FSlateFontInfo& Font;
	const FSlateTextElementLayout& Layout;
	float FontScale = 1.0f;
	double LineHeight = 0.0;
	// Pango's range, in slate units.
	double Range = 0.0;
	double ParagraphGap = 0.0;
	// The longest run surely within pango's range, about how long a piece is, and how long a run
	// with no cut in it is measured as one block (bytes).
	size_t SurelyPlacedBytes = 0;
	size_t TargetBytes = 0;
	size_t BlockBytes = 0;
	// The paragraph reads from right to left: by a character of its own, or, holding no character
	// of a strong direction, as the text around it reads (then its pieces stand right to left).
	bool bRightToLeft = false;
	bool bReadAsRightToLeft = false;

	bool IsPastRange(const FVector2D& Size) const { return FMath::Max(Size.X, Size.Y) > Range * (1.0 + TextPieces::PieceMeasureSlack); }

	// Whether every line of the paragraph is surely within pango's range, and all of them
	// stacked too (lines spaced up to twice as far apart as the line height asks).
	bool IsSurelyPlacedParagraph() const
	{
		size_t Lines = 1;
		for (size_t At = Paragraph.find(TextPieces::LineSeparator); At != std::string_view::npos; At = Paragraph.find(TextPieces::LineSeparator, At + 1)) { ++Lines; }
		const double Spacing = FMath::Max(1.0, (double)Layout.LineHeightPercentage);
		return Paragraph.size() <= SurelyPlacedBytes && 2.0 * Spacing * LineHeight * (double)Lines < Range;
	}

	// The piece [From, To) of the size and baseline pango gives it, in pixels.
	FMeasured MeasuredPiece(size_t From, size_t To, const FVector2D& PixelSize, double PixelBaseline) const
	{
		FMeasured Measured;
		Measured.Piece.Start = (int32)From;
		Measured.Piece.Length = (int32)(To - From);
		Measured.Piece.Width = PixelSize.X / TextPieces::PixelsPerUnit(FontScale);
		Measured.Height = PixelSize.Y / TextPieces::PixelsPerUnit(FontScale);
		Measured.Baseline = PixelBaseline / TextPieces::PixelsPerUnit(FontScale);
		return Measured;
	}

	FMeasured MeasureBlockPiece(size_t From, size_t To) const
	{
		double Baseline = 0.0;
		const FVector2D Size = Measure.Layout().GetPixelSize(FString(Paragraph.substr(From, To - From)), Font, Layout, FontScale, Baseline);
		FMeasured Measured = MeasuredPiece(From, To, Size, Baseline);
		Measured.bBlock = true;
		return Measured;
	}

	// [From, To) laid out whole, unless pango cannot place it.
	TOptional<FMeasured> MeasureWhole(size_t From, size_t To) const
	{
		const TSharedRef<ISlateLaidOutText> Laid = Measure.Layout().LayOut(FString(Paragraph.substr(From, To - From)), Font, Layout, FontScale);
		if (!Laid->IsWithinPangoRange())
		{
			return {};
		}
		FMeasured Measured = MeasuredPiece(From, To, Laid->GetPixelSize(), Laid->GetBaseline());
		Measured.Piece.bKeepsLayout = true;
		return Measured;
	}

	// [From, To) cut wherever it must be, its pieces in the order they stand left to right.
	TArray<FMeasured> MeasureCutAnywhere(size_t From, size_t To) const
	{
		const std::string_view Run = Paragraph.substr(From, To - From);
		TArray<FMeasured> Pieces;
		for (size_t Start = 0; Start < Run.size();)
		{
			const size_t End = LineCuts::ForcedPieceEnd(Run, Start, TargetBytes);
			FMeasured& Piece = Pieces.Add_GetRef(MeasureBlockPiece(From + Start, From + End));
			Piece.bBlock = false;
			Piece.bCutAnywhere = true;
			Start = End;
		}
		if (bReadAsRightToLeft || Measure.Layout().FindDirection(Run) == ESlateTextDirection::RightToLeft)
		{
			std::reverse(Pieces.begin(), Pieces.end());
		}
		return Pieces;
	}

	// [From, To), a run with no cut where the pixels stay the same: laid out whole when pango
	// can place it, else cut wherever it must be. A run that may be past pango's range is
	// measured in pieces first, and laid out whole only when they do not show it past the range.
	TArray<FMeasured> MeasureWholeOrCutAnywhere(size_t From, size_t To) const
	{
		TArray<FMeasured> Pieces;
		if (To - From > SurelyPlacedBytes)
		{
			Pieces = MeasureCutAnywhere(From, To);
			if (IsPastRange(Place(Pieces).Size))
			{
				return Pieces;
			}
		}
		const TOptional<FMeasured> Whole = MeasureWhole(From, To);
		if (Whole.IsSet())
		{
			return { Whole.GetValue() };
		}
		return Pieces.IsEmpty() ? MeasureCutAnywhere(From, To) : Pieces;
	}

	// The pieces of the row [From, To): runs between the places it may be cut where the pixels
	// stay the same, each at most TargetBytes long where the cuts allow. Pieces laid out alone
	// on another baseline than the others would stand elsewhere than in the line: then the row
	// is one run.
	FRow MeasureRow(size_t From, size_t To) const
	{
		const std::string_view Line = Paragraph.substr(From, To - From);
		TArray<FMeasured> Pieces;
		const auto AddRun = [&](size_t Start, size_t End)
		{
			if (End - Start <= BlockBytes)
			{
				Pieces.Add(MeasureBlockPiece(From + Start, From + End));
				return;
			}
			for (const FMeasured& Piece : MeasureWholeOrCutAnywhere(From + Start, From + End)) { Pieces.Add(Piece); }
		};
		// Each run ends at the last cut within TargetBytes of its start, else at the first after.
		size_t Start = 0;
		size_t Best = 0;
		const auto Offer = [&](size_t Cut)
		{
			if (Cut > Start + TargetBytes && Best > Start)
			{
				AddRun(Start, Best);
				Start = Best;
			}
			if (Cut > Start + TargetBytes)
			{
				AddRun(Start, Cut);
				Start = Cut;
			}
			Best = Cut;
		};
		// Pieces laid out one after the other are the line's pixels only in a line that reads from
		// left to right: a paragraph that reads from right to left (by a character of its own, or
		// by the text around it) is not cut where they would be.
		if (!bRightToLeft)
		{
			LineCuts::ForEachCut(Line, Offer);
		}
		Offer(Line.size());
		if (Start < Line.size() || Pieces.IsEmpty())
		{
			AddRun(Start, Line.size());
		}
		TOptional<double> Baseline;
		for (int32 Index = 0; Index < Pieces.Num(); ++Index)
		{
			if (Pieces[Index].bCutAnywhere)
			{
				continue;
			}
			if (Baseline.IsSet() && Baseline.GetValue() != Pieces[Index].Baseline)
			{
				TArray<FMeasured> Run = MeasureWholeOrCutAnywhere(From, To);
				return Place(Run);
			}
			Baseline = Pieces[Index].Baseline;
			Pieces[Index].Piece.bJoinsNext = Pieces[Index].bBlock && Index + 1 < Pieces.Num() && Pieces[Index + 1].bBlock;
		}
		return Place(Pieces);
	}

	// The lines of the paragraph (between its U+2028), measured alone; a separator that ends the
	// paragraph starts no line, as in pango.
	TArray<FRow> MeasureRows() const
	{
		TArray<FRow> Rows;
		for (size_t Start = 0;;)
		{
			const size_t Found = Paragraph.find(TextPieces::LineSeparator, Start);
			const size_t End = Found == std::string_view::npos ? Paragraph.size() : Found;
			Rows.Add(MeasureRow(Start, End));
			Start = End + TextPieces::LineSeparator.size();
			if (Start >= Paragraph.size())
			{
				return Rows;
			}
		}
	}

	// Pieces placed one after the other on the lowest of their baselines.
	static FRow Place(TArray<FMeasured>& Pieces)
	{
		double Baseline = 0.0;
		for (const FMeasured& Piece : Pieces) { Baseline = FMath::Max(Baseline, Piece.Baseline); }
		FRow Row;
		double Width = 0.0, Height = 0.0;
		for (FMeasured& Measured : Pieces)
		{
			Measured.Piece.Left = Width;
			Measured.Piece.Top = Baseline - Measured.Baseline;
			Width += Measured.Piece.Width;
			Height = FMath::Max(Height, Measured.Piece.Top + Measured.Height);
			Row.Pieces.Add(Measured.Piece);
		}
		Row.Size = FVector2D(Width, Height);
		return Row;
	}

	// Rows stacked as pango stacks lines, each aligned in the widest as the justification asks of
	// a paragraph read in its direction.
	TSharedPtr<FLongLine> Stack(const TArray<FRow>& Rows) const
	{
		TSharedPtr<FLongLine> Line = MakeShared<FLongLine>();
		Line->JoinBytes = (int32)BlockBytes;
		double Width = 0.0;
		for (const FRow& Row : Rows) { Width = FMath::Max(Width, Row.Size.X); }
		double Top = 0.0;
		for (const FRow& Row : Rows)
		{
			const double Offset = FSlateFontMeasure::JustifiedOffset(Layout.Justification, bRightToLeft, Width, Row.Size.X);
			Line->Rows.Add(FLongLine::FRow{ Top, Top + Row.Size.Y, Line->Pieces.Num(), Line->Pieces.Num() + Row.Pieces.Num() });
			for (FLongLine::FPiece Piece : Row.Pieces)
			{
				Piece.Left += Offset;
				Piece.Top += Top;
				Line->Pieces.Add(Piece);
			}
			Line->Size = FVector2D(Width, Top + Row.Size.Y);
			Top += Row.Size.Y + ParagraphGap;
		}
		return Line;
	}
};

TSharedPtr<FSlateFontMeasure::FLongLine> FSlateFontMeasure::MeasurePieces(std::string_view Paragraph, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout,
	float FontScale) const
{
	return FPieceMeasurer(*this, Paragraph, InFontInfo, InLayout, FontScale).MeasureParagraph();
}
