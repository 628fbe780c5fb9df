#include "Framework/Text/RichTextMarkupProcessing.h"
#include "Internationalization/Regex.h"
#include <cstring>

namespace
{
	// An opening tag: its name, its attributes (each ' name="value"') and "/>" when it closes itself.
	const TCHAR* const ElementPattern = TEXT("<([\\w\\.-]+)((?: [\\w\\.-]+=\"[^\"]*\")+)?(?:(/>)|>)");
	const TCHAR* const AttributePattern = TEXT("([\\w\\.-]+)=\"([^\"]*)\"");
	const TCHAR* const CloseTag = TEXT("</>");

	struct FEscape
	{
		const TCHAR* Sequence;
		TCHAR Character;
	};
	const FEscape Escapes[] = { { TEXT("&quot;"), '"' }, { TEXT("&lt;"), '<' }, { TEXT("&gt;"), '>' }, { TEXT("&amp;"), '&' } };

	void AddPlainRun(FTextLineParseResults& Line, int32 BeginIndex, int32 EndIndex)
	{
		if (EndIndex > BeginIndex)
		{
			Line.Runs.Emplace(FString(), FTextRange(BeginIndex, EndIndex));
		}
	}

	// The attributes of an opening tag, each as the range of its value in the whole input.
	void ParseAttributes(const FRegexPattern& Attribute, const FString& AttributeText, int32 Offset, FTextRunParseResults& Run)
	{
		FRegexMatcher Matcher(Attribute, AttributeText);
		while (Matcher.FindNext())
		{
			Run.MetaData.Add(Matcher.GetCaptureGroup(1),
				FTextRange(Offset + Matcher.GetCaptureGroupBeginning(2), Offset + Matcher.GetCaptureGroupEnding(2)));
		}
	}

	FTextLineParseResults ParseLine(const FRegexPattern& Element, const FRegexPattern& Attribute, const FString& Input, const FTextRange& LineRange)
	{
		FTextLineParseResults Line(LineRange);
		const FString LineText = Input.Mid(LineRange.BeginIndex, LineRange.Len());
		const int32 Offset = LineRange.BeginIndex;
		int32 Cursor = 0;
		FRegexMatcher Matcher(Element, LineText);
		while (Matcher.FindNext())
		{
			const int32 TagBegin = Matcher.GetMatchBeginning();
			const int32 TagEnd = Matcher.GetMatchEnding();
			if (TagBegin < Cursor)
			{
				continue;
			}
			const bool bSelfClosing = Matcher.GetCaptureGroupBeginning(3) != INDEX_NONE;
			const int32 CloseBegin = bSelfClosing ? TagEnd : LineText.Find(CloseTag, ESearchCase::CaseSensitive, ESearchDir::FromStart, TagEnd);
			if (CloseBegin == INDEX_NONE)
			{
				continue;
			}
			const int32 ElementEnd = bSelfClosing ? TagEnd : CloseBegin + FCString::Strlen(CloseTag);
			AddPlainRun(Line, Offset + Cursor, Offset + TagBegin);
			FTextRunParseResults& Run = Line.Runs.Emplace_GetRef(Matcher.GetCaptureGroup(1),
				FTextRange(Offset + TagBegin, Offset + ElementEnd), FTextRange(Offset + TagEnd, Offset + CloseBegin));
			if (Matcher.GetCaptureGroupBeginning(2) != INDEX_NONE)
			{
				ParseAttributes(Attribute, Matcher.GetCaptureGroup(2), Offset + Matcher.GetCaptureGroupBeginning(2), Run);
			}
			Cursor = ElementEnd;
		}
		AddPlainRun(Line, Offset + Cursor, LineRange.EndIndex);
		if (Line.Runs.Num() == 0)
		{
			// An empty line still has one (empty) run to hold its place.
			Line.Runs.Emplace(FString(), LineRange);
		}
		return Line;
	}

	const FEscape* EscapeAt(const FString& Input, int32 Index)
	{
		for (const FEscape& Escape : Escapes)
		{
			if (strncmp(*Input + Index, Escape.Sequence, strlen(Escape.Sequence)) == 0)
			{
				return &Escape;
			}
		}
		return nullptr;
	}

	// Output is Input with every escape sequence replaced by its character; NewIndex maps each
	// position of Input (and its end) to the matching position of Output.
	void ResolveEscapes(const FString& Input, FString& Output, TArray<int32>& NewIndex)
	{
		std::string Resolved;
		NewIndex.SetNum(Input.Len() + 1);
		int32 Index = 0;
		while (Index < Input.Len())
		{
			NewIndex[Index] = (int32)Resolved.size();
			const FEscape* Escape = Input[Index] == '&' ? EscapeAt(Input, Index) : nullptr;
			if (!Escape)
			{
				Resolved.push_back(Input[Index]);
				++Index;
				continue;
			}
			Resolved.push_back(Escape->Character);
			const int32 SequenceEnd = Index + (int32)strlen(Escape->Sequence);
			for (++Index; Index < SequenceEnd; ++Index)
			{
				NewIndex[Index] = (int32)Resolved.size();
			}
		}
		NewIndex[Input.Len()] = (int32)Resolved.size();
		Output = FString(MoveTemp(Resolved));
	}

	void Remap(FTextRange& Range, const TArray<int32>& NewIndex)
	{
		Range = FTextRange(NewIndex[Range.BeginIndex], NewIndex[Range.EndIndex]);
	}
}

TSharedRef<FDefaultRichTextMarkupParser> FDefaultRichTextMarkupParser::Create()
{
	return MakeShared<FDefaultRichTextMarkupParser>();
}

void FDefaultRichTextMarkupParser::Process(TArray<FTextLineParseResults>& Results, const FString& Input, FString& Output)
{
	const FRegexPattern Element(ElementPattern);
	const FRegexPattern Attribute(AttributePattern);
	TArray<FTextRange> LineRanges;
	FTextRange::CalculateLineRangesFromString(Input, LineRanges);
	Results.Empty();
	for (const FTextRange& LineRange : LineRanges)
	{
		Results.Add(ParseLine(Element, Attribute, Input, LineRange));
	}

	TArray<int32> NewIndex;
	ResolveEscapes(Input, Output, NewIndex);
	for (FTextLineParseResults& Line : Results)
	{
		Remap(Line.Range, NewIndex);
		for (FTextRunParseResults& Run : Line.Runs)
		{
			Remap(Run.OriginalRange, NewIndex);
			Remap(Run.ContentRange, NewIndex);
			for (auto& Pair : Run.MetaData)
			{
				Remap(Pair.Value, NewIndex);
			}
		}
	}
}
