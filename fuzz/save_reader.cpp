#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/event/runner.h"
#include "framework/core/log/log.h"
#include "framework/core/save/encrypt_util.h"
#include "framework/core/save/item_pair.h"
#include "framework/core/save/serialize_helper.h"
#include "framework/core/save/xml_fields.h"
#include "fuzz/fuzz_support.h"
#include "platform/base/files/files.h"
#include "platform/base/maths/big_int.h"
#include "platform/base/values/json_fields.h"

// A save file as a save slot opens it: decrypted with the shipped settings and read into a data class, which then
// checks what it got. The same bytes are also read as the plain JSON and as the XML form. Whatever loads must save as
// a text that loads as the same.

namespace {

using namespace Torvik;

/// Saved data with every kind of field that a data class can have, among them the game's own.
struct Progress final : IDataClass {
    void Describe(Fields& fields) override {
        fields("lastPlayTimeString", lastPlayTime)("currentLevel", level)("strCoins", coins)("lstTrains", trains);
        fields("items", items)("played", played)("speed", speed)("rate", rate)("tint", tint)("logLevel", logLevel);
        fields("bonus", bonus)("grid", grid)("muted", muted);
    }
    /// The coins are read as the game reads them; other text refuses the file.
    void OnDataLoadFinish() override { coinValue = BigInt::Parse(coins); }

    std::string lastPlayTime = "0";
    int level = 1;
    std::string coins = "0";
    std::vector<int> trains;
    ItemPairHandler items;
    std::int64_t played = 0;
    float speed = 1;
    double rate = 0;
    Color tint;
    LogLevel logLevel = LogLevel::None;
    std::optional<int> bonus;
    std::vector<std::vector<double>> grid;
    bool muted = false;
    BigInt coinValue;
};

struct SaveSettings {
    void Describe(Fields& fields) { fields("key", key)("iv", iv); }

    std::string key;
    std::string iv;
};

const SaveSettings& Settings() {
    static const SaveSettings settings = [] {
        SaveSettings read;
        FromJsonText(ReadFile(ORELOOP_SOURCE_DIR "/content/Resources/Config/SaveConfig.json").value(), read);
        return read;
    }();
    return settings;
}

/// Null where the slot would start a new game.
std::unique_ptr<Progress> Load(std::string json) {
    std::unique_ptr<Progress> data =
        SerializeHelper::DeserializeJson<Progress>(std::make_unique<std::istringstream>(std::move(json)), false);
    return data && ERunner::Run(&IDataClass::OnDataLoadFinish, *data) ? std::move(data) : nullptr;
}

void CheckSavedAgain(Progress& data) {
    const std::string saved = ToJsonText(data);
    const std::unique_ptr<Progress> again = Load(saved);
    Fuzz::Check(again && ToJsonText(*again) == saved, "loaded data saves as a text that loads as the same");
}

void ReadJson(std::string json) {
    if (const std::unique_ptr<Progress> data = Load(std::move(json))) CheckSavedAgain(*data);
}

void ReadEncrypted(std::string_view file) {
    std::string json;
    try {
        json = EncryptUtil::UnAesStr(file, Settings().key, Settings().iv);
    } catch (const std::exception&) {
        return;
    }
    ReadJson(std::move(json));
}

void ReadXml(std::string_view file) {
    Progress data;
    try {
        FromXmlText(file, &data);
    } catch (const std::exception&) {
        return;
    }
    if (ERunner::Run(&IDataClass::OnDataLoadFinish, data)) CheckSavedAgain(data);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Fuzz::Quiet();
    Settings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file = Fuzz::Bytes(data, size);
    ReadEncrypted(file);
    ReadJson(std::string(file));
    ReadXml(file);
    return 0;
}
