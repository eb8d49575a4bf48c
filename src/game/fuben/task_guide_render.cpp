#include "game/fuben/task_guide_render.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/count_down.h"
#include "runtime/status.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kLineX = 10;
constexpr float kLineBase = 8;  // the first line's bottom above the pane's bottom
constexpr float kDefaultFont = 20;
constexpr float kButtonX = 122.5f, kButtonY = 20;
constexpr Size kButtonSize{100, 40};
constexpr float kCellScale = 0.5f;
constexpr float kCellStep = 110;

// The clock the countdowns run on: the server's once it is known, else the frame clock.
double Now() {
  const double t = TimeCtrl::GetServerTime();
  return t > 0 ? t : Status::NowTime;
}

// Whole seconds left, rounded up: a line shows 00:00:01 until it ends.
int64_t SecondsLeft(double left) { return left <= 0 ? 0 : static_cast<int64_t>(std::ceil(left - 1e-6)); }

Color3B ColorOf(const ViewValue& v, Color3B def) {
  if (const Color3B* c = v.AsObject<Color3B>()) return *c;
  return def;
}

std::string ItemConfigName(int item_id) {
  if (!ItemData::Instance) return {};
  const ItemConfigRecord* cfg = ItemData::Instance->GetItemConfig(item_id);
  return cfg ? cfg->name : std::string("error");
}

Color3B ItemColor(int item_id) {
  if (!ItemData::Instance) return kWhite3B;
  const C3b c = ItemData::Instance->GetItemColor(item_id);
  return Color3B{c.r, c.g, c.b};
}

}  // namespace

BaseTaskGuideRender::BaseTaskGuideRender(Size size, bool separators) : size_(size), separators_(separators) {
  SetContentSize(size);
}

BaseTaskGuideRender::~BaseTaskGuideRender() { StopCountdowns(); }

std::unique_ptr<BaseTaskGuideRender> BaseTaskGuideRender::Make(const std::string& kind, Size size) {
  if (kind == "BaseTaskGuideRender") return std::make_unique<BaseTaskGuideRender>(size);
  if (kind == "TaskBottomRender") return std::make_unique<TaskBottomRender>(size);
  if (kind == "ActJuMoRender") return std::make_unique<ActJuMoRender>(size);
  if (kind == "ActWLZBRender") return std::make_unique<ActWLZBRender>(size);
  if (kind == "ActWCWJRender") return std::make_unique<ActWCWJRender>(size);
  return nullptr;
}

std::string BaseTaskGuideRender::LineKey(int line) const {
  return std::string(kCountdownKey) + std::to_string(line) + slot_key_;
}

Node* BaseTaskGuideRender::GetLine(int line) const {
  auto it = lines_.find(line);
  return it == lines_.end() ? nullptr : it->second.get();
}

Node* BaseTaskGuideRender::GetButton(const std::string& name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second.get();
}

void BaseTaskGuideRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v || !separators_) return;
  for (float y : {size_.height - 2, 2.f}) {
    auto line = XUI::CreateImageViewScale9(size_.width / 2, y, size_.width - 10, 2, ResPath::GetMainui("task_line"));
    v->addChild(std::move(line), 0);
  }
}

void BaseTaskGuideRender::StopCountdowns() {
  if (CountDownManager::Instance)
    for (const auto& key : countdowns_) CountDownManager::Instance->RemoveCountDown(key);
  countdowns_.clear();
}

void BaseTaskGuideRender::OnFlush() {
  // New data restarts the running countdowns from its own timers.
  StopCountdowns();
  DrawLines(data_["texts"]);
  DrawItems(data_["items"]);
  DrawButtons(data_["btns"]);
  DrawItemTexts(data_["item_texts"]);
}

void BaseTaskGuideRender::DrawLines(const ViewValue& texts) {
  Layout* v = GetView();
  if (!v) return;
  std::map<int, bool> used;
  for (const auto& [key, t] : texts.Entries()) {
    const int line = static_cast<int>(t["line"].AsInt(1));
    if (line < 1 || line > kMaxLine) {
      ErrorLog("BaseTaskGuideRender: line ", line, " outside 1-", kMaxLine, " in pane ", slot_key_, "; skipped");
      continue;
    }
    used[line] = true;
    RichText* rich = nullptr;
    if (auto it = lines_.find(line); it != lines_.end()) rich = it->second.as<RichText>();
    const float w = static_cast<float>(t["w"].AsNumber(size_.width - 2 * kLineX));
    if (!rich) {
      auto r = XUI::CreateRichText(0, 0, w, 0);
      r->setAnchorPoint({0, 0});
      rich = v->addChild(std::move(r), 1);
      lines_[line] = rich;
    }
    rich->setVisible(true);
    rich->setPosition(static_cast<float>(t["x"].AsNumber(kLineX)),
                      static_cast<float>(t["y"].AsNumber(kLineBase + (line - 1) * kLineStep)));
    const float font = static_cast<float>(t["font_size"].AsNumber(kDefaultFont));
    const Color3B color = ColorOf(t["color"], kWhite3B);
    const std::string content = t["content"].AsString();
    const ViewValue& timer = t["timer"];
    if (!timer.IsNumber()) {
      RichTextUtil::ParseRichText(rich, content, font, color);
      continue;
    }
    const double now = Now();
    const double end = timer.AsNumber() > kAbsoluteTime ? timer.AsNumber() : now + timer.AsNumber();
    const GuidePaneFn* done_fn = t["complete_func"].AsObject<GuidePaneFn>();
    GuidePaneFn done = done_fn ? *done_fn : GuidePaneFn();
    NodeRef ref(rich);
    auto show = [ref, content, font, color](double left) {
      if (auto* r = ref.as<RichText>())
        RichTextUtil::ParseRichText(r, FormatText(content, TimeUtil::FormatSecond(SecondsLeft(left), 3)), font, color);
    };
    show(std::max(0.0, end - now));
    if (!CountDownManager::Instance) continue;
    const std::string cd_key = LineKey(line);
    countdowns_.push_back(cd_key);
    CountDownManager::Instance->AddCountDown(
        cd_key, [show](double elapse, double total) { show(std::max(0.0, total - elapse)); },
        [show, done] {
          show(0);
          if (done) done();
        },
        end, std::max(0.0, end - now));
  }
  for (auto& [line, ref] : lines_)
    if (!used.count(line))
      if (Node* n = ref.get()) n->setVisible(false);
}

void BaseTaskGuideRender::DrawItems(const ViewValue& items) {
  Layout* v = GetView();
  if (!v) return;
  for (auto& c : cells_) c.reset();
  cells_.clear();
  for (auto& n : item_names_)
    if (Node* node = n.get()) node->removeFromParent();
  item_names_.clear();
  int i = 0;
  for (const auto& [key, it] : items.Entries()) {
    const int id = static_cast<int>(it.Has("id") ? it["id"].AsInt() : it["type"].AsInt());
    const int64_t count = it["count"].AsInt();
    const float x = kLineX + static_cast<float>(it["offset_x"].AsNumber(0)) + static_cast<float>(i) * kCellStep;
    auto cell = std::make_unique<BaseCell>();
    cell->SetData(ViewValue::Map({{"id", id}, {"count", count}, {"bind", it["bind"].AsInt(0)}}));
    cell->AddTo(v, 1);
    if (Layout* cv = cell->GetView()) {
      cv->setScale(kCellScale);
      cv->setPosition(x, size_.height / 2);
    }
    cells_.push_back(std::move(cell));
    std::string name = ItemConfigName(id);
    if (ItemNameWithCount()) name += "x" + std::to_string(count);
    const std::string& fmt = it["item_desc_format"].AsString();
    if (!fmt.empty()) name = FormatText(fmt, name);
    auto label = XUI::CreateText(x + BaseCell::kSize * kCellScale, size_.height / 2, kCellStep - BaseCell::kSize * kCellScale,
                                 20, TextHAlign::Left, name, static_cast<float>(it["front_size"].AsNumber(16)), ItemColor(id));
    label->setAnchorPoint({0, 0});
    item_names_.push_back(v->addChild(std::move(label), 1));
    ++i;
  }
}

void BaseTaskGuideRender::DrawButtons(const ViewValue& btns) {
  Layout* v = GetView();
  if (!v) return;
  std::map<std::string, bool> used;
  for (const auto& [key, b] : btns.Entries()) {
    const std::string* name = std::get_if<std::string>(&key);
    const GuideButtonFn* event = b["event"].AsObject<GuideButtonFn>();
    if (!name || !event || !*event) {
      ErrorLog("BaseTaskGuideRender: button ", name ? *name : std::string("?"), " without event in pane ", slot_key_,
               "; skipped");
      continue;
    }
    used[*name] = true;
    Button* btn = nullptr;
    if (auto it = buttons_.find(*name); it != buttons_.end()) btn = it->second.as<Button>();
    if (!btn) {
      auto made = XUI::CreateButton(0, 0, kButtonSize.width, kButtonSize.height, "", ResPath::GetCommon("btn_123"));
      btn = v->addChild(std::move(made), 2);
      buttons_[*name] = btn;
    }
    const std::string& path = b["path"].AsString();
    if (!path.empty()) btn->loadTextures(path);
    btn->setTitleText(b["title"].AsString());
    btn->setTitleFontSize(static_cast<float>(b["font_size"].AsNumber(20)));
    btn->setScale(static_cast<float>(b["scale"].AsNumber(1)));
    btn->setPosition(static_cast<float>(b["x"].AsNumber(kButtonX)), static_cast<float>(b["y"].AsNumber(kButtonY)));
    btn->setVisible(true);
    XUI::SetButtonEffect(btn, b["effect"].AsBool(false));
    GuideButtonFn fn = *event;
    NodeRef ref(btn);
    XUI::AddClickEventListener(btn, [fn, ref] {
      if (Node* n = ref.get()) fn(n);
    });
  }
  for (auto& [name, ref] : buttons_)
    if (!used.count(name))
      if (Node* n = ref.get()) n->setVisible(false);
}

void BaseTaskGuideRender::DrawItemTexts(const ViewValue& item_texts) {
  Layout* v = GetView();
  for (auto& n : item_text_lines_)
    if (Node* node = n.get()) node->removeFromParent();
  item_text_lines_.clear();
  if (!v || ItemTextKind() == 0) return;
  for (const auto& [key, t] : item_texts.Entries()) {
    const int line = static_cast<int>(t["line"].AsInt(1));
    if (line < 1 || line > kMaxLine) {
      ErrorLog("BaseTaskGuideRender: line ", line, " outside 1-", kMaxLine, " in pane ", slot_key_, "; skipped");
      continue;
    }
    const ViewValue& item = t["item_data"];
    const int id = static_cast<int>(item["id"].AsInt());
    std::string text = ItemConfigName(id);
    if (ItemTextKind() == 1) text += " x " + std::to_string(item["count"].AsInt());
    auto label = XUI::CreateText(kLineX, kLineBase + (line - 1) * kLineStep, size_.width - 2 * kLineX, 20,
                                 TextHAlign::Left, text, 16, ItemColor(id));
    label->setAnchorPoint({0, 0});
    item_text_lines_.push_back(v->addChild(std::move(label), 1));
  }
}
