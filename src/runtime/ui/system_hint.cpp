/*
 * Shows short floating texts, each in a holder node that the scene's render group owns and that an
 * action moves, fades and removes. The public calls all go through Show, which records the text,
 * makes room among those of the same kind and places the new one. shown_ keeps one list of
 * references per kind, oldest first.
 */
#include "runtime/ui/system_hint.h"

#include "base/log.h"
#include "platform/host/game_scene.h"
#include "platform/scene/actions.h"
#include "platform/scene/director.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

SystemHint::SystemHint() : Singleton(this, "[SystemHint] Attemp to create a singleton twice !") {}

SystemHint::~SystemHint() {
  // The render group owns the holders, so texts still standing have to be taken out explicitly.
  for (auto& list : shown_)
    for (auto& r : list)
      if (Node* n = r.get()) n->removeFromParent();
}

size_t SystemHint::GetShownCount() const {
  size_t n = 0;
  for (const auto& list : shown_)
    for (const auto& r : list) n += r ? 1 : 0;
  return n;
}

void SystemHint::FloatingTopRightText(const std::string& text) { Show(TopRight, text); }
void SystemHint::FloatingLayoutText(const std::string& text) { Show(Strip, text); }
void SystemHint::FloatingLabel(const std::string& text) { Show(Centre, text); }
void SystemHint::BroadCastText(const std::string& text) { Show(Broadcast, text); }
void SystemHint::FloatingAwardYB(int64_t amount, const std::string& gold_name) {
  if (amount > 0) Show(TopRight, gold_name + "+" + std::to_string(amount));
}

void SystemHint::Show(Kind kind, const std::string& text) {
  if (text.empty()) return;
  history_.emplace_back(kind, text);
  if (history_.size() > kHistory) history_.pop_front();
  if (!GameScene::Instance || !Director::Instance) {
    Log("SystemHint: ", text);
    return;
  }
  auto& list = shown_[kind];
  // Texts that removed themselves leave null references behind; dropping them first makes the
  // limit count only those still standing.
  std::erase_if(list, [](const NodeRef& r) { return !r; });
  // Stops at three left, so the new text makes four.
  while (list.size() >= kMaxShown) {
    if (Node* n = list.front().get()) n->removeFromParent();
    list.pop_front();
  }
  const Size screen = Director::Instance->GetWinSize();
  auto holder = Node::create();
  auto rich = RichText::create();
  RichTextUtil::ParseRichText(rich.get(), kind == Broadcast ? RichTextUtil::EscapeRichText(text) : text,
                              kind == TopRight ? 18 : 20, Color3B{255, 255, 255});
  const Size ts = rich->getContentSize();
  if (kind == Strip || kind == Broadcast) {
    // The strip is centred on the holder's origin: a text of 200 by 24 gets one of 260 by 36 at
    // (-130, -18).
    auto strip = XUI::CreateLayout(-ts.width / 2 - 30, -ts.height / 2 - 6, ts.width + 60, ts.height + 12);
    strip->setBackGroundColor(kBlack3B);
    strip->setBackGroundColorOpacity(160);
    holder->addChild(std::move(strip), 0);
  }
  rich->setAnchorPoint({0.5f, 0.5f});
  rich->setPosition(0, 0);
  holder->addChild(std::move(rich), 1);
  Vec2 pos(screen.width / 2, screen.height / 2);
  if (kind == TopRight) pos = Vec2(screen.width - 20 - ts.width / 2, screen.height - 120);
  if (kind == Broadcast) pos = Vec2(screen.width / 2, screen.height - 90);
  holder->setPosition(pos);
  // Older texts of the same kind make room above the new one.
  for (auto& r : list)
    if (Node* n = r.get()) n->setPositionY(n->getPositionY() + ts.height + 6);
  // The last half second is the rise and fade, so a broadcast stands still for 2.5 seconds first.
  const double life = kind == Broadcast ? 3.0 : kind == Strip ? 2.0 : 1.5;
  Node* h = GameScene::Instance->AddToRenderGroup(std::move(holder), GRQ_UI_UP, 10);
  h->runAction(Sequence::make(DelayTime::create(life - 0.5),
                              Spawn::make(MoveBy::create(0.5, Vec2(0, 40)), FadeOut::create(0.5)),
                              RemoveSelf::create()));
  list.push_back(h);
}
