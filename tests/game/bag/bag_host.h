#pragma once
// The bag item model on the headless host: the manual clock, the shipped text tables, the
// window manager (with a recorder under the rune window's name), the role model with a bag of
// 40 cells, and small item tables installed as the tables' globals. Records are made with Rec.
// Its set-up and tables are compiled once, in bag_host.cpp.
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
  explicit FlushRecorder(std::string name);
  ~FlushRecorder() override;
  void Open(std::optional<int>) override {}
  void Close() override {}
  bool IsOpen() const override { return false; }
  void Flush(int, const std::string& key, const ViewValue& value) override;
  void SetViewParam(const ViewValue&) override {}
  std::pair<Node*, bool> OnGetUiNode(const std::string&) override { return {nullptr, false}; }
  std::string GetViewName() const override { return name_; }
  void SetRootNodeVisible(bool) override {}
  std::vector<std::string> keys;
  std::vector<ViewValue> values;  // beside keys
  // The value of the last flush under `key`, or nil.
  ViewValue Last(const std::string& key) const;

 private:
  std::string name_;
};

// An item config row: id, type, name, quality, the icon the id.
ItemConfigRecord Row(int id, int type, const char* name = "物品", int quality = 0);
// A bag record.
ItemRecord Rec(int item_id, int64_t num, int is_bind, int64_t series, std::optional<int> index = std::nullopt);

class BagHost : public TestHost {
 public:
  static constexpr int kBagCells = 40;

  BagHost();
  ~BagHost() override;

  struct Tables {
    ItemRowTable items;
    ItemRowList items2, items3;
    AwardItemTable awards;
  };
  // Rows the tests share: the items sorted first, type-0 items, a function item, plain
  // equipment, consumables, runes of two series, gems, a gift, two virtual items.
  static Tables Fixture();
  // The tables installed now, to extend.
  static Tables Current();
  static void InstallTables(Tables t);

  ItemData& items() { return *items_; }
  RoleData& role() { return *role_; }
  std::vector<std::string>& rune_flushes() { return rune_view_->keys; }
  // The item ids of a list of records, in order.
  static std::vector<int> Ids(const std::vector<ItemPtr>& list);
  std::vector<int> GridIds() const;

 protected:
  TextTablesHost texts_;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<FlushRecorder> rune_view_;
  std::unique_ptr<ItemData> items_;
};
