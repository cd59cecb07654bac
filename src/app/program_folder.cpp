#include "app/program_folder.h"

#include <fstream>
#include <sstream>

#include "textcode/files.h"

namespace vokabo {

namespace fs = std::filesystem;

fs::path programFolder(const char* vokaboHome, const char* xdgDataHome, const char* home) {
    auto set = [](const char* v) { return v && *v; };
    if (set(vokaboHome)) return fs::path(vokaboHome);
    const fs::path data = set(xdgDataHome) ? fs::path(xdgDataHome)
                                           : fs::path(set(home) ? home : "/tmp") / ".local" / "share";
    return data / "vokabo";
}

bool fillProgramFolder(const fs::path& folder, const std::vector<fs::path>& dataFolders) {
    const auto keep = fs::copy_options::recursive | fs::copy_options::skip_existing;
    if (!dirExists(folder / "Tillb")) {
        // Every data folder adds what the earlier ones lack: the source
        // tree's files and, over them, the lexicons and tables built from it.
        bool filled = false;
        for (const fs::path& d : dataFolders) {
            if (!dirExists(d)) continue;
            fs::create_directories(folder);
            fs::copy(d, folder, keep);
            filled = true;
        }
        return filled && dirExists(folder / "Tillb");
    }
    fs::path data;
    for (const fs::path& d : dataFolders)
        if (dirExists(d / "Bruks")) {
            data = d;
            break;
        }
    if (data.empty()) return false;
    // The help texts describe the program that is installed: a missing one
    // is added and one older than the installed copy is replaced.
    {
        fs::create_directories(folder / "Bruks");
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(data / "Bruks", ec)) {
            if (!e.is_regular_file(ec)) continue;
            const fs::path target = folder / "Bruks" / e.path().filename();
            const bool there = fs::exists(fs::symlink_status(target, ec));
            if (there && (!fs::is_regular_file(fs::symlink_status(target, ec)) ||
                          fs::last_write_time(target, ec) >= e.last_write_time(ec)))
                continue;
            try {
                writeFileAtomic(target, readFile(e.path()));
                fs::last_write_time(target, e.last_write_time(ec), ec);
            } catch (const std::exception&) {
                // An unreadable installed text leaves the user's copy as it is.
            }
        }
    }
    return false;
}

bool updateCompanion(const fs::path& target, const std::vector<fs::path>& candidates) {
    for (const fs::path& c : candidates) {
        if (!fileExists(c)) continue;
        std::error_code ec;
        if (fileExists(target) && fs::last_write_time(target, ec) >= fs::last_write_time(c, ec)) return false;
        fs::create_directories(target.parent_path());
        // Copied beside the target and renamed: a running copy is not overwritten.
        fs::path tmp = target;
        tmp += ".new";
        fs::copy_file(c, tmp, fs::copy_options::overwrite_existing);
        fs::last_write_time(tmp, fs::last_write_time(c));
        fs::rename(tmp, target);
        return true;
    }
    return false;
}

std::string desktopEntry(std::string_view exec, std::string_view icon) {
    // A program path with spaces or signs is quoted as the entry format asks:
    // the quoting escapes " ` $ and \ with a backslash, and the value's own
    // escaping then doubles every backslash. A percent sign is doubled.
    std::string cmd;
    bool quote = false;
    for (char c : exec) {
        if (std::string_view(" \t\"'\\$`;&|<>()*?#~=").find(c) != std::string_view::npos) quote = true;
        if (c == '"' || c == '`' || c == '$') cmd += "\\\\";
        if (c == '\\') cmd += "\\\\\\";
        cmd += c;
        if (c == '%') cmd += '%';
    }
    if (quote) cmd = "\"" + cmd + "\"";
    std::ostringstream o;
    o << "[Desktop Entry]\n"
         "Type=Application\n"
         "Version=1.0\n"
         "Name=Vokabo\n"
         "GenericName=Skriv- och läshjälp\n"
         "Comment=Skriv och läs texter på andra språk med uppslag i dina lexikon\n"
      << "Exec=" << cmd << " %f\n"
      << "Icon=" << icon << "\n"
      << "Terminal=false\n"
         "Categories=Education;Languages;\n"
         "MimeType=text/plain;\n"
         "Keywords=lexikon;ordbok;tangentbord;översättning;hex;\n"
         "StartupNotify=true\n";
    return o.str();
}

bool writeUserDesktopEntry(const fs::path& userData, const fs::path& executable,
                           std::string_view iconSvg) {
    const fs::path entry = userData / "applications" / "vokabo.desktop";
    const fs::path icon = userData / "icons" / "hicolor" / "scalable" / "apps" / "vokabo.svg";
    const std::string text = desktopEntry(executable.string(), icon.string());
    if (fileExists(entry) && fileExists(icon) && readFile(entry) == text) return false;
    fs::create_directories(icon.parent_path());
    writeFileAtomic(icon, iconSvg);
    fs::create_directories(entry.parent_path());
    writeFileAtomic(entry, text);
    return true;
}

} // namespace vokabo
