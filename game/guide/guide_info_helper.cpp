/*
 * Stores guide records as JSON in two folders, one for the author and one that the game reads.
 * Saving writes the author's copy and then the published one, loading reads the published one, and
 * exporting rebuilds the published folder from the author's. A folder that cannot be made raises
 * an exception, while a failed write or read comes back as false or null.
 */
#include "game/guide/guide_info_helper.h"

#include <filesystem>

#include <fmt/format.h>

#include "framework/core/files/file_path.h"
#include "framework/core/log/log.h"
#include "framework/core/save/serialize_helper.h"
#include "platform/base/files/files.h"

namespace Meridel::Game {
namespace {

std::filesystem::path Made(const std::filesystem::path& folder) {
    std::error_code error;
    Platform::MakeFolders(folder, error);
    if (error) throw std::filesystem::filesystem_error("Cannot make the folder", folder, error);
    return folder;
}

std::filesystem::path EditorFolder() {
    // The path is joined as plain text, so it has to end in a slash. From "/data/res/" this gives
    // "/data/GuideInfo" and PublishedFolder gives "/data/res/GuideInfo", so emptying the published
    // folder leaves the author's records alone.
    return Made(std::filesystem::path(FilePath::persistentDataPath4Res() + "../GuideInfo").lexically_normal());
}

std::filesystem::path PublishedFolder() {
    return Made(FilePath::persistentDataPath4Res() + "GuideInfo");
}

std::string FileName(std::string_view name) {
    return fmt::format("guide_{}.bin", name);
}

bool Publish(const std::filesystem::path& fileName, GuideInfo& info) {
    return SerializeHelper::SerializeJson((PublishedFolder() / fileName).string(), &info, false);
}

}  // namespace

std::string GuideInfoHelper::GetEditorSavePath(std::string_view name) {
    return EditorFolder() / FileName(name);
}

std::string GuideInfoHelper::GetRuntimeSavePath(std::string_view name) {
    // Must name the same folder and file that Publish writes: "intro" gives
    // "GuideInfo/guide_intro.bin".
    return "GuideInfo/" + FileName(name);
}

bool GuideInfoHelper::SaveGuideInfo(std::string_view name, GuideInfo info) {
    // If the author's copy cannot be written, the published one is left as it was.
    return SerializeHelper::SerializeJson(GetEditorSavePath(name), &info, false) && Publish(FileName(name), info);
}

std::unique_ptr<GuideInfo> GuideInfoHelper::GetGuideInfo(std::string_view name) {
    return SerializeHelper::DeserializeJsonRelativePath<GuideInfo>(GetRuntimeSavePath(name), false);
}

bool GuideInfoHelper::ExportAllGuideInfos() {
    const std::filesystem::path published = PublishedFolder();
    std::filesystem::remove_all(published);
    // Made again at once, so that it is there even when there is nothing to copy.
    Made(published);
    bool isWhole = true;
    for (const auto& file : std::filesystem::directory_iterator(EditorFolder())) {
        if (!file.is_regular_file()) continue;
        const auto info = SerializeHelper::DeserializeJson<GuideInfo>(file.path().string(), false);
        // One bad file does not stop the loop. If the second of three cannot be read, the first
        // and third are still tried and the result is false.
        isWhole &= info && Publish(file.path().filename(), *info);
    }
    isWhole ? Log::i("Export Success") : Log::e("Export Failed");
    return isWhole;
}

}  // namespace Meridel::Game
