/*
 * Covers small helpers that stand alone: lenient parsing, seeded random numbers, number and colour
 * text, placeholders in a text, creation of classes by name, and vibration. Most cases compare a
 * return value directly. Those on creation and vibration also read the error log or the recorded
 * host calls, since there a silent refusal and a reported one differ.
 */
#include "framework/ads/platform_ads_adapter.h"
#include "framework/core/util/create_handler.h"
#include "framework/core/util/device.h"
#include "framework/core/util/helper.h"
#include "framework/core/util/random_helper.h"
#include "framework/core/util/regex_helper.h"
#include "framework/core/util/text_helpers.h"
#include "framework/sdk/analytics/data_analysis_adapter.h"
#include "framework/sdk/social/social_adapter.h"
#include "platform/host/prefs.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/service_journal.h"

namespace Torvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using UtilTest = Testing::EngineTest;

TEST_F(UtilTest, ParsersTolerateBadText) {
    using namespace Helper;
    // An entry that is empty, not whole or too large for an int becomes 0 and keeps its place, so
    // later values don't move up.
    EXPECT_THAT(String2ListInt(" +7 ;;1.5;-2;99999999999", ";,"), ElementsAre(7, 0, 0, -2, 0));
    EXPECT_THAT(String2ListFloat("1,5|2.5e1", "|"), ElementsAre(0, 25));
    // An empty text gives one zero, not an empty array.
    EXPECT_THAT(String2IntArray("", "|"), ElementsAre(0));
    // What can't be read or is missing becomes 0, and a fourth part is ignored.
    EXPECT_EQ(String2Vector3("1|x|3|4", '|'), Vector3(1, 0, 3));
    EXPECT_EQ(String2Vector3("1,2"), Vector3(1, 2, 0));
    for (const char* text : {"2", " TRUE "}) EXPECT_TRUE(String2Bool(text)) << text;
    for (const char* text : {"0", "-1", "yes", ""}) EXPECT_FALSE(String2Bool(text)) << text;
}

TEST_F(UtilTest, ASeedFixesTheDraws) {
    RandomHelper::setSeed(31);
    // A draw with a seed of its own repeats itself and leaves the shared seed alone. The check
    // below finds that seed just one step on from 31, moved by the single draw in between.
    EXPECT_EQ(RandomHelper::Range(0, 100, 7), RandomHelper::Range(0, 100, 7));
    EXPECT_EQ(RandomHelper::Range(0, 10), 1);
    EXPECT_EQ(RandomHelper::seed(), 31 * 214013 + 2531011);
    // An empty range gives its bound, but the draw still moves the seed on.
    EXPECT_EQ(RandomHelper::Range(5, 5), 5);
    EXPECT_NE(RandomHelper::seed(), 31 * 214013 + 2531011);
    for (int i = 0; i < 1000; ++i) {
        // For whole numbers the upper bound is left out, so 1 does not come up.
        EXPECT_THAT(RandomHelper::Range(-2, 1), testing::AnyOf(-2, -1, 0));
        EXPECT_NEAR(RandomHelper::Range(1.f, 2.f), 1.5f, 0.5f);
    }
}

TEST_F(UtilTest, NumbersAndColoursAsText) {
    using namespace CustomExtensions;
    EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat("1234567", 2), "1,23,45,67");
    // Digits are grouped from the right and the sign is not counted as one, so no comma follows
    // it. A group size of 0 turns grouping off.
    EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat("-123456", 3), "-123,456");
    EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat("1234", 0), "1234");
    EXPECT_EQ(GetScienceValueString(1234.5f, 10), "1.2k");
    // Further decimals are cut off and not rounded: -1.27 gives -1.2, where rounding would give
    // -1.3.
    EXPECT_EQ(GetScienceValueString(-1.27f, 10), "-1.2");
    EXPECT_EQ(HexToColor("#ff80001A", true), Color::FromBytes(255, 128, 0, 26));
    EXPECT_THROW(HexToColor("ff8000", true), std::invalid_argument);
}

TEST_F(UtilTest, KeysInATextAreFilledIn) {
    RegexHelper helper;
    helper.RegisterKeyProcess("<n>", [] { return "Ann"; });
    helper.RegisterKeyProcess("<n>", [] { return "Bob"; });
    // The first process registered for a key stays in force. Keys that nobody registered and loose
    // brackets are left as they are.
    EXPECT_EQ(helper.ProcessString("<<n> <other> <n>!<"), "<Ann <other> Ann!<");
}

struct Broken final : AbstractSDKAdapter {
    Broken() { throw std::runtime_error("no SDK"); }
};

TEST_F(UtilTest, HandlersAreMadeFromTheClassesThatTheProgramLists) {
    using CustomExtensions::CreateHandler;
    SDKAdapterRegistry().Add<Broken>("Torvik.Broken");
    EXPECT_TRUE(CreateHandler<ISDKAdapter>("Torvik.ThinkingDataAdapter"));
    EXPECT_TRUE(CreateHandler<IDataAnalysisAdapter>("Torvik.AppsflyerDataAdapter"));
    EXPECT_TRUE(CreateHandler<IPlatformAdsAdapter>("Torvik.TradPlusAdsAdapter"));
    // Listed, but no T.
    EXPECT_FALSE(CreateHandler<ISocialAdapter>("Torvik.ThinkingDataAdapter"));
    EXPECT_THAT(m_Log.errors(), IsEmpty());

    EXPECT_FALSE(CreateHandler<ISDKAdapter>(""));
    EXPECT_FALSE(CreateHandler<ISDKAdapter>("ThinkingDataAdapter"));
    // The constructor's exception is caught and logged, and the caller gets nothing, just as for a
    // name that isn't listed.
    EXPECT_FALSE(CreateHandler<ISDKAdapter>("Torvik.Broken"));
    EXPECT_FALSE(CreateHandler<std::exception>("Torvik.Nothing"));
    // Four calls fail but three errors appear, because an empty name is refused silently. The name
    // without its namespace counts as unknown.
    EXPECT_THAT(m_Log.errors(), ElementsAre("Not Find Handler Class:ThinkingDataAdapter", HasSubstr("no SDK"),
                                            "Not Find Handler Class:Torvik.Nothing"));
}

TEST_F(UtilTest, TheSwitchSilencesTheVibrator) {
    CustomExtensions::DoBuzz(20);
    Prefs::SetInt("BuzzState", 0);
    CustomExtensions::DoBuzz(20);
    // The one recorded call is the first, made before the setting existed, so a missing setting
    // means on.
    EXPECT_EQ(Testing::RecordedCalls("host", "vibrate").size(), 1U);
}

}  // namespace
}  // namespace Torvik
