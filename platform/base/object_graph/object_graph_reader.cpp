/*
 * Turns a stream into records and arrays in two steps. The first walks the stream and files each
 * object under its id, as a Definition whose slots hold values or the ids of other objects. The
 * second, Build, starts at the root and replaces the ids by shared pointers, which is why an
 * object may be referred to before it is defined. Each Take moves the one ByteReader on, so the
 * order of the calls is the order of the format, and even unused fields must be taken.
 */
#include <algorithm>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "platform/base/files/byte_stream.h"
#include "platform/base/object_graph/object_graph.h"
#include "platform/base/object_graph/object_graph_format.h"

namespace Platform::ObjectGraph {
namespace {

// Bounds the recursion of both steps, reading nested objects and building them. An object 64
// levels below the root still passes.
constexpr int kMaxDepth = 64;
/// Members and array items in all. Runs of nulls and reused layouts let a few bytes ask for any number of them.
constexpr std::size_t kMaxItems = 1 << 20;
constexpr std::size_t kMaxNameLength = 512;

// `primitive` counts only for Primitive and PrimitiveArray. `name` becomes the item type of an
// array, and stays "object" unless TakeTypeDetails replaces it.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive{};
    std::string name{kObjectType};
};

// The two vectors run in parallel, one entry for each member. A Layout is shared by all the
// records that reuse it, so it must not change once TakeLayout has returned it.
struct Layout {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

/// A value, or the id of an object that may only be defined further on.
struct Slot {
    Item value;
    std::optional<std::int32_t> reference;
};

/// An object as the stream gives it: a record if it has a layout, and otherwise an array, unless it is already built.
struct Definition {
    std::shared_ptr<const Layout> layout;
    std::string itemType;
    std::vector<Slot> slots;
    // Set from the start for a string, and by Build for records and arrays.
    std::optional<Item> built;
    /// Of the longest chain of objects below it, once it is built.
    int height = 0;
};

class Reader {
public:
    Reader(std::string_view bytes, std::span<const Record> knownClasses)
        : m_Bytes(bytes), m_KnownClasses(knownClasses) {}

    RecordPtr Read() {
        if (m_Bytes.Take<RecordType>() != RecordType::Header) throw DataError("this is no object graph");
        const std::int32_t rootId = TakeInt();
        // The second number of the header is not used, but has to be passed over to reach the
        // version.
        TakeInt();
        if (TakeInt() != 1 || TakeInt() != 0) throw DataError("unknown version of the object graph format");
        for (RecordType type = TakeRecordType(); type != RecordType::MessageEnd; type = TakeRecordType()) {
            TakeObject(type, 0);
        }
        // Build returns only objects whose `built` is set, so it can be dereferenced. Objects that
        // the root does not lead to are read and checked but never built.
        const auto* root = std::get_if<RecordPtr>(&*Build(rootId, 0).built);
        return root ? *root : nullptr;
    }

private:
    static void CheckDepth(int depth) {
        if (depth > kMaxDepth) throw DataError("the objects are nested too deeply, or in a cycle");
    }

    std::int32_t TakeInt() { return m_Bytes.Take<std::int32_t>(); }

    std::size_t TakeCount() {
        const std::int32_t count = TakeInt();
        if (count < 0 || static_cast<std::size_t>(count) > kMaxItems) throw DataError("a count is out of range");
        return static_cast<std::size_t>(count);
    }

    // A single call adds no more than kMaxItems, and a total above that throws at once, so the sum
    // cannot wrap around.
    void Spend(std::size_t items) {
        m_Items += items;
        if (m_Items > kMaxItems) throw DataError("the object graph is too large");
    }

    std::string TakeText() {
        // The length comes in groups of seven bits, lowest first, and a set top bit says that
        // another byte follows: 0xAC 0x02 gives 44 + (2 << 7) = 300. After five bytes without an
        // end it is refused.
        std::size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = m_Bytes.Take<std::uint8_t>();
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return std::string(m_Bytes.Take(length));
        }
        throw DataError("a text's length is malformed");
    }

    /// Every object gets its own copy of its names, so their length weighs on the bound too.
    void SpendOnName(const std::string& name) { Spend(name.size() / sizeof(Slot)); }

    std::string TakeName() {
        std::string name = TakeText();
        if (name.size() > kMaxNameLength) throw DataError("a name is too long");
        return name;
    }

    /// Libraries may stand before any record, and their names are of no use here.
    RecordType TakeRecordType() {
        auto type = m_Bytes.Take<RecordType>();
        for (; type == RecordType::Library; type = m_Bytes.Take<RecordType>()) {
            TakeInt();
            TakeText();
        }
        return type;
    }

    // The bytes are read as the narrow type first, so that its sign decides how they widen: 0xFF
    // becomes 255 as std::uint8_t but -1 as std::int8_t.
    template <class Narrow>
    Item TakeAsInt64() {
        return static_cast<std::int64_t>(m_Bytes.Take<Narrow>());
    }

    Item TakeCharacter() {
        std::string character(m_Bytes.Take(1));
        // In UTF-8 the leading ones of the first byte give the length of the character: 0xE2
        // starts with three, so two more bytes follow. A plain ASCII byte starts with none and
        // stands alone.
        const int length = std::countl_one(static_cast<std::uint8_t>(character.front()));
        if (length > 1) character += m_Bytes.Take(static_cast<std::size_t>(length - 1));
        return MakeString(std::move(character));
    }

    Item TakePrimitive(PrimitiveType type) {
        using enum PrimitiveType;
        switch (type) {
            case Boolean: return m_Bytes.Take<std::uint8_t>() != 0;
            case Int16: return m_Bytes.Take<std::int16_t>();
            case Int32: return m_Bytes.Take<std::int32_t>();
            case Single: return m_Bytes.Take<float>();
            case Double: return m_Bytes.Take<double>();
            case Byte: return TakeAsInt64<std::uint8_t>();
            case SByte: return TakeAsInt64<std::int8_t>();
            case UInt16: return TakeAsInt64<std::uint16_t>();
            case UInt32: return TakeAsInt64<std::uint32_t>();
            case Int64:
            case UInt64:
            case TimeSpan:
            // Times are handed on as their raw 64 bits, with nothing decoded.
            case DateTime: return m_Bytes.Take<std::int64_t>();
            case Char: return TakeCharacter();
            case Decimal: return MakeString(TakeText());
        }
        throw DataError("unknown primitive type");
    }

    // Takes what follows the type byte, which for some types is nothing. The number after a
    // class's name is its library id, which is dropped.
    void TakeTypeDetails(MemberType& type) {
        using enum BinaryType;
        switch (type.binary) {
            case Primitive:
            case PrimitiveArray: type.primitive = m_Bytes.Take<PrimitiveType>(); return;
            case SystemClass: type.name = TakeName(); return;
            case Class:
                type.name = TakeName();
                TakeInt();
                return;
            case String: type.name = kStringType; return;
            case Object:
            case ObjectArray:
            case StringArray: return;
        }
        throw DataError("unknown member type");
    }

    std::shared_ptr<const Layout> TakeLayout(RecordType record) {
        using enum RecordType;
        if (record == ClassWithId) {
            // The number is the id of an earlier object of the class, not of the class itself. As
            // TakeRecord files a layout under each record's id, that object may itself have reused
            // the layout.
            const auto earlier = m_Layouts.find(TakeInt());
            if (earlier == m_Layouts.end()) throw DataError("a record reuses a class that has not been described");
            return earlier->second;
        }
        auto layout = std::make_shared<Layout>(Layout{TakeName()});
        const std::size_t count = TakeCount();
        // Counted before the loop and the resize, so a huge count fails before it takes memory.
        Spend(count);
        for (std::size_t i = 0; i < count; ++i) layout->memberNames.push_back(TakeName());
        layout->memberTypes.resize(count);
        if (record == ClassWithMembersAndTypes || record == SystemClassWithMembersAndTypes) {
            // The type bytes of all the members come first and their details after them, hence two
            // loops. An int followed by a string stands as Primitive, String, Int32.
            for (MemberType& type : layout->memberTypes) type.binary = m_Bytes.Take<BinaryType>();
            for (MemberType& type : layout->memberTypes) TakeTypeDetails(type);
        } else {
            SupplyTypes(*layout);
        }
        // Only the classes that are not system ones end with a library id.
        if (record == ClassWithMembersAndTypes || record == ClassWithMembers) TakeInt();
        return layout;
    }

    /// A class that is written without its members' types can only be read by one who knows them.
    void SupplyTypes(Layout& layout) const {
        // The value in the sample decides: a member that holds a number or a bool there is read as
        // that primitive. The others stay Object, which works for them because their slots begin
        // with a record type. A member that the sample lacks makes At throw.
        const auto known = std::ranges::find(m_KnownClasses, layout.name, &Record::className);
        if (known == m_KnownClasses.end()) throw DataError(fmt::format("the types of {} are unknown", layout.name));
        for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
            if (const auto primitive = PrimitiveTypeOf(known->At(layout.memberNames[i]))) {
                layout.memberTypes[i] = {BinaryType::Primitive, *primitive};
            }
        }
    }

    /// `typeAt` gives the declared type of each.
    template <class TypeAt>
    std::vector<Slot> TakeSlots(std::size_t count, TypeAt typeAt, int depth) {
        Spend(count);
        std::vector<Slot> slots;
        while (slots.size() < count) {
            // A primitive stands as its bare value, with no record type before it, so the declared
            // type must be known before anything is taken.
            if (const MemberType& type = typeAt(slots.size()); type.binary == BinaryType::Primitive) {
                slots.push_back({TakePrimitive(type.primitive)});
                continue;
            }
            const RecordType record = TakeRecordType();
            if (record == RecordType::NullMultiple || record == RecordType::NullMultiple256) {
                const std::size_t run = record == RecordType::NullMultiple ? TakeCount() : m_Bytes.Take<std::uint8_t>();
                // One record may fill many slots. With 3 of 5 filled, a run of 2 is taken and a
                // run of 3 throws; without this check the slots could outnumber the layout's
                // members.
                if (run > count - slots.size()) throw DataError("a run of nulls is too long");
                // The new slots hold Null, the first alternative of Item.
                slots.resize(slots.size() + run);
            } else {
                slots.push_back(TakeSlot(record, depth));
            }
        }
        return slots;
    }

    // An object that stands in place is filed under its id like the others, and the slot keeps
    // only the id, so Build treats it the same as a reference.
    Slot TakeSlot(RecordType record, int depth) {
        if (record == RecordType::Null) return {};
        if (record == RecordType::MemberPrimitiveTyped) return {TakePrimitive(m_Bytes.Take<PrimitiveType>())};
        return {.reference = record == RecordType::MemberReference ? TakeInt() : TakeObject(record, depth + 1)};
    }

    Definition TakeRecord(RecordType record, std::int32_t id, int depth) {
        const std::shared_ptr<const Layout> layout = TakeLayout(record);
        // Must come before TakeSlots, since an object nested in this record may already reuse its
        // class by this id.
        m_Layouts.emplace(id, layout);
        SpendOnName(layout->name);
        for (const std::string& name : layout->memberNames) SpendOnName(name);
        const auto typeAt = [&](std::size_t index) -> const MemberType& { return layout->memberTypes[index]; };
        return {.layout = layout, .slots = TakeSlots(layout->memberTypes.size(), typeAt, depth)};
    }

    Definition TakeArray(RecordType record, int depth) {
        MemberType type;
        std::size_t length = 0;
        if (record == RecordType::BinaryArray) {
            const auto shape = m_Bytes.Take<ArrayShape>();
            if (shape > ArrayShape::RectangularOffset || TakeInt() != 1)
                throw DataError("an array is not a plain list");
            length = TakeCount();
            // The lower bound is dropped, so the items count from 0 in any case.
            if (shape >= ArrayShape::SingleOffset) TakeInt();
            type.binary = m_Bytes.Take<BinaryType>();
        } else {
            length = TakeCount();
            if (record == RecordType::ArraySinglePrimitive) type.binary = BinaryType::Primitive;
            if (record == RecordType::ArraySingleString) type.binary = BinaryType::String;
        }
        // Serves all four kinds of array: it takes the primitive's type byte, names the item type
        // of a string array, and takes nothing for plain objects.
        TakeTypeDetails(type);
        const auto typeAt = [&](std::size_t) -> const MemberType& { return type; };
        return {.itemType = type.name, .slots = TakeSlots(length, typeAt, depth)};
    }

    Definition TakeDefinition(RecordType record, std::int32_t id, int depth) {
        using enum RecordType;
        switch (record) {
            case String: return {.built = MakeString(TakeText())};
            case ClassWithId:
            case ClassWithMembers:
            case ClassWithMembersAndTypes:
            case SystemClassWithMembers:
            case SystemClassWithMembersAndTypes: return TakeRecord(record, id, depth);
            case BinaryArray:
            case ArraySingleObject:
            case ArraySinglePrimitive:
            case ArraySingleString: return TakeArray(record, depth);
            default: throw DataError(fmt::format("unexpected record of type {}", static_cast<int>(record)));
        }
    }

    /// Gives the object's id.
    std::int32_t TakeObject(RecordType record, int depth) {
        CheckDepth(depth);
        Spend(1);
        const std::int32_t id = TakeInt();
        // The definition is read in full before it is filed, so the objects nested in it enter the
        // map first. An id used twice throws, even when one object is nested in the other.
        if (!m_Objects.emplace(id, TakeDefinition(record, id, depth)).second) throw DataError("an id is used twice");
        return id;
    }

    // Builds what an object refers to before the object itself, since records and arrays are const
    // once made. The reference it returns stays valid because nothing is added to m_Objects during
    // this step.
    const Definition& Build(std::int32_t id, int depth) {
        const auto found = m_Objects.find(id);
        if (found == m_Objects.end()) throw DataError(fmt::format("there is no object {}", id));
        Definition& object = found->second;
        // A built object is not walked again, so its height stands for the levels below it: one of
        // height 60 met at depth 10 counts as 70 and throws. Otherwise shared objects could be
        // joined into a chain deeper than the limit.
        CheckDepth(depth + object.height);
        // An object referred to from several places is built once, and all of them share it.
        if (object.built) return object;

        std::vector<Item> items;
        for (const Slot& slot : object.slots) {
            // In a cycle the object is met again before it is built, so the calls go deeper until
            // CheckDepth throws.
            const Definition* target = slot.reference ? &Build(*slot.reference, depth + 1) : nullptr;
            items.push_back(target ? *target->built : slot.value);
            // A record with nothing but numbers has height 0, and one that holds a string has
            // height 1.
            if (target) object.height = std::max(object.height, target->height + 1);
        }
        if (!object.layout) {
            object.built = std::make_shared<const Array>(Array{object.itemType, std::move(items)});
            return object;
        }
        Record record{object.layout->name};
        for (std::size_t i = 0; i < items.size(); ++i) {
            record.members.push_back({object.layout->memberNames[i], std::move(items[i])});
        }
        object.built = std::make_shared<const Record>(std::move(record));
        return object;
    }

    ByteReader m_Bytes;
    // Not owned: the samples must outlive the Reader.
    std::span<const Record> m_KnownClasses;
    std::size_t m_Items = 0;
    // By the id of each record read so far, whether it described its class or reused one.
    std::map<std::int32_t, std::shared_ptr<const Layout>> m_Layouts;
    std::map<std::int32_t, Definition> m_Objects;
};

}  // namespace

const Item& Record::At(std::string_view name) const {
    // The first member of that name is taken if there are several.
    const auto found = std::ranges::find(members, name, &Member::name);
    if (found == members.end()) throw DataError(fmt::format("{} has no member {}", className, name));
    return found->value;
}

RecordPtr Read(std::string_view bytes, std::span<const Record> knownClasses) {
    // The Reader and its tables end here. The result lives on through its shared pointers, and its
    // texts are copies rather than views of `bytes`.
    return Reader(bytes, knownClasses).Read();
}

}  // namespace Platform::ObjectGraph
