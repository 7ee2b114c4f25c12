// The snapshot loader of the collection: any bytes in the snapshot folder decode to a picture
// within the size limits or are refused with a reason, never a crash; a decoded picture's
// thumbnail fits the collection's cell.
#include <span>

#include "FuzzInput.h"
#include "engine/render/Texture.h"
#include "services/CollectionSnapshots.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const snapshots::Decoded decoded = snapshots::DecodePng(std::span<const std::uint8_t>(data, size));
  if (!decoded) {
    FUZZ_CHECK(!decoded.error.empty());
    return 0;
  }
  FUZZ_CHECK(decoded.image->width() >= 1 && decoded.image->width() <= snapshots::kMaxSide);
  FUZZ_CHECK(decoded.image->height() >= 1 && decoded.image->height() <= snapshots::kMaxSide);
  const auto thumbnail = snapshots::Thumbnail(decoded.image);
  FUZZ_CHECK(thumbnail && thumbnail->width() <= snapshots::kThumbnailSide && thumbnail->height() <= snapshots::kThumbnailSide);
  return 0;
}
