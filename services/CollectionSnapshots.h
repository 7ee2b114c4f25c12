#pragma once
// The snapshot files of finished nails: where they lie ("Resources/SnapShot" in the game's media
// folder), which files count (a name containing "snap"), reading one safely into a picture, and
// copying one into the player's pictures folder. Nothing here trusts what lies in the folder:
// an empty, huge, damaged or foreign file gives an error text, never a crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Texture;
}

namespace snapshots {

inline constexpr const char* kFolder = "Resources/SnapShot";
inline constexpr const char* kNameMark = "snap";
// Larger files are not read at all; larger pictures are not decoded.
inline constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;
inline constexpr int kMaxSide = 4096;
// The collection keeps pictures no larger than this on their longer side.
inline constexpr int kThumbnailSide = 256;

// A decoded picture (row 0 at the bottom), or why there is none.
struct Decoded {
  std::shared_ptr<eng::Texture> image;
  std::string error;
  explicit operator bool() const { return image != nullptr; }
};

// Decodes PNG bytes. Errors: empty, too large, not a PNG, picture too large, damaged.
Decoded DecodePng(std::span<const std::uint8_t> bytes);
// Reads and decodes one file; a file over kMaxFileBytes is refused before it is read.
Decoded ReadFile(const std::filesystem::path& file);
// A copy at most `maxSide` pixels on its longer side (averaged down); the same picture when it
// already fits.
std::shared_ptr<eng::Texture> Thumbnail(const std::shared_ptr<eng::Texture>& image, int maxSide = kThumbnailSide);

// The snapshot folder under the media folder; empty when there is no media folder.
std::filesystem::path FolderIn(const std::filesystem::path& mediaFolder);
// The snapshot folder of the current run (its data folder is the media folder).
std::filesystem::path CurrentFolder();
// Regular files of `folder` whose name contains "snap", sorted by name. A missing folder has
// none; a folder that cannot be read is logged and has none.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);
// True for a bare file name (no folder parts, not "." or ".."), as the collection's entries hold.
bool IsPlainFileName(std::string_view name);
// The next free "snap_NNNN.png" in the folder.
std::string NextFileName(const std::filesystem::path& folder);

// The player's pictures folder: $XDG_PICTURES_DIR, else the XDG user-dirs setting, else
// ~/Pictures. Empty when none can be told.
std::filesystem::path PicturesFolder();
// Copies `file` into `pictures` (created when missing), keeping its name; an existing copy of
// the same name is replaced. False with `error` set when it could not be done.
bool CopyToPictures(const std::filesystem::path& file, const std::filesystem::path& pictures, std::string& error);

}  // namespace snapshots
