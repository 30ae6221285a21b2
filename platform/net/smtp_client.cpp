#include "platform/net/smtp_client.h"

#include <algorithm>
#include <array>

#include <fmt/chrono.h>

#include "platform/base/core/run_local.h"
#include "platform/base/crypto.h"
#include "platform/base/maths/maths.h"
#include "platform/base/text/utf8.h"
#include "platform/base/time/clock.h"
#include "platform/net/transfer_thread.h"

namespace Platform {
namespace {

/// libcurl blocks while a server considers a mail, so mails do not share the thread of HTTP.
struct MailThread : TransferThread {};

constexpr const char* kNoEncryption = "The mail server offers no STARTTLS, and nothing goes to it unencrypted";

/// Plain words stand as they are; any other text becomes the encoded words of RFC 2047, each of whole characters.
std::string HeaderText(std::string_view text) {
    constexpr std::size_t kBytesPerWord = 36;
    const auto isPlain = [](char c) {
        return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    if (text.size() <= kBytesPerWord && std::ranges::all_of(text, isPlain)) return std::string(text);

    std::string words;
    while (!text.empty()) {
        std::string piece;
        while (!text.empty() && piece.size() < kBytesPerWord) Utf8::Append(piece, Utf8::Take(text));
        words += fmt::format("{}=?utf-8?B?{}?=", words.empty() ? "" : " ", Crypto::ToBase64(piece));
    }
    return words;
}

std::string HeaderDate(DateTime utc) {
    const auto seconds = static_cast<std::time_t>((utc - DateTime::UnixEpoch()).totalSeconds());
    return fmt::format("{:%a, %d %b %Y %H:%M:%S} +0000", fmt::gmtime(seconds));
}

}  // namespace

/// One mail on its way through libcurl.
class SmtpTransfer final : public CurlTransfer {
public:
    SmtpTransfer(SmtpClient client, MailMessage message, SmtpClient::Callback done)
        : m_Client(std::move(client)), m_Message(std::move(message)), m_Done(std::move(done)) {}

    using CurlTransfer::MarkCancelled;

    void Finish(CURLcode result) override {
        if (result == CURLE_OK) return CloseHandle();
        m_Result.cancelled = isCancelled();
        if (result == CURLE_USE_SSL_FAILED) return Fail(kNoEncryption);
        Fail(fmt::format("{}{}{}", curl_easy_strerror(result), m_Detail.front() ? ": " : "", m_Detail.data()));
    }

    void Fail(std::string error) override {
        m_Result.error = std::move(error);
        CloseHandle();
    }

    void Deliver() override { m_Done(m_Result); }

private:
    void Configure() override {
        Set(CURLOPT_ERRORBUFFER, m_Detail.data());
        SetServer();
        SetEnvelope();
        SetContent();
    }

    void SetServer() {
        if (m_Client.host.empty()) throw std::invalid_argument("No mail server is set");
        Set(CURLOPT_URL, fmt::format("smtp://{}:{}", OnOneLine(m_Client.host), m_Client.port).c_str());
        // A password never crosses a plain connection, whatever the switch says. CURLUSESSL_TRY would not do: where the
        // server offers no STARTTLS, it logs in all the same.
        const bool needsTls = m_Client.enableSsl || !m_Client.userName.empty();
        Set(CURLOPT_USE_SSL, static_cast<long>(needsTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(SaturatingCast(m_Client.timeout * 1000), 1));
        // The wait for the answer to QUIT, which follows even a time-out, is bound by this alone.
        Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(std::clamp(m_Client.timeout, 1.0, 3600.0)));
        // A kept connection would have to be taken leave of at quit.
        Set(CURLOPT_FORBID_REUSE, 1L);
        if (m_Client.userName.empty()) return;
        Set(CURLOPT_USERNAME, OnOneLine(m_Client.userName).c_str());
        Set(CURLOPT_PASSWORD, m_Client.password.c_str());
    }

    void SetEnvelope() {
        Set(CURLOPT_MAIL_FROM, OnOneLine(m_Message.from).c_str());
        m_Receivers.Add(m_Message.to);
        Set(CURLOPT_MAIL_RCPT, m_Receivers.get());

        m_Headers.Add("Date: " + HeaderDate(Clock::utcNow()));
        m_Headers.Add(fmt::format("From: {} <{}>", HeaderText(OnOneLine(m_Message.displayName)), m_Message.from));
        m_Headers.Add(fmt::format("To: <{}>", m_Message.to));
        m_Headers.Add("Subject: " + HeaderText(OnOneLine(m_Message.subject)));
        Set(CURLOPT_HTTPHEADER, m_Headers.get());
    }

    void SetContent() {
        m_Parts.reset(curl_mime_init(handle()));
        Check(curl_mime_data(AddPart("text/plain; charset=utf-8"), m_Message.body.data(), m_Message.body.size()));
        for (const std::filesystem::path& file : m_Message.attachments) {
            curl_mimepart* part = AddPart(nullptr);
            const char* path = OnOneLine(file.native()).c_str();
            if (!std::filesystem::is_regular_file(file) || curl_mime_filedata(part, path) != CURLE_OK) {
                throw std::runtime_error("The attachment cannot be read: " + file.string());
            }
        }
        Set(CURLOPT_MIMEPOST, m_Parts.get());
    }

    /// Without a type, libcurl goes by the file's name.
    curl_mimepart* AddPart(const char* type) {
        curl_mimepart* part = curl_mime_addpart(m_Parts.get());
        Check(curl_mime_type(part, type));
        Check(curl_mime_encoder(part, "base64"));
        return part;
    }

    const SmtpClient m_Client;
    const MailMessage m_Message;
    const SmtpClient::Callback m_Done;

    Lines m_Receivers;
    Lines m_Headers;
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> m_Parts{nullptr, &curl_mime_free};
    std::array<char, CURL_ERROR_SIZE> m_Detail{};
    MailResult m_Result;
};

void MailTask::Cancel() {
    const std::shared_ptr<SmtpTransfer> transfer = m_Transfer.lock();
    if (!transfer) return;
    transfer->MarkCancelled();
    RunLocal<MailThread>().Wake();
}

MailTask SmtpClient::SendAsync(MailMessage message, Callback done) const {
    const auto transfer = std::make_shared<SmtpTransfer>(*this, std::move(message), std::move(done));
    RunLocal<MailThread>().Add(transfer);
    return MailTask(transfer);
}

}  // namespace Platform
