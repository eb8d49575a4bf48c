#pragma once
// JiFenEquipmentView: the points exchange for equipment (view name JiFenEquipment). One tab per
// group of the exchange table (1 weapons, 2 clothes, 3 and 4 further equipment, 5 materials), the
// treasure-hunt points, a button back to the treasure hunt and the server-wide announcements.
//
// Each load asks for the hunt's first page (its points) and the announcements. The five entry
// lists are built on the first opening of the run, for the profession and sex of that moment,
// and kept: a later change of profession leaves them. The shown points and the buttons follow
// the window's redraws (its messages, bag changes and tab changes). Closing comes back on tab 1.
//
// ExchangeItemRender: one row: the award's cell and name, what it takes (the handed-in item and
// the points, or the points alone for materials) and the exchange button, enabled when the bag
// holds the handed-in item and the points reach the price. The server decides the exchange.
//
// WorldRender: one announcement line. The server writes the announcements with the players'
// names in them, so a line shows the markup's display elements only (text, colours, line
// breaks, images of the art folders): a link or a button shows its words and does nothing.
#include <memory>
#include <string>
#include <vector>

#include "config/server/castle_treasure_tables.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class ListView;
class Tabbar;
class CommonCell;

class ExchangeItemRender : public BaseRender {
 public:
  ExchangeItemRender();
  ~ExchangeItemRender() override;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<CommonCell> cell_;
};

class WorldRender : public BaseRender {
 public:
  static constexpr float kHeight = 30;
  // The announcement as markup of display elements only (action elements become their words).
  static std::string DisplayOnly(const std::string& markup);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class JiFenEquipmentView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "jifen_equipment_ui_cfg";
  static constexpr int kTabCount = kTreasureGroupCount;
  static constexpr float kTabSpace = 5;
  static constexpr float kItemSpace = 5;

  JiFenEquipmentView();
  ~JiFenEquipmentView() override;

  ListView* GetExchangeList() const { return exchange_list_.get(); }
  ListView* GetAnnouncementList() const { return announce_list_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  // The entry list of tab 1 - 5 (empty before the first opening).
  const std::vector<TreasureExchangeItem>& GetEntries(int tab) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar();
  void CreateLists();
  void BuildEntries();
  void Redraw();

  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> exchange_list_;
  std::unique_ptr<ListView> announce_list_;
  std::vector<std::vector<TreasureExchangeItem>> jifen_data;
  bool built_ = false;
  std::shared_ptr<ItemData::ChangeFn> item_event_;
};
