#include "Mimic/MimicJsonLoader.h"
#include "Kestrix.h"
#include "Dom/JsonObject.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include <algorithm>
#include <string_view>

namespace
{
	constexpr std::string_view IncludeKey = "\"ExternalJson\":";

	// Lines of the reworked text read one after the other from one file: the file as resolved, its
	// serial number in the load, and the file's line numbers (from 1) of the first and of the count.
	// A comment line or an include ends a run, so a load has few.
	struct FSourceRun
	{
		FString File;
		int32 FileSerial = 0;
		int32 FirstLine = 0;
		int32 Count = 0;
	};

	// The state of one load: the bytes and includes still allowed into it, the files begun, where the
	// lines of the reworked text came from (for the reader's position in a text that does not parse),
	// and whether the load writes its log lines (a check of a file for a tool writes none). Once an
	// include is refused for passing a limit the load is refused whole: nothing more is read, and the
	// refusal is what it reports.
	struct FLoadBudget
	{
		int64 RemainingBytes = MaxToolJsonLoadBytes;
		int32 RemainingIncludes = MaxToolJsonIncludes;
		FString Refusal;
		int32 FilesBegun = 0;
		TArray<FSourceRun> SourceRuns;
		bool bWriteLog = true;

		bool IsExceeded() const { return !Refusal.IsEmpty(); }

		// Takes the include's bytes from the budget; false, with the refusal set, when it has not so many left.
		bool Take(const FString& IncludePath, int64 Bytes)
		{
			if (RemainingIncludes == 0)
			{
				Refusal = FString::Printf(TEXT("JsonFile %s not imported, the tool json would pass %d includes"), *IncludePath, MaxToolJsonIncludes);
			}
			else if (Bytes > RemainingBytes)
			{
				Refusal = FString::Printf(TEXT("JsonFile %s not imported, the tool json would pass %lld MB"), *IncludePath, (long long)(MaxToolJsonLoadBytes >> 20));
			}
			else
			{
				RemainingBytes -= Bytes;
				--RemainingIncludes;
				return true;
			}
			return false;
		}

		// An include that could not be read read no bytes; it still counts as an include, since
		// looking for it cost as much.
		void GiveBackBytes(int64 Bytes)
		{
			RemainingBytes += Bytes;
		}

		void RecordLine(const FString& File, int32 FileSerial, int32 Line)
		{
			FSourceRun* Last = SourceRuns.IsEmpty() ? nullptr : &SourceRuns.Last();
			if (Last && Last->FileSerial == FileSerial && Last->FirstLine + Last->Count == Line)
			{
				++Last->Count;
				return;
			}
			SourceRuns.Add({ File, FileSerial, Line, 1 });
		}

		// The run holding the reworked text's line (from 1) and the file's line it is; null past the end.
		const FSourceRun* FindSource(int32 TextLine, int32& OutFileLine) const
		{
			for (const FSourceRun& Run : SourceRuns)
			{
				if (TextLine <= Run.Count)
				{
					OutFileLine = Run.FirstLine + TextLine - 1;
					return &Run;
				}
				TextLine -= Run.Count;
			}
			return nullptr;
		}
	};

	size_t CountLeadingWhitespace(std::string_view Line)
	{
		size_t Count = 0;
		while (Count < Line.size() && FChar::IsWhitespace(Line[Count]))
		{
			++Count;
		}
		return Count;
	}

	bool StartsWithIncludeKey(std::string_view Text)
	{
		if (Text.size() < IncludeKey.size())
		{
			return false;
		}
		for (size_t Index = 0; Index < IncludeKey.size(); ++Index)
		{
			if (FChar::ToLower(Text[Index]) != FChar::ToLower(IncludeKey[Index]))
			{
				return false;
			}
		}
		return true;
	}

	// Where the include key first stands in the text, letter case ignored. The key ends in a colon,
	// and a line holds far fewer colons than quotes: only the text before each colon is compared.
	size_t FindIncludeKey(std::string_view Code)
	{
		for (size_t Colon = Code.find(':', IncludeKey.size() - 1); Colon != std::string_view::npos; Colon = Code.find(':', Colon + 1))
		{
			const size_t Start = Colon + 1 - IncludeKey.size();
			if (StartsWithIncludeKey(Code.substr(Start)))
			{
				return Start;
			}
		}
		return std::string_view::npos;
	}

	size_t FindComment(std::string_view Line)
	{
		// Most lines hold no slash at all.
		if (Line.find('/') == std::string_view::npos)
		{
			return std::string_view::npos;
		}
		bool bInString = false;
		for (size_t Index = 0; Index < Line.size(); ++Index)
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
			else if (Char == '/' && Index + 1 < Line.size() && Line[Index + 1] == '/')
			{
				return Index;
			}
		}
		return std::string_view::npos;
	}

	// The text between the first double quote at or after From and the next one; empty when
	// either quote is missing.
	FString ExtractIncludePath(std::string_view Code, size_t From)
	{
		const size_t Open = Code.find('"', From);
		const size_t Close = Open == std::string_view::npos ? Open : Code.find('"', Open + 1);
		return Close == std::string_view::npos ? FString() : FString(Code.substr(Open + 1, Close - Open - 1));
	}

	// The files on the way to the line being read: as resolved (the tool file as given), and in
	// full normalised form, so that two spellings of one path ("a/./b.json", "a/x/../b.json",
	// other letter case) compare equal. An include is added while its text is reworked and
	// removed after, so one chain serves the whole load.
	struct FIncludeChain
	{
		TArray<FString> Paths;
		TArray<FString> FullPaths;

		void Add(const FString& Path) { Add(Path, FPaths::ConvertRelativePathToFull(Path)); }

		void Add(const FString& Path, FString FullPath)
		{
			Paths.Add(Path);
			FullPaths.Add(MoveTemp(FullPath));
		}

		void RemoveLast()
		{
			Paths.Pop();
			FullPaths.Pop();
		}
	};

	bool ClosesCycle(const FString& NormalisedPath, const FIncludeChain& IncludeChain)
	{
		return IncludeChain.Paths.Num() > MaxToolJsonIncludeDepth || IncludeChain.FullPaths.Contains(NormalisedPath);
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

	bool ReworkFile(IFileHandle& File, FIncludeChain& IncludeChain, FLoadBudget& Budget, FString& OutText, int32& OutLineCount);

	// A path holding a NUL byte names no file, though the file system would read it up to the NUL:
	// every spelling would be a new file to the cycle check while the same file is read.
	bool NamesNoFile(const FString& Path)
	{
		return Path.View().find('\0') != std::string_view::npos;
	}

	// The file the path names, open to read, or null. One open file gives both the size the load
	// budget counts and the text, so a file is asked for by its path once.
	TUniquePtr<IFileHandle> OpenToolJsonFile(const FString& Path)
	{
		return TUniquePtr<IFileHandle>(NamesNoFile(Path) ? nullptr : FPlatformFileManager::Get().GetPlatformFile().OpenRead(*Path));
	}

	// The size an include counts against the budget, -1 for anything but a regular file. A regular
	// file that does not open (it may not be readable) still has the size its path gives.
	int64 IncludeSize(const FString& Path, IFileHandle* File)
	{
		if (File)
		{
			return File->Size();
		}
		return NamesNoFile(Path) ? -1 : IFileManager::Get().FileSize(*Path);
	}

	// Appends the reworked text of one include to OutText; nothing when it is refused or unreadable.
	// A readable include counts its size against the budget. The include is on IncludeChain while
	// its own text is reworked.
	void LoadInclude(const FString& IncludePath, FIncludeChain& IncludeChain, FLoadBudget& Budget, FString& OutText)
	{
		if (Budget.IsExceeded())
		{
			return;
		}
		const FString FullPath = ResolveIncludePath(IncludePath, IncludeChain);
		FString NormalisedPath = FPaths::ConvertRelativePathToFull(FullPath);
		if (ClosesCycle(NormalisedPath, IncludeChain))
		{
			if (Budget.bWriteLog)
			{
				UE_LOG(VadadiDO, Warning, TEXT("JsonFile %s has already import in parents, recursively import"), *IncludePath);
			}
			return;
		}
		const TUniquePtr<IFileHandle> File = OpenToolJsonFile(FullPath);
		const int64 Size = IncludeSize(FullPath, File.Get());
		if (Size < 0 && Budget.bWriteLog)
		{
			// A missing include is still read, which fails with the line that names it.
			UE_LOG(VadadiDO, Warning, TEXT("Can't "));
		}
		const int64 Cost = std::max<int64>(Size, 0);
		if (!Budget.Take(IncludePath, Cost))
		{
			return;
		}
		IncludeChain.Add(FullPath, MoveTemp(NormalisedPath));
		int32 LineCount = 0;
		const bool bRead = File && ReworkFile(*File, IncludeChain, Budget, OutText, LineCount);
		IncludeChain.RemoveLast();
		if (!bRead)
		{
			Budget.GiveBackBytes(Cost);
			if (Budget.bWriteLog)
			{
				UE_LOG(VadadiDO, Warning, TEXT("File: %s not exists."), *FullPath);
			}
		}
	}

	// Appends one line's share of the text: the line without its comment, or an include's text.
	void ReworkLine(std::string_view Line, int32 FileSerial, int32 LineNumber, FIncludeChain& IncludeChain, FLoadBudget& Budget, FString& OutText)
	{
		if (Budget.IsExceeded())
		{
			return;
		}
		const size_t Indent = CountLeadingWhitespace(Line);
		const std::string_view Trimmed = Line.substr(Indent);
		const size_t Comment = FindComment(Trimmed);
		const std::string_view Code = Trimmed.substr(0, Comment);
		const size_t Include = FindIncludeKey(Code);
		if (Include != std::string_view::npos)
		{
			const FString IncludePath = ExtractIncludePath(Code, Include + IncludeKey.size());
			if (Budget.bWriteLog)
			{
				UE_LOG(VadadiDO, Log, TEXT("Import External Json Path: %s"), *IncludePath);
			}
			LoadInclude(IncludePath, IncludeChain, Budget, OutText);
		}
		else if (Comment == std::string_view::npos || Comment > 0)
		{
			OutText.Append(Line.data(), (int32)(Indent + Code.size()));
			OutText.AppendChar('\n');
			Budget.RecordLine(IncludeChain.Paths.Last(), FileSerial, LineNumber);
		}
	}

	// Reworks the open file line by line as it is read, without keeping its lines; false when it
	// cannot be read. The file is last on IncludeChain.
	bool ReworkFile(IFileHandle& File, FIncludeChain& IncludeChain, FLoadBudget& Budget, FString& OutText, int32& OutLineCount)
	{
		const int32 FileSerial = Budget.FilesBegun++;
		return FFileHelper::LoadFileToStringWithLineVisitor(File, [&](FStringView Line)
		{
			++OutLineCount;
			ReworkLine(Line.View(), FileSerial, OutLineCount, IncludeChain, Budget, OutText);
		});
	}

	// The characters (UTF-8 sequences) in the bytes: each begins with a byte that continues none.
	int32 CountCharacters(std::string_view Bytes)
	{
		return (int32)std::count_if(Bytes.begin(), Bytes.end(), [](char Byte) { return ((uint8)Byte & 0xC0) != 0x80; });
	}

	// The line of the text (from 1), without its line break; false past the last line.
	bool FindTextLine(std::string_view Text, int32 LineNumber, std::string_view& OutLine)
	{
		size_t Start = 0;
		for (int32 Line = 1; Line < LineNumber; ++Line)
		{
			const size_t Break = Text.find('\n', Start);
			if (Break == std::string_view::npos || Break + 1 == Text.size())
			{
				return false;
			}
			Start = Break + 1;
		}
		const size_t End = Text.find('\n', Start);
		OutLine = Text.substr(Start, End == std::string_view::npos ? std::string_view::npos : End - Start);
		return true;
	}

	// What the JSON reader found and where: its own message, which counts lines of the text it read
	// (comments cut, includes spliced in) and bytes, then the file, line and column in characters
	// that the reader's position is in. A line of the text is the file's line up to its comment, so
	// the column carries over; a position past the text's end (a text that ends too early) is the
	// end of its last line.
	FString DescribeReaderProblem(const FLoadBudget& Budget, const TJsonReader<TCHAR>& Reader)
	{
		const FString Message = FString::Printf(TEXT("Json reader: %s"), *Reader.GetErrorMessage());
		int32 TextLine = (int32)Reader.GetLineNumber();
		if (TextLine < 1 || Budget.SourceRuns.IsEmpty())
		{
			return Message;
		}
		const std::string_view Text = Reader.GetText().View();
		std::string_view Line;
		size_t ByteColumn = Reader.GetCharacterNumber() > 0 ? Reader.GetCharacterNumber() - 1 : 0;
		if (!FindTextLine(Text, TextLine, Line))
		{
			TextLine = 0;
			for (const FSourceRun& Run : Budget.SourceRuns) { TextLine += Run.Count; }
			FindTextLine(Text, TextLine, Line);
			ByteColumn = Line.size();
		}
		int32 FileLine = 0;
		const FSourceRun* Source = Budget.FindSource(TextLine, FileLine);
		if (!Source)
		{
			return Message;
		}
		const int32 Column = CountCharacters(Line.substr(0, std::min(ByteColumn, Line.size()))) + 1;
		// The position continues the reader's sentence, so a message that ends one loses its period.
		FString Sentence = Message.TrimEnd();
		while (Sentence.RemoveFromEnd(TEXT("."), ESearchCase::CaseSensitive)) { Sentence.TrimEndInline(); }
		return FString::Printf(TEXT("%s, which is line %d, column %d of %s"), *Sentence, FileLine, Column, *Source->File);
	}

	TSharedPtr<FJsonObject> FailLoad(const FLoadBudget& Budget, FString Error, FString& OutError)
	{
		if (Budget.bWriteLog)
		{
			UE_LOG(VadadiDO, Warning, TEXT("%s"), *Error);
		}
		OutError = MoveTemp(Error);
		return nullptr;
	}

	// One load of the tool file; OutReaderProblem is set when its text does not parse.
	TSharedPtr<FJsonObject> LoadToolFile(const FString& JsonFilePath, FLoadBudget& Budget, FString& OutError, FString& OutReaderProblem)
	{
		const TUniquePtr<IFileHandle> File = OpenToolJsonFile(JsonFilePath);
		Budget.RemainingBytes -= File ? File->Size() : 0;
		FIncludeChain Chain;
		Chain.Add(JsonFilePath);
		FString Text;
		int32 LineCount = 0;
		if (!File || !ReworkFile(*File, Chain, Budget, Text, LineCount))
		{
			return FailLoad(Budget, FString::Printf(TEXT("Json File: %s is Not exists"), *JsonFilePath), OutError);
		}
		if (Budget.IsExceeded())
		{
			return FailLoad(Budget, FString(Budget.Refusal), OutError);
		}
		if (LineCount == 0)
		{
			return FailLoad(Budget, FString::Printf(TEXT("Json File: %s is Empty"), *JsonFilePath), OutError);
		}

		TSharedPtr<FJsonObject> JsonObject;
		const TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(MoveTemp(Text));
		if (!FJsonSerializer::Deserialize(Reader, JsonObject) || !JsonObject.IsValid())
		{
			OutReaderProblem = DescribeReaderProblem(Budget, *Reader);
			return FailLoad(Budget, FString::Printf(TEXT("Deserialize File %s failed, check: '\\' "), *JsonFilePath), OutError);
		}
		return JsonObject;
	}
}

int32 FindToolJsonComment(const FString& Line)
{
	const size_t Comment = FindComment(Line.View());
	return Comment == std::string_view::npos ? INDEX_NONE : (int32)Comment;
}

FString LoadExternalJson(const FString& IncludePath, TArray<FString> IncludeChain)
{
	FIncludeChain Chain;
	for (const FString& Path : IncludeChain)
	{
		Chain.Add(Path);
	}
	FLoadBudget Budget;
	FString Text;
	LoadInclude(IncludePath, Chain, Budget, Text);
	if (Budget.IsExceeded())
	{
		UE_LOG(VadadiDO, Warning, TEXT("%s"), *Budget.Refusal);
		return FString();
	}
	return Text;
}

TSharedPtr<FJsonObject> LoadToolJson(const FString& JsonFilePath, FString& OutError)
{
	FString ReaderProblem;
	return LoadToolJson(JsonFilePath, OutError, ReaderProblem);
}

TSharedPtr<FJsonObject> LoadToolJson(const FString& JsonFilePath, FString& OutError, FString& OutReaderProblem)
{
	FLoadBudget Budget;
	return LoadToolFile(JsonFilePath, Budget, OutError, OutReaderProblem);
}

FString FindToolJsonReaderProblem(const FString& JsonFilePath)
{
	FLoadBudget Budget;
	Budget.bWriteLog = false;
	FString Error;
	FString ReaderProblem;
	LoadToolFile(JsonFilePath, Budget, Error, ReaderProblem);
	return ReaderProblem;
}
