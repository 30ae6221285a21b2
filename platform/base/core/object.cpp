#include "platform/base/core/object.h"

#include <deque>
#include <mutex>
#include <vector>

namespace Platform {
namespace {

/// A slot holds the number of the object that lives in it. Slots are reused and never freed, so a stale id can
/// always be checked.
struct SlotTable {
    std::mutex mutex;
    std::deque<std::atomic<std::uint64_t>> slots;
    std::vector<std::atomic<std::uint64_t>*> vacant;
    std::uint64_t lastNumber = 0;
};

SlotTable& Slots() {
    // Never destroyed: objects with static storage may outlive any other static.
    static auto& table = *new SlotTable;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Slots();
    const std::lock_guard lock(table.mutex);
    if (table.vacant.empty()) table.vacant.push_back(&table.slots.emplace_back());
    m_ObjectId.m_Slot = table.vacant.back();
    table.vacant.pop_back();
    m_ObjectId.m_Number = ++table.lastNumber;
    m_ObjectId.m_Slot->store(m_ObjectId.m_Number, std::memory_order_relaxed);
}

Object::~Object() {
    Expire();
    SlotTable& table = Slots();
    const std::lock_guard lock(table.mutex);
    table.vacant.push_back(m_ObjectId.m_Slot);
}

void Object::Expire() {
    m_ObjectId.m_Slot->store(0, std::memory_order_relaxed);
}

NullReference::NullReference() : std::logic_error("A reference to a missing or destroyed object was used") {}

void ThrowNullReference() {
    throw NullReference();
}

}  // namespace Platform
