#pragma once
// Basic types of the engine stand-in. TCHAR is char and strings are UTF-8.
#include <cstdint>
#include <cstddef>

typedef uint8_t uint8;
typedef uint16_t uint16;
typedef uint32_t uint32;
typedef uint64_t uint64;
typedef int8_t int8;
typedef int16_t int16;
typedef int32_t int32;
typedef int64_t int64;
typedef char TCHAR;
typedef char ANSICHAR;
typedef char UTF8CHAR;
typedef size_t SIZE_T;

#define TEXT(x) x

// The stand-in is an editor build: editor-only code and data are compiled in (and reflected).
#ifndef WITH_EDITOR
#define WITH_EDITOR 1
#endif
#ifndef WITH_EDITORONLY_DATA
#define WITH_EDITORONLY_DATA 1
#endif
#define INDEX_NONE (-1)
#define MAX_int32 ((int32)0x7fffffff)
#define MIN_int32 ((int32)0x80000000)
#define MAX_uint8 ((uint8)0xff)
#define MAX_uint16 ((uint16)0xffff)
#define MAX_uint32 ((uint32)0xffffffff)
#define MAX_int8 ((int8)0x7f)
#define MIN_int8 ((int8)0x80)
#define MAX_int16 ((int16)0x7fff)
#define MIN_int16 ((int16)0x8000)
#define MAX_int64 ((int64)0x7fffffffffffffff)
#define MIN_int64 ((int64)0x8000000000000000)
#define MAX_uint64 ((uint64)0xffffffffffffffff)

// A module's library hides its symbols but those marked with the module's <NAME>_API, which the
// build defines for the module and the code that uses it, or with DLLEXPORT.
#define DLLEXPORT __attribute__((visibility("default")))

#define check(expr) do { if (!(expr)) { ::FDebug::AssertFailed(#expr, __FILE__, __LINE__); } } while (0)
#define checkf(expr, ...) check(expr)
#define ensure(expr) (::FDebug::EnsureResult((expr), #expr, __FILE__, __LINE__))
#define ensureMsgf(expr, ...) ensure(expr)

struct CORE_API FDebug
{
	[[noreturn]] static void AssertFailed(const char* Expr, const char* File, int Line);
	// Reports a failed soft assertion once per expression site and lets execution go on.
	static bool EnsureResult(bool bValue, const char* Expr, const char* File, int Line);
	static int32 GetEnsureFailureCount();
};

namespace ESearchCase { enum Type { CaseSensitive, IgnoreCase }; }
namespace ESearchDir { enum Type { FromStart, FromEnd }; }
