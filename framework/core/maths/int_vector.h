#pragma once

#include <cstdint>

namespace Torvik {

/// The operations that Vector2Int and Vector3Int share. Arithmetic wraps; division truncates, and gives 0 for a
/// divisor of 0.
template <class Vector, int Size>
struct IntVector {
    static constexpr Vector zero() { return {}; }

    /// 0 for an index that it does not have.
    constexpr int operator[](int index) const {
        return index >= 0 && index < Size ? static_cast<const Vector&>(*this).*Vector::kAxes[index] : 0;
    }

    /// Does nothing for an index that it does not have.
    constexpr void SetAt(int index, int value) {
        if (index >= 0 && index < Size) static_cast<Vector&>(*this).*Vector::kAxes[index] = value;
    }

    friend constexpr Vector operator+(Vector a, Vector b) {
        return Build([&](int i) { return std::int64_t{a[i]} + b[i]; });
    }
    friend constexpr Vector operator*(Vector a, int d) {
        return Build([&](int i) { return std::int64_t{a[i]} * d; });
    }
    friend constexpr Vector operator/(Vector a, int d) {
        return Build([&](int i) { return d == 0 ? 0 : std::int64_t{a[i]} / d; });
    }
    friend constexpr Vector operator*(int d, Vector a) { return a * d; }
    friend constexpr Vector operator-(Vector a) { return a * -1; }
    friend constexpr Vector operator-(Vector a, Vector b) { return a + -b; }
    bool operator==(const IntVector&) const = default;

private:
    template <class Axis>
    static constexpr Vector Build(Axis axis) {
        Vector result;
        for (int i = 0; i < Size; ++i) result.SetAt(i, static_cast<int>(axis(i)));
        return result;
    }
};

struct Vector2Int : IntVector<Vector2Int, 2> {
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int newX, int newY) : x(newX), y(newY) {}

    constexpr void Set(int newX, int newY) { *this = {newX, newY}; }
    bool operator==(const Vector2Int&) const = default;

    int x = 0;
    int y = 0;
    static constexpr int Vector2Int::*kAxes[] = {&Vector2Int::x, &Vector2Int::y};
};

struct Vector3Int : IntVector<Vector3Int, 3> {
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int newX, int newY, int newZ) : x(newX), y(newY), z(newZ) {}

    constexpr void Set(int newX, int newY, int newZ) { *this = {newX, newY, newZ}; }
    bool operator==(const Vector3Int&) const = default;

    int x = 0;
    int y = 0;
    int z = 0;
    static constexpr int Vector3Int::*kAxes[] = {&Vector3Int::x, &Vector3Int::y, &Vector3Int::z};
};

}  // namespace Torvik
