// Dialogs for tests: answers come from queues filled by the test (an empty
// queue answers "cancel"), and every request is recorded.
#pragma once

#include <deque>
#include <vector>

#include "app/dialogs.h"

namespace vokabo {

// Plays the user for code that opens dialogs. A request is recorded first, then the front answer
// of the queue for its kind is used up, so a test pushes its answers before it triggers the
// action, in the order they will be asked for. An error box takes no answer; its text is only kept
// for the test to compare.
class ScriptedDialogs : public Dialogs {
  public:
    std::deque<std::optional<QString>> openAnswers, saveAnswers;
    std::deque<std::optional<QFont>> fontAnswers;
    std::deque<int> messageAnswers;

    std::vector<FileDialogRequest> openRequests, saveRequests;
    std::vector<QFont> fontRequests;
    QStringList errors, messages;

    std::optional<QString> openFile(QWidget*, const FileDialogRequest& r) override {
        openRequests.push_back(r);
        return next(openAnswers);
    }
    std::optional<QString> saveFile(QWidget*, const FileDialogRequest& r) override {
        saveRequests.push_back(r);
        return next(saveAnswers);
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont& initial) override {
        fontRequests.push_back(initial);
        return next(fontAnswers);
    }
    void errorBox(QWidget*, const QString& message) override { errors << message; }
    int messageBox(QWidget*, const QString&, const QString& text, const QStringList&) override {
        messages << text;
        if (messageAnswers.empty()) return -1;
        int a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }

  private:
    // The swap moves the answer out and leaves an empty optional to be popped. A queued empty
    // optional therefore cancels one request, just as an empty queue does.
    template <class T> static std::optional<T> next(std::deque<std::optional<T>>& q) {
        std::optional<T> a;
        if (!q.empty()) {
            a.swap(q.front());
            q.pop_front();
        }
        return a;
    }
};

} // namespace vokabo
