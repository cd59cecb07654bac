#include <QProcess>
#include <map>

#include "app/process_runner.h"

namespace vokabo {

namespace {

class QtProcessRunner : public ProcessRunner {
  public:
    ~QtProcessRunner() override {
        while (!running_.empty()) stop(running_.begin()->first);
    }

    int start(const QString& program, const QStringList& args,
              std::function<void()> done) override {
        auto* p = new QProcess;
        // A player's chatter is not the window's business.
        p->setStandardOutputFile(QProcess::nullDevice());
        p->setStandardErrorFile(QProcess::nullDevice());
        p->start(program, args);
        // Whether the program could be executed is known at once; the run
        // itself is waited for on the event loop.
        if (!p->waitForStarted(5000)) {
            delete p;
            return 0;
        }
        const int id = ++lastId_;
        running_[id] = p;
        QObject::connect(p, &QProcess::finished, p, [this, id, p, done = std::move(done)] {
            running_.erase(id);
            p->deleteLater();
            if (done) done();
        });
        return id;
    }

    void stop(int id) override {
        auto it = running_.find(id);
        if (it == running_.end()) return;
        QProcess* p = it->second;
        running_.erase(it);
        p->disconnect();
        p->kill();
        p->waitForFinished(1000);
        delete p;
    }

    bool startDetached(const QString& program, const QStringList& args) override {
        return QProcess::startDetached(program, args);
    }

  private:
    std::map<int, QProcess*> running_;
    int lastId_ = 0;
};

} // namespace

std::unique_ptr<ProcessRunner> makeQtProcessRunner() { return std::make_unique<QtProcessRunner>(); }

} // namespace vokabo
