/*
 * Supplies the Swedish introduction to the program as a list with one string for each line of
 * text.
 */
#include "app/welcome_text.h"

namespace vokabo {

// Builds a new list on each call, so a caller may change its own without affecting the next.
QStringList welcomeText() {
    // An empty string makes a blank line. The lines are broken by hand, so a longer sentence has
    // to be split over two entries. Mind the commas: without one, the compiler joins two
    // neighbouring literals into a single line and gives no error.
    static const char* const lines[] = {
        "Överföring av texter från den tidigare versionen av Vokabo går till som förut:",
        "äldre filer hämtas med \"Hämta ANSI- Utfil\", nyare med \"Hämta UTF8- Utfil\".",
        "******************************************************************************",
        "Utfilruta",
        "Denna text försvinner när du börjar skriva eller när du väljer \"Rensa\" i",
        "menyn som öppnas med höger musknapp i Utfilrutan.",
        "",
        "Så slår du upp ett ord medan du skriver:",
        "Skriv två kommatecken i rad och sedan ordet, till exempel ,,hus",
        "För varje bokstav du skriver slås ordet upp i Lexikon1 och de första",
        "översättningarna visas i de tre Utordrutorna uppe till vänster.",
        "Skriv siffran 1, 2 eller 3 direkt efter ordet så byts kommatecknen och",
        "ordet ut mot översättningen i ruta 1, 2 eller 3.",
        "Siffran 4 visar fler alternativ när det finns fler än tre.",
        "Du kan också klicka på en Utordruta för att välja den översättningen.",
        "",
        "Så slår du upp ett ord i en text du har hämtat:",
        "Markera ordet med musen eller med Skift och piltangenterna. Ordet slås",
        "då upp i Lexikon2 och översättningarna visas i Utordrutorna.",
        "",
        "Lexikon väljer du i menyn \"Lexikonval\" eller genom att klicka på",
        "raderna Lex1: och Lex2: ovanför Utfilrutan.",
        "Texten i Utfilrutan sparar du under \"Arkiv\", i UTF8- eller ANSI-kodning.",
        "När du stänger programmet får du frågan om ändringarna ska sparas.",
        "",
        "Mer hjälp finns i menyn \"Bruksanv\".",
        "",
        "Lycka till!",
    };
    QStringList out;
    // The literals hold letters such as å, ä and ö as UTF-8 bytes and must be decoded as that. The
    // array order is the order of the lines.
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

} // namespace vokabo
