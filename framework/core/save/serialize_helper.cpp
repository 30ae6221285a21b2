/*
 * Turns described objects into JSON text, encrypted on request, and records into binary, and reads
 * both back. The writers share one guarded path, and the JSON readers share another, differing
 * only in how they fetch their bytes. Those entry points log a failure and answer false or null.
 * ToFileText and FromFileText let exceptions through instead, so that a caller such as SaveSlot
 * can tell damaged content from other trouble.
 */
#include "framework/core/save/serialize_helper.h"

#include <iterator>

#include "framework/core/config/save_config.h"
#include "framework/core/event/runner.h"
#include "framework/core/files/file_mgr.h"
#include "framework/core/files/file_path.h"
#include "framework/core/save/encrypt_util.h"
#include "platform/base/files/files.h"
#include "platform/base/text/utf8.h"

namespace Torvik::SerializeHelper {
namespace {

std::string Encrypt(std::string_view text) {
    const SaveConfig::Settings& settings = SaveConfig::Kept();
    return EncryptUtil::AesStr(text, settings.key, settings.iv);
}

std::string Decrypt(std::string_view text) {
    const SaveConfig::Settings& settings = SaveConfig::Kept();
    return EncryptUtil::UnAesStr(text, settings.key, settings.iv);
}

std::string ReadAll(std::istream& stream) {
    return {std::istreambuf_iterator<char>(stream), {}};
}

bool IsValidPath(std::string_view operation, std::string_view path) {
    if (path.empty()) Log::w("{0} Without Valid Path.", operation);
    return !path.empty();
}

bool Write(std::string_view operation, std::string_view path, bool hasObject, const Delegate<std::string()>& content) {
    if (!IsValidPath(operation, path)) return false;
    // Tested here because ToFileText describes its object without looking for null.
    if (!hasObject) {
        Log::w("{0} obj is Null.", operation);
        return false;
    }
    // The content is complete before ReplaceFile is entered, so an exception while it is being
    // made leaves the file at the path as it was.
    return ERunner::Run([&] { ReplaceFile(path, content()); });
}

bool ReadJson(const Delegate<std::string()>& fetch, DescribedRef into, bool encry) {
    try {
        const std::string bytes = fetch();
        // Empty content, or a byte order mark alone, gives false without a log entry. FromFileText
        // would throw for it, and the failure would be logged.
        if (Utf8::WithoutByteOrderMark(bytes).empty()) return false;
        Detail::FromFileText(bytes, into, encry);
        return true;
    } catch (const std::exception& error) {
        Log::e(error);
        Log::w("DeserializeJson Failed!");
        return false;
    }
}

}  // namespace

std::string Detail::ToFileText(DescribedRef obj, bool encry) {
    const std::string text = ToJsonText(obj);
    return encry ? Encrypt(text) : text;
}

void Detail::FromFileText(std::string_view bytes, DescribedRef into, bool encry) {
    // The mark belongs to the stored bytes, so it goes before decryption, which expects Base64
    // from the first character.
    const std::string_view text = Utf8::WithoutByteOrderMark(bytes);
    if (text.empty()) throw DataError("The file is empty");
    FromJsonText(encry ? Decrypt(text) : std::string(text), into);
}

bool SerializeJson(std::string_view path, DescribedRef obj, bool encry) {
    return Write("SerializeJson", path, static_cast<bool>(obj), [&] { return Detail::ToFileText(obj, encry); });
}

bool Detail::ReadJsonFile(std::string_view path, DescribedRef into, bool encry) {
    // A missing file becomes empty text, and so a quiet false.
    return IsValidPath("DeserializeJson", path) && ReadJson([&] { return ReadFile(path).value_or(""); }, into, encry);
}

bool Detail::ReadJsonStream(std::istream* stream, DescribedRef into, bool encry) {
    if (!stream) Log::w("DeserializeJson Failed!");
    return stream && ReadJson([&] { return ReadAll(*stream); }, into, encry);
}

bool Detail::ReadJsonAsset(std::string_view relativePath, DescribedRef into, bool encry) {
    const auto fetch = [&] {
        FileMgr::Bytes bytes = FileMgr::S().ReadSync(relativePath);
        // Unlike a missing file in ReadJsonFile, a missing asset throws, which ReadJson logs
        // before it answers false.
        if (!bytes) throw FileError("There is no file " + std::string(relativePath));
        return *std::move(bytes);
    };
    return IsValidPath("DeserializeJson", relativePath) && ReadJson(fetch, into, encry);
}

bool SerializeBinary(std::string_view path, const ObjectGraph::Record* obj, std::string_view library) {
    return Write("SerializeBinary", path, obj != nullptr, [&] { return ObjectGraph::Write(*obj, library); });
}

ObjectGraph::RecordPtr DeserializeBinary(std::unique_ptr<std::istream> stream,
                                         std::span<const ObjectGraph::Record> knownClasses) {
    ObjectGraph::RecordPtr root;
    // A null stream skips the read and ends in the same warning as a failed one.
    if (stream) ERunner::Run([&] { root = ObjectGraph::Read(ReadAll(*stream), knownClasses); });
    if (!root) Log::w("DeserializeBinary Failed!");
    return root;
}

ObjectGraph::RecordPtr DeserializeBinary(std::string_view path) {
    if (!IsValidPath("DeserializeBinary", path)) return nullptr;
    if (!FilePath::IsPlainFile(path)) {
        Log::w("DeserializeBinary File Not Exit.");
        return nullptr;
    }
    ObjectGraph::RecordPtr root;
    // If the file goes after the check above, value() throws inside the runner before root is
    // assigned.
    ERunner::Run([&] { root = ObjectGraph::Read(ReadFile(path).value()); });
    if (!root) Log::w("DeserializeBinary Failed:{0}", path);
    return root;
}

}  // namespace Torvik::SerializeHelper
