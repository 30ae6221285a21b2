#pragma once

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/base/values/value.h"

namespace Torvik::CustomExtensions {

/// Draws from a source of its own, and leaves RandomHelper's sequence alone.
template <class T>
void ShuffleList(std::vector<T>& list) {
    std::ranges::shuffle(list, std::minstd_rand(std::random_device()()));
}

/// The items in a random order; `inputList` is left empty.
template <class T>
std::vector<T> GetRandomList(std::vector<T>& inputList) {
    ShuffleList(inputList);
    return std::exchange(inputList, {});
}

/// Throws std::out_of_range.
template <class T>
std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
    if (index < 0 || length < 0 || length > std::ssize(data) - index)
        throw std::out_of_range("No such part of the list");
    return std::vector<T>(data.begin() + index, data.begin() + index + length);
}

template <class T>
std::string ToStr(const std::vector<T>& list) {
    std::string text = "List ToString:";
    for (const T& item : list) text += Value(item).ToText();
    return text;
}

/// False if the list has the value already.
template <class T>
bool AddNoRepeat(std::vector<T>& list, const std::type_identity_t<T>& value) {
    if (std::ranges::find(list, value) != list.end()) return false;
    list.push_back(value);
    return true;
}

/// False if the list had any of the values already.
template <class T>
bool AddRangeNoRepeat(std::vector<T>& list, const std::vector<T>& valueList) {
    bool allWereNew = true;
    for (const T& value : valueList) allWereNew &= AddNoRepeat(list, value);
    return allWereNew;
}

/// Removes every occurrence of each value.
template <class T>
void RemoveListRange(std::vector<T>& list, std::vector<T> valueList) {
    for (const T& value : valueList) std::erase(list, value);
}

/// True if it replaced an entry.
template <class Map>
bool AddAndCover(Map& dict, const typename Map::key_type& key, typename Map::mapped_type value) {
    return !dict.insert_or_assign(key, std::move(value)).second;
}

/// The empty value for a key that is missing.
template <class Map>
typename Map::mapped_type GetValue(const Map& dict, const typename Map::key_type& key) {
    const auto found = dict.find(key);
    return found == dict.end() ? typename Map::mapped_type() : found->second;
}

template <class Map>
typename Map::mapped_type TryGetValue(const Map& dict, const typename Map::key_type& key) {
    return GetValue(dict, key);
}

/// The last key that has the value, or the empty key.
template <class Map>
typename Map::key_type GetKey(const Map& dict, const typename Map::mapped_type& value) {
    typename Map::key_type last{};
    for (const auto& [key, each] : dict) {
        if (each == value) last = key;
    }
    return last;
}

}  // namespace Torvik::CustomExtensions
