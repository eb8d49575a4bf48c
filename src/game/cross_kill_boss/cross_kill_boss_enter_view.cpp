/*
 * Builds a row of doors once the layout loads and turns a touch on a door into an enter request
 * for its layer. LoadCallBack numbers the boss rows and hands each to the list as an entry; a cell
 * then draws itself from its own entry in OnFlush. ScoreText only colours the condition line and
 * gates nothing. The view owns the list, while a cell remembers just the layer whose effect it
 * last made.
 */
#include "game/cross_kill_boss/cross_kill_boss_enter_view.h"

#include <iterator>
#include <optional>

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/boss/boss_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_data.h"
#include "game/three_countries/three_countries_data.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui_child.h"

namespace {

constexpr float kLineFontSize = 18;

// An equal path means the picture is already shown, so a repeated flush loads nothing. The size is
// read before the load and put back after it, so the node keeps its size whatever the new picture
// measures.
void ShowImage(ImageView* image, const std::string& path) {
  if (!image || image->getTexturePath() == path) return;
  const Size size = image->getContentSize();
  image->loadTexture(path);
  image->setContentSize(size);
}

void DrawLine(RichText* rich, const std::string& text) {
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, kLineFontSize);
  XUI::RichTextSetCenter(rich);
}

}  // namespace

FuBenRender::~FuBenRender() = default;

std::string FuBenRender::ScoreText(int scene_id) {
  if (!BossData::Instance || !Language::Instance) return "";
  const BossCondition cond = BossData::Instance->GetAreaEnterCond(scene_id);
  using Kind = ThreeCountriesData::ThreeCountriesType;
  // The order is both the priority and the text index. A row that sets only tcShuPoint stops at k
  // = 2 and formats text 3 of CrossKillBoss/Score, so moving an entry would pair the points with
  // another kind's text.
  const std::pair<std::optional<int>, int> kinds[] = {
      {cond.tcOtherPoint, Kind::QunXiong}, {cond.tcWuPoint, Kind::WuGuo}, {cond.tcShuPoint, Kind::ShuGuo}, {cond.tcWeiPoint, Kind::WeiGuo}};
  for (size_t k = 0; k < std::size(kinds); ++k) {
    const auto& [need, kind] = kinds[k];
    if (!need) continue;
    // Without the score model the player counts as having 0, so a positive need shows red.
    const int own = ThreeCountriesData::Instance ? ThreeCountriesData::Instance->GetEquipScore(kind) : 0;
    const std::string line = Language::Instance->FormatAt({"CrossKillBoss", "Score", static_cast<int64_t>(k + 1)}, *need);
    // Reaching the need exactly is enough: with 500 needed, 500 gives green and 499 red.
    const std::string_view color = *need <= own ? COLOR3B_STR.GREEN : COLOR3B_STR.RED;
    return "{wordcolor;" + std::string(color) + ";" + line + "}";
  }
  return "";
}

void FuBenRender::CreateChild() {
  BaseRender::CreateChild();
  if (auto* enter = XUI::Child<Widget>(node_t_list, "img_enter")) {
    // The door's touch: the enter image, drawn see-through over the door.
    enter->setTouchEnabled(true);
    // The door is read from data_ at the touch, not when the listener is made, so a cell that was
    // given other data asks for the layer it shows now.
    XUI::AddClickEventListener(enter, [this] {
      if (const auto* door = data_.AsObject<CrossKillBossDoor>())
        CrossExpeditionCtrl::ReqDemonBossHandle(DemonBossHandleReqType::EnterScene, door->layer);
    });
  }
}

void FuBenRender::OnFlush() {
  const auto* door = data_.AsObject<CrossKillBossDoor>();
  if (!door) return;
  ShowImage(XUI::Child<ImageView>(node_t_list, "img_cell_bg"), ResPath::GetCrossKillBoss("cell_bg_" + std::to_string(door->layer)));
  ShowImage(XUI::Child<ImageView>(node_t_list, "img_icon_layer"), ResPath::GetCrossKillBoss("icon_layer_" + std::to_string(door->layer)));
  // Flushes can repeat with the same door; remembering the layer keeps them from creating the
  // effect again. The start value 0 differs from the first layer, 1.
  if (effect_layer_ != door->layer) {
    effect_layer_ = door->layer;
    Node* view = GetView();
    auto ph = ph_list.find("ph_effect");
    const auto& effects = CrossKillBossData::DoorEffect;
    // Layers count from 1 and the effect table from 0: layer 3 takes effects[2]. A layer beyond
    // the table gets no effect instead of reading past its end.
    if (view && door->layer >= 1 && static_cast<size_t>(door->layer) <= effects.size()) {
      EffectArgs args;
      args.zorder = 5;
      if (ph != ph_list.end()) {
        args.x = ph->second.origin.x;
        args.y = ph->second.origin.y;
      }
      RenderUnit::CreateEffect(effects[static_cast<size_t>(door->layer - 1)], view, args);
    }
  }
  DrawLine(XUI::Child<RichText>(node_t_list, "rich_score"), ScoreText(door->sceneId));
  // The open-server day is not shown.
  DrawLine(XUI::Child<RichText>(node_t_list, "rich_day"), "");
}

CrossKillBossEnterView::CrossKillBossEnterView() : XuiBaseView(ViewName::CrossKillBossEnterView) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {cross_kill_boss_view::kAtlas};
  config_tab = {{cross_kill_boss_view::kLayout, 1, {0}}};
}

// DeleteMe is called here because virtual calls made from a base destructor no longer reach this
// class's overrides.
CrossKillBossEnterView::~CrossKillBossEnterView() { DeleteMe(); }

void CrossKillBossEnterView::LoadCallBack(int, int) {
  // A standing list means the window is already filled, so a further load callback changes
  // nothing.
  if (list_) return;
  Node* root = GetWidget("layout_cross_kill_boss_enter");
  auto at = ph_list.find("ph_fuben_list");
  const LayoutRecord* item_record = nullptr;
  // The assignment inside the condition is meant: the search stops at the first layout that has
  // the item record, and a null result leaves the list unbuilt.
  for (const XuiLayoutRow& r : config_tab)
    if (r.config && (item_record = FindLayoutRecord(*r.config, "ph_fuben_item"))) break;
  if (root && at != ph_list.end() && item_record) {
    // Works on a copy, so the layout's own record stays as it is. The factory below captures this
    // copy by value, since it can run after LoadCallBack has returned.
    LayoutRecord item = *item_record;
    item.kind = "layout";
    item.x = item.y = 0;
    const Rect a = at->second;
    list_ = ListView::Create(a.origin.x, a.origin.y, a.size.width, a.size.height, ScrollDirection::Horizontal, [item] {
      auto r = std::make_unique<FuBenRender>();
      r->SetUiConfig(item);
      return r;
    });
    list_->SetItemsInterval(kDoorSpace);
    list_->AddTo(root, 10);
    std::vector<ViewValue> doors;
    // The layer is the row's place in the boss list: the first row becomes 1, the second 2. The
    // enter request sends this number, so the list's order matters.
    int layer = 0;
    for (const DemonBossRow& row : CrossKillBossData::GetFubenList())
      doors.push_back(ViewValue::Object(CrossKillBossDoor{++layer, row.sceneId}));
    list_->SetDataList(std::move(doors));
  }
  if (auto* tips = dynamic_cast<RichText*>(GetWidget("rich_enter_tips")))
    DrawLine(tips, Language::Instance ? Language::Instance->Text("CrossKillBoss", "EnterTips") : "");
}

// Clearing the pointer also lets the next LoadCallBack build the list again.
void CrossKillBossEnterView::ReleaseCallBack() { list_.reset(); }
