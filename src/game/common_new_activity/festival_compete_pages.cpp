/*
 * Draws four competition pages with one page class and one row class. The page turns its record
 * into a list of CompeteItem values, and each row carries its own view name and page type, so it
 * picks the ranking or the target layout from its data without asking the page. Widgets are looked
 * up by layout name on each flush, and a name the layout lacks is skipped. A tap on the claim
 * button sends a request and changes nothing on screen; the row's look follows nStatus in the next
 * record.
 */
#include "game/common_new_activity/festival_compete_pages.h"

#include <algorithm>

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/reward_states.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

using CTT = CommonNewActivityData::CommonTabType;

// The competition texts of a host view and page type (null when there are none).
TextNode::Ptr CompeteTexts(std::string_view view, int type) {
  // Doubles as an existence test: both flush paths check the result for null before they format a
  // text, so a view or page type without texts leaves the layout's rich texts untouched.
  if (!Language::Instance) return nullptr;
  const std::string_view name = FestivalPageKinds::Shipped().Name(type);
  return Language::Instance->FindAt({"CommonActivityTab", "sbjjxh", view, name});
}

// Formats the text at the same path plus key. The path runs through the page type's name in
// FestivalPageKinds, so renaming a type there means renaming its text key as well.
template <class... A>
std::string CompeteText(std::string_view view, int type, std::string_view key, const A&... args) {
  if (!Language::Instance) return "";
  const std::string_view name = FestivalPageKinds::Shipped().Name(type);
  return Language::Instance->FormatAt({"CommonActivityTab", "sbjjxh", view, name, key}, args...);
}

void CompeteRich(const XuiNodeList& nodes, const char* name, const std::string& text, float size, bool centred = false) {
  auto* rich = KitWidget<RichText>(nodes, name);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size);
  if (centred) XUI::RichTextSetCenter(rich);
}

void CompeteLabel(const XuiNodeList& nodes, const char* name, const std::string& text) {
  if (auto* label = KitWidget<Label>(nodes, name)) label->setString(text);
}

void CompeteShow(const XuiNodeList& nodes, const char* name, bool shown) {
  if (Node* n = KitNode(nodes, name)) n->setVisible(shown);
}

}  // namespace

// ------------------------------------------------------------------ the page

void CommonTzRender::InitView() {
  // The title depends on the page type alone, so it is settled here and not on each flush. Both
  // blocks are set either way, which makes the visibility stored in the layout irrelevant.
  const bool ranking = festival_compete::IsRankingType(GetType());
  CompeteShow(node_t_list, "title_bg_1", ranking);
  CompeteShow(node_t_list, "layout_title1", ranking);
  CompeteShow(node_t_list, "title_bg_2", !ranking);
  CompeteShow(node_t_list, "layout_title2", !ranking);
  list_ = MakeRowList(GetView(), ph_list, "ph_materials_list", festival_rank_ui::kTable, festival_rank_ui::kCompeteRow,
                      [] { return std::make_unique<TzItemRender>(); }, kRowGap);
}

// Without a record the page keeps what it last drew. The total is written before the list is
// checked, so it appears even when there is no list.
void CommonTzRender::OnFlush() {
  const CompetePageRecord* r = GetRecord();
  if (!r) return;
  const std::string total =
      Language::Instance ? Language::Instance->Format("CommonActivityTab", "PresentExpend", r->total_xh) : std::string();
  CompeteLabel(node_t_list, "lab_cur_consume", total);
  if (!list_) return;
  std::vector<ViewValue> rows;
  rows.reserve(r->config.size());
  for (const CompeteItem& row : r->config) rows.push_back(ViewValue::Object(row));
  list_->SetDataList(std::move(rows));
}

void CommonTzRender::ReleaseCallBack() { list_.reset(); }

// ------------------------------------------------------------------ a row

TzItemRender::~TzItemRender() = default;

// Built on first use and shared by the rows. A status other than the two listed falls to `other`:
// the button is visible but disabled.
const FestivalClaimLook& TzItemRender::Look() {
  static const FestivalClaimLook look = [] {
    FestivalClaimLook l;
    l.states.push_back({GameEnum::SERVER_CANRECEIVED, {.shown = true, .enabled = true, .glow = true}});
    l.states.push_back({GameEnum::SERVER_ALREADYRECEIVED, {.shown = false, .enabled = false, .mark = true}});
    l.other = {.shown = true, .enabled = false};
    return l;
  }();
  return look;
}

// The strip's cells take their size from ph_reward_item_cell, or BaseCell::kSize when the layout
// has none. Without ph_award_list no strip is made and awards_ stays null, which both flush paths
// check.
void TzItemRender::CreateChild() {
  BaseRender::CreateChild();
  if (!GetView()) return;
  auto area = ph_list.find("ph_award_list");
  auto cell = ph_list.find("ph_reward_item_cell");
  if (area != ph_list.end()) {
    const float w = cell != ph_list.end() ? cell->second.size.width : BaseCell::kSize;
    const float h = cell != ph_list.end() ? cell->second.size.height : BaseCell::kSize;
    awards_ = MakeRewardStrip(GetView(), area->second, [] { return std::make_unique<CommonCell>(); },
                              {.gap = kCellGap, .centred = true, .item_width = w, .item_height = h});
  }
  // Attached for both kinds of row, since the kind is unknown until data arrives; OnCLickDrawBtn
  // turns ranking rows away.
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_draw_award"), [this] { OnCLickDrawBtn(); }, true);
  // Neither block shows before the row has data.
  CompeteShow(node_t_list, "layout_content1", false);
  CompeteShow(node_t_list, "layout_content2", false);
}

void TzItemRender::OnFlush() {
  const auto* row = data_.AsObject<CompeteItem>();
  if (!row) return;
  const bool ranking = festival_compete::IsRankingType(row->actType);
  CompeteShow(node_t_list, "layout_content1", ranking);
  CompeteShow(node_t_list, "layout_content2", !ranking);
  if (ranking) FlushRanking(*row);
  else FlushTarget(*row);
}

void TzItemRender::FlushRanking(const CompeteItem& row) {
  // Ranks 1 to 3 have a picture; any other rank, such as 4, is written as a number. Image and
  // label are switched in opposite directions each time, so a redrawn row does not show both.
  const bool image = row.rank >= 1 && row.rank <= 3;
  if (auto* img = KitWidget<ImageView>(node_t_list, "img_materials_rank")) {
    img->setVisible(image);
    if (image) img->loadTexture(ResPath::GetFHappyAct("rank_num_" + std::to_string(row.rank)));
  }
  CompeteShow(node_t_list, "lab_materials_rank", !image);
  if (!image) CompeteLabel(node_t_list, "lab_materials_rank", std::to_string(row.rank));

  // The server's entry at this row's position; the default name when there is none.
  const bool named = row.roleInfo && row.roleInfo->name && !row.roleInfo->name->empty();
  const std::string name = named ? *row.roleInfo->name
                                 : (Language::Instance ? Language::Instance->Text("OpenServiceAcitivity", "ConsumeRankUserName")
                                                       : std::string());
  SetPlayerName(KitNode(node_t_list, "lab_materials_name"), name);

  if (CompeteTexts(row.viewName, row.actType)) {
    CompeteRich(node_t_list, "rich_materials_tips", CompeteText(row.viewName, row.actType, "ReChargeMaterials", row.needConsume), 16);
    CompeteRich(node_t_list, "rich_materials_tips_2", CompeteText(row.viewName, row.actType, "ReChargeMaterials2"), 16);
  }
  if (awards_) awards_->SetDataList(RewardValues(row.award));
}

// The same row object can be redrawn with another status, so the button, its glow and the mark are
// put back to a known state before the new look is applied.
void TzItemRender::FlushTarget(const CompeteItem& row) {
  Node* btn = KitNode(node_t_list, "btn_draw_award");
  // Reset, then the state's look.
  if (btn) {
    btn->setVisible(false);
    XUI::SetButtonEffect(btn, false);
    XUI::SetButtonEnabled(btn, true);
  }
  CompeteShow(node_t_list, "img_already_draw", false);
  ApplyClaimLook(Look(), row.nStatus, btn, KitNode(node_t_list, "img_already_draw"));

  if (CompeteTexts(row.viewName, row.actType))
    CompeteRich(node_t_list, "rich_gift_targe", CompeteText(row.viewName, row.actType, "HappyBuyConsumeGiftTitle", row.needYB), 18,
                true);

  // A target of 0 or less has nothing to make: a full bar and "0/0", never a division by it.
  const int64_t need = std::max<int64_t>(0, row.needYB);
  // need is at least 0, which keeps the bounds in the order std::clamp requires. A total of 150
  // against 100 shows "100/100" and a full bar; 30 against 120 shows "30/120" and 25 percent; a
  // negative total shows as 0.
  const int64_t shown = std::clamp<int64_t>(row.total_xh, 0, need);
  CompeteLabel(node_t_list, "lab_cur_progress", std::to_string(shown) + "/" + std::to_string(need));
  // The ratio is taken in double, because dividing the integers would give 0 until the target is
  // met.
  if (auto* bar = KitWidget<LoadingBar>(node_t_list, "prog9_progress"))
    bar->setPercent(need > 0 ? static_cast<float>(static_cast<double>(shown) / static_cast<double>(need) * 100.0) : 100.f);
  if (awards_) awards_->SetDataList(RewardValues(row.awards));
}

// index is the row's place in the config list counted from 1, not a list position from 0.
void TzItemRender::OnCLickDrawBtn() {
  const auto* row = data_.AsObject<CompeteItem>();
  if (!row || festival_compete::IsRankingType(row->actType)) return;
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(row->viewName, row->actType, row->index, 0);
}

// ------------------------------------------------------------------ registration

void RegisterCompetePages(FestivalPageKinds& kinds) {
  // The page tells these types apart with IsRankingType, so a further ranking type has to be added
  // both here and there.
  constexpr std::string_view by = "RegisterCompetePages";
  for (int type : {CTT::JingJi_sp, CTT::JingJi_sp_tz, CTT::JingJi_mj, CTT::JingJi_mj_tz})
    RegisterFestivalPage<CommonTzRender>(kinds, type, by);
}
