// A drop target for the drag-out test on a real display: a window that takes file URLs
// (text/uri-list) and writes the local path of each, one a line, into the file named by
// its argument, then ends.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMetaObject>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

class Target : public QWidget {
  public:
    explicit Target(QString out) : out_(std::move(out)) {
        setWindowTitle("Drop target");
        setAcceptDrops(true);
        resize(300, 300);
    }

  protected:
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (e->mimeData()->hasFormat("text/uri-list")) e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (e->mimeData()->hasFormat("text/uri-list")) e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override {
        QFile file(out_);
        if (file.open(QIODevice::WriteOnly)) {
            for (const QUrl& url : e->mimeData()->urls())
                file.write(QFile::encodeName(url.toLocalFile()) + "\n");
            file.close();
        }
        e->acceptProposedAction();
        // Ends once the drop has been answered.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }

  private:
    QString out_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    Target target(QString::fromLocal8Bit(argv[1]));
    target.move(800, 100);
    target.show();
    return app.exec();
}
