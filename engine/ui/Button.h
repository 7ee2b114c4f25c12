#pragma once
// A button: clicked when pressed and released over it. Shows a pressed look (a darker tint and
// a slight shrink) while held, and a faded look when it isn't interactable (its own flag or a
// canvas group above it). A button that isn't interactable still takes the touch, so nothing
// behind it reacts.
#include "engine/core/Event.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiChangeSource.h"

namespace eng {

class Button : public ComponentOf<Button>, public PointerHandler, public UiChangeSource {
 public:
  enum class Transition { None, ColorTint };

  // Raised for every button's click, before its own handlers: how a game gives all its buttons
  // one tap sound.
  static inline Event<> AnyClicked;

  bool interactable = true;
  Event<> onClick;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;  // null: the graphic on the button's object
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.1f;  // seconds, unscaled time
  float pressedScale = 0.95f; // 1: no shrink
  // Seconds (unscaled) after a press that acted during which further presses are taken as part
  // of it: a button that spends something acts once for a double click. 0: every press acts.
  float repeatGuard = 0.0f;
  // A double click takes about this long on the desktop's default settings.
  static constexpr float kDoubleClickGuard = 0.5f;

  // Own flag and every canvas group above.
  bool IsInteractable() const;
  bool isPressed() const { return held_ && inside_; }
  // Scale the button is drawn at (the pressed shrink); its layout is unchanged.
  float visualScale() const { return scale_; }
  // Clicks the button as a touch would (when interactable). A handler that throws is logged as
  // "<object> (<type>) click: <message>" and the other handlers still run on the next click.
  void Press();

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerInside(bool inside) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void WriteLayoutKey(UiChangeKey& key) const override;

 private:
  Graphic* Target() const;
  Color TargetTint() const;
  float TargetScale() const;
  void Snap();

  bool held_ = false;
  bool inside_ = false;
  // The tint fades linearly from where it was to its new target over fadeDuration.
  Color tint_{1.0f, 1.0f, 1.0f, 1.0f};
  Color fadeFrom_{1.0f, 1.0f, 1.0f, 1.0f};
  Color fadeTo_{1.0f, 1.0f, 1.0f, 1.0f};
  float fadeProgress_ = 1.0f;
  float scale_ = 1.0f;
  double lastActedAt_ = -1.0e9;
};

}  // namespace eng
