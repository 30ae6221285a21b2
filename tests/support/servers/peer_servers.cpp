#include "tests/support/servers/peer_servers.h"

#include "platform/base/text/text.h"

namespace Testing {

using namespace Platform;

PeerServer::PeerServer(const std::string& script, const TestCertificate* certificate)
    : m_Process(certificate ? PythonCommand(script, {certificate->file(), certificate->keyFile()})
                            : PythonCommand(script)),
      m_Port(std::stoi(m_Process.ReadLine())) {}

std::vector<Json> PeerServer::seen() const {
    // The first line is the port, and the last is empty or not yet whole.
    const std::vector<std::string> lines = Text::Split(m_Process.output(), '\n');
    std::vector<Json> things;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) things.push_back(ParseJson(lines[i]));
    return things;
}

}  // namespace Testing
