/*
 * Gives Qt's standard dialogs Swedish texts from two translators: a table compiled into the
 * program and the .qm catalogue in Qt's translations folder. installSwedishTranslations() first
 * builds the table translator, which copies kTexts into a hash, and then installs the catalogue on
 * top of it. A lookup that misses in the catalogue falls through to the hash, and one that misses
 * there too leaves Qt's English source text on screen. The order of the two installations
 * therefore decides which wording wins. Both translators are children of the application object
 * and are deleted with it.
 */
#include "app/swedish_qt.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vokabo {

namespace {

// Context and source must match what Qt passes to translate() character by character, with
// ampersands, dots and line breaks: "Open" and "&Open" under QFileDialog are two different rows. A
// row with a misspelt source is simply not found, and its text stays English without any warning.
struct Text {
    // The name of the class that Qt looks the text up under. The same source may stand under
    // several contexts, as "Open" does under QPlatformTheme and QFileDialog, and each needs its
    // own row.
    const char* context;
    const char* source;
    // Written as UTF-8, which the constructor of OwnSwedish decodes. Placeholders such as %1 must
    // be kept, since Qt fills them in afterwards. The ampersand marks the shortcut letter, which
    // may differ from the English one: "&Yes" becomes "&Ja".
    const char* swedish;
};

// Texts of Qt's dialogs that the catalogue, written for an older Qt, does not
// cover. The catalogue is asked first; these fill its gaps.
const Text kTexts[] = {
    // Buttons of message boxes and dialog button boxes.
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Save", "Spara"},
    {"QPlatformTheme", "Save All", "Spara alla"},
    {"QPlatformTheme", "Open", "Öppna"},
    {"QPlatformTheme", "&Yes", "&Ja"},
    {"QPlatformTheme", "Yes to &All", "Ja till &alla"},
    {"QPlatformTheme", "&No", "&Nej"},
    {"QPlatformTheme", "N&o to All", "N&ej till alla"},
    {"QPlatformTheme", "Abort", "Avbryt"},
    {"QPlatformTheme", "Retry", "Försök igen"},
    {"QPlatformTheme", "Ignore", "Ignorera"},
    {"QPlatformTheme", "Close", "Stäng"},
    {"QPlatformTheme", "Cancel", "Avbryt"},
    {"QPlatformTheme", "Discard", "Kasta"},
    {"QPlatformTheme", "Help", "Hjälp"},
    {"QPlatformTheme", "Apply", "Verkställ"},
    {"QPlatformTheme", "Reset", "Återställ"},
    {"QPlatformTheme", "Restore Defaults", "Återställ standardvärden"},
    {"QMessageBox", "Show Details...", "Visa detaljer..."},
    {"QMessageBox", "Hide Details...", "Dölj detaljer..."},
    // The file dialog.
    {"QFileDialog", "Look in:", "Leta i:"},
    {"QFileDialog", "File name:", "Filnamn:"},
    {"QFileDialog", "File &name:", "Fil&namn:"},
    {"QFileDialog", "Files of type:", "Filtyp:"},
    {"QFileDialog", "&Open", "&Öppna"},
    {"QFileDialog", "&Save", "&Spara"},
    {"QFileDialog", "&Choose", "&Välj"},
    {"QFileDialog", "Open", "Öppna"},
    {"QFileDialog", "Save As", "Spara som"},
    {"QFileDialog", "All Files (*)", "Alla filer (*)"},
    {"QFileDialog", "Directories", "Mappar"},
    {"QFileDialog", "Directory:", "Mapp:"},
    {"QFileDialog", "Back", "Bakåt"},
    {"QFileDialog", "Forward", "Framåt"},
    {"QFileDialog", "Parent Directory", "Överordnad mapp"},
    {"QFileDialog", "Create New Folder", "Skapa ny mapp"},
    {"QFileDialog", "List View", "Listvy"},
    {"QFileDialog", "Detail View", "Detaljvy"},
    {"QFileDialog", "Go back", "Gå bakåt"},
    {"QFileDialog", "Go forward", "Gå framåt"},
    {"QFileDialog", "Go to the parent directory", "Gå till överordnad mapp"},
    {"QFileDialog", "Create a New Folder", "Skapa en ny mapp"},
    {"QFileDialog", "Change to list view mode", "Byt till listvy"},
    {"QFileDialog", "Change to detail view mode", "Byt till detaljvy"},
    {"QFileDialog", "Sidebar", "Sidopanel"},
    {"QFileDialog", "List of places and bookmarks", "Platser och bokmärken"},
    {"QFileDialog", "Files", "Filer"},
    {"QFileDialog", "Recent Places", "Senaste platser"},
    {"QFileDialog", "New Folder", "Ny mapp"},
    {"QFileDialog", "&New Folder", "&Ny mapp"},
    {"QFileDialog", "&Rename", "&Byt namn"},
    {"QFileDialog", "&Delete", "&Ta bort"},
    {"QFileDialog", "Show &hidden files", "Visa &dolda filer"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
     "%1 finns redan.\nVill du ersätta den?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nFilen hittades inte.\nKontrollera att filnamnet är rätt."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nMappen hittades inte.\nKontrollera att mappnamnet är rätt."},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "\"%1\" är skrivskyddad.\nVill du ta bort den ändå?"},
    {"QFileDialog", "Are you sure you want to delete '%1'?",
     "Vill du verkligen ta bort \"%1\"?"},
    {"QFileDialog", "Could not delete directory.", "Mappen kunde inte tas bort."},
    {"QFileSystemModel", "Name", "Namn"},
    {"QFileSystemModel", "Size", "Storlek"},
    {"QFileSystemModel", "Type", "Typ"},
    {"QFileSystemModel", "Date Modified", "Ändrad"},
    {"QFileSystemModel", "Computer", "Dator"},
    {"QFileSystemModel", "My Computer", "Den här datorn"},
    {"QFileSystemModel", "Invalid filename", "Ogiltigt filnamn"},
    {"QAbstractFileIconProvider", "Folder", "Mapp"},
    {"QAbstractFileIconProvider", "Drive", "Enhet"},
    {"QAbstractFileIconProvider", "File", "Fil"},
    {"QAbstractFileIconProvider", "%1 File", "%1-fil"},
    {"QAbstractFileIconProvider", "Alias", "Alias"},
    {"QAbstractFileIconProvider", "Shortcut", "Genväg"},
    {"QAbstractFileIconProvider", "Unknown", "Okänd"},
    // The font dialog.
    {"QFontDialog", "Select Font", "Välj typsnitt"},
    {"QFontDialog", "&Font", "&Typsnitt"},
    {"QFontDialog", "Font st&yle", "Typsnitts&stil"},
    {"QFontDialog", "&Size", "St&orlek"},
    {"QFontDialog", "Effects", "Effekter"},
    {"QFontDialog", "Stri&keout", "&Genomstruken"},
    {"QFontDialog", "&Underline", "&Understruken"},
    {"QFontDialog", "Sample", "Exempel"},
    {"QFontDialog", "Wr&iting System", "Skr&ivsystem"},
    {"QFontDatabase", "Any", "Alla"},
    {"QFontDatabase", "Latin", "Latinskt"},
    {"QFontDatabase", "Greek", "Grekiskt"},
    {"QFontDatabase", "Cyrillic", "Kyrilliskt"},
    {"QFontDatabase", "Armenian", "Armeniskt"},
    {"QFontDatabase", "Hebrew", "Hebreiskt"},
    {"QFontDatabase", "Arabic", "Arabiskt"},
    {"QFontDatabase", "Syriac", "Syriskt"},
    {"QFontDatabase", "Thaana", "Thaana"},
    {"QFontDatabase", "Devanagari", "Devanagari"},
    {"QFontDatabase", "Bengali", "Bengaliskt"},
    {"QFontDatabase", "Gurmukhi", "Gurmukhi"},
    {"QFontDatabase", "Gujarati", "Gujarati"},
    {"QFontDatabase", "Oriya", "Oriya"},
    {"QFontDatabase", "Tamil", "Tamilskt"},
    {"QFontDatabase", "Telugu", "Telugu"},
    {"QFontDatabase", "Kannada", "Kannada"},
    {"QFontDatabase", "Malayalam", "Malayalam"},
    {"QFontDatabase", "Sinhala", "Singalesiskt"},
    {"QFontDatabase", "Thai", "Thailändskt"},
    {"QFontDatabase", "Lao", "Laotiskt"},
    {"QFontDatabase", "Tibetan", "Tibetanskt"},
    {"QFontDatabase", "Myanmar", "Burmesiskt"},
    {"QFontDatabase", "Georgian", "Georgiskt"},
    {"QFontDatabase", "Khmer", "Khmer"},
    {"QFontDatabase", "Simplified Chinese", "Förenklad kinesiska"},
    {"QFontDatabase", "Traditional Chinese", "Traditionell kinesiska"},
    {"QFontDatabase", "Japanese", "Japanska"},
    {"QFontDatabase", "Korean", "Koreanska"},
    {"QFontDatabase", "Vietnamese", "Vietnamesiska"},
    {"QFontDatabase", "Symbol", "Symboler"},
    {"QFontDatabase", "Ogham", "Ogham"},
    {"QFontDatabase", "Runic", "Runor"},
    {"QFontDatabase", "N'Ko", "N'Ko"},
    {"QFontDatabase", "Normal", "Normal"},
    {"QFontDatabase", "Italic", "Kursiv"},
    {"QFontDatabase", "Oblique", "Lutande"},
    {"QFontDatabase", "Bold", "Fet"},
    {"QFontDatabase", "Demi Bold", "Halvfet"},
    {"QFontDatabase", "Light", "Tunn"},
    {"QFontDatabase", "Black", "Svart"},
    {"QFontDatabase", "Thin", "Hårfin"},
    {"QFontDatabase", "Extra Light", "Extra tunn"},
    {"QFontDatabase", "Medium", "Medel"},
    {"QFontDatabase", "Extra Bold", "Extra fet"},
};

class OwnSwedish : public QTranslator {
  public:
    // Two rows with the same context and source would share a key, and insert() would keep the
    // later one. The parent owns the translator, so nobody has to delete it.
    OwnSwedish(QObject* parent) : QTranslator(parent) {
        for (const Text& t : kTexts)
            texts_.insert(key(t.context, t.source), QString::fromUtf8(t.swedish));
    }
    // No .qm data is loaded into this translator, so the base class would report it as empty
    // although the hash has texts. Qt asks this on installation and treats an empty translator as
    // a failed one.
    bool isEmpty() const override { return false; }
    // The disambiguation and the plural number are ignored, so a source has one Swedish text per
    // context however it is used.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (!context || !source) return QString();
        // An unknown key gives a null QString, which tells Qt that this translator has no text and
        // that the search should go on. An empty but non-null string would count as a translation
        // and show as a blank caption.
        return texts_.value(key(context, source));
    }

  private:
    // The zero byte keeps the two parts apart: without it ("ab", "c") and ("a", "bc") would both
    // become "abc". C strings cannot contain a zero themselves, so the key is unambiguous. The
    // constructor and translate() must both build their keys here.
    static QByteArray key(const char* context, const char* source) {
        return QByteArray(context) + '\0' + source;
    }
    QHash<QByteArray, QString> texts_;
};

} // namespace

bool installSwedishTranslations(QCoreApplication& app) {
    // Reaches QLocale objects that are default-constructed from now on; those made earlier keep
    // the locale they got, so this belongs early in start-up.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    // The translator installed last is asked first: Qt's catalogue, then ours.
    app.installTranslator(new OwnSwedish(&app));
    auto* qt = new QTranslator(&app);
    // The file name is put together from "qt", "_" and the locale's names, the most specific
    // first, so a qt_sv_SE.qm would be taken before qt_sv.qm.
    if (!qt->load(QLocale(QLocale::Swedish, QLocale::Sweden), QStringLiteral("qt"),
                  QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // It has not been installed yet, so it can be deleted directly; otherwise it would linger
        // as an unused child of the application.
        delete qt;
        return false;
    }
    app.installTranslator(qt);
    return true;
}

} // namespace vokabo
