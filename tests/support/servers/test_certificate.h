#pragma once

#include <filesystem>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace Testing {

/// A fresh self-signed certificate. Its file also serves a client as the one authority to trust.
class TestCertificate {
public:
    explicit TestCertificate(const std::string& names = "IP:127.0.0.1,DNS:localhost") {
        RunProgram({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                    "-days", "2", "-subj", "/CN=test", "-addext", "subjectAltName=" + names, "-keyout", keyFile(),
                    "-out", file()});
    }

    [[nodiscard]] std::filesystem::path file() const { return m_Folder.path() / "certificate.pem"; }
    [[nodiscard]] std::filesystem::path keyFile() const { return m_Folder.path() / "key.pem"; }

private:
    TempFolder m_Folder;
};

}  // namespace Testing
