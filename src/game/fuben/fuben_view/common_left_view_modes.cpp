// The common panel's scene modes: the god-demon description with its two tabs and the boss rows,
// and the top countdown of the guild forbidden area.
#include <memory>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "config/core/config_manager.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/relive_tables.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_ui.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/time/time_util.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_links.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr Color3B kDescColor{0xFF, 0xE9, 0xB9};
constexpr float kRowFont = 16;
constexpr int kListZOrder = 999;
constexpr Color3B kTabOn{0xFF, 0xFF, 0xFF};
constexpr Color3B kTabOff{0x9A, 0x9A, 0x9A};

std::string LangText(const char* section, const char* key) {
  return Language::Instance ? Language::Instance->Text(section, key) : std::string();
}

int CurrentScene() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

const GodDemonBoss* BossAt(int position) {
  if (!GodDemonFubenCfg || position < 1 || static_cast<size_t>(position) > GodDemonFubenCfg->bossList.size()) return nullptr;
  return &GodDemonFubenCfg->bossList[static_cast<size_t>(position) - 1];
}

}  // namespace

// ---- boss rows

RichCellRender::RichCellRender() = default;
RichCellRender::~RichCellRender() = default;

void RichCellRender::CreateChild() {
  BaseRender::CreateChild();
  // Each row ticks on its own from its creation to its deletion.
  timer_ = GlobalTimerQuest::AddRunQuest([this] { Flush(); }, 1.0);
  auto rich = std::make_unique<RichText>();
  rich->setName("rich_content");
  rich->setMaxLineWidth(GetContentSize().width);
  rich->setAnchorPoint(Vec2(0, 0));
  rich_ = rich.get();
  if (Layout* v = GetView()) v->addChild(std::move(rich));
}

int64_t RichCellRender::TimeLeft(int position) {
  FubenData* model = FubenData::Instance;
  const auto record = model ? model->GetCommonLeftViewData() : nullptr;
  const size_t at = static_cast<size_t>(position) + 2;  // params[i + 3]
  if (!record || record->viewType != ViewType::GodDemonFubenInfo || position < 1 || at >= record->params.size()) return 0;
  const int64_t now = TimeService::DeviceWholeSeconds();
  return record->params[at].AsInt() - (now - record->scTime.value_or(now));
}

std::string RichCellRender::RowText(std::string_view tmpl, int position) {
  std::string name;
  int level = 0;
  if (const GodDemonBoss* boss = BossAt(position); boss && StdMonster) {
    auto it = StdMonster->find(boss->id);
    if (it != StdMonster->end()) {
      name = it->second.name;
      level = it->second.level;
    }
  }
  const int64_t left = TimeLeft(position);
  const std::string color = left > 0 ? "FF4800" : "40E119";
  const std::string status = left > 0 ? TimeUtil::FormatTable2HMS(TimeUtil::Format2TableDHMS(left)) : LangText("Boss", "FreshEnd");
  const std::string shown = "{wordcolor;" + color + ";" + status + "}";
  const std::string escaped = RichTextUtil::EscapeRichText(name);
  return FormatText(tmpl, position, std::string_view(escaped), level, std::string_view(shown));
}

void RichCellRender::OnFlush() {
  if (!rich_ || !data_.IsString()) return;
  RichTextUtil::ParseRichText(rich_, RowText(data_.AsString(), GetIndex()), kRowFont, kDescColor,
                              [](const RichRun& run) { CommonLeftView::HuntGodDemonBoss(CommonLeftView::LinkTypeOf(run)); });
}

void CommonLeftView::HuntGodDemonBoss(int position) {
  const GodDemonBoss* boss = BossAt(position);
  if (!boss) return;  // only a boss of the list acts
  if (!ConfigManager::Instance || !ConfigManager::Instance->GetSceneConfig(boss->sceneId)) return;
  const int x = boss->pos.size() > 0 ? boss->pos[0] : 0;
  const int y = boss->pos.size() > 1 ? boss->pos[1] : 0;
  if (GuajiOperate::Instance) GuajiOperate::Instance->SetGuajiType(GuajiType::Monster);
  GuajiCache::monster_id = boss->id;
  MoveCache::param1 = boss->id;
  // The end action is set first: a role already in range arrives within the walk order itself.
  MoveCache::end_type = MoveEndType::FightByMonsterId;
  if (GuajiOperate::Instance) GuajiOperate::Instance->MoveToPos(boss->sceneId, x, y, 1);
}

// ---- god-demon description

std::string CommonLeftView::UpdateDescrite(const std::string& tmpl, const CommonLeftViewData& record, bool* applied) {
  if (applied) *applied = false;
  Node* tabs = GetWidget("layout_tab_view");
  Node* scroll = GetWidget("layout_scroll_view");
  const auto hide = [&] {
    if (tabs) tabs->setVisible(false);
    if (scroll) scroll->setVisible(false);
  };
  if (!GodDemonFubenCfg || CurrentScene() != GodDemonFubenCfg->sceneId) {
    hide();
    return tmpl;
  }
  // Empty parts keep their places, so the third part stays the boss row.
  descrite_list = Split(tmpl, "|");
  std::string text = tmpl;
  const bool has_main = !descrite_list.empty() && !descrite_list[0].empty();
  if (has_main) {
    const std::string award_tmpl = descrite_list.size() > 1 ? descrite_list[1] : std::string();
    const std::vector<GodDemonTask> none;
    const std::vector<GodDemonTask>& tasks =
        GodDemonFubenCfg->finishCondition.empty() ? none : GodDemonFubenCfg->finishCondition[0];
    std::vector<std::string> texts;  // colour, count text and award text by row
    for (size_t i = 0; i < 3; ++i) {
      const GodDemonTask* task = i < tasks.size() ? &tasks[i] : nullptr;
      const int64_t have = i < record.params.size() ? record.params[i].AsInt() : 0;
      const int64_t need = task ? task->count : 0;
      std::string award;
      if (task)
        for (size_t a = 0; a < task->award.size() && a < 2; ++a)
          if (task->award[a].id > 0) award += FormatText(award_tmpl, task->award[a].id, task->award[a].count);
      const bool done = have >= need;
      texts.push_back(done ? "36FF00" : "FFE9B9");
      texts.push_back(done ? LangText("Fuben", "FinishTask") : std::to_string(have) + "/" + std::to_string(need));
      texts.push_back(std::move(award));
    }
    std::vector<FmtArg> args(texts.begin(), texts.end());
    text = FormatTextArgs(descrite_list[0], args.data(), args.size());
    if (tabs) tabs->setVisible(true);
    if (applied) *applied = true;
  }
  if (has_main && content_list && descrite_list.size() > 2 && GetSelectTab() == 2) {
    text.clear();
    if (scroll) scroll->setVisible(true);
    std::vector<ViewValue> rows(GodDemonFubenCfg->bossList.size(), ViewValue(descrite_list[2]));
    content_list->SetDataList(std::move(rows));
  } else if (scroll) {
    scroll->setVisible(false);
  }
  if (!has_main) hide();
  if (tabs)
    for (int k = 1; k <= 2; ++k)
      if (Node* b = GetWidget("btn_tab_" + std::to_string(k))) b->setColor(GetSelectTab() == k ? kTabOn : kTabOff);
  return text;
}

void CommonLeftView::OnTabClickHandler(int tab) {
  select_tab = tab;
  OnFlushData();
}

void CommonLeftView::CreatePhListView() {
  if (content_list) return;
  Node* scroll = GetWidget("layout_scroll_view");
  auto ph = ph_list.find("ph_list_view");
  auto row = ph_list.find("ph_list_content");
  if (!scroll || ph == ph_list.end()) return;
  const Rect at = ph->second;
  const Size row_size = row != ph_list.end() ? row->second.size : Size(at.size.width, 40);
  content_list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                  [row_size] {
                                    auto r = std::make_unique<RichCellRender>();
                                    r->SetContentSize(row_size);
                                    return r;
                                  });
  content_list->SetItemsInterval(5);
  content_list->AddTo(scroll, kListZOrder);
}

// ---- top countdown

void CommonLeftView::StartTopTimeLeft(int seconds) {
  showXybBoss = seconds;
  xycbossTimer.Reset();
  Node* top = GetWidget("layout_fuben_top");
  if (!top) return;
  if (!xycbossTimeNum) {
    auto ph = ph_list.find("ph_xyctimeNumber");
    const Rect at = ph != ph_list.end() ? ph->second : Rect(0, 0, 0, 0);
    xycbossTimeNum = std::make_unique<NumberBar>();
    xycbossTimeNum->SetRootPath(ResPath::GetFUINumberRoot() + "boss_tip_");
    xycbossTimeNum->SetGravity(2);
    if (auto v = xycbossTimeNum->TakeView()) {
      v->setPosition(at.origin.x + at.size.width, at.origin.y);
      top->addChild(std::move(v), kListZOrder);
    }
  }
  xycbossTimeNum->SetNumber(showXybBoss);
  top->setVisible(true);
  if (seconds <= 0) return;
  xycbossTimer = GlobalTimerQuest::AddTimesTimer(
      [this] {
        Node* layout = GetWidget("layout_fuben_top");
        if (showXybBoss > 0) {
          --showXybBoss;
          if (xycbossTimeNum) xycbossTimeNum->SetNumber(showXybBoss);
          if (showXybBoss == 0 && layout) layout->setVisible(false);
        } else if (layout) {
          layout->setVisible(false);
        }
      },
      1.0, seconds);
}

std::string CommonLeftView::GetTopTimeText() const { return xycbossTimeNum ? xycbossTimeNum->GetText() : std::string(); }
