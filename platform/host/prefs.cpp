#include "platform/host/prefs.h"

#include <limits>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/base/core/run_local.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/files/files.h"
#include "platform/base/text/text.h"
#include "platform/base/values/value_json.h"
#include "platform/host/host.h"

namespace Platform::Prefs {
namespace {

using Entry = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

struct Store {
    std::mutex mutex;
    std::filesystem::path file;
    Entries entries;
    bool dirty = false;
    /// Why the file could not be used. It stays where it is until the data folder is written.
    std::optional<std::string> damage;
};

template <class Work>
auto WithStore(Work work) {
    Store& store = RunLocal<Store>();
    const std::lock_guard lock(store.mutex);
    return work(store);
}

/// A float is written as {"float": "0.5"}, since JSON has no numbers for the infinities.
Json Write(const Entry& entry) {
    if (const auto* number = std::get_if<float>(&entry)) return {{"float", Text::FromNumber(*number)}};
    if (const auto* number = std::get_if<int>(&entry)) return *number;
    return std::get<std::string>(entry);
}

/// Throws DataError, saying what the entry should have been.
Entry Read(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_integer() && json >= std::numeric_limits<int>::min() &&
        json <= std::numeric_limits<int>::max()) {
        return json.get<int>();
    }
    const bool isFloat = json.is_object() && json.size() == 1 && json.contains("float") && json["float"].is_string();
    if (!isFloat) throw DataError(fmt::format("{} is no int, {{\"float\": text}} or string", DumpJson(json)));
    const auto& text = json["float"].get_ref<const std::string&>();
    if (const std::optional<float> number = Text::ParseFloat(text)) return *number;
    throw DataError(fmt::format("\"{}\" is no number", text));
}

/// An entry that cannot be read is left out, alone, with a warning; what is no object of entries throws DataError.
Entries ReadAll(const std::filesystem::path& file, const std::string& text) {
    const Json json = ParseJson(text);
    if (!json.is_object()) throw DataError("expected an object");
    Entries entries;
    for (const auto& item : json.items()) {
        try {
            entries.emplace(item.key(), Read(item.value()));
        } catch (const DataError& error) {
            LogSink::Write(LogType::Warning, fmt::format("{}: the preference \"{}\" is left out, since {}.",
                                                         file.string(), item.key(), error.what()));
        }
    }
    return entries;
}

/// What a file gave: its entries, or the reason it is damaged.
struct Loaded {
    Entries entries;
    std::optional<std::string> damage;
};

/// A file that cannot be read just now, also for want of memory, is no damage, and FileError goes to the caller.
Loaded LoadFrom(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> text = ReadFile(file);
        return {text ? ReadAll(file, *text) : Entries(), std::nullopt};
    } catch (const std::bad_alloc&) {
        throw NoMemoryToRead(file);
    } catch (const NotAFileError& error) {
        return {{}, error.what()};
    } catch (const DataError& error) {
        return {{}, error.what()};
    }
}

/// Throws FileError, and the file stays.
void KeepDamageAside(Store& store) {
    if (!store.damage) return;
    const std::filesystem::path aside = MoveAside(store.file);
    LogSink::Write(LogType::Warning, fmt::format("{}: the preferences are damaged ({}). They are kept as {}, and the "
                                                 "defaults are used.",
                                                 store.file.string(), *store.damage, aside.string()));
    store.damage.reset();
}

template <class T>
T Get(std::string_view key, T fallback) {
    return WithStore([&](const Store& store) {
        const auto found = store.entries.find(key);
        const T* value = found == store.entries.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    });
}

void Set(std::string_view key, Entry value) {
    WithStore([&](Store& store) {
        auto found = store.entries.find(key);
        if (found != store.entries.end() && found->second == value) return;
        if (found == store.entries.end()) found = store.entries.try_emplace(std::string(key)).first;
        found->second = std::move(value);
        store.dirty = true;
    });
}

}  // namespace

void Load(const std::filesystem::path& file) {
    Loaded loaded = LoadFrom(file);
    WithStore([&](Store& store) {
        store.file = file;
        store.entries = std::move(loaded.entries);
        store.damage = std::move(loaded.damage);
        store.dirty = false;
    });
}

bool Save() {
    // Host::BeginWriting saves what has changed by then, and keeps a damaged file aside.
    if (!Host::isWriting()) return true;
    try {
        WithStore([](Store& store) {
            KeepDamageAside(store);
            if (!store.dirty || store.file.empty()) return;
            Json json = Json::object();
            for (const auto& [key, entry] : store.entries) json[key] = Write(entry);
            ReplaceFile(store.file, DumpJson(json, 2) + '\n');
            store.dirty = false;
        });
        return true;
    } catch (const FileError& error) {
        LogSink::Write(LogType::Error, fmt::format("The preferences were not saved. {}", error.what()));
        return false;
    }
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return WithStore([key](const Store& store) { return store.entries.contains(key); });
}

void DeleteKey(std::string_view key) {
    WithStore([key](Store& store) { store.dirty |= store.entries.erase(std::string(key)) != 0; });
}

void DeleteAll() {
    WithStore([](Store& store) { store.dirty |= !std::exchange(store.entries, {}).empty(); });
}

}  // namespace Platform::Prefs
