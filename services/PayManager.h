#pragma once
// The publisher SDK's exit dialog and more-games page, as game code calls them directly (back
// key handling, tools screen). Forwards to PublisherSdk::Current().
class PayManager {
 public:
  // True when the SDK shows its own exit dialog for the back key.
  static bool IsSupportExit();
  static void OpenExitGame();
  static void OpenMoreGame();
};
