// The boss window's field-boss tab: the wild groups on the left, the selected group's areas with
// their enter condition and living bosses in the middle, and the group's reward preview. An
// area's move button closes the window and asks the server into that area.
//
// The area list is made anew at every selection, show and flush, so the conditions and counts
// are read again each time. A group number outside the groups changes nothing.
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kRewardSpace = 5;

BossData* WildModel() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }

Color4B WildOpaque4(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }

// A name that is missing, or that belongs to something other than a label, is skipped silently.
void SetText(XuiNodeList& nodes, const char* name, const std::string& text) {
  auto it = nodes.find(name);
  if (auto* l = it == nodes.end() ? nullptr : dynamic_cast<Label*>(it->second.get())) l->setString(text);
}

Node* WildNodeOf(XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}

// A wild group's name; selected: light text on the selected background.
class BossViewBossListRender : public BaseRender {
 protected:
  void OnFlush() override {
    SetText(node_t_list, "lbl_boss_name", data_.AsString());
    if (auto* name = dynamic_cast<Label*>(WildNodeOf(node_t_list, "lbl_boss_name")))
      name->setTextColor(WildOpaque4(IsSelect() ? COLOR3B.COLOR_FFF7D8 : COLOR3B.COLOR_9A7F5B));
    if (auto* bg = dynamic_cast<ImageView*>(WildNodeOf(node_t_list, "img9_bg")))
      bg->loadTexture(ResPath::GetTabbarBtn(IsSelect() ? "btn_015_select" : "btn_015_normal"));
  }
  void CreateSelectEffect() override {}
  // Redraws the whole cell, since OnFlush picks both the text colour and the background from
  // IsSelect().
  void OnSelectChange(bool) override { Flush(); }
};

// An area of the group: {bossType, sceneId, isFitCond, index}.
class BossViewBossAreaListRender : public BaseRender {
 public:
  explicit BossViewBossAreaListRender(BossView* view) : view_(view) {}

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    if (Node* move = WildNodeOf(node_t_list, "btn_move"))
      XUI::AddClickEventListener(move, [this] {
        // The data is read at the click and not when the listener is made, so a cell that has
        // since been given another area sends that area.
        if (view_ && data_.IsTable())
          view_->OnWildBossMove(static_cast<int>(data_["bossType"].AsInt()), static_cast<int>(data_["index"].AsInt()));
      });
  }
  void OnFlush() override {
    const BossData* m = WildModel();
    if (!data_.IsTable() || !m) return;
    const int scene = static_cast<int>(data_["sceneId"].AsInt());
    // Settled when SetWildBossIndex filled the list, while the condition text and the boss count
    // below are read from the model at each flush.
    const bool fit = data_["isFitCond"].AsBool();
    SetText(node_t_list, "text_name", BossView::SceneName(scene));
    SetText(node_t_list, "text_cond", BossData::FormatConditionStr(m->GetAreaEnterCond(scene)));
    SetText(node_t_list, "text_num",
            std::to_string(m->GetWildBossCountInfo(static_cast<int>(data_["bossType"].AsInt()),
                                                   static_cast<int>(data_["index"].AsInt()))));
    // The limit text and the move button exclude each other: an area that does not meet its
    // condition shows the text and offers no way in.
    if (Node* limit = WildNodeOf(node_t_list, "text_limit")) limit->setVisible(!fit);
    if (Node* move = WildNodeOf(node_t_list, "btn_move")) move->setVisible(fit);
  }
  void CreateSelectEffect() override {}

 private:
  // Not owned; it is only used to pass the move button's click on to the view.
  BossView* view_;
};

// 0 without a model, which makes SetWildBossIndex turn down every group.
int WildGroupCount() {
  const BossData* m = WildModel();
  return m ? static_cast<int>(m->GetWildBossList().size()) : 0;
}

// The names come from the text table, but SetWildBossIndex checks against the model's groups, so
// the two must match in number and order. With five names and four groups, choosing the fifth
// would only write a log line.
std::vector<ViewValue> WildGroupNames() {
  std::vector<ViewValue> names;
  TextNode::Ptr groups = Language::Instance ? Language::Instance->FindAt({"Boss", "WildBossGroup"}) : nullptr;
  const size_t n = groups ? groups->Count() : 0;
  for (size_t i = 1; i <= n; ++i) names.emplace_back(Language::Instance->TextAt({"Boss", "WildBossGroup", static_cast<int>(i)}));
  return names;
}

}  // namespace

// Each list is made only while its pointer is null, so a second run keeps the lists and just
// refills them, starting again at group 1.
void BossView::InitBossWildView() {
  wildBossShowIndex = 1;
  Node* parent = GetWidget("layout_boss_wild");
  if (parent) {
    if (!wildGroupList_)
      wildGroupList_ = BossList(parent, ph_list, "ph_boss_list", kWildGroupCellLayout, "ph_boss_list_cell",
                                [] { return std::make_unique<BossViewBossListRender>(); },
                                [this](int index) { OnWildBossListSelect(index); });
    if (!wildAreaList_)
      wildAreaList_ = BossList(parent, ph_list, "ph_area_list", kWildAreaCellLayout, "ph_area_list_cell",
                               [this] { return std::make_unique<BossViewBossAreaListRender>(this); });
    if (auto ph = ph_list.find("ph_reward_list"); !wildRewardList_ && ph != ph_list.end()) {
      const Rect r = ph->second;
      wildRewardList_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                         [] { return std::make_unique<CommonCell>(); });
      wildRewardList_->SetItemsInterval(kRewardSpace);
      wildRewardList_->AddTo(parent, 5);
    }
  }
  if (wildGroupList_) wildGroupList_->SetDataList(WildGroupNames());
  BossCtrl::ReqWildBossInfo(BossData::WildBossOp::ReqBossCount);
  SetWildBossIndex();
}

void BossView::ReleaseBossWildView() {
  wildGroupList_.reset();
  wildAreaList_.reset();
  wildRewardList_.reset();
}

// Needs all three lists: if one placeholder is missing from the layout, nothing on the tab is
// filled. Without an argument it redraws the kept group.
void BossView::SetWildBossIndex(std::optional<int> group) {
  if (!wildGroupList_ || !wildAreaList_ || !wildRewardList_) return;
  const int g = group.value_or(wildBossShowIndex);
  // Tested before the index is stored, so a wrong number leaves the former group selected and its
  // areas on show.
  if (g < 1 || g > WildGroupCount()) {
    DebugLog("[BossView] wild group ", g, " outside 1 to ", WildGroupCount());
    return;
  }
  wildBossShowIndex = g;
  // The group list's select callback leads back to this method, so ChangeToIndex must not call
  // back for the index already selected, or the calls would never end.
  wildGroupList_->ChangeToIndex(g);
  const BossData* m = WildModel();
  std::vector<ViewValue> areas;
  std::vector<ViewValue> rewards;
  if (m) {
    // The bossType and index put in here are what the move button later hands to OnWildBossMove,
    // so they must be the numbers the server request expects.
    for (const WildBossArea& a : m->GetWildBossAreaList(g))
      areas.push_back(ViewValue::Map(
          {{"bossType", a.bossType}, {"sceneId", a.sceneId}, {"isFitCond", a.isFitCond}, {"index", a.index}}));
    // A reward without a bind value is passed on as 0.
    for (const AwardEntry& e : m->GetWildBossAreaRewardList(g))
      rewards.push_back(ViewValue::Map({{"type", e.type}, {"id", e.id}, {"count", e.count}, {"bind", e.bind.value_or(0)}}));
  }
  wildAreaList_->SetDataList(std::move(areas));
  wildRewardList_->SetDataList(std::move(rewards));
  wildGroupList_->JumpToIndex(g);
}

void BossView::OnWildBossListSelect(int index) { SetWildBossIndex(index); }

// Both numbers are passed by value and no member is read after Close(), so the request still goes
// out correctly if closing releases the list and the cell whose button was clicked.
void BossView::OnWildBossMove(int group, int area_position) {
  Close();
  BossCtrl::ReqWildBossInfo(BossData::WildBossOp::ReqEnterScene, group, area_position);
}
