// A program with a selection, for the hot-key tests:
//   edit TEXT          the window "Selection window": an editor holding a few
//                      lines with TEXT (which may be empty) selected, focused
//   clipboard TEXT PNG no window: the clipboard holds TEXT and the image, as
//                      programs copy a picture with its caption; it stays to
//                      serve them
// It prints "ready" once it is shown or owns the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() < 3) return 2;
  const QString mode = arguments[1];
  const QString text = arguments[2];

  if (mode == QLatin1String("clipboard") && arguments.size() == 4) {
    QFile image(arguments[3]);
    if (!image.open(QIODevice::ReadOnly)) return 2;
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QStringLiteral("image/png"), image.readAll());
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    std::puts("ready");
    std::fflush(stdout);
    return application.exec();
  }
  if (mode != QLatin1String("edit")) return 2;

  QPlainTextEdit editor;
  editor.setWindowTitle(QStringLiteral("Selection window"));
  editor.setPlainText(QStringLiteral("Notes from the call\n%1\nThanks").arg(text));
  if (!text.isEmpty()) editor.setTextCursor(editor.document()->find(text));
  editor.setGeometry(100, 100, 500, 200);
  editor.show();
  QTimer::singleShot(200, [] {
    std::puts("ready");
    std::fflush(stdout);
  });
  return application.exec();
}
