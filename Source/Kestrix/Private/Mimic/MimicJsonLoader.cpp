#include "Mimic/MimicJsonLoader.h"
#include "Kestrix.h"
#include "Dom/JsonObject.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include <algorithm>

namespace
{
	const FString IncludeKey(TEXT("\"ExternalJson\":"));

	// The text still allowed into one load.
	struct FLoadBudget
	{
		int64 RemainingBytes = MaxToolJsonLoadBytes;
	};

	int64 CountBytes(const TArray<FString>& Lines)
	{
		int64 Bytes = 0;
		for (const FString& Line : Lines)
		{
			Bytes += Line.Len() + 1;
		}
		return Bytes;
	}

	// The text between the first double quote at or after From and the next one; empty when
	// either quote is missing.
	FString ExtractIncludePath(const FString& Code, int32 From)
	{
		const int32 Open = Code.Find(TEXT("\""), ESearchCase::CaseSensitive, ESearchDir::FromStart, From);
		if (Open == INDEX_NONE)
		{
			return FString();
		}
		const int32 Close = Code.Find(TEXT("\""), ESearchCase::CaseSensitive, ESearchDir::FromStart, Open + 1);
		return Close == INDEX_NONE ? FString() : Code.Mid(Open + 1, Close - Open - 1);
	}

	// The files on the way to the line being read: as resolved (the tool file as given), and in
	// full normalised form, so that two spellings of one path ("a/./b.json", "a/x/../b.json",
	// other letter case) compare equal.
	struct FIncludeChain
	{
		TArray<FString> Paths;
		TArray<FString> FullPaths;

		void Add(const FString& Path)
		{
			Paths.Add(Path);
			FullPaths.Add(FPaths::ConvertRelativePathToFull(Path));
		}
	};

	bool ClosesCycle(const FString& FullPath, const FIncludeChain& IncludeChain)
	{
		return IncludeChain.Paths.Num() > MaxToolJsonIncludeDepth
			|| IncludeChain.FullPaths.Contains(FPaths::ConvertRelativePathToFull(FullPath));
	}

	FString ResolveIncludePath(const FString& IncludePath, const FIncludeChain& IncludeChain)
	{
		if (!FPaths::IsRelative(IncludePath))
		{
			return IncludePath;
		}
		FString FullPath = IncludeChain.Paths.IsEmpty() ? IncludePath : FPaths::GetPath(IncludeChain.Paths.Last()) / IncludePath;
		FPaths::CollapseRelativeDirectories(FullPath);
		return FullPath;
	}

	FString ReworkLines(const TArray<FString>& Lines, const FIncludeChain& IncludeChain, FLoadBudget& Budget);

	FString LoadInclude(const FString& IncludePath, FIncludeChain IncludeChain, FLoadBudget& Budget)
	{
		const FString FullPath = ResolveIncludePath(IncludePath, IncludeChain);
		if (ClosesCycle(FullPath, IncludeChain))
		{
			UE_LOG(VadadiDO, Warning, TEXT("JsonFile %s has already import in parents, recursively import"), *IncludePath);
			return FString();
		}
		TArray<FString> Lines;
		if (!FFileHelper::LoadFileToStringArray(Lines, *FullPath))
		{
			UE_LOG(VadadiDO, Warning, TEXT("File: %s not exists."), *FullPath);
			return FString();
		}
		const int64 Bytes = std::max(CountBytes(Lines), MinToolJsonIncludeCost);
		if (Bytes > Budget.RemainingBytes)
		{
			UE_LOG(VadadiDO, Warning, TEXT("JsonFile %s not imported, the tool json would pass %lld MB"), *IncludePath, (long long)(MaxToolJsonLoadBytes >> 20));
			return FString();
		}
		Budget.RemainingBytes -= Bytes;
		IncludeChain.Add(FullPath);
		return ReworkLines(Lines, IncludeChain, Budget);
	}

	// Appends one line's share of the text: the line without its comment, or an include's text.
	void ReworkLine(const FString& Line, const FIncludeChain& IncludeChain, FLoadBudget& Budget, FString& OutText)
	{
		const FString Trimmed = Line.TrimStart();
		const int32 Comment = FindToolJsonComment(Trimmed);
		const FString Code = Comment == INDEX_NONE ? Trimmed : Trimmed.Left(Comment);
		const int32 Include = Code.Find(IncludeKey, ESearchCase::IgnoreCase);
		if (Include != INDEX_NONE)
		{
			const FString IncludePath = ExtractIncludePath(Code, Include + IncludeKey.Len());
			UE_LOG(VadadiDO, Log, TEXT("Import External Json Path: %s"), *IncludePath);
			OutText += LoadInclude(IncludePath, IncludeChain, Budget);
		}
		else if (Comment == INDEX_NONE)
		{
			OutText += Line;
			OutText += '\n';
		}
		else if (Comment > 0)
		{
			OutText.Append(*Line, Line.Len() - Trimmed.Len() + Comment);
			OutText += '\n';
		}
	}

	FString ReworkLines(const TArray<FString>& Lines, const FIncludeChain& IncludeChain, FLoadBudget& Budget)
	{
		FString Text;
		for (const FString& Line : Lines)
		{
			ReworkLine(Line, IncludeChain, Budget, Text);
		}
		return Text;
	}

	TSharedPtr<FJsonObject> FailLoad(FString Error, FString& OutError)
	{
		UE_LOG(VadadiDO, Warning, TEXT("%s"), *Error);
		OutError = MoveTemp(Error);
		return nullptr;
	}
}

int32 FindToolJsonComment(const FString& Line)
{
	bool bInString = false;
	for (int32 Index = 0; Index < Line.Len(); ++Index)
	{
		const TCHAR Char = Line[Index];
		if (bInString)
		{
			if (Char == '\\')
			{
				++Index;
			}
			else if (Char == '"')
			{
				bInString = false;
			}
		}
		else if (Char == '"')
		{
			bInString = true;
		}
		else if (Char == '/' && Index + 1 < Line.Len() && Line[Index + 1] == '/')
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

FString LoadExternalJson(const FString& IncludePath, TArray<FString> IncludeChain)
{
	FIncludeChain Chain;
	for (const FString& Path : IncludeChain)
	{
		Chain.Add(Path);
	}
	FLoadBudget Budget;
	return LoadInclude(IncludePath, MoveTemp(Chain), Budget);
}

TSharedPtr<FJsonObject> LoadToolJson(const FString& JsonFilePath, FString& OutError)
{
	TArray<FString> Lines;
	if (!FFileHelper::LoadFileToStringArray(Lines, *JsonFilePath))
	{
		return FailLoad(FString::Printf(TEXT("Json File: %s is Not exists"), *JsonFilePath), OutError);
	}
	if (Lines.IsEmpty())
	{
		return FailLoad(FString::Printf(TEXT("Json File: %s is Empty"), *JsonFilePath), OutError);
	}
	FLoadBudget Budget;
	Budget.RemainingBytes -= CountBytes(Lines);
	FIncludeChain Chain;
	Chain.Add(JsonFilePath);
	FString Text = ReworkLines(Lines, Chain, Budget);

	TSharedPtr<FJsonObject> JsonObject;
	if (!FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(MoveTemp(Text)), JsonObject) || !JsonObject.IsValid())
	{
		return FailLoad(FString::Printf(TEXT("Deserialize File %s failed, check: '\\' "), *JsonFilePath), OutError);
	}
	return JsonObject;
}
