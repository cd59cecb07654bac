// The window as a user sees it, at the design font and at every size the
// font panel's dialog offers (bold, the widest style): in every panel a tool
// shows, no label is cut off (by its own size or its panel's edge), no label
// overlaps another component, nothing shown over a panel covers its labels,
// nothing runs past the window's edges, every help text fits its view in
// width, and the menu bar keeps every menu in sight.
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QtMath>
#include <QTest>
#include <QToolButton>

#include "app/feature_of.h"
#include "app/font_panel.h"
#include "app/help_panel.h"
#include "input/ui/keyboard_ui.h"
#include "form_fixture.h"

using namespace vokabo;

namespace {

bool isPanel(const QWidget* w) {
    return w->metaObject() == &QFrame::staticMetaObject ||
           w->metaObject() == &QWidget::staticMetaObject;
}

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// Faults of one container's visible children, and of its panels' in turn.
void checkContainer(QWidget* parent, QStringList& faults) {
    QList<QWidget*> shown;
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !w->isHidden())
            shown << w;
    const QRect inside = parent->contentsRect();
    for (QWidget* w : shown) {
        // A status line shows its whole message.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isReadOnly()) {
            const int need = e->fontMetrics().horizontalAdvance(e->text()) + 8;
            if (need > e->width())
                faults << QStringLiteral("%1: message %2 px wide in %3 px")
                              .arg(nameOf(e)).arg(need).arg(e->width());
        }
        auto* l = qobject_cast<QLabel*>(w);
        if (!l || l->text().isEmpty()) continue;
        // Captions follow the window's size: none stays small.
        if (QFontInfo(l->font()).pixelSize() < QFontInfo(w->window()->font()).pixelSize())
            faults << QStringLiteral("%1: smaller than the window's font").arg(nameOf(l));
        const QFontMetrics fm(l->font());
        const int textWidth = fm.horizontalAdvance(l->text().split(QLatin1Char('\n')).first());
        if (!l->wordWrap() && textWidth > l->contentsRect().width())
            faults << QStringLiteral("%1: text %2 px wide in %3 px")
                          .arg(nameOf(l)).arg(textWidth).arg(l->contentsRect().width());
        if (fm.height() > l->height())
            faults << QStringLiteral("%1: text %2 px high in %3 px")
                          .arg(nameOf(l)).arg(fm.height()).arg(l->height());
        if (parent->parentWidget() && !inside.contains(QRect(l->pos(), QSize(std::min(textWidth, l->width()), fm.height()))))
            faults << QStringLiteral("%1: cut off by the edge of %2").arg(nameOf(l), nameOf(parent));
        for (QWidget* other : shown) {
            if (other == w || isPanel(other)) continue;
            if (auto* ol = qobject_cast<QLabel*>(other); ol && ol->text().isEmpty()) continue;
            if (qobject_cast<QLabel*>(other) && nameOf(other) < nameOf(w)) continue; // each pair once
            if (w->geometry().intersects(other->geometry()))
                faults << QStringLiteral("%1 overlaps %2").arg(nameOf(l), nameOf(other));
        }
    }
    // A box shown over a panel must not cover the panel's labels.
    for (int i = 0; i < shown.size(); ++i) {
        if (!isPanel(shown[i])) continue;
        for (int j = i + 1; j < shown.size(); ++j) {
            if (isPanel(shown[j])) continue;
            for (auto* l : shown[i]->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                if (l->isHidden() || l->text().isEmpty()) continue;
                const QRect r(shown[i]->mapTo(parent, l->pos()), l->size());
                if (r.intersects(shown[j]->geometry()))
                    faults << QStringLiteral("%1 covers %2").arg(nameOf(shown[j]), nameOf(l));
            }
        }
    }
    for (QWidget* w : shown)
        if (isPanel(w)) checkContainer(w, faults);
}

QStringList faultsOf(FormFixture& f) {
    QCoreApplication::sendPostedEvents(); // as the user sees it: laid out
    QStringList faults;
    QWidget* client = f.form->client();
    checkContainer(client, faults);
    // Nothing shown runs past the window's edges (a panel's top border may
    // hide under the menu bar).
    const QRect window = client->rect().adjusted(0, -3, 0, 0);
    for (QObject* o : client->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !w->isHidden() &&
                                                 !window.contains(w->geometry()))
            faults << QStringLiteral("%1 (%2,%3 %4x%5) runs past the window's edge (%6x%7)")
                          .arg(nameOf(w)).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                          .arg(client->width()).arg(client->height());
    QMenuBar* bar = f.form->menuBar();
    for (auto* b : bar->findChildren<QToolButton*>())
        if (b->isVisible()) faults << QStringLiteral("the menu bar hides menus behind »");
    return faults;
}

// Hides the panels a scene opened; the window's own (the result panel) stay.
void hidePanels(FormFixture& f) {
    for (QObject* o : f.form->client()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && isPanel(w) && w->objectName() != QLatin1String("PanelAlt1"))
            w->hide();
}

// Each scene opens what a user opens; the check runs on what is then shown.
struct Scene {
    const char* name;
    std::function<void(FormFixture&)> open;
};

// Every help text is shown whole in width: the view never breaks a line, so a
// line wider than the view would have to be read by scrolling sideways.
QStringList helpFaults(FormFixture& f) {
    QStringList faults;
    auto* memo = f.get<QPlainTextEdit>("MemoBruks1");
    for (const HelpText& h : kHelpTexts) {
        f.trigger(QString::fromLatin1(h.item));
        for (const QString& fault : faultsOf(f)) faults << QStringLiteral("%1: %2").arg(h.file, fault);
        const int room = memo->viewport()->width() - 2 * qCeil(memo->document()->documentMargin()) -
                         memo->cursorWidth();
        const QFontMetrics fm(memo->font());
        int n = 0;
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n'))) {
            ++n;
            if (fm.horizontalAdvance(line) > room)
                faults << QStringLiteral("%1 line %2: %3 px wide in a view of %4 px")
                              .arg(h.file).arg(n).arg(fm.horizontalAdvance(line)).arg(room);
        }
    }
    f.get("PanelBruks")->hide();
    return faults;
}

const Scene kScenes[] = {
    {"idle window", [](FormFixture&) {}},
    {"font panel", [](FormFixture& f) { f.trigger("Font1"); }},
    {"insertion", [](FormFixture& f) {
         f.trigger("Insortering1");
         f.get<QLineEdit>("EditPSam1")->setText("lista.txt");
         f.get<QLineEdit>("EditPSam3")->setText("lex/ny");
     }},
    {"reversal and its folder prompt", [](FormFixture& f) {
         f.trigger("Lexomv1");
         f.get<QLineEdit>("EditPSam1")->setText("lex/sven");
     }},
    {"lexicon to list", [](FormFixture& f) { f.trigger("LexList1"); }},
    {"list reversal", [](FormFixture& f) { f.trigger("Listomv1"); }},
    {"separator message", [](FormFixture& f) {
         std::filesystem::create_directories(f.path("lex/ny"));
         f.trigger("Insortering1");
         f.get<QLineEdit>("EditPSam1")->setText("lista.txt");
         f.get<QLineEdit>("EditPSam3")->setText(QString::fromStdString(f.path("lex/ny").string()));
         f.get<QLineEdit>("EditPSam4")->setText(" // ");
         f.click("ButtonPSam4");
     }},
    {"after a reversal", [](FormFixture& f) {
         std::filesystem::create_directories(f.path("lex/omv"));
         f.trigger("Lexomv1");
         f.get<QLineEdit>("EditPSam1")->setText(QString::fromStdString(f.path("lex/sven").string()));
         f.get<QLineEdit>("EditPSam3")->setText(QString::fromStdString(f.path("lex/omv").string()));
         f.click("ButtonPSam4");
     }},
    {"list merge warning", [](FormFixture& f) {
         f.trigger("SamList1");
         f.click("ButtonPSamList4");
     }},
    {"text check", [](FormFixture& f) { f.trigger("Textkontroll1"); }},
    {"lexicon 1 choice", [](FormFixture& f) { f.trigger("Lex1Val"); }},
    {"lexicon 2 choice", [](FormFixture& f) { f.trigger("Lex2Val"); }},
    {"HTML reader", [](FormFixture& f) {
         if (f.get("IpHtmlPanel1")->isHidden()) f.trigger("HTML1");
     }},
    {"browser count question", [](FormFixture& f) {
         f.typeText("x"); // the last tool's message goes, as at start
         f.get("PanelBrN")->show();
     }},
    {"keyboard choices", [](FormFixture& f) {
         f.trigger("Enbytesbord1");
         f.trigger("Tvabytesbord1");
     }},
    // Last: the block list at the window's edge is no panel and stays open.
    {"Unicode board with its block list", [](FormFixture& f) {
         featureOf<KeyboardUi>(*f.form).chooseKeyboard(190);
     }},
};

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void nothingClipsOrOverlaps_data();
    void nothingClipsOrOverlaps();
    void reversalMessageGoesWithTheNextChange();
};

void LayoutTest::nothingClipsOrOverlaps_data() {
    QTest::addColumn<int>("size"); // 0: the design font
    QTest::newRow("design font") << 0;
    for (int size : QFontDatabase::standardSizes())
        QTest::newRow(qPrintable(QStringLiteral("%1 pt bold").arg(size))) << size;
}

void LayoutTest::nothingClipsOrOverlaps() {
    QFETCH(int, size);
    FormFixture f;
    if (size > 0) {
        FontPanel& p = f.form->fontPanel();
        p.EditPF(2)->setText(QString::number(size));
        p.EditPF(4)->setText(QStringLiteral("fsBold"));
        f.click("ButtonPF2");
    }
    QStringList faults = helpFaults(f);
    for (const Scene& s : kScenes) {
        hidePanels(f);
        s.open(f);
        for (const QString& fault : faultsOf(f)) faults << QStringLiteral("%1: %2").arg(s.name, fault);
        for (const QString& e : f.dialogs.errors) faults << QStringLiteral("%1: error box %2").arg(s.name, e);
        f.dialogs.errors.clear();
    }
    for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

void LayoutTest::reversalMessageGoesWithTheNextChange() {
    FormFixture f;
    kScenes[7].open(f);
    QVERIFY(f.shown("Edit5"));
    // What the last pair did: a new headword, or one more translation of one.
    const QString said = f.get<QLineEdit>("Edit5")->text();
    QVERIFY2(said.startsWith(QStringLiteral("Nytt uppslagsord")) ||
                 said.startsWith(QStringLiteral("Uppslagsordet fanns")),
             qPrintable(said));
    f.typeText("x");
    QVERIFY(!f.shown("Edit5"));
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
