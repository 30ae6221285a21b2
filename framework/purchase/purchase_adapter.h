#pragma once

#include <string_view>

#include "framework/core/prelude.h"
#include "platform/host/runtime_platform.h"

namespace Torvik {

/// The place for a channel that sells without the store. Neither system needs one.
class PurchaseAdapter {
public:
    virtual ~PurchaseAdapter() = default;

    [[nodiscard]] virtual bool IsPurchaseReady() const { return true; }
    [[nodiscard]] virtual bool IsSupportPurchase() const { return true; }
    virtual void InitPurchaseInfo(std::string_view /*keyJson*/) {}
    virtual void DoPurchase(std::string_view /*key*/) {}
};

class PurchaseAdapterAndroid final : public PurchaseAdapter {};
class PurchaseAdapterIOS final : public PurchaseAdapter {};

namespace PurchaseDefine {

/// Apple's systems demand one.
inline bool NeedRestoreButton() {
    return Host::runtimePlatform() != RuntimePlatform::Android;
}

}  // namespace PurchaseDefine
}  // namespace Torvik
