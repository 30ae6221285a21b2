#include "game/panels/start/logo_panel.h"

namespace Meridel::Game {
namespace {

constexpr double kSecondsBeforeTips = 20;

}  // namespace

void LogoPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_ShowTime", m_ShowTime)("m_ObjTips", m_ObjTips);
}

void LogoPanel::OnPanelOpen(const Args& args) {
    if (!args.empty()) m_Listener = args[0].TryAs<Action>().value_or(nullptr);
    m_ObjTips->SetActive(false);
    m_TimeID.Replace(Timer::S().Post2Really({this, &LogoPanel::OnTimeReach}, m_ShowTime));
}

void LogoPanel::OnTimeReach(int) {
    // Before the listener, which may close the panel and so cancel it.
    m_TimeID.Replace(Timer::S().Post2Really({this, &LogoPanel::ShowTips}, kSecondsBeforeTips));
    std::exchange(m_Listener, nullptr)();
}

}  // namespace Meridel::Game
