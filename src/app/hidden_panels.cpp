#include "app/hidden_panels.h"

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "app/components.h"
#include "app/tform1.h"

namespace vokabo {

namespace {

template <class W> W* hiddenBox(TForm1& f, const char* name, const QRect& g) {
    auto* w = makeComponent<W>(f.client(), QString::fromLatin1(name), g);
    w->hide();
    return w;
}

} // namespace

PendingPanels::PendingPanels(TForm1& f) : f_(f) {
    struct P {
        const char* name;
        QRect g;
    };
    // Panels: the HTML reader and browser, the warning.
    const P panels[] = {
        {"PanelVarning", {0, 0, 772, 114}},
        {"PanelBrN", {240, 2, 400, 80}},        {"PanelBrows2", {240, 2, 400, 80}},
        {"PanelURL", {600, 2, 300, 90}},        {"IpHtmlPanel1", {0, 450, 945, 1}},
    };
    for (const P& p : panels)
        f.addPanel(QString::fromLatin1(p.name), p.g);

    const P memos[] = {
        {"MemoHProg", {2, 100, 650, 400}}, {"Memo8", {8, 4, 150, 90}},
    };
    for (const P& p : memos)
        hiddenBox<QPlainTextEdit>(f, p.name, p.g);
    htmlViewer_ = f.component<QFrame>(QStringLiteral("IpHtmlPanel1"));
    transient_[0] = f.component<QFrame>(QStringLiteral("PanelVarning"));
    transient_[1] = f.component<QFrame>(QStringLiteral("PanelBrows2"));

    const P lists[] = {
        {"MemoStav", {8, 4, 150, 90}},
        {"MemoPre", {8, 4, 150, 90}},
        {"ListBoxWebLista", {0, 0, 500, 97}},
    };
    for (const P& p : lists)
        hiddenBox<QListWidget>(f, p.name, p.g);

    const P edits[] = {
        {"EditStav", {0, 120, 100, 8}},
        {"EditProv", {600, 2, 120, 24}},
        {"EditProv2", {600, 28, 120, 24}},
        {"EditUppdat", {0, 565, 945, 4}},
    };
    for (const P& p : edits)
        hiddenBox<QLineEdit>(f, p.name, p.g);
    updateStrip_ = f.component<QLineEdit>(QStringLiteral("EditUppdat"));
    updateStrip_->setStyleSheet(QStringLiteral("background: red"));
}

void PendingPanels::startUp() {
    updateStrip_->move(updateStrip_->x(), f_.height() - 35);
}

void PendingPanels::hideTransient() {
    for (QFrame* p : transient_) p->hide();
}

int PendingPanels::reservedHeight() const {
    return htmlViewer_->height();
}

void PendingPanels::outputLaidOut(const QRect& box) {
    updateStrip_->move(updateStrip_->x(), box.y() + box.height() + 1);
    htmlViewer_->resize(box.width(), htmlViewer_->height());
}

} // namespace vokabo
