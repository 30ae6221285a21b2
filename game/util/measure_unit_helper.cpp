/*
 * Keeps one large count as four parts, from units to billions, in a Counts object and in the
 * preferences. Changes go through a single 64-bit total that SetTotal splits again. The four-part
 * AddCount, GetTotalCount and CompareToTotal reload the stored parts first, so a change made by a
 * single-unit add is lost there unless Save has run.
 */
#include "game/util/measure_unit_helper.h"

#include <cstdint>
#include <limits>

#include "platform/base/core/run_local.h"
#include "platform/base/text/text.h"
#include "platform/host/prefs.h"

namespace Meridel::Game::MeasureUnitHelper {
namespace {

constexpr std::int64_t kThousands = m_Scale;
constexpr std::int64_t kMillions = kThousands * m_Scale;
constexpr std::int64_t kBillions = kMillions * m_Scale;

std::int64_t TotalOf(int billions, int millions, int thousands, int units) {
    // The constants are 64-bit, so each product is too; even the largest int of billions fits.
    return billions * kBillions + millions * kMillions + thousands * kThousands + units;
}

// The sums are made on the whole count, so that a carry or a borrow reaches as far as it must.
std::int64_t Total() {
    const Counts& parts = counts();
    return TotalOf(parts.m_BillCount, parts.m_MillCount, parts.m_KillCount, parts.m_NormalCount);
}

void SetTotal(std::int64_t total) {
    Counts& parts = counts();
    // With a scale of 1000, 1234005678 splits into 1, 234, 5 and 678. The billions take no
    // remainder, as no larger part exists.
    parts.m_BillCount = static_cast<int>(total / kBillions);
    parts.m_MillCount = static_cast<int>(total / kMillions % m_Scale);
    parts.m_KillCount = static_cast<int>(total / kThousands % m_Scale);
    parts.m_NormalCount = static_cast<int>(total % m_Scale);
}

bool Add(int count, std::int64_t unit) {
    const std::int64_t sum = Total() + count * unit;
    // A refused sum leaves the parts untouched: the count may not go below 0, nor the billions
    // beyond an int.
    if (sum < 0 || sum / kBillions > std::numeric_limits<int>::max()) return false;
    SetTotal(sum);
    return true;
}

std::string TextOf(int part, int below, std::string_view suffix) {
    // Rounded to a float once, so that the shortest text is the three decimals themselves.
    const double amount = part + static_cast<double>(below) / m_Scale;
    // With a scale of 1000, 1 and 5 below make 1.005. Still smaller parts are left out, not
    // rounded in.
    return Text::FromNumber(static_cast<float>(amount)) + std::string(suffix);
}

}  // namespace

Counts& counts() {
    return RunLocal<Counts>();
}

void Init() {
    // Going through the total brings oversized stored parts into range: 1500 units load as 1
    // thousand and 500.
    SetTotal(TotalOf(Prefs::GetInt(BILL_COUNT_KEY), Prefs::GetInt(MILLL_COUNT_KEY), Prefs::GetInt(THOUSAND_COUNT_KEY),
                     Prefs::GetInt(NORAML_COUNT_KEY)));
}

void Save() {
    const Counts& parts = counts();
    Prefs::SetInt(BILL_COUNT_KEY, parts.m_BillCount);
    Prefs::SetInt(MILLL_COUNT_KEY, parts.m_MillCount);
    Prefs::SetInt(THOUSAND_COUNT_KEY, parts.m_KillCount);
    Prefs::SetInt(NORAML_COUNT_KEY, parts.m_NormalCount);
}

bool AddCount(int bCount, int mCount, int kCount, int normal) {
    Init();
    bool added = AddCount(normal);
    // The &= still runs each add after a refusal. Only if all succeed is the result stored;
    // otherwise the next Init brings back the saved count.
    added &= AddThousonudCount(kCount);
    added &= AddMillCount(mCount);
    added &= AddBillCount(bCount);
    if (added) Save();
    return added;
}

bool AddCount(int index) {
    return Add(index, 1);
}

bool AddThousonudCount(int index) {
    return Add(index, kThousands);
}

bool AddMillCount(int index) {
    return Add(index, kMillions);
}

bool AddBillCount(int index) {
    return Add(index, kBillions);
}

std::string GetTotalCount() {
    Init();
    const Counts& parts = counts();
    // Each function of this chain handles its largest part if that is not 0, and otherwise passes
    // on to the next smaller one. Only this entry reloads the count.
    return parts.m_BillCount != 0 ? TextOf(parts.m_BillCount, parts.m_MillCount, m_Billion) : GetNoBillCount();
}

std::string GetNoBillCount() {
    const Counts& parts = counts();
    return parts.m_MillCount != 0 ? TextOf(parts.m_MillCount, parts.m_KillCount, m_Millsion) : GetNoMillCount();
}

std::string GetNoMillCount() {
    const Counts& parts = counts();
    return parts.m_KillCount != 0 ? TextOf(parts.m_KillCount, parts.m_NormalCount, m_Thousand) : GetNoKillCount();
}

std::string GetNoKillCount() {
    return std::to_string(counts().m_NormalCount);
}

bool CompareToTotal(int bCount, int mCount, int kCount, int normal) {
    Init();
    // Comparing totals lets the arguments exceed the scale, so 1500 units equal 1 thousand and
    // 500. An equal count passes.
    return Total() >= TotalOf(bCount, mCount, kCount, normal);
}

}  // namespace Meridel::Game::MeasureUnitHelper
