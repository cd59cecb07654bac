// The window as a user sees it, at the design font and at every size the
// font panel's dialog offers (bold, the widest style): in every panel a tool
// shows, no label is cut off (by its own size or its panel's edge), no label
// overlaps another component, nothing shown over a panel covers its labels,
// nothing runs past the window's edges, every help text fits its view in
// width, and the menu bar keeps every menu in sight.
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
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
        // A cell of the mouse grid holds its glyph (a line edit keeps 2 px
        // either side of its text).
        if (w->property("gridCell").toInt() > 0) {
            auto* c = static_cast<QLineEdit*>(w);
            const QFontMetrics fm(c->font());
            const QRect ink = fm.boundingRect(c->text().trimmed());
            if (ink.width() > c->width() - 4 || fm.height() > c->height())
                faults << QStringLiteral("%1: glyph %2 (%3x%4 px) in a cell of %5x%6 px")
                              .arg(nameOf(c), c->text()).arg(ink.width()).arg(fm.height())
                              .arg(c->width()).arg(c->height());
            continue;
        }
        // A button shows its whole caption.
        if (auto* b = qobject_cast<QPushButton*>(w); b && !b->text().isEmpty()) {
            const int need = b->fontMetrics().horizontalAdvance(b->text()) + 4;
            if (need > b->width())
                faults << QStringLiteral("%1: caption %2 px wide in %3 px").arg(nameOf(b)).arg(need).arg(b->width());
        }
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
        const int high = l->wordWrap() ? l->heightForWidth(l->width()) : fm.height();
        if (high > l->height())
            faults << QStringLiteral("%1: text %2 px high in %3 px").arg(nameOf(l)).arg(high).arg(l->height());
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
    // Components that lie side by side never cover each other.
    const std::pair<const char*, const char*> apart[] = {
        {"EditStav", "Edit1"},        {"EditStav", "SynEdit2"},      {"Edit1", "SynEdit2"},
        {"VisaLex1", "SynEdit3"},     {"VisaLex1", "EditCom1"},      {"ButtonFindList", "SynEdit3"},
        {"PanelTBTang1", "SynEdit2"}, {"PanelTrans1", "SynEdit2"},   {"SynEditKinteck", "SynEdit2"},
        {"PanelBruks", "SynEdit3"},   {"PanelTrans1", "IpHtmlPanel1"}, {"PanelTrans1", "EditUppdat"},
        {"PanelMus", "SynEdit2"},     {"PanelMus", "PanelTBTang1"},  {"PanelMus", "VisaLex1"},
    };
    for (const auto& [a, b] : apart) {
        QWidget* wa = f.form->component(QString::fromLatin1(a));
        QWidget* wb = f.form->component(QString::fromLatin1(b));
        if (wa && wb && wa->isVisible() && wb->isVisible() && wa->geometry().intersects(wb->geometry()))
            faults << QStringLiteral("%1 covers %2").arg(QLatin1String(a), QLatin1String(b));
    }
    // The Output box keeps two lines of its text in sight.
    OutputBox* box = f.box();
    if (box->isVisible() && box->height() < 2 * box->fontMetrics().lineSpacing())
        faults << QStringLiteral("the Output box is squeezed to %1 px").arg(box->height());
    // A panel's components lie inside it.
    for (QObject* o : client->children()) {
        auto* p = qobject_cast<QWidget*>(o);
        if (!p || p->isHidden() || !isPanel(p)) continue;
        for (auto* w : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden() && !p->rect().contains(w->geometry()))
                faults << QStringLiteral("%1 is cut by the edge of %2").arg(nameOf(w), nameOf(p));
    }
    QMenuBar* bar = f.form->menuBar();
    for (auto* b : bar->findChildren<QToolButton*>())
        if (b->isVisible()) faults << QStringLiteral("the menu bar hides menus behind »");
    // The menus are written as large as the bar.
    for (auto* m : f.form->findChildren<QMenu*>())
        if (QFontInfo(m->font()).pixelSize() != QFontInfo(bar->font()).pixelSize())
            faults << QStringLiteral("the menu %1 keeps another font than the bar's").arg(m->title());
    return faults;
}

// Closes the viewers and hides the panels a scene opened; the window's own
// (the result panel) stay.
void hidePanels(FormFixture& f) {
    if (f.shown("IpHtmlPanel1")) f.trigger("HTML1");
    if (f.shown("PanelTrans1")) f.click("ButtonPTrans1");
    for (auto* d : f.form->findChildren<QDialog*>())
        if (d->isVisible()) d->reject();
    for (QObject* o : f.form->client()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && isPanel(w) && w->objectName() != QLatin1String("PanelAlt1"))
            w->hide();
    f.form->layoutOutputBox();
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
    {"browser's mirror notice", [](FormFixture& f) {
         f.typeText("x");
         f.get("MemoPB21"); // made at its first use
         f.get("PanelBrows2")->show();
     }},
    {"Hackerbild", [](FormFixture& f) {
         f.dialogs.openAnswers.push_back(QString::fromStdString(f.path("prov.txt").string()));
         f.trigger("Hack1");
     }},
    {"translation", [](FormFixture& f) { f.trigger("Translate1"); }},
    {"HTML reader with translation", [](FormFixture& f) {
         if (f.get("IpHtmlPanel1")->isHidden()) f.trigger("HTML1");
         f.trigger("Translate1");
     }},
    {"mouse grid", [](FormFixture& f) {
         f.trigger("Musskrift");
         QTest::mouseMove(f.get("EditMusT001")); // a name under the cells
     }},
    {"mouse grid during a look-up", [](FormFixture& f) {
         f.trigger("Musskrift");
         f.typeText(",,hus");
     }},
    {"mouse grid in move mode", [](FormFixture& f) {
         f.trigger("Musskrift");
         f.click("ButtonMus4");
         f.click("ButtonMus3"); // and hex display: the widest captions
     }},
    {"search and its note", [](FormFixture& f) { f.trigger("Find2"); }},
    {"ByToHex", [](FormFixture& f) {
         f.dialogs.openAnswers.push_back(QString::fromStdString(f.path("prov.txt").string()));
         f.trigger("ByToHex2");
     }},
    {"save question", [](FormFixture& f) {
         f.typeText("en längre text");
         f.trigger("Nytt1");
     }},
    {"HexToBy", [](FormFixture& f) { f.trigger("HexToBy2"); }},
    {"block copy", [](FormFixture& f) { f.trigger("Klippblock1"); }},
    {"block paste", [](FormFixture& f) { f.trigger("Klistrablock1"); }},
    {"FilMix", [](FormFixture& f) { f.trigger("FilMix"); }},
    {"word wrap view", [](FormFixture& f) { f.trigger("WordWrap1"); }},
    {"command line", [](FormFixture& f) { f.trigger("CmdLinje1"); }},
    {"spelled speech", [](FormFixture& f) { f.trigger("Spsp1"); }},
    {"prediction", [](FormFixture& f) { f.trigger("Pre1"); }},
    {"spelling strip", [](FormFixture& f) { f.trigger("Stavning1"); }},
    {"lexicon view", [](FormFixture& f) {
         f.typeText(",,hus");
         f.click("VisaLex1");
     }},
    {"keyboard choices", [](FormFixture& f) {
         f.trigger("Enbytesbord1");
         f.trigger("Tvabytesbord1");
     }},
    {"mouse grid over a board", [](FormFixture& f) {
         featureOf<KeyboardUi>(*f.form).chooseKeyboard(110);
         f.trigger("Musskrift");
     }},
    // Last: the block list at the window's edge is no panel and stays open.
    {"Unicode board with its block list", [](FormFixture& f) {
         featureOf<KeyboardUi>(*f.form).chooseKeyboard(190);
     }},
};

// Spelling and prediction lists, and small tables of the two-byte boards: a group of
// Chinese characters with its page list, and one of Hangul.
void writeTables(const std::filesystem::path& dir) {
    std::ofstream(dir / "lex" / "stavlista.txt") << "hus\nbok\n";
    std::ofstream(dir / "lex" / "prelista.txt") << "hus\nbok\n";
    std::ofstream(dir / "Tillb" / "musteck2100.tab") << "Tangentbordsnamn: Kinesiska\n"
                                                        ",192 xx一 一丁\n"
                                                        ",193 xx不 不也\n"
                                                        ".192001 一  yī one\n"
                                                        ".192002 丁  dīng a man\n"
                                                        ".193001 不  bù not\n";
    std::ofstream(dir / "Tillb" / "musteck2200.tab") << "Tangentbordsnamn: Koreanska\n"
                                                        ",192 ko가 ga\n"
                                                        ".192001 가  ga\n";
}

// Every board of a script, as it shows when chosen; the Chinese one also
// with a group's page list and with Wubi on.
QStringList boardFaults(FormFixture& f) {
    QStringList faults;
    const std::pair<const char*, int> boards[] = {
        {"Russian phonetic", 110}, {"Russian JCUKEN", 120}, {"Greek", 130}, {"Arabic", 140},
        {"Hebrew", 150},           {"Armenian", 160},       {"Georgian", 170}, {"IPA", 180},
        {"Hangul", 2200},          {"Chinese", 2100},
    };
    auto gather = [&](const char* scene) {
        for (const QString& fault : faultsOf(f)) faults << QStringLiteral("%1 board: %2").arg(QLatin1String(scene), fault);
    };
    for (const auto& [name, nr] : boards) {
        hidePanels(f);
        featureOf<KeyboardUi>(*f.form).chooseKeyboard(nr);
        gather(name);
    }
    QTest::mouseClick(f.get("EditTBTangT002"), Qt::LeftButton);
    gather("Chinese page list");
    // Up to 24 pt the page list is wide enough for its lines.
    auto* list = f.get<QPlainTextEdit>("SynEditKinteck");
    if (QFontInfo(list->font()).pointSize() <= 24) {
        const QFontMetrics fm(list->font());
        const int room = list->viewport()->width() - 2 * qCeil(list->document()->documentMargin());
        for (const QString& line : list->toPlainText().split(QLatin1Char('\n')))
            if (fm.horizontalAdvance(line) > room)
                faults << QStringLiteral("the page list breaks \"%1\" (%2 px in %3 px)")
                              .arg(line).arg(fm.horizontalAdvance(line)).arg(room);
    }
    f.click("ButtonTBTang3");
    gather("Wubi");
    f.click("ButtonTBTang3");
    f.trigger("Svenskt1");
    return faults;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void nothingClipsOrOverlaps_data();
    void nothingClipsOrOverlaps();
    void reversalMessageGoesWithTheNextChange();
    void theOutputBoxFillsItsRoom();
};

void LayoutTest::nothingClipsOrOverlaps_data() {
    QTest::addColumn<int>("size"); // 0: the design font
    QTest::newRow("design font") << 0;
    for (int size : QFontDatabase::standardSizes())
        QTest::newRow(qPrintable(QStringLiteral("%1 pt bold").arg(size))) << size;
}

void LayoutTest::nothingClipsOrOverlaps() {
    QFETCH(int, size);
    FormFixture f({.prepare = writeTables});
    if (size > 0) {
        FontPanel& p = f.form->fontPanel();
        p.EditPF(2)->setText(QString::number(size));
        p.EditPF(4)->setText(QStringLiteral("fsBold"));
        f.click("ButtonPF2");
    }
    QStringList faults = helpFaults(f) + boardFaults(f);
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

// From the first paint on, and after the window's size changes, the Output
// box reaches down to the window's bottom edge.
void LayoutTest::theOutputBoxFillsItsRoom() {
    FormFixture f;
    auto gap = [&f] { return f.form->client()->height() - f.box()->geometry().bottom() - 1; };
    QCOMPARE(gap(), 2);
    for (const QSize& size : {QSize(1000, 700), QSize(800, 500), QSize(950, 600)}) {
        f.form->resize(size);
        QCOMPARE(gap(), size.width() < 775 ? 2 + f.form->scale.y(30) : 2);
    }
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
