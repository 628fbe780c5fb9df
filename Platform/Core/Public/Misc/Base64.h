#pragma once
#include "CoreTypes.h"
#include "Containers/Array.h"

// Base64 (RFC 4648, with '=' padding), decoded by OpenSSL's libcrypto.
struct CORE_API FBase64
{
	// Decodes Length characters of Source, a multiple of four, into OutDest, without the bytes the
	// padding stands for. False, with OutDest empty, when Source is not base64.
	static bool Decode(const ANSICHAR* Source, uint32 Length, TArray<uint8>& OutDest);
};
