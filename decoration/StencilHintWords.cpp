#include "decoration/StencilHintWords.h"

#include "decoration/StencilBrushPainter.h"
#include "engine/core/GameObject.h"

void StencilHintWords::OnEnable() {
  // The painter marks its stroke done before the peel's hint comes up.
  const bool peel = painter && painter->_stencilDone;
  Show(strokeWords, !peel);
  Show(peelWords, peel);
}

void StencilHintWords::OnDisable() {
  Show(strokeWords, false);
  Show(peelWords, false);
}

