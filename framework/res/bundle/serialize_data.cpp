/*
 * Converts between the serialized form of an AssetDataPackage and its plain lists. Reading goes
 * from the file's bytes through ObjectGraph::Read to a Record, from which Converter takes each
 * member after a check; writing builds Records through ToRecord and the RecordOf functions. Both
 * directions spell out the same member names, so a rename on one side has to be made on the other.
 * Failures travel as exceptions whose type tells the cause, until FromFile turns them into a log
 * line and an empty result.
 */
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "framework/core/files/file_mgr.h"
#include "framework/core/log/log.h"
#include "framework/res/bundle/asset_data_package.h"
#include "platform/base/files/files.h"
#include "platform/base/object_graph/object_graph.h"
#include "platform/base/text/text.h"

namespace Torvik {
namespace {

using namespace ObjectGraph;
using SerializeData = AssetDataPackage::SerializeData;

// Compared exactly with the class name of each record read, and written into each record made, so
// changing one of them makes files with the former name unreadable.
constexpr std::string_view kPackageClass = "Torvik.AssetDataPackage+SerializeData";
constexpr std::string_view kUnitClass = "Torvik.ABUnit";
constexpr std::string_view kAssetClass = "Torvik.AssetData";

/// A file can use one long text or list any number of times, and each use becomes a copy.
constexpr std::size_t kMaxTextBytes = 32 << 20;

Record RecordOf(const ABUnit& unit) {
    Array depends{std::string(kStringType)};
    for (const std::string& name : unit.abDepends) depends.items.emplace_back(MakeString(name));
    // An empty list is written as a null that still names its array type. ItemsOf turns that null
    // back into an empty list.
    const Item dependsOrNull =
        depends.items.empty() ? Item(Null{depends.itemType + "[]"}) : Item(std::make_shared<const Array>(depends));
    return {std::string(kUnitClass),
            {{"abName", MakeString(unit.abName)},
             {"abDepends", dependsOrNull},
             {"md5", MakeString(unit.md5)},
             {"buildTime", unit.buildTime},
             {"fileSize", unit.fileSize}}};
}

// The integer widths are part of the format: AssetOf asks for a 32-bit index and a 16-bit type,
// and As converts neither.
Record RecordOf(const AssetData& data) {
    return {std::string(kAssetClass),
            {{"m_AssetName", MakeString(data.assetName())},
             {"m_AbIndex", data.assetBundleIndex()},
             {"m_AssetType", data.assetType()}}};
}

template <class T>
ArrayPtr ArrayOf(std::string_view className, const std::vector<T>& objects) {
    Array array{std::string(className)};
    for (const T& object : objects) array.items.emplace_back(std::make_shared<const Record>(RecordOf(object)));
    return std::make_shared<const Array>(std::move(array));
}

template <class T>
const T& As(const Item& item) {
    // Only the exact alternative matches. A 32-bit number where 64 bits are declared is refused
    // rather than widened, and so is a null, which callers that accept one must test for first.
    const T* value = std::get_if<T>(&item);
    if (!value) throw DataError("a member is of another type than its class declares");
    return *value;
}

/// Null is the empty list.
std::span<const Item> ItemsOf(const Item& item) {
    if (std::holds_alternative<Null>(item)) return {};
    // The span points into the array that the item holds, so it must not outlive the record.
    return As<ArrayPtr>(item)->items;
}

void CheckClass(const Record& record, std::string_view className) {
    if (record.className != className) throw DataError(fmt::format("unexpected class {}", record.className));
}

// Serves for one package only, since the text count runs on over all its members. FromRecord
// therefore makes a new one for each call.
class Converter {
public:
    SerializeData Convert(const Record& record) {
        if (record.className != kPackageClass)
            throw NotSerializeData(fmt::format("its root is a {}", record.className));
        SerializeData data{.key = TextOf(record.At("m_Key")), .buildTime = As<std::int64_t>(record.At("m_BuildTime"))};
        // The bundles come before the assets, whose indices are checked against their number. A
        // null bundle throws in As instead of being skipped, because skipping would shift the
        // later ones: of a, null, c, the index 2 means c, but would lie outside a list of two.
        for (const Item& item : ItemsOf(record.At("m_ABUnitArray"))) {
            data.abUnitArray.push_back(UnitOf(*As<RecordPtr>(item)));
        }
        for (const Item& item : ItemsOf(record.At("m_AssetDataArray"))) {
            if (std::holds_alternative<Null>(item)) continue;
            data.assetDataArray.push_back(AssetOf(*As<RecordPtr>(item), data.abUnitArray.size()));
        }
        return data;
    }

private:
    /// Null is the empty text.
    std::string TextOf(const Item& item) {
        std::string text = std::holds_alternative<Null>(item) ? std::string() : *As<StringPtr>(item);
        // The string object counts too, so that even empty texts use up the limit. If it takes 32
        // bytes, 1,048,576 empty texts reach the limit exactly, and one more throws.
        m_TextBytes += sizeof text + text.size();
        if (m_TextBytes > kMaxTextBytes) throw DataError("it holds too much text");
        return text;
    }

    /// Such a name is appended to the bundle folder, to load a file and to delete one.
    std::string BundleNameOf(const Item& item) {
        std::string name = TextOf(item);
        // Two dots are refused anywhere, so "ui/a" passes while "../a" and "a..b" do not. A zero
        // character would end the path early wherever it is passed on as a C string.
        if (name.empty() || name.starts_with('/') || Text::Contains(name, "..") || name.find('\0') != name.npos) {
            throw DataError(fmt::format("\"{}\" is no bundle name", name));
        }
        return name;
    }

    ABUnit UnitOf(const Record& record) {
        CheckClass(record, kUnitClass);
        std::vector<std::string> depends;
        for (const Item& item : ItemsOf(record.At("abDepends"))) {
            if (!std::holds_alternative<Null>(item)) depends.push_back(BundleNameOf(item));
        }
        // The constructor takes fileSize before buildTime, while RecordOf lists them the other way
        // round. That does no harm, as the record is asked for members by name.
        return {BundleNameOf(record.At("abName")), std::move(depends), TextOf(record.At("md5")),
                As<std::int32_t>(record.At("fileSize")), As<std::int64_t>(record.At("buildTime"))};
    }

    AssetData AssetOf(const Record& record, std::size_t bundleCount) {
        CheckClass(record, kAssetClass);
        const std::int32_t index = As<std::int32_t>(record.At("m_AbIndex"));
        // The cmp function compares signed with unsigned by value. With three bundles the indices
        // 0 to 2 pass and 3 throws; with none, every asset that is not null throws.
        if (index < 0 || std::cmp_greater_equal(index, bundleCount)) {
            throw DataError(fmt::format("the bundle index {} is out of range", index));
        }
        return {TextOf(record.At("m_AssetName")), As<std::int16_t>(record.At("m_AssetType")), index};
    }

    std::size_t m_TextBytes = 0;
};

}  // namespace

SerializeData SerializeData::Read(const std::string& path) {
    std::unique_ptr<std::istream> stream;
    try {
        stream = FileMgr::S().OpenReadStream(path);
    } catch (const FileError& error) {
        throw FileError(fmt::format("{}: it cannot be opened", path), error.reason());
    }
    if (!stream) throw FileError(fmt::format("{}: there is no such file", path));
    const std::string bytes{std::istreambuf_iterator<char>(*stream), {}};
    // Reaching the end of the file is normal here, so only bad(), which reports a failed read,
    // counts as an error.
    if (stream->bad()) throw FileError(fmt::format("{}: it cannot be read", path));
    // Empty objects sent through the writing code give one record of each class, so the names and
    // member types handed to the reader cannot drift from those written.
    const Record samples[] = {SerializeData().ToRecord(), RecordOf(ABUnit({}, {}, {}, 0, 0)), RecordOf(AssetData())};
    try {
        const RecordPtr root = ObjectGraph::Read(bytes, samples);
        if (!root) throw DataError("it holds no record");
        return FromRecord(*root);
    } catch (const NotSerializeData& error) {
        // Handlers are tried in order, so this one must stay ahead of the general one, which would
        // turn the error into a DataError and lose the distinction that LogRefusal makes.
        throw NotSerializeData(fmt::format("{}: {}", path, error.what()));
    } catch (const std::exception& error) {
        throw DataError(fmt::format("{}: {}", path, error.what()));
    }
}

std::optional<SerializeData> SerializeData::FromFile(const std::string& path) {
    try {
        return Read(path);
    } catch (const std::exception& error) {
        LogRefusal(error);
        return std::nullopt;
    }
}

void SerializeData::LogRefusal(const std::exception& error) {
    if (dynamic_cast<const NotSerializeData*>(&error)) {
        Log::e("Failed Load AssetDataTable:{0}", error.what());
    } else {
        Log::e("Failed Deserialize AssetDataTable:{0}", error.what());
    }
}

SerializeData SerializeData::FromRecord(const Record& record) {
    return Converter().Convert(record);
}

// Unlike abDepends, an empty list here becomes an empty array, not a null. ItemsOf accepts both.
Record SerializeData::ToRecord() const {
    return {std::string(kPackageClass),
            {{"m_Key", MakeString(key)},
             {"m_ABUnitArray", ArrayOf(kUnitClass, abUnitArray)},
             {"m_AssetDataArray", ArrayOf(kAssetClass, assetDataArray)},
             {"m_BuildTime", buildTime}}};
}

}  // namespace Torvik
