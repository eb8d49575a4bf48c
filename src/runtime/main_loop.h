#pragma once
// The main loop: one thread runs everything. Each frame, in this order:
//   1. Input      window and input events (platform)
//   2. NetPoll    the game connection's socket
//   3. HttpPoll   HTTP transfers
//   4. Dispatch   decoded server messages to their handlers
//   5. Timers     events fired for the next frame, then GlobalTimerQuest
//   6. Runner     Runner objects by priority
//   7. Actions    scene-graph actions and the scheduler
//   8. Cleanup    deferred destruction (NodeCleaner)
//   9. Draw       the render backend
// Layers above plug their work into a stage with AddStageHook; hooks of one stage run in the
// order they were added. An exception thrown by a hook (or by a handler, timer or update it
// calls) is caught here, logged with its text and the stage and hook it came from, and the
// frame goes on.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton.h"

enum class FrameStage { Input, NetPoll, HttpPoll, Dispatch, Timers, Runner, Actions, Cleanup, Draw };
inline constexpr int kFrameStageCount = 9;
const char* FrameStageName(FrameStage s);

class MainLoop : public Singleton<MainLoop> {
 public:
  using Hook = std::function<void(double elapse_time)>;
  MainLoop();
  ~MainLoop();

  int AddStageHook(FrameStage stage, std::string name, Hook fn);
  void RemoveStageHook(int id);

  // One frame: reads the clock into Status, then runs the stages.
  void RunFrame();
  // Frames until RequestQuit or, when max_frames > 0, that many frames. With a steady clock the
  // loop waits for the frame interval between frames.
  void Run(long long max_frames = 0);
  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }
  void SetFrameRate(double fps) { frame_interval_ = fps > 0 ? 1.0 / fps : 0; }
  // While `holds` answers true, a frame starts as soon as the one before has ended: a run that
  // waits on another process's answer (the gallery on the devserver's) reads it at the next
  // frame instead of a frame interval later. Nothing: every frame waits for its interval.
  void SetUnpacedWhile(std::function<bool()> holds) { unpaced_while_ = std::move(holds); }

 private:
  struct Entry {
    int id;
    std::string name;
    Hook fn;
  };
  std::array<std::vector<Entry>, kFrameStageCount> stages_;
  int next_id_ = 1;
  bool quit_ = false;
  double frame_interval_ = 1.0 / 60;
  std::function<bool()> unpaced_while_;
  bool first_frame_ = true;
};

class TimeService;
class GlobalEventSystem;
class GlobalTimerQuest;
class Runner;
class CountDownManager;
class FpsSampleUtil;

// Owns the runtime's singletons in the order they depend on each other, with the loop's
// Timers and Runner stages wired and every frame recorded for the frame rate (FpsSampleUtil). The program and the test host each make one.
class RuntimeCore {
 public:
  RuntimeCore();
  ~RuntimeCore();
  TimeService& time() { return *time_; }
  MainLoop& loop() { return *loop_; }

 private:
  std::unique_ptr<TimeService> time_;
  std::unique_ptr<GlobalEventSystem> events_;
  std::unique_ptr<GlobalTimerQuest> timers_;
  std::unique_ptr<Runner> runner_;
  std::unique_ptr<CountDownManager> countdowns_;
  std::unique_ptr<MainLoop> loop_;
  std::unique_ptr<FpsSampleUtil> fps_;
};
