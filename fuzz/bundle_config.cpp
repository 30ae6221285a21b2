#include <algorithm>
#include <string>
#include <tuple>

#include <sys/mman.h>
#include <unistd.h>

#include "framework/res/bundle/asset_data_package.h"
#include "fuzz/fuzz_support.h"

// A bundle configuration file, as the resource loader opens a packaged or downloaded one, and the package that it
// makes. What is read must write back to a file that reads as the same.

namespace {

using namespace Torvik;
using SerializeData = AssetDataPackage::SerializeData;

/// The loader reads from a path, so the input becomes a file that lives in memory.
class MemoryFile {
public:
    MemoryFile() : m_Descriptor(memfd_create("bundle_config", 0)) {
        Fuzz::Check(m_Descriptor >= 0, "a file in memory can be made");
    }

    void Fill(std::string_view bytes) const {
        const bool written =
            ftruncate(m_Descriptor, 0) == 0 && pwrite(m_Descriptor, bytes.data(), bytes.size(), 0) == std::ssize(bytes);
        Fuzz::Check(written, "the file in memory takes the input");
    }

    [[nodiscard]] std::string path() const { return "/proc/self/fd/" + std::to_string(m_Descriptor); }

private:
    int m_Descriptor;
};

auto Tied(const ABUnit& unit) {
    return std::tie(unit.abName, unit.abDepends, unit.md5, unit.buildTime, unit.fileSize);
}

auto Tied(const AssetData& asset) {
    return std::make_tuple(asset.assetName(), asset.assetBundleIndex(), asset.assetType());
}

bool Same(const SerializeData& a, const SerializeData& b) {
    const auto sameUnit = [](const ABUnit& x, const ABUnit& y) { return Tied(x) == Tied(y); };
    const auto sameAsset = [](const AssetData& x, const AssetData& y) { return Tied(x) == Tied(y); };
    return a.key == b.key && a.buildTime == b.buildTime && std::ranges::equal(a.abUnitArray, b.abUnitArray, sameUnit) &&
           std::ranges::equal(a.assetDataArray, b.assetDataArray, sameAsset);
}

void CheckWrittenAgain(const SerializeData& data, const MemoryFile& file) {
    file.Fill(ObjectGraph::Write(data.ToRecord(), "Torvik"));
    const std::optional<SerializeData> again = SerializeData::FromFile(file.path());
    Fuzz::Check(again && Same(*again, data), "a configuration reads back as itself");
}

/// Every asset is in one of the package's bundles.
void AskPackage(const SerializeData& data) {
    const AssetDataPackage package(data, "bundles/");
    for (const AssetData& asset : data.assetDataArray) {
        (void)package.GetAssetBundlePath(asset.assetName());
        (void)package.GetAssetBundleDepends(asset.assetName());
        Fuzz::Check(package.GetABUnit(asset.assetName()) != nullptr, "an asset has a bundle");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const MemoryFile file;
    file.Fill(Fuzz::Bytes(data, size));
    const std::optional<SerializeData> read = SerializeData::FromFile(file.path());
    if (!read) return 0;
    AskPackage(*read);
    CheckWrittenAgain(*read, file);
    return 0;
}
