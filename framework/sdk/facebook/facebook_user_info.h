#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Torvik {

/// A player on a social network.
struct UserInfoBase {
    virtual ~UserInfoBase() = default;

    /// -1 while no score is known.
    int gameSocre = -1;
    /// The place in the ranking, from 1; 0 until ranked.
    int rank = 0;
    std::string userID;
    std::string userName;
};

struct FacebookUserInfo final : UserInfoBase {};

/// The Facebook users met so far, the player among them, and the ranking of those with a score.
class FacebookUserInfoMgr {
public:
    /// The signed-in player's id; empty without a sign-in.
    [[nodiscard]] static std::string userID();

    [[nodiscard]] FacebookUserInfo* GetSelfUserBase() const { return GetUserBase(userID()); }
    /// Null when unknown.
    [[nodiscard]] FacebookUserInfo* GetUserBase(std::string_view userID) const;
    /// With `createForce`, an unknown user is added without a score.
    FacebookUserInfo* GetUserBase(std::string_view userID, bool createForce);

    [[nodiscard]] const std::vector<FacebookUserInfo*>& allUserInfoList() const { return m_AllUserInfoList; }
    /// Highest score first.
    [[nodiscard]] const std::vector<FacebookUserInfo*>& gamerUserInfoList() const { return m_GamerUserInfoList; }

    /// Forgets every user, and the ranking with them.
    void ClearAllData();
    /// Ranks every user with a score of 0 or more.
    void RebuildGamerUserInfoList();
    /// Orders the ranking anew and numbers it from 1.
    void SortGamerUserInfo();
    /// Highest first.
    static int SortComparor(const UserInfoBase& a, const UserInfoBase& b) { return b.gameSocre - a.gameSocre; }
    /// The ranked user with the lowest score above `score`; null if nobody is above it.
    [[nodiscard]] FacebookUserInfo* GetNextUserInfoBeyondScore(int score) const;

private:
    std::map<std::string, std::unique_ptr<FacebookUserInfo>, std::less<>> m_UserInfoDic;
    std::vector<FacebookUserInfo*> m_AllUserInfoList;
    std::vector<FacebookUserInfo*> m_GamerUserInfoList;
};

}  // namespace Torvik
