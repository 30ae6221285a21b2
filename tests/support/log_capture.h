#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/base/diagnostics/log_sink.h"

namespace Testing {

/// Collects the log for as long as it lives, and prints it if the test has failed.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    [[nodiscard]] std::vector<std::string> lines() const { return From(Platform::LogType::Info); }
    /// Errors and exceptions.
    [[nodiscard]] std::vector<std::string> errors() const { return From(Platform::LogType::Error); }
    /// How many lines contain `text`.
    [[nodiscard]] int Count(std::string_view text) const;
    [[nodiscard]] bool Has(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    void OnLine(Platform::LogType type, std::string_view text);
    [[nodiscard]] std::vector<std::string> From(Platform::LogType least) const;

    mutable std::mutex m_Mutex;
    std::vector<std::pair<Platform::LogType, std::string>> m_Lines;
};

}  // namespace Testing
