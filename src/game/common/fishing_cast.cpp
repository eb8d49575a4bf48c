// The fishing pages' star wave, cast flight and log line.
#include "game/common/fishing_cast.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/festival_rich_line.h"
#include "game/common/res_path_anim.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/actions.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"

namespace {
// One rise and fall of a star of the wave.
constexpr double kBounceHalf = 0.15;
}  // namespace

// The stars' actions hold a plain `this`, and the nodes are not owned here, so they must not run
// on after this object is gone.
FishingStars::~FishingStars() { Stop(); }

void FishingStars::Bind(const std::array<Node*, STAR_NUM>& stars, Vec2 fish, Node* burst_parent, Vec2 burst_at) {
  for (int k = 0; k < STAR_NUM; ++k) {
    stars_[k] = stars[k];
    if (Node* s = stars[k]) {
      s->setLocalZOrder(kStarZ);
      homes_[k] = s->getPosition();
    }
  }
  fish_ = fish;
  burst_parent_ = burst_parent;
  burst_at_ = burst_at;
}

void FishingStars::Bounce(int k) {
  Node* s = Star(k);
  if (!s) return;
  // The two moves cancel out. A bounce lasts 0.3 s against a tick of 0.1 s, so neighbouring stars
  // overlap.
  s->runAction(Sequence::make(MoveBy::create(kBounceHalf, Vec2(0, kBounce)), MoveBy::create(kBounceHalf, Vec2(0, -kBounce))));
}

void FishingStars::StartWave(std::function<void()> on_end) {
  // A call during a running wave is dropped together with its `on_end`.
  if (wave_.pending()) return;
  tick_ = 0;
  wave_end_ = std::move(on_end);
  wave_ = GlobalTimerQuest::AddRunQuest(
      [this] {
        ++tick_;
        if (tick_ <= STAR_NUM) {
          Bounce(tick_);
          return;
        }
        if (tick_ < kWaveEndTick) return;
        // The callback is taken out and the wave reset before the call, so that `end` may start a
        // new wave; with the old one still pending, StartWave would return at once.
        std::function<void()> end = std::move(wave_end_);
        wave_end_ = nullptr;
        wave_.Reset();
        if (end) end();
      },
      kTick);
}

void FishingStars::StartBurst() {
  if (Node* b = burst_.get()) {
    // In a cast of ten the stars get here 0.2 s apart, so a burst that still plays serves the
    // later ones too.
    if (auto* s = dynamic_cast<AnimateSprite*>(b); s && s->IsPlaying()) return;
  }
  Node* parent = burst_parent_.get();
  if (!parent) return;
  const AnimRes res = ResPath::GetEffectUiAnimPath(kBurstEffect);
  auto burst = AnimateSprite::create(res.path, res.name, 1, kBurstFrame);
  burst->setPosition(burst_at_.x, burst_at_.y);
  burst->SetAutoRemove(true);
  burst_ = parent->addChild(std::move(burst), kStarZ);
}

// Any n other than 10 flies as a single cast. A new cast cancels the end timer of the one before,
// whose end step then does not run.
double FishingStars::Play(int n, std::function<void()> on_end) {
  const bool ten = n == 10;
  end_timer_.Reset();
  for (int k = 1; k <= STAR_NUM; ++k) {
    Node* s = Star(k);
    if (!s) continue;
    // Star 5 may still be bouncing when the wave ends (0.5 s to 0.8 s against 0.6 s). Stopping it
    // midway leaves no lasting offset, because the cast moves to stored places and not by
    // distances.
    s->stopAllActions();
    ActionList steps;
    if (ten || k == 1) {
      const Vec2 home = ten ? Home(k) : Home(STAR_NUM);
      steps.push_back(MoveTo::create(kStep * k, fish_));
      steps.push_back(FadeOut::create(kStep));
      // The jump happens while the star is faded out, so it is not seen.
      steps.push_back(CallFunc::create([this, s] {
        s->setPosition(kBurstX, kBurstY);
        StartBurst();
      }));
      steps.push_back(FadeIn::create(kStep));
      // The flight out and the flight home add up to 1 s for every k, so in a cast of ten all
      // stars finish together: star 2 takes 0.4 + 0.2 + 0.2 + 0.6 + 0.2 = 1.6 s, and star 5 gets a
      // homeward move of 0 s.
      steps.push_back(MoveTo::create(kStep * (STAR_NUM - k), home));
      steps.push_back(DelayTime::create(kTenCastRest));
    } else {
      // Here k is at least 2, so Home(k - 1) is a real home.
      steps.push_back(MoveTo::create(kStep * k, Home(k - 1)));
      steps.push_back(DelayTime::create(kOneCastRest));
    }
    // In a single cast this comes at 1.0 + 0.4 = 1.4 s, just as star 1 reaches star 5's home and
    // begins its rest.
    if (k == STAR_NUM) steps.push_back(CallFunc::create(on_end));
    s->runAction(Sequence::create(std::move(steps)));
  }
  const double seconds = CastSeconds(n);
  if (!Star(STAR_NUM)) {
    Log("[fishing] the layout has no star ", STAR_NUM, ": the cast ends on a timer");
    end_timer_ = GlobalTimerQuest::AddDelayTimer(
        [this, on_end = std::move(on_end)] {
          end_timer_.Reset();
          if (on_end) on_end();
        },
        seconds);
  }
  return seconds;
}

// Neither end step is called, and the stars stay where they stopped. A burst already started plays
// on.
void FishingStars::Stop() {
  wave_.Reset();
  end_timer_.Reset();
  wave_end_ = nullptr;
  for (const NodeRef& s : stars_)
    if (Node* n = s.get()) n->stopAllActions();
}

// ------------------------------------------------------------------------------ the log line

FishingLogRender::FishingLogRender(float width) : width_(width) { SetContentSize(Size(width, kHeight)); }

std::string FishingLogRender::Line(const std::vector<std::string>& fields) {
  auto field = [&](size_t k) { return k < fields.size() ? fields[k] : std::string(); };
  const std::string tmpl = Language::Instance ? Language::Instance->Text("CommonActivityTab", "FishLog") : "";
  // The template takes the colour before the reward, hence field 2 ahead of field 1. A short
  // record reads its missing fields as empty, and an empty quality gives white.
  return FestivalRichLine(tmpl).Text(field(0)).Color(FestivalRichLine::QualityColor(field(2))).Text(field(1)).Str();
}

void FishingLogRender::CreateChild() {
  BaseRender::CreateChild();
  Node* root = GetView();
  if (!root) return;
  auto rich = std::make_unique<RichText>();
  rich->setName("rich_item_txt");
  rich->setAnchorPoint(Vec2(0, 0.5f));
  rich->setPosition(4, kHeight / 2);
  rich->setContentSize(Size(width_ - 8, 0));
  text_ = root->addChild(std::move(rich), 1);
}

void FishingLogRender::OnFlush() {
  auto* rich = text_.as<RichText>();
  const auto* fields = data_.AsObject<std::vector<std::string>>();
  // Without a text node or a record of this type, the row keeps the line it showed before.
  if (!rich || !fields) return;
  RichTextUtil::ParseRichText(rich, Line(*fields), kFontSize);
}
