#include "services/CollectionSnapshots.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"

namespace fs = std::filesystem;

namespace snapshots {

namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

// XDG_PICTURES_DIR="$HOME/Pictures" from user-dirs.dirs; empty when not set there.
fs::path FromUserDirs(const fs::path& file, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const std::string key = "XDG_PICTURES_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}

}  // namespace

Decoded DecodePng(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return {nullptr, "the file is empty"};
  if (bytes.size() > kMaxFileBytes) return {nullptr, "the file is too large"};
  if (bytes.size() < sizeof kPngSignature || std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0) {
    return {nullptr, "not a PNG picture"};
  }
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, n = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &n)) return {nullptr, "damaged PNG picture"};
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    return {nullptr, "the picture is too large (" + std::to_string(w) + "x" + std::to_string(h) + ")"};
  }
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &w, &h, &n, 4);
  if (!pixels) {
    const char* why = stbi_failure_reason();
    return {nullptr, std::string("damaged PNG picture: ") + (why ? why : "unknown error")};
  }
  auto tex = std::make_shared<eng::Texture>(w, h);
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y) std::memcpy(tex->data() + row * y, pixels + row * (h - 1 - y), row);
  stbi_image_free(pixels);
  tex->MarkChanged();
  return {tex, {}};
}

Decoded ReadFile(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec) return {nullptr, "cannot be read: " + ec.message()};
  if (size == 0) return {nullptr, "the file is empty"};
  if (size > kMaxFileBytes) return {nullptr, "the file is too large (" + std::to_string(size) + " bytes)"};
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    return {nullptr, "cannot be read"};
  }
  return DecodePng(bytes);
}

std::shared_ptr<eng::Texture> Thumbnail(const std::shared_ptr<eng::Texture>& image, int maxSide) {
  if (!image || maxSide <= 0) return image;
  const int w = image->width(), h = image->height();
  if (w <= maxSide && h <= maxSide) return image;
  const float scale = static_cast<float>(maxSide) / static_cast<float>(std::max(w, h));
  const int tw = std::max(1, static_cast<int>(w * scale + 0.5f));
  const int th = std::max(1, static_cast<int>(h * scale + 0.5f));
  auto thumb = std::make_shared<eng::Texture>(tw, th);
  const std::uint8_t* src = image->data();
  std::uint8_t* dst = thumb->data();
  // Each thumbnail pixel averages the source pixels it covers.
  for (int ty = 0; ty < th; ++ty) {
    const int y0 = ty * h / th, y1 = std::max(y0 + 1, (ty + 1) * h / th);
    for (int tx = 0; tx < tw; ++tx) {
      const int x0 = tx * w / tw, x1 = std::max(x0 + 1, (tx + 1) * w / tw);
      unsigned sum[4] = {0, 0, 0, 0};
      for (int y = y0; y < y1; ++y) {
        const std::uint8_t* p = src + (static_cast<std::size_t>(y) * w + x0) * 4;
        for (int x = x0; x < x1; ++x, p += 4) {
          for (int c = 0; c < 4; ++c) sum[c] += p[c];
        }
      }
      const unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
      std::uint8_t* out = dst + (static_cast<std::size_t>(ty) * tw + tx) * 4;
      for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>(sum[c] / count);
    }
  }
  thumb->MarkChanged();
  return thumb;
}

fs::path FolderIn(const fs::path& mediaFolder) {
  if (mediaFolder.empty()) return {};
  return mediaFolder / kFolder;
}

fs::path CurrentFolder() {
  eng::Runtime* rt = eng::Runtime::TryCurrent();
  return rt ? FolderIn(rt->settings().dataDir) : fs::path{};
}

std::vector<fs::path> List(const fs::path& folder) {
  std::vector<fs::path> files;
  if (folder.empty()) return files;
  std::error_code ec;
  if (!fs::exists(folder, ec)) return files;
  fs::directory_iterator it(folder, ec);
  if (ec) {
    eng::Debug::LogWarning("Snapshots: cannot read the folder " + folder.string() + ": " + ec.message());
    return files;
  }
  for (const fs::directory_entry& entry : it) {
    const std::string name = entry.path().filename().string();
    if (name.find(kNameMark) == std::string::npos) continue;
    if (!entry.is_regular_file(ec)) continue;
    files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::string NextFileName(const fs::path& folder) {
  int highest = 0;
  for (const fs::path& file : List(folder)) {
    int n = 0;
    if (std::sscanf(file.filename().string().c_str(), "snap_%d.png", &n) == 1) highest = std::max(highest, n);
  }
  char name[32];
  std::snprintf(name, sizeof name, "snap_%04d.png", highest + 1);
  return name;
}

fs::path PicturesFolder() {
  if (const std::string dir = EnvOr("XDG_PICTURES_DIR", ""); !dir.empty()) return dir;
  const std::string home = EnvOr("HOME", "");
  const std::string config = EnvOr("XDG_CONFIG_HOME", home.empty() ? "" : home + "/.config");
  if (!config.empty()) {
    if (fs::path p = FromUserDirs(fs::path(config) / "user-dirs.dirs", home); !p.empty()) return p;
  }
  return home.empty() ? fs::path{} : fs::path(home) / "Pictures";
}

bool CopyToPictures(const fs::path& file, const fs::path& pictures, std::string& error) {
  if (pictures.empty()) {
    error = "no pictures folder";
    return false;
  }
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    error = "no snapshot " + file.string();
    return false;
  }
  fs::create_directories(pictures, ec);
  if (ec) {
    error = "cannot make " + pictures.string() + ": " + ec.message();
    return false;
  }
  fs::copy_file(file, pictures / file.filename(), fs::copy_options::overwrite_existing, ec);
  if (ec) {
    error = "cannot copy to " + pictures.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace snapshots
