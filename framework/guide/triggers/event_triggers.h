#pragma once

#include "framework/guide/script/guide_names.h"
#include "framework/guide/script/trigger.h"

namespace Torvik {

/// Always ready.
class EmptyTrigger final : public AbstractTrigger {
public:
    [[nodiscard]] bool isReady() const override { return true; }

private:
    void OnStart() override { Report(); }
};

/// Ready once it has heard its event while it was started.
class HeardEventTrigger : public AbstractTrigger {
public:
    [[nodiscard]] bool isReady() const override { return m_IsReady; }

protected:
    enum class Memory {
        /// It stays ready across stops, and reports every event.
        ForGood,
        /// Each start forgets the event, and only the first one after it is reported.
        UntilRestart,
    };

    explicit HeardEventTrigger(EnumValue eventID, Memory memory = Memory::ForGood)
        : m_EventID(eventID), m_Memory(memory) {}

    void setEventID(EnumValue eventID) { m_EventID = eventID; }

private:
    void OnStart() override {
        if (m_Memory == Memory::UntilRestart) m_IsReady = false;
        Listen(m_EventID, {this, &HeardEventTrigger::OnEventListener});
    }

    void OnEventListener() {
        if (!std::exchange(m_IsReady, true) || m_Memory == Memory::ForGood) Report();
    }

    EnumValue m_EventID;
    Memory m_Memory;
    bool m_IsReady = false;
};

/// Parameters: the full name of an enum of events, and the name of a member.
class EventTrigger final : public HeardEventTrigger {
public:
    EventTrigger() : HeardEventTrigger(-1) {}

    [[nodiscard]] std::size_t requiredParamCount() const override { return 2; }
    void SetParam(const Args& param) override { setEventID(GuideNames::S().ResolveEnum(param[0], param[1])); }
};

}  // namespace Torvik
