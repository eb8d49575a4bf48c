#pragma once
// MainUiIcon: the one icon widget of the HUD. A picture with an optional frame, bottom picture
// and can-get mark, a red dot, a number badge, two texts under it (a time text and a bottom
// text that a countdown may drive), two animated effect slots, a click listener and a data row.
// The icon bar builds one per icon row; the task tracker, the chat bar and the invitation tips
// make their own. Features reach the bar's icons through its lookups and set the picture, the
// time text or a countdown on them.
//
// The icon is a layer node (MainuiMultiLayout) of its own: pictures, dots and effects go on its
// texture layer, texts on its text layer. Children are placed in the icon's own space (origin
// at its lower-left corner) from its size, made on their first use and kept. The nodes belong
// to the parent layer node; the icon object only holds handles, and deleting it stops its
// countdown.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/scene/geometry.h"

class AnimateSprite;
class ImageView;
class Label;
class MainuiMultiLayout;
class Node;
struct FunIconCfg;

class MainUiIcon {
 public:
  // Countdown texts: hours, minutes and seconds, or minutes and seconds.
  enum time_fomat_type { HMS = 1, MS = 2 };
  static constexpr float kDefaultSize = 90;
  static constexpr int kRemindZ = 300;
  static constexpr float kDotInset = 25;
  static constexpr int kBadgeCap = 99;
  static constexpr float kBadgeFontSize = 18;
  static constexpr Size kBadgeTextSize{30, 18};
  static constexpr Size kTimeTextSize{300, 18};
  static constexpr float kTimeTextFontSize = 18;
  static constexpr float kBottomTextFontSize = 15;
  static constexpr float kBottomPathY = 17;
  static constexpr double kEffectFrameTime = 0.17;
  // The default scale of an effect id in the first slot.
  static float EffScale(int effect_id) { return effect_id == 73 ? 0.8f : 1.0f; }

  using RemindText = std::variant<int64_t, std::string>;
  using UpdateFn = std::function<void(double remain_s)>;
  using CompleteFn = std::function<void()>;

  explicit MainUiIcon(float w = kDefaultSize, float h = kDefaultSize);
  ~MainUiIcon();
  MainUiIcon(const MainUiIcon&) = delete;
  MainUiIcon& operator=(const MainUiIcon&) = delete;

  // Builds the icon's layer node under the three layers of `parent`, sized to the icon.
  void Create(const MainuiMultiLayout& parent, int zorder = 0);
  MainuiMultiLayout* GetView() const { return view_.get(); }
  // The texture layer, which guides point at and owners attach their children to.
  Node* GetTextureNode() const;

  void SetData(std::any data);
  const std::any& GetData() const;
  // The icon row, for icons of the icon bar; null otherwise.
  const FunIconCfg* GetRow() const;
  void SetIconName(std::string name) { icon_name_ = std::move(name); }
  const std::string& GetIconName() const { return icon_name_; }
  ImageView* GetIconImg() const;

  // A missing or empty path is ignored; the first call makes the picture, later calls change it.
  void SetIconPath(const std::string& path);
  // The words the icon's picture carries (its window's short name): its stand-in shows them
  // while the picture has no art. Kept across later SetIconPath calls.
  void SetIconCaption(const std::string& caption);
  void SetBottomPath(const std::string& path, float y = kBottomPathY);
  void SetBgFramePath(const std::string& path);
  void SetCanGetImg(const std::string& path);
  void SetGetImgVisible(bool visible);
  void SetBgScale(float scale);
  ImageView* GetBgFrameImg() const;

  // The red dot: made at (x, y) (else the top-right corner) when the count rises above 0, kept
  // in its place while it stays, removed at 0 or below.
  void SetRemindNum(int num, std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt);
  int GetRemindNum() const { return remind_num_; }
  Node* GetRemindDot() const;

  // The number badge. A number shows, capped at 99, while hide_num (1 by default) is below it;
  // a text always shows as it is.
  void SetRemindNumTxt(const RemindText& value, std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt,
                       std::optional<int64_t> hide_num = std::nullopt);
  const RemindText& GetRemindNumTxt() const { return remind_txt_num_; }
  Label* GetRemindTxt() const;
  Node* GetRemindTxtBg() const;

  // The time text: made with the given size on first use (18 when none; later sizes are
  // ignored), green unless a colour is given.
  void SetTimeTxt(const std::string& value, std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt,
                  std::optional<Color3B> colour = std::nullopt, std::optional<float> size = std::nullopt);
  const std::string& GetTimeTxt() const { return time_txt_num_; }
  Label* GetTimeStr() const;

  // The bottom text; no content shows an empty text.
  void SetBottomContent(std::optional<std::string> content = std::nullopt);
  Label* GetBottomText() const;

  // The bottom text's countdown to end_time (server seconds). The icon holds one key from its
  // first call until the countdown completes or is removed; a call meanwhile restarts the
  // countdown under the held key, whatever key it names. format_text's one text placeholder
  // takes the time text.
  void SetEndTime(const std::string& key, double end_time, UpdateFn update_callback = {}, CompleteFn complete_callback = {},
                  std::optional<int> time_format = std::nullopt, std::optional<std::string> format_text = std::nullopt);
  // Stops the countdown without its completion, when the manager still has it.
  void RemoveCountDown();
  const std::optional<std::string>& GetCountdownKey() const { return countdown_key_; }

  // The two effect slots: the sprite is made on the slot's first use (at the z-order given
  // then) and reused. Scale: the given one, else EffScale of the id in slot 1 and 1 in slot 2.
  // Loops: endless when none.
  void PlayIconEffect(int effect_id, std::optional<Vec2> pos = std::nullopt, std::optional<int> loops = std::nullopt,
                      std::optional<int> z_order = std::nullopt, std::optional<float> scale = std::nullopt);
  void PlayIconEffect2(int effect_id, std::optional<Vec2> pos = std::nullopt, std::optional<int> loops = std::nullopt,
                       std::optional<int> z_order = std::nullopt, std::optional<float> scale = std::nullopt);
  // Removes both slots, whatever id it is given.
  void RemoveIconEffect(std::optional<int> effect_id = std::nullopt);
  void OnlyRemoveIconEffect2();
  // The first slot's sprite, or null.
  AnimateSprite* IsShowIconEffect() const;
  AnimateSprite* GetIconEffect2() const;

  // Forwarded to the layer node, which also scales the icon while it is pressed.
  void AddClickEventListener(std::function<void()> callback);

  void SetPosition(float x, float y);
  Vec2 GetPosition() const;
  void SetPositionX(float x);
  void SetPositionY(float y);
  Size GetContentSize() const;
  // Also the size later children are placed from.
  void SetContentSize(Size size);
  void SetScale(float scale);
  bool IsVisible() const;
  // Hiding stops the countdown; showing does not restart it.
  void SetVisible(bool visible);
  int GetOpacity() const;
  void SetOpacity(int opacity);

  // The first-click mark of the day: 1 while the icon's first click today is still open.
  int first_num = 0;

 private:
  Node* Texture() const;
  Node* Text() const;
  ImageView* MakeImage(const std::string& path, float x, float y, int z);
  AnimateSprite* PlayIn(int slot, int effect_id, std::optional<Vec2> pos, std::optional<int> loops,
                        std::optional<int> z_order, float scale);
  void RemoveSlot(int slot);

  float width_, height_;
  std::unique_ptr<MainuiMultiLayout> view_;
  std::any data_fallback_;
  std::string icon_name_;
  std::string caption_;
  // Handles to children (owned by the layers): picture, bottom picture, frame, can-get mark.
  struct Nodes;
  std::unique_ptr<Nodes> n_;
  int remind_num_ = 0;
  RemindText remind_txt_num_ = int64_t{0};
  std::string time_txt_num_;
  std::optional<std::string> countdown_key_;
  // Countdown callbacks check it: the manager may outlive the icon.
  std::shared_ptr<char> life_ = std::make_shared<char>();
};
