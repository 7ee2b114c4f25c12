/*
 * Turns an impact strength into a short rumble on one game controller. Availability checks and
 * impacts both go through Controller(), which looks for a pad at the moment of use, so one plugged
 * in later is found without handling any events.
 */
#include "engine/backend/sdl/SdlHaptics.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {

namespace {

class SdlHaptics : public HapticsDevice {
 public:
  SdlHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      Debug::LogWarning(std::string("Game controllers unavailable, no rumble: ") + SDL_GetError());
      return;
    }
    ready_ = true;
  }
  ~SdlHaptics() override {
    // The controller is closed before the subsystem that opened it is released, and the subsystem
    // only if its start succeeded.
    if (controller_) SDL_GameControllerClose(controller_);
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  // The cast is needed because asking may open a controller or close a detached one.
  bool Available() const override { return const_cast<SdlHaptics*>(this)->Controller() != nullptr; }

  void Impact(HapticStrength strength) override {
    SDL_GameController* pad = Controller();
    if (!pad) return;
    Uint16 low = 0, high = 0;
    Uint32 ms = 0;
    switch (strength) {
      case HapticStrength::Light: low = 0x2000; high = 0x4000; ms = 25; break;
      case HapticStrength::Medium: low = 0x5000; high = 0x7000; ms = 40; break;
      case HapticStrength::Heavy: low = 0xC000; high = 0xC000; ms = 70; break;
    }
    SDL_GameControllerRumble(pad, low, high, ms);
  }

 private:
  // Opens the first controller when one is plugged in (and drops it when it goes away).
  SDL_GameController* Controller() {
    if (!ready_) return nullptr;
    if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
      SDL_GameControllerClose(controller_);
      controller_ = nullptr;
    }
    if (!controller_) {
      for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // A controller that fails to open leaves controller_ null, and the search moves on to the
        // next device.
        if (SDL_IsGameController(i) && (controller_ = SDL_GameControllerOpen(i))) break;
      }
    }
    return controller_;
  }

  bool ready_ = false;
  SDL_GameController* controller_ = nullptr;
};

}  // namespace

std::shared_ptr<HapticsDevice> MakeSdlHaptics() { return std::make_shared<SdlHaptics>(); }

}  // namespace eng
