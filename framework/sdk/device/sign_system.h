#pragma once

#include <optional>
#include <string>

#include "framework/core/singleton/singleton.h"

namespace Torvik {

/// The daily sign-in, kept in the preferences.
class SignSystem final : public TSingleton<SignSystem> {
public:
    /// A track of slots from 0, one for each day in a row. A missed day or a full track starts it again. A start counts
    /// as that day's record: slot 0 is on offer until the next Load, and slot 1 on the next day.
    class SignState {
    public:
        SignState(const std::string& name, int maxSignIndex);

        [[nodiscard]] bool isSignAble() const { return m_SignAbleIndex >= 0; }
        /// -1 for none.
        [[nodiscard]] int lastSignIndex() const { return m_LastSignIndex; }
        /// -1 for none.
        [[nodiscard]] int signAbleIndex() const { return m_SignAbleIndex; }
        [[nodiscard]] int maxSignIndex() const { return m_MaxSignIndex; }

        void Check() { Load(); }
        /// False if no slot is on offer.
        bool Sign();
        void Reset();
        /// Gives up today's slot without breaking the row.
        void Reset2NextSignDay();
        void Save() const;
        void Load();

    private:
        void StampToday() const;

        std::string m_LastSignDayIndexKey;
        std::string m_LastSignDayKey;
        int m_LastSignIndex = -1;
        int m_MaxSignIndex;
        int m_SignAbleIndex = -1;
    };

    /// From here on each new day checks the week and sends OnSignStateChange.
    void InitSignSystem();
    /// Slots 0 to 6.
    SignState& weekSignState();

private:
    void OnPassDayEvent();

    std::optional<SignState> m_WeekSignState;
};

}  // namespace Torvik
