// The window's components are placed in pixels for its design font. When the
// font panel gives the window another font, fitToFont lays them out again:
// every place and size grows with the font (its character width across, its
// line height down; never below the design), labels take the size of their
// text, panels stay inside the window, the window widens as far as the
// screen allows, and the menu bar's font is fitted to the window's width.
#pragma once

#include <QRect>
#include <functional>

class QFont;
class QWidget;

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

// Places a component where the program computed it (a panel fitted to its
// text or to the window), keeping its design geometry for the next fit.
void placeFitted(QWidget* w, const QRect& r, const WindowScale& s);

// A panel that reaches past its parent's right edge moves left; one still
// too wide or too high ends at the edge, and so do its text boxes there (a
// panel that would lose half its size stays as it is).
void fitPanelInside(QWidget* panel, const WindowScale& s);
// Fits the panel into its parent each time it is shown.
void keepInsideParent(QWidget* panel);

// Lays the window out for its current font; form.scale holds the result.
void fitToFont(TForm1& form);
// Keeps the components inside a window narrower than they were placed for:
// panels fit into it, text boxes end at its right edge, others move left.
void keepInsideWindow(TForm1& form);

// Places a component made after the window was laid out, from its design
// geometry, at the window's current scale (nothing to do at the design font);
// one of the window's own area is then kept inside it as keepInsideWindow
// last kept the others.
void placeAtScale(TForm1& form, QWidget* component);
// The same for every component made inside a container that is in place.
void placeChildrenAtScale(TForm1& form, QWidget* container);

// Runs `build`, which makes the components inside a container that is in
// place, in the window's design font, as the window's start would have made
// them, and then places each of them at the window's current scale.
void buildAtScale(TForm1& form, QWidget* container, const std::function<void()>& build);

// The largest point size the window's own captions take. Above it only the
// text boxes grow: the window could not be laid out on a 1280-pixel screen.
constexpr int kMaxWindowPointSize = 16;

} // namespace vokabo
