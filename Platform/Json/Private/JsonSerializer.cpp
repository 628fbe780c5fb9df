#include "Serialization/JsonSerializer.h"

// The reader never throws: a syntax error reaches the builder's parse_error and ends the parse.
#define JSON_NOEXCEPTION
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace
{
	// Floats are read as doubles: the parser itself refuses a number past the double range (1e400).
	using FNlohmannJson = nlohmann::json;
	// Floats are read as long doubles, so that a number past the double range still reads and is
	// kept as its text; past the long double range (1e5000) the parser refuses it all the same.
	using FWideNumberJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, long double>;

	// Memory for the values and objects of one read, with their shared-pointer control blocks: taken
	// from the system in a few blocks and handed out in order, instead of one allocation per value.
	// Every allocation holds the arena, and so does the read while it runs; the last one to let go
	// frees it all. A value kept after the rest of its tree is freed keeps the whole arena.
	class FValueArena
	{
	public:
		static FValueArena* Open() { return new FValueArena(); }

		void* Allocate(size_t Bytes)
		{
			Bytes = (Bytes + Alignment - 1) & ~(Alignment - 1);
			if (Bytes > (size_t)(End - Next))
			{
				TakeBlock(Bytes);
			}
			void* Memory = Next;
			Next += Bytes;
			Holders.fetch_add(1, std::memory_order_relaxed);
			return Memory;
		}

		void Release()
		{
			if (Holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
			{
				delete this;
			}
		}

	private:
		static constexpr size_t Alignment = alignof(std::max_align_t);
		static constexpr size_t FirstBlockBytes = 4 << 10;
		static constexpr size_t LargestBlockBytes = 256 << 10;

		FValueArena() = default;

		void TakeBlock(size_t AtLeast)
		{
			const size_t Bytes = std::max(AtLeast, NextBlockBytes);
			NextBlockBytes = std::min(NextBlockBytes * 2, LargestBlockBytes);
			Blocks.push_back(std::make_unique<std::byte[]>(Bytes));
			Next = Blocks.back().get();
			End = Next + Bytes;
		}

		// The read holds the arena from its start.
		std::atomic<int64> Holders{1};
		std::vector<std::unique_ptr<std::byte[]>> Blocks;
		std::byte* Next = nullptr;
		std::byte* End = nullptr;
		size_t NextBlockBytes = FirstBlockBytes;
	};

	// Allocates from one arena, for std::allocate_shared; the control block keeps a copy.
	template <typename T>
	struct TArenaAllocator
	{
		using value_type = T;

		explicit TArenaAllocator(FValueArena& InArena) : Arena(&InArena) {}
		template <typename U>
		TArenaAllocator(const TArenaAllocator<U>& Other) : Arena(Other.Arena) {}

		T* allocate(size_t Count) { return static_cast<T*>(Arena->Allocate(Count * sizeof(T))); }
		void deallocate(T*, size_t) { Arena->Release(); }

		template <typename U>
		bool operator==(const TArenaAllocator<U>& Other) const { return Arena == Other.Arena; }

		FValueArena* Arena;
	};

	// Builds the object model of one document in an arena. The arena outlives the builder as long
	// as any value made from it is alive.
	class FDocumentModelBuilder
	{
	public:
		FDocumentModelBuilder() : Arena(FValueArena::Open()) {}
		~FDocumentModelBuilder() { Arena->Release(); }
		FDocumentModelBuilder(const FDocumentModelBuilder&) = delete;
		FDocumentModelBuilder& operator=(const FDocumentModelBuilder&) = delete;

		// The element as the object model; null past UE::Json::MaxNestingDepth open containers, the
		// depth the event builder refuses.
		TSharedPtr<FJsonValue> ModelOf(simdjson::dom::element Element, int32 OpenContainers);

	private:
		template <typename T, typename... ArgTypes>
		std::shared_ptr<T> Allocate(ArgTypes&&... Args)
		{
			return std::allocate_shared<T>(TArenaAllocator<T>(*Arena), std::forward<ArgTypes>(Args)...);
		}

		// Moved into the base pointer, so that no reference count is touched on the way.
		template <typename ValueType, typename... ArgTypes>
		TSharedPtr<FJsonValue> MakeValue(ArgTypes&&... Args)
		{
			return TSharedPtr<FJsonValue>(Allocate<ValueType>(std::forward<ArgTypes>(Args)...));
		}

		template <typename IntegerType>
		TSharedPtr<FJsonValue> MakeInteger(IntegerType Number)
		{
			return UE::Json::IsExactDoubleInteger(Number) ? MakeValue<FJsonValueNumber>((double)Number) : MakeValue<FJsonValueNumberString>(FString(std::to_string(Number)));
		}

		TSharedPtr<FJsonValue> ModelOfArray(simdjson::dom::array Array, int32 OpenContainers);
		TSharedPtr<FJsonValue> ModelOfObject(simdjson::dom::object Fields, int32 OpenContainers);

		FValueArena* Arena;
	};

	TSharedPtr<FJsonValue> FDocumentModelBuilder::ModelOfArray(simdjson::dom::array Array, int32 OpenContainers)
	{
		TArray<TSharedPtr<FJsonValue>> Elements;
		Elements.Reserve((int32)Array.size());
		for (simdjson::dom::element Child : Array)
		{
			TSharedPtr<FJsonValue> Value = ModelOf(Child, OpenContainers);
			if (!Value)
			{
				return nullptr;
			}
			Elements.Add(MoveTemp(Value));
		}
		return MakeValue<FJsonValueArray>(MoveTemp(Elements));
	}

	TSharedPtr<FJsonValue> FDocumentModelBuilder::ModelOfObject(simdjson::dom::object Fields, int32 OpenContainers)
	{
		TSharedPtr<FJsonObject> Object(Allocate<FJsonObject>());
		Object->Values.Reserve((int32)Fields.size());
		for (simdjson::dom::key_value_pair Field : Fields)
		{
			TSharedPtr<FJsonValue> Value = ModelOf(Field.value, OpenContainers);
			if (!Value)
			{
				return nullptr;
			}
			Object->Values.Add(FString(Field.key), MoveTemp(Value));
		}
		return MakeValue<FJsonValueObject>(MoveTemp(Object));
	}

	TSharedPtr<FJsonValue> FDocumentModelBuilder::ModelOf(simdjson::dom::element Element, int32 OpenContainers)
	{
		switch (Element.type())
		{
		case simdjson::dom::element_type::ARRAY:
			return OpenContainers < UE::Json::MaxNestingDepth ? ModelOfArray(Element.get_array().value_unsafe(), OpenContainers + 1) : nullptr;
		case simdjson::dom::element_type::OBJECT:
			return OpenContainers < UE::Json::MaxNestingDepth ? ModelOfObject(Element.get_object().value_unsafe(), OpenContainers + 1) : nullptr;
		case simdjson::dom::element_type::INT64:
			return MakeInteger((int64)Element.get_int64().value_unsafe());
		case simdjson::dom::element_type::UINT64:
			return MakeInteger((uint64)Element.get_uint64().value_unsafe());
		case simdjson::dom::element_type::DOUBLE:
			return MakeValue<FJsonValueNumber>(Element.get_double().value_unsafe());
		case simdjson::dom::element_type::STRING:
			return MakeValue<FJsonValueString>(FString(Element.get_string().value_unsafe()));
		case simdjson::dom::element_type::BOOL:
			return MakeValue<FJsonValueBoolean>(Element.get_bool().value_unsafe());
		case simdjson::dom::element_type::NULL_VALUE:
			return MakeValue<FJsonValueNull>();
		}
		return nullptr;
	}

	// The common read: simdjson validates the whole text (strict JSON, UTF-8) in a few fast passes and
	// the object model is built from its document. Any text it refuses is read again by the event
	// builder below, which words the reason (or reads the few valid texts simdjson does not take:
	// integers past 64 bits), so a refusal here never changes a result.
	// The text's value, or null when simdjson refuses the text or it nests too deep. The thread's
	// parser keeps its buffers for the next read unless a large text grew them.
	TSharedPtr<FJsonValue> ReadDocument(std::string_view Text)
	{
		constexpr size_t KeptParserCapacity = 1 << 20;
		thread_local simdjson::dom::parser Parser;
		simdjson::dom::element Root;
		TSharedPtr<FJsonValue> Value;
		if (Parser.parse(Text.data(), Text.size(), /*realloc_if_needed*/ true).get(Root) == simdjson::SUCCESS)
		{
			Value = FDocumentModelBuilder().ModelOf(Root, 0);
		}
		if (Parser.capacity() > KeptParserCapacity)
		{
			Parser = simdjson::dom::parser();
		}
		return Value;
	}

	// Builds the object model from the parser's events, one container frame per open array or
	// object. The members of open containers wait on one stack until their container closes and
	// takes them all at once, so that each container's storage is sized once. Refuses nesting
	// past UE::Json::MaxNestingDepth. JsonType is the parser's document type, whose float type
	// decides whether a number past the double range reaches the builder at all.
	template <typename JsonType>
	class TJsonModelBuilder
	{
	public:
		using number_integer_t = typename JsonType::number_integer_t;
		using number_unsigned_t = typename JsonType::number_unsigned_t;
		using number_float_t = typename JsonType::number_float_t;
		using string_t = typename JsonType::string_t;
		using binary_t = typename JsonType::binary_t;

		explicit TJsonModelBuilder(const FString& InText) : Text(InText) {}

		bool null() { return Add(MakeShared<FJsonValueNull>()); }
		bool boolean(bool bValue) { return Add(MakeShared<FJsonValueBoolean>(bValue)); }
		bool number_integer(number_integer_t Value) { return Add(UE::Json::MakeIntegerValue((int64)Value)); }
		bool number_unsigned(number_unsigned_t Value) { return Add(UE::Json::MakeIntegerValue((uint64)Value)); }
		// The double of the text itself (not of the long double, which would round twice). Two kinds
		// of number keep their text: an integer past 64 bits, which the parser hands on as a float
		// and whose double would round it onto a 64-bit integer (-9223372036854775809 onto the
		// lowest int64), and a number past the double range, which only the long double parser lets
		// through.
		bool number_float(number_float_t, const string_t& NumberText)
		{
			const double Number = std::strtod(NumberText.c_str(), nullptr);
			if (std::isfinite(Number) && NumberText.find_first_of(".eE") != string_t::npos)
			{
				return Add(MakeShared<FJsonValueNumber>(Number));
			}
			return Add(MakeShared<FJsonValueNumberString>(FString(NumberText)));
		}
		bool string(string_t& Value) { return Add(MakeShared<FJsonValueString>(FString(std::move(Value)))); }
		bool binary(binary_t&) { return false; }
		bool key(string_t& Value)
		{
			PendingKey = FString(std::move(Value));
			return true;
		}

		bool start_object(std::size_t)
		{
			if (!CanOpen())
			{
				return false;
			}
			TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
			FJsonObject* Opened = Object.Get();
			Add(MakeShared<FJsonValueObject>(MoveTemp(Object)));
			Frames.push_back(FFrame{Opened, nullptr, Members.size()});
			return true;
		}

		bool start_array(std::size_t)
		{
			if (!CanOpen())
			{
				return false;
			}
			TSharedRef<FJsonValueArray> Value = MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>());
			TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
			Value->TryGetArray(Elements);
			Add(Value);
			Frames.push_back(FFrame{nullptr, Elements, Members.size()});
			return true;
		}

		bool end_object()
		{
			const FFrame& Frame = Frames.back();
			Frame.Object->Values.Reserve((int32)(Members.size() - Frame.FirstMember));
			for (size_t Index = Frame.FirstMember; Index < Members.size(); ++Index)
			{
				Frame.Object->Values.Add(MoveTemp(Members[Index].Key), MoveTemp(Members[Index].Value));
			}
			Close();
			return true;
		}

		bool end_array()
		{
			const FFrame& Frame = Frames.back();
			Frame.Elements->Reserve((int32)(Members.size() - Frame.FirstMember));
			for (size_t Index = Frame.FirstMember; Index < Members.size(); ++Index)
			{
				Frame.Elements->Add(MoveTemp(Members[Index].Value));
			}
			Close();
			return true;
		}

		bool parse_error(std::size_t Position, const std::string&, const nlohmann::detail::exception& Error)
		{
			SetErrorAt(Position, ReasonOf(Error.what()));
			return false;
		}

		// Line and character (from 1) of the byte at Position - 1, where the parser stopped.
		void SetErrorAt(std::size_t Position, const FString& Reason)
		{
			const std::string_view Consumed = Text.View().substr(0, Position > 0 ? Position - 1 : 0);
			ErrorLine = 1;
			size_t LineStart = 0;
			for (size_t Index = 0; Index < Consumed.size(); ++Index)
			{
				if (Consumed[Index] == '\n')
				{
					++ErrorLine;
					LineStart = Index + 1;
				}
			}
			ErrorCharacter = (uint32)(Consumed.size() - LineStart + 1);
			ErrorMessage = FString::Printf(TEXT("%s Line: %u Ch: %u"), *Reason, ErrorLine, ErrorCharacter);
		}

		TSharedPtr<FJsonValue> Root;
		FString ErrorMessage;
		uint32 ErrorLine = 0;
		uint32 ErrorCharacter = 0;

	private:
		// An open container: an object or an array, and where its members start on the stack.
		struct FFrame
		{
			FJsonObject* Object;
			TArray<TSharedPtr<FJsonValue>>* Elements;
			size_t FirstMember;
		};

		// A member of an open container; array elements have no key.
		struct FMember
		{
			FString Key;
			TSharedPtr<FJsonValue> Value;
		};

		bool Add(TSharedPtr<FJsonValue> Value)
		{
			if (Frames.empty())
			{
				Root = MoveTemp(Value);
			}
			else if (Frames.back().Object)
			{
				Members.push_back(FMember{MoveTemp(PendingKey), MoveTemp(Value)});
			}
			else
			{
				Members.push_back(FMember{FString(), MoveTemp(Value)});
			}
			return true;
		}

		void Close()
		{
			Members.resize(Frames.back().FirstMember);
			Frames.pop_back();
		}

		bool CanOpen()
		{
			if ((int32)Frames.size() < UE::Json::MaxNestingDepth)
			{
				return true;
			}
			ErrorMessage = FString::Printf(TEXT("Json nesting is deeper than %d arrays and objects."), UE::Json::MaxNestingDepth);
			return false;
		}

		// The parser's message without its "[json.exception...] " tag and "parse error at line L, column C: " head.
		static FString ReasonOf(const char* What)
		{
			std::string_view Message(What);
			if (!Message.empty() && Message.front() == '[')
			{
				size_t TagEnd = Message.find("] ");
				Message.remove_prefix(TagEnd == std::string_view::npos ? 0 : TagEnd + 2);
			}
			size_t Column = Message.find("column ");
			size_t Colon = Column == std::string_view::npos ? std::string_view::npos : Message.find(": ", Column);
			return FString(Colon == std::string_view::npos ? Message : Message.substr(Colon + 2));
		}

		const FString& Text;
		FString PendingKey;
		std::vector<FFrame> Frames;
		std::vector<FMember> Members;
	};

	// What a read does with a number past the double range.
	enum class ENumberPastDouble : uint8
	{
		// Fails the read, as a number no double holds.
		Refuse,
		// Keeps the number as its text.
		KeepText,
	};

	// Parses the reader's whole text into one value with the event builder, or records why it could not.
	template <typename JsonType>
	TSharedPtr<FJsonValue> ParseTextWithEvents(TJsonReader<TCHAR>& Reader)
	{
		const std::string_view Text = Reader.GetText().View();
		TJsonModelBuilder<JsonType> Builder(Reader.GetText());
		// The parser takes a NUL byte for the end of the input; JSON text never holds one raw.
		const size_t Nul = Text.find('\0');
		if (Nul != std::string_view::npos)
		{
			Builder.SetErrorAt(Nul + 1, TEXT("Json text holds a NUL byte."));
			Reader.SetError(Builder.ErrorMessage, Builder.ErrorLine, Builder.ErrorCharacter);
			return nullptr;
		}
		const bool bParsed = JsonType::sax_parse(Text.begin(), Text.end(), &Builder,
			JsonType::input_format_t::json, /*strict*/ true, /*ignore_comments*/ false);
		if (!bParsed || !Builder.Root.IsValid())
		{
			Reader.SetError(Builder.ErrorMessage.IsEmpty() ? FString(TEXT("Json text could not be read.")) : Builder.ErrorMessage,
				Builder.ErrorLine, Builder.ErrorCharacter);
			return nullptr;
		}
		return Builder.Root;
	}

	// Parses the reader's whole text into one value, or records why it could not. simdjson refuses
	// every number past the double range, so only the event builder tells the two ways apart.
	TSharedPtr<FJsonValue> ParseText(TJsonReader<TCHAR>& Reader, ENumberPastDouble PastDouble = ENumberPastDouble::Refuse)
	{
		if (TSharedPtr<FJsonValue> Value = ReadDocument(Reader.GetText().View()))
		{
			return Value;
		}
		return PastDouble == ENumberPastDouble::KeepText ? ParseTextWithEvents<FWideNumberJson>(Reader) : ParseTextWithEvents<FNlohmannJson>(Reader);
	}

	void ReportWrongTopLevel(TJsonReader<TCHAR>& Reader, const TCHAR* Expected)
	{
		Reader.SetError(FString::Printf(TEXT("Json text holds no %s at its top level."), Expected), 1, 1);
	}

	bool DeserializeArray(TJsonReader<TCHAR>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray, ENumberPastDouble PastDouble)
	{
		TSharedPtr<FJsonValue> Root = ParseText(Reader, PastDouble);
		TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
		if (!Root.IsValid())
		{
			return false;
		}
		if (!Root->TryGetArray(Elements))
		{
			ReportWrongTopLevel(Reader, TEXT("array"));
			return false;
		}
		OutArray = MoveTemp(*Elements);
		return true;
	}
}

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<TCHAR>>& Reader, TSharedPtr<FJsonObject>& OutObject)
{
	TSharedPtr<FJsonValue> Root = ParseText(*Reader);
	const TSharedPtr<FJsonObject>* Object = nullptr;
	if (!Root.IsValid())
	{
		return false;
	}
	if (!Root->TryGetObject(Object))
	{
		ReportWrongTopLevel(*Reader, TEXT("object"));
		return false;
	}
	OutObject = *Object;
	return true;
}

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<TCHAR>>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray)
{
	return DeserializeArray(*Reader, OutArray, ENumberPastDouble::Refuse);
}

bool UE::Json::DeserializeKeepingNumbersPastDouble(const TSharedRef<TJsonReader<TCHAR>>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray)
{
	return DeserializeArray(*Reader, OutArray, ENumberPastDouble::KeepText);
}

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<TCHAR>>& Reader, TSharedPtr<FJsonValue>& OutValue)
{
	TSharedPtr<FJsonValue> Root = ParseText(*Reader);
	if (!Root.IsValid())
	{
		return false;
	}
	OutValue = Root;
	return true;
}
