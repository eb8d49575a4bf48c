// The guild window's red envelope tab: the current packet (sender, envelopes left, time left)
// with a click that grabs one, the record list of packets sent and envelopes grabbed, and the
// player's own packet (gold and envelope count on two keypads, raised to the table's least
// values). The server judges every send and grab. While no packet runs and the tab is shown,
// each answer restarts the countdown, whose first run asks again: the tab asks once a second.
// Record names are other players' names: they are escaped before they enter the row's markup.
#include <algorithm>

#include "base/log.h"
#include "game/common/res_path.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/time/time_util.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/time_service.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

using namespace guild_page;

namespace {

constexpr float kHintFontSize = 20;
constexpr float kRecordFontSize = 16;
// Appended to the guild image folder in InitRobRedEnvelopeView to form the root path for the
// digits of the envelopes-left number.
constexpr const char* kDigitRoot = "rob_red_envelope_";

// {least, most} of a packet's gold and envelopes; zeros without the table.
struct RedLimits {
  int64_t gold_min = 0, gold_max = 0, count_min = 0, count_max = 0;
};
// Reads the limits afresh from the guild configuration. Each list entry is taken only if the list
// is long enough: a gold list holding just 100 gives a least of 100 and a most of 0.
RedLimits Limits() {
  RedLimits out;
  const GuildConfigTable* cfg = GuildData::GetGuildCfg();
  if (!cfg) return out;
  const auto& gold = cfg->guildRed.gold_limite;
  const auto& count = cfg->guildRed.count_limite;
  if (gold.size() >= 1) out.gold_min = gold[0];
  if (gold.size() >= 2) out.gold_max = gold[1];
  if (count.size() >= 1) out.count_min = count[0];
  if (count.size() >= 2) out.count_max = count[1];
  return out;
}

// One record: a packet sent (log_type 0) or an envelope grabbed.
class EnvelopeRecordListItem : public BaseRender {
 protected:
  // Left empty so that a record row has no selection effect of its own.
  void CreateSelectEffect() override {}
  void OnFlush() override {
    const auto* log = GetData().AsObject<GuildRedLogItem>();
    if (!log) return;
    // Only the name needs escaping; the other values put into the text are numbers. The text for a
    // sent packet takes name, envelope count and gold, the one for a grab only name and gold.
    const std::string name = RichTextUtil::EscapeRichText(log->name);
    const std::string text = log->log_type == 0 ? GuildFormat("RedLog1", name, log->num, log->money)
                                                : GuildFormat("RedLog2", name, log->money);
    SetRich(Part(*this, "rich_text"), text, kRecordFontSize);
  }
};

}  // namespace

// Builds the tab once. The steps depend on each other: the amounts get their starting values
// before the labels are first written, and the keypads exist before the click handlers that open
// them are attached.
void GuildView::InitRobRedEnvelopeView() {
  Node* root = GetWidget("layout_rob_red_envelope");
  if (!root || envelope_record_list) return;
  // 1.
  const RedLimits lim = Limits();
  // Both amounts start at the table's least values, so a send without a visit to the keypads
  // already carries them.
  send_total_gold_num = lim.gold_min;
  send_num = lim.count_min;
  // 2.
  Node* envelope = GetWidget("layout_red_info");
  // The node belongs to the layout; btn_rob_red_envelope only refers to it, so that each flush can
  // show or hide it. It starts hidden until a flush finds envelopes left.
  btn_rob_red_envelope = NodeRef(envelope);
  if (envelope) envelope->setVisible(false);
  // 3. The record list and the envelopes-left number.
  LayoutTablePtr table = UiLayoutTables::Get("guild_ui_cfg");
  auto ph = ph_list.find("ph_red_envelope_list");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(10, 20, 380, 440);
  envelope_record_list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height,
                                          ScrollDirection::Vertical,
                                          [] { return std::make_unique<EnvelopeRecordListItem>(); },
                                          table ? table->Get(kRedEnvelopeItemRow) : nullptr);
  envelope_record_list->SetItemsInterval(1);
  envelope_record_list->SetMargin(1);
  envelope_record_list->SetJumpDirection(ListView::Top);
  envelope_record_list->AddTo(root, 5);
  red_envelope_num = std::make_unique<NumberBar>();
  red_envelope_num->SetGravity(1);
  red_envelope_num->SetRootPath("res/xui/f_guild/" + std::string(kDigitRoot));
  red_envelope_num->SetSpace(-1);
  if (envelope) {
    auto num_ph = ph_list.find("ph_red_envelope_num");
    // Without a placeholder the number goes to the middle of the envelope's width, 40 up: for an
    // envelope 200 wide that is (100, 40).
    const Vec2 num_at = num_ph != ph_list.end() ? num_ph->second.origin
                                                : Vec2{envelope->getContentSize().width / 2, 40};
    // TakeView hands the number's node over and the envelope becomes its owner, so the digits show
    // and hide with it. The NumberBar object stays in red_envelope_num, through which later
    // flushes set the value.
    if (std::unique_ptr<Node> v = red_envelope_num->TakeView()) {
      v->setPosition(num_at);
      envelope->addChild(std::move(v), 5);
    }
  }
  // 4.
  gold_num_keypad = std::make_unique<NumKeypad>();
  // Runs on the keypad's OK. Only the lower end is enforced here, as OpenGoldKeypad sets the upper
  // one: with a least of 100, an entry of 30 becomes 100 and 250 stays 250. The limits are read
  // again because the local lim is gone by the time this runs.
  gold_num_keypad->SetOkCallBack([this](int64_t n) {
    const int64_t least = Limits().gold_min;
    send_total_gold_num = n > least ? n : least;
    OnFlushRobRedEnvelopeAmounts();
  });
  envelope_num_keypad = std::make_unique<NumKeypad>();
  // Same rule for the envelope count; its upper end is set in OpenCountKeypad.
  envelope_num_keypad->SetOkCallBack([this](int64_t n) {
    const int64_t least = Limits().count_min;
    send_num = n > least ? n : least;
    OnFlushRobRedEnvelopeAmounts();
  });
  // 5.
  if (Node* b = GetWidget("btn_send_red_envelope")) XUI::AddClickEventListener(b, [this] { OnClickSendRedEnvelope(); }, true);
  if (Node* b = GetWidget("img9_send_total_gold")) XUI::AddClickEventListener(b, [this] { OpenGoldKeypad(); });
  if (Node* b = GetWidget("img9_send_num")) XUI::AddClickEventListener(b, [this] { OpenCountKeypad(); });
  if (Node* b = GetWidget("btn_red_tips"))
    XUI::AddClickEventListener(b, [] {
      if (DescTipService::Instance)
        DescTipService::Instance->SetContent(GuildText("EnvelopeTipsContent"), GuildText("EnvelopeTipsTitle"));
    }, true);
  if (envelope) XUI::AddClickEventListener(envelope, [this] { OnClickRobRedEnvelope(); });
  // 6.
  OnFlushRobRedEnvelopeAmounts();
  // 7. The hint, white and underlined, sized to its text.
  const std::string hint_text = GuildText("RedEnvelopeHint");
  auto hint = XUI::CreateText(0, 0, 0, 0, TextHAlign::Center, hint_text, kHintFontSize);
  hint->enableUnderline();
  const Node* bg = GetWidget("img_rob_red_envelope_bg");
  // Position plus half the size gives the background's middle if its position is its lower left
  // corner: (400, 100) with size 360 by 400 gives (580, 300). The hint's anchor of 0.5 then
  // centres the text on that point.
  const Vec2 centre = bg ? Vec2{bg->getPosition().x + bg->getContentSize().width / 2,
                                bg->getPosition().y + bg->getContentSize().height / 2}
                         : Vec2{580, 300};
  hint->setAnchorPoint({0.5f, 0.5f});
  hint->setPosition(centre);
  // The root owns the hint from here on; text_name keeps a reference so that a flush can hide it
  // while envelopes are left. Order 50 puts it above the record list, which was added at 5.
  text_name = root->addChild(std::move(hint), 50);
}

// The single place that writes the two amounts to their labels. Whoever changes
// send_total_gold_num or send_num must call it, as both keypad callbacks do.
void GuildView::OnFlushRobRedEnvelopeAmounts() {
  SetLabel(GetWidget("lbl_send_total_gold"), std::to_string(send_total_gold_num));
  SetLabel(GetWidget("lbl_send_num"), std::to_string(send_num));
}

// Redraws the tab from the model's current packet and records. It also starts the one-second
// countdown, but only when red_envelope_timer is 0, the mark for no running timer, so repeated
// flushes do not stack timers.
void GuildView::OnFlushRobRedEnvelopeView(const XuiFlushParam&) {
  if (!envelope_record_list || !GuildData::Instance) return;
  const GuildRedEnvelopeInfo& info = GuildData::Instance->GetRedEnvelopeInfo();
  // 1.
  SetLabel(GetWidget("lbl_sender_name"), info.sender_name);
  if (red_envelope_num) red_envelope_num->SetNumber(info.left_num);
  // 2.
  const bool left = info.left_num > 0;
  if (Node* envelope = btn_rob_red_envelope.get()) envelope->setVisible(left);
  if (Node* hint = text_name.get()) hint->setVisible(!left);
  if (auto* bg = dynamic_cast<ImageView*>(GetWidget("img_rob_red_envelope_bg")))
    bg->loadTexture(ResPath::GetFBigPainting(left ? "rob_red_envelope_bg" : "rob_red_envelope_bg_2"));
  // 3.
  OnFlushRobRedEnvelopeAmounts();
  // 4.
  if (red_envelope_timer == 0)
    red_envelope_timer = GlobalTimerQuest::AddRunQuest([this] { UpdateRedEnvelopeTime(); }, 1);
  // 5.
  std::vector<ViewValue> rows;
  for (const GuildRedLogItem& log : GuildData::Instance->GetEnvelopeRecordList()) rows.push_back(ViewValue::Object(log));
  envelope_record_list->SetDataList(std::move(rows));
}

// One tick of the countdown. Both times are in server mini time, and the fraction of the current
// time is cut off: an end at 5000 and a clock at 4970.6 leave 30. Without guild data the end
// counts as 0, which is treated as run out.
void GuildView::UpdateRedEnvelopeTime() {
  const int64_t over = GuildData::Instance ? GuildData::Instance->GetRedEnvelopeInfo().over_time : 0;
  const double now = TimeService::Instance ? TimeService::Instance->GetServerMiniTime() : 0;
  int64_t left = over - static_cast<int64_t>(now);
  if (left <= 0) {
    // The remainder is held at 0 so that the label written below never gets a negative time.
    left = 0;
    GlobalTimerQuest::CancelQuest(red_envelope_timer);
    // The id must return to 0 along with the cancel: the flush starts a new countdown only on 0,
    // and with a stale id the label would stand still.
    red_envelope_timer = 0;
    GuildCtrl::GetGuildRedEnvelopeInfo();
  }
  SetLabel(GetWidget("lbl_end_time"), GuildFormat("ValidTime", TimeUtil::FormatSecond(left, 3)));
}

void GuildView::OpenGoldKeypad() {
  if (!gold_num_keypad) return;
  // Without role data the player's gold counts as 0, so the keypad's upper limit is then at most
  // 0.
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  gold_num_keypad->SetText(send_total_gold_num);
  // The upper limit is the smaller of what the player owns and what the table allows: 3000 gold
  // against a most of 5000 gives 3000. It is worked out at each opening because the player's gold
  // changes.
  gold_num_keypad->SetMaxValue(std::min(gold, Limits().gold_max));
  gold_num_keypad->Open();
}

void GuildView::OpenCountKeypad() {
  if (!envelope_num_keypad) return;
  envelope_num_keypad->SetText(send_num);
  // The count depends on the table alone, so unlike the gold keypad this one does not look at what
  // the player owns.
  envelope_num_keypad->SetMaxValue(Limits().count_max);
  envelope_num_keypad->Open();
}

// Sends the two stored amounts as they stand. They come from the starting values or from the
// keypad callbacks, both of which keep to the least values.
void GuildView::OnClickSendRedEnvelope() {
  GuildCtrl::SentRedEnvelope(send_total_gold_num, static_cast<int32_t>(send_num));
}

void GuildView::OnClickRobRedEnvelope() {
  if (!GuildData::Instance) return;
  // The packet id is read from the model at the moment of the click, so the grab goes to the
  // packet the model holds now, not to the one held when the tab was built.
  GuildCtrl::RobRedEnvelope(GuildData::Instance->GetRedEnvelopeInfo().id);
}

void GuildView::DeleteRobRedEnvelopeView() {
  // The timer goes first: its callback holds this view and writes to its widgets, so it must not
  // run on after the tab is taken down.
  GlobalTimerQuest::CancelQuest(red_envelope_timer);
  red_envelope_timer = 0;
  envelope_record_list.reset();
  gold_num_keypad.reset();
  envelope_num_keypad.reset();
  red_envelope_num.reset();
  // The envelope and the hint belong to the node tree; only the references are dropped here. The
  // emptied record list is what lets InitRobRedEnvelopeView build again.
  btn_rob_red_envelope = NodeRef();
  text_name = NodeRef();
}
