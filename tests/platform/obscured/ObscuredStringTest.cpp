/*
 * Checks that masked text converts back unchanged, compares with plain and masked strings, and
 * does not show its characters in the object's own bytes. The table feeds both the round trips and
 * the memory scan, which is why its texts are short. The remaining tests rewrite and copy values
 * to show that the bytes differ while the text stays the same.
 */
#include "platform/obscured/ObscuredString.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/obscured/ObjectBytes.h"

using engine::ObscuredString;

namespace {

// Short enough to live inside the object (the small-string buffer), where a scan of the
// object's bytes sees them; long enough to span two mask words.
const std::string kValues[] = {
    "", "a", "dia", "Top Record", std::string("\0x\0", 3), "fifteen chars!!"};

// The span borrows the string's characters, so the string must outlive it.
std::span<const unsigned char> AsBytes(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

TEST(ObscuredString, DefaultIsEmpty) {
    EXPECT_EQ(std::string(ObscuredString{}), "");
}

TEST(ObscuredString, ValuesRoundTrip) {
    for (const std::string& value : kValues) {
        SCOPED_TRACE(value);
        ObscuredString constructed = value;
        EXPECT_EQ(std::string(constructed), value);
        ObscuredString assigned;
        assigned = value;
        EXPECT_EQ(std::string(assigned), value);
        EXPECT_TRUE(assigned == value);
    }
    // Tested apart from the table: text this long lies on the heap when held in a std::string,
    // where a scan of the object's bytes would not reach it.
    const std::string longText(300, 'z');
    EXPECT_EQ(std::string(ObscuredString(longText)), longText);
}

TEST(ObscuredString, ComparesWithPlainTexts) {
    ObscuredString name = "Plinkrow";
    EXPECT_TRUE(name == "Plinkrow");
    EXPECT_TRUE("Plinkrow" == name);
    // One character short and one too many: a match on the common prefix alone must not count as
    // equal.
    EXPECT_FALSE(name == "Plinkro");
    EXPECT_FALSE(name == "Plinkrows");
    EXPECT_TRUE(name == ObscuredString("Plinkrow"));
    EXPECT_FALSE(name == ObscuredString("plinkrow"));
}

TEST(ObscuredString, MemoryNeverHoldsThePlainValue) {
    for (const std::string& value : kValues) {
        // The empty text has to be skipped in any case, since std::search finds an empty needle at
        // once and the check would fail.
        if (value.size() < 3) continue;  // too short to tell apart from chance
        SCOPED_TRACE(value);
        ObscuredString held = value;
        EXPECT_FALSE(ContainsBytes(ObjectBytes(held), AsBytes(value)));
    }
}

TEST(ObscuredString, WritingTheSameValueChangesTheBytes) {
    ObscuredString held = "same";
    const auto before = ObjectBytes(held);
    held = "same";
    EXPECT_NE(ObjectBytes(held), before);
    EXPECT_TRUE(held == "same");
}

TEST(ObscuredString, CopiesHaveTheirOwnKeyAndAreIndependent) {
    ObscuredString original = "first";
    ObscuredString copy = original;
    EXPECT_NE(ObjectBytes(copy), ObjectBytes(original));
    copy = "second";
    ObscuredString assigned;
    assigned = original;
    // Self-assignment must not lose the text, for example by changing the mask before the old
    // characters have been read.
    assigned = assigned;
    EXPECT_TRUE(original == "first");
    EXPECT_TRUE(copy == "second");
    EXPECT_TRUE(assigned == "first");
}

}  // namespace
