#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/maths/maths.h"

namespace Platform {

/// What a tween changes, apart from when.
class Track {
public:
    virtual ~Track() = default;
    /// Reads the start value. Called once, when the tween's delay is over.
    virtual void Begin(bool relative) = 0;
    /// `progress` is eased, so it may leave 0 to 1.
    virtual void Apply(float progress) = 0;
};

/// Takes a number, a vector or a colour along a straight line.
template <class T, class Get, class Set>
class ValueTrack final : public Track {
public:
    ValueTrack(Get get, Set set, T end) : m_Get(std::move(get)), m_Set(std::move(set)), m_End(end) {}

    void Begin(bool relative) override {
        m_Start = m_Get();
        if constexpr (!std::is_same_v<T, Color>) {
            if (relative) m_End += m_Start;
        }
    }

    void Apply(float progress) override { m_Set(progress == 1 ? m_End : ValueAt(progress)); }

private:
    [[nodiscard]] T ValueAt(float progress) const {
        if constexpr (std::is_integral_v<T>) {
            return SaturatingCast<T>(std::round(Lerp<double>(m_Start, m_End, progress)));
        } else {
            return Lerp(m_Start, m_End, progress);
        }
    }

    Get m_Get;
    Set m_Set;
    T m_Start{};
    T m_End;
};

/// Room for one track of any class, so that starting a tween allocates nothing.
class TrackSlot {
public:
    template <class T, class... Arguments>
    void Emplace(Arguments&&... arguments) {
        static_assert(sizeof(T) <= sizeof(m_Room), "A tween's getter and setter capture too much");
        m_Track.reset();
        m_Track.reset(new (m_Room) T(std::forward<Arguments>(arguments)...));
    }
    void Reset() { m_Track.reset(); }
    [[nodiscard]] Track* get() const { return m_Track.get(); }

private:
    struct DestroyInPlace {
        void operator()(Track* track) const { std::destroy_at(track); }
    };

    alignas(std::max_align_t) std::byte m_Room[192];
    std::unique_ptr<Track, DestroyInPlace> m_Track;
};

}  // namespace Platform
