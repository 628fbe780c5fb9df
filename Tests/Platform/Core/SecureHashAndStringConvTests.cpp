/*
 * Checks SHA-1 against the standard digests, both in one call and fed in pieces, and checks UTF-8
 * to UTF-16 conversion and back. Malformed or unpaired input becomes U+FFFD, and each result has a
 * zero after its last unit.
 */
#include "CoreTestHelpers.h"
#include "Containers/StringConv.h"
#include "Misc/SecureHash.h"
#include <string>

TEST(SecureHashTest, Sha1GivesTheStandardDigests)
{
	const struct
	{
		std::string Input;
		const char* Digest;
	} Cases[] = {
		{ "", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709" },
		{ "abc", "A9993E364706816ABA3E25717850C26C9CD0D89D" },
		{ "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983E441C3BD26EBAAE4AA1F95129E5E54670F1" },
		{ std::string(1000000, 'a'), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F" },
	};
	for (const auto& Case : Cases)
	{
		FSHAHash Hash;
		// HashBuffer writes the digest into Hash.Hash, and ToString gives it as uppercase hex.
		FSHA1::HashBuffer(Case.Input.data(), Case.Input.size(), Hash.Hash);
		// Only the first 20 characters of the input are printed, so the million-'a' case does not
		// flood a failure message.
		EXPECT_EQ(Hash.ToString(), FString(Case.Digest)) << Case.Input.substr(0, 20);
	}
}

TEST(SecureHashTest, PiecesGiveTheDigestOfTheWholeAndResetStartsAgain)
{
	FSHA1 Sha;
	Sha.Update(reinterpret_cast<const uint8*>("a"), 1);
	Sha.Update(reinterpret_cast<const uint8*>("bc"), 2);
	EXPECT_EQ(Sha.Finalize().ToString(), FString("A9993E364706816ABA3E25717850C26C9CD0D89D"));
	// Reset drops the state from "abc", so finalising at once gives the digest of empty input.
	Sha.Reset();
	EXPECT_EQ(Sha.Finalize().ToString(), FString("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"));
}

TEST(StringConvTest, Utf8BecomesUtf16CodeUnitsWithATerminatingZero)
{
	const struct
	{
		std::string Utf8;
		std::u16string Utf16;
	} Cases[] = {
		{ "", u"" },
		{ "0_REDUCELOD", u"0_REDUCELOD" },
		{ "\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9" },
		{ "\xE2\x82\xAC", u"\u20AC" },
		{ "\xF0\x9F\x98\x80", u"\U0001F600" },
		// Malformed: a stray continuation byte, a cut sequence, an overlong slash, a surrogate.
		{ "a\x80" "b", u"a\uFFFDb" },
		{ "\xE2\x82", u"\uFFFD\uFFFD" },
		{ "\xC0\xAF", u"\uFFFD\uFFFD" },
		{ "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD" },
	};
	for (const auto& Case : Cases)
	{
		// The input is a narrow std::string, so TCHAR text here is UTF-8. Each malformed byte
		// becomes its own U+FFFD, which is why the cut three-byte sequence gives two and the
		// encoded surrogate gives three.
		const FTCHARToUTF16 Converted(Case.Utf8.c_str());
		// Length counts UTF-16 code units, so the single emoji gives 2.
		ASSERT_EQ(Converted.Length(), (int32)Case.Utf16.size()) << Case.Utf8;
		EXPECT_EQ(std::u16string(Converted.Get(), Converted.Length()), Case.Utf16) << Case.Utf8;
		// The buffer holds a zero one past Length.
		EXPECT_EQ(Converted.Get()[Converted.Length()], u'\0');
	}
}

TEST(StringConvTest, Utf16BecomesUtf8WithATerminatingZero)
{
	const struct
	{
		std::u16string Utf16;
		std::string Utf8;
	} Cases[] = {
		{ u"", "" },
		{ u"v 1 2 3", "v 1 2 3" },
		{ u"\u00E9t\u20AC", "\xC3\xA9t\xE2\x82\xAC" },
		{ u"\U0001F600", "\xF0\x9F\x98\x80" },
		// Unpaired surrogates: a lone high one (also at the end), a lone low one.
		{ u"a\xD83D" "b", "a\xEF\xBF\xBD" "b" },
		{ u"a\xD83D", "a\xEF\xBF\xBD" },
		{ u"\xDE00x", "\xEF\xBF\xBDx" },
	};
	for (const auto& Case : Cases)
	{
		// The length is passed explicitly, so the input is not read up to a zero. Each unpaired
		// surrogate becomes the three UTF-8 bytes of U+FFFD.
		const FUTF16ToTCHAR Converted(Case.Utf16.data(), (int32)Case.Utf16.size());
		// PrintToString escapes the raw bytes in a failure message.
		EXPECT_EQ(std::string(Converted.Get(), Converted.Length()), Case.Utf8) << ::testing::PrintToString(Case.Utf8);
		EXPECT_EQ(Converted.Get()[Converted.Length()], '\0');
	}
}
