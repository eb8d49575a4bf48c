// The guild window's build tab: the guild's level, funds and experience with what the current
// and the next level give, and the donations of bound coin or gold a number of times within the
// day's cap (counted in bound coin). The flag bar keeps the tab on the level attributes (its
// flag toggle is hidden); the flag image opens the flag tips while the flag page is selected.
// A level row whose experience need is 0 shows a full bar and "exp/0"; a donation unit of 0
// leaves that kind's times at 0 and its donate button disabled.
#include <algorithm>

#include "config/server/guild_tables.h"
#include "config/server/liveness_tables.h"
#include "game/active_degree/active_degree_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

using namespace guild_page;

namespace {

constexpr float kBuildBarSpace = 15;
constexpr float kFlagBelow = 100;
constexpr int kFlagFacing = 0;  // up
constexpr float kFlagScale = 2;
constexpr const char* kNextColor = "1eff00";

const GuildConfigTable* Cfg() { return GuildData::GetGuildCfg(); }

// The day's cap in bound coin, or 0 without the config. The first factor is widened before the
// multiplication so that the product is computed in 64 bits. Ten donations of 50000 give 500000.
int64_t DonateCap() {
  const GuildConfigTable* cfg = Cfg();
  return cfg ? static_cast<int64_t>(cfg->global.donateTimes) * cfg->global.coinLimit : 0;
}

// Held at 0 when the day's sum has passed the cap. Without guild data the sum counts as 0, so the
// whole cap remains.
int64_t DonateRemaining() {
  const int64_t today = GuildData::Instance ? GuildData::Instance->GetGuildInfo().today_donate_val : 0;
  return std::max<int64_t>(0, DonateCap() - today);
}

// Missing data or a missing value counts as no donations. The const reference keeps the temporary
// optional alive until the function returns.
int32_t DonationLivenessCount() {
  const auto* data = ActiveDegreeData::Instance;
  const auto& info = data ? data->GetVitalityAcitivityInfromation() : std::optional<VitalityActivityInfo>{};
  return info ? info->guild_donate_times : 0;
}

Color4B Rgb(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }

// The part picks an entry within the key's texts; callers here use 1 and 2. Without the language
// table the text is empty.
std::string TextPart(const char* key, int part) {
  return Language::Instance ? Language::Instance->TextAt({"Guild", key, part}) : std::string();
}

// The level's welfare, then the member and depot lines; `next` writes values and numbers green.
std::string LevelAttrText(const GuildLevelRow& row, bool next) {
  std::optional<AttrStrColors> colors;
  if (next) colors = AttrStrColors{"", kNextColor};
  if (next && colors) colors->type_str_color = "";
  std::string out = RoleAttrFormat::FormatAttrContent(RoleAttrFormat::ToAttrListF(row.guildLevelWelfare),
                                                      next ? colors : std::nullopt);
  // The number and the text after it are escaped as one piece before the colour markup is put
  // around them, so the markup itself stays intact.
  auto line = [next](const char* key, int64_t number) {
    const std::string tail = RichTextUtil::EscapeRichText(std::to_string(number) + TextPart(key, 2));
    return RichTextUtil::EscapeRichText(TextPart(key, 1)) +
           (next ? "{wordcolor;" + std::string(kNextColor) + ";" + tail + "}" : tail);
  };
  // The line break is added only after a welfare text, so that a level without one does not start
  // with a blank line.
  if (!out.empty()) out += "\n";
  out += line("MaxMemberStr", row.maxMember) + "\n" + line("MaxDepotBagCountStr", row.maxDepotBagCount);
  return out;
}

}  // namespace

// Keeps the limit once it has been found. While the table or its entry is absent the result is 0
// and the next call looks again; after that, a change in the table has no effect here.
int32_t GuildView::GUILD_TIMES_LIMIT() {
  static std::optional<int32_t> limit;
  if (!limit && LivenessActivityCfg) {
    auto it = LivenessActivityCfg->livenessTask.find("guildjx");
    if (it != LivenessActivityCfg->livenessTask.end()) limit = it->second.limitTimes;
  }
  return limit.value_or(0);
}

// Converts a number of donations to bound coin, the unit of the day's cap. With coinLimit 50000
// and ybLimit 20, one gold is worth 2500, so three gold donations count 3 * 20 * 2500 = 150000,
// the same as three in coin.
int64_t GuildView::DonateCountedAmount(int kind, int64_t times) {
  const GuildConfigTable* cfg = Cfg();
  if (!cfg) return 0;
  if (kind == GUILD_DONATE_INDEX::COIN) return times * cfg->global.coinLimit;
  // The whole-number division drops a remainder: 100 coin over 30 gold gives 3 per gold, so one
  // donation counts 90. The test keeps a ybLimit of 0 from being a divisor.
  const int64_t per = cfg->global.ybLimit > 0 ? cfg->global.coinLimit / cfg->global.ybLimit : 0;
  return times * cfg->global.ybLimit * per;
}

// The donation bar marks the tab as built, so a second call returns at once until DeleteBuildView
// has run.
void GuildView::InitBuildView() {
  Node* panel = GetWidget("layout_guild_build");
  if (!panel || donate_tabbar_) return;
  // Without this panel no model is made, so flag_model_ can stay null for the life of the tab and
  // its users must test it.
  if (Node* flag_panel = GetWidget("layout_guild_flag")) {
    Node* flag_img = GetWidget("img_flag_bg");
    const Vec2 at = flag_img ? flag_img->getPosition() : Vec2{600, 200};
    flag_model_ = std::make_unique<ModelAnimate>(Sheet(&ResPath::GetMonsterAnimPath), flag_panel, kFlagFacing);
    // Places the model under the flag image: with the fallback position of 600, 200 it stands at
    // 600, 100.
    flag_model_->SetAnimPosition(at.x, at.y - kFlagBelow);
    flag_model_->SetScale(kFlagScale);
    flag_model_->SetVisible(false);
  }
  auto names = [](const char* key) {
    std::vector<std::string> out;
    for (int i = 1; i <= 2; ++i) out.push_back(TextPart(key, i));
    return out;
  };
  auto place = [this](const char* ph, Vec2 fallback) {
    auto it = ph_list.find(ph);
    return it != ph_list.end() ? it->second.origin : fallback;
  };
  const Vec2 flag_at = place("ph_flag_tabbar", {20, 340});
  flag_tabbar_ = std::make_unique<Tabbar>();
  flag_tabbar_->SetSpaceInterval(kBuildBarSpace);
  flag_tabbar_->CreateWithNameList(panel, flag_at.x, flag_at.y, [this](int i) { SelectFlagPage(i); },
                                   names("FlagTabGroup"), false, ResPath::GetCommon("toggle_104"));
  flag_tabbar_->ChangeToIndex(GUILD_FLAG_INDEX::ATTR);
  flag_tabbar_->SetToggleVisible(GUILD_FLAG_INDEX::FLAG, false);
  const Vec2 donate_at = place("ph_donate_tabbar", {20, 110});
  donate_tabbar_ = std::make_unique<Tabbar>();
  donate_tabbar_->SetSpaceInterval(kBuildBarSpace);
  donate_tabbar_->CreateWithNameList(panel, donate_at.x, donate_at.y, [this](int i) { SelectDonateKind(i); },
                                     names("DonateTabGroup"), false, ResPath::GetCommon("toggle_104"));
  donate_tabbar_->ChangeToIndex(GUILD_DONATE_INDEX::COIN);
  build_keypad_ = std::make_unique<NumKeypad>();
  // Takes the number as it was entered. The redraw then lowers it to what the player's money
  // covers and sets the button by the day's cap.
  build_keypad_->SetOkCallBack([this](int64_t n) {
    donate_times = n;
    FlushDonateSection();
  });
  if (Node* b = GetWidget("btn_donate")) XUI::AddClickEventListener(b, [this] { OnClickBuildDonate(); }, true);
  if (Node* b = GetWidget("btn_donate_minus")) XUI::AddClickEventListener(b, [this] { ChangeDonateTimes(-1); }, true);
  if (Node* b = GetWidget("btn_donate_plus")) XUI::AddClickEventListener(b, [this] { ChangeDonateTimes(1); }, true);
  if (Node* b = GetWidget("img9_donate_num_bg")) XUI::AddClickEventListener(b, [this] { OpenDonateKeypad(); }, true);
  if (Node* b = GetWidget("img_flag_bg")) XUI::AddClickEventListener(b, [this] { OnClickFlag(); }, true);
  // DeleteBuildView leaves the times at 0, and SelectDonateKind sets them to 1 only when the kind
  // changes, so a new tab needs its starting value here.
  donate_times = 1;
  FlushDonateSection();
}

void GuildView::OnFlushBuildView(const XuiFlushParam&) {
  if (!donate_tabbar_ || !GuildData::Instance) return;
  const GuildInfo& info = GuildData::Instance->GetGuildInfo();
  // 1. What is left of the day's cap.
  const int64_t remaining = DonateRemaining();
  // A first decision by the cap alone. FlushDonateSection refines it for the chosen amount, but
  // leaves the button untouched when nothing remains, so this line is what disables it then.
  if (auto* b = dynamic_cast<Button*>(GetWidget("btn_donate"))) b->setEnabled(remaining > 0);
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_can_donate"))) {
    l->setString(std::to_string(remaining));
    l->setTextColor(Rgb(remaining > 0 ? COLOR3B.LIGHT_BROWN : COLOR3B.RED));
  }
  SetLabel(GetWidget("lbl_donated"), std::to_string(info.today_donate_val));
  // 2. Level, funds and experience.
  SetLabel(GetWidget("lbl_build_level"), std::to_string(info.cur_guild_level));
  SetLabel(GetWidget("lbl_build_bankroll"), std::to_string(info.guild_bankroll));
  const int64_t need = GuildData::Instance->GetGuildNextLevelNeedExp();
  // The division is done in double so that the fraction is not lost: 250 of 1000 gives 25 percent.
  // Experience beyond the need is held at 100.
  if (auto* bar = dynamic_cast<LoadingBar*>(GetWidget("prog_build_exp")))
    bar->setPercent(need > 0 ? std::min(100.0f, static_cast<float>(static_cast<double>(info.guild_exp) / need * 100))
                             : 100.0f);
  SetLabel(GetWidget("lbl_build_exp"), std::to_string(info.guild_exp) + "/" + std::to_string(need));
  // 3. Both level rows, or the rest keeps what it showed.
  const GuildLevelRow* cur = GuildData::GetGuildLevelCfgBylevel(info.cur_guild_level);
  const GuildLevelRow* next = GuildData::GetGuildLevelCfgBylevel(info.cur_guild_level + 1);
  if (!cur || !next) return;
  // 4-5. What this level and the next give.
  SetRich(GetWidget("rich_cur_attr"), LevelAttrText(*cur, false), 18);
  SetRich(GetWidget("rich_next_attr"), LevelAttrText(*next, true), 18);
  // 6. The player's own line.
  if (GetWidget("layout_own_info")) {
    const int64_t con = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_CON) : 0;
    SetLabel(GetWidget("lbl_contribution"), GuildFormat("ContributionStr", con));
    const int32_t limit = GUILD_TIMES_LIMIT();
    // The count is held at the limit, so 12 donations with a limit of 10 read "10/10".
    SetLabel(GetWidget("lbl_donate_act"),
             GuildFormat("DonateActStr", std::to_string(std::min(DonationLivenessCount(), limit)) + "/" + std::to_string(limit)));
  }
  // 7.
  FlushDonateSection();
}

// Not only a redraw: it may also lower donate_times. Code that changes the times or the kind calls
// it afterwards, so that the number, cost, gains and button agree. Without the config or the role
// data nothing changes.
void GuildView::FlushDonateSection() {
  const GuildConfigTable* cfg = Cfg();
  if (!cfg || !RoleData::Instance) return;
  const bool coin = donate_show_index == GUILD_DONATE_INDEX::COIN;
  // The price of one donation, in bound coin or in gold according to the kind.
  const int64_t unit = coin ? cfg->global.coinLimit : cfg->global.ybLimit;
  const int64_t money = RoleData::Instance->GetAttr(coin ? OBJ_ATTR::ACTOR_BIND_COIN : OBJ_ATTR::ACTOR_GOLD);
  if (unit <= 0) donate_times = 0;
  int64_t cost = donate_times * unit;
  // Lowers the times to what the money covers. With a unit of 50000, 120000 in hand and 5 times
  // chosen, the cost of 250000 is too high, so the times become 2 and the cost 100000. Less than
  // one unit in hand gives 0 times. The times are not raised again when the money grows.
  if (unit > 0 && money < cost) {
    donate_times = money / unit;
    cost = donate_times * unit;
  }
  SetLabel(GetWidget("lbl_donate_times"), std::to_string(donate_times));
  const int64_t remaining = DonateRemaining();
  // The cap does not lower the times, it only disables the button. The comparison is made in bound
  // coin for both kinds: with 120000 remaining and 50000 counted per donation, 2 times pass and 3
  // do not.
  if (remaining > 0)
    if (auto* b = dynamic_cast<Button*>(GetWidget("btn_donate")))
      b->setEnabled(unit > 0 && DonateCountedAmount(donate_show_index, donate_times) <= remaining);
  // The gains are set per donation, so they must be multiplied by the times after these have been
  // lowered above.
  SetLabel(GetWidget("lbl_donate_gain_coin"), std::to_string(donate_times * cfg->GXAward.guildCion));
  SetLabel(GetWidget("lbl_donate_gain_exp"), std::to_string(donate_times * cfg->GXAward.exp));
  SetLabel(GetWidget("lbl_donate_gain_gx"), std::to_string(donate_times * cfg->GXAward.gx));
  const int64_t limit = GUILD_TIMES_LIMIT();
  // Shows the chosen times only while both they and the donations already counted are under the
  // limit. With a limit of 10, 3 times after 4 donations read "3/10"; 12 times, or any number
  // after 10 donations, read "10/10".
  const int64_t shown = donate_times < limit && DonationLivenessCount() < limit ? donate_times : limit;
  SetLabel(GetWidget("lbl_donate_liveness"), std::to_string(shown) + "/" + std::to_string(limit));
  SetLabel(GetWidget("lbl_donate_cost"), std::to_string(cost));
  if (auto* icon = dynamic_cast<ImageView*>(GetWidget("img_donate_money")))
    icon->loadTexture(ResPath::GetCommon(coin ? "bind_coin" : "gold"));
  const std::string money_name =
      Language::Instance ? Language::Instance->TextAt({"Common", coin ? "BindCoin" : "Gold"}) : std::string();
  SetLabel(GetWidget("lbl_donate_once"), GuildFormat("DonateOnceNeed", unit, money_name));
}

// Zero times, as left by too little money, send nothing. The cap is not tested here; the disabled
// button stands for it.
void GuildView::OnClickBuildDonate() {
  if (donate_show_index <= 0 || donate_times <= 0) return;
  GuildCtrl::DonateGuildBankroll(donate_show_index, donate_times);
  FlushDonateSection();
}

// The lower bound is 1 and the upper one comes from the redraw, which takes back a step the
// player's money does not cover.
void GuildView::ChangeDonateTimes(int delta) {
  const int64_t next = donate_times + delta;
  if (next < 1) return;
  donate_times = next;
  FlushDonateSection();
}

// The comparison must come before the new kind is stored. A change of kind starts again at one
// donation, while choosing the same kind keeps the number.
void GuildView::SelectDonateKind(int kind) {
  if (kind != donate_show_index) donate_times = 1;
  donate_show_index = kind;
  FlushDonateSection();
}

// The level attributes and the flag model exclude each other, so both are set on each change of
// page.
void GuildView::SelectFlagPage(int page) {
  flag_show_index = page;
  if (Node* attr = GetWidget("layout_build_attr")) attr->setVisible(page == GUILD_FLAG_INDEX::ATTR);
  if (flag_model_) flag_model_->SetVisible(page == GUILD_FLAG_INDEX::FLAG);
}

void GuildView::OpenDonateKeypad() {
  if (!build_keypad_) return;
  const GuildConfigTable* cfg = Cfg();
  // The coin unit serves both kinds because the remainder is in bound coin and a gold donation
  // counts for no more than coinLimit. A remainder of 120000 with a unit of 50000 allows 2;
  // without a unit the maximum is 0.
  const int64_t unit = cfg ? cfg->global.coinLimit : 0;
  build_keypad_->SetText(donate_times);
  build_keypad_->SetMaxValue(unit > 0 ? DonateRemaining() / unit : 0);
  build_keypad_->Open();
}

void GuildView::OnClickFlag() {
  if (flag_show_index == GUILD_FLAG_INDEX::FLAG && GuildCtrl::Instance) GuildCtrl::Instance->OpenGuildFlagTips();
}

// Releasing the donation bar lets InitBuildView build again. Both page indexes return to 1, so the
// next build does not start from the player's last choice.
void GuildView::DeleteBuildView() {
  flag_tabbar_.reset();
  donate_tabbar_.reset();
  flag_model_.reset();
  build_keypad_.reset();
  donate_times = 0;
  flag_show_index = 1;
  donate_show_index = 1;
}
