/*
 * Runs one story at a time, from a trigger entry or a direct StartStory to EndStory. The dialog
 * drives the progress: its next callback shows the line at chatId, in a movie only after the
 * camera has reached that line's subject, and asking for a line past the last makes the dialog
 * call EndStory. EndStory clears the playing state before it runs the end callback, and the
 * triggers use that callback to restore battle, notify the server and walk the role. The screen
 * shake is separate from all this: it has its own state and advances in Update, whether or not a
 * story plays.
 */
#include "core/story_player.h"

#include <cmath>
#include <utility>

#include "base/log.h"
#include "config/core/config_manager.h"
#include "config/server/story_trigger_tables.h"
#include "config/tables/table_paths.h"
#include "core/core_consts.h"
#include "core/gamemap_helper.h"
#include "core/render_unit.h"
#include "game/common/res_path_anim.h"
#include "game/common/view_def.h"
#include "platform/host/animate_sprite.h"
#include "platform/host/game_scene.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/move_cache.h"
#include "runtime/status.h"
#include "runtime/view/view_manager.h"

namespace {

// The story table: loading its module defines STORY_LIST, which stays after the loader drops
// the module.
std::shared_ptr<const StoryList> Stories() {
  // Only the first call loads the table. The returned shared pointer gives the caller its own hold
  // on the list, and it is null when there was nothing to load from.
  if (!STORY_LIST && ConfigManager::Instance) ConfigManager::Instance->GetAutoConfig(table_path::kStory);
  return STORY_LIST;
}

// The windows a story leaves open: the dungeon side panels.
const std::vector<std::string> kKeepViews = {ViewName::FuBenLeftView, ViewName::CommonLeftView, ViewName::CommonBossLeftView};

// Before the GuajiOperate object exists the type goes straight into the cache, so a trigger can
// set it at any time.
void SetBattle(GuajiType type) {
  if (GuajiOperate::Instance) GuajiOperate::Instance->SetGuajiType(type);
  else GuajiCache::guaji_type = type;
}

void StopRole() {
  if (StoryPlayer::services.stop_main_role) StoryPlayer::services.stop_main_role();
}

void Notice(int story_type, int oper_type, int param) {
  if (StoryPlayer::services.story_oper_req) StoryPlayer::services.story_oper_req(story_type, oper_type, param);
}

// The main role's camera point: the world position of its tile (the centre is raised when set).
Vec2 RoleCameraPoint() {
  if (!GameVoManager::Instance) return {};
  const MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
  auto [x, y] = RenderUnit::LogicToWorldXY(vo.pos_x, vo.pos_y);
  return Vec2(static_cast<float>(x), static_cast<float>(y));
}

float ScreenWidth() {
  // ShowMovies uses this width as the pan speed, so it has to be above zero: with a speed of 0 the
  // distance covered would stay 0 and the pan would never reach its end.
  if (HandleRenderUnit && HandleRenderUnit->GetWidth() > 0) return HandleRenderUnit->GetWidth();
  return GlobalData::screen_w > 0 ? GlobalData::screen_w : 1136;
}

Node* SceneObjGroup() {
  // A stage that exists but is not set up yet has no core scene, and the result is then null;
  // GameScene::Instance is used only when there is no stage at all.
  GameScene* scene = HandleRenderUnit ? HandleRenderUnit->GetCoreScene() : GameScene::Instance;
  return scene ? scene->GetRenderGroup(GRQ_SCENE_OBJ) : nullptr;
}

Node* CoreScene() { return HandleRenderUnit ? HandleRenderUnit->GetCoreScene() : GameScene::Instance; }

// The member pointer selects which trigger table to search. The result points into the shared
// tables, so the trigger entries copy the row before handing it to an end callback that runs much
// later.
const StoryTriggerRow* Row(const StoryTriggerTable StoryTriggerConfig::*table, int key) {
  if (!StoryTriggerTables) return nullptr;
  const StoryTriggerTable& t = (*StoryTriggerTables).*table;
  auto it = t.find(key);
  return it == t.end() ? nullptr : &it->second;
}

// Reads the numbers two by two as x and y, so the count must be even; an odd one would read past
// the end of the list.
std::vector<Vec2> Pairs(std::initializer_list<int> xy) {
  std::vector<Vec2> out;
  for (auto it = xy.begin(); it != xy.end(); it += 2) out.emplace_back(static_cast<float>(*it), static_cast<float>(*(it + 1)));
  return out;
}

// A tremor: every coordinate within -3..3, still at steps 30-35, 66-70, 101-105 and 121.
std::vector<Vec2> Tremor() {
  // These are steps 1 to 6; the loop below continues at step 7, so that an entry's step number is
  // its index plus one.
  std::vector<Vec2> t = Pairs({2, 0, 2, 3, -3, 0, -1, 0, -1, 3, 1, -2});
  for (int step = 7; step <= 121; ++step) {
    const bool still = (step >= 30 && step <= 35) || (step >= 66 && step <= 70) || (step >= 101 && step <= 105) || step == 121;
    if (still) {
      t.emplace_back(0, 0);
      continue;
    }
    // The remainder is 0 to 6, and taking 3 away centres it on zero. Step 7 gives 36 % 7 - 3 = -2
    // and 23 % 7 - 3 = -1.
    t.emplace_back(static_cast<float>((step * 5 + 1) % 7 - 3), static_cast<float>((step * 3 + 2) % 7 - 3));
  }
  return t;
}

}  // namespace

StoryPlayer::StoryPlayer() : Singleton(this, "[Story] attempt to create singleton twice!") {
  shake_frequency = kDefaultShakeStep;
  shake_strength = 1;
  if (Runner::Instance) Runner::Instance->AddRunObj(this, kRunnerPriority);
}

StoryPlayer::~StoryPlayer() {
  // The pan quest captures this object, so it is cancelled before the members go. The movie
  // sprites belong to the scene, not to the player, and have to be taken out of it one by one.
  StopPan();
  for (Target& t : targetAry)
    if (Node* n = t.sprite.get()) n->removeFromParent();
  if (dialog_) dialog_->SetEndCallBack(nullptr);
}

void StoryPlayer::SetDialog(StoryDialogApi* dialog) {
  // The old dialog is detached first so that it can no longer end a story here. Only the end
  // callback is installed in this method; the next callback depends on the kind of story, so
  // StartStory sets it.
  if (dialog_) dialog_->SetEndCallBack(nullptr);
  dialog_ = dialog;
  if (dialog_) dialog_->SetEndCallBack([this] { EndStory(); });
}

bool StoryPlayer::StartStory(int story_id, std::function<void()> end_call) {
  // Refused before anything is changed, so the playing story keeps its line counter and its end
  // callback.
  if (is_storing) return false;
  chatId = 1;
  std::shared_ptr<const StoryList> list = Stories();
  const Story* story = list ? FindStory(*list, story_id) : nullptr;
  if (!story) return false;
  // Has to be set before the first line is shown: NextShow and ShowMovies both return at once
  // while it is false.
  is_storing = true;
  ++started_;
  story_id_ = story_id;
  // stroyCfg points into this list. Holding the list here keeps the story valid until EndStory,
  // even if STORY_LIST is replaced meanwhile.
  stories_ = std::move(list);
  stroyCfg = story;
  storyEndCall = std::move(end_call);
  if (ViewManager::Instance) ViewManager::Instance->CloseAllView(kKeepViews);
  if (story->isMovies) {
    if (dialog_) dialog_->SetNextCallBack([this] { ShowMovies(); });
    // The sprites must be in place before the first ShowMovies, because a line's camera_tag is
    // looked up in targetAry.
    InitMovies(*story);
    ShowMovies();
  } else {
    if (dialog_) dialog_->SetNextCallBack([this] { NextShow(); });
    NextShow();
  }
  return true;
}

const StoryLine* StoryPlayer::LineAt(int index) const {
  // Line numbers count from 1. Null past the last line is the normal end of a story: NextShow
  // passes it on to DoDialog, which closes the dialog.
  if (!stroyCfg || index < 1 || index > static_cast<int>(stroyCfg->lines.size())) return nullptr;
  return &stroyCfg->lines[index - 1];
}

void StoryPlayer::NextShow() {
  if (!is_storing) return;
  const StoryLine* line = LineAt(chatId);
  if (dialog_ && !dialog_->IsOpen()) dialog_->Open();
  if (line) DoStoryEffect(*line);
  // Moves on before DoDialog, because ending the dialog can start another story at once. That
  // story sets chatId anew, and an increment after the call would skip one of its lines.
  ++chatId;
  if (dialog_) dialog_->DoDialog(line);
}

void StoryPlayer::DoStoryEffect(const StoryLine& line) {
  if (!line.effectId || !GameVoManager::Instance) return;
  const MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
  ActBornEffect(vo.pos_x, vo.pos_y, *line.effectId);
}

AnimateSprite* StoryPlayer::ActBornEffect(int x, int y, int effect_id, std::optional<int> loops,
                                          std::optional<double> frame_time, std::optional<float> scale) {
  if (effect_id == 0) return nullptr;
  Node* group = SceneObjGroup();
  if (!group) return nullptr;
  const AnimRes res = ResPath::GetEffectAnimPath(effect_id);
  const int times = loops.value_or(1);
  auto sprite = RenderUnit::CreateAnimSprite(res.path, res.name, frame_time.value_or(0.1), times, false);
  sprite->setPosition(RenderUnit::LogicToWorld(Vec2(static_cast<float>(x), static_cast<float>(y))));
  if (scale) sprite->setScale(*scale);
  AnimateSprite* added = group->addChild(std::move(sprite));
  // Only a count from 1 to just below MAX_LOOPS ever finishes, so only then is removal arranged.
  // An endless effect stays until someone else removes it.
  if (times < COMMON_CONSTS::MAX_LOOPS && times > 0) {
    // The callback holds a NodeRef instead of the raw pointer, since the sprite may have left the
    // scene before its animation ends.
    NodeRef ref(added);
    RenderUnit::SetAnimateCallback(added, [ref] {
      if (Node* n = ref.get()) n->removeFromParent();
    });
  }
  return added;
}

void StoryPlayer::InitMovies(const Story& story) {
  Node* group = SceneObjGroup();
  for (const StoryTarget& t : story.target) {
    const AnimRes res = ResPath::GetMonsterAnimPath(t.monster_id, "stand", t.dir);
    auto sprite = RenderUnit::CreateAnimSprite(res.path, res.name, 0.15, COMMON_CONSTS::MAX_LOOPS, false);
    const Vec2 pos = RenderUnit::LogicToWorld(Vec2(static_cast<float>(t.x), static_cast<float>(t.y)));
    sprite->setPosition(pos);
    sprite->setVisible(t.visible);
    Node* added = group ? group->addChild(std::move(sprite)) : nullptr;
    // An entry is added even when there is no scene group and so no sprite. This keeps the
    // numbering that camera_tag relies on, and the camera can still move to the position.
    targetAry.push_back({NodeRef(added), pos});
  }
}

void StoryPlayer::SetCameraCenter(Vec2 p) {
  // Callers pass plain world points and the camera offset is added only here. ShowMovies takes it
  // off again when it reads the view centre back.
  if (HandleGameMapHandler)
    HandleGameMapHandler->setViewCenterPoint(p.x, p.y + static_cast<float>(COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y));
}

void StoryPlayer::StopPan() {
  // A handle of 0 means that no pan runs, which is what IsPanning tests.
  GlobalTimerQuest::CancelQuest(move_timer);
  move_timer = 0;
}

void StoryPlayer::ShowMovies() {
  if (!is_storing) return;
  // Hidden content takes no taps, so the player cannot ask for the next line while the camera is
  // still moving.
  if (dialog_ && dialog_->IsOpen()) dialog_->SetShowRoot(false);
  const StoryLine* line = LineAt(chatId);
  std::optional<Vec2> target;
  if (!line) {
    // After the last line the camera first returns to the player; the NextShow that follows then
    // finds no line and closes the dialog.
    target = RoleCameraPoint();
  } else if (line->camera_tag && *line->camera_tag == -1) {
    target = RoleCameraPoint();
  } else if (line->camera_tag && *line->camera_tag >= 1 && *line->camera_tag <= static_cast<int>(targetAry.size())) {
    // Tags count from 1: camera_tag 2 is the second target, targetAry[1]. The stored position is
    // used, not the sprite's current one.
    target = targetAry[*line->camera_tag - 1].pos;
  } else {
    Log("[Story] story ", story_id_, " line ", chatId, ": camera_tag names no movie sprite, shown without a camera move");
  }
  const bool at_player = !line || (line->camera_tag && *line->camera_tag == -1);
  // The line is shown even without a camera target; returning without NextShow would leave the
  // story stuck here.
  if (!target) {
    NextShow();
    return;
  }
  // oldPos is empty until the movie's first camera move. If that move goes to the player, the
  // camera cuts there; if it goes to a sprite, it pans from wherever the view is now.
  if (!oldPos) {
    if (at_player) {
      oldPos = *target;
      SetCameraCenter(*target);
      NextShow();
      return;
    }
    // The centre holds the raised point; the pan starts from the point below it.
    const Vec2 centre = HandleGameMapHandler ? HandleGameMapHandler->GetViewCenterPoint() : *target;
    oldPos = Vec2(centre.x, centre.y - static_cast<float>(COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y));
  }
  const Vec2 from = *oldPos;
  const Vec2 to = *target;
  const float dx = to.x - from.x, dy = to.y - from.y;
  const double dist = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  // Consecutive lines on the same subject need no pan, and a zero distance would also make the
  // division s / dist below invalid.
  if (dist == 0) {
    NextShow();
    return;
  }
  // move_timer holds a single handle, so an earlier pan is cancelled before its handle is
  // overwritten.
  StopPan();
  toPos = to;
  const double start_time = Status::NowTime;
  const double speed = ScreenWidth();
  move_timer = GlobalTimerQuest::AddRunQuest(
      [this, from, to, dx, dy, dist, start_time, speed] {
        // The position follows from the elapsed time, not from a count of frames, so the frame
        // rate does not change the speed. With a width of 1000 and a distance of 500, after 0.25
        // seconds s is 250 and the camera is halfway. The first frame past the distance uses the
        // target itself, so the camera never overshoots.
        const double s = (Status::NowTime - start_time) * speed;
        if (s <= dist) {
          const double f = s / dist;
          SetCameraCenter(Vec2(from.x + static_cast<float>(dx * f), from.y + static_cast<float>(dy * f)));
          return;
        }
        oldPos = to;
        StopPan();
        SetCameraCenter(to);
        NextShow();
      },
      0);
}

void StoryPlayer::EndStory() {
  if (!is_storing) return;
  // Cleared first, so that a second EndStory from the calls below does nothing and the end
  // callback is able to start a new story.
  is_storing = false;
  // Read now because stroyCfg is cleared further down.
  const bool movie = stroyCfg && stroyCfg->isMovies;
  if (movie) SetCameraCenter(RoleCameraPoint());
  // The list is moved out before it is run, so each call runs once. A call that registers another
  // does not disturb the loop; the new one waits for the end of the next story.
  std::vector<std::function<void()>> calls = std::exchange(funCallAry, {});
  for (auto& fn : calls)
    if (fn) fn();
  for (Target& t : targetAry)
    if (Node* n = t.sprite.get()) n->removeFromParent();
  targetAry.clear();
  StopPan();
  oldPos.reset();
  stroyCfg = nullptr;
  story_id_ = 0;
  stories_.reset();
  // Taken out of the member before it is called: a story started from inside it stores its own end
  // callback there, which must not be overwritten.
  std::function<void()> end = std::exchange(storyEndCall, nullptr);
  // The callback may start the next story at once.
  if (end) end();
}

void StoryPlayer::StopStory() {
  if (!is_storing) return;
  // If this is 4 and the end callback starts another story, started_ becomes 5; is_storing is true
  // again, but the numbers differ and the new story is left alone.
  const uint64_t stopping = started_;
  if (dialog_) dialog_->DoDialog(nullptr);
  // A dialog that did not end the story (or none): end it here. A story that the stopped one's
  // end callback started meanwhile plays on.
  if (is_storing && started_ == stopping) EndStory();
}

// There is no check that a story plays: a call registered between stories waits for the end of the
// next one.
void StoryPlayer::RegisterCall(std::function<void()> fn) { funCallAry.push_back(std::move(fn)); }

// ---- trigger entries ----

void StoryPlayer::Walk(const std::vector<int32_t>& path, int end_type) {
  if (path.size() < 3) {
    Log("[Story] endFindPath needs a scene and a tile, has ", path.size(), " values");
    return;
  }
  // The path is scene, tile x, tile y and an optional parameter. {103, 40, 25} walks to tile 40,
  // 25 of scene 103 and sets param1 to 0, so the value of an earlier walk does not linger.
  MoveCache::param1 = path.size() > 3 ? path[3] : 0;
  MoveCache::end_type = static_cast<MoveEndType>(end_type);
  if (GuajiOperate::Instance) GuajiOperate::Instance->MoveToPos(path[0], path[1], path[2], 1);
}

namespace {
// Tests in advance what would make StartStory refuse, apart from a story already playing, which
// the callers test themselves. They can then switch battle off and notify the server knowing that
// the story will start. A missing row or a row without a story is normal and silent; only an index
// that names no story is logged.
bool Startable(const StoryTriggerRow* row, int key, const char* table) {
  if (!row) return false;
  if (!row->story_index) return false;
  std::shared_ptr<const StoryList> list = Stories();
  if (!list || !FindStory(*list, *row->story_index)) {
    Log("[Story] ", table, " ", key, ": story ", *row->story_index, " is not in the story table");
    return false;
  }
  return true;
}
constexpr int kFightByMonsterId = static_cast<int>(MoveEndType::FightByMonsterId);
}  // namespace

bool StoryPlayer::TaskStart(int task_id, std::function<void()> end_call) {
  const StoryTriggerRow* row = Row(&StoryTriggerConfig::TaskStart_Stroy, task_id);
  if (!Startable(row, task_id, "TaskStart_Stroy") || is_storing) return false;
  SetBattle(GuajiType::None);
  // The end callback outlives this call, so it captures a copy of the row and not the pointer into
  // the tables.
  const StoryTriggerRow r = *row;
  return StartStory(*r.story_index, [this, r, end_call] {
    if (end_call) end_call();
    // The walk comes after end_call, so it is the last order given. Of the triggers, this is the
    // one that takes the row's end_type; the others walk with kFightByMonsterId.
    if (!r.endFindPath.empty()) Walk(r.endFindPath, r.end_type.value_or(kFightByMonsterId));
  });
}

bool StoryPlayer::TaskEnd(int task_id, std::function<void()> end_call) {
  const StoryTriggerRow* row = Row(&StoryTriggerConfig::TaskEnd_Stroy, task_id);
  if (!Startable(row, task_id, "TaskEnd_Stroy") || is_storing) return false;
  SetBattle(GuajiType::None);
  const StoryTriggerRow r = *row;
  return StartStory(*r.story_index, [this, r, end_call] {
    if (end_call) end_call();
    if (!r.endFindPath.empty()) Walk(r.endFindPath, kFightByMonsterId);
    // Automatic battle returns after the walk has been ordered here; the other triggers that
    // restore it do so before the walk.
    SetBattle(GuajiType::Auto);
  });
}

void StoryPlayer::MonsterDie(int monster_id) {
  const StoryTriggerRow* row = Row(&StoryTriggerConfig::Monster_Die_Story, monster_id);
  if (!Startable(row, monster_id, "Monster_Die_Story") || is_storing) return;
  SetBattle(GuajiType::None);
  StopRole();
  // The second argument is 1 when the story starts and 2 when it ends. The start notice goes out
  // before StartStory, so it precedes whatever the story itself sets off.
  Notice(StorType::monsterDieType, 1, monster_id);
  const StoryTriggerRow r = *row;
  StartStory(*r.story_index, [this, r, monster_id] {
    SetBattle(GuajiType::Auto);
    Notice(StorType::monsterDieType, 2, monster_id);
    StartStoryGuide(r);
    if (!r.endFindPath.empty()) Walk(r.endFindPath, kFightByMonsterId);
    if (!r.openView.empty() && ViewManager::Instance) {
      int tab = 0;
      // The first entry names the view and the optional second is its tab. Text that is not a
      // number gives tab 0, the same as a missing entry.
      if (r.openView.size() > 1) tab = std::atoi(r.openView[1].c_str());
      ViewManager::Instance->Open(r.openView[0], tab);
    }
  });
}

bool StoryPlayer::FubenEnd(int fuben_id, std::function<void()> end_call) {
  const StoryTriggerRow* row = Row(&StoryTriggerConfig::FubenEnd_Stroy, fuben_id);
  // end_call runs exactly once on either path: here, before false is returned, or at the end of
  // the story. The caller must not run it again on false.
  if (!Startable(row, fuben_id, "FubenEnd_Stroy") || is_storing) {
    if (end_call) end_call();
    return false;
  }
  SetBattle(GuajiType::None);
  const StoryTriggerRow r = *row;
  return StartStory(*r.story_index, [this, r, end_call] {
    if (end_call) end_call();
    SetBattle(GuajiType::Auto);
    if (!r.endFindPath.empty()) Walk(r.endFindPath, kFightByMonsterId);
  });
}

bool StoryPlayer::EnterScene(int scene_id, std::function<void()> end_call) {
  const StoryTriggerRow* row = Row(&StoryTriggerConfig::Scene_story, scene_id);
  if (!Startable(row, scene_id, "Scene_story") || is_storing) return false;
  SetBattle(GuajiType::None);
  StopRole();
  Notice(StorType::entSceneType, 1, scene_id);
  const StoryTriggerRow r = *row;
  // The scene id is captured so that the end notice names the same scene as the start notice, even
  // if the role has moved on by then.
  return StartStory(*r.story_index, [this, r, end_call, scene_id] {
    if (end_call) end_call();
    SetBattle(GuajiType::Auto);
    Notice(StorType::entSceneType, 2, scene_id);
    if (!r.endFindPath.empty()) Walk(r.endFindPath, kFightByMonsterId);
  });
}

void StoryPlayer::StartStoryGuide(const StoryTriggerRow& row) {
  // An id of 0 or below counts as no guide.
  if (row.StartGuideId && *row.StartGuideId > 0 && services.start_guide) services.start_guide(*row.StartGuideId);
}

// ---- shake ----

const std::vector<Vec2>& StoryPlayer::ShakeTable(int table) {
  // The tables are built on the first call and live as long as the program, so the returned
  // reference stays valid. Each pair is an offset from the scene's resting position, not from the
  // previous step.
  static const std::vector<Vec2> k1 = Pairs({9, 9, -8, -8, 8, 8, -6, -6, 6, 6, -6, -6, 5, 5, -4, -4, 3, 3, -2, -2, 1, 1, 0, 0});
  static const std::vector<Vec2> k2 =
      Pairs({-25, -25, 23, 23, -22, -22, 20, 20, -22, -22, 20, 20, -20, -18, 18, 18, -16, -16, 14, 14, -12, -12, 10, 10,
             -12, -12, 10, 10, -10, -10, 9, 9, -10, -10, 9, 9, -8, -8, 8, 8, -6, -6, 4, 4, -2, -2});
  static const std::vector<Vec2> k3 = Pairs({-25, -25, 23, 23, -22, -22, 20, 20, -20, -18, 18, 18, -16, -16, 14, 14, -12, -12,
                                             10, 10, -10, -10, 9, 9, -8, -8, 8, 8, -6, -6, 4, 4, -2, -2});
  static const std::vector<Vec2> k4 = Tremor();
  static const std::vector<Vec2> kNone;
  switch (table) {
    case 1: return k1;
    case 2: return k2;
    case 3: return k3;
    case 4: return k4;
    default: return kNone;
  }
}

void StoryPlayer::ActShake(int table, std::optional<int> step_ms) {
  // A second shake is refused because the scene is displaced while one runs; its position taken
  // now would be a wrong centre.
  if (shaking_) return;
  shaking_ = true;
  cur_shake_step = 1;
  // The argument is in milliseconds and the clock in seconds: 80 becomes 0.08.
  shake_frequency = step_ms ? *step_ms / 1000.0 : kDefaultShakeStep;
  // Despite its name this holds the table number, which Update passes to ShakeTable.
  shake_strength = table;
  Node* scene = CoreScene();
  shake_center = scene ? scene->getPosition() : Vec2();
  // Counting from now delays the first offset by one step time.
  prve_shake_time = Status::NowTime;
}

void StoryPlayer::EndShake() {
  shaking_ = false;
  cur_shake_step = 1;
}

void StoryPlayer::Update(double now_time, double) {
  // At most one step is taken per call and the wait restarts from now, so a slow frame stretches
  // the shake instead of skipping offsets: with a step of 0.05, a frame of 0.2 seconds still
  // advances by one.
  if (!shaking_ || now_time - prve_shake_time <= shake_frequency) return;
  prve_shake_time = now_time;
  const std::vector<Vec2>& table = ShakeTable(shake_strength);
  Node* scene = CoreScene();
  // A table number outside 1 to 4 ends the shake here without the scene having been moved.
  if (table.empty()) {
    EndShake();
    return;
  }
  if (cur_shake_step > static_cast<int>(table.size())) {
    EndShake();
    if (scene) scene->setPosition(0, 0);
    return;
  }
  // Steps count from 1, so step 1 reads the first entry. Adding the offset to the stored centre
  // keeps the offsets from piling up.
  const Vec2 off = table[cur_shake_step - 1];
  if (scene) scene->setPosition(shake_center.x + off.x, shake_center.y + off.y);
  ++cur_shake_step;
}

std::vector<Node*> StoryPlayer::GetMovieSprites() const {
  std::vector<Node*> out;
  // A sprite that is gone gives a null entry and is not left out, so the indexes still match the
  // target order.
  for (const Target& t : targetAry) out.push_back(t.sprite.get());
  return out;
}
