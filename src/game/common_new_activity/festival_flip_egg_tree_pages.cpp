// The card flip, the egg smashing and the moon-tree chopping pages.
#include "game/common_new_activity/festival_flip_egg_tree_pages.h"

#include "base/log.h"
#include "base/text.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/person_record_tip.h"
#include "game/common/res_path.h"
#include "game/common/tips_reward_view.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/explore/explore_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/orbit_camera.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kFlipTab = "CommonActivityTab";

// Gives "" while the language tables are not up, so callers pass the result on without a check and
// the page shows blank text.
std::string FlipText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, std::string(key)) : "";
}
std::string FlipTabText(std::string_view key) { return FlipText(kFlipTab, key); }
// `k` counts from 0. An index past the end of the list gives "", so a table with fewer entries
// than the record leaves a blank name and nothing is read out of range.
std::string FlipListText(std::string_view key, size_t k) {
  if (!Language::Instance) return "";
  const std::vector<std::string> list = Language::Instance->List(kFlipTab, std::string(key));
  return k < list.size() ? list[k] : "";
}
void FlipNotice(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(text);
}


// The point of a placeholder: its centre.
Vec2 FlipCentre(const Rect& r) { return Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2); }

// A reward entry as the item a slot shows (a typed reward through its virtual item).
CommonFunc::AwardData FlipAward(int32_t type, int32_t id, int64_t count, int32_t bind) {
  AwardEntry a;
  a.type = type;
  a.id = id;
  a.count = static_cast<int32_t>(count);
  a.bind = bind;
  // The conversion works on lists, so the single entry goes in as a list of one. When nothing
  // comes back, the caller gets a default AwardData.
  const std::vector<CommonFunc::AwardData> cells = CommonFunc::ChangeDataListByParam({a});
  return cells.empty() ? CommonFunc::AwardData{} : cells.front();
}
// An entry without a bind flag counts as 0.
CommonFunc::AwardData FlipAward(const AwardEntry& a) { return FlipAward(a.type, a.id, a.count, a.bind.value_or(0)); }

// A horizontal or vertical list over a placeholder; null without it.
std::unique_ptr<ListView> FlipList(Node* root, const XuiPhList& ph, const std::string& name, ScrollDirection dir,
                                   ListView::RenderFactory factory, const LayoutRecord* item, float gap, int z) {
  auto it = ph.find(name);
  // Callers keep the null and test it before feeding data, so a layout without this placeholder
  // loses the list and nothing else.
  if (!root || it == ph.end()) return nullptr;
  const Rect& r = it->second;
  auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, dir, std::move(factory), item);
  list->SetItemsInterval(gap);
  list->SetJumpDirection(ListView::Top);
  list->AddTo(root, z);
  return list;
}

// Does nothing when the node is missing or is not a RichText, so callers need not know which
// labels a layout has.
void FlipRich(const XuiNodeList& nodes, const char* name, const std::string& markup, float size, bool centred = false) {
  auto* rich = dynamic_cast<RichText*>(KitNode(nodes, name));
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, markup, size);
  if (centred) XUI::RichTextSetCenter(rich);
}

void FlipHelp(std::string_view content_key, std::string_view title_key) {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(FlipTabText(content_key), FlipTabText(title_key));
}

}  // namespace

// ---------------------------------------------------------------------------- the card flip

void FlopItemRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* root = GetView();
  if (!root) return;
  cell_ = std::make_unique<BaseCell>();
  auto ph = ph_list.find("ph_icon");
  // Without its placeholder the cell falls back to the middle of the card. Either way `at` is a
  // centre, and half the cell's size comes off it because the cell is placed by its corner.
  const Vec2 at = ph != ph_list.end() ? FlipCentre(ph->second) : Vec2(GetContentSize().width / 2, GetContentSize().height / 2);
  cell_->SetPosition(at.x - BaseCell::kSize / 2, at.y - BaseCell::kSize / 2);
  cell_->AddTo(root, 5);
  cell_->SetCellBg(ResPath::GetFCommonNewActivity("img_flop_on"));
  cell_->SetVisible(false);
  // The back goes to order 10, over the cell at 5, so it covers the reward until it is hidden.
  if (Node* back = GetBack()) back->setLocalZOrder(10);
}

Node* FlopItemRender::GetBack() const { return KitNode(node_t_list, "img_back"); }

void FlopItemRender::OnFlush() {
  const auto* card = data_.AsObject<FlopCard>();
  if (!card || !cell_) return;
  const bool turned = card->bIsFlop;
  // Remembers the face just drawn. The page asks for it before handing over new data, to tell a
  // card that has just turned from one that was face up already.
  shown_turned_ = turned;
  // A turned card whose record carries no reward still hides its back, but shows an empty cell.
  if (turned && card->tFlopReward) {
    const FlopReward& r = *card->tFlopReward;
    cell_->SetData(FlipAward(r.type, r.id, r.count, r.bind));
  } else {
    cell_->ClearData();
  }
  cell_->SetVisible(turned);
  Node* back = GetBack();
  // While the page holds the back, the flip's action sequence alone moves and hides it; a record
  // that arrives meanwhile updates only the cell. Once the hold ends, the next flush decides again
  // whether the back shows.
  if (!back || back_held_) return;
  back->setVisible(!turned);
  // A back the flip turned away and the server did not turn over stands head-on again.
  if (!turned) back->setScale(1);
}

TreasureFlopRender::TreasureFlopRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows)
    : FestivalPage(view_name, page_type, tab, std::move(rows)) {}

// Cleans up here because the object is still a TreasureFlopRender at this point. From a base
// destructor, virtual calls would no longer reach this class's overrides. The other two pages do
// the same.
TreasureFlopRender::~TreasureFlopRender() { DeleteMe(); }

void TreasureFlopRender::InitData() {
  // Cards count from 1, so 0 means that no card is selected.
  nSelectIndex = 0;
  isFloping = false;
}

void TreasureFlopRender::InitView() {
  Node* root = GetView();
  const FlopPageRecord* r = GetRecord();
  if (!root) return;
  show_list_ = FlipList(root, ph_list, "ph_reward_show", ScrollDirection::Horizontal,
                        [] { return std::make_unique<CommonCell>(); }, nullptr, 4, 10);
  if (show_list_ && r) show_list_->SetDataList(RewardValues(r->tAwards));
  // Without a record no cards are built; the flush that brings the first one builds them.
  BuildCards(r ? r->nGridCount : 0);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_tip"), [this] { OnClickHelp(); }, true);
  Update();
}

// Replaces the whole set of cards. It must not run during a flip, because the flip's final
// callback holds a plain pointer to its card, and clearing `cards_` destroys that card.
void TreasureFlopRender::BuildCards(int count) {
  Node* root = GetView();
  cards_.clear();
  // Keeps the count asked for, not the number of cards made. If 8 are asked for and one has no
  // place, 7 exist but 8 is stored, so OnFlush sees no difference from the record and does not
  // rebuild at each flush.
  built_cards_ = count;
  if (!root) return;
  const LayoutRecord* card_layout = KitLayout(festival_flip_ui::kTable, festival_flip_ui::kFlopCard);
  for (int n = 1; n <= count; ++n) {
    auto ph = ph_list.find(Str("ph_flop_cell_", n));
    if (ph == ph_list.end()) {
      ErrorLog("[", GetName(), "] card ", n, " has no place in the page layout; no card");
      continue;
    }
    auto card = std::make_unique<FlopItemRender>();
    if (card_layout) card->SetUiConfig(*card_layout);
    const Size s = card->GetContentSize();
    const Vec2 at = FlipCentre(ph->second);
    card->SetPosition(at.x - s.width / 2, at.y - s.height / 2);
    // The index is the card's number, not its position in `cards_`, since a card without a place
    // leaves a gap. If card 3 is missing, `cards_[2]` is card 4, and its index still leads to
    // `tTreasures[3]`.
    card->SetIndex(n);
    card->AddTo(root, 20);
    card->SetClickCallBack([this, n](BaseRender*) { OnClickCard(n); });
    cards_.push_back(std::move(card));
  }
}

void TreasureFlopRender::OnFlush() {
  const FlopPageRecord* r = GetRecord();
  const int64_t cost = r ? r->nFlopCost : 0;
  // Drawn before the record check, so a page without a record shows a cost of 0.
  FlipRich(node_t_list, "rich_cost_tip", Str("{wordcolor;36ff00;", cost, "}"), kFontSize, true);
  if (!r) return;
  if (show_list_) show_list_->SetDataList(RewardValues(r->tAwards));
  // A page built before its first record (the window opens before the server answers), or a
  // config with another number of cards: the cards follow the record, never during a flip.
  if (r->nGridCount != built_cards_ && !isFloping) BuildCards(r->nGridCount);
  for (const std::unique_ptr<FlopItemRender>& card : cards_) {
    const size_t k = static_cast<size_t>(card->GetIndex() - 1);
    if (k >= r->tTreasures.size()) continue;
    // Has to be read before SetData, which hands the card its new state. Afterwards the old face
    // could no longer be compared with the new one.
    const bool was_turned = card->IsShownTurned();
    card->SetData(ViewValue::Object(r->tTreasures[k]));
    // Looks for the answer to the player's own flip: only the selected card counts, and only once
    // its animation has ended. The request goes out at the end of the animation, so a record that
    // comes earlier cannot be its answer.
    if (card->GetIndex() != nSelectIndex || isFloping) continue;
    const FlopCard& now = r->tTreasures[k];
    // A record in which the selected card is still face down, or has no reward, leaves the
    // selection in place for a later record to settle.
    if (!now.bIsFlop || !now.tFlopReward) continue;
    if (was_turned) {
      // The card was face up before this answer: nothing on it changes.
      Log("[", GetName(), "] a flip answer for card ", nSelectIndex, ", face up already: no effect");
    } else if (BaseCell* cell = card->GetCell()) {
      cell->SetSpecialEffect(now.tFlopReward->effectui, 1, 1);
    }
    // The answer has been used. Clearing the selection keeps later records from handling the same
    // card again.
    nSelectIndex = 0;
  }
}

void TreasureFlopRender::ReleaseCallBack() {
  // Must come before the cards are cleared: the running sequence ends in a callback that uses both
  // the page and the card. Since that callback also sends the request, a page released in the
  // middle of a flip sends nothing.
  StopFlip();
  nSelectIndex = 0;
  isFloping = false;
  cards_.clear();
  show_list_.reset();
  if (alert_) alert_->DeleteMe();
  alert_.reset();
}

// Stops only the actions on the backs. `isFloping` and the hold on the card stay as they are, so
// the caller has to reset the flag, as ReleaseCallBack does.
void TreasureFlopRender::StopFlip() {
  for (const std::unique_ptr<FlopItemRender>& card : cards_)
    if (Node* back = card->GetBack()) back->stopAllActions();
}

void TreasureFlopRender::OnClickHelp() { FlipHelp("FlopContent", "FlopTitle"); }

void TreasureFlopRender::OnClickCard(int n) {
  const FlopPageRecord* r = GetRecord();
  if (!r || n < 1 || static_cast<size_t>(n) > r->tTreasures.size()) return;
  if (isFloping) {
    FlipNotice(FlipTabText("Floping"));
    return;
  }
  // A turned card has nothing more to give: no confirmation, nothing selected.
  if (r->tTreasures[static_cast<size_t>(n) - 1].bIsFlop) return;
  // Selected before the cost and the confirmation are dealt with, because the end of the flip
  // sends `nSelectIndex`. It cannot change in between: presses during a flip are refused above,
  // and OnFlush does not clear it while one runs.
  nSelectIndex = n;
  const int64_t cost = r->nFlopCost;
  if (cost <= 0) {
    GoOn(n);
    return;
  }
  // One alert serves the page until release, because the "do not ask again" tick is read back from
  // it. A new alert for each press would lose that choice.
  if (!alert_) {
    alert_ = std::make_unique<Alert>();
    alert_->SetShowCheckBox(true);
    alert_->SetOkString(FlipText("Common", "Confirm"));
    alert_->SetCancelString(FlipText("Common", "Cancel"));
  }
  // A player who ticked "do not ask again" is not asked again while the page lives.
  if (alert_->GetIsNolongerTips()) {
    GoOn(n);
    return;
  }
  // The cost text and the OK action are set again at each press, since the alert is reused.
  // Otherwise OK would still flip the card it was first opened for.
  alert_->SetLableString(Language::Instance ? Language::Instance->Format(kFlipTab, "FlopTips", cost) : "");
  alert_->SetOkFunc([this, n] { GoOn(n); });
  alert_->Open();
}

// Checks the record, the card and the flip state again although OnClickCard has done so. The
// confirmation may have stood open while a new record arrived, with another cost or with this card
// already turned.
void TreasureFlopRender::GoOn(int n) {
  const FlopPageRecord* r = GetRecord();
  if (!r || n < 1 || static_cast<size_t>(n) > r->tTreasures.size()) return;
  // Without role data the player counts as having 0 gold, so a flip with a cost is refused and a
  // free one still goes ahead.
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  if (gold < r->nFlopCost) {
    FlipNotice(FlipText("Common", "NoEnoughGold"));
    return;
  }
  // Only a face-down card flips, one at a time.
  if (isFloping || r->tTreasures[static_cast<size_t>(n) - 1].bIsFlop) return;
  FlopItemRender* card = nullptr;
  for (const std::unique_ptr<FlopItemRender>& c : cards_)
    if (c->GetIndex() == n) card = c.get();
  Node* back = card ? card->GetBack() : nullptr;
  // Leaves before any state changes: a card that was not built, or one without a back, neither
  // flips nor sends a request.
  if (!back) return;
  isFloping = true;
  card->SetBackHeld(true);
  // Clears any action left on the back and its scale, so that the turn starts from a back standing
  // head-on.
  back->stopAllActions();
  back->setScale(1);
  // The back is shown, turned for `kTurnTime` and hidden; after a pause of `kAfterTurn` the
  // callback sends the request. The reward is therefore not known while the card turns.
  back->runAction(Sequence::make(Show::create(), OrbitCamera::create(kTurnTime, 1, 0, 0, kTurnAngle, 0, 0), Hide::create(),
                                 DelayTime::create(kAfterTurn), CallFunc::create([this, card] {
                                   // The flag and the hold are released before the request is
                                   // sent, so that the flush for the answer can redraw the back
                                   // and recognise the selected card.
                                   isFloping = false;
                                   card->SetBackHeld(false);
                                   if (CommonNewActivityCtrl::Instance)
                                     CommonNewActivityCtrl::Instance->SendActivityProtocol(GetName(), GetType(), nSelectIndex);
                                 })));
}

std::string TreasureFlopRender::TimeText(int64_t seconds) {
  // The text has no field for days, so this form counts them into the hours: 90000 seconds, a day
  // and an hour, reads 25 hours, 0 minutes, 0 seconds.
  const TimeUtil::DHMS t = VisibleCountdown::Split(VisibleCountdown::Form::HMSDaysInHours, seconds);
  return Language::Instance ? Language::Instance->Format(kFlipTab, "FlopTime", t.hour, t.min, t.s) : "";
}

void TreasureFlopRender::Update() {
  if (!CommonNewActivityData::Instance) return;
  const int64_t left = CommonNewActivityData::Instance->GetRemainTime(GetName());
  // The split handed to the callback is left unused, because TimeText makes its own from `left`
  // with the days counted as hours.
  countdown_.Tick(GetView(), left, [this, left](const TimeUtil::DHMS&) {
    FlipRich(node_t_list, "rich_time", Str("{wordcolor;ffe9b9;", TimeText(left), "}"), kFontSize);
  });
}

// ---------------------------------------------------------------------------- the eggs

void CommonHammerRender::OnFlush() {
  // The keys "name" and "chuiziCount" have to match the ones SmashedTggRender::OnFlush puts into
  // each row.
  FlipRich(node_t_list, "rich_layer_num", Str("{wordcolor;ffe9b9;", data_["name"].AsString(), "}"), SmashedTggRender::kFontSize);
  FlipRich(node_t_list, "rich_hammer_count", Str("{wordcolor;36ff00;", data_["chuiziCount"].AsInt(), "}"),
          SmashedTggRender::kFontSize);
}

void CommonEggRender::OnFlush() {
  // The kind picks the picture, so kind 2 loads "jindan2". The same value goes to the server when
  // the egg is pressed.
  if (auto* egg = dynamic_cast<ImageView*>(KitNode(node_t_list, "img_egg")))
    egg->loadTexture(ResPath::GetFYuandanSword(Str("jindan", data_["kind"].AsInt())));
}

SmashedTggRender::SmashedTggRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows)
    : FestivalPage(view_name, page_type, tab, std::move(rows)) {}

SmashedTggRender::~SmashedTggRender() { DeleteMe(); }

// `p1` is the kind of egg and `p2` the size of the smash: 1 for a single one, 2 for ten. The
// activity is named by `kSmashView`, whereas the other two pages send GetName().
void SmashedTggRender::Send(int p1, int p2) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(kSmashView, GetType(), p1, p2);
}

void SmashedTggRender::InitView() {
  Node* root = GetView();
  const EggPageRecord* r = GetRecord();
  if (!root) return;
  hammer_list_ = FlipList(root, ph_list, "ph_hammer_list", ScrollDirection::Vertical,
                          [] { return std::make_unique<CommonHammerRender>(); },
                          KitLayout(festival_flip_ui::kTable, festival_flip_ui::kHammerRow), 4, 10);
  BuildEggRows(r ? r->tEggTypeList.size() : 0);
  reward_list_ = FlipList(root, ph_list, "ph_reward_list", ScrollDirection::Vertical,
                          [] { return std::make_unique<OperateActTwoCell>(); }, nullptr, 4, 10);
  if (auto ph = ph_list.find("ph_full_service"); ph != ph_list.end()) {
    auto link = RichTextUtil::CreateLinkText(FlipTabText("FullService"), kLinkFontSize, Color3B{0x1c, 0xf2, 0x1c},
                                             [this] { OnClickFullService(); });
    link->setPosition(ph->second.origin.x, ph->second.origin.y);
    link_ = root->addChild(std::move(link), 20);
  }
  Update();
}

void SmashedTggRender::BuildEggRows(size_t rows) {
  Node* root = GetView();
  // Drops the old rows first, so a second call replaces them and does not add to them.
  egg_lists_.clear();
  if (!root) return;
  const LayoutRecord* egg_layout = KitLayout(festival_flip_ui::kTable, festival_flip_ui::kEggItem);
  for (size_t k = 1; k <= rows; ++k) {
    std::unique_ptr<ListView> list = FlipList(root, ph_list, Str("ph_egg_", k, "_list"), ScrollDirection::Horizontal,
                                              [] { return std::make_unique<CommonEggRender>(); }, egg_layout, 6, 10);
    if (!list) continue;
    list->SetCentred(true);
    // The kind is read from the egg's data at the moment of the press, so the handler stays right
    // after OnFlush gives the list other eggs.
    list->SetSelectCallBack([this](BaseRender* egg, int) {
      if (egg) OnClickEgg(static_cast<int>(egg->GetData()["kind"].AsInt()));
    });
    egg_lists_.push_back(std::move(list));
  }
}

void SmashedTggRender::OnFlush() {
  const EggPageRecord* r = GetRecord();
  if (!r) return;
  // A page built before its first record makes its egg rows with the first that has them.
  if (egg_lists_.empty() && !r->tEggTypeList.empty()) BuildEggRows(r->tEggTypeList.size());
  // The sentence takes three numbers. With fewer in the record the line is left as it was.
  if (r->tConsumeTip.size() >= 3 && Language::Instance)
    FlipRich(node_t_list, "rich_consume_tip",
             Str("{wordcolor;ffe9b9;",
                 Language::Instance->Format(kFlipTab, "EggConsumeTip", r->tConsumeTip[0], r->tConsumeTip[1], r->tConsumeTip[2]), "}"),
             kFontSize);
  if (hammer_list_) {
    std::vector<ViewValue> rows;
    // Hammer names are matched to the counts by position. A count with no name in the text table
    // still gets its row, with a blank name.
    for (size_t k = 0; k < r->tLayerNumList.size(); ++k)
      rows.push_back(ViewValue::Map({{"name", FlipListText("HammerName", k)}, {"chuiziCount", r->tLayerNumList[k]}}));
    hammer_list_->SetDataList(std::move(rows));
  }
  // Stops at the shorter of the two, so rows in the record beyond the lists built on this page are
  // not drawn.
  for (size_t k = 0; k < egg_lists_.size() && k < r->tEggTypeList.size(); ++k) {
    std::vector<ViewValue> eggs;
    for (int32_t kind : r->tEggTypeList[k]) eggs.push_back(ViewValue::Map({{"kind", kind}}));
    egg_lists_[k]->SetDataList(std::move(eggs));
  }
  if (reward_list_) reward_list_->SetDataList(RewardValues(r->tRewardList));
}

void SmashedTggRender::ReleaseCallBack() {
  hammer_list_.reset();
  egg_lists_.clear();
  reward_list_.reset();
  if (popup_) popup_->DeleteMe();
  popup_.reset();
}

// A press on an egg in the list smashes one; ten at once come only from the popup. A kind of 0 or
// less sends nothing.
void SmashedTggRender::OnClickEgg(int kind) {
  // The server refuses a smash without hammers.
  if (kind > 0) Send(kind, 1);
}

void SmashedTggRender::OnClickFullService() {
  const EggPageRecord* r = GetRecord();
  if (!r || !PersonRecordTip::Instance) return;
  std::vector<ViewValue> rows;
  for (const std::vector<std::string>& fields : r->tServerRecord) {
    ViewValue row = ViewValue::EmptyTable();
    // The tip's rows are keyed from 1 while the vector counts from 0: the fields {"a", "b"} become
    // 1 -> "a" and 2 -> "b".
    for (size_t k = 0; k < fields.size(); ++k) row.Set(static_cast<int64_t>(k + 1), ViewValue(fields[k]));
    rows.push_back(std::move(row));
  }
  PersonRecordTip::Instance->SetContent(FlipTabText("FullService"), std::move(rows), FlipText("ZaDan", "ActTwoTurnDishNotesLab"),
                                        PersonRecordTip::kModeFields);
}

// Picks the hammer count that belongs to the kind just smashed. An unknown kind counts as 0
// hammers, which sends the popup's buttons to the recharge window.
int SmashedTggRender::HammersOf(const FestivalSmashedTggRecord& r) {
  switch (r.chooseIndex) {
    case 1: return r.nGoldCount;
    case 2: return r.nRedCount;
    case 3: return r.nColorCount;
    default: return 0;
  }
}

void SmashedTggRender::OnClickPopup(const FestivalSmashedTggRecord& r, int n) {
  // Uses the counts that came with the result. With kind 2 and `nRedCount` 7, the ten button opens
  // the recharge window and the one button sends (2, 1); with 12 hammers the ten button sends (2,
  // 2).
  if (HammersOf(r) < n) {
    CommonFunc::OpenQuickCharge();
    return;
  }
  Send(r.chooseIndex, n >= 10 ? 2 : 1);
}

void SmashedTggRender::OpenTrunTableView(const KindValuePtr& awards) {
  const auto* r = awards.As<FestivalSmashedTggRecord>();
  if (!r) return;
  if (!popup_) popup_ = TipsRewardView::New();
  // A copy, because the popup's buttons run long after this call, when `awards` may be gone. Each
  // button keeps its own copy too, so it works with the kind and the hammer counts of the result
  // on show.
  const FestivalSmashedTggRecord result = *r;
  popup_->SetTipsTitle(FlipTabText("AwardTitle"));
  popup_->SetOneButtonName(FlipListText("BtnTxt", 0));
  popup_->SetTenButtonName(FlipListText("BtnTxt", 1));
  std::vector<ViewValue> rewards;
  for (const FestivalRewardItem& item : result.showReward) rewards.push_back(TipsRewardView::RewardRow(item));
  popup_->SetRewardData(std::move(rewards));
  popup_->SetOneCallBack([this, result] { OnClickPopup(result, 1); });
  popup_->SetTenCallBack([this, result] { OnClickPopup(result, 10); });
  popup_->Open();
}

void SmashedTggRender::Update() {
  if (!CommonNewActivityData::Instance) return;
  const int64_t left = CommonNewActivityData::Instance->GetRemainTime(GetName());
  countdown_.Tick(GetView(), left, [this](const TimeUtil::DHMS& t) {
    const std::string text = Language::Instance ? Language::Instance->Format("GiftSend2", "DiscountsTime", t.day, t.hour, t.min, t.s) : "";
    FlipRich(node_t_list, "rich_smashed_tgg_time", Str("{wordcolor;ffe9b9;", text, "}"), kFontSize);
  });
}

// ---------------------------------------------------------------------------- the moon tree

HewTreeRender::HewTreeRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows)
    : FestivalPage(view_name, page_type, tab, std::move(rows)) {}

HewTreeRender::~HewTreeRender() { DeleteMe(); }

// The glow moves 4.4 units for each percent, 440 over the whole bar: x is -210 at 0, 10 at 50 and
// 230 at 100.
float HewTreeRender::GlowX(float current) { return 4.4f * current - 220 + 10; }
// Both ends are excluded, so an empty bar and a full bar show no glow.
bool HewTreeRender::GlowShown(float target) { return target > 0 && target < 100; }
// Worked out in double, since dividing the integers would drop the fraction: 45 of 60 gives 75,
// not 0. A full value of 0 or less gives 0 and avoids the division.
float HewTreeRender::HpPercent(int64_t left, int64_t full) {
  if (full <= 0) return 0;
  return static_cast<float>(static_cast<double>(left) / static_cast<double>(full) * 100.0);
}

void HewTreeRender::InitView() {
  Node* root = GetView();
  if (!root) return;
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_k1"), [this] { OnClickChop(1); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_k10"), [this] { OnClickChop(2); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_store"), [this] { OnClickStore(); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_tip"), [this] { OnClickHelp(); }, true);
  Node* bar_node = KitNode(node_t_list, "prog9_cl");
  // Without a LoadingBar in the layout there is neither bar nor glow. The methods that use them
  // test for that, and the rest of the page works on.
  if (auto* bar = dynamic_cast<LoadingBar*>(bar_node)) {
    bar_ = std::make_unique<ProgressBar>();
    bar_->SetView(bar);
    bar_->SetPercent(0);
    // The bar reports its percent as it moves, and the glow follows its edge through PlaceGlow.
    bar_->SetUpdateCallback([this](float current) { PlaceGlow(current); });
    if (Node* glow = CommonFunc::CreateProgClippingEffect(root, bar_node)) {
      glow->setScaleY(kGlowHeightScale);
      glow_ = NodeRef(glow);
    }
  }
  if (Node* blood = KitNode(node_t_list, "lab_blood")) blood->setLocalZOrder(1000);
  for (int k = 1; k <= kPrizeSlots; ++k) {
    auto ph = ph_list.find(Str("ph_gitem_", k));
    // A missing place is skipped and the cells close up. Without a place for slot 3, the third
    // prize appears in the cell of slot 4.
    if (ph == ph_list.end()) continue;
    auto cell = std::make_unique<BaseCell>();
    const Vec2 at = FlipCentre(ph->second);
    cell->SetPosition(at.x - BaseCell::kSize / 2, at.y - BaseCell::kSize / 2);
    cell->AddTo(root, 10);
    prizes_.push_back(std::move(cell));
  }
  PlaceGlow(0);
}

void HewTreeRender::PlaceGlow(float current) {
  Node* glow = glow_.get();
  if (!glow) return;
  glow->setPosition(GlowX(current), 0);
  // The position follows the percent the bar has reached, the visibility the percent it is heading
  // for. On the way to 0 or 100 the glow is therefore hidden at once, not on arrival. Without a
  // bar it stays hidden.
  glow->setVisible(GlowShown(bar_ ? bar_->GetTargetPercent() : 0));
}

void HewTreeRender::OnFlush() {
  const HewTreePageRecord* r = GetRecord();
  // The activity data and the config are both needed below; until the record has them, the page
  // keeps what it shows.
  if (!r || !r->actData || !r->config) return;
  const HewTreeConfig& c = *r->config;
  // The prize slots are made once; a page built before its first record shows the prizes of the
  // first that has them.
  for (size_t k = 0; k < prizes_.size(); ++k) {
    if (k < r->showAward.size()) prizes_[k]->SetData(FlipAward(r->showAward[k]));
    else prizes_[k]->ClearData();
  }
  const std::string money = ResPath::GetCommon("money_3");
  for (size_t k = 0; k < 2; ++k) {
    // Entry 0 is the price of the single chop and entry 1 that of the ten. A price missing from
    // the config shows as 0.
    const int64_t need = k < c.drawCost.size() ? c.drawCost[k].needYB : 0;
    FlipRich(node_t_list, k == 0 ? "rich_K1" : "rich_K10", FormatText(kCostFormat, money, need), kFontSize, true);
  }
  if (auto* blood = dynamic_cast<Label*>(KitNode(node_t_list, "lab_blood")))
    blood->setString(Str(r->actData->min_blood, "/", r->max_blood));
  if (bar_) {
    bar_->SetPercent(HpPercent(r->actData->min_blood, r->max_blood));
    // Comes after SetPercent, because the visibility depends on the new target. The position still
    // uses the current percent, so the glow does not jump ahead of the bar.
    PlaceGlow(bar_->GetCurPercent());
  }
  if (Language::Instance)
    FlipRich(node_t_list, "rich_des2", Str("{wordcolor;ffe9b9;", Language::Instance->Format(kFlipTab, "hwetreetip2", r->actData->hwe_num), "}"),
             kFontSize, true);
  // Made once, from the first record whose config names an effect. The test of `prize_effect_`
  // keeps later records from stacking another on top.
  if (!prize_effect_ && c.award_eff > 0) {
    if (auto ph = ph_list.find("ph_eff"); ph != ph_list.end() && GetView()) {
      const AnimRes res = ResPath::GetEffectUiAnimPath(c.award_eff);
      auto eff = AnimateSprite::create(res.path, res.name, AnimateSprite::kEndlessLoops, kPrizeFrameTime, false);
      eff->setName("award_eff");
      eff->setScale(kPrizeScale);
      eff->setPosition(FlipCentre(ph->second));
      prize_effect_ = GetView()->addChild(std::move(eff), 15);
    }
  }
  const bool stored = ExploreCtrl::Instance && !ExploreCtrl::Instance->data->GetWearHouseAllData().empty();
  XUI::SetButtonEffect(KitNode(node_t_list, "btn_store"), stored, kStoreEffect);
}

void HewTreeRender::ReleaseCallBack() {
  bar_.reset();
  glow_ = NodeRef();
  // Clearing the reference lets OnFlush make the effect again when the page is next built.
  prize_effect_ = NodeRef();
  prizes_.clear();
}

std::pair<Vec2, Vec2> HewTreeRender::FlyPath(const Node* button, float w, float h) const {
  Vec2 start(0, 0);
  // A button's position is relative to its parent, so it is converted to world space. A button
  // without a parent gives its own position, and a missing one gives (0, 0).
  if (button) start = button->getParent() ? button->getParent()->convertToWorldSpace(button->getPosition()) : button->getPosition();
  const Node* store = KitNode(node_t_list, "btn_store");
  const Size s = store ? store->getContentSize() : Size(0, 0);
  // The end is reckoned from the middle of the screen; of the store button only the size is used,
  // not its position. On a 1280 x 720 screen with an 80 x 80 button it is (640 + 330 + 40, 360 -
  // 40 - 120) = (1010, 200).
  return {start, Vec2(w / 2 + 330 + s.width / 2, h / 2 - s.height / 2 - 120)};
}

void HewTreeRender::OnClickChop(int p1) {
  // Sent before the flying effect is set up, so a missing HeavenTreasureCtrl costs only the
  // effect, not the chop. `p1` is 1 for the single button and 2 for the ten.
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(GetName(), GetType(), p1);
  if (!HeavenTreasureCtrl::Instance) return;
  const float w = HandleRenderUnit ? HandleRenderUnit->GetWidth() : 0, h = HandleRenderUnit ? HandleRenderUnit->GetHeight() : 0;
  const auto [start, end] = FlyPath(KitNode(node_t_list, p1 == 1 ? "btn_k1" : "btn_k10"), w, h);
  // Both buttons fly two particles.
  HeavenTreasureCtrl::Instance->data->SetCurIndex(2);
  HeavenTreasureCtrl::Instance->data->SetXunbaoEffectPos(start, end);
}

void HewTreeRender::OnClickStore() {
  // The draw warehouse stands on the treasure hunt window's first tab.
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::Explore, TabIndex::explore_main);
  ViewManager::Instance->FlushView(ViewName::Explore, TabIndex::explore_main, "flush_store");
}

void HewTreeRender::OnClickHelp() { FlipHelp("hwetree_d", "hwetree_t"); }
