#include "tests/framework/ads/ads_fixture.h"

#include "framework/ads/connect_ads.h"
#include "framework/core/event/event_system.h"
#include "framework/sdk/analytics/data_analysis_adapter.h"
#include "framework/sdk/sdk_event_id.h"
#include "framework/sdk/sdk_mgr.h"
#include "framework/table/table_read_thread_work.h"
#include "platform/base/text/format.h"
#include "platform/engine/canvas/text/label.h"
#include "platform/host/journal.h"
#include "platform/host/stand_in.h"

namespace Testing {

using namespace Torvik;

namespace {

/// Notes go into the journal, where they stand in order with the calls of the stand-ins.
void Note(std::string_view text, const ValueMap& parameters = {}) {
    Journal::Append("note", text, parameters);
}

// Receives analytics events in place of a real service and notes them. An event with a label
// becomes "event/label", and one with an empty label is just "event".
class NotingAdapter final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    using IDataAnalysisAdapter::CustomEventDic;

    [[nodiscard]] std::string_view Platform() const override { return "notes"; }
    void CustomEvent(std::string_view event, const Value& label) override {
        Note(std::string(event) + (label.ToText().empty() ? "" : "/" + label.ToText()));
    }
    void CustomEventDic(std::string_view event, const ValueMap* dic) override { Note(event, *dic); }
};

// The text is what tests search and compare; the parameters are kept beside it as JSON text.
struct Step {
    std::string text;
    std::string parameters;
};

// Rebuilds the list from the journal's files each time, so the journal is flushed first. Notes
// keep their text, Firebase events become "firebase:" and the event's name, and calls to the two
// ad services become "sdk:call/unit", with the service's name where no unit is given. Lines of
// other services are dropped.
std::vector<Step> WholeTrace(const std::filesystem::path& dataFolder) {
    Journal::Flush();
    std::vector<Step> steps;
    for (const Json& line : ReadJournal(dataFolder)) {
        const std::string service = line["service"];
        const std::string call = line["call"];
        const Json& args = line["args"];
        if (service == "note") {
            steps.push_back({call, args.dump()});
        } else if (service == "firebase" && call == "LogEvent") {
            steps.push_back({"firebase:" + args.value("event", ""), args["parameters"].dump()});
        } else if (service == "max" || service == "tradplus") {
            steps.push_back({"sdk:" + call + "/" + args.value("unit", service), args.dump()});
        }
    }
    return steps;
}

}  // namespace

void AdsTest::SetUp() {
    UITest::SetUp();
    m_FrameRate = 20;
}

void AdsTest::StartServices() {
    Script(R"({"max": {"watchSeconds": 1}, "tradplus": {"watchSeconds": 1}})");
    // The hub asks for a class of this name, which the program does not have.
    SDKAdapterRegistry().Add<NotingAdapter>(FirebaseDataConfig().adapterClassName());
    for (const SDKEventID id : {SDKEventID::OnAdECPM, SDKEventID::OnInterAdECPM}) {
        // The first argument is part of the text, so a trace shows the value that was sent and not
        // just the event.
        EventSystem::S().Register(id, [id](int, const Args& args) { Note(Format("bus:{0}/{1}", id, args[0])); });
    }
    ConnectAdsToServices();
    SDKMgr::S().Init();
    RunSeconds(1);
}

void AdsTest::ReadTable(std::string_view rows) {
    // No rows means the table "ad_config" that the program reads itself; otherwise the given rows
    // replace it. Either way the ad data is set up again afterwards, since it has to follow the
    // new table.
    if (rows.empty()) {
        TableReadThreadWork::ReadSync(&TDAdConfigTable::Parse, "ad_config");
    } else {
        TDAdConfigTable::Parse(AdTable(rows));
    }
    ads().InitAllAdData();
}

void AdsTest::StartAds(std::string_view rows) {
    ReadTable(rows);
    StartServices();
    // The hub's own events of a cold start come late.
    RunSeconds(20);
    ads().SetInterCd(-1, -1, -1, -1);
}

std::string AdsTest::AdTable(std::string_view rows) {
    // Three header lines come before the rows: an empty one, the types and the names. Each row
    // needs five fields parted by tabs, in the order of the names.
    return "\t\t\t\t\nstring\tint\tint\tint\tstring\nAdInterface\tAdType\tPlatformType\tGroup\tUnitIDAndroid\n" +
           std::string(rows);
}

void AdsTest::Script(std::string_view json) {
    StandIns::ApplyScript(json);
}

OnAdShown AdsTest::OnShown(const std::string& name) {
    return [name](bool clicked) { Note("callback:" + name + (clicked ? "/clicked" : "")); };
}

Action AdsTest::OnFailed() {
    return [] { Note("callback:failed"); };
}

AdsTest::Texts AdsTest::TakeTrace(std::string_view part) {
    const std::vector<Step> steps = WholeTrace(dataFolder());
    Texts texts;
    // The count is moved to the end before filtering, so steps that do not contain the part are
    // used up too. If an earlier call saw 5 steps and there are now 8, only the last 3 are looked
    // at.
    for (const Step& step : std::span(steps).subspan(std::exchange(m_LinesTaken, steps.size()))) {
        if (step.text.find(part) != std::string::npos) texts.push_back(step.text);
    }
    return texts;
}

std::string AdsTest::ParametersOf(std::string_view event) const {
    const std::vector<Step> steps = WholeTrace(dataFolder());
    // Searches from the end, so the latest event of that name wins. It looks at the whole trace,
    // including what TakeTrace has already handed out.
    const auto found = std::ranges::find(steps.rbegin(), steps.rend(), event, &Step::text);
    return found == steps.rend() ? "not sent" : found->parameters;
}

AdsTest::Texts AdsTest::TakeToasts() {
    // Two frames are run before the panel is looked up, so that messages just asked for can
    // appear; without a panel the result is empty.
    RunFrames(2);
    Texts texts;
    if (const auto panel = ui().FindPanel(EngineUI::FloatMessagePanel)) {
        for (const Ref<Label>& label : panel->node().GetAllInChildren<Label>()) texts.push_back(label->text());
    }
    RunSeconds(3);
    return texts;
}

}  // namespace Testing
