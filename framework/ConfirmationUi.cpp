/*
 * Keeps the two callbacks of one question, shows the popup through the popup manager and runs the
 * chosen callback at most once. The back key counts as a no.
 */
#include "framework/ConfirmationUi.h"

#include "framework/PopupManager.h"

void ConfirmationUi::ShowConfirmation(Callback positiveCallback, Callback negativeCallback) {
  mPositiveCallback = std::move(positiveCallback);
  mNegativeCallback = std::move(negativeCallback);
  if (PopupManager* manager = PopupManager::Instance()) manager->PushPopup(PopupId::Confirmation);
}

void ConfirmationUi::DispatchPositiveResponse() {
  // Taken into a local and reset before the call, so a callback may ask a new question; a reset
  // afterwards would wipe the new callbacks.
  Callback taken = std::move(mPositiveCallback);
  ResetCallbacks();
  if (taken) taken();
}

void ConfirmationUi::DispatchNegativeResponse() {
  Callback taken = std::move(mNegativeCallback);
  ResetCallbacks();
  if (taken) taken();
}

void ConfirmationUi::ResetCallbacks() {
  mPositiveCallback = nullptr;
  mNegativeCallback = nullptr;
}

bool ConfirmationUi::OnBackButtonPressed() {
  DispatchNegativeResponse();
  return true;
}

bool ConfirmationUi::BackKeyAsksToQuit(ConfirmationUi* dialog, Callback quit) {
  PopupManager* popups = PopupManager::Instance();
  if (popups && popups->OnBackButtonPressed()) return true;
  // Without a dialog the key is swallowed and quit does not run.
  if (!dialog) return true;
  dialog->ShowConfirmation(
      [quit = std::move(quit)] {
        if (PopupManager* p = PopupManager::Instance()) p->PopPopup();
        if (quit) quit();
      },
      [] {
        if (PopupManager* p = PopupManager::Instance()) p->PopPopup();
      });
  return true;
}
