/*
 * Writes, recognises and removes a user's menu entry for the program. One template, entryText,
 * serves both writing and recognising: an entry counts as a build tree's when rebuilding it from
 * its own Exec command gives the same bytes. Writing and removing both rely on that test before
 * they replace or delete an entry, so a changed one stays. Nothing is held in memory between
 * calls; the files themselves are the state.
 */
#include "app/desktop_entry.h"

#include "textcode/files.h"

#include <algorithm>

namespace vokabo {

namespace fs = std::filesystem;

namespace {

// The mark of an entry a build-tree start wrote.
constexpr std::string_view kBuildTreeMark = "X-Vokabo-Build-Tree=true\n";

fs::path entryPath(const fs::path& userData) { return userData / "applications" / "vokabo.desktop"; }
fs::path iconPath(const fs::path& userData) {
    return userData / "icons" / "hicolor" / "scalable" / "apps" / "vokabo.svg";
}

// A program path with spaces or signs is quoted as the entry format asks:
// the quoting escapes " ` $ and \ with a backslash, and the value's own
// escaping then doubles every backslash. A percent sign is doubled.
std::string command(std::string_view exec) {
    // Both escaping layers are applied in one pass: a dollar sign gets two backslashes before it,
    // a single backslash becomes four, and /a%b becomes /a%%b without quotes.
    std::string cmd;
    bool quote = false;
    for (char c : exec) {
        if (std::string_view(" \t\"'\\$`;&|<>()*?#~=").find(c) != std::string_view::npos) quote = true;
        if (c == '"' || c == '`' || c == '$') cmd += "\\\\";
        if (c == '\\') cmd += "\\\\\\";
        cmd += c;
        if (c == '%') cmd += '%';
    }
    return quote ? "\"" + cmd + "\"" : cmd;
}

// The entry with its command as it stands in the Exec line.
std::string entryText(std::string_view cmd, std::string_view icon) {
    // Entries already on disk are recognised by comparison with this text, so any change to it
    // makes those written before the change count as the user's own.
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Version=1.0\n"
                       "Name=Vokabo\n"
                       "GenericName=Skriv- och läshjälp\n"
                       "Comment=Skriv och läs texter på andra språk med uppslag i dina lexikon\n"
                       "Exec=";
    text += cmd;
    text += " %f\nIcon=";
    text += icon;
    text += "\n"
            "Terminal=false\n"
            "Categories=Education;Languages;\n"
            "MimeType=text/plain;\n"
            "Keywords=lexikon;ordbok;tangentbord;översättning;hex;\n"
            "StartupNotify=true\n";
    return text;
}

// A missing or unreadable file gives an empty string, which the recogniser rejects for want of an
// Exec line.
std::string readIfThere(const fs::path& p) {
    try {
        return fileExists(p) ? readSmallFile(p, kSettingsFileMax) : std::string();
    } catch (const FileError&) {
        return {};
    }
}

} // namespace

std::string desktopEntry(std::string_view exec, std::string_view icon) { return entryText(command(exec), icon); }

bool isBuildTreeDesktopEntry(std::string_view text, const fs::path& userData) {
    const size_t at = text.find("\nExec=");
    if (at == std::string_view::npos) return false;
    const size_t from = at + 6, end = text.find('\n', from);
    if (end == std::string_view::npos) return false;
    const std::string_view line = text.substr(from, end - from);
    if (!line.ends_with(" %f")) return false;
    // The command read back is already escaped, so it goes straight to entryText; desktopEntry
    // would escape it a second time.
    const std::string written = entryText(line.substr(0, line.size() - 3), iconPath(userData).string());
    return text == written || text == written + std::string(kBuildTreeMark);
}

bool writeUserDesktopEntry(const fs::path& userData, const fs::path& executable, std::string_view iconSvg) {
    const fs::path entry = entryPath(userData), icon = iconPath(userData);
    const std::string text = desktopEntry(executable.string(), icon.string()) + std::string(kBuildTreeMark);
    if (fs::exists(fs::symlink_status(entry))) {
        const std::string there = readIfThere(entry);
        // If only the icon is missing, the entry still passes the next test and both files are
        // written again.
        if (there == text && fileExists(icon)) return false;
        if (!isBuildTreeDesktopEntry(there, userData)) return false; // the user's own, or an install's
    }
    // The icon goes first, so the entry is not put in place before the icon it names.
    fs::create_directories(icon.parent_path());
    writeFileAtomic(icon, iconSvg);
    fs::create_directories(entry.parent_path());
    writeFileAtomic(entry, text);
    return true;
}

bool installedDesktopEntryExists(const char* xdgDataDirs) {
    const std::string_view dirs = xdgDataDirs && *xdgDataDirs ? xdgDataDirs : "/usr/local/share:/usr/share";
    size_t from = 0;
    while (from <= dirs.size()) {
        // The last folder has no colon after it, so its end is the string's length and the next
        // start lies past it: for "/a:/b" the starts are 0 and 3, then 6 ends the loop.
        const size_t end = std::min(dirs.find(':', from), dirs.size());
        const std::string_view dir = dirs.substr(from, end - from);
        // Only absolute folders count, as the desktop's own search reads them.
        if (dir.starts_with('/') && fileExists(fs::path(dir) / "applications" / "vokabo.desktop")) return true;
        from = end + 1;
    }
    return false;
}

bool removeBuildTreeDesktopEntry(const fs::path& userData, const std::function<std::string()>& iconSvg) {
    const fs::path entry = entryPath(userData);
    if (!fileExists(entry) || !isBuildTreeDesktopEntry(readIfThere(entry), userData)) return false;
    std::error_code ec;
    // While the entry cannot be removed its icon stays too; once it is gone, a failure to remove
    // the icon is ignored.
    if (!fs::remove(entry, ec)) return false;
    const fs::path icon = iconPath(userData);
    if (fileExists(icon) && readIfThere(icon) == iconSvg()) fs::remove(icon, ec);
    return true;
}

} // namespace vokabo
