#include "app/hidden_panels.h"

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <vector>

#include "app/components.h"
#include "app/font_fit.h"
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

// Nothing uses these yet: they are made only when one is asked for by name,
// placed at the window's scale then.
PendingPanels::PendingPanels(TForm1& f) {
    f.buildWhenAsked([&f] { build(f); });
}

void PendingPanels::build(TForm1& f) {
    struct P {
        const char* name;
        QRect g;
    };
    std::vector<QWidget*> made;
    // Panels: the web panel.
    const P panels[] = {
        {"PanelURL", {600, 2, 300, 90}},
    };
    for (const P& p : panels)
        made.push_back(f.addPanel(QString::fromLatin1(p.name), p.g));

    const P memos[] = {
        {"MemoHProg", {2, 100, 650, 400}}, {"Memo8", {8, 4, 150, 90}},
    };
    for (const P& p : memos)
        made.push_back(hiddenBox<QPlainTextEdit>(f, p.name, p.g));

    const P edits[] = {
        {"EditProv", {600, 2, 120, 24}},
        {"EditProv2", {600, 28, 120, 24}},
    };
    for (const P& p : edits)
        made.push_back(hiddenBox<QLineEdit>(f, p.name, p.g));
    for (QWidget* w : made) placeAtScale(f, w);
}

} // namespace vokabo
