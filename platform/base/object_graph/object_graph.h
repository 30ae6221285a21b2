#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/values/json_fields.h"

/// Objects in the MS-NRBF record format. A graph is read as neutral records and arrays: no class is ever created
/// because a file names it.
namespace Platform::ObjectGraph {

struct Record;
struct Array;

/// Type names are those of classes, "string" and "object", with "[]" after them for an array.
inline constexpr std::string_view kStringType = "string";
inline constexpr std::string_view kObjectType = "object";

struct Null {
    /// What the writer declares the member to be. The reader leaves it empty.
    std::string type;
};

// Never null, and shared by all that refer to the same object.
using StringPtr = std::shared_ptr<const std::string>;
using RecordPtr = std::shared_ptr<const Record>;
using ArrayPtr = std::shared_ptr<const Array>;

/// The format's other integers, and its times, are read as the 64-bit one.
using Item =
    std::variant<Null, bool, std::int16_t, std::int32_t, std::int64_t, float, double, StringPtr, RecordPtr, ArrayPtr>;

struct Record {
    struct Member {
        std::string name;
        Item value;
    };

    /// Throws DataError when there is no such member.
    [[nodiscard]] const Item& At(std::string_view name) const;

    std::string className;
    std::vector<Member> members;
};

struct Array {
    std::string itemType;
    std::vector<Item> items;
};

StringPtr MakeString(std::string text);

/// `library` is the name that the format stores beside the class names.
std::string Write(const Record& root, std::string_view library);

/// Null for a stream whose root is no record. Every length, count and depth is bounded, so the bytes may come from
/// anywhere; throws DataError for a stream that is damaged, too large or has a cycle.
/// A writer may leave the members' types out; that is read for the classes of which `knownClasses` has a sample.
RecordPtr Read(std::string_view bytes, std::span<const Record> knownClasses = {});

}  // namespace Platform::ObjectGraph
