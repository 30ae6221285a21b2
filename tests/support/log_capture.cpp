#include "tests/support/log_capture.h"

#include <algorithm>
#include <iostream>

#include <gtest/gtest.h>

namespace Testing {

using namespace Platform;

LogCapture::LogCapture() {
    LogSink::SetEcho(false);
    LogSink::AddListener({this, &LogCapture::OnLine});
}

LogCapture::~LogCapture() {
    LogSink::RemoveListener({this, &LogCapture::OnLine});
    LogSink::SetEcho(true);
    if (!testing::Test::HasFailure()) return;
    for (const std::string& line : lines()) std::cout << "  log: " << line << '\n';
}

int LogCapture::Count(std::string_view text) const {
    const auto hasText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines(), hasText));
}

void LogCapture::Clear() {
    const std::lock_guard lock(m_Mutex);
    m_Lines.clear();
}

void LogCapture::OnLine(LogType type, std::string_view text) {
    const std::lock_guard lock(m_Mutex);
    m_Lines.emplace_back(type, text);
}

std::vector<std::string> LogCapture::From(LogType least) const {
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> texts;
    for (const auto& [type, text] : m_Lines) {
        if (type >= least) texts.push_back(text);
    }
    return texts;
}

}  // namespace Testing
