#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace Testing {

/// The bytes of a mono WAV file that holds a sine at half of full scale.
inline std::string ToneFile(double seconds, double hertz = 440) {
    constexpr int kRate = 22050;
    const int samples = static_cast<int>(seconds * kRate);
    const auto number = [](int value, std::size_t size) { return std::string(reinterpret_cast<char*>(&value), size); };
    std::string file = "RIFF" + number(36 + 2 * samples, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) +
                       number(kRate, 4) + number(2 * kRate, 4) + number(2, 2) + number(16, 2) + "data" +
                       number(2 * samples, 4);
    for (int i = 0; i < samples; ++i) {
        file += number(static_cast<int>(16384 * std::sin(2 * std::numbers::pi * hertz * i / kRate)), 2);
    }
    return file;
}

}  // namespace Testing
