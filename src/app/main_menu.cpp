// The main menu and the Output box's pop-up menu. Every item carries its
// handler's component name as objectName, so features connect to it by name.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "app/tform1.h"

namespace vokabo {

namespace {

// One row of a menu table. The name must be plain ASCII, since it is read as Latin-1 and becomes
// the action's objectName. The caption is read as UTF-8, so it may hold å, ä and ö. A row that
// leaves out the third value starts enabled.
struct Item {
    const char* name;
    const char* caption;
    bool enabled = true;
};

// A top-level menu and its rows. The initializer_list does not own its rows: their array lives
// only as long as the table it was written in, here the local array of buildMainMenu(). A MenuDef
// copied out of that function would point at rows that are gone.
struct MenuDef {
    const char* name;
    const char* caption;
    std::initializer_list<Item> items;
};

} // namespace

// Builds the whole bar from one table, in the table's order, so a new item needs only a new row.
// Names must stay unique across all menus and the pop-up, or a search by name could find the wrong
// action. Call it once: addMenu() appends, so a second call would put each menu in the bar again
// under the same names.
void TForm1::buildMainMenu() {
    const MenuDef menus[] = {
        {"Arkiv1",
         "Arkiv",
         {{"Nytt1", "Nytt"},
          {"GetUtfil1", "Hämta UTF8- Utfil"},
          {"GetANSI1", "Hämta ANSI- Utfil"},
          {"GetFilt1", "Hämta filtrerad Utfil", false},
          {"Hack1", "Visa Hackerbild"},
          {"Spara1", "Spara Utfil  Ctrl-S", false},
          {"SaveUtfil1", "Spara UTF8-Utfil som"},
          {"SaveOfUtfil1", "Spara ANSI-Utfil som"},
          {"Saveutf8", "Spara HTML-Unicode som UTF-8", false},
          {"PrintUtfil1", "Skriv ut Utfil", false},
          {"SaveTrans1", "Spara översättning", false},
          {"Exit1", "Exit"}}},
        {"Redigera1",
         "Redigera",
         {{"Cut1", "Klipp ut"},
          {"Copy1", "Kopiera"},
          {"Paste1", "Klistra in"},
          {"SelectAll1", "Markera allt"},
          {"Find2", "Sök i Utfilruta"},
          {"Byt1", "Byt ut i Utfilruta", false}}},
        {"Lexikonval1",
         "Lexikonval",
         {{"Lex1Val", "Lexikon1"}, {"Lex2Val", "Lexikon2"}, {"Lex2off", "Stäng Lexikon2"}}},
        {"Options1",
         "Options",
         {{"WordWrap1", "Öppna WordWrap"},
          {"abortradslut1", "Ta bort Radslut", false},
          {"addradslut1", "Lägg in Radslut", false},
          {"Font1", "Font"},
          {"Bildbort1", "Dölj bild", false},
          {"CmdLinje1", "CommandLine"}}},
        {"Lexikonhant1",
         "Lexikonhant",
         {{"Lexomv1", "Lexikonomvändning"},
          {"LexList1", "Lexikon till lista"},
          {"Listomv1", "Listomvändning"},
          {"Insortering1", "Insortering"},
          {"Textkontroll1", "Textkontroll"},
          {"Rknaord1", "Räkna ord i Lexikon1"},
          {"InsortStav1", "Insortering i stavningsordlista", false},
          {"SamList1", "Listsammanläggning"}}},
        {"Bruksanv1",
         "Bruksanv",
         {{"Bruks1", "Bruksanvisning"},
          {"Lexhant1", "Lexikonhantering"},
          {"HProg1", "Hjälpprogram"},
          {"Internet1", "Internet"},
          {"Ordlist1", "Ordlista"},
          {"FrasMod1", "Om Frasmod"},
          {"Tbordbruk1", "Tangentbord"},
          {"ByToHexbruk1", "ByToHex"},
          {"Proganv1", "Programändringar"},
          {"Kines1", "Kinesiska"},
          {"Stav1", "Stavning"},
          {"Speech1", "Spelled speech"}}},
        {"Musskrift", "Musskrift", {{"MenuItem8", "Musskrift"}}},
        {"Tangentbord1",
         "Tangentbord",
         {{"Svenskt1", "Svenskt"},
          {"Enbytesbord1", "Enbytesbord"},
          {"Tvabytesbord1", "Tvåbytesbord"},
          {"Kodomv1", "Stäng kodomvandling", false}}},
        {"Spelled", "Spelled speech", {{"Spsp1", "Spelled speech"}, {"LaraLasa1", "Lära Läsa"}}},
        {"Internet", "Internet", {{"HTML1", "HTML-läsare"}, {"Browse1", "Browse"}}},
        {"Tecken",
         "Teck/Stav",
         {{"Stavning1", "Öppna stavning"},
          {"Stavning2", "Sök stavfel"},
          {"Pre1", "Öppna förslag"}}},
        {"Oversatt1", "Översätt", {{"Translate1", "Översätt"}}},
        {"ByToHex1",
         "ByToHex",
         {{"ByToHex2", "ByToHex"},
          {"HexToBy2", "HexToBy"},
          {"Klippblock1", "Kopiera block"},
          {"Klistrablock1", "Klistra block"},
          {"FilMix", "FilMix"}}},
    };
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Menus keep the desktop's font, not the window's fixed-pitch text font:
    // every property set, so that the window's fixed pitch is not taken
    // either (the same font as the desktop's, whose face is found once).
    QFont desktop = QApplication::font();
    desktop.setResolveMask(QFont::AllPropertiesResolved);
    bar->setFont(desktop);
    for (const MenuDef& m : menus) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(m.caption));
        // The suffix keeps the menu apart from its own action: "Arkiv1" gives a QMenu named
        // "Arkiv1Menu" and a top-level action named "Arkiv1".
        menu->setObjectName(QString::fromLatin1(m.name) + QStringLiteral("Menu"));
        // The top-level item itself, for features that react to opening it.
        menu->menuAction()->setObjectName(QString::fromLatin1(m.name));
        for (const Item& it : m.items) {
            // The menu owns the action. A key named in a caption, as in "Spara Utfil  Ctrl-S", is
            // only text; no shortcut is set here.
            QAction* a = menu->addAction(QString::fromUtf8(it.caption));
            a->setObjectName(QString::fromLatin1(it.name));
            // A row with false, such as "GetFilt1", is shown greyed out and cannot be triggered
            // until it is enabled.
            a->setEnabled(it.enabled);
        }
    }
}

// Builds the pop-up from the same kind of rows, but the loop does not read `enabled`, so a false
// in this table would have no effect. synEdit2_ must exist before the call. The names MenuItem2 to
// MenuItem7 leave MenuItem8 to the main menu's "Musskrift".
void TForm1::buildPopupMenu() {
    const Item items[] = {
        {"MenuItem2", "Hämta ANSI-kodad Utfil"},
        {"MenuItem3", "Hämta UTF8-kodad Utfil"},
        {"MenuItem4", "Spara UTF8-kodad Utfil som"},
        {"MenuItem5", "Spara ANSI-kodad Utfil som"},
        {"MenuItem6", "Rensa"},
        {"MenuItem7", "New Item6"},
    };
    // The window owns the menu, which is built once and shown again at each request.
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    popup_->setFont(QApplication::font());
    for (const Item& it : items) {
        QAction* a = popup_->addAction(QString::fromUtf8(it.caption));
        a->setObjectName(QString::fromLatin1(it.name));
    }
    // With this policy the editor sends a signal instead of opening Qt's standard edit menu.
    synEdit2_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(synEdit2_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popup_->popup(synEdit2_->mapToGlobal(p)); });
}

} // namespace vokabo
