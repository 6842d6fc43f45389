// A drag source for tests, in the window "Drag source" at the position given.
// Pressing the mouse in it and moving starts a drag of what the mode names:
//   file PATH        the file as a file manager offers it (text/uri-list)
//   message PATH     the file's bytes as message/rfc822 data, as mail clients hand over a message
//   text PATH        the file's text as text/plain only
//   directsave PATH  a promise of the file (X Direct Save): the target names the place, we write it there
//   clipboard PATH   no drag: the image in the file is put on the clipboard, and
//                    the program stays to serve it
// When the drag ends it prints "dropped copy" or "dropped ignore" (what the
// target answered) and stays: the target asks for the data only after the drop.
#include <QtGui/qguiapplication_platform.h>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

xcb_connection_t* x11() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

xcb_atom_t atom(const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(x11(), xcb_intern_atom(x11(), 0, std::strlen(name), name), nullptr);
  const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return value;
}

// The window that owns the drag's selection: where a direct-save target reads
// the suggested name and writes the place.
xcb_window_t dragWindow() {
  xcb_get_selection_owner_reply_t* reply =
      xcb_get_selection_owner_reply(x11(), xcb_get_selection_owner(x11(), atom("XdndSelection")), nullptr);
  const xcb_window_t owner = reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
  std::free(reply);
  return owner;
}

class DirectSaveData : public QMimeData {
 public:
  explicit DirectSaveData(QString source) : source(std::move(source)) {}

  QStringList formats() const override { return {QStringLiteral("XdndDirectSave0")}; }

  static void suggest(const QString& name) {
    const QByteArray bytes = name.toUtf8();
    xcb_change_property(x11(), XCB_PROP_MODE_REPLACE, dragWindow(), atom("XdndDirectSave0"), atom("text/plain"), 8,
                        bytes.size(), bytes.constData());
    xcb_flush(x11());
  }

 protected:
  QVariant retrieveData(const QString& format, QMetaType) const override {
    if (format != QLatin1String("XdndDirectSave0")) return {};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x11(), xcb_get_property(x11(), 0, dragWindow(), atom("XdndDirectSave0"), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr);
    if (!reply) return QByteArray("E");
    const QUrl place(QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                       xcb_get_property_value_length(reply)));
    std::free(reply);
    const bool local = place.scheme() == QLatin1String("file") &&
                       (place.host().isEmpty() || place.host() == QSysInfo::machineHostName());
    QFile in(source);
    QFile out(place.path());
    if (!local || !in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return QByteArray("E");
    out.write(in.readAll());
    return QByteArray("S");
  }

 private:
  QString source;
};

class DragSource : public QWidget {
 public:
  DragSource(QString mode, QString path) : mode(std::move(mode)), path(std::move(path)) {
    setWindowTitle(QStringLiteral("Drag source"));
  }

 protected:
  void mousePressEvent(QMouseEvent*) override { pressed = true; }

  void mouseMoveEvent(QMouseEvent*) override {
    if (!pressed || dragging) return;
    dragging = true;
    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData());
    if (mode == QLatin1String("directsave")) {
      // The selection is ours only once the drag has begun.
      const QString name = QFileInfo(path).fileName();
      QTimer::singleShot(100, [name] { DirectSaveData::suggest(name); });
    }
    const Qt::DropAction action = drag->exec(Qt::CopyAction);
    std::printf("dropped %s\n", action == Qt::CopyAction ? "copy" : "ignore");
    std::fflush(stdout);
  }

 private:
  QMimeData* mimeData() const {
    if (mode == QLatin1String("directsave")) return new DirectSaveData(path);
    auto* data = new QMimeData;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray contents = file.readAll();
    if (mode == QLatin1String("file")) data->setUrls({QUrl::fromLocalFile(path)});
    if (mode == QLatin1String("message")) data->setData(QStringLiteral("message/rfc822"), contents);
    if (mode == QLatin1String("text")) data->setText(QString::fromUtf8(contents));
    return data;
  }

  QString mode;
  QString path;
  bool pressed = false;
  bool dragging = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 5) {
    std::fputs("usage: quorbel_test_drag_source file|message|text|directsave|clipboard PATH X Y\n", stderr);
    return 2;
  }
  DragSource source(arguments[1], arguments[2]);
  source.setGeometry(arguments[3].toInt(), arguments[4].toInt(), 160, 160);
  source.show();
  if (arguments[1] == QLatin1String("clipboard")) QApplication::clipboard()->setImage(QImage(arguments[2]));
  QTimer::singleShot(200, [] {
    std::puts("ready");
    std::fflush(stdout);
  });
  return QApplication::exec();
}
