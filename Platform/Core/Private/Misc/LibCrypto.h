#pragma once
#include <openssl/evp.h>

// OpenSSL's libcrypto, loaded when Core first hashes or decodes: starting a program that never does
// maps and binds none of it. The functions Core calls, found in the library by name. When the
// library can't be loaded (an Error says why), every pointer is null.
struct FLibCrypto
{
	decltype(&EVP_MD_CTX_new) MdCtxNew = nullptr;
	decltype(&EVP_MD_CTX_free) MdCtxFree = nullptr;
	decltype(&EVP_sha1) Sha1 = nullptr;
	decltype(&EVP_DigestInit_ex) DigestInit = nullptr;
	decltype(&EVP_DigestUpdate) DigestUpdate = nullptr;
	decltype(&EVP_DigestFinal_ex) DigestFinal = nullptr;
	decltype(&EVP_DecodeBlock) DecodeBlock = nullptr;

	// The library, loaded on the first call.
	static const FLibCrypto& Get();

	bool IsLoaded() const { return DecodeBlock != nullptr; }
};
