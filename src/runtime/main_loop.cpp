/*
 * Drives the program frame by frame: RunFrame publishes the clock reading to Status and NOW_TIME,
 * then calls the hooks stage by stage with the elapsed time, and Run repeats that and paces it.
 * RuntimeCore builds the singletons and adds the hooks that reach them through their Instance
 * pointers, so they must exist before the first frame. A quit request is seen between frames; the
 * current one runs to its end.
 */
#include "runtime/main_loop.h"

#include <chrono>
#include <exception>
#include <thread>

#include "base/log.h"
#include "runtime/count_down.h"
#include "runtime/event_system.h"
#include "runtime/fps_sample_util.h"
#include "runtime/runner.h"
#include "runtime/status.h"
#include "runtime/time_service.h"
#include "runtime/timer_quest.h"

const char* FrameStageName(FrameStage s) {
  static const char* names[kFrameStageCount] = {"Input",  "NetPoll", "HttpPoll", "Dispatch", "Timers",
                                                "Runner", "Actions", "Cleanup",  "Draw"};
  return names[static_cast<int>(s)];
}

MainLoop::MainLoop() : Singleton(this, "[MainLoop] Attempt to create a singleton twice!") {}

MainLoop::~MainLoop() = default;

int MainLoop::AddStageHook(FrameStage stage, std::string name, Hook fn) {
  int id = next_id_++;
  stages_[static_cast<int>(stage)].push_back({id, std::move(name), std::move(fn)});
  return id;
}

void MainLoop::RemoveStageHook(int id) {
  // Ids are unique across stages, so the caller need not name the stage.
  for (auto& list : stages_) std::erase_if(list, [id](const Entry& e) { return e.id == id; });
}

void MainLoop::RunFrame() {
  double now = TimeService::Instance ? TimeService::Instance->ReadClock() : Status::NowTime;
  // The first frame has no earlier reading to measure from, so its elapse is 0; a clock that went
  // back gives 0 as well.
  double elapse = first_frame_ ? 0 : now - Status::NowTime;
  if (elapse < 0) elapse = 0;
  first_frame_ = false;
  Status::NowTime = now;
  NOW_TIME = now;
  Status::ElapseTime = elapse;
  ++Status::FrameCount;
  for (int s = 0; s < kFrameStageCount; ++s) {
    // Index loop over a stage that a hook may extend; removal during a frame is not expected.
    auto& list = stages_[s];
    for (size_t i = 0; i < list.size(); ++i) {
      // The copy keeps the function alive while it runs, since a hook it adds to this stage may
      // move the list's storage.
      Hook fn = list[i].fn;
      try {
        fn(elapse);
      } catch (const std::exception& e) {
        ErrorLog("[MainLoop] ", FrameStageName(static_cast<FrameStage>(s)), "/", list[i].name, " threw: ", e.what());
      } catch (...) {
        ErrorLog("[MainLoop] ", FrameStageName(static_cast<FrameStage>(s)), "/", list[i].name,
                 " threw an unknown exception");
      }
    }
  }
}

void MainLoop::Run(long long max_frames) {
  using clock = std::chrono::steady_clock;
  bool pace = !(TimeService::Instance && TimeService::Instance->IsManual());
  for (long long n = 0; !quit_ && (max_frames <= 0 || n < max_frames); ++n) {
    auto start = clock::now();
    RunFrame();
    // The interval counts from the start of the frame: at 0.02 s, a frame that took 0.005 s waits
    // about 0.015 s, and one that took longer than the interval does not wait.
    if (pace && frame_interval_ > 0 && !(unpaced_while_ && unpaced_while_())) {
      auto target = start + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(frame_interval_));
      std::this_thread::sleep_until(target);
    } else if (!pace && TimeService::Instance) {
      TimeService::Instance->AdvanceManual(frame_interval_);
    }
  }
}

RuntimeCore::RuntimeCore() {
  Status::NowTime = 0;
  NOW_TIME = 0;
  Status::ElapseTime = 0;
  Status::FrameCount = 0;
  time_ = std::make_unique<TimeService>();
  events_ = std::make_unique<GlobalEventSystem>();
  timers_ = std::make_unique<GlobalTimerQuest>();
  runner_ = std::make_unique<Runner>();
  countdowns_ = std::make_unique<CountDownManager>();
  loop_ = std::make_unique<MainLoop>();
  fps_ = std::make_unique<FpsSampleUtil>();
  loop_->AddStageHook(FrameStage::Input, "frame rate", [](double) { FpsSampleUtil::Instance->OnFrame(Status::NowTime); });
  // Added before the timer quests, so an event that a quest queues waits for the next frame.
  loop_->AddStageHook(FrameStage::Timers, "next-frame events", [](double) { GlobalEventSystem::Instance->FlushNextFrame(); });
  loop_->AddStageHook(FrameStage::Timers, "timer quests", [](double) { GlobalTimerQuest::Instance->Update(); });
  loop_->AddStageHook(FrameStage::Runner, "runner",
                      [](double dt) { Runner::Instance->Update(Status::NowTime, dt); });
}

RuntimeCore::~RuntimeCore() {
  // The loop goes first, since its hooks call the others; the countdowns go before the timers
  // because their items hold a ScopedQuest.
  loop_.reset();
  fps_.reset();
  countdowns_.reset();
  runner_.reset();
  timers_.reset();
  events_.reset();
  time_.reset();
}
