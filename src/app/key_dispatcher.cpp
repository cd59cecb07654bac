/*
 * Turns a Qt key event into a key code, shift state and typed text, then offers it to the
 * registered steps. Stages run in enum order, and steps within one stage in the order they were
 * added.
 */
#include "app/key_dispatcher.h"

#include <QKeyEvent>

namespace vokabo {

QString typedText(const QKeyEvent& e) {
    const Qt::KeyboardModifiers m = e.modifiers();
    const bool ctrl = m & Qt::ControlModifier, alt = m & Qt::AltModifier;
    if ((m & Qt::MetaModifier) || ctrl != alt) return {};
    switch (e.key()) {
    // These keys get their characters here because the filter below drops control characters:
    // Backspace, 0x08, is under 0x20.
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Delete: return {};
    default: break;
    }
    const QString t = e.text();
    for (QChar c : t)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return {};
    return t;
}

OutputKey outputKeyOf(const QKeyEvent& e) {
    const VirtualKey v = translateKey(e);
    return {v.Key, v.Shift, typedText(e)};
}

void KeyDispatcher::add(KeyStage stage, KeyStep* step) {
    steps_[static_cast<size_t>(stage)].push_back(step);
}

bool KeyDispatcher::keyDown(OutputKey& k) const {
    for (const auto& stage : steps_)
        for (KeyStep* s : stage)
            if (s->keyDown(k) == KeyStep::Consume) return true;
    return false;
}

bool KeyDispatcher::keyPress(OutputKey& k) const {
    if (k.text.isEmpty()) return false;
    for (const auto& stage : steps_)
        for (KeyStep* s : stage) {
            if (s->keyPress(k) == KeyStep::Consume) return true;
            // A step that empties the text ends the press as consumed, so later steps can rely on
            // non-empty text.
            if (k.text.isEmpty()) return true;
        }
    return false;
}

void KeyDispatcher::keyUp(const OutputKey& k) const {
    for (const auto& stage : steps_)
        for (KeyStep* s : stage) s->keyUp(k);
}

} // namespace vokabo
