#pragma once
// ChatFaceView: the face picker beside the chat inputs. Tab 1 is the grid of the 30 small
// faces, whose tap types a face code into the current input; tab 2 is the grid of the animated
// emojis, one row per emoji group, whose tap sends the emoji at once on the input row's
// channel. A group the emoji level has not reached is dimmed; the dimming is decided when the
// grid is built, so a group reached while the picker stays loaded stays dimmed until the next
// load.
//
// The small-face grid is one builder (CreateFaceGrid) that the quick input panel uses too.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"

class ScrollView;

class ChatFaceView : public XuiBaseView {
 public:
  static constexpr int kFaceRows = 5;
  static constexpr int kFaceCols = 6;
  static constexpr int kFaceCount = kFaceRows * kFaceCols;
  static constexpr double kEmojiFrameTime = 0.15;
  static constexpr int kEmojiLoops = 20;  // endless
  static constexpr int kDimOpacity = 100;
  static constexpr float kTabSpace = 2;

  ChatFaceView();
  ~ChatFaceView() override;

  // The small-face grid: one horizontally scrolling page of kFaceRows x kFaceCols buttons, face
  // (r - 1) x 6 + c at row r, column c from the top left; button k is named "face_%02d".
  static std::unique_ptr<ScrollView> CreateFaceGrid(float w, float h);
  // A small face into the current input (the horn popup's while it is open, else the chat
  // window's): "/" and the two-digit code, and the face registered for the send, when the face
  // limit allows one more. Nothing without an input.
  static void OnClickFace(int n);
  static void OnClickBigFace(int emoji_id);

  int GetDefIndex() const { return def_index; }
  ScrollView* GetFaceGrid() const;
  ScrollView* GetBigFaceGrid() const;
  // The dimming layer of each emoji group's row (index g - 1), null for a group shown open.
  Node* GetGroupDim(int group) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void OpenCallBack() override { PlayOpenCloseSound(); }
  void CloseCallBack() override { PlayOpenCloseSound(); }
  void ReleaseCallBack() override;

 private:
  void CreateTabbar();
  void InitFace();
  void InitBigFace();

  std::unique_ptr<Tabbar> tabbar_;
  NodeRef face_grid_;
  NodeRef big_face_grid_;
  std::vector<NodeRef> group_dims_;
};
