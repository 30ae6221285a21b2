/*
 * Writes a record and all it refers to as one stream, level by level. Write puts the header, the
 * library and the root, then works through m_Waiting, where PutValue queues a record or array when
 * it first meets it, leaving only a reference in place. m_Ids knows objects by address, so one
 * that is used twice is written once, and m_Layouts does the same for class layouts.
 */
#include <deque>
#include <map>
#include <optional>

#include "platform/base/files/byte_stream.h"
#include "platform/base/object_graph/object_graph.h"
#include "platform/base/object_graph/object_graph_format.h"

namespace Platform::ObjectGraph {
namespace {

constexpr std::int32_t kRootId = 1;
// The root and the library take ids 1 and 2, so PutValue gives out ids from 3 on.
constexpr std::int32_t kLibraryId = 2;

/// Of an item that is no primitive.
std::string TypeNameOf(const Item& item) {
    if (const auto* null = std::get_if<Null>(&item)) return null->type.empty() ? std::string(kObjectType) : null->type;
    if (const auto* record = std::get_if<RecordPtr>(&item)) return (*record)->className;
    if (const auto* array = std::get_if<ArrayPtr>(&item)) return (*array)->itemType + "[]";
    return std::string(kStringType);
}

// Any name but "string" and "object" counts as a class, with or without brackets: "Door" and
// "Door[]" both give Class, and PutClassType then writes the name with its brackets.
BinaryType BinaryTypeOf(std::string_view typeName) {
    const bool isArray = typeName.ends_with("[]");
    if (isArray) typeName.remove_suffix(2);
    if (typeName == kStringType) return isArray ? BinaryType::StringArray : BinaryType::String;
    if (typeName == kObjectType) return isArray ? BinaryType::ObjectArray : BinaryType::Object;
    return BinaryType::Class;
}

/// Strings stand where they are first used; records and arrays are referred to there, and follow one after another.
class Writer {
public:
    std::string Write(const Record& root, std::string_view library) {
        // Put writes each argument at the width of its own type, so the explicit std::int32_t is
        // what makes these four bytes long.
        Put(RecordType::Header, kRootId, std::int32_t{-1}, std::int32_t{1}, std::int32_t{0});
        Put(RecordType::Library, kLibraryId);
        PutText(library);
        PutRecord(root, kRootId);
        for (; !m_Waiting.empty(); m_Waiting.pop_front()) {
            // PutRecord and PutArray may add to the queue while these references are in use. A
            // deque keeps references to its elements valid when it grows at the end, which a
            // vector would not; the element is popped only afterwards.
            const auto& [item, id] = m_Waiting.front();
            if (const auto* record = std::get_if<RecordPtr>(&item)) {
                PutRecord(**record, id);
            } else {
                PutArray(*std::get<ArrayPtr>(item), id);
            }
        }
        Put(RecordType::MessageEnd);
        // The bytes are moved out and the ids stay behind, so a Writer serves for one graph.
        return std::move(m_Bytes);
    }

private:
    template <class... Values>
    void Put(Values... values) {
        (AppendBytes(m_Bytes, values), ...);
    }

    void PutText(std::string_view text) {
        std::size_t length = text.size();
        // Seven bits go out at a time, lowest first, with the top bit set while more follow: 300
        // gives 0xAC, then 0x02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        m_Bytes += text;
    }

    void PutClassType(std::string_view typeName) {
        PutText(typeName);
        Put(kLibraryId);
    }

    void PutRecord(const Record& record, std::int32_t id) {
        const std::size_t start = m_Bytes.size();
        // The layout is written to the end of the stream only to get its bytes as a key, then cut
        // off again, because the record type and the id must stand before it. Records share a
        // layout only when the class name, member names and member types all agree; a null
        // declared with another type makes a new one.
        PutClassLayout(record);
        const auto [layout, isNew] = m_Layouts.emplace(m_Bytes.substr(start), id);
        m_Bytes.resize(start);
        Put(isNew ? RecordType::ClassWithMembersAndTypes : RecordType::ClassWithId, id);
        if (isNew) {
            m_Bytes += layout->first;
        } else {
            Put(layout->second);
        }
        for (const Record::Member& member : record.members) PutItem(member.value);
    }

    void PutClassLayout(const Record& record) {
        PutText(record.className);
        Put(static_cast<std::int32_t>(record.members.size()));
        for (const auto& [name, value] : record.members) PutText(name);
        for (const auto& [name, value] : record.members) {
            Put(PrimitiveTypeOf(value) ? BinaryType::Primitive : BinaryTypeOf(TypeNameOf(value)));
        }
        for (const auto& [name, value] : record.members) {
            // Only primitives and classes have details; the other types add nothing here, and the
            // reader expects nothing for them.
            if (const std::optional<PrimitiveType> primitive = PrimitiveTypeOf(value)) {
                Put(*primitive);
            } else if (const std::string type = TypeNameOf(value); BinaryTypeOf(type) == BinaryType::Class) {
                PutClassType(type);
            }
        }
        Put(kLibraryId);
    }

    void PutArray(const Array& array, std::int32_t id) {
        const auto length = static_cast<std::int32_t>(array.items.size());
        const BinaryType type = BinaryTypeOf(array.itemType);
        if (type == BinaryType::String) {
            Put(RecordType::ArraySingleString, id, length);
        } else if (type == BinaryType::Class) {
            Put(RecordType::BinaryArray, id, ArrayShape::Single, std::int32_t{1}, length, type);
            PutClassType(array.itemType);
        } else {
            Put(RecordType::ArraySingleObject, id, length);
        }
        for (const Item& item : array.items) {
            // Unlike a record's members, the items have no layout that tells their types, so each
            // number carries its own.
            if (const auto primitive = PrimitiveTypeOf(item)) Put(RecordType::MemberPrimitiveTyped, *primitive);
            PutItem(item);
        }
    }

    void PutItem(const Item& item) {
        std::visit([this](const auto& value) { PutValue(value); }, item);
    }

    void PutValue(const Null&) { Put(RecordType::Null); }

    template <class Number>
    void PutValue(const Number& number) {
        Put(number);
    }

    template <class T>
    void PutValue(const std::shared_ptr<const T>& object) {
        // The size is read before the insertion, so the first object gets 3 and the next 4; for a
        // known object the new number is dropped. Equal strings held by different pointers count
        // as different objects. The addresses stay unique because the root keeps its objects alive
        // throughout.
        const auto [known, isNew] = m_Ids.emplace(object.get(), kLibraryId + 1 + static_cast<int>(m_Ids.size()));
        const std::int32_t id = known->second;
        if constexpr (std::is_same_v<T, std::string>) {
            Put(isNew ? RecordType::String : RecordType::MemberReference, id);
            if (isNew) PutText(*object);
        } else {
            Put(RecordType::MemberReference, id);
            if (isNew) m_Waiting.emplace_back(object, id);
        }
    }

    std::string m_Bytes;
    std::map<const void*, std::int32_t> m_Ids;
    /// For the bytes of each class's layout, the record that first had it.
    std::map<std::string, std::int32_t> m_Layouts;
    std::deque<std::pair<Item, std::int32_t>> m_Waiting;
};

}  // namespace

StringPtr MakeString(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

std::string Write(const Record& root, std::string_view library) {
    return Writer().Write(root, library);
}

}  // namespace Platform::ObjectGraph
