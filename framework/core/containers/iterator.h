#pragma once

#include <memory>

namespace Torvik {

/// Good until its container is changed.
template <class T>
class Iterator {
public:
    virtual ~Iterator() = default;

    [[nodiscard]] virtual bool HasNext() const = 0;
    /// The empty value of T once there is nothing left.
    virtual T Next() = 0;
};

template <class T>
class Iteratable {
public:
    virtual ~Iteratable() = default;

    [[nodiscard]] virtual std::unique_ptr<Torvik::Iterator<T>> Iterator() const = 0;
};

}  // namespace Torvik
