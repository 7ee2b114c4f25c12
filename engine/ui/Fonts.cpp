/*
 * Keeps one font backend and one cache of drawn lines for the whole process, handing both to the
 * static methods from a single shared state.
 */
#include "engine/ui/Fonts.h"

#include "engine/ui/MetricFont.h"
#include "engine/ui/TextRasterCache.h"

namespace eng {

namespace {

struct FontState {
  std::shared_ptr<FontBackend> backend = std::make_shared<MetricFont>();
  TextRasterCache cache;
  std::uint64_t generation = 1;
};

// Built on first use, so static initialisation order elsewhere does not matter.
FontState& State() {
  static FontState state;
  return state;
}

}  // namespace

void Fonts::Set(std::shared_ptr<FontBackend> backend) {
  FontState& s = State();
  s.backend = backend ? std::move(backend) : std::make_shared<MetricFont>();
  // Cached lines were drawn by the backend just replaced.
  s.cache.Clear();
  ++s.generation;
}

FontBackend& Fonts::Get() { return *State().backend; }

std::uint64_t Fonts::generation() { return State().generation; }

std::shared_ptr<Texture> Fonts::RenderLine(std::string_view text, int pixelSize, FontStyle style) {
  FontState& s = State();
  return s.cache.Get(*s.backend, text, pixelSize, style);
}

void Fonts::ClearCache() { State().cache.Clear(); }

}  // namespace eng
