#pragma once
// StoryDialog: the lines of a story for the story player: a black bar across the top, a large
// portrait at the left or right edge, the speaker's name and the speech on a plate at the
// bottom, a continue text with its countdown and a skip button. All widgets are made by code;
// the window stands at ZORDER_GUIDE and hides the HUD while it is open (the window manager's
// HUD-hide count, raised once per open and lowered once per close).
//
// DoDialog (line) keeps the line and flushes; the flush draws it and starts the countdown
// (the line's cd_time, or 5): the continue text counts down behind "..." every second and the
// line advances by itself at 0. A tap on the root or the continue area advances (nextCall),
// unless the content root is hidden (a movie's camera move). Skip (the button, DoDialog
// without a line, or the story player's stop) cancels the countdown, closes and calls endCall.
#include <functional>
#include <optional>

#include "config/tables/story_table.h"
#include "core/story_player.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class StoryDialog : public XuiBaseView, public Singleton<StoryDialog> {
 public:
  StoryDialog();
  ~StoryDialog() override;

  // Shows the line; none ends the story as the skip does.
  void DoDialog(const StoryLine* line);
  void SkipHandler();
  void ClickHandler();
  void SetShowRoot(bool show);
  void SetNextCall(std::function<void()> fn) { nextCall = std::move(fn); }
  void SetEndCall(std::function<void()> fn) { endCall = std::move(fn); }

  // ---- widgets, for readers ----
  Node* GetContentRoot() const { return content_root_.get(); }
  Node* GetPortrait() const { return portrait_.get(); }
  Node* GetNameText() const { return name_text_.get(); }
  Node* GetSpeechText() const { return speech_text_.get(); }
  Node* GetContinueText() const { return continue_text_.get(); }
  Node* GetContinueArea() const { return continue_area_.get(); }
  Node* GetSkipButton() const { return skip_btn_.get(); }
  Node* GetDialogPlate() const { return dialog_plate_.get(); }
  Node* GetNamePlate() const { return name_plate_.get(); }
  // The texts as last drawn.
  const std::string& GetShownName() const { return shown_name_; }
  const std::string& GetShownSpeech() const { return shown_speech_; }
  const std::optional<StoryLine>& GetStoryCfg() const { return storyCfg; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void DrawLine();
  void StartCountDown();
  void SetContinueText(int n);

  std::optional<StoryLine> storyCfg;
  std::function<void()> nextCall;
  std::function<void()> endCall;
  ScopedQuest cd_timer;
  int cd_left_ = 0;
  std::string shown_name_, shown_speech_;

  NodeRef content_root_, top_bar_, portrait_, dialog_plate_, name_plate_, speech_text_, name_text_, continue_area_,
      continue_text_, skip_btn_;
};

// The dialog as the story player drives it.
class StoryDialogLink : public StoryDialogApi {
 public:
  explicit StoryDialogLink(StoryDialog& dialog) : dialog_(dialog) {}
  bool IsOpen() const override { return dialog_.IsOpen(); }
  void Open() override { dialog_.Open(); }
  void DoDialog(const StoryLine* line) override { dialog_.DoDialog(line); }
  void SetShowRoot(bool show) override { dialog_.SetShowRoot(show); }
  void SetNextCallBack(std::function<void()> fn) override { dialog_.SetNextCall(std::move(fn)); }
  void SetEndCallBack(std::function<void()> fn) override { dialog_.SetEndCall(std::move(fn)); }

 private:
  StoryDialog& dialog_;
};
