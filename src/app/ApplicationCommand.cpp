/*
 * Entry point of the plain `quorbel` command, which either becomes the tray instance or hands
 * requests to it over the session bus. The command line is parsed before any application object
 * exists. With no files and no request options, runInstance checks the display and lets
 * AppDelegate decide whether this process becomes the instance. Otherwise forward sends one bus
 * call per request, in a fixed order: files, standard input, selection, clipboard, then image
 * chooser. It stops at the first failure. Bad arguments or missing files give status 2; runtime
 * failures give status 1.
 */
#include "app/ApplicationCommand.h"

#include "app/AppDelegate.h"
#include "app/ApplicationClient.h"
#include "app/ApplicationIcon.h"
#include "app/GraphicalSession.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace quorbel {

namespace {

// Hands the status back so that callers can return this call directly.
int fail(const QString& message, int status) {
  std::fprintf(stderr, "quorbel: %s\n", qPrintable(message));
  return status;
}

int runInstance(int argc, char** argv) {
  // Checked before QApplication is constructed, so a missing display yields this message and
  // status 1.
  if (!hasGraphicalSession()) {
    return fail(QStringLiteral("the tray application needs a graphical session, and neither DISPLAY nor "
                               "WAYLAND_DISPLAY names one that answers."),
                1);
  }
  QApplication application(argc, argv);
  // Keeps the tray process alive when the drop window or a dialog closes; Qt would otherwise quit
  // with the last window.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setDesktopFileName(QStringLiteral("org.quorbel.Quorbel"));
  // Must run before the theme lookup below, so that icons in the application data folder can be
  // found.
  addApplicationIconsToThemeSearch();
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.quorbel.Quorbel")));

  AppDelegate delegate;
  switch (delegate.start()) {
    case AppDelegate::Start::started:
      return QApplication::exec();
    case AppDelegate::Start::alreadyRunning:
      // A second launch is not an error: it reports the instance and exits with 0.
      std::fputs("quorbel: Quorbel is already running in this session.\n", stderr);
      return 0;
    case AppDelegate::Start::noSessionBus:
      return fail(QStringLiteral("the tray application needs a D-Bus session bus, and there is none."), 1);
  }
  // Reached only if start() returns a value outside the three cases handled above.
  return 1;
}

// Returns 0 on success and 1 after printing the error, so callers can test the result as "failed".
int forward(const QString& method, const QVariantList& arguments = {}) {
  const std::expected<void, QString> called = callRunningInstance(method, arguments);
  return called ? 0 : fail(called.error(), 1);
}

}  // namespace

int runApplicationCommand(int argc, char** argv, const QStringList& commandUsages) {
  QCommandLineParser parser;
  // The literal ends with the first "quorbel " and join puts the same prefix between the entries.
  // For example, usages {"extract FILE", "calendars"} become the two lines "  quorbel extract
  // FILE" and "  quorbel calendars".
  parser.setApplicationDescription(
      QStringLiteral("Turns a screenshot, selected text or an e-mail into a calendar event. Without arguments, "
                     "starts Quorbel in the tray; otherwise hands the request to the Quorbel of this session, "
                     "starting it when needed.\n\nOther commands:\n  quorbel ") +
      commandUsages.join(QStringLiteral("\n  quorbel ")));
  parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption sendText(QStringLiteral("send-text"),
                                    QStringLiteral("Process the text read from standard input."));
  const QCommandLineOption sendSelection(QStringLiteral("send-selection"),
                                         QStringLiteral("Process the selected text."));
  const QCommandLineOption processClipboard(QStringLiteral("process-clipboard"),
                                            QStringLiteral("Process the image on the clipboard."));
  const QCommandLineOption openImage(QStringLiteral("open-image"), QStringLiteral("Choose an image file to process."));
  parser.addOptions({sendText, sendSelection, processClipboard, openImage});
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Images and .eml messages to process."),
                               QStringLiteral("[FILE...]"));

  QStringList arguments;
  for (int index = 0; index < argc; ++index) arguments << QString::fromLocal8Bit(argv[index]);
  if (!parser.parse(arguments)) return fail(parser.errorText(), 2);
  // Looked up by name because the option returned by addHelpOption is not kept.
  if (parser.isSet(QStringLiteral("help"))) {
    const QCoreApplication application(argc, argv);  // names the program in the usage line
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    const QCoreApplication application(argc, argv);
    // showVersion prints the version and exits the process, so control never falls through.
    parser.showVersion();
  }
  const QStringList files = parser.positionalArguments();
  const bool request = !files.isEmpty() || parser.isSet(sendText) || parser.isSet(sendSelection) ||
                       parser.isSet(processClipboard) || parser.isSet(openImage);
  // Gets the original argc and argv, because QApplication is built from them there.
  if (!request) return runInstance(argc, argv);

  // The bus client needs an application object for the event loop that waitForInstance runs.
  const QCoreApplication application(argc, argv);
  if (!files.isEmpty()) {
    QStringList paths;
    for (const QString& file : files) {
      const QFileInfo info(file);
      // Every file is checked before anything is sent, so one missing or non-regular file stops
      // the run with status 2 and nothing is forwarded.
      if (!info.isFile()) return fail(QStringLiteral("%1: no such file").arg(file), 2);
      // Sent as absolute paths, because the service refuses relative ones and the instance has its
      // own working directory.
      paths << info.absoluteFilePath();
    }
    // The braces wrap the whole list as one argument, matching Open's single string-list
    // parameter.
    if (const int status = forward(QStringLiteral("Open"), {paths})) return status;
  }
  if (parser.isSet(sendText)) {
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) return fail(QStringLiteral("standard input cannot be read."), 1);
    // Reads until end of input and decodes the bytes as UTF-8; blank text is refused by the
    // service with an error.
    if (const int status = forward(QStringLiteral("SendText"), {QString::fromUtf8(input.readAll())})) return status;
  }
  if (parser.isSet(sendSelection)) {
    if (const int status = forward(QStringLiteral("SendSelection"))) return status;
  }
  if (parser.isSet(processClipboard)) {
    if (const int status = forward(QStringLiteral("ProcessClipboard"))) return status;
  }
  // The last request in the order returns its own status directly.
  if (parser.isSet(openImage)) return forward(QStringLiteral("OpenImage"));
  return 0;
}

}  // namespace quorbel
