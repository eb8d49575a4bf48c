/*
 * Runs a one-second countdown over a title bar. Opening, setting a kind and loading the layout all
 * lead to StartTick, which waits until the load has stored the time label. From then on the tick
 * calls UpdateTime, which computes the remaining time afresh from the shared record, so a changed
 * record shows at the next tick. Release stops the tick and clears the label pointer together,
 * since the label belongs to the layout.
 */
#include "game/fuben/fuben_view/fuben_faction_battle_view.h"

#include "base/loose_value.h"
#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_data.h"
#include "game/time/time_util.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/time_service.h"

FubenFactionBattleView::FubenFactionBattleView() : XuiBaseView(ViewName::FubenFactionBattleView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_faction_battle_ui_cfg", 1, {0}}};
  zorder = -9999;
  can_penetrate = true;
}

FubenFactionBattleView::~FubenFactionBattleView() { DeleteMe(); }

// A kind outside 1 to 3 falls back to the first image: 3 gives top_title_3.png, 7 gives
// top_title_1.png.
std::string FubenFactionBattleView::TitleImage(int kind) {
  const int n = kind >= FubenFactionBattleViewType::CampWar && kind <= FubenFactionBattleViewType::GuildInvasion ? kind : 1;
  return "res/xui/fuben_left/top_title_" + std::to_string(n) + ".png";
}

void FubenFactionBattleView::SetType(int kind) {
  kind_ = kind;
  StartTick();
}

void FubenFactionBattleView::StartTick() {
  // Only a built bar ticks; the layout load starts it otherwise.
  if (!time_label_ || tick_.pending()) return;
  tick_ = GlobalTimerQuest::AddRunQuest([this] { UpdateTime(); }, 1.0);
}

void FubenFactionBattleView::LoadCallBack(int, int) {
  time_label_ = GetWidget("txt_faction_battle_time");
  if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_title"))) title->loadTexture(TitleImage(kind_));
  // Must follow the assignment of time_label_, without which StartTick returns at once.
  StartTick();
  // The window's root stands centred on its point: the bar's middle at the top centre.
  if (Node* root = GetRootNode()) {
    const Size win = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
    // In a 1136 x 640 window a root 80 high lands at (568, 605), its top edge 5 above the
    // window's.
    root->setPosition(Vec2(win.width / 2, win.height - root->getContentSize().height / 2 + 5));
  }
}

void FubenFactionBattleView::UpdateTime() {
  auto* label = dynamic_cast<Label*>(time_label_);
  if (!label || !FubenData::Instance) return;
  const std::shared_ptr<CommonLeftViewData> record = FubenData::Instance->GetCommonLeftViewData();
  if (!record) return;
  const int64_t now = TimeService::DeviceWholeSeconds();
  // Without a start time nothing is deducted, so the record's full value is shown.
  const int64_t elapsed = record->scTime ? now - *record->scTime : 0;
  auto top_title = [](size_t i) {
    const std::vector<std::string> list = Language::Instance ? Language::Instance->List("Common", "FubenTopTitle")
                                                             : std::vector<std::string>{};
    return i >= 1 && i <= list.size() ? list[i - 1] : std::string();
  };
  switch (kind_) {
    case FubenFactionBattleViewType::CampWar: {
      // An absent value leaves the bar as it is; a value present but 0 or less goes on to Close
      // below.
      if (record->otherParam.empty() || record->otherParam[0].IsNil()) return;
      const int64_t value = ParamInt(record->otherParam, 1);
      const int64_t remaining = value - elapsed;
      if (remaining <= 0) tick_.Reset();
      if (value > 0) label->setString(TimeUtil::FormatSecond(remaining, 2));
      else Close();
      return;
    }
    case FubenFactionBattleViewType::GuildDemonFuben:
    case FubenFactionBattleViewType::GuildInvasion: {
      const bool demon = kind_ == FubenFactionBattleViewType::GuildDemonFuben;
      // Positions count from 1, hence the size check against `at` and the read at `at - 1`.
      const size_t at = demon ? 2 : 5;
      if (record->params.size() < at) return;
      const LooseValue& v = record->params[at - 1];
      if (!v.IsNumber()) return;
      const int64_t remaining = v.AsInt() - elapsed;
      // A remaining time of 0 is still drawn as a time; the text starts at -1. The tick keeps
      // running here, so a later record with more time brings the countdown back.
      label->setString(remaining >= 0 ? TimeUtil::FormatSecond(remaining, 3) : top_title(demon ? 2 : 3));
      return;
    }
    default:
      return;
  }
}

void FubenFactionBattleView::ReleaseCallBack() {
  tick_.Reset();
  time_label_ = nullptr;
}
