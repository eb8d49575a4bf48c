/*
 * Draws three festival pages: a reward strip with a count text, a ceremony page with a gift grid,
 * role model and rank popup, and a river lamp page with award cells, a price and its own rank
 * popup. Each page builds its widgets in InitView from the layout's named nodes and placeholders,
 * fills them in OnFlush from the current record, and drops them in ReleaseCallBack. The ceremony
 * and river lamp pages compare a stored shape with the new record, so that their config-based
 * parts are redrawn only on a change. Buying just sends a request to the server, and the popups
 * take their data from the record at the moment of the tap.
 */
#include "game/common_new_activity/festival_fireworks_pages.h"

#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/common_cells.h"
#include "game/common/res_path.h"
#include "game/common/title_display.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

using CTT = CommonNewActivityData::CommonTabType;

// Looks up a language text, formatting it only when arguments are given, so a text without
// arguments never goes through Format. Without a Language instance the result is an empty string.
template <class... A>
std::string FireworksText(std::string_view group, std::string_view key, const A&... args) {
  if (!Language::Instance) return "";
  if constexpr (sizeof...(A) == 0) return Language::Instance->Text(group, key);
  else return Language::Instance->Format(group, key, args...);
}

// Writes marked-up text into a named rich text node, and does nothing when the layout lacks that
// node. Centring comes after parsing, on the finished content.
void FireworksRich(const XuiNodeList& nodes, const char* name, const std::string& text, float size, bool centred = false,
                   Color3B colour = kWhite3B) {
  auto* rich = KitWidget<RichText>(nodes, name);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size, colour);
  if (centred) XUI::RichTextSetCenter(rich);
}

// Adapts a five-argument resource path function to the three-argument form the model takes, fixing
// the last two arguments at 0 and false and returning path and name as a pair.
ModelAnimate::PathFunc FireworksSheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

// The host view the fireworks count shows its Qixi painting on.
constexpr std::string_view kQixiView = "CommonNewActivityView20";

}  // namespace

// ------------------------------------------------------------------ fireworks count

FireworksRender::~FireworksRender() = default;

void FireworksRender::InitView() {
  if (auto* bg = KitWidget<ImageView>(node_t_list, "img_bg"))
    bg->loadTexture(GetName() == kQixiView ? ResPath::GetFBigPainting("img_qixi_fireworks", true)
                                           : ResPath::GetFBigPainting("national_day_bg", false));
  auto it = ph_list.find("ph_fireworks_list");
  if (it == ph_list.end() || !GetView()) return;
  const Rect& r = it->second;
  // The strip takes its position and width from the placeholder but its height from kCellSide. A
  // missing placeholder or view leaves awards_ null, which OnFlush checks.
  awards_ = MakeRewardStrip(GetView(), Rect(r.origin.x, r.origin.y, r.size.width, kCellSide),
                            [] { return std::make_unique<OperateActTwoCell>(); },
                            {.gap = kCellGap, .item_width = BaseCell::kSize, .item_height = BaseCell::kSize});
  // Anchored at the placeholder's centre: the strip, sized to its items at each redraw, stays there.
  if (ScrollView* v = awards_->GetView()) {
    v->setAnchorPoint(Vec2(0.5f, 0.5f));
    // With the anchor in the middle, the position must be the placeholder's centre: an origin x of
    // 100 and a width of 300 give 250.
    v->setPosition(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
  }
}

void FireworksRender::OnFlush() {
  const FireworksPageRecord* r = GetRecord();
  // Without a record, a config or any reward to show, the page keeps what it last drew, the count
  // text included.
  if (!r || !r->tAwards || r->tAwards->showAward.empty()) return;
  if (awards_) {
    awards_->SetDataList(RewardValues(r->tAwards->showAward));
    // Sized after the new list is set, since the width depends on the items now in the strip.
    SizeStripToItems(*awards_, kItemWidth, kCellSide);
  }
  // The second number is the size of the config's awards list, not of the showAward list drawn in
  // the strip.
  FireworksRich(node_t_list, "rich_fireworks_tips",
                FireworksText("CommonActivityTab", "FireworksNum", r->nGiftBoxNum, static_cast<int64_t>(r->tAwards->awards.size())), 18,
                true);
}

void FireworksRender::ReleaseCallBack() { awards_.reset(); }

// ------------------------------------------------------------------ fireworks ceremony

const FireworksCeremonyRender::Placement* FireworksCeremonyRender::PlacementOf(std::string_view view) {
  // Static, so the pointer returned to an entry stays valid after the call. A host view without an
  // entry gets nullptr, and InitView then makes neither model nor title.
  static constexpr Placement kPlacements[] = {
      {"CommonNewActivityView10", 190, 150, 190, 340},
  };
  for (const Placement& p : kPlacements)
    if (view == p.view) return &p;
  return nullptr;
}

FireworksCeremonyRender::~FireworksCeremonyRender() = default;

void FireworksCeremonyRender::InitView() {
  if (Node* arrow = KitNode(node_t_list, "img_jianyou")) arrow->setRotation(180);
  const C3b tip = COLOR3B.COLOR_FFF7D8;
  FireworksRich(node_t_list, "rich_fireworks_ceremony_tip", FireworksText("CommonActivityTab", "FireworksCeremonyTips"), 16, false,
                Color3B{tip.r, tip.g, tip.b});
  if (auto it = ph_list.find("ph_gift_list"); it != ph_list.end() && GetView()) {
    show_grid_ = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = 6;
    p.col = 3;
    p.row = 2;
    // Six cells in three columns and two rows share the placeholder evenly: one of 300 by 200
    // gives cells of 100 by 100.
    p.w = it->second.size.width / 3;
    p.h = it->second.size.height / 2;
    p.start_index = 1;
    show_grid_->CreateCells(p);
    show_grid_->AddTo(GetView(), it->second.origin.x, it->second.origin.y, 100);
  }
  if (auto it = ph_list.find("ph_check_rank"); it != ph_list.end() && GetView()) {
    const C3b c = COLOR3B.COLOR_1CF21C;
    auto link = RichTextUtil::CreateLinkText(FireworksText("CommonActivityTab", "CheckFireworksRank"), 18, Color3B{c.r, c.g, c.b},
                                             [this] { OnClickOpenRankBtn(); });
    // Name and position are set before the link is moved into the view, because the local pointer
    // is empty afterwards; rank_link_ then refers to the added node.
    link->setName("rich_check_rank");
    link->setPosition(it->second.origin.x, it->second.origin.y);
    rank_link_ = NodeRef(GetView()->addChild(std::move(link), 100));
  }
  if (const Placement* at = PlacementOf(GetName()); at && GetView()) {
    model_ = std::make_unique<RoleDisplay>(GetView(), RoleDisplay::Parts{.mount = false, .weapon = true, .wing = true},
                                           FireworksSheet(&ResPath::GetRoleAnimPath), FireworksSheet(&ResPath::GetWuqiAnimPath),
                                           FireworksSheet(&ResPath::GetChibangAnimPath));
    model_->SetZOrder(kModelZ);
    model_->SetPosition(at->model_x, at->model_y);
    model_->Show("stand", 4);
    // Hidden until OnFlush has given it the role's model from a record, so the page never shows a
    // model without its data.
    model_->SetVisible(false);
    title_ = std::make_unique<Title>(GetView(), at->title_x, at->title_y, kModelZ + 1);
  } else {
    // Also reached when the page has no view. model_ and title_ stay null here, and OnFlush skips
    // them.
    ErrorLog("[FireworksCeremonyRender] no model placement for ", GetName());
  }
  rank_view_ = std::make_unique<FireworksRankView>(ViewName::FireworksRankView);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_limit_buy"), [this] { BuyOneGift(); }, true);
}

// Redraws price and gift grid only when the shape differs from the stored one. The shape holds the
// price and each gift as id and count, so gift 5 with count 2 becomes "5x2". Anything else drawn
// here later must be added to the shape, or a change to it would not show.
void FireworksCeremonyRender::DrawStructure(const CeremonyPageRecord& r) {
  FestivalShape now;
  now.has_config = r.has_config;
  now.cells = static_cast<int>(r.nClientShowLib.size());
  now.tabs.push_back(std::to_string(r.nNeedYB));
  for (const AwardEntry& a : r.nClientShowLib) now.tabs.push_back(std::to_string(a.id) + "x" + std::to_string(a.count));
  if (!ShapeChanged(shape_, std::move(now))) return;
  FireworksRich(node_t_list, "rich_new_price", std::to_string(r.nNeedYB), 16);
  if (show_grid_) show_grid_->SetDataList(RewardValuesAsIs(r.nClientShowLib));
}

void FireworksCeremonyRender::OnFlush() {
  const CeremonyPageRecord* r = GetRecord();
  if (!r) return;
  // A page built before its config draws its structure once the config is there.
  if (r->has_config) DrawStructure(*r);
  // Model, title and icon are set on every redraw, outside the shape check and even before the
  // config has come, as they don't depend on it.
  if (model_) {
    model_->SetRoleModel(r->WingModleId);
    model_->SetScale(kModelScale);
    model_->SetVisible(true);
  }
  if (title_) {
    title_->SetTitleId(r->TitleId);
    title_->SetVisible(true);
  }
  if (auto* icon = KitWidget<ImageView>(node_t_list, "img_new_item")) {
    icon->loadTexture(ResPath::GetItem(kNewItemIcon));
    icon->setScale(kNewItemScale);
  }
}

void FireworksCeremonyRender::BuyOneGift() {
  // Always sent: the server decides whether the player can pay.
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(GetName(), CTT::FireworksCeremony, 0, 0);
}

void FireworksCeremonyRender::OnClickOpenRankBtn() {
  if (!rank_view_) return;
  const CeremonyPageRecord* r = GetRecord();
  // The popup gets the rows as they are at the tap, and OnFlush does not pass it later ones.
  // Without a record it opens with no rows and with 0 for both the count and the rank.
  rank_view_->SetRankDataList(r ? r->tRank : std::vector<FireworksRankRow>{});
  rank_view_->SetRankMyTargetTitle(
      {FireworksText("Yuandan", "myBuyCount"), std::to_string(r && r->myBuyCount ? *r->myBuyCount : 0)});
  rank_view_->SetRankMyRankingTitle(r && r->myRankNum ? *r->myRankNum : 0);
  rank_view_->Open();
}

void FireworksCeremonyRender::ReleaseCallBack() {
  show_grid_.reset();
  model_.reset();
  title_.reset();
  // Deleting the popup takes its name off the window manager.
  if (rank_view_) rank_view_->DeleteMe();
  rank_view_.reset();
  rank_link_.reset();
}

// ------------------------------------------------------------------ river lamp

RiverLampRender::~RiverLampRender() = default;

std::string RiverLampRender::PriceText(int64_t count) {
  // Only a number reaches the markup.
  return "{commonImg;money_3;0;3;0;-5}{wordcolor;36ff00;" + std::to_string(count) + "}";
}

void RiverLampRender::InitView() {
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_hd_buy"), [this] { OnClickHdBuy(); }, true);
  if (auto* price = KitWidget<RichText>(node_t_list, "rech_num")) XUI::RichTextSetCenter(price);
  // The link: its text in the middle of the area that takes the tap.
  FireworksRich(node_t_list, "rich_ch_role", FireworksText("CommonActivityTab", "chyhb"), 18, true);
  // The tap area is the node rech_ch_role, while the text above went into rich_ch_role; the two
  // names differ by one letter.
  XUI::AddClickEventListener(KitNode(node_t_list, "rech_ch_role"), [this] { OnClickRank(); }, true);
  for (int k = 0; k < kCells; ++k) {
    // Placeholders count from 1 and cells from 0, so cell 0 sits at ph_rl_awards1. A cell without
    // a placeholder stays null and is skipped when drawing.
    auto it = ph_list.find("ph_rl_awards" + std::to_string(k + 1));
    if (it == ph_list.end() || !GetView()) continue;
    cells_[k] = std::make_unique<BaseCell>();
    cells_[k]->SetPosition(it->second.origin.x, it->second.origin.y);
    cells_[k]->AddTo(GetView(), 100);
  }
}

void RiverLampRender::OnFlush() {
  const RiverLampPageRecord* r = GetRecord();
  if (!r) return;
  // The cells and the price stand on the config: drawn at the first redraw and again when the
  // config's awards or price change (a page built before its config shows them once it comes).
  const int64_t price = r->config && !r->config->consumes.empty() ? r->config->consumes.front().count : 0;
  // The shape starts with the price, taken from the first consume entry or 0 when there is none,
  // followed by the awards: price 50 and three of item 7 give "50" and "7x3".
  FestivalShape now;
  now.has_config = r->config.has_value();
  now.tabs.push_back(std::to_string(price));
  if (r->config)
    for (const AwardEntry& a : r->config->awards) now.tabs.push_back(std::to_string(a.id) + "x" + std::to_string(a.count));
  if (!ShapeChanged(shape_, std::move(now))) return;
  const std::vector<ViewValue> items = r->config ? RewardValuesAsIs(r->config->awards) : std::vector<ViewValue>{};
  for (int k = 0; k < kCells; ++k) {
    if (!cells_[k]) continue;
    // Cells past the end of the list are cleared, so a shorter award list leaves no old items
    // behind; without a config every cell is emptied.
    if (static_cast<size_t>(k) < items.size()) cells_[k]->SetData(items[static_cast<size_t>(k)]);
    else cells_[k]->ClearData();
  }
  FireworksRich(node_t_list, "rech_num", PriceText(price), 18, true);
}

void RiverLampRender::OnClickHdBuy() {
  // Always sent: the server decides whether the player can pay.
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(GetName(), CTT::RiverLamp, 0, 0);
}

void RiverLampRender::OnClickRank() {
  // Made at the first tap, under no name; each tap hands it the page's current record. Before
  // a config there are no rows; before a record the count is 0 and the player not ranked.
  if (!rank_view_) rank_view_ = std::make_unique<RiverLampRankView>();
  const RiverLampPageRecord* r = GetRecord();
  static const std::vector<RiverLampRankAward> kNoRows;
  // The data goes in before Open and Flush, so the redraw already has the current record.
  rank_view_->SetData(r && r->config ? r->config->rankAwards : kNoRows, r ? r->actData : FestivalRiverLampRecord{});
  rank_view_->Open();
  rank_view_->Flush();
}

void RiverLampRender::ReleaseCallBack() {
  // The cell slots are fixed, so each is emptied in place. The popup goes through DeleteMe before
  // its pointer is dropped, and the null pointer makes the next tap build a new one.
  for (auto& c : cells_) c.reset();
  if (rank_view_) rank_view_->DeleteMe();
  rank_view_.reset();
}

// ------------------------------------------------------------------ registration

void RegisterFireworksPages(FestivalPageKinds& kinds) {
  constexpr std::string_view by = "RegisterFireworksPages";
  // The ceremony and river lamp types registered here are the same ones their buy requests send,
  // so both places must change together.
  RegisterFestivalPage<FireworksRender>(kinds, CTT::Fireworks, by);
  RegisterFestivalPage<FireworksCeremonyRender>(kinds, CTT::FireworksCeremony, by);
  RegisterFestivalPage<RiverLampRender>(kinds, CTT::RiverLamp, by);
}
