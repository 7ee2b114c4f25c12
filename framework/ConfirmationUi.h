#pragma once
// The single yes/no confirmation popup. It never closes itself: each callback closes it
// (PopPopup) first. Both callbacks are forgotten before either runs, so a second tap does nothing.
#include <functional>

#include "framework/Popup.h"

class ConfirmationUi : public eng::ComponentOf<ConfirmationUi, Popup> {
 public:
  using Callback = std::function<void()>;

  void ShowConfirmation(Callback positiveCallback, Callback negativeCallback);
  void _YesClicked() { DispatchPositiveResponse(); }
  void _NoClicked() { DispatchNegativeResponse(); }
  void DispatchPositiveResponse();
  void DispatchNegativeResponse();
  void ResetCallbacks();
  bool OnBackButtonPressed() override;

  // The back key of a screen whose way back is leaving the game: an open popup takes the key
  // first; otherwise the dialog asks, yes closes it and runs `quit`, no only closes it. The key
  // always counts as handled.
  static bool BackKeyAsksToQuit(ConfirmationUi* dialog, Callback quit);

 private:
  Callback mPositiveCallback;
  Callback mNegativeCallback;
};
