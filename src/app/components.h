// Making a component of the window: a child widget with its name, place and
// start text, as every panel builds its boxes, labels and buttons.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace vokabo {

template <class W>
W* makeComponent(QWidget* parent, const QString& name, const QRect& geometry,
                 const QString& text = {}) {
    auto* w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    if constexpr (requires { w->setText(text); }) {
        if (!text.isEmpty()) w->setText(text);
    }
    return w;
}

} // namespace vokabo
