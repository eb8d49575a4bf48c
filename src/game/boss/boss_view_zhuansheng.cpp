// The boss window's rebirth tab: one boss per layer scene of the rebirth temple. The selected
// layer shows its boss's model (the window's shared display at ph_zhuan_sheng_model), name, the
// rebirth level the layer needs and its rewards; the tab shows the kills left today (the daily
// count plus bought minus made). Entering is gated here by the player's free VIP level, which
// each rebirth level maps to; the kills left are the server's to check. The item image uses the
// extra-kill item through the tab's own dialog, or leads to the shop with the item looked up.
#include <string>
#include <vector>

#include "config/server/boss_scene_tables.h"
#include "config/tables/further_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kZhuanshengLayout = "layout_boss_zhuansheng";
constexpr float kZhuanshengTextSize = 16;
constexpr int kShopTab = 1;

// Null until the boss controller exists. The callers below test it and do nothing or use an empty
// value, so the tab can be built and redrawn without a model.
BossData* ZhuanshengModel() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }
Color4B ZhuanshengOpaque4(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }
// Uses find and not the index operator, so asking for an unknown name adds no empty entry to the
// cell's node map. The null it gives passes through the callers' dynamic_cast, and that widget is
// simply skipped.
Node* ZhuanshengNodeOf(XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}

// The rebirth level a layer needs: its scene row's, 0 without a row or a level.
int RebirthLevelOf(const BossData& m, int index) {
  const TeleportSceneRow* row = m.GetEnterReq(index);
  // A result of 0 can mean a missing row as well as a row without a level; callers cannot tell the
  // two apart.
  return row ? row->enterCond.zhuanShengLv.value_or(0) : 0;
}

// A layer: its data is the layer index.
class BossViewZhuanShengBossListRender : public BaseRender {
 protected:
  // Fills the cell from the layer index in its data. The index counts from 1 while the list counts
  // from 0, so layer 1 reads list[0]; data that is no number or lies outside the list leaves the
  // cell as it was.
  void OnFlush() override {
    const BossData* m = ZhuanshengModel();
    if (!m || !data_.IsNumber()) return;
    const auto& list = m->GetZhuanShengBossList();
    const int index = static_cast<int>(data_.AsInt());
    if (index < 1 || index > static_cast<int>(list.size())) return;
    auto cfg = BossData::GetMonsterCfg(list[static_cast<size_t>(index - 1)].bossId);
    // Selection shows in the text colour and the background image, both picked from IsSelect() on
    // each flush.
    const Color4B colour = ZhuanshengOpaque4(IsSelect() ? COLOR3B.COLOR_FFE9B9 : COLOR3B.COLOR_9A7F5B);
    if (auto* lv = dynamic_cast<Label*>(ZhuanshengNodeOf(node_t_list, "text_tips_zhuan_sheng"))) {
      // A boss without a monster row still gets a cell, with level 0 and an empty name.
      lv->setString(Language::Instance ? Language::Instance->Format("Boss", "BossLv", cfg ? cfg->level : 0) : "");
      lv->setTextColor(colour);
    }
    if (auto* name = dynamic_cast<Label*>(ZhuanshengNodeOf(node_t_list, "text_zhuan_sheng_area_name"))) {
      name->setString(cfg ? cfg->name : "");
      name->setTextColor(colour);
    }
    if (auto* bg = dynamic_cast<ImageView*>(ZhuanshengNodeOf(node_t_list, "img_bg")))
      bg->loadTexture(ResPath::GetBoss(IsSelect() ? "boss_bg_select" : "boss_bg_normal"));
  }
  // Left empty because OnFlush already draws the selected look itself.
  void CreateSelectEffect() override {}
  // The selected look is chosen in OnFlush, so a change of selection has to run it again.
  void OnSelectChange(bool) override { Flush(); }
};

}  // namespace

// Builds the tab and selects layer 1. The order matters: SetZhuanShengBossIndex returns at once
// without the boss list and skips the rewards without the grid, so both are built and the list is
// filled before it is called.
void BossView::InitBossZhuanShengView() {
  zhuanShengBossShowIndex = 1;
  if (Node* parent = GetWidget(kZhuanshengLayout)) {
    // Built only when absent, so a second call keeps the existing list. ReleaseBossZhuanShengView
    // clears the pointers, and the next call then builds again.
    if (!zhuanShengBossList_) {
      zhuanShengBossList_ = BossList(parent, ph_list, "ph_zhuan_sheng_boss_list", kZhuanShengBossCellLayout,
                                     "ph_zhuan_sheng_boss_item",
                                     [] { return std::make_unique<BossViewZhuanShengBossListRender>(); },
                                     [this](int index) { OnZhuanShengBossListSelect(index); });
      if (zhuanShengBossList_ && zhuanShengBossList_->GetView()) zhuanShengBossList_->GetView()->setLocalZOrder(999);
    }
    if (!zhuanShengRewardList_) zhuanShengRewardList_ = RewardGrid(parent, ph_list, "ph_zhuan_sheng_drop_list");
  }
  if (zhuanShengBossList_) {
    const BossData* m = ZhuanshengModel();
    // The row data are the layer indexes that the cell's OnFlush reads. Without a model the list
    // is emptied.
    zhuanShengBossList_->SetDataList(RowIndexes(m ? m->GetZhuanShengBossList().size() : 0));
  }
  // Without an argument the call falls back to zhuanShengBossShowIndex, which was set to 1 above.
  SetZhuanShengBossIndex();
  UpdateZhuanShengBossKillNum();
  if (auto* kill = dynamic_cast<RichText*>(TabWidget(kZhuanshengLayout, "rich_kill_num_zhuan_sheng"))) XUI::RichTextSetCenter(kill);
  XUI::AddClickEventListener(TabWidget(kZhuanshengLayout, "btn_zhuan_sheng_goto"), [this] { EnterZhuanShengBossMap(); });
  XUI::AddClickEventListener(TabWidget(kZhuanshengLayout, "img_zs_buy_item"), [this] { TiaoZhuanShop(); });
}

void BossView::ReleaseBossZhuanShengView() {
  zhuanShengBossList_.reset();
  zhuanShengRewardList_.reset();
  // The dialog is made on demand by TiaoZhuanShop, so it may not exist. DeleteMe runs before the
  // pointer gives the object up.
  if (zs_AlertReward_) {
    zs_AlertReward_->DeleteMe();
    zs_AlertReward_.reset();
  }
}

void BossView::SetZhuanShengBossDisplay(int model_id) {
  BossDisplay* d = bossDisplay();
  if (!d) return;
  d->Show(model_id);
  // The model stands at the centre of the placeholder: an origin x of 100 and a width of 200 put
  // it at x 200. Without the placeholder the display keeps its position.
  if (auto ph = ph_list.find("ph_zhuan_sheng_model"); ph != ph_list.end())
    d->SetAnimPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y + ph->second.size.height / 2);
}

// Shows one layer throughout the tab: list selection, model, rewards, name and condition. No index
// means the layer already shown, and an index outside 1 to the list's size changes nothing.
void BossView::SetZhuanShengBossIndex(std::optional<int> index) {
  const BossData* m = ZhuanshengModel();
  if (!zhuanShengBossList_ || !m) return;
  const auto& list = m->GetZhuanShengBossList();
  const int i = index.value_or(zhuanShengBossShowIndex);
  if (i < 1 || i > static_cast<int>(list.size())) return;
  // Stored before the list moves, so code that runs during ChangeToIndex and reads the index
  // already finds the new layer. EnterZhuanShengBossMap later uses the same field.
  zhuanShengBossShowIndex = i;
  zhuanShengBossList_->ChangeToIndex(i);
  // The list is read at i - 1, while GetZhuanShengBossReward and GetEnterReq below take the layer
  // index i itself.
  auto cfg = BossData::GetMonsterCfg(list[static_cast<size_t>(i - 1)].bossId);
  SetZhuanShengBossDisplay(cfg ? cfg->resid : 0);
  if (zhuanShengRewardList_) zhuanShengRewardList_->SetDataList(GridCells(m->GetZhuanShengBossReward(i)));
  if (auto* name = dynamic_cast<Label*>(TabWidget(kZhuanshengLayout, "text_zhuan_sheng_name"))) name->setString(cfg ? cfg->name : "");
  // A layer whose scene row names no rebirth level leaves the condition as it was.
  const TeleportSceneRow* area = m->GetEnterReq(i);
  if (area && area->enterCond.zhuanShengLv && Language::Instance)
    if (auto* cond = dynamic_cast<RichText*>(TabWidget(kZhuanshengLayout, "rich_cond_zhuan_sheng")))
      RichTextUtil::ParseRichText(cond, Language::Instance->Format("Boss", "circle_needLevel", *area->enterCond.zhuanShengLv),
                                  kZhuanshengTextSize);
}

void BossView::OnZhuanShengBossListSelect(int index) { SetZhuanShengBossIndex(index); }

void BossView::UpdateZhuanShengBossKillNum() {
  const BossData* m = ZhuanshengModel();
  if (!m || !Language::Instance) return;
  // With 5 kills a day, 2 bought and 3 made, the text shows 4.
  const int left = m->GetZhuanShengBossTodayKillNum() + m->GetZhuanShengBuyCount() - m->GetZhuanShengKillCount();
  if (auto* kill = dynamic_cast<RichText*>(TabWidget(kZhuanshengLayout, "rich_kill_num_zhuan_sheng")))
    RichTextUtil::ParseRichText(kill, Language::Instance->Format("Boss", "TodayKillNum", left), kZhuanshengTextSize);
}

// Goes from the shown layer to its rebirth level, then to the VIP level that level maps to. If the
// mapping gives 5, a free VIP level of 5 enters and 4 gets the hint.
void BossView::EnterZhuanShengBossMap() {
  const BossData* m = ZhuanshengModel();
  if (!m) return;
  const int rebirth = RebirthLevelOf(*m, zhuanShengBossShowIndex);
  const std::optional<int> needed = BossData::ZhuanShengToVip(rebirth);
  const int have = VipFreeCtrl::Instance && VipFreeCtrl::Instance->vip_free_data ? VipFreeCtrl::Instance->vip_free_data->GetFreeVipLevel() : 0;
  // A rebirth level without a mapping gives an empty value and is refused too.
  if (needed && *needed <= have) {
    // The request carries the layer index, not the rebirth level used for the check.
    BossCtrl::ReqZhuanShengBossEnter(BossData::ZhuanShengBossOpType::ReqEnterScene, zhuanShengBossShowIndex);
    return;
  }
  if (SystemHint::Instance && Language::Instance)
    SystemHint::Instance->FloatingTopRightText(Language::Instance->Format("Boss", "cannotEnter", rebirth));
}

void BossView::TiaoZhuanShop() {
  const BossData* m = ZhuanshengModel();
  const int item_id = m ? m->GetShopItem() : 0;
  // Without a usable item the boss window closes and the shop opens. The shop is opened before the
  // flush that hands it the item id to find.
  if (!ItemData::Instance || !ItemData::Instance->GetOneItem(item_id)) {
    Close();
    if (ViewManager::Instance) {
      ViewManager::Instance->Open(ViewName::Shop, kShopTab);
      ViewManager::Instance->FlushView(ViewName::Shop, kShopTab, "find_item", ViewValue::Map({{"item_id", item_id}}));
    }
    return;
  }
  // The dialog is made once and reused, but its texts and handler are set on each call because the
  // handler captures this call's item id.
  if (!zs_AlertReward_) zs_AlertReward_ = std::make_unique<Alert>();
  Alert* alert = zs_AlertReward_.get();
  alert->SetLableString(Language::Instance ? Language::Instance->TextAt({"Boss", "ConfirmZSTips"}) : "");
  alert->SetOkString(Language::Instance ? Language::Instance->TextAt({"Common", "Confirm"}) : "");
  alert->SetCancelString(Language::Instance ? Language::Instance->TextAt({"Common", "Cancel"}) : "");
  // The item is looked up again on confirmation, since the bag can change while the dialog is
  // open. If it is gone nothing is sent, and the dialog closes either way.
  alert->SetOkFunc([alert, item_id] {
    if (const ItemRecord* item = ItemData::Instance ? ItemData::Instance->GetItem(item_id) : nullptr)
      BagCtrl::SendUseItem(item->series, 0, 1);
    alert->Close();
  });
  alert->Open();
}
