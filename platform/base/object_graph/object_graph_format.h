/*
 * Fixes the byte values that stand in the stream for records, member types, primitives and array
 * shapes, and finds the primitive type under which an Item is stored. Reader and writer copy these
 * enums to and from the stream as single bytes, so both the values and the underlying type belong
 * to the format.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <optional>

#include "platform/base/object_graph/object_graph.h"

/// The numbers of MS-NRBF, for its reader and its writer.
namespace Platform::ObjectGraph {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    NullMultiple256 = 13,
    NullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// The values follow from the order, so moving an entry changes the format.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// The reader compares by order: shapes from SingleOffset on carry a lower bound.
enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

// Gives nothing for nulls, strings, records and arrays, which go into the stream as records.
inline std::optional<PrimitiveType> PrimitiveTypeOf(const Item& item) {
    if (std::holds_alternative<bool>(item)) return PrimitiveType::Boolean;
    if (std::holds_alternative<std::int16_t>(item)) return PrimitiveType::Int16;
    if (std::holds_alternative<std::int32_t>(item)) return PrimitiveType::Int32;
    if (std::holds_alternative<std::int64_t>(item)) return PrimitiveType::Int64;
    if (std::holds_alternative<float>(item)) return PrimitiveType::Single;
    if (std::holds_alternative<double>(item)) return PrimitiveType::Double;
    return std::nullopt;
}

}  // namespace Platform::ObjectGraph
