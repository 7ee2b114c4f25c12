#pragma once
// Puts the text of its key into the label on its object as soon as the label is shown (and
// again at start, for labels made before the localisation tables were loaded), so a panel
// opened mid-frame never draws its bare key.
#include <string>

#include "engine/core/Component.h"

class LocalizedText : public eng::ComponentOf<LocalizedText> {
 public:
  std::string key;
  LocalizedText() = default;
  explicit LocalizedText(std::string k) : key(std::move(k)) {}
  void OnEnable() override;
  void Start() override;

 private:
  // Once filled in, later texts set by the screen itself are left alone.
  bool mApplied = false;
  void Apply();
};
