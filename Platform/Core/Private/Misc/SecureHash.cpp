/*
 * SHA-1 through the libcrypto functions that FLibCrypto binds: FSHA1 owns one digest context, fed
 * by Update, closed by Final and read by GetHash. When libcrypto isn't loaded the context is null,
 * every call skips it, and the digest stays zeroed.
 */
#include "Misc/SecureHash.h"
#include "LibCrypto.h"
#include <cstring>

FString FSHAHash::ToString() const
{
	FString Text;
	for (uint8 Byte : Hash) { Text += FString::Printf(TEXT("%02X"), Byte); }
	return Text;
}

FGuid FSHAHash::ToGuid() const
{
	uint32 Words[5];
	for (int32 Word = 0; Word < 5; ++Word)
	{
		const uint8* Bytes = Hash + Word * 4;
		Words[Word] = (uint32)Bytes[0] | ((uint32)Bytes[1] << 8) | ((uint32)Bytes[2] << 16) | ((uint32)Bytes[3] << 24);
	}
	// The 20 bytes are read as five little-endian words; the fifth is folded into the first by XOR
	// to fit the four words a GUID has.
	return FGuid(Words[0] ^ Words[4], Words[1], Words[2], Words[3]);
}

bool FSHAHash::operator==(const FSHAHash& Other) const
{
	return std::memcmp(Hash, Other.Hash, sizeof(Hash)) == 0;
}

FSHA1::FSHA1()
	: Context(FLibCrypto::Get().IsLoaded() ? FLibCrypto::Get().MdCtxNew() : nullptr)
{
	Reset();
}

FSHA1::~FSHA1()
{
	if (Context) { FLibCrypto::Get().MdCtxFree(Context); }
}

void FSHA1::Reset()
{
	// Starts a new SHA-1 run on the same context, so after Final an object can be reused only
	// through Reset.
	if (Context) { FLibCrypto::Get().DigestInit(Context, FLibCrypto::Get().Sha1(), nullptr); }
	std::memset(Digest, 0, sizeof(Digest));
}

void FSHA1::Update(const uint8* Data, uint64 Length)
{
	if (Context && Length > 0) { FLibCrypto::Get().DigestUpdate(Context, Data, (size_t)Length); }
}

void FSHA1::Final()
{
	unsigned int Size = 0;
	if (Context) { FLibCrypto::Get().DigestFinal(Context, Digest, &Size); }
}

void FSHA1::GetHash(uint8* OutHash) const
{
	std::memcpy(OutHash, Digest, sizeof(Digest));
}

FSHAHash FSHA1::Finalize()
{
	Final();
	FSHAHash Result;
	GetHash(Result.Hash);
	return Result;
}

void FSHA1::HashBuffer(const void* Data, uint64 DataSize, uint8* OutHash)
{
	FSHA1 Sha;
	Sha.Update(static_cast<const uint8*>(Data), DataSize);
	Sha.Final();
	Sha.GetHash(OutHash);
}
