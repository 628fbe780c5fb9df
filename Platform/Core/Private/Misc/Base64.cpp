/*
 * Decodes Base64 text into bytes through the loaded crypto library, and returns false with an
 * empty array if the library is absent or rejects the input.
 */
#include "Misc/Base64.h"
#include "LibCrypto.h"

bool FBase64::Decode(const ANSICHAR* Source, uint32 Length, TArray<uint8>& OutDest)
{
	// Every 4 input characters yield at most 3 bytes, which sets the buffer size before decoding.
	OutDest.SetNumUninitialized((int32)(Length / 4 * 3));
	const FLibCrypto& Crypto = FLibCrypto::Get();
	const int Decoded = Crypto.IsLoaded() ? Crypto.DecodeBlock(OutDest.GetData(), reinterpret_cast<const unsigned char*>(Source), (int)Length) : -1;
	if (Decoded < 0)
	{
		OutDest.Empty();
		return false;
	}
	// The count reported by DecodeBlock is cut by one for each trailing '=', so "TQ==" loses two
	// bytes from it.
	const int32 Padding = (Length > 0 && Source[Length - 1] == '=') + (Length > 1 && Source[Length - 2] == '=');
	OutDest.SetNum(Decoded - Padding);
	return true;
}
