// The chat bar host's set-up and teardown, compiled once for its tests (see chat_bar_host.h).
#include "chat_bar_host.h"

#include "game/audio/audio_manager.h"
#include "game/bag/bag_data.h"
#include "game/bag/item_data.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/shop/shop_data.h"
#include "game/sys_msg/sys_msg_ctrl.h"

// Builds the global item tables and bag attributes first, then the models, so that models and HUD
// find them in place. Teardown drops the HUD, then the models, and the tables last. The arena
// controller is made only when a test first asks for it.
ChatBarHost::ChatBarHost() {
  ItemRowTable rows;
  for (ItemConfigRecord r : {ItemRow(30, ItemType::itDailyUse, "金币袋"), ItemRow(33, ItemType::itExpBox, "经验珠"),
                             ItemRow(34, ItemType::itDailyUse, "回城石"),
                             ItemRow(101, ItemType::itMedicaments, "小还丹"),
                             ItemRow(561, ItemType::itMedicaments, "回血药剂")})
    rows[r.id] = r;
  StdItems = std::make_shared<const ItemRowTable>(std::move(rows));
  // Empty but non-null, so a reader can walk these lists and find no rows.
  StdItems2 = std::make_shared<const ItemRowList>();
  StdItems3 = std::make_shared<const ItemRowList>();
  tagAwardItemIdDef = std::make_shared<const AwardItemTable>();
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, kBagCells);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 1);
  chat_ = std::make_unique<ChatData>();
  items_ = std::make_unique<ItemData>();
  bag_ = std::make_unique<BagData>();
  shop_ = std::make_unique<ShopData>();
  hint_ = std::make_unique<SystemHint>();
  sys_msg_ = std::make_unique<SysMsgCtrl>();
  audio_ = std::make_unique<AudioManager>();
}
ChatBarHost::~ChatBarHost() {
  // Must come first: the HUD reads the models released below.
  DropHud();
  audio_.reset();
  sys_msg_.reset();
  hint_.reset();
  // Still null when no test called king(); the reset then does nothing.
  king_.reset();
  shop_.reset();
  bag_.reset();
  items_.reset();
  chat_.reset();
  StdItems.reset();
  StdItems2.reset();
  StdItems3.reset();
  tagAwardItemIdDef.reset();
  // Static, so a width set by one test would otherwise carry into the next.
  MainuiChat::width = MainuiChat::kMaxWidth;
}

const std::vector<std::string>& ChatBarHost::Notices() const { return sys_msg_->service().GetShownTexts(); }

CrossKingBattleCtrl& ChatBarHost::king() {
  if (!king_) king_ = std::make_unique<CrossKingBattleCtrl>();
  return *king_;
}

void ChatBarHost::FillBag(int cells, int used) {
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, cells);
  std::vector<ItemRecord> list;
  // Series numbers stay distinct: used = 3 gives 9000, 9001 and 9002, one item each.
  for (int i = 0; i < used; ++i) list.push_back(BagRec(561, 1, 9000 + i));
  items_->SetDataList(list);
  RunFrames(2);
}
