#include "game/util/measure_unit_helper.h"

#include <cstdint>
#include <limits>

#include "platform/base/core/run_local.h"
#include "platform/base/text/text.h"
#include "platform/host/prefs.h"

namespace Meridel::Game::MeasureUnitHelper {
namespace {

constexpr std::int64_t kScale = 1000;
constexpr std::int64_t kThousand = kScale;
constexpr std::int64_t kMillion = kThousand * kScale;
constexpr std::int64_t kBillion = kMillion * kScale;

std::int64_t& Total() {
    struct Counter {
        std::int64_t total = 0;
    };
    return RunLocal<Counter>().total;
}

std::int64_t TotalOf(int billions, int millions, int thousands, int units) {
    return billions * kBillion + millions * kMillion + thousands * kThousand + units;
}

int Part(std::int64_t unit) {
    const std::int64_t count = Total() / unit;
    return static_cast<int>(unit == kBillion ? count : count % kScale);
}

bool Add(int count, std::int64_t unit) {
    const std::int64_t sum = Total() + count * unit;
    if (sum < 0 || sum / kBillion > std::numeric_limits<int>::max()) return false;
    Total() = sum;
    return true;
}

std::string TextIn(std::int64_t unit, char suffix) {
    // Rounded to a float once, so that the shortest text is the three decimals themselves.
    const double amount = Part(unit) + static_cast<double>(Part(unit / kScale)) / kScale;
    return Text::FromNumber(static_cast<float>(amount)) + suffix;
}

}  // namespace

void Init() {
    Total() = TotalOf(Prefs::GetInt(BILL_COUNT_KEY), Prefs::GetInt(MILLL_COUNT_KEY), Prefs::GetInt(THOUSAND_COUNT_KEY),
                      Prefs::GetInt(NORAML_COUNT_KEY));
}

void Save() {
    Prefs::SetInt(BILL_COUNT_KEY, Part(kBillion));
    Prefs::SetInt(MILLL_COUNT_KEY, Part(kMillion));
    Prefs::SetInt(THOUSAND_COUNT_KEY, Part(kThousand));
    Prefs::SetInt(NORAML_COUNT_KEY, Part(1));
}

bool AddCount(int bCount, int mCount, int kCount, int normal) {
    Init();
    bool added = AddCount(normal);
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
    return Add(index, kThousand);
}

bool AddMillCount(int index) {
    return Add(index, kMillion);
}

bool AddBillCount(int index) {
    return Add(index, kBillion);
}

std::string GetTotalCount() {
    Init();
    return Part(kBillion) != 0 ? TextIn(kBillion, 'B') : GetNoBillCount();
}

std::string GetNoBillCount() {
    return Part(kMillion) != 0 ? TextIn(kMillion, 'M') : GetNoMillCount();
}

std::string GetNoMillCount() {
    return Part(kThousand) != 0 ? TextIn(kThousand, 'K') : GetNoKillCount();
}

std::string GetNoKillCount() {
    return std::to_string(Part(1));
}

bool CompareToTotal(int bCount, int mCount, int kCount, int normal) {
    Init();
    return Total() >= TotalOf(bCount, mCount, kCount, normal);
}

}  // namespace Meridel::Game::MeasureUnitHelper
