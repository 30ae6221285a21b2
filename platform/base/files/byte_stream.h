#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/values/json_fields.h"

namespace Platform {

/// Appends a number or a plain struct as it lies in memory.
template <class T>
void AppendBytes(std::string& bytes, const T& value) {
    static_assert(std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Takes bytes from the front of a buffer, and throws DataError rather than go past its end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_Rest(bytes) {}

    std::string_view Take(std::size_t count) {
        if (count > m_Rest.size()) throw DataError("the data ends too early");
        const std::string_view taken = m_Rest.substr(0, count);
        m_Rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Take() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

private:
    std::string_view m_Rest;
};

}  // namespace Platform
