#pragma once

#include <string>
#include <vector>

#include "framework/ads/ads_mgr.h"
#include "tests/support/fixtures/ui_test.h"
#include "tests/support/service_journal.h"

namespace Testing {

/// The services and the ads as the game starts them, with an analytics adapter that notes all that the hub sends.
/// An ad is watched for one second.
class AdsTest : public UITest {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override;

    /// Starts the services, without the table, and waits for their answers.
    void StartServices();
    /// Reads the shipped table, or else these rows, and tells the manager.
    static void ReadTable(std::string_view rows = {});
    /// Both, with the units loaded.
    void StartAds(std::string_view rows = {});
    static std::string AdTable(std::string_view rows);

    static Torvik::AdsMgr& ads() { return Torvik::AdsMgr::S(); }
    static void Script(std::string_view json);
    /// Runs until an ad that was just asked for is over and the next one is loaded.
    void WatchAd() { RunSeconds(1.5); }

    // Callbacks that note themselves in the trace.
    static Torvik::OnAdShown OnShown(const std::string& name = "shown");
    static Platform::Action OnFailed();

    /// What happened since the last call, in order: the hub's events by name with their label ("event/label"), and
    /// "firebase:event", "bus:event/argument", "callback:name" and "sdk:Call/unit". With `part`, those that contain it.
    Texts TakeTrace(std::string_view part = {});
    /// The parameters of the last such event of the trace, as JSON.
    [[nodiscard]] std::string ParametersOf(std::string_view event) const;
    /// The toasts on the screen, which are then left to fade.
    Texts TakeToasts();

private:
    std::size_t m_LinesTaken = 0;
};

}  // namespace Testing
