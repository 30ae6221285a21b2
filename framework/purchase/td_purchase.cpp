/*
 * Finds table rows by the store key that GetConfigKey picks, and lists those keys as JSON text
 * that is built once and then kept.
 */
#include "framework/purchase/td_purchase.h"

#include <algorithm>

#include "platform/base/values/json_fields.h"

namespace Torvik {

const std::string& TDPurchaseTable::GetAllKeyJson() {
    struct AllKeys {
        std::string json;
    };
    std::string& json = RunLocal<AllKeys>().json;
    if (json.empty()) {
        std::vector<std::string> keys;
        for (const TDPurchase& row : dataList()) keys.push_back(GetConfigKey(row));
        json = ToJsonText(keys);
    }
    return json;
}

const TDPurchase* TDPurchaseTable::GetPurchaseDataByKey(std::string_view key) {
    const std::vector<TDPurchase>& rows = dataList();
    const auto found = std::ranges::find(rows, key, &GetConfigKey);
    // The pointer leads into the table's own vector, so it must not outlive those rows.
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace Torvik
