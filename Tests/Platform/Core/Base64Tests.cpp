/*
 * Checks FBase64::Decode on padded, binary and malformed input, comparing both its success flag
 * and the bytes it leaves in the output.
 */
#include "CoreTestHelpers.h"
#include "Misc/Base64.h"
#include <cstring>
#include <string>

TEST(Base64Test, DecodesWithoutThePaddedBytesAndRefusesOtherText)
{
	const struct
	{
		const char* Encoded;
		bool bDecodes;
		std::string Decoded;
	} Cases[] = {
		{ "", true, "" },
		{ "TWFu", true, "Man" },
		{ "TWE=", true, "Ma" },
		{ "TQ==", true, "M" },
		{ "AP8A/w==", true, std::string("\0\xff\0\xff", 4) },
		{ "TW!u", false, "" },
	};
	for (const auto& Case : Cases)
	{
		TArray<uint8> Bytes;
		// Every case, the failing one included, expects no trace of this 7, so Decode replaces the
		// array's contents.
		Bytes.Add(7);
		EXPECT_EQ(FBase64::Decode(Case.Encoded, (uint32)std::strlen(Case.Encoded), Bytes), Case.bDecodes) << Case.Encoded;
		EXPECT_EQ(std::string(reinterpret_cast<const char*>(Bytes.GetData()), Bytes.Num()), Case.Decoded) << Case.Encoded;
	}
}
