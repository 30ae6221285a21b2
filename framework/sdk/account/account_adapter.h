#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/sdk/sdk_adapter.h"

namespace Torvik {

/// Who the installation is, and the transform of HTTP bodies. Raw bytes are held in strings; a system without the
/// transform gives nothing.
class IAccountAdapter : public virtual ISDKAdapter {
public:
    [[nodiscard]] virtual std::string GetOpenUdid() const = 0;
    [[nodiscard]] virtual int GetSystemVersion() const = 0;
    [[nodiscard]] virtual std::optional<std::string> Encrypt(std::string_view /*json*/) const { return std::nullopt; }
    [[nodiscard]] virtual std::optional<std::string> Decrypt(std::string_view /*data*/) const { return std::nullopt; }
};

/// Asks the host at every call, and lets its failures through.
class AndroidAccountAdapter final : public AbstractSDKAdapter, public IAccountAdapter {
public:
    [[nodiscard]] std::string GetOpenUdid() const override;
    [[nodiscard]] int GetSystemVersion() const override;
    /// Compresses first.
    [[nodiscard]] std::optional<std::string> Encrypt(std::string_view json) const override;
    [[nodiscard]] std::optional<std::string> Decrypt(std::string_view data) const override;
};

class DefauleAccountAdapter final : public AbstractSDKAdapter, public IAccountAdapter {
public:
    [[nodiscard]] std::string GetOpenUdid() const override;
    [[nodiscard]] int GetSystemVersion() const override { return 30; }
};

class IOSAccountAdapter final : public AbstractSDKAdapter, public IAccountAdapter {
public:
    [[nodiscard]] std::string GetOpenUdid() const override { return "openudid"; }
    [[nodiscard]] int GetSystemVersion() const override { return 0; }
};

}  // namespace Torvik
