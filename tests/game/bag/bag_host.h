#pragma once
// The bag item model on the headless host: the manual clock, the shipped text tables, the
// window manager (with a recorder under the rune window's name), the role model with a bag of
// 40 cells, and small item tables installed as the tables' globals. Records are made with Rec.
#include <memory>
#include <string>
#include <vector>

#include "config/tables/item_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "runtime/models/role_data.h"
#include "runtime/view/base_view.h"
#include "runtime/view/view_manager.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

// Records the keys flushed to a window name.
class FlushRecorder : public BaseView {
 public:
  explicit FlushRecorder(std::string name) : name_(std::move(name)) { ViewManager::Instance->RegisterView(this, name_); }
  ~FlushRecorder() override { ViewManager::Instance->UnRegisterView(name_, this); }
  void Open(std::optional<int>) override {}
  void Close() override {}
  bool IsOpen() const override { return false; }
  void Flush(int, const std::string& key, const ViewValue& value) override {
    keys.push_back(key);
    values.push_back(value);
  }
  void SetViewParam(const ViewValue&) override {}
  std::pair<Node*, bool> OnGetUiNode(const std::string&) override { return {nullptr, false}; }
  std::string GetViewName() const override { return name_; }
  void SetRootNodeVisible(bool) override {}
  std::vector<std::string> keys;
  std::vector<ViewValue> values;  // beside keys
  // The value of the last flush under `key`, or nil.
  ViewValue Last(const std::string& key) const {
    for (size_t i = keys.size(); i-- > 0;)
      if (keys[i] == key) return values[i];
    return ViewValue();
  }

 private:
  std::string name_;
};

inline ItemConfigRecord Row(int id, int type, const char* name = "物品", int quality = 0) {
  ItemConfigRecord r;
  r.id = id;
  r.type = type;
  r.name = name;
  r.showQuality = quality;
  r.icon = id;
  return r;
}

inline ItemRecord Rec(int item_id, int64_t num, int is_bind, int64_t series, std::optional<int> index = std::nullopt) {
  ItemRecord r;
  r.item_id = item_id;
  r.num = num;
  r.is_bind = is_bind;
  r.series = series;
  r.index = index;
  return r;
}

class BagHost : public TestHost {
 public:
  static constexpr int kBagCells = 40;

  BagHost() {
    views_ = std::make_unique<ViewManager>();
    role_ = std::make_unique<RoleData>();
    role_->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, kBagCells);
    role_->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    rune_view_ = std::make_unique<FlushRecorder>(ViewName::RuneView);
    InstallTables(Fixture());
    items_ = std::make_unique<ItemData>();
  }
  ~BagHost() override {
    items_.reset();
    rune_view_.reset();
    role_.reset();
    views_.reset();
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
  }

  struct Tables {
    ItemRowTable items;
    ItemRowList items2, items3;
    AwardItemTable awards;
  };
  // Rows the tests share: the items sorted first, type-0 items, a function item, plain
  // equipment, consumables, runes of two series, gems, a gift, two virtual items.
  static Tables Fixture() {
    Tables t;
    auto add = [&](ItemConfigRecord r) { t.items[r.id] = std::move(r); };
    add(Row(1, ItemType::itUndefinedType, "甲"));
    add(Row(2, ItemType::itUndefinedType, "乙"));
    add(Row(30, ItemType::itDailyUse, "金币袋", 1));
    add(Row(33, ItemType::itExpBox, "经验珠", 2));
    add(Row(34, ItemType::itDailyUse, "回城石"));
    add(Row(561, ItemType::itMedicaments, "回血药剂", 1));
    add(Row(630, ItemType::itFunctionItem, "改名卡", 3));
    add(Row(700, ItemType::itItemDiamond, "攻击宝石", 2));
    add(Row(1001, ItemType::itMedicaments, "金创药", 1));   // it has a description and a source line
    add(Row(2001, ItemType::itFunctionItem, "职业礼盒", 4));  // its description differs by profession
    add(Row(2005, ItemType::itFourInages, "四象"));
    for (int lv = 1; lv <= 3; ++lv) {
      ItemConfigRecord little = Row(800 + lv, ItemType::itLittleElementRune, "小符文", lv);
      little.nGodDemonType = 1;  // series 2
      add(little);
      ItemConfigRecord big = Row(810 + lv, ItemType::itBigElementRune, "大符文", lv);
      big.nGodDemonType = 2;  // series 3
      add(big);
    }
    ItemConfigRecord little3 = Row(851, ItemType::itLittleElementRune, "小符文", 1);
    little3.nGodDemonType = 2;
    add(little3);
    // plain equipment: weapon (position 1) and ring (position 6) of the base set
    for (auto [id, pos, atk] : {std::tuple{11011, 1, 10}, {11012, 1, 30}, {11061, 6, 5}}) {
      ItemConfigRecord e = Row(id, ItemType::itBaseEquip, "装备", 2);
      e.nGodDemonType = pos;
      e.grade = 10;
      e.staitcAttrs = {{9, atk}, {11, atk * 2}};
      add(e);
    }
    add(Row(65507, ItemType::itVirtualItem, "金币", 4));
    add(Row(65508, ItemType::itVirtualItem, "元宝", 4));
    t.items2 = {Row(100001, ItemType::itFunctionItem, "表二首行"), Row(100002, ItemType::itFunctionItem, "表二次行")};
    t.items3 = {Row(200001, ItemType::itFunctionItem, "表三首行")};
    t.awards = {{4, 65507}, {10, 65508}};
    return t;
  }
  // The tables installed now, to extend.
  static Tables Current() {
    return Tables{*StdItems, *StdItems2, *StdItems3, *tagAwardItemIdDef};
  }
  static void InstallTables(Tables t) {
    StdItems = std::make_shared<const ItemRowTable>(std::move(t.items));
    StdItems2 = std::make_shared<const ItemRowList>(std::move(t.items2));
    StdItems3 = std::make_shared<const ItemRowList>(std::move(t.items3));
    tagAwardItemIdDef = std::make_shared<const AwardItemTable>(std::move(t.awards));
  }

  ItemData& items() { return *items_; }
  RoleData& role() { return *role_; }
  std::vector<std::string>& rune_flushes() { return rune_view_->keys; }
  // The item ids of a list of records, in order.
  static std::vector<int> Ids(const std::vector<ItemPtr>& list) {
    std::vector<int> out;
    for (const ItemPtr& p : list) out.push_back(p->item_id);
    return out;
  }
  std::vector<int> GridIds() const {
    std::vector<int> out;
    for (const auto& [cell, p] : items_->GetBagItemDataList()) out.push_back(p->item_id);
    return out;
  }

 protected:
  TextTablesHost texts_;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<FlushRecorder> rune_view_;
  std::unique_ptr<ItemData> items_;
};
