// The entry points' conversions into modified UTF-8.
#include <gtest/gtest.h>

#include "startup/text_conversion.h"

namespace kiv {
namespace {

TEST(TextConversion, Utf16ToModifiedUtf8) {
    EXPECT_EQ(modifiedUtf8FromUtf16(u"Main -cp x"), "Main -cp x");
    EXPECT_EQ(modifiedUtf8FromUtf16(u"\u00e9\u20ac"), "\xc3\xa9\xe2\x82\xac");
    // A surrogate pair is two chars of three bytes each.
    EXPECT_EQ(modifiedUtf8FromUtf16(u"\U0001F600"), "\xed\xa0\xbd\xed\xb8\x80");
    EXPECT_EQ(modifiedUtf8FromUtf16(nullptr), "");
}

TEST(TextConversion, Utf8ToModifiedUtf8) {
    const struct {
        const char* utf8;
        const char* modified;
    } cases[] = {
        {"plain", "plain"},
        {"\xc3\xa9", "\xc3\xa9"},
        {"\xf0\x9f\x98\x80", "\xed\xa0\xbd\xed\xb8\x80"},
        // Bytes that start no valid sequence stand for themselves.
        {"a\xff", "a\xc3\xbf"},
        {"\xe2\x82", "\xc3\xa2\xc2\x82"},
        {"\xc0\x80", "\xc3\x80\xc2\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(modifiedUtf8FromUtf8(c.utf8), c.modified) << c.utf8;
}

}  // namespace
}  // namespace kiv
