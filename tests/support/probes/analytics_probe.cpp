#include "tests/support/probes/analytics_probe.h"

#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "platform/base/text/format.h"

namespace Testing::AnalyticsProbe {
namespace {

using namespace Torvik;

struct Notes {
    std::vector<std::string> lines;
};

std::vector<std::string>& notes() {
    return RunLocal<Notes>().lines;
}

class Ordinary final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
    [[nodiscard]] std::string_view Platform() const override { return "probe"; }
    void CustomEvent(std::string_view event, const Value& label) override {
        notes().push_back(Format(label.isNull() ? "{0}" : "{0}/{1}", event, label));
    }
    void Pay(double cash, double coin) override { notes().push_back(Format("Pay/{0}/{1}", cash, coin)); }
};

class Attribution final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
    [[nodiscard]] std::string_view Platform() const override { return kAttributionPlatform; }
    void CustomEvent(std::string_view, const Value&) override { notes().back() += '+'; }
};

}  // namespace

void Install() {
    SDKAdapterRegistry() = {};
    SDKAdapterRegistry().Add<Ordinary>(ThinkingDataConfig().adapterClassName());
    SDKAdapterRegistry().Add<Attribution>(AppsflyerConfig().adapterClassName());
    DataAnalysisMgr::S().InitSupplement();
}

std::vector<std::string> Take() {
    return std::exchange(notes(), {});
}

}  // namespace Testing::AnalyticsProbe
