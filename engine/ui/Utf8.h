#pragma once
// UTF-8 to code points and back. Malformed bytes read as U+FFFD, never as a crash.
#include <string>
#include <string_view>

namespace eng::utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codepoints);
void Append(std::string& out, char32_t codepoint);
// Scripts written without spaces (Chinese, Japanese, Korean, full-width forms): a line may
// break before or after any of these.
bool IsWide(char32_t codepoint);

}  // namespace eng::utf8
