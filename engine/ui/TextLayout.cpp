/*
 * Turns a UTF-8 text into measured lines. LayoutText decodes it, cuts it at newlines and hands
 * each paragraph to a LineBreaker, which appends finished lines to the shared result through Emit.
 * Wrapping is greedy: tokens join the current line until its measured width passes the limit.
 * Total width and height are worked out last, from the finished lines.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace eng {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Pieces a line may break after: a word with the spaces after it, or one wide character.
std::vector<std::u32string> Tokens(const std::u32string& paragraph) {
  // Joined in order, the tokens give back the paragraph: "ab cd" becomes "ab " and "cd", and
  // leading spaces form a token of their own.
  std::vector<std::u32string> tokens;
  std::u32string cur;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    const char32_t c = paragraph[i];
    const bool wide = utf8::IsWide(c);
    // A wide character also ends the word directly before it. When spaces come before it, the next
    // test makes the cut instead.
    if (wide && !cur.empty() && !IsSpace(cur.back())) {
      tokens.push_back(cur);
      cur.clear();
    }
    if (!IsSpace(c) && !cur.empty() && IsSpace(cur.back())) {
      tokens.push_back(cur);
      cur.clear();
    }
    cur.push_back(c);
    if (wide) {
      // Spaces after a wide character stay with it.
      while (i + 1 < paragraph.size() && IsSpace(paragraph[i + 1])) cur.push_back(paragraph[++i]);
      tokens.push_back(cur);
      cur.clear();
    }
  }
  if (!cur.empty()) tokens.push_back(cur);
  return tokens;
}

std::u32string TrimEnd(std::u32string s) {
  while (!s.empty() && IsSpace(s.back())) s.pop_back();
  return s;
}

class LineBreaker {
 public:
  LineBreaker(FontBackend& font, const TextLayoutSettings& s, TextLayoutResult& out) : font_(font), s_(s), out_(out) {}

  void Paragraph(const std::u32string& paragraph) {
    // Without wrapping the paragraph stays whole, trailing spaces included; wrapped lines are
    // trimmed.
    if (s_.maxWidth <= 0.0f) {
      Emit(paragraph);
      return;
    }
    std::u32string line;
    for (const std::u32string& token : Tokens(paragraph)) {
      std::u32string candidate = line + token;
      // An empty line takes its token whatever the width, and the split below deals with one that
      // is too wide. Trailing spaces don't count, so a word is not pushed down by the space after
      // it.
      if (line.empty() || Width(TrimEnd(candidate)) <= s_.maxWidth) {
        line = std::move(candidate);
      } else {
        Emit(TrimEnd(line));
        line = token;
      }
      if (Width(TrimEnd(line)) > s_.maxWidth) line = SplitLongWord(line);
    }
    // Runs for an empty paragraph too, so "a\n\nb" gives three lines and the blank one keeps its
    // height.
    Emit(TrimEnd(line));
  }

 private:
  float Width(const std::u32string& s) {
    return s.empty() ? 0.0f : font_.MeasureWidth(utf8::Encode(s), s_.pixelSize, s_.style);
  }

  // Emits as much of a too-wide line as fits, character by character; answers the rest.
  std::u32string SplitLongWord(std::u32string line) {
    while (line.size() > 1 && Width(TrimEnd(line)) > s_.maxWidth) {
      // Starts at one character even if that alone is too wide, so each round shortens the line
      // and the loop ends.
      std::size_t take = 1;
      while (take < line.size() && Width(line.substr(0, take + 1)) <= s_.maxWidth) ++take;
      Emit(line.substr(0, take));
      out_.brokeWords = true;
      line = line.substr(take);
    }
    return line;
  }

  void Emit(const std::u32string& line) {
    TextLine l;
    l.text = utf8::Encode(line);
    l.width = Width(line);
    out_.lines.push_back(std::move(l));
  }

  FontBackend& font_;
  const TextLayoutSettings& s_;
  TextLayoutResult& out_;
};

}  // namespace

float TextLayoutResult::HeightOf(std::size_t n) const {
  if (n == 0) return 0.0f;
  return static_cast<float>(metrics.lineHeight) + lineAdvance * static_cast<float>(n - 1);
}

TextLayoutResult LayoutText(FontBackend& font, std::string_view text, const TextLayoutSettings& settings) {
  TextLayoutResult out;
  out.pixelSize = std::max(1, settings.pixelSize);
  TextLayoutSettings s = settings;
  s.pixelSize = out.pixelSize;
  out.metrics = font.Metrics(s.pixelSize, s.style);
  out.lineAdvance = out.metrics.lineHeight * settings.lineSpacing;
  if (text.empty()) return out;
  LineBreaker breaker(font, s, out);
  const std::u32string all = utf8::Decode(text);
  std::u32string paragraph;
  for (char32_t c : all) {
    // Dropping the carriage return makes "\r\n" a single break.
    if (c == U'\r') continue;
    if (c == U'\n') {
      breaker.Paragraph(paragraph);
      paragraph.clear();
    } else {
      paragraph.push_back(c);
    }
  }
  breaker.Paragraph(paragraph);
  for (const auto& l : out.lines) out.width = std::max(out.width, l.width);
  out.height = out.HeightOf(out.lines.size());
  return out;
}

}  // namespace eng
