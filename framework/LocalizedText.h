#pragma once
// Puts the text of its key into the label on its object when the scene starts.
#include <string>

#include "engine/core/Component.h"

class LocalizedText : public eng::ComponentOf<LocalizedText> {
 public:
  std::string key;
  LocalizedText() = default;
  explicit LocalizedText(std::string k) : key(std::move(k)) {}
  void Start() override;
};
