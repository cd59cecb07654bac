// The window's components are placed in pixels for its design font. When the
// font panel gives the window another font, fitToFont lays them out again:
// every place and size grows with the font (its character width across, its
// line height down; never below the design), labels take the size of their
// text, panels stay inside the window, the window widens as far as the
// screen allows, and the menu bar's font is fitted to the window's width.
#pragma once

#include <QRect>

class QFont;

namespace vokabo {

class TForm1;

// Design pixels to window pixels at the current font.
struct WindowScale {
    double sx = 1, sy = 1;
    int x(int design) const { return qRound(design * sx); }
    int y(int design) const { return qRound(design * sy); }
    QRect rect(const QRect& design) const;
    QRect unscaled(const QRect& placed) const;
};

// The scale of a font against the design font.
WindowScale scaleFor(const QFont& design, const QFont& font);

// Lays the window out for its current font; form.scale holds the result.
void fitToFont(TForm1& form);

// The largest point size the window's own captions take. Above it only the
// text boxes grow: the window could not be laid out on a 1280-pixel screen.
constexpr int kMaxWindowPointSize = 16;

} // namespace vokabo
