#pragma once
// Starts the analytics SDK on its first frame and reports every error or exception written to
// the debug log as the design event "Exception" (warnings and plain lines send nothing). It is
// made with the first scene and lives for the whole run; a second one takes its object with it.
#include <memory>

#include "engine/core/Component.h"

class GAManager : public eng::ComponentOf<GAManager> {
 public:
  GAManager() = default;
  // A copy listens on its own once it runs.
  GAManager(const GAManager& other) : ComponentOf(other) {}

  static GAManager* instance();

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  bool initialized() const { return listener_ != nullptr; }

  class ErrorListener;

 private:
  void Initialize();
  void Flush();

  std::shared_ptr<ErrorListener> listener_;
};
