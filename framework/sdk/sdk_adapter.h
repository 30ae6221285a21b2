#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/sdk/config/sdk_config.h"
#include "platform/base/core/factory.h"

namespace Torvik {

/// An operation of a contract that this class does not offer.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(std::string_view operation)
        : std::logic_error(std::string(operation) + " is not implemented.") {}
};

/// What a manager needs of the adapter of any outside SDK. The contracts of each kind derive from it virtually.
class ISDKAdapter {
public:
    virtual ~ISDKAdapter() = default;

    [[nodiscard]] virtual int GetPriorityScore() const = 0;
    /// True keeps the adapter. `adapterConfig` is null for an SDK that has no record, and outlives the adapter.
    virtual bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) = 0;
};

/// An adapter that keeps its record.
class AbstractSDKAdapter : public virtual ISDKAdapter {
public:
    [[nodiscard]] int GetPriorityScore() const override { return m_AdapterConfig ? m_AdapterConfig->priority : 0; }

    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override {
        m_AdapterConfig = adapterConfig;
        return DoAdapterInit(config, adapterConfig);
    }

protected:
    virtual bool DoAdapterInit(const SDKConfig&, const SDKAdapterConfig*) { return true; }

private:
    const SDKAdapterConfig* m_AdapterConfig = nullptr;
};

/// A copy of an adapter's record; one with the defaults if there is none of that class.
template <class Record>
Record RecordAs(const SDKAdapterConfig* adapterConfig) {
    const auto* record = dynamic_cast<const Record*>(adapterConfig);
    return record ? *record : Record();
}

/// The adapters that records may name, by full class name. It starts with the list in classes.cpp.
Factory<ISDKAdapter>& SDKAdapterRegistry();

/// CreateHandler makes the adapters of the registry.
inline Factory<ISDKAdapter>& HandlerClasses(const ISDKAdapter* /*kind*/) {
    return SDKAdapterRegistry();
}

}  // namespace Torvik
