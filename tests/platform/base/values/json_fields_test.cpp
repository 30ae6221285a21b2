/*
 * Checks reading objects from JSON and writing them back, using Train and its cars as a small
 * nested model. One Describe serves both directions. Absent fields keep their values, unknown ones
 * are ignored unless refused, and data that doesn't fit throws a DataError.
 */
#include "platform/base/values/json_fields.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Platform;

enum class Ore { Coal, Gold };

EnumMembers MembersOf(Ore) {
    // The argument's value isn't used: its type alone selects this table, which is static and so
    // outlives the call.
    static constexpr EnumMember kMembers[] = {{Ore::Coal, "Coal"}, {Ore::Gold, "Gold"}};
    return kMembers;
}

struct Car {
    void Describe(Fields& fields) { fields("level", level)("ore", ore); }

    int level = 1;
    Ore ore = Ore::Coal;
};

struct Train {
    // The order of these calls is the order of the written fields.
    void Describe(Fields& fields) { fields("speed", speed)("cars", cars)("size", size)("paint", paint)("name", name); }

    float speed = 0;
    std::vector<Car> cars;
    Vector2 size;
    Color paint;
    std::optional<std::string> name;
};

TEST(JsonFields, ReadsShorthandsKeepsDefaultsAndWritesInOrder) {
    Train train;
    // A single 2 fills both parts of size, and the colour's last two digits are its alpha. The ore
    // is read by name but written as its number.
    FromJsonText(R"({"paint": "#ff000000", "size": 2, "cars": [{"ore": "Gold"}], "speed": 0.1, "later": 1})", train);
    const std::string written =
        R"({"speed":0.1,"cars":[{"level":1,"ore":1}],"size":[2.0,2.0],"paint":[1.0,0.0,0.0,0.0],"name":null})";
    EXPECT_EQ(ToJsonText(train), written);

    Train again;
    FromJsonText(written, again, UnknownFields::Refuse);
    EXPECT_EQ(ToJsonText(again), written);

    // As a double this lies just beyond the largest float, but it rounds to that limit and is
    // accepted, unlike 1e39 below.
    FromJsonText(R"({"speed": -3.4028235e38})", again);
    EXPECT_EQ(again.speed, -std::numeric_limits<float>::max());
}

TEST(JsonFields, SaysWhereTheDataDoesNotFit) {
    // Each message must contain the second text. Positions count from 0, so "cars.1.level" is the
    // second car.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"cars": [{}, {"level": 1.5}]})", "cars.1.level"},
        {R"({"cars": [{"level": 3000000000}]})", "out of range"},
        {R"({"speed": 1e39})", "speed: the number is out of range"},
        {R"({"size": -3.5e38})", "size: the number is out of range"},
        {R"({"cars": [{"ore": "Tin"}]})", "Tin"},
        {R"({"size": [1, 2, 3]})", "size"},
        {R"({"paint": "#12345"})", "paint"},
        {R"({"sped": 1})", "sped"},
        {"[]", "expected an object"},
        {"{", "parse error"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& each : cases) {
        Train train;
        EXPECT_THAT([&] { FromJsonText(each.first, train, UnknownFields::Refuse); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(each.second)));
    }
}

TEST(JsonFields, RefusesToWriteWhatItCouldNotReadBack) {
    // JSON has no notation for infinity or NaN.
    for (const float speed : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        Train train{.speed = speed};
        EXPECT_THROW(ToJsonText(train), DataError);
    }
}

}  // namespace
}  // namespace Testing
