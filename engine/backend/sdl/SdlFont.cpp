#include "engine/backend/sdl/SdlFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace eng {

namespace {

struct FontRequest {
  const char* what;        // for the log line
  const char* package;     // Debian package that ships it
  const char* path;        // where that package puts it
  const char* fcPattern;   // fontconfig pattern when it is elsewhere
};

const FontRequest kLatinRegular{"Comfortaa Regular", "fonts-comfortaa", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf", "Comfortaa:style=Regular"};
const FontRequest kLatinBold{"Comfortaa Bold", "fonts-comfortaa", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "Comfortaa:style=Bold"};
const FontRequest kCjk{"WenQuanYi Micro Hei", "fonts-wqy-microhei", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "WenQuanYi Micro Hei"};
const FontRequest kOther{"DejaVu Sans", "fonts-dejavu-core", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans"};
const FontRequest kOtherBold{"DejaVu Sans Bold", "fonts-dejavu-core", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans:style=Bold"};

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Asks fontconfig where a family lives (a fixed pattern, no outside input reaches the command).
// fc-match always answers with some font: only a file of the family asked for is taken.
std::string FcMatch(const char* pattern) {
  // The reply has the form "DejaVu Sans|/path/DejaVuSans.ttf", with no newline after it because
  // the format string has none.
  const std::string command = std::string("fc-match -f '%{family}|%{file}' '") + pattern + "' 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string out;
  char buf[512];
  while (std::fgets(buf, sizeof(buf), pipe)) out += buf;
  pclose(pipe);
  // The last bar is the separator, so everything before it counts as the family part, even when
  // fontconfig lists several names there.
  const std::size_t bar = out.rfind('|');
  if (bar == std::string::npos) return {};
  std::string wanted(pattern);
  // Only the family is compared: "Comfortaa:style=Bold" becomes "comfortaa". Without a colon, find
  // gives npos and the whole pattern is kept.
  wanted = Lower(wanted.substr(0, wanted.find(':')));
  return Lower(out.substr(0, bar)).find(wanted) != std::string::npos ? out.substr(bar + 1) : std::string();
}

// The package's fixed path is tried first, so no process is started when the font is in its usual
// place. The error_code overload keeps a failing lookup from throwing. An empty result means not
// found, and Impl::Add skips it.
std::string Locate(const FontRequest& r) {
  std::error_code ec;
  if (std::filesystem::exists(r.path, ec)) return r.path;
  const std::string found = FcMatch(r.fcPattern);
  if (!found.empty() && std::filesystem::exists(found, ec)) return found;
  Debug::LogError(std::string("Font not found: ") + r.what + " (install " + r.package + "); texts fall back to the next font");
  return {};
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

struct SdlFont::Impl {
  struct LineMetrics {
    int ascent = 0, descent = 0, skip = 0;
    bool known = false;  // false: the face cannot be opened at that size
  };
  struct Face {
    std::string path;
    TTF_Font* probe = nullptr;  // opened once to ask which characters the face has
    std::map<int, TTF_Font*> sizes;  // sizes that drew or measured text
    // Every face's line metrics count at every size, but a face holds a megabyte or more open
    // (the CJK one several): only faces that draw stay open at a size.
    std::map<int, LineMetrics> lines;
  };
  struct Run {
    int face;
    std::string text;
  };

  std::vector<Face> regular, bold;
  // Set only after TTF_Init succeeded, so the destructor gives back exactly the one reference
  // taken.
  bool ownsTtf = false;

  // Every font has to be closed before TTF_Quit, which may shut down the library they belong to.
  ~Impl() {
    for (auto* chain : {&regular, &bold}) {
      for (Face& f : *chain) {
        for (auto& [size, font] : f.sizes) TTF_CloseFont(font);
        if (f.probe) TTF_CloseFont(f.probe);
      }
    }
    if (ownsTtf) TTF_Quit();
  }

  // An empty bold chain falls back to the regular one, so bold text still appears, in normal
  // weight.
  std::vector<Face>& Chain(FontStyle style) { return style == FontStyle::Bold && !bold.empty() ? bold : regular; }

  // Returns true when the path is usable in this chain, including when it is already there, so a
  // file is listed once per chain. Opening the probe also proves that the file is readable. The
  // probe answers glyph questions only; drawing uses the fonts from At.
  static bool Add(std::vector<Face>& chain, const std::string& path) {
    if (path.empty()) return false;
    for (const Face& f : chain) {
      if (f.path == path) return true;
    }
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
    if (!probe) {
      Debug::LogError("Font can't be opened: " + path + " (" + TTF_GetError() + ")");
      return false;
    }
    chain.push_back(Face{path, probe, {}});
    return true;
  }

  // Clamping comes before the lookup, so sizes 0 and 1 share one entry and 5000 is opened as 1024.
  // The result can be null, and callers must check it. Entries stay open until Impl is destroyed.
  TTF_Font* At(Face& face, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    if (auto it = face.sizes.find(pixelSize); it != face.sizes.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(face.path.c_str(), pixelSize);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    face.sizes[pixelSize] = font;  // a failure is remembered too, not retried every frame
    return font;
  }

  int FaceFor(std::vector<Face>& chain, char32_t cp) {
    for (std::size_t i = 0; i < chain.size(); ++i) {
      if (TTF_GlyphIsProvided32(chain[i].probe, cp)) return static_cast<int>(i);
    }
    return 0;  // nobody has it: the first face draws its "missing" box
  }

  // A space joins the run before it instead of choosing its own face, which avoids needless
  // splits. If face 0 has "3" but only face 1 has the two ideographs, "3日 目" gives the runs "3"
  // and "日 目". A leading space has no run to join and goes through FaceFor.
  std::vector<Run> Runs(std::vector<Face>& chain, std::string_view text) {
    std::vector<Run> runs;
    for (char32_t cp : utf8::Decode(text)) {
      const int face = IsSpace(cp) && !runs.empty() ? runs.back().face : FaceFor(chain, cp);
      if (runs.empty() || runs.back().face != face) runs.push_back(Run{face, {}});
      utf8::Append(runs.back().text, cp);
    }
    return runs;
  }

  static LineMetrics Read(TTF_Font* font) {
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font), true};
  }

  static const LineMetrics& LinesAt(Face& face, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    if (auto it = face.lines.find(pixelSize); it != face.lines.end()) return it->second;
    LineMetrics lines;
    if (auto open = face.sizes.find(pixelSize); open != face.sizes.end()) {
      if (open->second) lines = Read(open->second);
    } else if (TTF_Font* font = TTF_OpenFont(face.path.c_str(), pixelSize)) {
      lines = Read(font);
      TTF_CloseFont(font);
    }
    return face.lines[pixelSize] = lines;
  }

  FontMetrics Metrics(std::vector<Face>& chain, int pixelSize) {
    FontMetrics m;
    int skip = 0;
    for (Face& f : chain) {
      const LineMetrics& lines = LinesAt(f, pixelSize);
      if (!lines.known) continue;
      m.ascent = std::max(m.ascent, lines.ascent);
      m.descent = std::max(m.descent, lines.descent);
      skip = std::max(skip, lines.skip);
    }
    m.lineHeight = std::max(skip, m.ascent + m.descent);
    return m;
  }
};

std::shared_ptr<SdlFont> SdlFont::Create() {
  std::vector<std::string> regular, bold;
  const std::string latin = Locate(kLatinRegular);
  const std::string latinBold = Locate(kLatinBold);
  const std::string cjk = Locate(kCjk);
  const std::string other = Locate(kOther);
  const std::string otherBold = Locate(kOtherBold);
  for (const std::string* p : {&latin, &cjk, &other}) regular.push_back(*p);
  // A missing bold file is replaced by its regular counterpart in the same position. Otherwise the
  // bold chain would start with the CJK face and draw Latin letters from it.
  for (const std::string* p : {latinBold.empty() ? &latin : &latinBold, &cjk, otherBold.empty() ? &other : &otherBold}) {
    bold.push_back(*p);
  }
  return Create(regular, bold);
}

std::shared_ptr<SdlFont> SdlFont::Create(const std::vector<std::string>& regular, const std::vector<std::string>& bold) {
  auto impl = std::make_unique<Impl>();
  // SDL_ttf counts its users: every font backend holds one reference, so replacing a backend
  // never closes the fonts of the one that replaces it.
  if (TTF_Init() != 0) {
    Debug::LogError(std::string("Text rendering unavailable (SDL_ttf): ") + TTF_GetError());
    return nullptr;
  }
  // From here on, an early return also releases SDL_ttf, through the destructor of Impl.
  impl->ownsTtf = true;
  for (const std::string& p : regular) Impl::Add(impl->regular, p);
  for (const std::string& p : bold) Impl::Add(impl->bold, p);
  // The regular chain must not stay empty, since name() and Chain depend on it, so the bold files
  // are opened again for it.
  if (impl->regular.empty() && !impl->bold.empty()) {
    for (const Impl::Face& f : impl->bold) Impl::Add(impl->regular, f.path);
  }
  if (impl->regular.empty()) {
    Debug::LogError("No font file could be opened: texts are drawn as blocks");
    return nullptr;
  }
  return std::shared_ptr<SdlFont>(new SdlFont(std::move(impl)));
}

SdlFont::SdlFont(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlFont::~SdlFont() = default;

std::string SdlFont::name() const {
  return std::filesystem::path(impl_->regular.front().path).stem().string();
}

std::vector<std::string> SdlFont::faces(FontStyle style) const {
  std::vector<std::string> out;
  for (const Impl::Face& f : impl_->Chain(style)) out.push_back(f.path);
  return out;
}

bool SdlFont::HasGlyph(char32_t cp, FontStyle style) {
  for (const Impl::Face& f : impl_->Chain(style)) {
    if (TTF_GlyphIsProvided32(f.probe, cp)) return true;
  }
  return false;
}

FontMetrics SdlFont::Metrics(int pixelSize, FontStyle style) { return impl_->Metrics(impl_->Chain(style), pixelSize); }

// Adds up the advances of the runs, each measured on its own. A run whose font did not open at
// this size adds nothing, just as RenderLine skips it.
float SdlFont::MeasureWidth(std::string_view text, int pixelSize, FontStyle style) {
  auto& chain = impl_->Chain(style);
  float width = 0.0f;
  for (const Impl::Run& run : impl_->Runs(chain, text)) {
    TTF_Font* font = impl_->At(chain[run.face], pixelSize);
    int w = 0, h = 0;
    if (font && TTF_SizeUTF8(font, run.text.c_str(), &w, &h) == 0) width += static_cast<float>(w);
  }
  return width;
}

std::shared_ptr<Texture> SdlFont::RenderLine(std::string_view text, int pixelSize, FontStyle style) {
  auto& chain = impl_->Chain(style);
  const FontMetrics m = impl_->Metrics(chain, pixelSize);
  struct Piece {
    SDL_Surface* surface;
    int x;
    int top;  // rows below the line's top
  };
  std::vector<Piece> pieces;
  int pen = 0, width = 0;
  const SDL_Color white{255, 255, 255, 255};
  for (const Impl::Run& run : impl_->Runs(chain, text)) {
    TTF_Font* font = impl_->At(chain[run.face], pixelSize);
    if (!font) continue;
    int advance = 0, h = 0;
    TTF_SizeUTF8(font, run.text.c_str(), &advance, &h);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
    if (s) {
      // Shifts the piece down so that all baselines meet: with a line ascent of 18 and a face
      // ascent of 15, it starts 3 rows down.
      pieces.push_back(Piece{s, pen, m.ascent - TTF_FontAscent(font)});
      // A glyph can reach past its advance, so both ends count. At pen 40, a surface 23 wide with
      // advance 20 needs width 63, while the next run starts at 60.
      width = std::max(width, pen + s->w);
    }
    pen += advance;
    width = std::max(width, pen);
  }
  if (pieces.empty() || width <= 0 || m.lineHeight <= 0) {
    for (Piece& p : pieces) SDL_FreeSurface(p.surface);
    return nullptr;
  }
  // White everywhere with zero alpha; the loop below writes only alpha, so partly covered edge
  // pixels keep a white colour and do not darken.
  auto tex = std::make_shared<Texture>(width, m.lineHeight, Color{1, 1, 1, 0});
  tex->mipmaps = false;
  std::uint8_t* dst = tex->data();
  for (Piece& p : pieces) {
    SDL_Surface* s = p.surface;
    SDL_LockSurface(s);
    for (int sy = 0; sy < s->h; ++sy) {
      const int row = p.top + sy;
      if (row < 0 || row >= m.lineHeight) continue;
      const int ty = m.lineHeight - 1 - row;  // the texture's row 0 is the bottom
      const auto* src = static_cast<const std::uint8_t*>(s->pixels) + sy * s->pitch;
      for (int sx = 0; sx < s->w; ++sx) {
        const int tx = p.x + sx;
        if (tx < 0 || tx >= width) continue;
        Uint32 pixel = 0;
        // Copying the bytes avoids an unaligned read and handles surfaces with fewer than four
        // bytes per pixel.
        std::memcpy(&pixel, src + sx * s->format->BytesPerPixel, std::min<int>(4, s->format->BytesPerPixel));
        Uint8 r, g, b, a;
        SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
        std::uint8_t& alpha = dst[(static_cast<std::size_t>(ty) * width + tx) * 4 + 3];
        // Where neighbouring pieces overlap, the stronger coverage wins, so a later piece's
        // transparent margin cannot erase an earlier glyph.
        alpha = std::max(alpha, a);
      }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
  }
  tex->MarkChanged();
  return tex;
}

}  // namespace eng
