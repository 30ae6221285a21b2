/*
 * Puts values of many types into Value, Args and ValueMap and checks what comes back: which
 * conversions work, which throw, and what is left of an object after its destruction. The map test
 * sends one map through text and JSON and back, and relies on the member names listed for Side.
 */
#include "platform/base/values/value.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/base/values/value_json.h"

namespace Testing {
namespace {

using namespace Platform;

enum class Side { Left, Right };

EnumMembers MembersOf(Side) {
    static constexpr EnumMember kMembers[] = {{Side::Left, "Left"}, {Side::Right, "Right"}};
    return kMembers;
}

struct Cart : Object {};
struct Lamp : Object {};

TEST(Value, GivesBackOnlyWhatItHolds) {
    int calls = 0;
    const auto plain = std::make_shared<std::vector<int>>();
    const Args args{7, "text", Side::Right, [&] { ++calls; }, plain, Args{1.5F}, nullptr};

    EXPECT_EQ(args[0].As<std::int64_t>(), 7);
    // As converts between number types, while Is asks for the stored type, which here is int.
    EXPECT_FALSE(args[0].Is<std::int64_t>());
    EXPECT_THROW((void)args[0].As<std::string>(), BadValue);
    EXPECT_FALSE(args[1].TryAs<bool>());
    EXPECT_EQ(args[2].As<Side>(), Side::Right);
    EXPECT_EQ(args[2].As<int>(), 1);
    args[3].As<Action>()();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(args[4].As<std::shared_ptr<std::vector<int>>>(), plain);
    EXPECT_THROW((void)args[4].As<std::shared_ptr<int>>(), BadValue);
    EXPECT_EQ(args[5].As<Args>()[0].As<double>(), 1.5);
    // A null value gives an empty Action but is refused as a number.
    EXPECT_FALSE(args[6].As<Action>());
    EXPECT_THROW((void)args[6].As<int>(), BadValue);
    EXPECT_THROW((void)args.At(7), std::out_of_range);
}

TEST(Value, HoldsAnObjectWeakly) {
    auto cart = std::make_unique<Cart>();
    const Value value = cart.get();
    EXPECT_EQ(value.As<Ref<Cart>>(), cart.get());
    EXPECT_THROW((void)value.As<Ref<Lamp>>(), BadValue);

    cart.reset();
    // The value does not keep the cart alive: it turns null, and a null gives an empty Ref instead
    // of throwing.
    EXPECT_TRUE(value.isNull());
    EXPECT_FALSE(value.As<Ref<Cart>>());
}

TEST(Value, MapsKeepTheirOrderAsTextAndAsJson) {
    ValueMap map{{"z", 1}, {"gone", 2}, {"a", Args{true, 0.1F, Side::Left, nullptr}}};
    // Setting an existing key keeps its place, so z stays ahead of a. The number is 1099511627776,
    // too large for 32 bits.
    map.Set("z", std::int64_t{1} << 40);
    EXPECT_TRUE(map.Remove("gone"));
    EXPECT_EQ(map.ToText(), "{z: 1099511627776, a: [True, 0.1, Left, ]}");

    const std::string json = R"({"z":1099511627776,"a":[true,0.1,"Left",null]})";
    EXPECT_EQ(DumpJson(ToJson(map)), json);
    EXPECT_EQ(DumpJson(ToJson(ToValue(ParseJson(json)))), json);
}

}  // namespace
}  // namespace Testing
