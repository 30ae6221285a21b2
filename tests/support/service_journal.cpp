/*
 * Reads back the service calls that a run has written as lines of JSON. RecordedCalls flushes the
 * journal of this process, reads the file through ReadJournal and keeps the arguments of the
 * matching calls in file order.
 */
#include "tests/support/service_journal.h"

#include "platform/base/files/files.h"
#include "platform/base/text/text.h"
#include "platform/host/host.h"
#include "platform/host/journal.h"

namespace Testing {

using namespace Platform;

std::vector<Json> ReadJournal(const std::filesystem::path& dataFolder) {
    // A missing file counts as empty. If there is no newline at all, rfind gives npos, and npos +
    // 1 wraps to 0, so the loop below sees no text.
    const std::string text = ReadFile(dataFolder / "services.jsonl").value_or("");
    std::vector<Json> lines;
    // Another process may be in the middle of the last line.
    for (const std::string& line : Text::Split(text.substr(0, text.rfind('\n') + 1), '\n', Text::EmptyPieces::Drop)) {
        lines.push_back(ParseJson(line));
    }
    return lines;
}

std::vector<Json> RecordedCalls(std::string_view service, std::string_view call) {
    // Without this, calls still held in memory would be missing from the file.
    Journal::Flush();
    std::vector<Json> calls;
    for (const Json& line : ReadJournal(Host::dataFolder())) {
        if (line.at("service") == service && line.at("call") == call) calls.push_back(line.at("args"));
    }
    return calls;
}

}  // namespace Testing
