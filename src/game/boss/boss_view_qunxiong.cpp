// The boss window's QunXiong and XianYu tabs: bosses fought in a dungeon of their own behind an
// equipment score. QunXiong divides its bosses into four three-countries types and compares the
// chosen country's equipment score; XianYu into three god-field types and compares the worn
// god-field pieces of the chosen type. Both tabs run one machinery over a ScoreKind, the data in
// which they differ.
//
// A tab shows one boss at a time: a strip of the type's boss icons, the boss's model (the tab's
// own display) and name, its rewards, the score it asks (green when met), the player's score,
// the challenges left, a suit note, type buttons with red dots, arrows, the enter button and an
// image that uses or buys the type's challenge item. Entering sends the request whatever the
// score: the server decides.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "config/server/boss_tables.h"
#include "config/tables/further_tables.h"
#include "config/tables/item_config.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/common/res_path.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/three_countries/three_countries_data.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kQunxiongTextSize = 16, kNameSize = 18;
// Types count from 1, so the XianYu tab opens on the second of its three types. BuildScoreTab
// starts from these values, and ReleaseScoreTab writes them back to the strip globals, so the two
// stay in step between openings of the window.
constexpr int kQunXiongFirstType = 1, kXianYuFirstType = 2;

// The type each tab's strip rows draw for (see QunXiongStripType).
int g_qunxiong_type = kQunXiongFirstType;
// Written through ScoreKind::stripType and read through XianYuStripType(). The strip row does not
// consult it, because a XianYu icon depends on the boss's position alone.
int g_xianyu_type = kXianYuFirstType;

// Looked up at each use and may be null when there is no controller. The helpers below then answer
// with an empty list or 0, so the drawing code needs no model check of its own.
BossData* QunxiongModel() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }
std::string BossTextAt(const char* key, int n) {
  return Language::Instance ? Language::Instance->TextAt({"Boss", key, n}) : "";
}
bool QunxiongCountryOpen(int t, bool quiet) { return ThreeCountriesData::Instance && ThreeCountriesData::Instance->IsTabOpen(t, quiet); }
// The tab visibility test counts one higher than this tab's types: type 2 asks about 3.
bool XianYuOpen(int t) { return EquipData::Instance && EquipData::Instance->GetXianYuTabVisible(t + 1); }
std::vector<QunXiongBossEntry> QunXiongList(int t) {
  const BossData* m = QunxiongModel();
  return m ? m->GetQunXiongBossList(t) : std::vector<QunXiongBossEntry>{};
}
std::vector<QunXiongBossEntry> XianYuList(int t) {
  const BossData* m = QunxiongModel();
  return m ? m->GetXianYuBossList(t) : std::vector<QunXiongBossEntry>{};
}
// The challenge item of a server boss type; 0 past the table's list.
int BuyItemOf(int server_type) {
  if (!QunXiongBossConfig || server_type < 1 || server_type > static_cast<int>(QunXiongBossConfig->buyItemId.size()))
    return 0;
  return QunXiongBossConfig->buyItemId[static_cast<size_t>(server_type - 1)];
}
// Both numbers are passed whatever the format uses; printf formatting ignores surplus arguments,
// so a format with a single %d is fine with a dummy second one. The format must take ints only,
// and the result is cut at 63 characters.
std::string Printf(const char* format, int a, int b) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, a, b);
  return buf;
}

// A strip row: its data is the boss's position in the list of the tab's strip type.
class ScoreStripRender : public BaseRender {
 public:
  explicit ScoreStripRender(bool qunxiong) : qunxiong_(qunxiong) {}

 protected:
  void OnFlush() override {
    // Done before the data check, so the highlight follows the selection even in a row whose data
    // is not a number.
    if (auto* select = dynamic_cast<ImageView*>(Child("img_select"))) select->setVisible(IsSelect());
    if (!data_.IsNumber()) return;
    const int position = static_cast<int>(data_.AsInt());
    auto* icon = dynamic_cast<ImageView*>(Child("img_icon"));
    if (!icon) return;
    if (!qunxiong_) {
      // Built from the position alone: the third row loads boss_icon_xy_1_3 whatever type is
      // chosen.
      icon->loadTexture(ResPath::GetBoss(Printf("boss_icon_xy_1_%d", position, 0)));
      return;
    }
    const int type = BossView::QunXiongStripType();
    const auto list = QunXiongList(type);
    // The row takes its type from a global and its position from its own data. ClickScoreType
    // refills the strip before the global moves to the new type, so a position may not fit the
    // list it is looked up in; such a row keeps its icon.
    if (position < 1 || position > static_cast<int>(list.size())) return;
    const QunXiongBossRow& row = list[static_cast<size_t>(position - 1)].row;
    // The second number cycles through 1 to 4 with the row's index. For index 5 and bossType 2 it
    // is (5 + 12) % 4 + 1 = 2. The bossType part adds a multiple of 12, which 4 divides, so index
    // alone decides the remainder.
    icon->loadTexture(ResPath::GetBoss(Printf("boss_icon_qx_%d_%d", type, (row.index + (row.bossType - 1) * 12) % 4 + 1)));
  }
  // Left empty because img_select marks the selection, which OnFlush switches.
  void CreateSelectEffect() override {}
  // The highlight is drawn in OnFlush, so a change of selection has to trigger a redraw.
  void OnSelectChange(bool) override { Flush(); }

 private:
  Node* Child(const char* name) {
    auto it = node_t_list.find(name);
    return it == node_t_list.end() ? nullptr : it->second.get();
  }
  bool qunxiong_;
};

}  // namespace

// The data in which the two tabs differ (t is a type of the tab).
struct BossView::ScoreKind {
  const char* layout;
  const char* pre;  // the tab's node names: ph_<pre>_..., rich_<pre>_..., img_<pre>_..., btn_<pre>_goto
  int types;
  int firstType;
  const char* typeButton;  // followed by the type number
  const char* selectImage;
  const char* remindImage;
  const char* limitKey;
  // Key of a text list indexed by type; the entry found there fills the first slot of the limitKey
  // text, and the required score fills the second.
  const char* countryKey;
  const char* tipImage;
  bool qunxiong;
  // Points at the tab's global strip type. RedrawScoreTab writes the chosen type through it and
  // ReleaseScoreTab the first type.
  int* stripType;
  // buttonOpen decides whether a button is enabled and may show its dot, and runs on every
  // refresh; clickOpen is asked only when the player picks a type.
  std::function<bool(int t)> buttonOpen, clickOpen;
  std::function<std::vector<QunXiongBossEntry>(int t)> list;
  // score is what requirements are measured against, shownScore is what the number bar prints, and
  // the two may differ. buyItem takes a type of the tab and does any conversion to a server type
  // itself.
  std::function<int(int t)> score, shownScore, fightTime, buyItem;
  std::function<bool(int t)> dot;
};

// Builds a new value at each call, so a reference to it lasts no longer than the call it is passed
// to. The braces fill the fields in declaration order, the eight empty ones standing for the
// functions assigned below; a field added to ScoreKind must be matched in both builders.
BossView::ScoreKind BossView::QunXiongKind() {
  ScoreKind k{"layout_boss_qunxiong", "qx", 4, kQunXiongFirstType, "btn_sanguo_", "img_sanguo_select",
              "img_sanguo_remind", "QunXiongBossLimitStr", "QunXiongCountry", "img_qunxiong_tip_", true,
              &g_qunxiong_type, {}, {}, {}, {}, {}, {}, {}, {}};
  // Quiet, since this test runs for each type whenever the tab is refreshed; the click test below
  // passes false instead.
  k.buttonOpen = [](int t) { return QunxiongCountryOpen(t, true); };
  k.clickOpen = [](int t) { return QunxiongCountryOpen(t, false); };
  k.list = QunXiongList;
  k.score = [](int t) { return QunxiongModel() ? QunxiongModel()->GetQunXiongEquipScore(t) : 0; };
  k.shownScore = k.score;
  k.fightTime = [](int t) { return QunxiongModel() ? QunxiongModel()->GetQunXiongBossFightTime(t) : 0; };
  k.buyItem = [](int t) { return BuyItemOf(t); };
  k.dot = [](int t) { return QunxiongModel() && QunxiongModel()->GetQunXiongBossRemindNumByType(t); };
  return k;
}

BossView::ScoreKind BossView::XianYuKind() {
  ScoreKind k{"layout_boss_xianyu", "xy", 3, kXianYuFirstType, "btn_xianyu_", "img_xianyu_select",
              "img_xianyu_remind", "XianYuBossLimitStr", "XianYuCountry", "img_xianyu_tip_", false,
              &g_xianyu_type, {}, {}, {}, {}, {}, {}, {}, {}};
  k.buttonOpen = XianYuOpen;
  k.clickOpen = XianYuOpen;
  k.list = XianYuList;
  k.score = [](int t) { return QunxiongModel() ? QunxiongModel()->GetXianYuEquipScore(t) : 0; };
  // The number bar shows the role's god-field score of the type's item type; without one, the
  // score the requirements are compared with.
  k.shownScore = [](int t) {
    if (RoleData::Instance)
      if (std::optional<int64_t> s = RoleData::Instance->GetCurXYEquipScore(ItemType::itGodFieldEquip1 + t - 1))
        return static_cast<int>(*s);
    return QunxiongModel() ? QunxiongModel()->GetXianYuEquipScore(t) : 0;
  };
  k.fightTime = [](int t) { return QunxiongModel() ? QunxiongModel()->GetXianYuBossFightTime(t) : 0; };
  // The item table is ordered by server type, so the tab's type is converted first. QunXiong types
  // index it directly.
  k.buyItem = [](int t) { return BuyItemOf(BossData::XianYuServerType(t)); };
  k.dot = [](int t) { return QunxiongModel() && QunxiongModel()->GetXianYuBossRemindNumByType(t); };
  return k;
}

int BossView::QunXiongStripType() { return g_qunxiong_type; }
int BossView::XianYuStripType() { return g_xianyu_type; }

// ---------------------------------------------------------------------------------- shared steps

int BossView::BestScoreIndex(const ScoreTab& tab, const ScoreKind& k) const {
  const int score = k.score(tab.type);
  const auto list = k.list(tab.type);
  int best = 1, best_need = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const int need = list[i].row.qunXiongScore.value;
    if (need <= score && need > best_need) {
      best = static_cast<int>(i) + 1;
      best_need = need;
    }
  }
  return best;
}

// Creates the tab's parts on the first call and reuses those that exist, then resets type and boss
// and wires the clicks. ReleaseScoreTab empties the pointers, which makes the next build create
// them again.
void BossView::BuildScoreTab(ScoreTab& tab, const ScoreKind& k) {
  const std::string pre = k.pre;
  // Must come first: BestScoreIndex and the list lookup below both read tab.type.
  tab.type = k.firstType;
  tab.showIndex = BestScoreIndex(tab, k);
  tab.maxIndex = static_cast<int>(k.list(tab.type).size());
  if (Node* parent = GetWidget(k.layout)) {
    if (!tab.strip) {
      if (auto ph = ph_list.find("ph_" + pre + "_boss_list"); ph != ph_list.end()) {
        const LayoutRecord row = RowLayout(kQunXiongIconCellLayout, ph_list, ("ph_" + pre + "_boss_item").c_str());
        const Rect r = ph->second;
        // Copied out of k for the callbacks. They outlive this call while k refers to a temporary
        // made by the Init method, so they capture this flag and go back through the public
        // wrappers, which build a new ScoreKind.
        const bool qx = k.qunxiong;
        tab.strip = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                     [qx] { return std::make_unique<ScoreStripRender>(qx); }, &row);
        tab.strip->SetItemsInterval(0);
        tab.strip->SetSelectCallBack([this, qx](BaseRender*, int position) {
          if (qx)
            OnqunXiongBossListSelect(position);
          else
            OnXianYuBossListSelect(position);
        });
        tab.strip->AddTo(parent, 10);
      }
    }
    if (!tab.rewardGrid) tab.rewardGrid = RewardGrid(parent, ph_list, ("ph_" + pre + "_drop_list").c_str());
    if (!tab.score) {
      tab.score = std::make_unique<NumberBar>();
      tab.score->SetRootPath("res/xui/ui_number/qunxiong_");
      tab.score->SetGravity(0);
      // The bar's node moves into the parent, which owns it from then on, while tab.score keeps
      // the object that sets the number. The position is set before the move because v is empty
      // afterwards.
      if (auto v = tab.score->TakeView()) {
        if (auto ph = ph_list.find("ph_" + pre + "_score"); ph != ph_list.end())
          v->setPosition(ph->second.origin.x, ph->second.origin.y);
        parent->addChild(std::move(v), 5);
      }
    }
    if (!tab.display) {
      tab.display = std::make_unique<BossDisplay>(parent);
      tab.display->GetModel()->SetZOrder(1);
    }
  }
  if (tab.score) tab.score->SetNumber(0);
  // The strip gets its rows before RedrawScoreTab selects one of them.
  if (tab.strip) tab.strip->SetDataList(RowIndexes(static_cast<size_t>(tab.maxIndex)));
  RedrawScoreTab(tab, k, std::nullopt);
  const bool qx = k.qunxiong;
  for (int t = 1; t <= k.types; ++t) {
    if (Node* select = TabWidget(k.layout, (k.selectImage + std::to_string(t)).c_str())) select->setVisible(t == tab.type);
    if (Node* dot = TabWidget(k.layout, (k.remindImage + std::to_string(t)).c_str())) dot->setVisible(false);
    Node* button = TabWidget(k.layout, (k.typeButton + std::to_string(t)).c_str());
    // A closed type's button is disabled here, at build; ClickScoreType makes its own check at the
    // time of the click.
    if (auto* w = dynamic_cast<Widget*>(button)) w->setEnabled(k.buttonOpen(t));
    XUI::AddClickEventListener(button, [this, qx, t] {
      if (qx)
        ClickQunXiongType(t);
      else
        ClickXianYuType(t);
    });
  }
  XUI::AddClickEventListener(TabWidget(k.layout, ("btn_" + pre + "_goto").c_str()), [this, qx] {
    if (qx)
      enterFuBen();
    else
      enterXYFuBen();
  });
  XUI::AddClickEventListener(TabWidget(k.layout, ("img_" + pre + "_buy_item").c_str()), [this, qx] {
    if (qx)
      JumpToShop1();
    else
      JumpToXYShop1();
  });
  // Direction 1 is the left arrow and 2 the right one, the same codes MoveScoreTab tests.
  for (int direction : {1, 2})
    XUI::AddClickEventListener(TabWidget(k.layout, ("img_" + pre + (direction == 1 ? "_left" : "_right")).c_str()),
                               [this, qx, direction] {
                                 if (qx)
                                   clickBoss(direction);
                                 else
                                   clickXYBoss(direction);
                               });
}

// Switches the tab to another type and selects the strongest boss the player's score allows there.
// All the refusals come before the first assignment, so a type that is out of range, closed or
// without bosses leaves the current one on screen.
void BossView::ClickScoreType(ScoreTab& tab, const ScoreKind& k, int type) {
  if (type < 1 || type > k.types || !k.clickOpen(type)) return;
  const auto list = k.list(type);
  if (list.empty()) return;
  tab.type = type;
  // MoveScoreTab stops the right arrow at this count, so it has to change together with the type.
  tab.maxIndex = static_cast<int>(list.size());
  for (int t = 1; t <= k.types; ++t)
    if (Node* select = TabWidget(k.layout, (k.selectImage + std::to_string(t)).c_str())) select->setVisible(t == type);
  if (tab.strip) tab.strip->SetDataList(RowIndexes(list.size()));
  // tab.type is already the new one here, so the index is worked out from the new type's list and
  // score.
  RedrawScoreTab(tab, k, BestScoreIndex(tab, k));
}

// Shows one boss in every part of the tab. Without an index it redraws the boss already selected.
// The steps for strip, model, rewards and name each skip a part that was not created.
void BossView::RedrawScoreTab(ScoreTab& tab, const ScoreKind& k, std::optional<int> index) {
  const auto list = k.list(tab.type);
  const int i = index.value_or(tab.showIndex);
  // Positions count from 1. With six bosses an index of 7, or any index on an empty list, leaves
  // the selection as it was and refreshes only the texts and dots.
  if (i < 1 || i > static_cast<int>(list.size())) {
    UpdateScoreTabInfo(tab, k);
    return;
  }
  tab.showIndex = i;
  *k.stripType = tab.type;
  const QunXiongBossRow& row = list[static_cast<size_t>(i - 1)].row;
  if (tab.strip) {
    tab.strip->ChangeToIndex(i);
    tab.strip->JumpToIndex(i);
  }
  if (tab.display) {
    auto cfg = BossData::GetMonsterCfg(row.bossId);
    tab.display->Show(cfg ? cfg->resid : 0);
    // The placeholder's origin is its corner, so half its size is added to centre the model:
    // origin 100 and width 300 give x = 250.
    if (auto ph = ph_list.find(std::string("ph_") + k.pre + "_model"); ph != ph_list.end())
      tab.display->SetAnimPosition(ph->second.origin.x + ph->second.size.width / 2,
                                   ph->second.origin.y + ph->second.size.height / 2);
  }
  if (tab.rewardGrid) tab.rewardGrid->SetDataList(GridCells(BossData::FormatBossReward(row.award)));
  if (auto* name = dynamic_cast<RichText*>(TabWidget(k.layout, (std::string("rich_") + k.pre + "_boss_name").c_str()))) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "{wordcolor;FFE9B9;%s}", BossName(row.bossId).c_str());
    RichTextUtil::ParseRichText(name, buf, kNameSize);
    XUI::RichTextSetCenter(name);
  }
  if (tab.score) tab.score->SetNumber(k.shownScore(tab.type));
  if (tab.strip) {
    // The rows are set again now that the strip type global holds this type, since the QunXiong
    // icons are chosen by it. The selection is then applied to the new rows.
    tab.strip->SetDataList(RowIndexes(list.size()));
    tab.strip->ChangeToIndex(i);
  }
  UpdateScoreTabInfo(tab, k);
}

// Refreshes what depends on the player's state: suit note, requirement, challenges left, score
// caption and dots. It leaves selection, model and rewards alone, so it can run on its own when
// data changes.
void BossView::UpdateScoreTabInfo(ScoreTab& tab, const ScoreKind& k) {
  const std::string pre = k.pre;
  const auto list = k.list(tab.type);
  // Points into the local list, so it must not be kept past this call. It is null when the
  // selected position is not in the list; the boss's texts then stay as they are, while the count,
  // caption and dots are still refreshed.
  const QunXiongBossEntry* boss =
      tab.showIndex >= 1 && tab.showIndex <= static_cast<int>(list.size()) ? &list[static_cast<size_t>(tab.showIndex - 1)] : nullptr;
  if (boss) {
    const int need = boss->row.qunXiongScore.value;
    // Meeting the requirement exactly is enough: 300 against 300 is drawn green.
    const bool can = k.score(tab.type) >= need;
    // A boss with no suit requirement has 0 here, which hides both the note and its background.
    const bool suit = boss->needEquipJS > 0;
    if (auto* note = dynamic_cast<RichText*>(TabWidget(k.layout, ("rich_" + pre + "_suit").c_str()))) {
      note->setVisible(suit);
      if (suit && Language::Instance) {
        RichTextUtil::ParseRichText(note,
                                    Language::Instance->Format("Boss", "QunXiongLimit", boss->needEquipJS,
                                                               BossTextAt("SuitList", tab.type)),
                                    kQunxiongTextSize);
        XUI::RichTextSetCenter(note);
      }
    }
    if (Node* bg = TabWidget(k.layout, ("img_" + pre + "_suit_bg").c_str())) bg->setVisible(suit);
    if (auto* limit = dynamic_cast<RichText*>(TabWidget(k.layout, ("rich_" + pre + "_limit").c_str()))) {
      const std::string text =
          Language::Instance ? Language::Instance->Format("Boss", k.limitKey, BossTextAt(k.countryKey, tab.type), need) : "";
      RichTextUtil::ParseRichText(limit, "{wordcolor;" + std::string(can ? "00ff00" : "ff0000") + ";" + text + "}", kQunxiongTextSize);
    }
  }
  if (auto* count = dynamic_cast<RichText*>(TabWidget(k.layout, ("rich_" + pre + "_fight_num").c_str()))) {
    RichTextUtil::ParseRichText(
        count, Language::Instance ? Language::Instance->Format("Boss", "TodayKillNum", k.fightTime(tab.type)) : "", kQunxiongTextSize);
    XUI::RichTextSetCenter(count);
  }
  if (auto* tip = dynamic_cast<ImageView*>(TabWidget(k.layout, ("img_" + pre + "_score_tip").c_str())))
    tip->loadTexture(ResPath::GetBoss(k.tipImage + std::to_string(tab.type)));
  // Runs over all the types, not just the chosen one, so the player sees where else something
  // waits. A type that is not open shows no dot even if the model reports one.
  for (int t = 1; t <= k.types; ++t)
    if (Node* dot = TabWidget(k.layout, (k.remindImage + std::to_string(t)).c_str()))
      dot->setVisible(k.dot(t) && k.buttonOpen(t));
}

// Steps by one boss and stops at both ends without wrapping round. Any direction other than 1 or 2
// does nothing.
void BossView::MoveScoreTab(ScoreTab& tab, const ScoreKind& k, int direction) {
  if (direction == 1 && tab.showIndex > 1)
    RedrawScoreTab(tab, k, tab.showIndex - 1);
  else if (direction == 2 && tab.showIndex < tab.maxIndex)
    RedrawScoreTab(tab, k, tab.showIndex + 1);
}

void BossView::EnterScoreTab(const ScoreTab& tab, const ScoreKind& k) {
  const auto list = k.list(tab.type);
  // Guards the lookup below: an empty list still has a selected position of 1.
  if (tab.showIndex < 1 || tab.showIndex > static_cast<int>(list.size())) return;
  const QunXiongBossRow& row = list[static_cast<size_t>(tab.showIndex - 1)].row;
  FubenCtrl::EnterFubenReq(row.fubenID, row.index);
}

// Destroys the tab's parts but leaves its type and position, which BuildScoreTab sets afresh. The
// strip type global goes back to the first type because it outlives the window object.
void BossView::ReleaseScoreTab(ScoreTab& tab, const ScoreKind& k) {
  tab.strip.reset();
  tab.rewardGrid.reset();
  tab.score.reset();
  tab.display.reset();
  ForgetAlertReward();
  *k.stripType = k.firstType;
}

// ---------------------------------------------------------------------------------- QunXiong

void BossView::InitBossQunXiongView() { BuildScoreTab(qunxiong_, QunXiongKind()); }
void BossView::ReleaseBossQunXiongView() { ReleaseScoreTab(qunxiong_, QunXiongKind()); }
// An empty index redraws the current boss; a number selects that one.
void BossView::SetQunXiongBossIndex(std::optional<int> index) { RedrawScoreTab(qunxiong_, QunXiongKind(), index); }
void BossView::ClickQunXiongType(int type) { ClickScoreType(qunxiong_, QunXiongKind(), type); }
void BossView::clickBoss(int direction) { MoveScoreTab(qunxiong_, QunXiongKind(), direction); }
void BossView::enterFuBen() { EnterScoreTab(qunxiong_, QunXiongKind()); }
void BossView::JumpToShop1() { UseOrBuyItem(QunXiongKind().buyItem(qunxiong_.type)); }
// Works out the best boss for the chosen type from the current score, which need not be the boss
// on display.
int BossView::GetCurQXBossIndex() const { return BestScoreIndex(qunxiong_, QunXiongKind()); }
void BossView::UpdateQunXiongBossInfo() { UpdateScoreTabInfo(qunxiong_, QunXiongKind()); }
// A tap on a strip icon ends in the same redraw as the arrows, so both ways of choosing keep every
// part of the tab in step.
void BossView::OnqunXiongBossListSelect(int position) { SetQunXiongBossIndex(position); }

// ---------------------------------------------------------------------------------- XianYu

void BossView::InitBossXianYuView() { BuildScoreTab(xianyu_, XianYuKind()); }
void BossView::ReleaseBossXianYuView() { ReleaseScoreTab(xianyu_, XianYuKind()); }
void BossView::SetXianYuBossIndex(std::optional<int> index) { RedrawScoreTab(xianyu_, XianYuKind(), index); }
void BossView::ClickXianYuType(int type) { ClickScoreType(xianyu_, XianYuKind(), type); }
void BossView::clickXYBoss(int direction) { MoveScoreTab(xianyu_, XianYuKind(), direction); }
void BossView::enterXYFuBen() { EnterScoreTab(xianyu_, XianYuKind()); }
void BossView::JumpToXYShop1() { UseOrBuyItem(XianYuKind().buyItem(xianyu_.type)); }
// Like its QunXiong counterpart, answers with the recommended position and does not change the
// selection.
int BossView::GetCurXYBossIndex() const { return BestScoreIndex(xianyu_, XianYuKind()); }
void BossView::UpdateXianYuBossInfo() { UpdateScoreTabInfo(xianyu_, XianYuKind()); }
void BossView::OnXianYuBossListSelect(int position) { SetXianYuBossIndex(position); }
