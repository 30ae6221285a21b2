#pragma once

#include <istream>
#include <memory>
#include <string_view>

#include "framework/core/save/described_ref.h"
#include "platform/base/object_graph/object_graph.h"

/// Writes objects to files and reads them back. A file is replaced whole or not at all. Nothing throws: a failure is
/// logged and gives false or null. With `encry`, JSON goes through EncryptUtil with the settings that SaveConfig keeps.
namespace Torvik::SerializeHelper {

namespace Detail {
/// The content of a JSON file, which throws where the functions below log. Empty content counts as damaged.
std::string ToFileText(DescribedRef obj, bool encry);
void FromFileText(std::string_view bytes, DescribedRef into, bool encry);

bool ReadJsonFile(std::string_view path, DescribedRef into, bool encry);
bool ReadJsonStream(std::istream* stream, DescribedRef into, bool encry);
bool ReadJsonAsset(std::string_view relativePath, DescribedRef into, bool encry);
bool ReadXmlFile(std::string_view path, DescribedRef into);
}  // namespace Detail

bool SerializeJson(std::string_view path, DescribedRef obj, bool encry);

/// A file that is missing or empty gives null without a message.
template <Described T>
std::unique_ptr<T> DeserializeJson(std::string_view path, bool encry) {
    auto object = std::make_unique<T>();
    return Detail::ReadJsonFile(path, object.get(), encry) ? std::move(object) : nullptr;
}

template <Described T>
std::unique_ptr<T> DeserializeJson(std::unique_ptr<std::istream> stream, bool encry) {
    auto object = std::make_unique<T>();
    return Detail::ReadJsonStream(stream.get(), object.get(), encry) ? std::move(object) : nullptr;
}

/// Reads through FileMgr.
template <Described T>
std::unique_ptr<T> DeserializeJsonRelativePath(std::string_view path, bool encry) {
    auto object = std::make_unique<T>();
    return Detail::ReadJsonAsset(path, object.get(), encry) ? std::move(object) : nullptr;
}

/// `library` is stored beside the names of the classes.
bool SerializeBinary(std::string_view path, const ObjectGraph::Record* obj, std::string_view library = "Torvik");
/// `knownClasses` is that of ObjectGraph::Read.
ObjectGraph::RecordPtr DeserializeBinary(std::unique_ptr<std::istream> stream,
                                         std::span<const ObjectGraph::Record> knownClasses = {});
ObjectGraph::RecordPtr DeserializeBinary(std::string_view path);

bool SerializeXML(std::string_view path, DescribedRef obj);

template <Described T>
std::unique_ptr<T> DeserializeXML(std::string_view path) {
    auto object = std::make_unique<T>();
    return Detail::ReadXmlFile(path, object.get()) ? std::move(object) : nullptr;
}

}  // namespace Torvik::SerializeHelper
