/*
 * Fills the hub's rank popup and siege reward popup with rows read from the expedition
 * controller's data. Opening a popup creates its list and tab bars, a toggle leads to SelectTab or
 * SelectLayer, and Draw turns the model's rows into list items that the row renders paint in their
 * OnFlush. The first two weekly tabs of the rank popup take a detour: choosing one sends a
 * request, and the drawing waits until the controller has stored the answer and flushed the popup.
 * The model is looked up again at each Draw, and without it the list is left as it stands.
 */
#include "game/cross_expedition/cross_activity_pop_up_view.h"

#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/tips/award_cell_list.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

using cross_expedition_view::kAtlas;
using cross_expedition_view::kLayout;

namespace {

constexpr float kFont = 20;
constexpr float kTabSpace = 6;
constexpr Size kTabSize{150, 44};
constexpr Size kTierSize{104, 52};
constexpr int kListZ = 10;
constexpr int kTopMedals = 3;
// The list and its heading stand in the middle, or right of the layer bar.
constexpr float kListX = 85;
// The default place of the layer bar starts at 24 and is 110 wide, ending at 134, so a list at 150
// clears it by 16.
constexpr float kListXBesideTiers = 150;

// Looked up at each use and not kept, since the controller owns the data and drops it in its
// destructor. Callers must test for null.
CrossExpeditionData* Model() { return CrossExpeditionCtrl::Instance ? CrossExpeditionCtrl::Instance->data.get() : nullptr; }

std::string Txt(std::initializer_list<TextKey> path) { return Language::Instance ? Language::Instance->TextAt(path) : ""; }

// Gives null for a name the layout lacks. Show, SetText and LoadImage accept null, so a missing
// widget costs only its own part of the row.
template <class T>
T* Part(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.as<T>();
}

void Show(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

void SetText(Label* label, const std::string& text) {
  if (label) label->setString(text);
}

void LoadImage(Node* node, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(node)) {
    // The picture keeps the layout's size whatever the art's.
    const Size size = img->getContentSize();
    img->loadTexture(path);
    img->setContentSize(size);
  }
}

// One image toggle a tab, the tab's words standing in where the picture has no art.
std::unique_ptr<Tabbar> MakeTabbar(Node* parent, const Rect& at, bool vertical, Size stand_in, const std::string& image_root,
                                   const std::vector<std::string>& names, Tabbar::SelectCallback on_select) {
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  // Art is numbered from 1 behind the root name: three names with the root tab_tier load tab_tier1
  // to tab_tier3. Both states of a toggle get the same picture.
  for (size_t k = 1; k <= names.size(); ++k) {
    const std::string path = ResPath::GetCrossExpedition(image_root + std::to_string(k));
    images.emplace_back(path, path);
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
  }
  auto bar = std::make_unique<Tabbar>();
  bar->SetStandInToggleSize(stand_in);
  // A horizontal bar stands on its placeholder's foot, a vertical one hangs from its top.
  bar->CreateWithPathList(parent, at.origin.x, vertical ? at.origin.y + at.size.height : at.origin.y, std::move(on_select),
                          backgrounds, vertical, images, names);
  bar->SetSpaceInterval(kTabSpace);
  return bar;
}

}  // namespace

// ---------------------------------------------------------------------------------- rank rows

void CrossActivityRankItem::OnFlush() {
  const auto* row = data_.AsObject<CrossActivityRankRow>();
  const CrossExpeditionData* m = Model();
  if (!row || !m) return;
  // The model's award type decides how the row is drawn, so it has to agree with the rows that
  // were put in the list.
  const bool weekly = m->GetRankAwardType() == CrossActivityAwardType::EveryWeek;
  // A ranking row takes its rank from its place in the list. An award row takes it from rankIdx: 4
  // and 10 make a band, a lone 2 means just rank 2, and an empty one reads as 0.
  int first = GetIndex(), last = GetIndex();
  if (!weekly) {
    first = row->rankIdx.empty() ? 0 : row->rankIdx[0];
    last = row->rankIdx.size() > 1 ? row->rankIdx[1] : first;
  }
  // A medal needs a single rank from 1 to 3. Rank 2 loads icon_num2, while the band 4 to 10 has no
  // icon and shows the text 4-10.
  const bool medal = first == last && first >= 1 && first <= kTopMedals;
  Node* icon = Part<Node>(node_t_list, "img_rank_icon");
  if (medal) LoadImage(icon, ResPath::GetCrossExpedition("icon_num" + std::to_string(first)));
  Show(icon, medal);
  auto* num = Part<Label>(node_t_list, "lbl_rank_num");
  SetText(num, first != last ? std::to_string(first) + "-" + std::to_string(last) : std::to_string(first));
  Show(num, last > kTopMedals);

  Node* name_line = Part<Node>(node_t_list, "layout_name_line");
  Node* server_only = Part<Node>(node_t_list, "layout_server_only");
  // A ranking row without a player name switches to the server-only line, which has its own server
  // and point labels.
  const bool named = weekly && row->playerName.has_value();
  Show(name_line, named);
  Show(server_only, weekly && !named);
  const std::string server = "S." + std::to_string(row->serverId);
  if (named) {
    if (auto* rich = Part<RichText>(node_t_list, "rich_rank_name")) {
      // The player's name is escaped so that markup characters in it are shown as text and not
      // parsed as formatting.
      RichTextUtil::ParseRichText(rich, server + RichTextUtil::EscapeRichText(*row->playerName), kFont);
      XUI::RichTextSetCenter(rich);
    }
    SetText(Part<Label>(node_t_list, "lbl_rank_server"), server);
    SetText(Part<Label>(node_t_list, "lbl_rank_point"), std::to_string(row->point));
  } else if (weekly) {
    SetText(Part<Label>(node_t_list, "lbl_only_server"), server);
    SetText(Part<Label>(node_t_list, "lbl_only_point"), std::to_string(row->point));
  }
  // The award list is made on the first award row this render shows. Afterwards it is hidden, not
  // destroyed, whenever the render shows a ranking row.
  if (!weekly && !awards_) {
    auto ph = ph_list.find("ph_rank_award_list");
    awards_ = AwardCellList::CreateSmall(GetView(), ph != ph_list.end() ? ph->second : Rect(100, 4, 440, 56), kListZ);
  }
  if (awards_) {
    if (Node* v = awards_->GetView()) v->setVisible(!weekly);
    if (!weekly) AwardCellList::Show(awards_.get(), row->awards);
  }
}

// ---------------------------------------------------------------------------------- siege rows

void CrossStormcityRankItem::CreateChild() {
  // The base call comes first, because the view, the placeholders and the named nodes are looked
  // up right after it.
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  auto ph = ph_list.find("ph_sc_award_list");
  awards_ = AwardCellList::CreateSmall(view, ph != ph_list.end() ? ph->second : Rect(16, 4, 460, 56), kListZ);
  // The index is read when the button is clicked, not when the handler is made, so a render moved
  // to another position claims the award of the row it shows then.
  XUI::AddClickEventListener(Part<Node>(node_t_list, "btn_sc_claim"), [this] {
    CrossExpeditionCtrl::ReqCrossGuildHcWar(CrossExpeditionData::ReqType::GET_POINT_AWARD, GetIndex());
  }, true);
}

void CrossStormcityRankItem::OnFlush() {
  const auto* row = data_.AsObject<CrossStormcityRewardRow>();
  if (!row) return;
  if (auto* rich = Part<RichText>(node_t_list, "rich_sc_name")) RichTextUtil::ParseRichText(rich, row->name, kFont);
  AwardCellList::Show(awards_.get(), row->award_list);
  // Status 0 hides the claim panel. Status 1 shows the button disabled, 2 enables it and adds the
  // effect, and 3 shows the claimed mark in place of the button.
  Show(Part<Node>(node_t_list, "layout_sc_claim"), row->status > 0);
  Node* claim = Part<Node>(node_t_list, "btn_sc_claim");
  Show(claim, row->status == 1 || row->status == 2);
  XUI::SetButtonEnabled(claim, row->status == 2);
  XUI::SetButtonEffect(claim, row->status == 2);
  Show(Part<Node>(node_t_list, "img_sc_claimed"), row->status == 3);
}

// ---------------------------------------------------------------------------------- rank popup

CrossActivityPopUpView::CrossActivityPopUpView() : XuiBaseView(ViewName::CrossActivityPopUpView) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {kAtlas};
  config_tab = {{kLayout, 4, {0}}};
}

// Called here and not left to the base destructor, where this class's overrides and members would
// already be gone. The controller has called DeleteMe before it drops the popup, so a second call
// must do no harm.
CrossActivityPopUpView::~CrossActivityPopUpView() { DeleteMe(); }

// The index is the award type that OpenPopUpView passes to Open, not a tab number.
void CrossActivityPopUpView::ShowIndexCallBack(int index) {
  award_type_ = index;
  LoadImage(GetWidget("img_title"), ResPath::GetCrossExpedition("img_title" + std::to_string(award_type_)));
  if (!list_) {
    const Rect at = PlaceholderRect("ph_rank_list", Rect(kListX, 24, 550, 316));
    std::optional<LayoutRecord> item = ListItemRecord("ph_rank_item");
    list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                             [] { return std::make_unique<CrossActivityRankItem>(); }, item ? &*item : nullptr);
    list_->SetJumpDirection(ListView::Top);
    if (Node* page = GetWidget("layout_cross_activity_popup")) list_->AddTo(page, kListZ);
  }
  // Has to follow the creation of the list, because it also moves the list sideways to make room
  // for the layer bar.
  BuildTabbars(award_type_);
  // Both fields go back to 1 before the toggles move, so a callback run by ChangeToIndex would
  // find a matching tab and layer.
  tab_ = 1;
  layer_ = 1;
  if (tabbar_) tabbar_->ChangeToIndex(1);
  if (tier_tabbar_) tier_tabbar_->ChangeToIndex(1);
  ApplySelection();
}

void CrossActivityPopUpView::BuildTabbars(int award_type) {
  // Names, art and number of toggles depend on the award type, so both bars are rebuilt at each
  // showing. The layer bar stays null unless the type is Rank.
  tabbar_.reset();
  tier_tabbar_.reset();
  Node* root = GetWidget("layout_cross_activity_popup");
  if (!root) return;
  const CrossActivityAwardInfoRecord info = CrossExpeditionData::GetActivityAwardInfo(award_type);
  const char* names_key = award_type == CrossActivityAwardType::EveryWeek ? "PopTabGroup" : "PopAwardTabGroup";
  std::vector<std::string> names;
  for (int k = 1; k <= info.tab_num; ++k) names.push_back(Txt({"CrossExpedition", names_key, int64_t{k}}));
  if (!names.empty())
    tabbar_ = MakeTabbar(root, PlaceholderRect("ph_pop_tabbar", Rect(40, 384, 640, 44)), false, kTabSize, info.image, names,
                         [this](int tab) { SelectTab(tab); });
  const bool tiers = award_type == CrossActivityAwardType::Rank;
  if (tiers) {
    std::vector<std::string> layers;
    for (int k = 1; k <= CrossExpeditionData::GetActivityBossTierNum(); ++k)
      layers.push_back(Language::Instance ? Language::Instance->Format("CrossExpedition", "PopTier", k) : "");
    // A vertical bar hangs from the top of its place: with the default rectangle that is 24 + 340
    // = 364.
    if (!layers.empty())
      tier_tabbar_ = MakeTabbar(root, PlaceholderRect("ph_tier_tabbar", Rect(24, 24, 110, 340)), true, kTierSize, "tab_tier", layers,
                                [this](int layer) { SelectLayer(layer); });
  }
  // Background, heading and list move together, and they move back when the next award type has no
  // layers. This replaces the x the list got from its placeholder.
  const float x = tiers ? kListXBesideTiers : kListX;
  for (const char* name : {"img9_rank_bg", "img_txt"})
    if (Node* n = GetWidget(name)) n->setPositionX(x);
  if (list_ && list_->GetView()) list_->GetView()->setPositionX(x);
}

void CrossActivityPopUpView::SelectTab(int tab) {
  if (tab < 1) return;
  tab_ = tab;
  // The bar is moved only when it stands on another tab. Without this test a bar that reports its
  // changes would call back here needlessly.
  if (tabbar_ && tabbar_->GetCurSelectIndex() != tab) tabbar_->ChangeToIndex(tab);
  ApplySelection();
}

void CrossActivityPopUpView::SelectLayer(int layer) {
  if (layer < 1) return;
  layer_ = layer;
  if (tier_tabbar_ && tier_tabbar_->GetCurSelectIndex() != layer) tier_tabbar_->ChangeToIndex(layer);
  ApplySelection();
}

void CrossActivityPopUpView::ApplySelection() {
  // Tab 1 sends operation 3 and tab 2 operation 4. Until the answer arrives the list keeps the
  // rows it had.
  if (award_type_ == CrossActivityAwardType::EveryWeek && (tab_ == 1 || tab_ == 2)) {
    // The rows come with the ranking's answer, which flushes the popup.
    CrossExpeditionCtrl::ReqDemonBossHandle(2 + tab_);
    return;
  }
  Draw();
}

void CrossActivityPopUpView::Draw() {
  CrossExpeditionData* m = Model();
  if (!m || !list_) return;
  std::vector<ViewValue> rows;
  for (CrossActivityRankRow& r : m->GetRankData(award_type_, tab_, layer_, activity_type_)) rows.push_back(ViewValue::Object(std::move(r)));
  // The heading picture over the columns, by tab: the weekly rankings and award tables, or the
  // damage and settlement tables.
  static constexpr int kWeekly[] = {1, 3, 2, 4};
  // Two tabs may share a picture: on the Rank type, tabs 2 and 3 both load img_txt4. On the weekly
  // type, tab 2 loads img_txt3. A tab outside its table leaves n at 0, which hides the heading.
  static constexpr int kRank[] = {2, 4, 4};
  int n = 0;
  if (award_type_ == CrossActivityAwardType::EveryWeek && tab_ >= 1 && tab_ <= 4) n = kWeekly[tab_ - 1];
  if (award_type_ == CrossActivityAwardType::Rank && tab_ >= 1 && tab_ <= 3) n = kRank[tab_ - 1];
  Node* heading = GetWidget("img_txt");
  if (n > 0) LoadImage(heading, ResPath::GetCrossExpedition("img_txt" + std::to_string(n)));
  Show(heading, n > 0);
  const bool totem = activity_type_ == CrossActivityType::CrossTotem;
  // The totem fight has one title for its award types, so this replaces the title that
  // ShowIndexCallBack loaded by type.
  LoadImage(GetWidget("img_title"), ResPath::GetCrossExpedition(totem ? "img_title2" : "img_title" + std::to_string(award_type_)));
  // An empty result is not passed on, so the list keeps the items it already shows.
  if (!rows.empty()) list_->SetDataList(std::move(rows));
}

// Goes straight to Draw. Going through ApplySelection would send the ranking request again on the
// first two weekly tabs, and each answer would cause another request.
void CrossActivityPopUpView::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) { Draw(); }

void CrossActivityPopUpView::OnCloseHandler() {
  Close();
  Release();
}

// The tab and layer need no reset here, since ShowIndexCallBack sets both to 1. With the list
// gone, a late Draw returns early.
void CrossActivityPopUpView::ReleaseCallBack() {
  list_.reset();
  tabbar_.reset();
  tier_tabbar_.reset();
  award_type_ = 0;
}

// ---------------------------------------------------------------------------------- siege reward popup

CrossActivityPopUpViewEx::CrossActivityPopUpViewEx() : XuiBaseView(ViewName::CrossActivityPopUpView2) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {kAtlas};
  config_tab = {{kLayout, 6, {0}}};
}

CrossActivityPopUpViewEx::~CrossActivityPopUpViewEx() { DeleteMe(); }

void CrossActivityPopUpViewEx::ShowIndexCallBack(int /*index*/) {
  Node* root = GetWidget("layout_cross_activity_popup2");
  if (!root) return;
  if (!list_) {
    const Rect at = PlaceholderRect("ph_stormcity_list", Rect(34, 74, 652, 298));
    std::optional<LayoutRecord> item = ListItemRecord("ph_stormcity_item");
    list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                             [] { return std::make_unique<CrossStormcityRankItem>(); }, item ? &*item : nullptr);
    list_->SetJumpDirection(ListView::Top);
    list_->AddTo(root, kListZ);
  }
  // Unlike the rank popup's bars, this one depends on no award type, so it is built once and kept
  // until release.
  if (!tabbar_) {
    const CrossActivityAwardInfoRecord info = CrossExpeditionData::GetStormcityAwardInfo();
    std::vector<std::string> names;
    // The loop stops one short because the last tab is the point award: a tab_num of 4 gives three
    // city names and then the point tab.
    for (int k = 1; k < info.tab_num; ++k) names.push_back(Txt({"CrossExpedition", "StormcityRewardCityNameList", int64_t{k}}));
    names.push_back(Txt({"CrossExpedition", "StormcityPointTab"}));
    tabbar_ = MakeTabbar(root, PlaceholderRect("ph_popex_tabbar", Rect(40, 384, 640, 44)), false, kTabSize, info.image, names,
                         [this](int tab) { SelectTab(tab); });
  }
  SelectTab(1);
}

void CrossActivityPopUpViewEx::SelectTab(int tab) {
  if (tab < 1) return;
  tab_ = tab;
  if (tabbar_ && tabbar_->GetCurSelectIndex() != tab) tabbar_->ChangeToIndex(tab);
  Draw();
}

void CrossActivityPopUpViewEx::Draw() {
  const CrossExpeditionData* m = Model();
  if (!m || !list_) return;
  // The dot stands on the point-award toggle, the last one, however many cities there are.
  if (tabbar_) tabbar_->SetRemindByIndex(CrossExpeditionData::GetStormcityRewardTabNum(), m->IsCanGetPointAward());
  std::vector<ViewValue> rows;
  for (const CrossStormcityRewardRow& r : m->GetStormcityRewardData(tab_)) rows.push_back(ViewValue::Object(r));
  // The rows are set even when there are none, so a tab without rewards clears what the previous
  // tab showed.
  list_->SetDataList(std::move(rows));
  if (auto* tips = dynamic_cast<RichText*>(GetWidget("rich_popex_tips")))
    RichTextUtil::ParseRichText(tips, Txt({"CrossExpedition", "StormcityRewardTipsList", int64_t{tab_}}), kFont);
}

// The controller flushes this popup after storing new siege information, which refreshes the claim
// buttons and the dot on the open tab.
void CrossActivityPopUpViewEx::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) { Draw(); }

void CrossActivityPopUpViewEx::OnCloseHandler() {
  Close();
  Release();
}

void CrossActivityPopUpViewEx::ReleaseCallBack() {
  list_.reset();
  tabbar_.reset();
  tab_ = 1;
}
