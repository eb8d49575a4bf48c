// The whole world frame: the program booted as it boots (its own windows, every controller),
// signed in on the devserver and walked into scene 1, then crowded: 300 scene objects around
// the main role (monsters, other roles and drops, each with its layers and name), 200 particles
// in flight, the auto-battle on with a target, a floating combat number every third frame (20
// a second), a world chat line every sixth frame (10 a second) and a task change once a second.
//
// BM_WorldFrame times one steady frame after 120 warm-up frames and counts the heap
// allocations made inside the timed frames (a replaced global operator new): allocs_per_frame
// over every frame; quiet_allocs_per_frame over the quiet frames, which received nothing at all
// (neither the benchmark's messages nor the devserver's), and quiet_frames_allocating, the share
// of those that allocated at all (among them the ones in which the auto-battle attacks send a
// request and start the skill cooldowns); reply_frames, the share of frames that received only
// the devserver's answers (the shown attack of the main role), and reply_frames_allocating, the
// share of those that allocated.
// BM_WorldFrameBurst times a frame in which 100 objects enter the view, 100 leave and 50
// floating numbers start.
//
// The server messages of the crowd are added to the game connection's byte stream at frame
// boundaries (FramedTransport), so they are decoded and dispatched by the client's own message
// layer exactly like the devserver's.
#include <benchmark/benchmark.h>
#include <execinfo.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "app/client_app.h"
#include "app/dev_auto_login.h"
#include "base/log.h"
#include "core/effect/particle_effect_sys.h"
#include "core/render_unit.h"
#include "core/gamemap_helper.h"
#include "game/fight/fight_text.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/login/global_config.h"
#include "platform/host/game_map.h"
#include "platform/host/game_scene.h"
#include "platform/sdk/channel_kit.h"
#include "protocol/chat_msg.h"
#include "protocol/scene_msg.h"
#include "protocol/task_msg.h"
#include "runtime/main_loop.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/scene.h"
#include "runtime/net/net_transport.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/net/tcp_transport.h"
#include "runtime/time_service.h"
#include "support/net_devserver.h"
#include "support/net_temp_dir.h"
#include "bench_paths.h"

// ---- allocation counter ----
namespace {
bool g_count_allocs = false;
uint64_t g_allocs = 0;
// WORLD_BENCH_ALLOC_TRACE=N prints the call stacks of the first N allocations made in counted
// quiet frames, WORLD_BENCH_ALLOC_TRACE_REPLY=N those in frames that received only the
// devserver's answers (to stderr, as addresses: `addr2line -Cfpe <binary>` names them), to find
// what still allocates in a steady frame. Whether a frame received anything is known only after
// its network poll, so a frame's stacks are kept and printed once the frame has ended.
constexpr int kStackDepth = 24;
constexpr int kStacksPerFrame = 16;
struct Stack {
  void* frames[kStackDepth];
  int depth;
};
Stack g_stacks[kStacksPerFrame];
int g_stack_count = 0;
bool g_tracing = false;  // some frame kind is traced: keep the stacks of the counted frames
void KeepStack() {
  if (!g_tracing || g_stack_count == kStacksPerFrame) return;
  g_count_allocs = false;  // backtrace itself may allocate on its first call
  Stack& s = g_stacks[g_stack_count++];
  s.depth = backtrace(s.frames, kStackDepth);
  g_count_allocs = true;
}
void PrintStacks(const char* kind, int& left) {
  for (int i = 0; i < g_stack_count && left > 0; ++i, --left) {
    std::fprintf(stderr, "---- allocation in a %s frame\n", kind);
    backtrace_symbols_fd(g_stacks[i].frames, g_stacks[i].depth, 2);
  }
  g_stack_count = 0;
}
int TraceCount(const char* env) {
  const char* v = std::getenv(env);
  return v ? std::atoi(v) : 0;
}
void* CountedAlloc(std::size_t n) {
  if (g_count_allocs) {
    ++g_allocs;
    KeepStack();
  }
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return CountedAlloc(n); }
void* operator new[](std::size_t n) { return CountedAlloc(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (g_count_allocs) ++g_allocs;
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  if (g_count_allocs) ++g_allocs;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kObjects = 300;
constexpr int kParticles = 200;
constexpr int64_t kFirstObjId = 90'000'000;  // far above the devserver's own objects

// The TCP connection to the devserver, handing the client only whole frames, so that frames
// added here never land inside one of the server's.
class FramedTransport final : public NetTransport {
 public:
  void Connect(const std::string& ip, int port) override {
    pending_.clear();
    extra_.clear();
    tcp_.Connect(ip, port);
  }
  void Poll() override { tcp_.Poll(); }
  State state() const override { return tcp_.state(); }
  std::string error() const override { return tcp_.error(); }
  void TakeReceived(std::string& out) override {
    tcp_.TakeReceived(pending_);
    size_t whole = 0;
    while (pending_.size() - whole >= 4) {
      const auto* b = reinterpret_cast<const unsigned char*>(pending_.data() + whole);
      const size_t len = (size_t{b[0]} << 24) | (size_t{b[1]} << 16) | (size_t{b[2]} << 8) | b[3];
      if (pending_.size() - whole < 4 + len) break;
      whole += 4 + len;
    }
    out.append(pending_, 0, whole);
    pending_.erase(0, whole);
    took_server_ |= whole > 0;
    took_added_ |= !extra_.empty();
    out += extra_;
    extra_.clear();
  }
  bool Send(std::string_view bytes) override { return tcp_.Send(bytes); }
  void Close() override {
    tcp_.Close();
    pending_.clear();
    extra_.clear();
  }
  // Received by the client in the next frame's dispatch, after what the server sent.
  void Add(std::string_view frame) { extra_ += frame; }
  // What the client took since the last call: the server's frames, frames added here.
  std::pair<bool, bool> TakeWhatArrived() {
    const std::pair<bool, bool> r{took_server_, took_added_};
    took_server_ = took_added_ = false;
    return r;
  }
  template <class T>
  static std::string Encode(const T& msg) {
    std::string frame;
    ProtocolPool::EncodeFrame(msg, frame);
    return frame;
  }

 private:
  TcpTransport tcp_;
  std::string pending_;
  std::string extra_;
  bool took_server_ = false;
  bool took_added_ = false;
};

// What a steady frame received.
enum class Received { Nothing, ServerOnly, Messages };

class WorldBench {
 public:
  WorldBench() {
    if (!server_.ok()) {
      failure_ = "devserver did not start: " + server_.startup_output();
      return;
    }
    setenv("CLIENT_ASSETS_DIR", bench_paths::AssetsDir(), 1);
    setenv("CLIENT_DEVELOPMENT", "true", 1);
    setenv("CLIENT_DATA_DIR", data_.path().c_str(), 1);
    setenv("CLIENT_GAME_SERVER_PORT", std::to_string(server_.game_port()).c_str(), 1);
    const std::pair<const char*, const char*> endpoints[] = {
        {"CLIENT_VERIFY_URL", "/verify"},       {"CLIENT_ACT_URL", "/lock"},
        {"CLIENT_NOTICE_URL", "/notice"},       {"CLIENT_LOGINSTATUS_URL", "/loginstatus"},
        {"CLIENT_EVENT_URL", "/event"},         {"CLIENT_GM_REPORT_URL", "/gm_report"},
        {"CLIENT_CLIENT_LOG_URL", "/loginstatus.php"}};
    for (const auto& [name, path] : endpoints) setenv(name, server_.http_url(path).c_str(), 1);
    logging::SetConsoleLevel(LogLevel::Php);
    // What an earlier boot in this process left in the process-wide state.
    GLOBAL_CONFIG = GlobalConfigData();
    ChannelKit::Reset();
    ClientOptions o;
    o.headless = true;
    o.auto_login = "bench1";
    auto transport = std::make_unique<FramedTransport>();
    transport_ = transport.get();
    app_ = std::make_unique<ClientApp>(o, std::move(transport));
    logging::SetConsoleLevel(getenv("WORLD_BENCH_LOG") ? LogLevel::Debug : LogLevel::Php);
    app_->core().time().UseManualClock(0);
    app_->core().loop().RunFrame();
    if (!RunUntil([this] { return InWorld(); })) {
      failure_ = "the road did not reach the world";
      return;
    }
    // The welcome window pauses the battle and the automatic main task walks the role: the
    // crowd stands still around a role that fights.
    if (!RunUntil([] { return GuideCtrl::Instance && GuideCtrl::Instance->is_welcome_guided && GuideCtrl::Instance->is_auto_task; })) {
      failure_ = "the welcome guide did not run";
      return;
    }
    GuideCtrl::Instance->is_auto_task = false;
    Advance(6);
    Crowd();
    GuajiCtrl::Instance->SetGuajiType(GuajiType::Auto);
    Advance(2);
    ok_ = true;
  }

  bool ok() const { return ok_; }
  const std::string& failure() const { return failure_; }

  void Frame() {
    app_->core().time().AdvanceManual(kFrame);
    app_->core().loop().RunFrame();
  }
  // The timed frame of the burst, out of line for a profiler as SteadyFrame.
  [[gnu::noinline]] void BurstFrame() { Frame(); }
  // One frame of the steady load; says what the frame received: nothing, only the devserver's
  // answers, or (also) messages of the load. Out of line, so a profiler can count the frames and
  // what they cost (valgrind --toggle-collect).
  [[gnu::noinline]] Received SteadyFrame() {
    ++tick_;
    if (tick_ % 3 == 0) transport_->Add(hit_frames_[static_cast<size_t>(tick_ / 3) % hit_frames_.size()]);
    if (tick_ % 6 == 0) transport_->Add(chat_frame_);
    if (tick_ % 60 == 0) transport_->Add(task_frames_[static_cast<size_t>(tick_ / 60) % 2]);
    transport_->TakeWhatArrived();
    Frame();
    const auto [server, added] = transport_->TakeWhatArrived();
    return added ? Received::Messages : server ? Received::ServerOnly : Received::Nothing;
  }
  // Queues the burst: 100 of the crowd leave, 100 new ones enter, 50 numbers start.
  void QueueBurst() {
    // Roles and drops come and go; the monsters stay, so the numbers keep their targets.
    for (int i = 0; i < 100; ++i) {
      const auto [id, slot] = movers_.front();
      movers_.erase(movers_.begin());
      SCObjLeave leave;
      leave.obj_id = id;
      transport_->Add(FramedTransport::Encode(leave));
      const SCObjEnter enter = Entry(slot, next_id_++);
      movers_.emplace_back(enter.obj_id, slot);
      transport_->Add(FramedTransport::Encode(enter));
    }
    for (int i = 0; i < 50; ++i) transport_->Add(hit_frames_[static_cast<size_t>(i) % hit_frames_.size()]);
  }
  int objects() const { return Scene::Instance ? static_cast<int>(Scene::Instance->GetObjListByType(SceneObjType::Monster).size() +
                                                               Scene::Instance->GetObjListByType(SceneObjType::Role).size() +
                                                               Scene::Instance->GetObjListByType(SceneObjType::FallItem).size())
                                                : 0; }

 private:
  bool InWorld() const {
    if (!app_->auto_login() || !app_->auto_login()->done()) return false;
    if (!Scene::Instance || !Scene::Instance->GetMainRole()) return false;
    return HandleGameMapHandler && HandleGameMapHandler->GetGameMap() && !HandleGameMapHandler->IsMapLoading();
  }
  bool RunUntil(const std::function<bool()>& done, double wall_seconds = 60) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(wall_seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void Advance(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) Frame();
  }

  // Slot i of a 20 x 15 grid around the role, one tile apart (the role's own tile left free);
  // monsters, roles and drops in turn.
  SCObjEnter Entry(int slot, int64_t obj_id) const {
    SCObjEnter m;
    m.obj_id = obj_id;
    int dx = slot % 20 - 10, dy = slot / 20 - 7;
    if (dx == 0 && dy == 0) dx = 10;
    m.pos_x = std::clamp(role_x_ + dx, 0, map_w_ - 1);
    m.pos_y = std::clamp(role_y_ + dy, 0, map_h_ - 1);
    switch (slot % 3) {
      case 0:
        m.obj_type = static_cast<int>(SceneObjType::Monster);
        m.monster_id = slot % 2 ? 1 : 4;  // the shipped table's scarecrow and wolf
        m.name = slot % 2 ? "稻草人" : "狼";
        m.hp = m.max_hp = 1'000'000'000;
        m.level = 1;
        break;
      case 1:
        m.obj_type = static_cast<int>(SceneObjType::Role);
        m.role_id = obj_id;
        m.name = "路人" + std::to_string(slot);
        m.hp = m.max_hp = 5000;
        m.level = 30;
        break;
      default:
        m.obj_type = static_cast<int>(SceneObjType::FallItem);
        m.item_id = 604;
        m.name = "矿石";
        m.owner_obj_id = 1;  // someone else's: the battle leaves it lying
        break;
    }
    return m;
  }

  void Crowd() {
    const MainRoleVo& role = GameVoManager::Instance->GetMainRoleVo();
    role_x_ = role.pos_x;
    role_y_ = role.pos_y;
    GameMap* map = HandleGameMapHandler->GetGameMap();
    map_w_ = map->GetLogicWidth();
    map_h_ = map->GetLogicHeight();
    for (int i = 0; i < kObjects; ++i) {
      const SCObjEnter e = Entry(i, next_id_++);
      if (i % 3 != 0) movers_.emplace_back(e.obj_id, i);
      transport_->Add(FramedTransport::Encode(e));
    }
    Frame();

    Node* place = GameScene::Instance->GetRenderGroup(GRQ_UI_UP);
    for (int i = 0; i < kParticles; ++i) {
      auto p = std::make_unique<Particle>();
      p->SetParticleName("bench");
      p->SetParticleId(ParticleEffectSys::Instance->NextParticleId());
      p->SetTexture("petal");
      p->SetMoveType("sinx_line");
      p->SetMoveSpeed(0);  // stays in flight for the whole run
      p->SetMoveRect(Rect(0, 0, 1136, 640));
      p->AttachTo(place);
      ParticleEffectSys::Instance->AddFreeParticle(std::move(p))->Emited(static_cast<float>(i * 5), 300);
    }

    // Numbers over the monsters of the crowd: a hurt of 1 and a heal of 1 in turn, so the
    // monsters never die.
    for (int i = 0; i < kObjects; i += 3) {
      SCAttackOutput hit;
      hit.obj_id = kFirstObjId + i;
      hit.hurt_value = 1;
      hit.atk_type = (i / 3) % 2 ? ATK_TYPE::LIFERECOVER : ATK_TYPE::NORMAL;
      hit.atker_obj_id = role.obj_id;
      hit_frames_.push_back(FramedTransport::Encode(hit));
    }
    SCChannelChatAck chat;
    chat.channel_type = CHANNEL_TYPE::WORLD;
    chat.name = "路人甲";
    chat.content = "有人组队去打野狼吗？";
    chat.job = 1;
    chat_frame_ = FramedTransport::Encode(chat);
    for (int step = 0; step < 2; ++step) {
      SCTaskChange change;
      change.change_type = step == 0 ? 1 : 2;
      change.task.task_id = 9901;
      change.task.task_type = 2;
      change.task.task_state = 0;
      change.task.title = "清理野狼";
      TaskTargetInfo t;
      t.target_type = 1;
      t.id = 1002;
      t.name = "野狼";
      t.cur_value = step;
      t.target_value = 10;
      t.scene_id = 1;
      t.x = role_x_;
      t.y = role_y_;
      change.task.target.push_back(t);
      task_frames_.push_back(FramedTransport::Encode(change));
    }
    // The later changes only move its progress.
    transport_->Add(task_frames_[0]);
    Frame();
    task_frames_[0] = task_frames_[1];
    {
      SCTaskChange change;
      change.change_type = 2;
      change.task.task_id = 9901;
      change.task.task_type = 2;
      change.task.title = "清理野狼";
      TaskTargetInfo t;
      t.target_type = 1;
      t.id = 1002;
      t.name = "野狼";
      t.cur_value = 2;
      t.target_value = 10;
      t.scene_id = 1;
      change.task.target.push_back(t);
      task_frames_[1] = FramedTransport::Encode(change);
    }
  }

  TempDir data_;
  DevServerProcess server_{DEVSERVER_PATH, "{}"};
  FramedTransport* transport_ = nullptr;
  std::unique_ptr<ClientApp> app_;
  bool ok_ = false;
  std::string failure_;
  int role_x_ = 0, role_y_ = 0, map_w_ = 1, map_h_ = 1;
  int64_t next_id_ = kFirstObjId;
  std::vector<std::pair<int64_t, int>> movers_;  // roles and drops: (obj_id, slot)
  std::vector<std::string> hit_frames_;
  std::string chat_frame_;
  std::vector<std::string> task_frames_;
  long long tick_ = 0;
};

void BM_WorldFrame(benchmark::State& state) {
  WorldBench w;
  if (!w.ok()) {
    state.SkipWithError(w.failure().c_str());
    return;
  }
  for (int i = 0; i < 120; ++i) w.SteadyFrame();
  int trace_quiet = TraceCount("WORLD_BENCH_ALLOC_TRACE");
  int trace_reply = TraceCount("WORLD_BENCH_ALLOC_TRACE_REPLY");
  g_tracing = trace_quiet > 0 || trace_reply > 0;
  uint64_t frames = 0, quiet = 0, quiet_allocs = 0, quiet_allocating = 0, replies = 0, replies_allocating = 0;
  g_allocs = 0;
  for (auto _ : state) {
    const uint64_t before = g_allocs;
    g_count_allocs = true;
    const Received got = w.SteadyFrame();
    g_count_allocs = false;
    ++frames;
    const bool allocated = g_allocs != before;
    if (got == Received::Nothing) {
      ++quiet;
      quiet_allocs += g_allocs - before;
      if (allocated) ++quiet_allocating;
      PrintStacks("quiet", trace_quiet);
    } else if (got == Received::ServerOnly) {
      ++replies;
      if (allocated) ++replies_allocating;
      PrintStacks("reply", trace_reply);
    }
    g_stack_count = 0;
  }
  g_tracing = false;
  const auto share = [](uint64_t part, uint64_t whole) {
    return whole ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
  };
  state.counters["objects"] = w.objects();
  state.counters["allocs_per_frame"] = share(g_allocs, frames);
  state.counters["quiet_allocs_per_frame"] = share(quiet_allocs, quiet);
  state.counters["quiet_frames_allocating"] = share(quiet_allocating, quiet);
  state.counters["reply_frames"] = share(replies, frames);
  state.counters["reply_frames_allocating"] = share(replies_allocating, replies);
  state.counters["live_texts"] = FightText::LiveCount();
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond)->MinTime(2);

void BM_WorldFrameBurst(benchmark::State& state) {
  WorldBench w;
  if (!w.ok()) {
    state.SkipWithError(w.failure().c_str());
    return;
  }
  for (int i = 0; i < 120; ++i) w.SteadyFrame();
  for (auto _ : state) {
    state.PauseTiming();
    w.QueueBurst();
    state.ResumeTiming();
    w.BurstFrame();
    state.PauseTiming();
    // The steady frames between two bursts, untimed.
    for (int i = 0; i < 10; ++i) w.SteadyFrame();
    state.ResumeTiming();
  }
  state.counters["objects"] = w.objects();
}
BENCHMARK(BM_WorldFrameBurst)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
