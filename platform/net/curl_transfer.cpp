#include "platform/net/curl_transfer.h"

#include <cstdlib>

namespace Platform {
namespace {

/// This machine itself, and whatever the environment exempts.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string others = listed ? listed : "";
    return others == "*" ? others : "localhost,127.0.0.0/8,::1," + others;
}

}  // namespace

CURL* CurlTransfer::Start(const std::atomic<bool>& stopping) {
    m_Stopping = &stopping;
    m_Handle.reset(curl_easy_init());
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a transfer waits for its name look-up, which may take many seconds.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (!m_CaFile.empty()) Set(CURLOPT_CAINFO, m_CaFile.c_str());
    // The only way out of the places where libcurl blocks. It is asked once a second there.
    Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
    Set(CURLOPT_NOPROGRESS, 0L);
    Configure();
    return handle();
}

int CurlTransfer::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<CurlTransfer*>(self)->isCancelled() ? 1 : 0;
}

void CurlTransfer::Lines::Add(const std::string& line) {
    const char* text = OnOneLine(line).c_str();
    m_List.reset(curl_slist_append(m_List.release(), text));
}

const std::string& CurlTransfer::OnOneLine(const std::string& text) {
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        throw std::invalid_argument("The request has a control character in its address, method or headers");
    }
    return text;
}

void CurlTransfer::Check(CURLcode result) {
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
}

}  // namespace Platform
