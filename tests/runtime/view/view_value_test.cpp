#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/view/view_value.h"

namespace {

TEST(ViewValue, MergeReplacesEntriesOfTheSameKeyAndKeepsTheOthers) {
  ViewValue pending;
  pending.MergeFrom(ViewValue::Map({{"a", 1}, {"b", "x"}}));
  pending.MergeFrom(ViewValue::Map({{"b", 2}, {"c", true}}));
  EXPECT_EQ(pending, ViewValue::Map({{"a", 1}, {"b", 2}, {"c", true}}));
  // Lists merge by position: the default flush value twice is still {"all"}.
  ViewValue all;
  all.MergeFrom(ViewValue::List({"all"}));
  all.MergeFrom(ViewValue::List({"all"}));
  EXPECT_EQ(all.Size(), 1u);
  EXPECT_EQ(all[1].AsString(), "all");
  // A bare value merges like a one-entry list.
  ViewValue bare;
  bare.MergeFrom(ViewValue("all"));
  EXPECT_EQ(bare, ViewValue::List({"all"}));
}

TEST(ViewValue, ReadersFallBackOnMissingEntriesAndOtherKinds) {
  const ViewValue v = ViewValue::Map({{"n", 3}, {"f", 2.5}, {"s", "t"}});
  EXPECT_TRUE(v["missing"].IsNil());
  EXPECT_TRUE(v["n"]["deeper"].IsNil());  // indexing a number is nil, never a crash
  EXPECT_EQ(v["n"].AsNumber(), 3.0);
  EXPECT_EQ(v["f"].AsInt(), 2);
  EXPECT_EQ(v["s"].AsInt(7), 7);
  EXPECT_EQ(v["n"].AsString(), "");
  EXPECT_TRUE(ViewValue(3) == ViewValue(3.0));
  EXPECT_FALSE(ViewValue("3") == ViewValue(3));
  // Integer and text keys are different keys.
  ViewValue t;
  t.Set(ViewValue::Key(int64_t{1}), "one");
  t.Set(ViewValue::Key(std::string("1")), "text one");
  EXPECT_EQ(t.Size(), 2u);
  EXPECT_EQ(t[1].AsString(), "one");
}

TEST(ViewValue, ObjectsCarryTypedRecords) {
  struct Result {
    std::vector<int> rewards;
    int kill_time = 0;
  };
  const ViewValue v = ViewValue::Object(Result{{101, 102}, 35});
  ASSERT_NE(v.AsObject<Result>(), nullptr);
  EXPECT_EQ(v.AsObject<Result>()->kill_time, 35);
  EXPECT_EQ(v.AsObject<int>(), nullptr);
  const ViewValue copy = v;  // a flush value is copied into each pending map
  EXPECT_EQ(copy.AsObject<Result>()->rewards.size(), 2u);
}

}  // namespace
