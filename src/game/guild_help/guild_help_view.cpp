/*
 * Shows the open guild calls as a list, each row with its own confirmation popup, and lets the
 * role call for help itself. The window draws from GuildHelpData on every redraw and hands each
 * call to a row, which turns it into labels, rich text and button states. A row's help button
 * opens the popup, and its OK sends the request through GuildHelpCtrl. Nothing here changes the
 * list; it changes when the server's next list arrives.
 */
#include "game/guild_help/guild_help_view.h"

#include <optional>
#include <utility>

#include "base/log.h"
#include "config/server/guild_tables.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/guild_help/guild_help_confirm.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "game/guild_help/guild_help_data.h"
#include "game/scene/main_role.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/scene.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/role_head_cell.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kLineFontSize = 20;
constexpr const char* kGoHelpCaption = "前往帮忙";
constexpr const char* kCallTitle = "帮会召集";

// Without arguments the text is taken as it stands; with them it goes through Format, which fills
// its placeholders. Without the language table the result is empty.
template <class... A>
std::string HelpText(const char* key, const A&... args) {
  if (!Language::Instance) return {};
  if constexpr (sizeof...(A) == 0) return Language::Instance->TextAt({"GuildHelp", key});
  else return Language::Instance->Format("GuildHelp", key, args...);
}

// Null when the row's layout has no part of that name; the two setters below then do nothing.
Node* Part(const BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

void SetLabel(const BaseRender& r, const char* name, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(Part(r, name))) l->setString(text);
}

void SetShown(const BaseRender& r, const char* name, bool shown) {
  if (Node* n = Part(r, name)) n->setVisible(shown);
}

// For names placed inside rich text, where braces open markup such as {wordcolor;...}. Plain
// labels take the name unescaped.
std::string Esc(const std::string& s) { return RichTextUtil::EscapeRichText(s); }

}  // namespace

// ---- one call

GuildHelpListCell::GuildHelpListCell() { SetIsUseStepCalc(true); }

// Defined here, where the head cell and the popup are complete types, as their owning pointers
// need in order to destroy them.
GuildHelpListCell::~GuildHelpListCell() = default;

void GuildHelpListCell::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  head_ = std::make_unique<RoleHeadCell>();
  head_->AddTo(v, 2);
  // The placeholder node gives the head its place in the row; without it the head keeps its
  // default position.
  if (Node* ph = Part(*this, "ph_help_head")) head_->SetPosition(ph->getPositionX(), ph->getPositionY());
  if (Layout* hv = head_->GetView()) hv->setScale(kHeadScale);
  if (Node* go = Part(*this, "btn_help_go")) XUI::AddClickEventListener(go, [this] { OnClickHelp(); }, true);
}

std::string GuildHelpListCell::ConditionText(const GuildHelpCall& c) {
  const BossCondition& l = c.limitData;
  // The first condition the area sets, in this order.
  const std::pair<const std::optional<int32_t>*, const char*> order[] = {
      {&l.equipStar, "{wordcolor;1eff00;装备%d星级}"},    {&l.maxLevelLimit, "{wordcolor;1eff00;超过%d级无法}"},
      {&l.officialPostLv, "{wordcolor;1eff00;官位%d级}"}, {&l.vipLevel, "{wordcolor;1eff00;贵族%d级}"},
      {&l.wingLevel, "{wordcolor;1eff00;翅膀%d级}"},      {&l.sBHSuitLv, "{wordcolor;1eff00;白虎套%d级}"},
      {&l.sXWSuitLv, "{wordcolor;1eff00;玄武套%d级}"},    {&l.dayChargeRmb, "{wordcolor;1eff00;每日充值%d元}"},
      {&l.openServerDay, "{wordcolor;1eff00;开服%d天}"},  {&l.tcOtherPoint, "{wordcolor;1eff00;群雄%d评分}"},
      {&l.tcWuPoint, "{wordcolor;1eff00;吴国%d评分}"},    {&l.tcShuPoint, "{wordcolor;1eff00;蜀国%d评分}"},
      {&l.tcWeiPoint, "{wordcolor;1eff00;魏国%d评分}"}};
  std::string text;
  // Only presence counts, not the value, and the search stops at the first hit. With vipLevel 3
  // and wingLevel 5 both set, only 贵族3级 is shown.
  for (const auto& [value, form] : order)
    if (value->has_value()) {
      text = FormatText(form, **value);
      break;
    }
  // With none of these set, the area's level is the condition, shown as 0级 if that is missing too.
  if (text.empty()) text = FormatText("{wordcolor;1eff00;%d级}", l.level.value_or(0));
  // The tail names what the condition guards: the boss for a boss call, otherwise the scene.
  if (c.bossId > 0) text += HelpText("levelLimit", "boss", Esc(c.monsterName));
  else text += HelpText("levelLimit", "场景", Esc(c.sceneName));
  return text;
}

void GuildHelpListCell::OnFlush() {
  const auto* c = GetData().AsObject<GuildHelpCall>();
  // A row without a call keeps what it last showed.
  if (!c) return;
  if (head_) head_->SetRoleInfo(1, c->name, 1, false, 0, c->roleLevel);
  SetLabel(*this, "lbl_help_name", c->name);
  SetLabel(*this, "lbl_help_level", HelpText("tips1", c->roleLevel));
  SetLabel(*this, "lbl_help_title", c->bossId > 0 ? HelpText("monsterInfo", c->monsterLevel, c->monsterName) : kCallTitle);
  if (auto* target = dynamic_cast<RichText*>(Part(*this, "rich_help_target"))) {
    // A boss call names the monster and its level; a position call, with bossId 0, names the scene
    // and the caller's coordinates.
    const std::string line = c->bossId > 0 ? HelpText("monsterInfoState", c->monsterLevel, "boss", Esc(c->monsterName))
                                           : HelpText("helpInfoState", Esc(c->sceneName), c->posX, c->posY);
    RichTextUtil::ParseRichText(target, line, kLineFontSize);
  }
  auto* cond = dynamic_cast<RichText*>(Part(*this, "rich_help_cond"));
  if (cond) {
    // Rows are filled again with other calls, so the text is also cleared and hidden when the role
    // can help; otherwise an old condition could remain.
    RichTextUtil::ParseRichText(cond, c->isCanHelp ? std::string() : ConditionText(*c), kLineFontSize);
    cond->setVisible(!c->isCanHelp);
  }
  SetShown(*this, "img_help_lock", !c->isCanHelp);
  SetShown(*this, "img_help_self", c->isSelf);
  // The button shows just for another member's call that the role may enter. The role's own call
  // has the self mark and a barred one the lock.
  SetShown(*this, "btn_help_go", !c->isSelf && c->isCanHelp);
}

// The popup and its OK function are made on the first click and kept; the text, reward and id are
// set anew on every click.
void GuildHelpListCell::OnClickHelp() {
  const auto* c = GetData().AsObject<GuildHelpCall>();
  if (!c) return;
  if (!confirm_) {
    confirm_ = std::make_unique<GuildHelpConfirm>();
    // The popup belongs to the row: it goes with it, so the row it reads is always there.
    confirm_->SetOkFunc([this](const ViewValue& id) {
      // Checks merely that the row still holds a call. The id sent is the one given to the popup
      // at the click, so it matches the name the popup shows even if a redraw has put another call
      // in this row.
      const auto* call = GetData().AsObject<GuildHelpCall>();
      if (!call) return;
      const int64_t* caller = id.AsObject<int64_t>();
      if (!caller || *caller == 0) {
        DebugLog("[GuildHelp] a call without its caller's id: nothing sent");
        return;
      }
      GuildHelpCtrl::CSGuildReq(2, static_cast<int>(*caller));
    });
  }
  confirm_->SetLableString(HelpText("tips4", Esc(c->name), Esc(c->monsterName)));
  confirm_->SetOkString(kGoHelpCaption);
  confirm_->SetReward(GuildHelpData::GetDefReward());
  // Widened to int64_t because the OK function reads the data back as that type; an object of
  // another type would not be found and nothing would be sent.
  confirm_->SetData(ViewValue::Object(int64_t{c->id}));
  confirm_->Open();
}

// ---- the list window

GuildHelpView::GuildHelpView() : XuiBaseView(ViewName::GuildHelpView) {
  texture_path_list = {"res/xui/common.png", "res/xui/button_img.png", "res/xui/star_palace.png", "res/xui/f_mail.png",
                       "res/xui/guild_help.png"};
  is_modal = true;
  config_tab.emplace_back("common_new_ui_cfg", 1, std::vector<int>{0});
  config_tab.emplace_back("common_new_ui_cfg", 2, std::vector<int>{0});
  config_tab.emplace_back(kLayoutName, kBodyRow, std::vector<int>{0});
  titlePath = ResPath::GetGuildHelp("txt_bhxz");
}

GuildHelpView::~GuildHelpView() { DeleteMe(); }

void GuildHelpView::LoadCallBack(int, int loaded_times) {
  // A repeated load with the list still in place has nothing to build, and going on would add the
  // button listeners again.
  if (loaded_times > 1 && list_) return;
  // From here on the controller may flush the window when a list arrives.
  has_init_ = true;
  Node* panel = GetWidget("layout_guild_help");
  if (panel && !list_) {
    LayoutTablePtr table = UiLayoutTables::Get(kLayoutName);
    auto ph = ph_list.find("ph_help_list");
    // The placeholder gives both place and size; the fixed rectangle is used when the layout lacks
    // it.
    const Rect at = ph != ph_list.end() ? ph->second : Rect(40, 90, 920, 420);
    list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                             [] { return std::make_unique<GuildHelpListCell>(); },
                             table ? table->Get(kItemRow) : nullptr);
    list_->SetItemsInterval(kRowInterval);
    list_->AddTo(panel, 5);
  }
  if (Node* call = GetWidget("btn_call_help")) XUI::AddClickEventListener(call, [this] { OnClickCallHelp(); }, true);
  if (Node* rule = GetWidget("btn_help_rule")) XUI::AddClickEventListener(rule, [this] { OnClickRule(); }, true);
}

void GuildHelpView::ShowIndexCallBack(int) { Redraw(); }

void GuildHelpView::OnFlush(const XuiFlushParam&, int) { Redraw(); }

void GuildHelpView::ReleaseCallBack() {
  // The list goes with the released layout so that the next load builds a new one, and clearing
  // has_init_ keeps the controller from flushing until then.
  list_.reset();
  call_alert_.reset();
  has_init_ = false;
}

void GuildHelpView::Redraw() {
  const GuildHelpData* data = GuildHelpData::Instance;
  if (list_) {
    // The rows are made from scratch each time. Without the model the list is set to empty, so no
    // old calls stay on screen.
    std::vector<ViewValue> rows;
    if (data)
      for (const GuildHelpCall& c : data->GetHelpList()) rows.push_back(ViewValue::Object(c));
    list_->SetDataList(std::move(rows));
  }
  if (auto* line = dynamic_cast<Label*>(GetWidget("lbl_guild_contribution")))
    line->setString(HelpText("guildContribution", data ? data->GetNowGuideValue() : int64_t{0},
                             GuildAssistConfig ? GuildAssistConfig->guildGxLimit : 0));
}

void GuildHelpView::OnClickCallHelp() {
  // Null when there is no scene or the main role is not a MainRole; the call is then sent without
  // asking.
  const auto* role = Scene::Instance ? dynamic_cast<const MainRole*>(Scene::Instance->GetMainRole()) : nullptr;
  // A role already helping someone is asked first, and the call goes out only on OK. Both ways
  // send the same request, operation 1 with id 0, a call to the role's own position.
  if (role && role->IsGuildHelping()) {
    if (!call_alert_) call_alert_ = std::make_unique<Alert>();
    call_alert_->SetLableString(HelpText("tips3"));
    // The question is asked every time, so the dialog's check box is switched off.
    call_alert_->SetShowCheckBox(false);
    call_alert_->SetOkFunc([] { GuildHelpCtrl::CSGuildReq(1, 0); });
    call_alert_->Open();
    return;
  }
  GuildHelpCtrl::CSGuildReq(1, 0);
}

void GuildHelpView::OnClickRule() {
  // Without the tip service the rule button does nothing.
  if (DescTipService::Instance) DescTipService::Instance->SetContent(HelpText("TipsDesc"), HelpText("TipsTitle"));
}
