#pragma once

#include <memory>

#include "framework/core/singleton/singleton.h"
#include "framework/sdk/account/account_adapter.h"

namespace Torvik {

/// Forwards to the system's adapter. Before Init it logs an error and gives an empty result.
class AccountMgr final : public TSingleton<AccountMgr>, public IAccountAdapter {
public:
    void Init() { m_Adapter = std::make_unique<AndroidAccountAdapter>(); }

    [[nodiscard]] std::string GetOpenUdid() const override { return HasAdapter() ? m_Adapter->GetOpenUdid() : ""; }
    [[nodiscard]] int GetSystemVersion() const override { return HasAdapter() ? m_Adapter->GetSystemVersion() : 0; }
    [[nodiscard]] std::optional<std::string> Encrypt(std::string_view json) const override {
        return HasAdapter() ? m_Adapter->Encrypt(json) : std::nullopt;
    }
    [[nodiscard]] std::optional<std::string> Decrypt(std::string_view data) const override {
        return HasAdapter() ? m_Adapter->Decrypt(data) : std::nullopt;
    }

    // The manager is no adapter of its own.
    [[nodiscard]] int GetPriorityScore() const override { throw NotImplementedError("GetPriorityScore"); }
    bool InitWithConfig(const SDKConfig&, const SDKAdapterConfig*) override {
        throw NotImplementedError("InitWithConfig");
    }

private:
    /// Logs the error if not.
    [[nodiscard]] bool HasAdapter() const;

    std::unique_ptr<IAccountAdapter> m_Adapter;
};

}  // namespace Torvik
