/*
 * Checks how the store turns values into rows of text and back, and which changes reach the disk.
 * The tests assign to the data map and flush, then look at the rows through a connection of their
 * own, at the raw bytes of the file, or at the store of a fresh run.
 */
#include "save/SaveBench.h"
#include "save/SqlConnection.h"

namespace pellimo {
namespace {

using Array = SaveValue::Array;

SaveValue list(Array elements) {
    return elements;
}

TEST(Store, WritesEachKindOfValueAsTextAndReadsItBack) {
    struct Case {
        SaveValue written;
        std::string text;
        std::string code;
        SaveValue read;
    };
    // Line feeds end the elements of an array and tabs those of an array inside it; a third level
    // is joined with commas and comes back as the text "2,3". Numbers also come back as text. In
    // the last row the 7 has no tab after it, so under the code AA it is read as an empty array.
    const Case kCases[] = {
        {3, "3", "P", "3"},
        {0.1, "0.1", "P", "0.1"},
        {true, "true", "P", true},
        {"", "", "P", ""},
        {"ぼく'); DROP TABLE x;--", "ぼく'); DROP TABLE x;--", "P", "ぼく'); DROP TABLE x;--"},
        {Array(), "", "A", Array()},
        {list({{}, 1, false, nullptr, "undefined"}), "\n1\nfalse\nnull\n\n", "A",
         list({"", "1", false, "null", ""})},
        {list({7, list({{}, 1, list({2, 3})})}), "7\n\t1\t2,3\t\n", "AA",
         list({Array(), list({"", "1", "2,3"})})},
    };
    SaveBench bench;
    for (const auto& [written, text, code, read] : kCases) {
        bench.start().data["key"] = written;
        bench.so().flush();
        EXPECT_EQ(SqlConnection(bench.live, SqlConnection::Mode::ReadOnly).run("SELECT * FROM etc_data_nupo"),
                  (SqlConnection::Rows{{"key", text, code}}));
        EXPECT_TRUE(list({bench.start().data["key"]}).matches(list({read}))) << text;
    }
}

TEST(Store, WritesOnlyWhatChanged) {
    // The flag tells whether the file changes. 0 equals "0" and 1 equals true, also inside arrays
    // for 3 and "3", but two texts are compared as texts, so "1" and "1.0" differ. An empty text
    // is not an empty array.
    const std::tuple<SaveValue, SaveValue, bool> kCases[] = {
        {0, 0, false},
        {0, "0", false},
        {1, true, false},
        {0, 1, true},
        {"a", 0, true},
        {"1", "1.0", true},
        {list({3}), list({"3"}), false},
        {list({3}), list({"4"}), true},
        {"", Array(), true},
    };
    SaveBench bench;
    for (const auto& [stored, assigned, changes] : kCases) {
        // Deletes the row of the previous case, so that the stored value is written in its own
        // form even if it equals what was there.
        bench.start().data["key"] = nullptr;
        bench.so().flush();
        bench.so().data["key"] = stored;
        bench.so().flush();
        const auto before = bench.read(bench.live);
        bench.start().data["key"] = assigned;
        // Asking for a key that does not exist must not make the next flush write it.
        EXPECT_EQ(bench.so().data["only read"].toInt(), 0);
        bench.so().flush();
        EXPECT_EQ(bench.read(bench.live) != before, changes)
            << stored.toText() << " to " << assigned.toText();
    }
}

TEST(Store, DeletesNullKeysKeepsErasedOnesAndHasATableOfItsOwn) {
    SaveBench bench;
    auto& so = bench.start();
    so.data = {{"nulled", 1}, {"erased", 2}};
    so.flush();
    // The new map lacks "erased" altogether. Only an explicit null deletes a row, so that key
    // survives on disk.
    so.data = {{"nulled", nullptr}};
    so.flush();
    bench.stores->getLocal("gameMain").data["erased"] = 3;
    bench.stores->getLocal("gameMain").flush();

    EXPECT_FALSE(bench.start().data.contains("nulled"));
    EXPECT_EQ(bench.so().data["erased"].toInt(), 2);
    EXPECT_EQ(bench.stores->getLocal("gameMain").data["erased"].toInt(), 3);
}

TEST(SaveValue, ReadsWhatIsNoIntegerAsZero) {
    // 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits; toInt gives 0
    // instead.
    for (const char* text : {"", "12x", "nan", "inf", "1e300", "4294967297"})
        EXPECT_EQ(SaveValue(text).toInt(), 0) << text;
    EXPECT_EQ(SaveValue("-3.9").toInt(), -3);
    EXPECT_EQ(SaveValue("4294967297").toInt64(), 4294967297);
}

}  // namespace
}  // namespace pellimo
