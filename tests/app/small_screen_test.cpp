// On a screen smaller than the window's design size (the offscreen screen is
// 800 x 800, as a desktop that scales its pixels may leave), the window fits
// on the screen at start and at a large font, and its Output box and its
// tall panels end inside it.
#include <QScreen>
#include <QTest>

#include "app/font_panel.h"
#include "form_fixture.h"

using namespace vokabo;

class SmallScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void theWindowFitsTheScreen_data() {
        QTest::addColumn<int>("size"); // 0: the design font
        QTest::newRow("design font") << 0;
        QTest::newRow("22 pt") << 22;
    }
    void theWindowFitsTheScreen() {
        QFETCH(int, size);
        FormFixture f;
        if (size > 0) {
            f.form->fontPanel().EditPF(2)->setText(QString::number(size));
            f.click("ButtonPF2");
        }
        const QRect screen = f.form->screen()->availableGeometry();
        QVERIFY(screen.width() < 950);
        QVERIFY2(screen.contains(f.form->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(f.form->x()).arg(f.form->y())
                                .arg(f.form->width()).arg(f.form->height())));
        QVERIFY(f.box()->geometry().bottom() < f.form->client()->height());
        // The comment box ends at the window's edge beside the result boxes, not over them.
        const QRect comments = f.get("SynEdit3")->geometry();
        QVERIFY(f.form->client()->rect().contains(comments));
        QVERIFY(!comments.intersects(f.get("PanelAlt1")->geometry()));
        // "Visa lexikon", shown by a look-up, stands inside the window beside the comment box.
        f.typeText(",,hus");
        const QRect visa = f.get("VisaLex1")->geometry();
        QVERIFY(f.shown("VisaLex1"));
        QVERIFY(f.form->client()->rect().contains(visa));
        QVERIFY(!visa.intersects(f.get("SynEdit3")->geometry()));
        // The mouse grid stands whole inside the window.
        f.trigger("Musskrift");
        QVERIFY(f.form->client()->rect().contains(f.get("PanelMus")->geometry()));
        f.click("ButtonMus1");
        f.typeText(" ");
        // The help and the hacker picture end inside the window, their text
        // boxes and the picture's "Stäng" with them, the picture's two boxes
        // side by side under its buttons.
        f.dialogs.openAnswers.push_back(QString::fromStdString(f.path("prov.txt").string()));
        for (const char* item : {"Bruks1", "Hack1"}) f.trigger(QString::fromLatin1(item));
        for (const char* name : {"PanelBruks", "MemoBruks1", "PanelHack", "MemoPH1", "MemoPH2", "ButtonPH1"}) {
            QWidget* w = f.get(QString::fromLatin1(name));
            const QRect g(w->mapTo(f.form->client(), QPoint(0, 0)), w->size());
            QVERIFY2(f.form->client()->rect().contains(g), name);
        }
        QVERIFY(f.get("MemoPH1")->geometry().right() < f.get("MemoPH2")->x());
        for (const char* button : {"ButtonPH5", "ButtonPH1"})
            QVERIFY(f.get(QString::fromLatin1(button))->geometry().bottom() < f.get("MemoPH2")->y());
    }
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
