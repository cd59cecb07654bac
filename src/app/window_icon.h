#pragma once

#include <QIcon>

namespace vokabo {

// The program's icon at the sizes a desktop shows beside a window (16 to 64
// pixels), from the pictures the build draws from desktop/vokabo.svg.
QIcon windowIcon();

} // namespace vokabo
