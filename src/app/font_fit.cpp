#include "app/font_fit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "app/tform1.h"

namespace vokabo {

namespace {

// Widgets whose children are components too, not parts of a compound widget.
bool isContainer(const QWidget* w) {
    const QMetaObject* m = w->metaObject();
    return m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject ||
           m == &QGroupBox::staticMetaObject;
}

const char* const kDesign = "vokaboDesignGeometry";
const char* const kPlaced = "vokaboPlacedGeometry";

// The design geometry of a component: the one remembered, unless the program
// has placed the component anew since the last fit (its place then counts,
// in the scale it was placed at).
QRect designOf(QWidget* w, const WindowScale& old) {
    const QVariant placed = w->property(kPlaced);
    const QVariant design = w->property(kDesign);
    if (design.isValid() && placed.isValid() && placed.toRect() == w->geometry())
        return design.toRect();
    return old.unscaled(w->geometry());
}

// `design` is a copy: a caller may pass the widget's own geometry, which
// setGeometry changes.
void place(QWidget* w, const QRect design, const WindowScale& s) {
    QRect r = s.rect(design);
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QSize hint = l->sizeHint();
        if (!l->wordWrap() && !l->property("fixedWidth").toBool() && !l->text().isEmpty())
            r.setWidth(hint.width());
        if (!l->wordWrap()) r.setHeight(std::max(r.height(), l->fontMetrics().height()));
    }
    w->setGeometry(r);
    w->setProperty(kDesign, design);
    w->setProperty(kPlaced, w->geometry());
}

void fitChildren(QWidget* parent, const WindowScale& old, const WindowScale& s) {
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        place(w, designOf(w, old), s);
        if (isContainer(w)) fitChildren(w, old, s);
    }
}

// The menus that drop from the bar, and the Output box's own, take the bar's font.
void fitMenus(TForm1& form) {
    const QFont f = form.menuBar()->font();
    for (QMenu* m : form.findChildren<QMenu*>())
        if (m->font() != f) m->setFont(f);
}

// The menu bar takes the window's size and weight in the desktop's face, as
// large as fits into the window's width; at worst the desktop's own font.
void fitMenuBar(TForm1& form) {
    QMenuBar* bar = form.menuBar();
    // Every property set, so that none is taken from the window's font.
    QFont desktop = QApplication::font();
    desktop.setResolveMask(QFont::AllPropertiesResolved);
    const QFont wf = form.font();
    QFont f = desktop;
    f.setBold(wf.bold());
    f.setItalic(wf.italic());
    for (double size = QFontInfo(wf).pointSizeF(); size >= desktop.pointSizeF(); size -= 0.5) {
        f.setPointSizeF(size);
        bar->setFont(f);
        if (bar->sizeHint().width() <= form.width()) return;
    }
    bar->setFont(desktop);
}

} // namespace

void placeFitted(QWidget* w, const QRect& r, const WindowScale& s) {
    if (!w->property(kDesign).isValid() || w->property(kPlaced).toRect() != w->geometry())
        w->setProperty(kDesign, s.unscaled(w->geometry()));
    w->setGeometry(r);
    w->setProperty(kPlaced, w->geometry());
}

void fitPanelInside(QWidget* panel, const WindowScale& s) {
    QWidget* parent = panel->parentWidget();
    if (!parent || parent->width() <= 0 || parent->height() <= 0) return;
    QRect g = panel->geometry();
    if (g.right() >= parent->width() && g.x() > 0) g.moveLeft(std::max(0, parent->width() - g.width()));
    const int overX = g.right() + 1 - parent->width();
    const int overY = g.bottom() + 1 - parent->height();
    // A panel that would lose half its size stays as it is.
    if (overX > 0 && g.width() - overX >= g.width() / 2) g.setWidth(g.width() - overX);
    if (overY > 0 && g.height() - overY >= g.height() / 2) g.setHeight(g.height() - overY);
    if (g == panel->geometry()) return;
    placeFitted(panel, g, s);
    const QRect inner = panel->contentsRect();
    for (auto* box : panel->findChildren<QAbstractScrollArea*>(Qt::FindDirectChildrenOnly)) {
        QRect b = box->geometry();
        if (b.right() > inner.right() && inner.right() - b.x() >= b.width() / 3) b.setRight(inner.right());
        if (b.bottom() > inner.bottom() && inner.bottom() - b.y() >= b.height() / 3) b.setBottom(inner.bottom());
        if (b != box->geometry()) placeFitted(box, b, s);
    }
}

namespace {

// Fits a panel into the window each time it is shown.
class InsideParent : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(o))
                if (auto* form = qobject_cast<TForm1*>(w->window())) fitPanelInside(w, form->scale);
        return false;
    }
};

} // namespace

void keepInsideParent(QWidget* panel) { panel->installEventFilter(new InsideParent(panel)); }

namespace {

// The client width keepInsideWindow last kept the components within.
const char* const kKeptInside = "vokaboKeptInside";

// Panels stay inside the window (fitPanelInside, also at every show); other
// components move left.
void keepInside(TForm1& form, QWidget* w, int room) {
    const WindowScale& s = form.scale;
    if (w->isWindow() || w == form.SynEdit2()) return;
    if (isContainer(w)) {
        if (!w->isHidden()) fitPanelInside(w, s); // a hidden one when it shows
    } else if (w->geometry().right() >= room && w->x() > 0) {
        // A text box ends at the edge while it keeps a third of its
        // width, so that it does not move over its neighbours at the left.
        const bool box = qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QLineEdit*>(w);
        QRect g = w->geometry();
        if (box && room - w->x() >= w->width() / 3)
            g.setRight(room - 1);
        else
            g.moveLeft(std::max(0, room - w->width()));
        placeFitted(w, g, s); // the design place stays for the next fit
    }
}

} // namespace

void placeAtScale(TForm1& form, QWidget* w) {
    if (form.scale.sx != 1 || form.scale.sy != 1) {
        place(w, w->geometry(), form.scale);
        if (isContainer(w)) fitChildren(w, WindowScale{}, form.scale);
    }
    // A component of the window's own area is kept inside it as the last
    // keepInsideWindow kept those made before.
    QWidget* client = form.client();
    if (const QVariant room = client->property(kKeptInside); room.isValid() && w->parentWidget() == client)
        keepInside(form, w, room.toInt());
}

void placeChildrenAtScale(TForm1& form, QWidget* container) {
    const WindowScale& s = form.scale;
    if (s.sx == 1 && s.sy == 1) return;
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        // A label sized to its text at the window's font: its design size is
        // that size unscaled; every other component was made at its design place.
        QRect design = w->geometry();
        if (qobject_cast<QLabel*>(w))
            design.setSize(QSize(qRound(design.width() / s.sx), qRound(design.height() / s.sy)));
        place(w, design, s);
        if (isContainer(w)) fitChildren(w, WindowScale{}, s);
    }
}

void buildAtScale(TForm1& form, QWidget* container, const std::function<void()>& build) {
    const bool scaled = form.scale.sx != 1 || form.scale.sy != 1;
    if (scaled) container->setFont(form.TextFont);
    build();
    if (!scaled) return;
    container->setFont(QFont()); // the window's font again
    for (QObject* o : container->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) placeAtScale(form, w);
}

QRect WindowScale::rect(const QRect& d) const {
    return QRect(x(d.x()), y(d.y()), x(d.x() + d.width()) - x(d.x()),
                 y(d.y() + d.height()) - y(d.y()));
}

QRect WindowScale::unscaled(const QRect& p) const {
    auto ux = [this](int v) { return qRound(v / sx); };
    auto uy = [this](int v) { return qRound(v / sy); };
    return QRect(ux(p.x()), uy(p.y()), ux(p.x() + p.width()) - ux(p.x()),
                 uy(p.y() + p.height()) - uy(p.y()));
}

WindowScale scaleFor(const QFont& design, const QFont& font) {
    // A line of the window's own captions, to weigh wide and narrow letters.
    const QString sample = QStringLiteral("Öppna filen aalt.lex i den mapp som innehåller lexikon1");
    const QFontMetricsF d(design), f(font);
    WindowScale s;
    s.sx = std::max(1.0, f.horizontalAdvance(sample) / d.horizontalAdvance(sample));
    s.sy = std::max({1.0, f.lineSpacing() / d.lineSpacing(), f.height() / d.height()});
    return s;
}

void fitToFont(TForm1& form) {
    const WindowScale old = form.scale;
    const WindowScale s = scaleFor(form.TextFont, form.font());
    QWidget* client = form.client();
    fitChildren(client, old, s);
    form.scale = s;

    // Wide enough for everything shown at the top, and as much taller as the
    // font is, as the screen allows.
    int need = form.width();
    for (QObject* o : client->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isHidden() && w != form.SynEdit2()) need = std::max(need, w->geometry().right() + 6);
    }
    if (QScreen* screen = form.screen()) {
        const QRect avail = screen->availableGeometry();
        const int frameWidth = form.frameGeometry().width() - form.width();
        const int frameHeight = form.frameGeometry().height() - form.height();
        need = std::min(need, std::max(form.width(), avail.width() - frameWidth));
        int high = form.height();
        if (s.sy > old.sy && !form.isMaximized() && !form.isFullScreen())
            high = std::max(high, std::min(qRound(form.height() * s.sy / old.sy), avail.height() - frameHeight));
        if (need > form.width() || high > form.height()) form.resize(std::max(need, form.width()), high);
        // A window grown past the screen's right or bottom edge moves back.
        const int over = form.frameGeometry().right() - avail.right();
        const int under = form.frameGeometry().bottom() - avail.bottom();
        if (over > 0 || under > 0)
            form.move(over > 0 ? std::max(avail.left(), form.x() - over) : form.x(),
                      under > 0 ? std::max(avail.top(), form.y() - under) : form.y());
    }

    fitMenuBar(form);
    fitMenus(form);
    // The menu bar and the client area take the new size now, not later.
    if (form.layout()) form.layout()->activate();

    keepInsideWindow(form);
    form.layoutOutputBox();
}

void keepInsideWindow(TForm1& form) {
    QWidget* client = form.client();
    const int room = client->width() > 0 ? client->width() : form.width();
    client->setProperty(kKeptInside, room);
    for (QObject* o : client->children())
        if (auto* w = qobject_cast<QWidget*>(o)) keepInside(form, w, room);
}

} // namespace vokabo
