#pragma once
#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Misc/Guid.h"

struct evp_md_ctx_st;

// A SHA-1 digest: 20 bytes.
struct CORE_API FSHAHash
{
	uint8 Hash[20] = {};

	// The digest as 40 upper-case hexadecimal digits.
	FString ToString() const;
	// A GUID made from the digest as the engine makes hash GUIDs: its five little-endian words
	// W0..W4 give (W0 ^ W4, W1, W2, W3).
	FGuid ToGuid() const;
	bool operator==(const FSHAHash& Other) const;
	bool operator!=(const FSHAHash& Other) const { return !(*this == Other); }
};

// SHA-1 over bytes fed in any number of pieces, computed by OpenSSL's libcrypto.
class CORE_API FSHA1
{
public:
	FSHA1();
	~FSHA1();
	FSHA1(const FSHA1&) = delete;
	FSHA1& operator=(const FSHA1&) = delete;

	// Starts a new digest, forgetting what was fed.
	void Reset();
	void Update(const uint8* Data, uint64 Length);
	// Ends the digest; GetHash gives it until the next Reset.
	void Final();
	void GetHash(uint8* OutHash) const;
	// Ends the digest and returns it.
	FSHAHash Finalize();

	static void HashBuffer(const void* Data, uint64 DataSize, uint8* OutHash);

private:
	evp_md_ctx_st* Context;
	uint8 Digest[20] = {};
};
