/*
 * Checks the reader and writer of a stored bundle configuration against streams built record by
 * record. The small helpers each give the bytes of one record or value, Stream puts the header and
 * library before them and the end mark after, and Read passes the result through a file to
 * SerializeData::FromFile. One rich stream uses forms that the writer itself does not produce, and
 * it also serves as the base for cutting and changing bytes. The rest covers exact output and
 * input that must be refused.
 */
#include "framework/res/bundle/asset_data_package.h"
#include "platform/base/files/byte_stream.h"
#include "platform/base/files/files.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using SerializeData = AssetDataPackage::SerializeData;

// The streams here are put together by hand from the description of MS-NRBF.

std::string Bytes(std::initializer_list<char> bytes) {
    return bytes;
}

// type_identity keeps the argument from choosing the type, so a plain Int(5) is four bytes wide
// and another width has to be named, as in Int<std::int64_t>(5).
template <class Number = std::int32_t>
std::string Int(std::type_identity_t<Number> number) {
    std::string bytes;
    AppendBytes(bytes, number);
    return bytes;
}

std::string Str(const std::string& text) {
    const auto size = static_cast<char>(text.size());
    if (text.size() < 128) return size + text;
    // The length goes out in groups of seven bits, low group first, with the top bit set while
    // more follow: 200 gives C8 01. Two groups are enough for texts under 16384 bytes.
    return Bytes({static_cast<char>(size | 0x80), static_cast<char>(text.size() >> 7)}) + text;
}

std::string String(int id, const std::string& text) {
    return Bytes({6}) + Int(id) + Str(text);
}

std::string Reference(int id) {
    return Bytes({9}) + Int(id);
}

std::string ClassArray(int id, int length, const std::string& className) {
    return Bytes({7}) + Int(id) + Bytes({0}) + Int(1) + Int(length) + Bytes({4}) + Str(className) + Int(2);
}

std::string ObjectArray(int id, int length) {
    return Bytes({16}) + Int(id) + Int(length);
}

// The header names object 1 as the root, and id 2 is taken by the library, so other objects in the
// records need ids of their own.
std::string Stream(const std::string& records) {
    return Bytes({0}) + Int(1) + Int(-1) + Int(1) + Int(0) + Bytes({12}) + Int(2) + Str("Torvik") + records +
           Bytes({11});
}

std::string RootClass() {
    return Bytes({5}) + Int(1) + Str("Torvik.AssetDataPackage+SerializeData") + Int(4) + Str("m_Key") +
           Str("m_ABUnitArray") + Str("m_AssetDataArray") + Str("m_BuildTime") + Bytes({1, 4, 4, 0}) +
           Str("Torvik.ABUnit[]") + Int(2) + Str("Torvik.AssetData[]") + Int(2) + Bytes({9}) + Int(2);
}

std::string UnitClass(int id) {
    return Bytes({5}) + Int(id) + Str("Torvik.ABUnit") + Int(5) + Str("abName") + Str("abDepends") + Str("md5") +
           Str("buildTime") + Str("fileSize") + Bytes({1, 6, 1, 0, 0, 9, 8}) + Int(2);
}

class StoredConfiguration : public Testing::EngineTest {
protected:
    std::optional<SerializeData> Read(const std::string& bytes) {
        // Each call needs a new file, since AppendToFile would add to the stream of an earlier
        // one.
        const std::filesystem::path file = dataFolder() / std::to_string(++m_Files);
        AppendToFile(file, bytes);
        return SerializeData::FromFile(file);
    }

    const std::string m_LongName = std::string(200, 'x');
    // The root's key points forward to string 20 at the very end. The 303 places of the asset
    // array are 300 nulls, object 12 and 2 more nulls, and the three of array 11 are 2 nulls and
    // string 7.
    const std::string m_Rich =
        Stream(RootClass() + Reference(20) + Reference(4) + Reference(5) + Int<std::int64_t>(1LL << 40) +
               // The first bundle stands inside the array, and the second reuses its class further on.
               ClassArray(4, 2, "Torvik.ABUnit") + UnitClass(-6) + String(7, "ui/a") + Bytes({10}) + String(8, "sum") +
               Int<std::int64_t>(11) + Int(12) + Reference(9) + ClassArray(5, 303, "Torvik.AssetData") + Bytes({14}) +
               Int(300) + Reference(12) + Bytes({13, 2}) + Bytes({1}) + Int(9) + Int(-6) + String(10, "ui/b") +
               Reference(11) + Reference(8) + Int<std::int64_t>(21) + Int(22) + Bytes({17}) + Int(11) + Int(3) +
               Bytes({13, 2}) + Reference(7) +
               // Another library, and a class without its members' types and with them in another order.
               Bytes({12}) + Int(3) + Str("Other") + Bytes({3}) + Int(12) + Str("Torvik.AssetData") + Int(3) +
               Str("m_AssetType") + Str("m_AssetName") + Str("m_AbIndex") + Int(3) + Int<std::int16_t>(2) +
               String(13, m_LongName) + Int(1) + String(20, "ui"));

private:
    int m_Files = 0;
};

TEST_F(StoredConfiguration, ReadsWhatAnyWriterMayEmit) {
    const std::optional<SerializeData> data = Read(m_Rich);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->key, "ui");
    EXPECT_EQ(data->buildTime, 1LL << 40);
    ASSERT_EQ(data->abUnitArray.size(), 2);
    EXPECT_EQ(data->abUnitArray[0].ToString(), "ABName:ui/a<sum>-<11>-<12B>");
    EXPECT_EQ(data->abUnitArray[1].ToString(), "ABName:ui/b<sum>-<21>-<22B> #:ui/a");
    // Nulls in an array are dropped: ui/a is the one dependency left of three places, and the
    // asset array below shrinks from 303 to 1.
    ASSERT_EQ(data->assetDataArray.size(), 1);
    EXPECT_EQ(data->assetDataArray[0].assetName(), m_LongName);
    EXPECT_EQ(data->assetDataArray[0].assetBundleIndex(), 1);
    EXPECT_EQ(data->assetDataArray[0].assetType(), 2);
}

TEST_F(StoredConfiguration, WritesTheRecordFormatToTheByte) {
    // The unit takes its size before its build time, but the stream has them the other way round,
    // so 1, 2 becomes a 64-bit 2 and then a 32-bit 1. The asset's type and index change places
    // too.
    const SerializeData data{"ui", {{"a", {}, "m", 1, 2}, {"b", {"a"}, "n", 3, 4}}, {{m_LongName, 1, 0}}, 5};
    // Objects get their ids when first mentioned and follow later in that order, while strings
    // stand in place. Equal strings are not shared: "a" is written as 9 and again as 15.
    EXPECT_EQ(ObjectGraph::Write(data.ToRecord(), "Torvik"),
              Stream(RootClass() + String(3, "ui") + Reference(4) + Reference(5) + Int<std::int64_t>(5) +
                     ClassArray(4, 2, "Torvik.ABUnit") + Reference(6) + Reference(7) +
                     ClassArray(5, 1, "Torvik.AssetData") + Reference(8) + UnitClass(6) + String(9, "a") + Bytes({10}) +
                     String(10, "m") + Int<std::int64_t>(2) + Int(1) + Bytes({1}) + Int(7) + Int(6) + String(11, "b") +
                     Reference(12) + String(13, "n") + Int<std::int64_t>(4) + Int(3) + Bytes({5}) + Int(8) +
                     Str("Torvik.AssetData") + Int(3) + Str("m_AssetName") + Str("m_AbIndex") + Str("m_AssetType") +
                     Bytes({1, 0, 0, 8, 7}) + Int(2) + String(14, m_LongName) + Int(0) + Int<std::int16_t>(1) +
                     Bytes({17}) + Int(12) + Int(1) + String(15, "a")));
}

TEST_F(StoredConfiguration, RefusesStreamsThatAreOutOfBounds) {
    std::string nested;
    std::string manyNulls;
    for (int id = 3; id < 5000; ++id) {
        nested += ObjectArray(id, 1);
        // These 14 bytes claim a million items. Each array is within bounds by itself, so it is
        // the sum that has to be limited.
        manyNulls += ObjectArray(id, 1'000'000) + Bytes({14}) + Int(1'000'000);
    }
    const std::pair<std::string, std::string> cases[] = {
        {ObjectArray(1, -1), "count is out of range"},
        {ObjectArray(1, 2'000'000'000), "count is out of range"},
        {ObjectArray(1, 1) + Bytes({13, 2}), "run of nulls is too long"},
        {manyNulls, "too large"},
        {nested, "nested too deeply"},
        {ObjectArray(1, 1) + Reference(1), "cycle"},
        {ObjectArray(1, 1) + Reference(7), "no object 7"},
        {Bytes({6}) + Int(1) + "\xff\xff\xff\xff\x07", "ends too early"},
        {Bytes({1}) + Int(1) + Int(7), "has not been described"},
        {String(1, "a") + String(1, "b"), "used twice"},
        {Bytes({21}) + Int(1), "unexpected record"},
    };
    for (const auto& [records, problem] : cases) {
        m_Log.Clear();
        EXPECT_FALSE(Read(Stream(records)));
        EXPECT_TRUE(m_Log.Has(problem) && m_Log.Has("Failed Deserialize AssetDataTable:")) << problem;
    }
}

TEST_F(StoredConfiguration, SurvivesAStreamCutOrChangedAtAnyByte) {
    for (std::size_t at = 0; at < m_Rich.size(); ++at) {
        // Even the last cut, which lacks just the end mark, is refused. A changed byte may leave a
        // readable stream, so there the test asks only that nothing is thrown.
        EXPECT_FALSE(Read(m_Rich.substr(0, at))) << at;
        EXPECT_NO_THROW(Read(std::string(m_Rich).replace(at, 1, "\xff"))) << at;
    }
}

TEST_F(StoredConfiguration, RefusesOtherClassesAndWhatCouldLeadOutOfTheBundleFolder) {
    const auto with = [](std::string name, std::string dependency, int index) {
        return SerializeData{"ui", {{name, {dependency}, "", 0, 0}}, {{"asset", 1, index}}}.ToRecord();
    };
    const auto holding = [&](ObjectGraph::Item unit, std::size_t times) {
        ObjectGraph::Record record = with("a", "b", 0);
        record.members[1].value =
            std::make_shared<const ObjectGraph::Array>(ObjectGraph::Array{"object", {times, unit}});
        return record;
    };
    const ObjectGraph::Item huge =
        std::get<ObjectGraph::ArrayPtr>(with(std::string(1 << 20, 'x'), "b", 0).members[1].value)->items[0];
    // The unit's name alone is 1 MiB. Two of them are accepted, so the 1000 below are refused for
    // their total of about 1000 MiB and not for the long name.
    ASSERT_TRUE(Read(ObjectGraph::Write(holding(huge, 2), "Any")));

    // b/../../c goes up two folders after entering one, so it leaves the bundle folder. With a
    // single bundle in the array, the asset indexes 1 and -1 point at nothing.
    for (const ObjectGraph::Record& record :
         {with("../save", "b", 0), with("/etc/x", "b", 0), with("a", "b/../../c", 0), with("a", "b", 1),
          with("a", "b", -1), holding(huge, 1000), holding(7, 1),
          holding(std::make_shared<const ObjectGraph::Record>(ObjectGraph::Record{"Other.Thing"}), 1)}) {
        m_Log.Clear();
        EXPECT_FALSE(Read(ObjectGraph::Write(record, "Any")));
        EXPECT_TRUE(m_Log.Has("Failed Deserialize AssetDataTable:"));
    }
    m_Log.Clear();
    EXPECT_FALSE(Read(ObjectGraph::Write({"Other.Thing"}, "Any")));
    EXPECT_TRUE(m_Log.Has("Failed Load AssetDataTable:"));
    EXPECT_FALSE(m_Log.Has("Failed Deserialize AssetDataTable:"));
}

}  // namespace
}  // namespace Torvik
