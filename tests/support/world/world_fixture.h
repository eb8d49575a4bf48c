#pragma once
// The world fixture: the devserver on free loopback ports and the client booted as the program
// boots it (ClientApp: every layer, the module controller and every controller, the real
// windows), headless, on a manual clock, walked along the road that --auto-login takes (the
// development configuration, the account screen, the server list, role creation or selection,
// the loading screen) into the first scene. End-to-end tests of features start from it:
//
//   class BagWorld : public WorldFixture {};
//   TEST_F(BagWorld, X) {
//     ASSERT_TRUE(EnterWorld({.account = "bag1"})) << failure();
//     EXPECT_FALSE(Received("CSGetBagListReq").empty());
//     ASSERT_TRUE(SendMsg("SCSomething", {{"field", 1}}));
//     ASSERT_TRUE(RunUntil([&] { return ...; }));
//   }
//
// Frames advance the client's clock by kFrameSeconds each, and the devserver's pacing clock with
// it (its time message's period, respawns, the better piece a new role is handed): what the
// devserver times comes by the test's clock, never by waiting. Its answers to requests and
// controls still travel in real time, so a wait for them is bounded in wall-clock seconds:
// RunUntil lets both clocks run meanwhile, as much as the wait takes (in a Release build many
// seconds of them for a moment of real time), so what the client times by itself (a popup's
// countdown, a window closing alone) may come first; Await holds both clocks while it waits,
// so nothing timed happens before the answer is there. What the devserver sends by itself
// before a test has looked is held back by the scenario (for example "better_piece": false).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "support/net_devserver.h"
#include "support/net_temp_dir.h"

class ClientApp;

struct WorldOptions {
  std::string account = "world1";
  // The devserver's scenario (see tools/devserver/scenario.h). Unless it sets the clock's
  // "time_of_day", the servers' clock starts at kQuietTimeOfDay: what follows the server's hour
  // (the daily activity icon, the activity panels, the guild boss panels) is the same at
  // whatever hour the test runs. A test of another hour sets it, or moves the clock by /dev/time.
  std::string scenario = "{}";
  std::string gallery;          // the client's --gallery folder, when the test runs the gallery
};

class WorldFixture : public ::testing::Test {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  static constexpr double kWallWait = 20;
  // 16:30 in the server's zone: no daily activity runs from 15:30 to 18:00.
  static constexpr int64_t kQuietTimeOfDay = 16 * 3600 + 30 * 60;

  WorldFixture();
  ~WorldFixture() override;

  // Starts the devserver and boots the client; false (see failure()) when either cannot start.
  bool Boot(const WorldOptions& options = {});
  // Boot, then frames until the main role stands in its scene and the loading screen has
  // closed (the map has left its loading state), and the server's time has come.
  bool EnterWorld(const WorldOptions& options = {}, double wall_seconds = 60);
  // Whether the world is entered now: the auto-login road is done, the main role is in the
  // scene's object layer and the map is out of its loading state.
  bool InWorld() const;
  // Frames until the role's welcome has passed as a player's passes, then stops the automatic
  // main task, so that it does not take over the test's own walk or fight. A new role's window
  // shows and closes (which arms that task); a role that enters above level 1 gets none, but a
  // function-opening tip for each function it has reached, which are passed as PassFuncOpenTips
  // passes them.
  bool PassWelcome();
  // Frames until the function-opening tips that a raise of the role's level brings have passed:
  // a jump of many levels queues one tip per function reached, each coming up (to the front of
  // the windows) as the one before it closes. Each is tapped away as a player would; one that
  // does not take the tap closes by its own countdown. After it no tip comes up over a window
  // the test presses, until the level rises again.
  bool PassFuncOpenTips();
  // Frames until the better helmet the devserver hands a new role is worn (its quick-wear popup,
  // left alone, wears it) and that popup has closed, so it lies over no window the test presses.
  bool PassBetterHelmet();
  // Draws one frame in software and saves it as `name` (under UI_SNAPSHOT_DIR, kept; else in the
  // test's temporary folder, checked and removed), then draws headless again: the full-screen
  // windows are slow to fill in software for a whole test.
  void PictureOneFrame(const std::string& name);
  const std::string& failure() const { return failure_; }

  // The servers' clock reads `seconds_of_day` of today in the server's zone (the /dev/time
  // control); true once the client has taken the time message, awaited with the clocks held, so
  // that the client's timers keep their phase however long the message takes.
  bool SetServerClock(int64_t seconds_of_day);

  // One frame after moving the client's clock, and the devserver's, on by `seconds`.
  void Step(double seconds = kFrameSeconds);
  // Frames of kFrameSeconds until `seconds` of the client's clock have passed.
  void Advance(double seconds);
  // Frames until done() holds; false after wall_seconds of real time.
  bool RunUntil(const std::function<bool()>& done, double wall_seconds = kWallWait);
  // Frames in which neither clock moves, until done() holds; false after wall_seconds of real
  // time. For what the devserver sends in answer to a request or a control: no timer of the
  // client's or the devserver's runs meanwhile.
  bool Await(const std::function<bool()>& done, double wall_seconds = kWallWait);
  // Await until the devserver has answered a heartbeat sent now. It answers in order, so every
  // request the client sent before has reached it: a check that something was not sent reads
  // Received() after this, not after a count of frames.
  bool Sync(double wall_seconds = kWallWait);
  // Frames as RunUntil's, each followed by a Sync, until done() holds; false after wall_seconds
  // of real time. What the devserver's timers send at a time of its clock is then in the client
  // by the same time of the client's, however long it travels in real time: for a test that
  // holds a countdown of the client's against messages the devserver times (a bar that closes
  // some seconds after the last of them).
  bool RunInStep(const std::function<bool()>& done, double wall_seconds = kWallWait);

  // Frames until the client's gallery (WorldOptions::gallery) is done; while it waits for the
  // devserver's answer to a control or a heartbeat (DevGallery::WaitingForServer) both clocks
  // hold, as in Await, so a window's own countdown does not run out while the answer travels.
  // False after wall_seconds of real time, or without a gallery.
  bool RunGallery(double wall_seconds);

  // The devserver's HTTP answer to a GET of `path_and_query` (an error's text too; "no answer"
  // when none came). No frame runs while it waits.
  std::string Control(const std::string& path_and_query);
  // The requests the devserver received from the account so far, oldest first, each
  // {"server", "account", "msg", "fields"}; only those of class `msg` when given.
  nlohmann::json Received(std::string_view msg = {});
  // Sends the account's connections the message `msg` with these fields; true when at least
  // one connection got it.
  bool SendMsg(const std::string& msg, const nlohmann::json& fields = nlohmann::json::object());

  ClientApp& app() { return *app_; }
  DevServerProcess& server() { return *server_; }
  const std::string& account() const { return account_; }
  const std::string& data_dir() const { return data_.path(); }

  bool LogHas(std::string_view part) const;
  size_t LogCount(std::string_view part) const;

 private:
  void SetEnv(const std::string& name, const std::string& value);

  TempDir data_;
  std::unique_ptr<DevServerProcess> server_;
  std::unique_ptr<ClientApp> app_;
  std::string account_;
  std::string failure_;
  bool step_failed_ = false;
  std::vector<std::string> env_set_;
};
