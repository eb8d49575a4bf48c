/*
 * Draws one of two rankings in a single list, chosen by tab_index_: 1 is personal damage, any
 * other value the server stars. Message rows of both kinds are turned into one row type, so one
 * renderer serves both tabs. Load, tab change and flush all lead to Draw, which reads the data
 * anew each time; no timer runs here. While the panel data has not arrived, Draw leaves the screen
 * as it was.
 */
#include "game/fuben/fuben_view/cross_kill_boss_left_view.h"

#include <string>
#include <vector>

#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/fuben/fuben_view/boss_left_common.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

// A row of either ranking: a personal row carries a damage, a server row none.
struct KillBossRankRow {
  // Selects the text format and badge place in the renderer; for a server row Draw passes an empty
  // name and a hurt of 0.
  bool personal = false;
  int32_t serverId = 0;
  std::string name;
  int64_t hurt = 0;
  int32_t star = 0;
};

// Where the star badge and its number sit in a personal and in a server row.
constexpr float kPersonalBadgeX = 201, kPersonalStarX = 212;
constexpr float kServerBadgeX = 161, kServerStarX = 172;

class RankItemRender : public BaseRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    const Size s = GetContentSize();
    BossLeft::AddRankPlace(*this, 0, 40, s.height);
    BossLeft::AddRowLabel(*this, "text_name", 40, 0, 110, s.height, -1);
    BossLeft::AddRowLabel(*this, "text_value", 130, 0, 60, s.height, 1);
    // Badge and number are created at the personal places; OnFlush moves them when the row is a
    // server one.
    BossLeft::AddRowImage(*this, "img_owner_bg", kPersonalBadgeX, 2, ResPath::GetFubenLeft("img_star_bg"));
    BossLeft::AddRowLabel(*this, "text_star_num", kPersonalStarX, 0, 40, s.height, -1);
  }
  void CreateSelectEffect() override {}
  // Each branch writes all three labels, the server one blanking the value, so a row refilled for
  // the other tab keeps no old text. With server 12 and 3 stars, a personal row reads "S.12", the
  // name and "+3"; a server row reads "s12" and "3".
  void OnFlush() override {
    const KillBossRankRow* r = data_.AsObject<KillBossRankRow>();
    if (!r) return;
    BossLeft::DrawRankPlace(*this, GetIndex());
    Node* badge = BossLeft::RowWidget(*this, "img_owner_bg");
    Node* star = BossLeft::RowWidget(*this, "text_star_num");
    if (r->personal) {
      BossLeft::SetLabel(BossLeft::RowWidget(*this, "text_name"), "S." + std::to_string(r->serverId) + " " + r->name);
      BossLeft::SetLabel(BossLeft::RowWidget(*this, "text_value"), CommonFunc::GetNumStr(r->hurt, true));
      BossLeft::SetLabel(star, "+" + std::to_string(r->star));
    } else {
      BossLeft::SetLabel(BossLeft::RowWidget(*this, "text_name"), "s" + std::to_string(r->serverId));
      BossLeft::SetLabel(BossLeft::RowWidget(*this, "text_value"), "");
      BossLeft::SetLabel(star, std::to_string(r->star));
    }
    if (badge) badge->setPositionX(r->personal ? kPersonalBadgeX : kServerBadgeX);
    if (star) star->setPositionX(r->personal ? kPersonalStarX : kServerStarX);
  }
};

const CrossKillBossData* Data() { return CrossKillBossCtrl::Instance ? CrossKillBossCtrl::Instance->data.get() : nullptr; }

}  // namespace

CrossKillBossLeftView::CrossKillBossLeftView() : XuiBaseView(ViewName::CrossKillBossLeftView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 21, {0}}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
}

CrossKillBossLeftView::~CrossKillBossLeftView() { DeleteMe(); }

void CrossKillBossLeftView::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times != 1) return;
  // The first load starts on the personal tab, whatever was selected before.
  tab_index_ = 1;
  list_ = BossLeft::MakeList(*this, "layout_cross_kill_boss_left_view", "ph_player_list", "ph_player_list_cell",
                             [] { return std::make_unique<RankItemRender>(); });
  tabbar_ = BossLeft::MakeImageTabs(*this, "layout_cross_kill_boss_left", "ph_tabbar", BossLeft::List("Fuben", "TMTabbarGroup"),
                                    ResPath::GetTabbarBtn("kftm_boss_tab_0"), ResPath::GetTabbarBtn("kftm_boss_tab_01"),
                                    [this](int tab) { SelectTab(tab); });
  if (tabbar_) tabbar_->ChangeToIndex(tab_index_);
  SetAdaptation();
  Draw();
}

// Serves the tab bar's callback as well as outside callers, so the bar is moved only when it shows
// another tab. The index is stored first because Draw picks the ranking by it.
void CrossKillBossLeftView::SelectTab(int tab) {
  tab_index_ = tab;
  if (tabbar_ && tabbar_->GetCurSelectIndex() != tab) tabbar_->ChangeToIndex(tab);
  Draw();
}

void CrossKillBossLeftView::Draw() {
  const CrossKillBossData* data = Data();
  // HasLeftViewData has to pass first, because both branches below dereference their message
  // without a check of their own.
  if (!list_ || !data || !data->HasLeftViewData()) return;
  std::vector<ViewValue> rows;
  int64_t rank = 0;
  std::string value;
  if (tab_index_ == 1) {
    const MsgDemonBossPersonal& p = *data->GetPersonalLeftViewData();
    for (const MsgDemonBossPersonalRow& r : p.list)
      rows.push_back(ViewValue::Object(KillBossRankRow{true, r.serverId, r.name, r.hurt, r.star}));
    rank = p.rank;
    value = BossLeft::FormatEntry("Fuben", "textGroup", 1, 2, CommonFunc::GetNumStr(p.myHurt, true));
  } else {
    const MsgDemonBossServer& s = *data->GetServerLeftViewData();
    for (const MsgDemonBossServerRow& r : s.list) rows.push_back(ViewValue::Object(KillBossRankRow{false, r.serverId, "", 0, r.star}));
    rank = s.rank;
    value = BossLeft::FormatEntry("Fuben", "textGroup", 2, 2, s.myStar);
  }
  list_->SetDataList(std::move(rows));
  if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_title")))
    title->loadTexture(ResPath::GetFubenLeft("tm_title_" + std::to_string(data->GetMapLayer())));
  // The text entry is picked by tab and line: on tab 2 the rank uses entry 2, 1 and the value
  // entry 2, 2. The value was formatted inside the branch, as its source differs per tab.
  BossLeft::SetRich(GetWidget("rich_rank"), BossLeft::FormatEntry("Fuben", "textGroup", tab_index_, 1, rank));
  BossLeft::SetRich(GetWidget("rich_hurt"), value);
}

void CrossKillBossLeftView::SetAdaptation() { LeftViewNotch::Apply(GetRootNode(), real_x_); }

void CrossKillBossLeftView::ReleaseCallBack() {
  list_.reset();
  tabbar_.reset();
}
