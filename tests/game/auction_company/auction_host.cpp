// The auction house host's set-up, compiled once for its test files (see auction_host.h).
#include "auction_host.h"

#include "game/time/time_ctrl.h"
#include "runtime/time_service.h"
#include "game/common/view_def.h"

namespace auction_test {

namespace {

// Starts from the shared ItemRow record and overwrites the trading fields. An empty `conds` leaves
// the row's own conditions in place, so only the two equipment rows replace them.
ItemConfigRecord Goods(int id, const char* name, int type, int deal_type, int64_t price, int64_t max_price,
                       int64_t step, int grade = 0, std::vector<ItemUseCond> conds = {}) {
  ItemConfigRecord r = ItemRow(id, name, 3);
  if (!conds.empty()) r.conds = std::move(conds);
  r.type = type;
  r.dealType = deal_type;
  r.dealPrice = price;
  r.dealMaxPrice = max_price;
  r.onceAddPrice = step;
  r.grade = grade;
  r.color = "ffffff";
  return r;
}

}  // namespace

AuctionHost::AuctionHost() {
  // The server's clock runs with the frame clock from here (message time = Unix seconds).
  core().time().SyncServerTime(1.7e9);
  ItemRowTable items;
  // Deal type 4 is the activity score and 3 is gold. The 999999999 of kNoFixed is the maximum
  // price that the listing dialog shows as "无一口价" instead of a number.
  for (ItemConfigRecord r : {Goods(kBox, "拍卖宝箱", 102, 4, 100, 300, 10), Goods(kNoFixed, "古玩残片", 102, 4, 50, 999999999, 5),
                             Goods(kGold, "珍宝锦盒", 102, 3, 20, 60, 2), Goods(kEquipLow, "赤焰武器", 1, 4, 300, 900, 30, 25, {{UseCondition::ucLevel, 60}}),
                             Goods(kEquipHigh, "圣战武器", 2, 4, 600, 1800, 60, 30, {{UseCondition::ucMinCircle, 2}})})
    items[r.id] = r;
  StdItems = std::make_shared<const ItemRowTable>(std::move(items));
  ConsignmentConfigTable cfg;
  cfg.EquipPosType = {{1, "武器"}, {2, "衣服"}, {3, "头盔"}};
  cfg.ZhuanList = {{"一转", 1}, {"二转", 2}, {"三转", 3}};
  cfg.pageCount = 10;
  ConsignmentConfig = std::make_shared<const ConsignmentConfigTable>(std::move(cfg));
  role().SetAttr(OBJ_ATTR::ENTITY_ID, kMe);
  reminds_ = std::make_unique<RemindManager>();
  sys_msg_ = std::make_unique<SysMsgService>();
  tips_ = std::make_unique<TipsCtrl>();
  ctrl_ = std::make_unique<AuctionCompanyCtrl>();
  RunFrames(1);
}

// Tears the services down in the reverse of their construction, so the controller goes first,
// while the tips, messages and reminders still exist.
AuctionHost::~AuctionHost() {
  ctrl_.reset();
  tips_.reset();
  sys_msg_.reset();
  reminds_.reset();
  ConsignmentConfig.reset();
}

ConsignItem AuctionHost::Listing(int64_t series, int item_id, int64_t price, int64_t left, int64_t seller, int64_t bidder,
                                 int64_t num) {
  ConsignItem r;
  r.item.item_id = item_id;
  r.item.num = num;
  r.item.series = series;
  r.price = price;
  // The end time is absolute and fixed when the listing is built: with `left` 3600 it lies one
  // hour after the server's present second, and clock steps taken later shorten what remains.
  r.sell_time = static_cast<int64_t>(TimeCtrl::GetServerMiniTime()) + left;
  r.role_id = seller;
  r.bid_role_id = bidder;
  return r;
}

// Gives false when the manager refuses to open the window or the wait runs out. Being open is not
// enough: the tab must also be loaded and selected before a test may read its widgets.
bool AuctionHost::OpenAt(int tab) {
  if (!ViewManager::Instance->Open(ViewName::AuctionCompanyView, tab)) return false;
  if (!RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(tab) && view().GetSelectIndex() == tab; }))
    return false;
  RunFrames(2);
  return true;
}

}  // namespace auction_test
