// The colours of the boards and the grid: an edit box's background, a
// label's background, and the system colours the panels use.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace vokabo::colours {

inline QColor window() { return QPalette().color(QPalette::Base); }
inline QColor activeCaptionGradient() { return QColor(0xB9, 0xD1, 0xEA); }
inline QColor activeCaption() { return QColor(0x99, 0xB4, 0xD1); }
inline QColor inactiveCaption() { return QColor(0xBF, 0xCD, 0xDB); }
inline QColor buttonFace() { return QPalette().color(QPalette::Button); }

// The background of an edit box (or of a label, which then fills it).
inline void setBackground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    const QPalette::ColorRole role = w->inherits("QLineEdit") ? QPalette::Base : QPalette::Window;
    if (p.color(role) == c && (role == QPalette::Base || w->autoFillBackground())) return;
    p.setColor(role, c);
    w->setPalette(p);
    if (role == QPalette::Window) w->setAutoFillBackground(true);
}
inline QColor background(const QWidget* w) {
    return w->palette().color(w->inherits("QLineEdit") ? QPalette::Base : QPalette::Window);
}

} // namespace vokabo::colours
