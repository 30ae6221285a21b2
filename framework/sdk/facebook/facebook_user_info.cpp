/*
 * Keeps one record per Facebook user and ranks the users who have a score. The map owns the
 * records, while the list of all users and the ranking hold bare pointers into it, so those
 * pointers end with ClearAllData. A changed score moves nobody until the ranking is rebuilt or
 * sorted again.
 */
#include "framework/sdk/facebook/facebook_user_info.h"

#include <algorithm>
#include <ranges>

#include "platform/vendors/facebook/facebook.h"

namespace Torvik {

std::string FacebookUserInfoMgr::userID() {
    const std::optional<Platform::FB::AccessToken> token = Platform::FB::CurrentAccessToken();
    return token ? token->userId : std::string();
}

FacebookUserInfo* FacebookUserInfoMgr::GetUserBase(std::string_view userID) const {
    const auto found = m_UserInfoDic.find(userID);
    return found == m_UserInfoDic.end() ? nullptr : found->second.get();
}

FacebookUserInfo* FacebookUserInfoMgr::GetUserBase(std::string_view userID, bool createForce) {
    if (FacebookUserInfo* known = std::as_const(*this).GetUserBase(userID)) return known;
    if (!createForce) return nullptr;
    auto created = std::make_unique<FacebookUserInfo>();
    created->userID = userID;
    // Taken before the move, which leaves created empty.
    FacebookUserInfo* user = created.get();
    m_UserInfoDic.emplace(userID, std::move(created));
    m_AllUserInfoList.push_back(user);
    return user;
}

void FacebookUserInfoMgr::ClearAllData() {
    // The ranking points into the records, so it goes with them.
    m_GamerUserInfoList.clear();
    m_AllUserInfoList.clear();
    m_UserInfoDic.clear();
}

void FacebookUserInfoMgr::RebuildGamerUserInfoList() {
    m_GamerUserInfoList.clear();
    // Runs from the newest record to the oldest. The sort is stable, so of two users with 50
    // points the one added later ranks first.
    for (FacebookUserInfo* user : m_AllUserInfoList | std::views::reverse) {
        if (user->gameSocre >= 0) m_GamerUserInfoList.push_back(user);
    }
    SortGamerUserInfo();
}

void FacebookUserInfoMgr::SortGamerUserInfo() {
    std::ranges::stable_sort(m_GamerUserInfoList, [](const FacebookUserInfo* a, const FacebookUserInfo* b) {
        return SortComparor(*a, *b) < 0;
    });
    for (std::size_t place = 0; place < m_GamerUserInfoList.size(); ++place) {
        m_GamerUserInfoList[place]->rank = static_cast<int>(place) + 1;
    }
}

FacebookUserInfo* FacebookUserInfoMgr::GetNextUserInfoBeyondScore(int score) const {
    // Climbs from the lowest place, so the first hit is the nearest score above. With 90, 70 and
    // 50 ranked, 60 finds the 70, and so does 50, as an equal score does not count.
    for (FacebookUserInfo* user : m_GamerUserInfoList | std::views::reverse) {
        if (user->gameSocre > score) return user;
    }
    return nullptr;
}

}  // namespace Torvik
