/*
 * Builds the web panel through the form and four hidden text boxes directly on its client area,
 * all in the constructor. The class keeps no pointers to them.
 */
#include "app/hidden_panels.h"

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/components.h"
#include "app/tform1.h"

namespace vokabo {

namespace {

template <class W> W* hiddenBox(TForm1& f, const char* name, const QRect& g) {
    auto* w = makeComponent<W>(f.client(), QString::fromLatin1(name), g);
    // Qt shows a child together with its parent unless it was hidden explicitly, so without this
    // the empty box would appear in the window.
    w->hide();
    return w;
}

} // namespace

PendingPanels::PendingPanels(TForm1& f) {
    struct P {
        const char* name;
        QRect g;
    };
    // Panels: the web panel.
    const P panels[] = {
        {"PanelURL", {600, 2, 300, 90}},
    };
    for (const P& p : panels)
        f.addPanel(QString::fromLatin1(p.name), p.g);

    const P memos[] = {
        {"MemoHProg", {2, 100, 650, 400}}, {"Memo8", {8, 4, 150, 90}},
    };
    for (const P& p : memos)
        hiddenBox<QPlainTextEdit>(f, p.name, p.g);

    const P edits[] = {
        {"EditProv", {600, 2, 120, 24}},
        {"EditProv2", {600, 28, 120, 24}},
    };
    for (const P& p : edits)
        hiddenBox<QLineEdit>(f, p.name, p.g);
}

} // namespace vokabo
