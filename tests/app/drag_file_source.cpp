// A drag source for the tests of the real program, as a file manager is one: a small window
// at the screen's top-left corner that drags the file named on the command line once the
// mouse is pressed on it and moved. It stays a few seconds after the drop, for the target
// asks for the dragged data while it takes the drop; its exit status is 0 when the drop was
// taken as a copy.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(QString path) : path_(std::move(path)) {
        setWindowTitle(QStringLiteral("sleepbron"));
        setGeometry(0, 0, 80, 80);
    }

protected:
    void mousePressEvent(QMouseEvent*) override { pressed_ = true; }
    void mouseMoveEvent(QMouseEvent*) override {
        if (!pressed_)
            return;
        pressed_ = false;
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path_)});
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        const int status = drag->exec(Qt::CopyAction) == Qt::CopyAction ? 0 : 1;
        QTimer::singleShot(3000, this, [status] { QApplication::exit(status); });
    }

private:
    QString path_;
    bool pressed_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.show();
    return app.exec();
}
