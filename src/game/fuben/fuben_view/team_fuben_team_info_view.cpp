/*
 * Lists the player's team, one row per place, and lets the captain remove members. Opening asks
 * FubenCtrl for the team; the rows are filled only when a flush carrying the update key makes
 * FlushTeamInfo read FubenData and hand the list one value per place. Places without a member get
 * an empty record, which the row render tells from a member by its actor id of 0. A click on the
 * remove button goes from the row to FubenCtrl with the team id and the member's id.
 */
#include "game/fuben/fuben_view/team_fuben_team_info_view.h"

#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// Five columns of 132 fill the row of 660: four texts and then the button, which at x 544 with a
// width of 100 leaves 16 on either side.
constexpr float kRowW = 660, kRowH = 64, kColW = 132, kFont = 18, kRowGap = 3;

// Entry n (from 1) of a text list of the language table; empty when there is none.
std::string ListEntry(std::string_view group, std::string_view key, int64_t n) {
  // An n below 1 is turned away first, since n - 1 would wrap to a huge index for 0. With three
  // entries, 3 gives the last one and 4 gives an empty string.
  if (!Language::Instance || n < 1) return "";
  const std::vector<std::string> list = Language::Instance->ListAt({group, key});
  return static_cast<size_t>(n) <= list.size() ? list[static_cast<size_t>(n - 1)] : "";
}

// One place of the team: a member's four texts and the remove button, or the vacancy text.
class TeamFubenTeamInfoListRender : public BaseRender {
 public:
  TeamFubenTeamInfoListRender() { SetContentSize(Size(kRowW, kRowH)); }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    Node* view = GetView();
    if (!view) return;
    const char* names[] = {"rich_name", "rich_role_job", "rich_role_combat", "rich_role_status"};
    for (int i = 0; i < 4; ++i) {
      auto rich = XUI::CreateRichText(i * kColW, 0, kColW, kRowH);
      rich->setName(names[i]);
      node_t_list[names[i]] = NodeRef(view->addChild(std::move(rich)));
    }
    // The vacancy text covers the whole row, over the same area as the four columns, so OnFlush
    // has to empty or hide one side when it shows the other.
    auto vacant = XUI::CreateRichText(0, 0, kRowW, kRowH);
    vacant->setName("rich_no_role");
    node_t_list["rich_no_role"] = NodeRef(view->addChild(std::move(vacant)));
    auto kick = XUI::CreateButton(4 * kColW + 16, 12, 100, 40, "", "res/xui/common/btn_102.png");
    kick->setName("btn_kick_team");
    Node* k = view->addChild(std::move(kick));
    node_t_list["btn_kick_team"] = NodeRef(k);
    XUI::AddClickEventListener(k, [this] { OnClickKick(); });
  }
  void CreateSelectEffect() override {}

  void OnFlush() override {
    const MsgTeamFubenMember* m = data_.AsObject<MsgTeamFubenMember>();
    const bool member = m && m->actor_id != 0;
    // The member test comes first, so a null m is not dereferenced.
    if (Node* kick = node_t_list["btn_kick_team"].get()) kick->setVisible(member && CanKick(*m));
    const Language* lang = Language::Instance;
    auto draw = [this](const char* name, const std::string& text) {
      if (auto* rich = dynamic_cast<RichText*>(node_t_list[name].get())) {
        RichTextUtil::ParseRichText(rich, text, kFont);
        XUI::RichTextSetCenter(rich);
      }
    };
    // A missing language table takes this path too, even for a real member; the row then shows no
    // text at all.
    if (!member || !lang) {
      for (const char* name : {"rich_name", "rich_role_job", "rich_role_combat", "rich_role_status"}) draw(name, "");
      if (Node* vacant = node_t_list["rich_no_role"].get()) vacant->setVisible(true);
      draw("rich_no_role", lang ? lang->Text("TeamFuben", "TeamVacantLab") : "");
      return;
    }
    // The name is a player's: escaped, it shows as text and never becomes markup.
    draw("rich_name", lang->Format("TeamFuben", "CommonStrLab5", RichTextUtil::EscapeRichText(m->actor_name)));
    draw("rich_role_job", lang->Format("TeamFuben", "CommonStrLab3", ListEntry("Common", "ProfName", m->actor_job)));
    draw("rich_role_combat", lang->Format("TeamFuben", "CommonStrLab4", m->actor_combat));
    // The flag counts from 0 and the list from 1: a flag of 0 picks the first text and 1 the
    // second.
    draw("rich_role_status", ListEntry("TeamFuben", "OnLineFlag", int64_t{m->actor_online} + 1));
    if (Node* vacant = node_t_list["rich_no_role"].get()) vacant->setVisible(false);
  }

 private:
  // Only the captain removes, and never himself.
  static bool CanKick(const MsgTeamFubenMember& m) {
    const FubenData* data = FubenData::Instance;
    if (!data || !data->IsTeamFubenTeamCaptain() || !RoleData::Instance) return false;
    return m.actor_id != RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID);
  }
  void OnClickKick() {
    const MsgTeamFubenMember* m = data_.AsObject<MsgTeamFubenMember>();
    // The conditions are tested again on the click, since the captain or the row's data may have
    // changed after the button was drawn.
    if (!m || m->actor_id == 0 || !CanKick(*m) || !FubenData::Instance) return;
    const auto& team = FubenData::Instance->GetMyTeamFubenList();
    if (team && FubenCtrl::Instance) FubenCtrl::Instance->OnTeamFubenKickOutAsk(team->teamId, m->actor_id);
  }
};

}  // namespace

TeamFubenTeamInfoView::TeamFubenTeamInfoView() : XuiBaseView(ViewName::TeamFubenTeamInfoView) {
  texture_path_list = {"res/xui/title.png", "res/xui/f_team.png"};
  config_tab = {{"team_fuben_ui_cfg", 1, {0}}};
  is_any_click_close = true;
}

TeamFubenTeamInfoView::~TeamFubenTeamInfoView() { DeleteMe(); }

void TeamFubenTeamInfoView::OpenCallBack() {
  if (FubenCtrl::Instance) FubenCtrl::Instance->OnMyTeamFubenInfoAsk();
}

void TeamFubenTeamInfoView::LoadCallBack(int /*index*/, int loaded_times) {
  // A second pass would replace the list with a new one that has no rows until the next update.
  if (loaded_times != 1) return;
  if (Node* panel = GetWidget("layout_team_fuben")) {
    auto ph = ph_list.find("ph_team_list");
    const Rect at = ph != ph_list.end() ? ph->second : Rect(20, 20, kRowW, 360);
    list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                             [] { return std::make_unique<TeamFubenTeamInfoListRender>(); });
    list_->SetItemsInterval(kRowGap);
    list_->AddTo(panel, 10);
    list_->JumpToTop();
  }
  for (int i = 1; i <= MaxRoleCount; ++i)
    if (auto* title = dynamic_cast<Label*>(GetWidget("lab_title_" + std::to_string(i))))
      title->setString(ListEntry("TeamFuben", "TeamInfoTitle", i));
}

void TeamFubenTeamInfoView::OnFlush(const XuiFlushParam& param_t, int /*index*/) {
  // Closing wins: when both keys arrive in one flush, the list is not refreshed.
  if (param_t.count("close_team_fuben_info")) {
    Close();
    return;
  }
  if (param_t.count("update_team_fuben_info")) FlushTeamInfo();
}

void TeamFubenTeamInfoView::FlushTeamInfo() {
  // There is no list when the panel was not found or after a release.
  if (!list_) return;
  // The rows are padded up to MaxRoleCount, so a team one member short gets one vacant row; a
  // longer team is not cut.
  std::vector<ViewValue> places;
  if (FubenData::Instance) {
    const auto& team = FubenData::Instance->GetMyTeamFubenList();
    if (team)
      for (const MsgTeamFubenMember& m : team->memberInfo) places.push_back(ViewValue::Object(m));
  }
  while (places.size() < static_cast<size_t>(MaxRoleCount)) places.push_back(ViewValue::Object(MsgTeamFubenMember{}));
  list_->SetDataList(std::move(places));
}

void TeamFubenTeamInfoView::ReleaseCallBack() { list_.reset(); }
