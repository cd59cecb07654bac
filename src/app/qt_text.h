// Text between the core's UTF-8 strings and the widgets' strings.
#pragma once

#include <QString>
#include <string>

namespace vokabo {

inline QString utf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A typed text that writes something: not empty and without control characters.
inline bool printable(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    return true;
}

} // namespace vokabo
