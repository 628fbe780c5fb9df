/*
 * Loads libcrypto by its soname on first use and binds the hashing and base64 functions Core calls
 * into one FLibCrypto, which Get keeps for the life of the process. The set is all or nothing, so
 * a caller checks IsLoaded once and can then use any pointer.
 */
#include "LibCrypto.h"
#include "Logging/LogMacros.h"
#include <dlfcn.h>

namespace
{
	template <typename FFunction>
	bool FindCryptoFunction(void* Library, const char* Name, FFunction& OutFunction)
	{
		OutFunction = reinterpret_cast<FFunction>(dlsym(Library, Name));
		return OutFunction != nullptr;
	}

	FLibCrypto LoadLibCrypto()
	{
		// The soname the build found, so that the library loaded is the one Core was built against.
		void* Library = dlopen(KESTRIX_LIBCRYPTO_SONAME, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
		FLibCrypto Crypto;
		if (!Library)
		{
			UE_LOG(LogCore, Error, TEXT("Can't load %s: %s"), KESTRIX_LIBCRYPTO_SONAME, dlerror());
			return Crypto;
		}
		const bool bComplete = FindCryptoFunction(Library, "EVP_MD_CTX_new", Crypto.MdCtxNew)
			&& FindCryptoFunction(Library, "EVP_MD_CTX_free", Crypto.MdCtxFree)
			&& FindCryptoFunction(Library, "EVP_sha1", Crypto.Sha1)
			&& FindCryptoFunction(Library, "EVP_DigestInit_ex", Crypto.DigestInit)
			&& FindCryptoFunction(Library, "EVP_DigestUpdate", Crypto.DigestUpdate)
			&& FindCryptoFunction(Library, "EVP_DigestFinal_ex", Crypto.DigestFinal)
			&& FindCryptoFunction(Library, "EVP_DecodeBlock", Crypto.DecodeBlock);
		if (!bComplete)
		{
			UE_LOG(LogCore, Error, TEXT("%s lacks a function Core calls"), KESTRIX_LIBCRYPTO_SONAME);
			// Returns a fresh, all-null set rather than the partly filled Crypto, so IsLoaded's
			// one check on DecodeBlock covers every pointer.
			return FLibCrypto();
		}
		return Crypto;
	}
}

const FLibCrypto& FLibCrypto::Get()
{
	// Built once, even when threads race to it; a failed load is kept as it is and not retried.
	static const FLibCrypto Loaded = LoadLibCrypto();
	return Loaded;
}
