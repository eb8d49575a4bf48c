// The common helpers: the one short number form at its boundaries, the award converter for an
// item and a resource entry, and the not-enough-gold notice.
#include <gtest/gtest.h>

#include "config/tables/item_tables.h"
#include "game/common/common_func.h"
#include "runtime/ui/system_hint.h"
#include "support/table_rows.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

namespace {

// GetNumStr picks the unit by size: below 100000 the digits stay, from there it counts in 万
// (10000), and from 100000000 in 亿. So 99999999 / 10000 gives 9999万, one below the next unit. The
// size is judged without the sign, which is why -150000 gives -15万.
TEST(CommonFuncNumStr, TheShortFormAndThePlainDigits) {
  struct Case {
    int64_t number;
    bool is_short;
    const char* text;
  } cases[] = {
      {0, true, "0"},
      {99999, true, "99999"},
      {100000, true, "10万"},
      {123456, true, "12万"},            // rounded down
      {99999999, true, "9999万"},
      {100000000, true, "1亿"},
      {123456789, true, "1亿"},
      {-150000, true, "-15万"},
      {123456789, false, "123456789"},
      {-7, false, "-7"},
  };
  for (const Case& c : cases) EXPECT_EQ(CommonFunc::GetNumStr(c.number, c.is_short), c.text) << c.number << " " << c.is_short;
  EXPECT_EQ(CommonFunc::GetNumStr(123456789), "123456789") << "plain unless asked";
}

TEST(CommonFuncAwards, AnItemKeepsItsIdAResourceShowsItsVirtualItem) {
  // The table is a global keyed by award type. The money row finds 65507 through it, while the
  // yuanbao row has no key and keeps id 0.
  tagAwardItemIdDef = std::make_shared<const AwardItemTable>(RowsFromJson<AwardItemTable>(R"({"4": 65507})"));
  const std::vector<AwardEntry> rows = {
      {tagAwardType::qatEquipment, 11021, 2, 1},
      {tagAwardType::qatMoney, 0, 5000},
      {tagAwardType::qatYuanbao, 0, 10},  // a kind without a virtual item here
  };
  // Results keep the order of the rows, and index counts them from 1.
  const std::vector<CommonFunc::AwardData> out = CommonFunc::ChangeDataListByParam(rows, true, true, true);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].type, tagAwardType::qatEquipment);
  EXPECT_EQ(out[0].id, 11021);
  EXPECT_EQ(out[0].count, 2);
  EXPECT_EQ(out[0].is_bind, 1);
  EXPECT_EQ(out[0].index, 1);
  EXPECT_EQ(out[1].type, tagAwardType::qatMoney);
  EXPECT_EQ(out[1].id, 65507);
  EXPECT_EQ(out[1].count, 5000);
  EXPECT_EQ(out[1].index, 2);
  EXPECT_EQ(out[2].id, 0);
  EXPECT_EQ(out[2].index, 3);
  // Cleared before the last check, which needs the table absent; later tests then start without it
  // too.
  tagAwardItemIdDef.reset();
  EXPECT_EQ(CommonFunc::ChangeDataListByParam(rows)[1].id, 0) << "no table: no virtual item";
}

using CommonFuncNotice = TestHost;

// ShowNotEnoughTips takes no arguments and reaches the hint through shared state, so the hint must
// be built before the call.
TEST_F(CommonFuncNotice, NotEnoughGoldFloatsTheCommonLine) {
  TextTablesHost texts;
  SystemHint hint;
  CommonFunc::ShowNotEnoughTips();
  // An assert, since back() on an empty history is undefined.
  ASSERT_EQ(hint.GetHistory().size(), 1u);
  EXPECT_EQ(hint.GetHistory().back().second, "元宝不足");
}

}  // namespace
