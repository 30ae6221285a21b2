#pragma once

#include <map>
#include <string>

#include "framework/core/singleton/singleton.h"

namespace Torvik {

class UtilityMgr final : public TSingleton<UtilityMgr> {
public:
    /// Adds the languages that ratioDic lacks.
    void InitCountryRatio();
    /// What an ad is worth in the device's language; 0.1 in one that is not listed.
    float getRatio();
    void Vibrate() const;

    void OnSingletonInit() override { InitCountryRatio(); }

    /// By the name of a system language.
    std::map<std::string, float> ratioDic;
};

}  // namespace Torvik
