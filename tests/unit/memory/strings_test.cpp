// Modified UTF-8 decoding, the StringHash, String creation and conversion,
// and interning.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "memory/modified_utf8.h"
#include "memory_fixture.h"

namespace kiv::testing {
namespace {

using StringsTest = MemoryTest;
using Chars = std::vector<uint16_t>;

// Builds a string from raw byte values, so that bytes above 0x7F and zero bytes can be written
// inline in case tables.
std::string bytesOf(std::initializer_list<uint8_t> b) { return std::string(b.begin(), b.end()); }

// Copies stringLength(s) UTF-16 code units starting at stringChars(s).
Chars charsOf(ObjectHandle s) {
    const uint16_t* c = stringChars(s);
    return Chars(c, c + stringLength(s));
}

// Any byte that does not start a complete one-, two- or three-byte form becomes a single char
// equal to its byte value. That covers lone continuation bytes, 11110xxx leads and leads cut off
// at the end.
TEST(ModifiedUtf8Test, DecodesEveryFormAndTakesStrayBytesAsChars) {
    struct Case {
        const char* what;
        std::string bytes;
        Chars chars;
    } cases[] = {
        {"ascii", "Ab", {'A', 'b'}},
        {"C0 80 is char 0", bytesOf({0xC0, 0x80}), {0}},
        {"two bytes", bytesOf({0xC3, 0xA9}), {0xE9}},
        {"three bytes", bytesOf({0xE2, 0x82, 0xAC}), {0x20AC}},
        {"three bytes, top of range", bytesOf({0xEF, 0xBF, 0xBF}), {0xFFFF}},
        {"lone continuation byte", bytesOf({'a', 0x85, 'b'}), {'a', 0x85, 'b'}},
        {"11110xxx is one char", bytesOf({0xF0, 0x9F, 0x98, 0x80}), {0xF0, 0x9F, 0x98, 0x80}},
        {"lead byte cut off at the end", bytesOf({'x', 0xE2, 0x82}), {'x', 0xE2, 0x82}},
        {"lead byte without continuation", bytesOf({0xC3, 'A'}), {0xC3, 'A'}},
        {"raw zero byte", bytesOf({0x00, 'z'}), {0, 'z'}},
    };
    for (const Case& c : cases) {
        auto* bytes = reinterpret_cast<const uint8_t*>(c.bytes.data());
        // The output buffer is sized from the expected count, so the ASSERT ends the case before
        // decoding when the counter disagrees.
        ASSERT_EQ(countModifiedUtf8Chars(bytes, c.bytes.size()), c.chars.size()) << c.what;
        Chars decoded(c.chars.size());
        decodeModifiedUtf8Text(bytes, c.bytes.size(), decoded.data());
        EXPECT_EQ(decoded, c.chars) << c.what;
    }
}

TEST(ModifiedUtf8Test, HashFromBytesAgreesWithHashFromChars) {
    EXPECT_EQ(stringHashChars(nullptr, 0), 0u);
    const uint16_t a[] = {'A'};
    // 'A' encodes to one byte: length 1 sits in the low six bits and byte value 65 is shifted left
    // by six.
    EXPECT_EQ(stringHashChars(a, 1), 1u | 65u << 6);
    // The texts cover char 0, each boundary between the one-, two- and three-byte encodings, and
    // 300 chars of 0xE9 whose 600 encoded bytes pass 64.
    const Chars texts[] = {
        {'j', 'a', 'v', 'a', '/', 'l', 'a', 'n', 'g'}, {0}, {0x7F, 0x80, 0x7FF, 0x800, 0xFFFF},
        {'a', 0, 'b', 0x20AC}, Chars(300, 0xE9),
    };
    for (const Chars& text : texts) {
        std::string utf8 = encodeModifiedUtf8(text.data(), text.size());
        auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
        EXPECT_EQ(stringHashUtf8(bytes, utf8.size()), stringHashChars(text.data(), text.size()));
        // The byte length sits in the low bits as long as it is below 64.
        if (utf8.size() < 64) {
            EXPECT_EQ(stringHashUtf8(bytes, utf8.size()) & 63, utf8.size());
        }
    }
    const uint8_t zero[] = {0xC0, 0x80};
    // Char 0 as C0 80 hashes as length 2 plus byte sum 0x140 shifted by six. Because the {0} text
    // must agree with its chars form in the loop above, the chars hash must count char 0 as those
    // two bytes too.
    EXPECT_EQ(stringHashUtf8(zero, 2), 2u | (0xC0u + 0x80u) << 6);
}

TEST_F(StringsTest, StringsRoundTripThroughTheirEightBitForms) {
    const Chars text = {'a', 0, 0xE9, 0x20AC, 'z'};
    ObjectHandle s = newString(static_cast<int32_t>(text.size()), text.data());
    ASSERT_NE(s, NULL_HANDLE);
    EXPECT_EQ(classOf(s), stringClass_.get());
    EXPECT_EQ(charsOf(s), text);
    std::string utf8 = stringToUtf8(s);
    // Char 0 becomes C0 80, 0xE9 takes two bytes and 0x20AC takes three.
    EXPECT_EQ(utf8, bytesOf({'a', 0xC0, 0x80, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 'z'}));
    EXPECT_EQ(charsOf(newStringUtf8(utf8)), text);
    // Latin-1 keeps only the low byte of each char, so 0x20AC comes out as 0xAC.
    EXPECT_EQ(stringToLatin1(s), bytesOf({'a', 0, 0xE9, 0xAC, 'z'}));

    ObjectHandle latin = newStringLatin1("caf\xE9");
    EXPECT_EQ(charsOf(latin), (Chars{'c', 'a', 'f', 0xE9}));

    // A negative length gives an empty String, while a null source with a positive length gives
    // zeroed chars.
    EXPECT_EQ(stringLength(newString(-3, nullptr)), 0u);
    ObjectHandle blank = newString(3, nullptr);
    EXPECT_EQ(charsOf(blank), (Chars{0, 0, 0}));
    // The creation calls pop everything they push onto the NativeRootStack.
    EXPECT_EQ(nativeRootStackContents().size(), 0u);   // every push was popped
}

// The copy has its own char array, so replacing its slashes with dots leaves the original's text
// as it was.
TEST_F(StringsTest, CopyHasItsOwnCharsAndDottingChangesOnlySlashes) {
    ObjectHandle s = newStringUtf8("java/lang/String");
    ObjectHandle copy = copyString(s);
    ASSERT_NE(copy, NULL_HANDLE);
    EXPECT_NE(copy, s);
    EXPECT_NE(stringCharsArray(copy), stringCharsArray(s));
    dotClassName(copy);
    EXPECT_EQ(stringToUtf8(copy), "java.lang.String");
    EXPECT_EQ(stringToUtf8(s), "java/lang/String");
}

TEST_F(StringsTest, BytesFromInsideTheHeapAreReadBeforeAllocating) {
    ObjectHandle bytes = newArray(3, ELEM_BYTE);
    uint8_t* b = arrayElements(bytes);
    b[0] = 'h', b[1] = 0xC3, b[2] = 0xA9;
    // As modified UTF-8, C3 A9 decodes to the single char 0xE9. As Latin-1 on the next line, each
    // byte becomes its own char.
    EXPECT_EQ(charsOf(newStringUtf8(arrayElements(bytes), 3)), (Chars{'h', 0xE9}));
    EXPECT_EQ(charsOf(newStringLatin1(arrayElements(bytes), 3)), (Chars{'h', 0xC3, 0xA9}));
}

// The nullptr at index 2 ends the filling, so "four" at index 3 is not stored and that element
// stays NULL_HANDLE.
TEST_F(StringsTest, StringArrayStopsAtTheFirstMissingText) {
    const char* texts[] = {"one", "two", nullptr, "four"};
    ObjectHandle array = newStringArray(texts, 4);
    ASSERT_NE(array, NULL_HANDLE);
    EXPECT_EQ(arrayElementClass(array), stringClass_.get());
    auto* elements = reinterpret_cast<const Slot*>(arrayElements(array));
    EXPECT_EQ(stringToUtf8(elements[0]), "one");
    EXPECT_EQ(stringToUtf8(elements[1]), "two");
    EXPECT_EQ(elements[2], NULL_HANDLE);
    EXPECT_EQ(elements[3], NULL_HANDLE);
}

// With the class out of the table and the cached class cleared, creation returns NULL_HANDLE. Once
// the class is back in the table it is found by name.
TEST_F(StringsTest, StringsWaitForTheStringClassToBeLoadable) {
    ASSERT_TRUE(removeFromClassTable(stringClass_.get()));
    setStringClass(nullptr);
    EXPECT_EQ(newStringUtf8("x"), NULL_HANDLE);   // nothing can load it here
    addToClassTable(stringClass_.get());
    ObjectHandle s = newStringUtf8("x");          // found by name now
    ASSERT_NE(s, NULL_HANDLE);
    EXPECT_EQ(classOf(s), stringClass_.get());
}

// The first String interned for a text becomes the one returned for every equal text. Only that
// String gets 1 in STRING_INTERNED_SLOT.
TEST_F(StringsTest, InterningGivesOneStringPerText) {
    ObjectHandle a = newStringUtf8("hello");
    ObjectHandle b = newStringUtf8("hello");
    ASSERT_NE(a, b);
    EXPECT_EQ(internString(a), a);
    EXPECT_EQ(internString(b), a);
    EXPECT_EQ(objectSlots(storageOf(a))[STRING_INTERNED_SLOT], 1u);
    EXPECT_EQ(objectSlots(storageOf(b))[STRING_INTERNED_SLOT], 0u);
    EXPECT_EQ(internUtf8(reinterpret_cast<const uint8_t*>("hello"), 5), a);
    // A prefix or an extension of an interned text is a different text.
    ObjectHandle hell = internUtf8(reinterpret_cast<const uint8_t*>("hell"), 4);
    ObjectHandle helloo = internUtf8(reinterpret_cast<const uint8_t*>("helloo"), 6);
    EXPECT_NE(hell, a);
    EXPECT_NE(helloo, a);
    EXPECT_EQ(stringToUtf8(hell), "hell");
    // Three texts: "hello", "hell" and "helloo".
    EXPECT_EQ(internedStringCount(), 3u);
}

TEST_F(StringsTest, TextWithCharZeroAndHighCharsInternsAlikeFromBothForms) {
    const Chars text = {'k', 0, 0x7FF, 0x800, 0xFFFF};
    ObjectHandle s = newString(static_cast<int32_t>(text.size()), text.data());
    ASSERT_EQ(internString(s), s);
    std::string utf8 = encodeModifiedUtf8(text.data(), text.size());
    // The bytes lookup matches a String holding char 0 and chars up to 0xFFFF, so it compares the
    // two-byte C0 80 form and the three-byte forms against chars.
    EXPECT_EQ(internUtf8(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()), s);
    // The other order: bytes first, then an equal String.
    const std::string other = bytesOf({0xC0, 0x80, 0xEF, 0xBF, 0xBF});
    // Interning from bytes with no equal String creates one. An equal String interned later
    // returns it.
    ObjectHandle fromBytes = internUtf8(reinterpret_cast<const uint8_t*>(other.data()), other.size());
    const Chars otherChars = {0, 0xFFFF};
    ObjectHandle equal = newString(2, otherChars.data());
    EXPECT_EQ(internString(equal), fromBytes);
}

// Two texts whose hashes fall in the same bucket of the current table.
std::pair<std::string, std::string> collidingTexts() {
    // seen holds, per bucket, the index of the first text that landed there, with SIZE_MAX marking
    // an empty bucket. By pigeonhole, a repeat turns up within internBucketCount() + 1 texts. If
    // "t3" and then "t17" fall into the same bucket, the pair {"t3", "t17"} is returned.
    std::vector<size_t> seen(internBucketCount(), SIZE_MAX);
    for (size_t i = 0;; ++i) {
        std::string text = "t" + std::to_string(i);
        Chars chars(text.begin(), text.end());
        // The ASCII text is widened to chars and bucketed with internHashChars, the same path the
        // lookup below uses.
        size_t b = internBucketOf(internHashChars(chars.data(), chars.size()));
        if (seen[b] != SIZE_MAX) return {"t" + std::to_string(seen[b]), text};
        seen[b] = i;
    }
}

ObjectHandle internText(const std::string& text) {
    return internUtf8(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// A new node goes to the head of its chain, so b sits in front of a. Looking up a then moves a's
// node ahead of b.
TEST_F(StringsTest, ALookupMovesItsNodeToTheHeadOfTheChain) {
    auto [first, second] = collidingTexts();
    ObjectHandle a = internText(first);
    ObjectHandle b = internText(second);
    Chars chars(first.begin(), first.end());
    const size_t bucket = internBucketOf(internHashChars(chars.data(), chars.size()));
    ASSERT_EQ(internBucket(bucket)->string, b);   // newest first
    EXPECT_EQ(internText(first), a);
    EXPECT_EQ(internBucket(bucket)->string, a);
    EXPECT_EQ(internBucket(bucket)->next->string, b);
    std::vector<ObjectHandle> roots;
    // Each interned String is visited once, giving exactly the two made here.
    forEachInternedString([&](ObjectHandle h) { roots.push_back(h); });
    EXPECT_EQ(roots.size(), 2u);
}

// A heap large enough that no collection runs: the fixture's String class
// has no reference map, so a collection would not keep the chars alive.
class ManyStringsTest : public MemoryTest {
protected:
    // Initial and maximum sizes are both 8 MiB.
    int64_t initialHeapBytes() const override { return 8 << 20; }
    int64_t maximumHeapBytes() const override { return 8 << 20; }
};

// Each pair such as "k100000" and "000001k" has the same byte length and byte sum, and therefore
// the same StringHash. All 6000 texts have length 7 and only a few distinct digit sums. Chains of
// at most 12 across at least 6000 buckets therefore show that the intern table spreads texts that
// the StringHash alone would lump together.
TEST_F(ManyStringsTest, TheTableGrowsAndKeepsEveryStringFindable) {
    // Anagrams and texts of equal byte sums: one chain under the StringHash.
    std::vector<std::string> texts;
    for (int i = 0; i < 3000; ++i) {
        std::string digits = std::to_string(100000 + i);
        texts.push_back("k" + digits);
        texts.push_back(std::string(digits.rbegin(), digits.rend()) + "k");
    }
    std::vector<ObjectHandle> interned;
    for (const std::string& t : texts) interned.push_back(internText(t));
    EXPECT_EQ(internedStringCount(), texts.size());
    EXPECT_GE(internBucketCount(), texts.size());
    size_t longest = 0;
    for (size_t b = 0; b < internBucketCount(); ++b) {
        size_t length = 0;
        for (InternNode* n = internBucket(b); n; n = n->next) ++length;
        longest = std::max(longest, length);
    }
    EXPECT_LE(longest, 12u);
    // The same Strings come back from both forms after the growth.
    for (size_t i = 0; i < texts.size(); i += 97) {
        EXPECT_EQ(internText(texts[i]), interned[i]) << texts[i];
        Chars chars(texts[i].begin(), texts[i].end());
        ObjectHandle equal = newString(static_cast<int32_t>(chars.size()), chars.data());
        EXPECT_EQ(internString(equal), interned[i]) << texts[i];
    }
    EXPECT_EQ(internedStringCount(), texts.size());
}

}  // namespace
}  // namespace kiv::testing
