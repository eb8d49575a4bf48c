#pragma once
// The development build's window gallery (`client --gallery DIR`): once the auto-login road has
// brought the role into the world, it opens every window registered with ViewManager in turn
// (each tab of a tabbed window in turn), lets it load and receive its flushes, draws the window
// alone into DIR/<view name>[.<tab>].png, closes it, and ends with DIR/index.html, which shows
// every picture under its name and lists the windows that gave no picture with the reason. Each
// picture carries its figures: the shares of its texts that wrapped, that lie outside the window
// and that another node covers; the index marks a picture whose figures are not all 0.
//
// A window the function-opening gate refuses, one that does not stay open (it needs a dungeon
// scene or a state this world does not have), one that does not finish loading and one that
// draws nothing at all (a popup with nothing to offer) is listed with the reason. A window that
// throws while it opens is closed and listed with the error; an error line logged while a
// window opens is listed with it. The gallery goes on after each of them. Windows open before
// the gallery began (the HUD) are pictured as they stand and left open; every other window is
// closed again, so the HUD-hide count ends where it started.
//
// A window that needs more of the world than a new role has gets it from its stage (below)
// first: the devserver's development controls give the items or send the state it shows, and
// a window that only the world opens (a new item's popup) is awaited rather than opened.
//
// Each picture says how its window came up. The gallery first tries the player's way: it taps,
// through the stage's touch dispatch, the HUD node that leads to the window (the guides' lookup:
// the window's HUD icon, or first the button that unfolds the icons), up to a few taps, and for a
// tab of an open window that tab's toggle. A window that opened from those taps (the window
// records whether a touch was being handed out when it opened) at the picture's tab is "reached
// by taps", and so is one that the server's answer to the last tap's request opened (a trade the
// dialog's OK accepted begins when the server says so): it opened while a server message was
// handled, after a tap that sent a request and before the heartbeat sent behind that request was
// answered. Otherwise the gallery opens it by name and the picture says "opened by name". A
// window the world opens is "opened by the world", one open before the gallery began "open from
// the start". So the index shows which windows a player cannot reach from the HUD alone.
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dev_gallery_figures.h"
#include "app/dev_waits.h"
#include "runtime/event_system.h"
#include "runtime/runner.h"

class BaseView;
class Node;
class XuiBaseView;

// What one window needs before its picture.
struct GalleryStage {
  enum class Open { ByGallery, Itself, ByCall };
  // Development controls of the devserver ("give?item=500&num=5"), asked in order before the
  // picture; the gallery adds its account. `restore` ones are asked after the picture.
  std::vector<std::string> controls;
  std::vector<std::string> restore;
  // Until it holds (at most kLoadSeconds of real time) the gallery waits before it opens the
  // window.
  std::function<bool()> ready;
  // Until it holds (at most kLoadSeconds of real time) after the restore controls, the next
  // window waits; a stage that puts the world back by the client's own requests (sent from here)
  // needs no restore control.
  std::function<bool()> restored;
  Open open = Open::ByGallery;
  // ByCall: opens the window, or asks for what opens it (the window is then awaited); false: it
  // could not.
  std::function<bool()> call;
  // A window the window manager knows by no name (a dialog a feature makes for itself): the stage
  // is keyed by the window's class name, `call` opens it and `window` gives it once it exists.
  // Such a window has no gate row and no tabs; it closes by its own Close.
  std::function<XuiBaseView*()> window;
  // The window stays open after its picture and is not opened for it (the HUD, which a stage
  // pictures in another state).
  bool keep_open = false;
  // Pages a tab shows after a press (the imbue tab's transformation page), each pictured after
  // the tab's own picture as "<view>.<tab>.<name>": `show` runs once the tab has loaded and
  // flushed, and the picture waits for what it flushes.
  // A press that opens another window (an event window's task button) names it in `window`:
  // the picture waits for that window and draws it in place of the stage's.
  struct Page {
    int tab = 0;
    std::string name;
    std::function<void()> show;
    std::string window;
  };
  std::vector<Page> pages;
  // The player's way to a window no HUD icon leads to: taps in order. A step with `hud` taps the
  // HUD's way to that window (its icon, or first what unfolds it) until it is open; a step with
  // `node` taps the node it gives once that node shows (a button of the window the step before
  // opened, a line of its list). The window is "reached by taps" when the last tap opened it.
  struct Tap {
    std::string hud;
    std::function<Node*()> node;
  };
  std::vector<Tap> way;
  // A window the stage's world put up that the way's first tap is on (a new item's popup, a
  // panel a message opened): a player taps it, so it is not closed before the way.
  std::string way_from;
  // The same for a tab that has no toggle on the window's strip: taps in the open window (a
  // button that shows the tab, or first the toggle of the tab that carries that button).
  std::map<int, std::vector<Tap>> tab_ways;
  // A window that draws itself in steps after its flush (the tournament's gold lines): the
  // picture waits until this holds, at most kLoadSeconds of real time.
  std::function<bool()> settled;
  // A window the function-opening gate refuses always (no player ever sees it): its stage opens
  // it by call all the same, so that it is pictured.
  bool past_gate = false;
};
// The stages of the shipped windows, by view name.
std::map<std::string, GalleryStage> DevGalleryStages();

class DevGallery : public RunObj {
 public:
  // Real seconds a window may wait for the state its stage asked for, for the world to open it,
  // and to load and flush, before it is given up. The devserver answers and the loader loads in
  // real time, whatever the frame rate, so no wait counts frames.
  static constexpr double kLoadSeconds = 20;
  // Windows named with their seconds in the figure at the end of a run.
  static constexpr size_t kSlowestNamed = 15;
  // The bag cells of the gallery's role: room for what every stage gives.
  static constexpr int kBagCells = 200;
  // Seconds of the client's clock the world has to settle after the road, before the first
  // window, and after a stage's restore (once what its controls made the devserver send has been
  // handled), before the next: a window the restored state makes the world open comes up within
  // it and is closed before the next window.
  static constexpr double kSettleSeconds = 0.5;

  struct Entry {
    std::string view_name;
    std::optional<int> tab;
    std::string file;    // the picture's file name inside the folder; empty: no picture
    bool blank = false;  // the window drew a single colour (then there is no picture)
    std::string reason;  // why there is no picture
    std::string error;   // the error the window logged or threw while it opened
    std::string page;    // a stage's page of the tab; empty: the tab itself
    std::string way;     // how the window came up ("reached by taps", "opened by name", ...)
    std::string way_why;  // for one opened by name: where the player's way stopped
    GalleryFigures figures;  // of the picture's texts (dev_gallery_figures.h)
  };
  static constexpr const char* kReachedByTaps = "reached by taps";
  static constexpr const char* kOpenedByName = "opened by name";
  static constexpr const char* kOpenedByWorld = "opened by the world";
  static constexpr const char* kOpenFromStart = "open from the start";
  // Taps the gallery gives the HUD on the way to one window, and the seconds of the client's
  // clock it lets pass after each (an unfolding panel moves in). After every tap it also waits,
  // bounded by kWayStepTime, until the devserver has answered what the tap asked for.
  static constexpr int kReachTaps = 4;
  static constexpr double kReachSettleSeconds = 0.7;
  // Wall-clock time a step of a stage's way waits for its node to show, and the last step for
  // its window to open (a window the step before opened loads; a server's answer comes).
  // The same bounds the wait for a HUD icon that is not shown yet.
  static constexpr std::chrono::seconds kWayStepTime{20};

  // `account` is the signed-in account the devserver's controls act on.
  explicit DevGallery(std::string dir, std::string account = "gallery");
  ~DevGallery() override;
  void Update(double now_time, double elapse_time) override;

  bool done() const { return state_ == State::Done; }
  // Whether the gallery waits for the devserver's answer to a control or a heartbeat now (at most
  // until that wait's wall-clock bound). A host that runs the client's clock itself (a test)
  // holds it meanwhile, so no countdown of a window runs out while an answer travels.
  bool WaitingForServer() const;
  // Done and the index written.
  bool ok() const { return done() && index_written_; }
  const std::vector<Entry>& entries() const { return entries_; }
  const std::string& dir() const { return dir_; }
  // What the HUD-hide count was when the gallery began and when it ended.
  int hide_count_before() const { return hide_before_; }
  int hide_count_after() const { return hide_after_; }

  // "<view>.png" or "<view>.<tab>.png"; characters a file name should not hold become '_'.
  static std::string PictureName(const std::string& view_name, std::optional<int> tab, const std::string& page = {});
  // "<view>", "<view>.<tab>" or "<view>.<tab>.<page>".
  static std::string Label(const Entry& e);
  // Replaces the stage of one window (tests); it stands in for the shipped one.
  void SetStage(const std::string& view_name, GalleryStage stage) { stages_[view_name] = std::move(stage); }

 private:
  enum class State { WaitWorld, Settle, Next, Staging, Reaching, Loading, Restoring, Done };
  struct Shot {
    std::string view_name;
    std::optional<int> tab;
    bool last_of_view = true;
    std::string page;
  };

  bool InWorld() const;
  // The window of a shot: the registered one of that name, else the one its stage gives.
  BaseView* ViewOf(const std::string& name) const;
  bool Nameless(const std::string& name) const;
  void CloseView(const std::string& name);
  void BuildShots();
  void StartShot();
  void Stage();
  void Restore();
  // Starts a wait of at most kLoadSeconds of real time; TimedOut() once it has run out.
  void StartWait();
  bool TimedOut() const;
  // Starts the wall-clock bound of a step of the player's way (kWayStepTime).
  void StartWayStep();
  // Sends a heartbeat behind every request and control so far, once per wait (echo_sent_ false
  // starts a new one); true while its answer has not come.
  bool AwaitEcho();
  // After a tap: the frame after it, `client_seconds` of the client's clock (cut short once the
  // window `opens` names stands open and still), and the devserver's answer to what the tap
  // asked, at most until the way's step gives up.
  void AfterTap(double client_seconds, std::string opens = {});
  bool SettlingAfterTap();
  // Asks the stage's controls in turn; true once all have answered.
  bool AskControls(const std::vector<std::string>& controls);
  void OpenShot();
  // One step of the player's way to the shot's window; then the window is reached or opened by name.
  void Reach();
  // One step of a way of the stage; false when it gives up (a node that never shows, a last tap
  // that brought nothing).
  // A HUD node of the layout not shown comes in by the layout switch: true while the switch is
  // tapped or the node slides in.
  bool SwapLayoutFor(const Node* node);
  // A function-opening tip (a level change brings one for each function reached, one after
  // another) covers the screen and takes every touch, closing at a touch outside it: the gallery
  // taps each away, as a player does, before its own taps. True while one is up or due.
  bool PassFuncOpenTip();
  bool ReachByWay(const std::vector<GalleryStage::Tap>& way);
  // A tap of the player's way to the shot's window: whether it sent the server a request is
  // kept, for a window the answer opens.
  void TapOnWay(const Node* node);
  // A window became open or closed (the windows' VIEW_OFF event).
  void OnViewShown(const std::string& name, bool is_open);
  void OpenByName(const std::string& why);
  // The window is up (or on its way): its wait for what it shows begins.
  void BeginLoading();
  // Runs one opening step; a throw ends the shot with what it threw (false then).
  bool Guarded(const std::function<void()>& step);
  // Asks the devserver's control (a path after ".../dev/"); the reply comes in a later frame.
  void AskControl(const std::string& control);
  void WaitLoaded();
  void Capture(XuiBaseView* view);
  void EndShot(std::string reason = {});
  void CloseOthers();
  void Finish();
  static size_t BagRecords();
  void NoteBagGrowth(const std::string& view_name) const;
  bool WriteIndex() const;
  std::string NewErrors() const;

  std::string dir_;
  std::string account_;
  std::map<std::string, GalleryStage> stages_;
  const GalleryStage* stage_ = nullptr;  // the current shot's, when it has one
  size_t control_next_ = 0;
  bool control_waiting_ = false;
  std::string control_failed_;
  bool awaiting_open_ = false;  // a window that opens itself has not yet
  bool page_shown_ = false;     // the current shot's page has been asked for
  int reach_taps_ = 0;          // taps given on the way to the current shot's window
  bool reach_frame_ = false;    // the frame after the last tap has not passed yet
  double reach_settle_until_ = 0;  // the client's clock the last tap settles until
  // The window the last tap opens when it is the shot's own (loading it then waits for its
  // flushes and the devserver's answers); empty: any other tap, which settles its whole time.
  std::string reach_opens_;
  ServerEcho reach_echo_;       // behind what the last tap asked the devserver
  bool tap_asked_ = false;      // the last tap of the way sent the server a request
  bool opened_on_answer_ = false;  // the shot's window opened on the server's answer to it
  ScopedEvent view_shown_;      // OnViewShown's binding
  ServerEcho echo_;             // behind the stage's controls, or what the window asked as it loaded
  bool echo_sent_ = false;      // echo_ has gone out for the current wait
  int tip_tapped_ = 0;          // the function whose opening tip the gallery tapped last
  bool tab_tapped_ = false;     // the current shot's tab toggle has been tapped
  bool switch_tapped_ = false;  // the HUD's layout switch has been tapped for the current node
  size_t way_step_ = 0;         // the next step of the stage's way
  int way_step_taps_ = 0;       // HUD taps given for that step
  bool on_tab_way_ = false;     // the steps are the tab's way, no longer the window's
  std::string way_why_;         // where the stage's way stopped, when it did
  WallClockLimit way_limit_;    // when that step gives up
  std::string reached_view_;    // the window whose last opening came from the gallery's taps
  std::vector<std::string> open_at_reach_;  // the windows open when it was reached
  std::string page_window_;     // the window the current page opened, when it names one
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for replies after the gallery
  State state_ = State::WaitWorld;
  WallClockLimit load_limit_;   // when the current wait for the world or the window gives up
  int frames_ = 0;           // frames the current window has been open
  double shown_at_ = 0;      // the client's clock when it opened, or its page was asked for
  double settle_until_ = 0;  // the client's clock the world settles until (after the road, after a restore)
  bool restored_ = false;    // the current stage's restored state held
  std::vector<Shot> shots_;
  size_t next_ = 0;
  Entry current_;
  bool current_was_open_ = false;
  uint64_t errors_before_ = 0;
  std::vector<std::string> kept_open_;
  std::vector<Entry> entries_;
  int hide_before_ = 0;
  int hide_after_ = 0;
  bool index_written_ = false;
  // Wall-clock times of the gallery's making and of its first picture, for the figure at its end.
  std::chrono::steady_clock::time_point created_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point first_shot_ = created_;
  // Wall-clock seconds spent in each state from the first picture on, and when the last update
  // began: where a run's time goes, in the figure at its end.
  std::array<double, static_cast<size_t>(State::Done) + 1> state_seconds_{};
  std::chrono::steady_clock::time_point last_update_ = created_;
  // The same by window (a window's restore counts as its own): the slowest are named at the end.
  std::map<std::string, std::array<double, static_cast<size_t>(State::Done) + 1>> view_seconds_;
  // The bag's records when the current window's stage began.
  size_t bag_at_stage_ = 0;
};
