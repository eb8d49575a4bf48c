#pragma once
// RuneCtrl: the rune feature's requests that other features send. Only the transformation
// annex exists so far; the feature's messages are not built yet, so the request is logged and
// counted.
namespace RuneCtrl {
void SendHuaSheAnnex();
inline int hua_she_annex_sent = 0;
}  // namespace RuneCtrl
