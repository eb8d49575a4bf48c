#pragma once
// The brocade shop, the food boxes, the word collection and the two showcases: their configs as
// the host windows' tables hold them and the page records their builders make
// (festival_kinds_shop_show.cpp). The brocade shop's and the word collection's rows stand beside
// the config rows they come from and keep that config alive: a row's `cfg` is the stored config's
// own row, the same on every build.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_new_activity/festival_fireworks_records.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "game/common_new_activity/festival_shop_records.h"
#include "protocol/festival_records.h"

// ---- configs ----

// A brocade shop offer: the item, what one piece costs (`consume`, items paid) or the points it
// needs, the purchase limit and whether that limit is server-wide.
struct BrocadeShopRow {
  AwardEntry item;
  std::vector<FestivalConsume> consume;
  int64_t needPoint = 0;
  int32_t limitCount = 0;
  bool serverLimit = false;
  FIELDS(item, consume, needPoint, limitCount, serverLimit)
};
using BrocadeShopConfig = std::vector<BrocadeShopRow>;

// A word exchange: the items it takes (each `id` in `count`) and its reward (the first entry);
// `index` the number its exchange sends.
struct WordExchangeRow {
  int32_t index = 0;
  std::vector<FestivalConsume> needItems;
  std::vector<AwardEntry> awardItem;
  FIELDS(index, needItems, awardItem)
};
using WordExchangeConfig = std::vector<WordExchangeRow>;

// A showcase's offset on its page.
struct ShowcaseOffset {
  int32_t x = 0;
  int32_t y = 0;
  FIELDS(x, y)
};
// A festival's showcase (its `clientShow` table): the figure's model and weapon by the role's sex
// (entry 0 male, 1 female), the wing, title and mount shown, the second figure, the prize row
// under the figure and the offsets of the title and the figure.
struct FestivalShowcaseConfig {
  std::vector<int32_t> role;
  std::vector<int32_t> wuqi;
  int32_t chibang = 0;
  int32_t title = 0;
  int32_t mount = 0;
  int32_t lingchong = 0;
  std::optional<ShowcaseOffset> titlePos;
  std::optional<ShowcaseOffset> pos;
  std::vector<AwardEntry> roleClintShow;
  std::vector<int32_t> role2;
  std::vector<int32_t> wuqi2;
  int32_t title2 = 0;
  FIELDS(role, wuqi, chibang, title, mount, lingchong, titlePos, pos, roleClintShow, role2, wuqi2, title2)
};

// ---- page records ----

// A brocade shop row: the stored config's row itself, the purchases made, the server's number of
// the offer and the host view.
struct BrocadeShopItem {
  std::shared_ptr<const BrocadeShopRow> cfg;
  int32_t count = 0;
  int32_t nNum = 0;
  std::string view_name;
};
struct BrocadeShopPageRecord {
  std::vector<BrocadeShopItem> tAwardList;
  // The player's points: the record's, else the bag count of the first row's first cost item.
  int64_t nMycount = 0;
};

// The food boxes: the staged packs as the discount page makes them.
struct MidAutumnFoodBoxPageRecord {
  std::vector<GiftPackItem> tListMidAutumn;
};

// A word exchange row: the stored config's row itself, the host view and whether the bag holds
// every item it takes.
struct WordExchangeItem {
  std::shared_ptr<const WordExchangeRow> cfg;
  std::string view_name;
  bool isEnought = false;
};
struct CollectWordPageRecord {
  std::vector<WordExchangeItem> tListBossJizi;
  std::shared_ptr<const WordExchangeConfig> sever_config;  // null without a config
};

struct ModelShowPageRecord {
  std::optional<FestivalShowcaseConfig> tClientShow;  // none when the view has no showcase
};
struct ShowChiPageRecord {
  std::optional<FestivalShowcaseConfig> config;
};

namespace festival_shop_show {
FestivalPageRecord BrocadeShop(const FestivalCall& call, const FestivalShopDiscountThreeRecord* r,
                               const std::shared_ptr<const BrocadeShopConfig>& c);
int BrocadeShopCount(const FestivalCall& call, const FestivalShopDiscountThreeRecord* r, const BrocadeShopConfig* c);
FestivalPageRecord MidAutumnFoodBox(const FestivalCall& call, const FestivalGiftDiscountRecord* r, const GiftDiscountConfig* c);
// Whether the bag holds at least `count` of every item of `need`.
bool BagHoldsAll(const std::vector<FestivalConsume>& need);
FestivalPageRecord CollectWord(const FestivalCall& call, const std::shared_ptr<const WordExchangeConfig>& c);
int CollectWordCount(const FestivalCall& call, const FestivalNone* r, const WordExchangeConfig* c);
FestivalPageRecord ModelShow(const FestivalCall& call, const FestivalNone* r, const FestivalShowcaseConfig* c);
FestivalPageRecord ShowChi(const FestivalCall& call, const FestivalNone* r, const FestivalShowcaseConfig* c);
}  // namespace festival_shop_show
