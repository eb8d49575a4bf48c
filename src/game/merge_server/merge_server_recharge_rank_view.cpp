// MergeServerView, the recharge ranking page: the holders of places 1 to 3 with their rewards
// (or the least recharge a free place needs), the reward row of the places after them, the
// player's own total and place, and the way to the recharge store.
//
// Player names come from the server and are put into rich texts: they are escaped first, so a
// name written as markup shows as its characters.
#include <functional>
#include <string>
#include <vector>

#include "config/core/table_list.h"
#include "config/text/text_tables.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/merge_server/merge_server_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/avatar_manager.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kRankFontSize = 20;
constexpr float kRankCellW = 80;
constexpr float kRankLinkFontSize = 20;
constexpr int kRankZ = 10;

// Null while there is no controller; the methods below check for it before reading the ranking.
MergeServerData* RankModel() { return MergeServerCtrl::Instance ? MergeServerCtrl::Instance->data.get() : nullptr; }

std::string RankText(const char* group, const char* key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

// A missing node or one of another type is skipped, so the lookups below need no check of their
// own.
void RankRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, kRankFontSize);
}

// The place's name text: the holder's escaped name, or "nobody yet".
std::string RankNameText(const std::optional<CombineRankRole>& holder) {
  if (!Language::Instance) return {};
  // Only the holder's name is escaped; the text for a free place comes from the language table and
  // is used as it stands.
  const std::string name = holder ? RichTextUtil::EscapeRichText(holder->name) : RankText("Common", "NoPost");
  return Language::Instance->Format("IntegralAct", "RankFirstName", name);
}

// The limit is the least charge that earns the place, taken from the library row.
std::string RankHintText(int64_t limit) {
  return Language::Instance ? Language::Instance->Format("MergeServer", "RankHint", limit) : std::string();
}

// Does nothing for a null node or one that is not an image.
void LoadRankImage(Node* node, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(node)) img->loadTexture(path);
}

// Turns reward rows into list values. All the reward lists of this page are filled through it, so
// they convert their rewards in the same way.
std::vector<ViewValue> RankCells(const AwardList& rows) {
  std::vector<ViewValue> cells;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(rows, true, true, true))
    cells.push_back(ViewValue::Object(a));
  return cells;
}

// Makes a sideways reward list on the parent; the make function decides the cell type. The item
// type is registered before any cell can be created. The caller must keep the returned pointer, as
// it owns the list.
std::unique_ptr<ListView> MakeRankAwardList(Node* parent, const Rect& r, std::function<std::unique_ptr<BaseRender>()> make) {
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                               std::move(make));
  list->AddTo(parent, kRankZ);
  return list;
}

}  // namespace

// ---- MergeServerViewRankingRender

MergeServerViewRankingRender::MergeServerViewRankingRender() = default;
MergeServerViewRankingRender::~MergeServerViewRankingRender() = default;

void MergeServerViewRankingRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  auto it = ph_list.find("ph_rank_award");
  // The fallback is four cells wide, 320 by kRankCellW.
  const Rect r = it != ph_list.end() ? it->second : Rect(300, 10, kRankCellW * 4, BaseCell::kSize);
  awards_ = MakeRankAwardList(view, r, [] { return std::make_unique<OperateActTwoCell>(); });
}

void MergeServerViewRankingRender::OnFlush() {
  // Data of another type, or none, leaves the render as it was.
  const auto* row = data_.AsObject<CombineRankAward>();
  if (!row) return;
  // The list leaves out the first place, so the place is one more than the index: index 1 is place
  // 2, which loads rank_002 and asks for the holder of place 2.
  const int place = GetIndex() + 1;
  auto node = [this](const char* name) -> Node* {
    auto it = node_t_list.find(name);
    return it != node_t_list.end() ? it->second.get() : nullptr;
  };
  LoadRankImage(node("img_rank_bg"), ResPath::GetFGiftSend("rank_00" + std::to_string(place)));
  if (awards_) awards_->SetDataList(RankCells(row->award));
  const MergeServerData* m = RankModel();
  // The holder decides the rest of the row: a taken place shows name and badge, a free one the
  // "nobody yet" text and the charge it needs.
  const std::optional<CombineRankRole> holder = m ? m->GetRankRoleInfoByNumber(place) : std::nullopt;
  RankRich(node("rich_rank_name"), RankNameText(holder));
  // The empty text is written on purpose when the place is taken; it wipes the hint of an earlier
  // flush in which the place was free.
  RankRich(node("rich_rank_hint"), holder ? std::string() : RankHintText(row->limitCount));
  if (Node* badge = node("img_rank_badge")) {
    badge->setVisible(holder.has_value());
    // The badge picture is loaded only for a taken place, as the node is hidden otherwise.
    if (holder) LoadRankImage(badge, ResPath::GetFRankingList("ranking_" + std::to_string(place)));
  }
}

// ---- the page

void MergeServerView::InitRechargeRankView() {
  // Each part is guarded by its own member, so a repeated init adds only what is not there and
  // then redraws the places.
  Node* page = GetWidget("layout_gift_send_rank");
  if (!page) return;
  if (!rank_first_list_)
    rank_first_list_ = MakeRankAwardList(page, PlaceholderRect("ph_rank_first_award", Rect(40, 200, kRankCellW * 4, 85)),
                                         [] { return std::make_unique<CommonCell>(); });
  if (!rank_other_list_) {
    const Rect r = PlaceholderRect("ph_rank_other_list", Rect(460, 160, 440, 260));
    // Create gets a pointer into this local record, or null when the layout lacks it, so it has to
    // outlive the call.
    const std::optional<LayoutRecord> item = ListItemRecord("ph_rank_other_item");
    rank_other_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                        [] { return std::make_unique<MergeServerViewRankingRender>(); },
                                        item ? &*item : nullptr);
    rank_other_list_->SetJumpDirection(ListView::Top);
    rank_other_list_->AddTo(page, kRankZ);
  }
  // Init draws only places 1 to 3. The player's own figures and the row for the later places are
  // drawn by FlushRechargeRankView.
  UpdateRankingFirstView();
  UpdateRankingOtherView();
  if (!rank_link_) {
    const Rect at = PlaceholderRect("ph_rank_pay_link", Rect(740, 20, 140, 24));
    std::unique_ptr<RichText> link = RichTextUtil::CreateLinkText(RankText("OpenLink", "Pay"), kRankLinkFontSize,
                                                                  Color3B{0x1c, 0xf2, 0x1c},
                                                                  [] { CommonFunc::OpenChargeView(); });
    link->setName("rich_rank_pay_link");
    link->setPosition(at.origin.x, at.origin.y);
    // Taken before the move, which leaves link null. The page then owns the text and rank_link_
    // only refers to it.
    rank_link_ = NodeRef(link.get());
    page->addChild(std::move(link), kRankZ);
  }
  LoadRankImage(GetWidget("my_look"), ResPath::GetFGiftSend("my_look_rechar"));
}

// Redraws every part from the stored ranking; none of the four steps relies on another having run
// first.
void MergeServerView::FlushRechargeRankView() {
  UpdateRankingFirstView();
  UpdateRankingOtherView();
  UpdateRankingLabView();
  UpdateRankingFourView();
}

void MergeServerView::UpdateRankingFirstView() {
  const MergeServerData* m = RankModel();
  if (!m) return;
  // The row below points into the library, so this shared pointer must stay in scope until the
  // last use of the row.
  std::shared_ptr<const CombineActLib> lib = m->GetMergeCfg();
  const CombineRankAward* row = lib ? Nth(lib->rechargeRankAward, 1) : nullptr;
  // Without a first row the list is set to empty rather than left with old rewards.
  if (rank_first_list_) rank_first_list_->SetDataList(row ? RankCells(row->award) : std::vector<ViewValue>{});
  const std::optional<CombineRankRole> holder = m->GetRankRoleInfoByNumber(1);
  if (Node* head = GetWidget("img_rank_first_head")) {
    head->setVisible(holder.has_value());
    // The head is a default avatar chosen by the holder's job and sex, not a picture of the
    // player's own.
    if (holder) LoadRankImage(head, AvatarManager::GetDefAvatar(holder->job, true, holder->sex));
  }
  RankRich(GetWidget("rich_rank_first_name"), RankNameText(holder));
  // The needed charge shows only while the place is free and the library has its row; in all other
  // cases the hint is blanked.
  RankRich(GetWidget("rich_rank_first_hint"), holder || !row ? std::string() : RankHintText(row->limitCount));
}

void MergeServerView::UpdateRankingOtherView() {
  const MergeServerData* m = RankModel();
  if (!rank_other_list_ || !m) return;
  // These are copies, so no library has to be held while the list is filled.
  const std::vector<CombineRankAward> rows = m->RechargeRankRankAwardCfg();
  std::vector<ViewValue> places;
  // Starts at 1 to skip the first place, which has its own area. Three rows give places 2 and 3;
  // one row or none gives an empty list, as the unsigned loop never runs.
  for (size_t k = 1; k < rows.size(); ++k) places.push_back(ViewValue::Object(rows[k]));
  rank_other_list_->SetDataList(std::move(places));
}

void MergeServerView::UpdateRankingLabView() {
  const MergeServerData* m = RankModel();
  if (!m || !Language::Instance) return;
  const CombineRechargeRankInfo& info = m->GetRechargeRankList();
  RankRich(GetWidget("rich_rank_total"), Language::Instance->Format("IntegralAct", "RankHaveIntegralNum", info.total_money));
  // An index of 0 means the player has no place and shows the fixed MyRanking text; an index of 5
  // puts 5 into the same format that the total uses.
  RankRich(GetWidget("rich_rank_mine"),
           info.my_rank_index == 0 ? RankText("GiftSend", "MyRanking")
                                   : Language::Instance->Format("IntegralAct", "RankHaveIntegralNum", info.my_rank_index));
}

// The reward row of the places after the third: its title and threshold on every flush, its
// rewards once, on the first flush.
void MergeServerView::UpdateRankingFourView() {
  Node* page = GetWidget("layout_gift_send_rank");
  const MergeServerData* m = RankModel();
  if (!page || !m) return;
  if (!rank_title_bg_) {
    const Rect at = PlaceholderRect("ph_rank_title_bg", Rect(20, 300, 420, 60));
    const std::string path = ResPath::GetFOpenServerActivity("activity_title_13");
    // The size from the layout is declared for this path before the image is created from it.
    DeclareStandInSize(path, Size(at.size.width, at.size.height));
    auto img = XUI::CreateImageView(at.origin.x, at.origin.y, path);
    img->setName("img_rank_title_bg");
    img->setAnchorPoint(Vec2(0, 0));
    rank_title_bg_ = NodeRef(img.get());
    // At z 1 the title background stays below the reward lists, which are added at kRankZ.
    page->addChild(std::move(img), 1);
  }
  std::shared_ptr<const CombineActLib> lib = m->GetMergeCfg();
  // The fourth row stands for all the places after the third. RechargeRankRankAwardCfg stops at
  // three rows, so this one is read from the library itself.
  const CombineRankAward* row = lib ? Nth(lib->rechargeRankAward, 4) : nullptr;
  RankRich(GetWidget("rich_rank_four_hint"), row ? RankHintText(row->limitCount) : std::string());
  RankRich(GetWidget("rich_rank_four_title"), RankText("GiftSend", "Rankingfour"));
  // The list pointer doubles as the "already filled" mark, so later flushes leave the rewards
  // alone until a release resets it.
  if (!rank_four_list_) {
    rank_four_list_ = MakeRankAwardList(page, PlaceholderRect("ph_rank_four_award", Rect(40, 30, kRankCellW * 5, 85)),
                                        [] { return std::make_unique<OperateActTwoCell>(); });
    rank_four_list_->SetDataList(row ? RankCells(row->award) : std::vector<ViewValue>{});
  }
}

// The lists are owned here and destroyed; the link and the title background belong to the page, so
// only the references are cleared. Empty members are what lets the next init and flush build the
// parts again.
void MergeServerView::ReleaseRechargeRankView() {
  rank_first_list_.reset();
  rank_other_list_.reset();
  rank_four_list_.reset();
  rank_link_ = NodeRef();
  rank_title_bg_ = NodeRef();
}
