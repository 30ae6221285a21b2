#pragma once

#include "framework/core/event/event_system.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/sdk/sdk_mgr.h"
#include "platform/host/prefs.h"
#include "platform/host/stand_in.h"
#include "tests/framework/sdk/journal_reader.h"
#include "tests/support/fixtures/engine_test.h"

namespace Testing {

/// The outside services without the game around them.
class ServicesTest : public EngineTest {
protected:
    static Torvik::DataAnalysisMgr& hub() { return Torvik::DataAnalysisMgr::S(); }

    /// Starts them under that script, and runs until the shipped delays are over.
    void StartServices(std::string_view script = "{}") {
        Platform::StandIns::ApplyScript(script);
        Torvik::SDKMgr::S().Init();
        RunSeconds(2);
    }

    /// Adds the event's name to m_Heard at each sending, with its arguments if any.
    void Listen(Torvik::SDKEventID event) {
        Torvik::EventSystem::S().Register(event, [this, event](int, const Platform::Args& args) {
            m_Heard.push_back(Platform::EnumName(event) + (args.empty() ? "" : args.ToText()));
        });
    }

    JournalReader m_Journal;
    Texts m_Heard;
};

}  // namespace Testing
