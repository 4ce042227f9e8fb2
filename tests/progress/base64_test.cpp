/*
 * Checks Base64 encoding and decoding against known pairs in both directions, and that text which
 * is not the canonical spelling of its bytes decodes to nullopt.
 */
#include <gtest/gtest.h>

#include "foundation/Base64.h"

using namespace foundation;

using foundation::Base64Decode;
using foundation::Base64Encode;

TEST(Base64Test, StandardVectorsRoundTrip) {
    struct Case {
        std::string bytes, text;
    } const cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\x00\x3e", 4), "//4APg=="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64Test, NonCanonicalTextIsRefused) {
    // Zh== differs from Zg== only in bits that padding leaves unused.
    for (const char* text : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zm8=", "Zh==", "Zm9=", "Zm 9v"})
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
}
