/*
 * Lets the player choose a number of portions of gold or coins and sends the matching amount to
 * the guild. A flush fills both cells from the guild model's rows and then selects the current row
 * again, which works out the upper bound and sets the count back to 0. Plus and minus move the
 * count within that bound, and the gain labels are redrawn from it. The rows are read from the
 * model at each use, not stored here, so the window copes with their absence.
 */
#include "game/guild/guild_donate_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/server/server_rows.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "platform/scene/label.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {
constexpr int kDonateRow = 25;
// Rates are counted in ten-thousandths: an amount of 300 at a rate of 5000 brings 150.
constexpr double kRateUnit = 10000;
}  // namespace

GulidDonateView::GulidDonateView() : XuiBaseView(ViewName::GuildDonateView) {
  texture_path_list = {"res/xui/guild.png"};
  SetModal(true);
  is_any_click_close = true;
  config_tab = {{"guild_ui_cfg", kDonateRow, {0}}};
}

// Runs here because virtual calls made from the base's destructor would no longer reach this
// class's overrides.
GulidDonateView::~GulidDonateView() { DeleteMe(); }

CommonCell* GulidDonateView::GetCell(int row) const {
  return row >= 1 && row <= kRows ? cells_[static_cast<size_t>(row - 1)].get() : nullptr;
}

// Rounds to two decimals and then strips from the right: 12.5 goes from "12.50" to "12.5", and 100
// from "100.00" to "100". The decimal point stops the stripping, so the zeros of a whole number
// stay.
std::string GulidDonateView::GainText(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", std::floor(value * 100 + 0.5) / 100);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

void GulidDonateView::LoadCallBack(int, int) {
  // The panel takes its own clicks, so only a click outside it closes the window.
  if (auto* bg = dynamic_cast<Widget*>(GetWidget("img_bg"))) bg->setTouchEnabled(true);
  for (int row = 1; row <= kRows; ++row) {
    auto& cell = cells_[static_cast<size_t>(row - 1)];
    // A cell that already exists is kept, so a repeated load does not add a second one on top of
    // it.
    if (cell) continue;
    auto ph = ph_list.find("ph_item" + std::to_string(row));
    Node* panel = GetWidget("layout_guild_donate");
    // Without its placeholder or the panel the cell stays unset, and GetCell gives null for that
    // row.
    if (ph == ph_list.end() || !panel) continue;
    cell = std::make_unique<CommonCell>();
    cell->AddTo(panel, 5);
    cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell->SetClickCallBack([this, row](BaseRender*) { SelectRow(row); });
  }
  if (Node* add = GetWidget("btn_add")) XUI::AddClickEventListener(add, [this] { ChangeCount(1); }, true);
  if (Node* minus = GetWidget("btn_minus")) XUI::AddClickEventListener(minus, [this] { ChangeCount(-1); }, true);
  if (Node* donate = GetWidget("btn_donate")) XUI::AddClickEventListener(donate, [this] { OnClickDonate(); }, true);
  if (auto* num = dynamic_cast<Label*>(GetWidget("donate_num"))) {
    const C3b g = COLOR3B.GREEN;
    num->setTextColor(Color4B{g.r, g.g, g.b, 255});
  }
}

void GulidDonateView::ShowIndexCallBack(int) { Flush(); }

// Rows count from 1. The pointer leads into the model's list and is meant for use within the
// calling method.
const GuildGxRow* GulidDonateView::Row(int row) const {
  const auto* rows = GuildData::Instance ? GuildData::Instance->GetGuildGxDataList() : nullptr;
  if (!rows || row < 1 || row > static_cast<int>(rows->size())) return nullptr;
  return &(*rows)[static_cast<size_t>(row - 1)];
}

int64_t GulidDonateView::Currency(int row) {
  if (row == 1) return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(0, tagAwardType::qatMoney) : 0;
}

void GulidDonateView::SetLabel(const char* name, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(GetWidget(name))) l->setString(text);
}

void GulidDonateView::OnFlush(const XuiFlushParam&, int) {
  for (int row = 1; row <= kRows; ++row) {
    const GuildGxRow* r = Row(row);
    if (CommonCell* cell = GetCell(row)) cell->SetItem(r ? r->id : 0, r ? r->count : 0);
    // The casts cut fractions off for display: 2.5 used portions show as 2, while the bound in
    // SelectRow still works with 7.5 left.
    const std::string label =
        r && Language::Instance
            ? Language::Instance->Format("Guild", "GuildTodayDonate", static_cast<int64_t>(r->useTimes),
                                         static_cast<int64_t>(r->maxTimes))
            : std::string();
    SetLabel(row == 1 ? "lbl_today_donate1" : "lbl_today_donate2", label);
  }
  // Selecting again refreshes the bound from the new data. It also clears the chosen portions, so
  // a flush while the player is choosing starts the count over.
  SelectRow(select_row_);
}

void GulidDonateView::SelectRow(int row) {
  if (row < 1 || row > kRows) return;
  select_row_ = row;
  for (int i = 1; i <= kRows; ++i)
    if (CommonCell* cell = GetCell(i)) cell->SetSelect(i == row);
  const GuildGxRow* r = Row(row);
  most_count_ = 0;
  // The test for a positive count guards the division. The bound may be a fraction: with 7.5
  // portions left today and 450 gold at 100 a portion it is 4.5, so ChangeCount lets the player
  // reach 4 and refuses 5.
  if (r && r->count > 0)
    most_count_ = std::min(r->remainTimes, static_cast<double>(Currency(row)) / static_cast<double>(r->count));
  now_count_ = 0;
  DrawGains();
}

void GulidDonateView::ChangeCount(int delta) {
  const int64_t next = now_count_ + delta;
  // Minus stops at 1. The count returns to 0 through a selection or the release, not through the
  // button.
  if (next <= 0) return;
  const GuildGxRow* r = Row(select_row_);
  if (!r) return;
  if (static_cast<double>(next) > most_count_) {
    // Only the player's currency earns a hint; the day's limit does not.
    if (most_count_ < r->remainTimes && SystemHint::Instance && Language::Instance) {
      const char* key = select_row_ == 1 ? "GuildDonateTips1" : "GuildDonateTips2";
      // The hint tells what a single portion brings, whatever count is chosen.
      const double gain = static_cast<double>(r->count) * r->guildGxRate / kRateUnit;
      SystemHint::Instance->FloatingLayoutText(
          Language::Instance->Format("Guild", key, r->count, static_cast<int64_t>(gain)));
    }
    return;
  }
  now_count_ = next;
  DrawGains();
}

void GulidDonateView::DrawGains() {
  const GuildGxRow* r = Row(select_row_);
  const double amount = r ? static_cast<double>(now_count_) * static_cast<double>(r->count) : 0;
  SetLabel("person_exp_num", GainText(r ? amount * r->guildGxRate / kRateUnit : 0));
  SetLabel("guild_exp_num", GainText(r ? amount * r->guildCoinRate / kRateUnit : 0));
  SetLabel("donate_num", std::to_string(now_count_));
}

void GulidDonateView::OnClickDonate() {
  const GuildGxRow* r = Row(select_row_);
  if (!r || now_count_ <= 0) return;
  // Portions become currency: 3 portions at 100 send 300. Gold travels as the second argument and
  // coins as the first.
  const int64_t amount = now_count_ * r->count;
  if (select_row_ == 1)
    GuildCtrl::DonateGuildBankroll(0, amount);
  else
    GuildCtrl::DonateGuildBankroll(amount, 0);
  Close();
}

void GulidDonateView::ReleaseCallBack() {
  for (auto& cell : cells_) cell.reset();
  // The members outlive the widgets, so they go back to their starting values for the next load.
  select_row_ = 1;
  now_count_ = 0;
  most_count_ = 0;
}
