#include "input/XDirectSave.h"

#include "input/PrivateFiles.h"

#include <QtGui/qguiapplication_platform.h>
#include <QFile>
#include <QGuiApplication>
#include <QSysInfo>
#include <QUrl>

#include <xcb/xcb.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace quorbel {

namespace {

// The source's answer once it has tried to write the file.
constexpr char savedReply[] = "S";

// The longest name a source may suggest that is read at all.
constexpr uint32_t maximumSuggestionWords = 256;

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  const ReplyPointer<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr), std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t dragSource(xcb_connection_t* connection) {
  // The source owns the drag's selection for as long as the drag lasts.
  const ReplyPointer<xcb_get_selection_owner_reply_t> reply(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom(connection, "XdndSelection")),
                                    nullptr),
      std::free);
  return reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
}

QString suggestedName(xcb_connection_t* connection, xcb_window_t source, xcb_atom_t property) {
  const ReplyPointer<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, source, property, XCB_GET_PROPERTY_TYPE_ANY, 0, maximumSuggestionWords),
          nullptr),
      std::free);
  if (!reply || reply->format != 8) return {};
  return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
}

// A regular file of ours, not a link the source put in its place.
bool isDeliveredFile(const QString& path) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return false;
  return S_ISREG(status.st_mode) && status.st_uid == ::getuid() && status.st_size > 0;
}

}  // namespace

std::optional<std::expected<QString, DropLoadError>> receivePromisedEmail(const QMimeData& data) {
  if (!data.hasFormat(QLatin1String(directSaveMimeType))) return std::nullopt;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11) return std::nullopt;
  xcb_connection_t* connection = x11->connection();
  const xcb_window_t source = dragSource(connection);
  if (source == XCB_WINDOW_NONE) return std::nullopt;
  const xcb_atom_t property = atom(connection, directSaveMimeType);

  const std::expected<QString, PlatformError> folder = emailDropFolder();
  if (!folder) return std::unexpected(folder.error());
  // The file is made here, private and under a name of our choosing; the
  // source only fills it.
  const QString name = safeFileName(suggestedName(connection, source, property), QStringLiteral("message.eml"));
  const std::expected<QString, PlatformError> path = createPrivateFile(*folder, name, {});
  if (!path) return std::unexpected(path.error());

  QUrl target = QUrl::fromLocalFile(*path);
  target.setHost(QSysInfo::machineHostName());
  const QByteArray answer = target.toEncoded();
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, source, property, atom(connection, "text/plain"), 8,
                      answer.size(), answer.constData());
  xcb_flush(connection);

  // Asking for the promise's data is what makes the source write the file.
  const bool saved = data.data(QLatin1String(directSaveMimeType)).startsWith(savedReply);
  if (!saved || !isDeliveredFile(*path)) {
    QFile::remove(*path);
    return std::unexpected(DropInputLoaderError{DropInputLoaderError::Case::promiseNotKept, *path});
  }
  ::chmod(QFile::encodeName(*path).constData(), 0600);
  return DropInputLoader::acceptPromisedFile(data, *path);
}

}  // namespace quorbel
