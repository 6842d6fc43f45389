/*
 * Builds a throwaway desktop session for the test process. start() creates config, data, cache and
 * runtime folders in a temporary directory and points HOME and the XDG variables at them. It then
 * starts a Radicale CalDAV server on a free loopback port, writes two calendar source files that
 * name that port, and last starts a private dbus-daemon whose address goes into
 * DBUS_SESSION_BUS_ADDRESS. The order matters: the sources need the port, and each child inherits
 * the environment set before it. Every started QProcess stays in processes so the destructor can
 * stop them, newest first.
 */
#include "EdsSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

namespace quorbel::testing {

namespace {

// Upper bound, in milliseconds, on how long Radicale and dbus-daemon may each take to become
// usable before start() gives up.
constexpr int startMilliseconds = 15'000;

// section(..., 0, -2) drops the last path element, so "a/b/c.props" makes the folder "a/b" first.
// The result is true only when the file opened and every byte was written.
bool write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A loopback IPv4 address with the port in network byte order; port 0 lets bind choose one.
sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A port on 127.0.0.1 that nothing listens on now.
int freePort() {
  // Binding to port 0 makes the kernel pick an unused port, which getsockname reads back before
  // the socket is closed again; 0 is returned when bind or getsockname fails.
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback(0);
  socklen_t size = sizeof address;
  int port = 0;
  if (::bind(socket, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(socket);
  return port;
}

bool accepts(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = loopback(port);
  const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(socket);
  return connected;
}

// curl write callback: appends size*count bytes to the QByteArray passed as body and reports them
// all consumed, since returning a smaller count makes curl abort the transfer.
size_t append(char* data, size_t size, size_t count, void* body) {
  static_cast<QByteArray*>(body)->append(data, static_cast<qsizetype>(size * count));
  return size * count;
}

}  // namespace

std::unique_ptr<EdsSession> EdsSession::start() {
  std::unique_ptr<EdsSession> session(new EdsSession);
  // Without the temporary folder there is nowhere to put the session, so start() fails before
  // touching the environment.
  if (!session->folder.isValid()) return nullptr;
  for (const char* name : {"config", "data", "cache", "runtime"})
    QDir(session->home()).mkdir(QString::fromLatin1(name));
  // The runtime folder is owner-only, as the XDG base directory rules require of XDG_RUNTIME_DIR.
  QFile::setPermissions(session->at(QStringLiteral("runtime")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // From here on the process's own environment changes, and every child started later, Radicale
  // and the bus included, inherits it.
  qputenv("HOME", session->home().toUtf8());
  for (const auto& [variable, name] : {std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_DATA_HOME", "data"},
                                       std::pair{"XDG_CACHE_HOME", "cache"}, std::pair{"XDG_RUNTIME_DIR", "runtime"}}) {
    qputenv(variable, session->at(QString::fromLatin1(name)).toUtf8());
  }
  // Settings stay in memory: no settings service to start and leave behind.
  qputenv("GSETTINGS_BACKEND", "memory");
  // Radicale must run before the sources are written because team.source embeds its port; on
  // failure the discarded session's destructor stops whatever already started.
  if (!session->startRadicale()) return nullptr;
  session->writeSources();
  // The bus starts last so that it and the services it launches see HOME, the XDG folders and the
  // source files.
  if (!session->startBus()) return nullptr;
  return session;
}

EdsSession::~EdsSession() {
  // Stops processes in reverse start order, the bus before Radicale: each gets terminate and up to
  // 3 s to exit, then kill and another 3 s.
  for (auto process = processes.rbegin(); process != processes.rend(); ++process) {
    (*process)->terminate();
    if (!(*process)->waitForFinished(3000)) {
      (*process)->kill();
      (*process)->waitForFinished(3000);
    }
  }
}

QByteArray EdsSession::teamCollectionUrl() const {
  return "http://127.0.0.1:" + QByteArray::number(radicalePort) + "/tester/team/";
}

bool EdsSession::startRadicale() {
  const QString storage = at(QStringLiteral("radicale"));
  // Seeding the props file makes tester/team exist as a VEVENT calendar named Team before the
  // server runs, so no client has to create it.
  write(storage + QStringLiteral("/collection-root/tester/team/.Radicale.props"),
        R"({"C:supported-calendar-component-set": "VEVENT", "D:displayname": "Team", "tag": "VCALENDAR"})");
  radicalePort = freePort();
  auto& server = *processes.emplace_back(std::make_unique<QProcess>());
  // Radicale's error output goes to the test's standard error, where a failed start can be read.
  server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  server.start(QStringLiteral("radicale"),
               {QStringLiteral("--config"), QString(), QStringLiteral("--server-hosts"),
                QStringLiteral("127.0.0.1:%1").arg(radicalePort), QStringLiteral("--auth-type"), QStringLiteral("none"),
                QStringLiteral("--rights-type"), QStringLiteral("authenticated"),
                QStringLiteral("--storage-filesystem-folder"), storage});
  const QDeadlineTimer deadline(startMilliseconds);
  // Connects repeatedly until the port accepts, giving up after startMilliseconds or as soon as
  // the server has exited.
  while (!accepts(radicalePort)) {
    // Waiting for an end that should not come paces the loop and notices a failed start.
    if (deadline.hasExpired() || server.waitForFinished(50) || server.state() == QProcess::NotRunning) {
      std::fputs("radicale did not start\n", stderr);
      return false;
    }
  }
  return true;
}

void EdsSession::writeSources() const {
  // The trailing slash lets each file name be appended directly.
  const QString sources = at(QStringLiteral("config/evolution/sources/"));
  // A local calendar whose Color rgb(51,102,204) the listing test reads back as a swatch of
  // 51/255, 102/255, 204/255.
  write(sources + QStringLiteral("work.source"),
        "[Data Source]\nDisplayName=Work\nEnabled=true\nParent=local-stub\n\n"
        "[Calendar]\nBackendName=local\nColor=rgb(51,102,204)\nSelected=true\n");
  // Points the CalDAV backend at Radicale's port with no authentication or TLS, at the resource
  // path the props file created, and keeps it synchronized.
  write(sources + QStringLiteral("team.source"),
        "[Data Source]\nDisplayName=Team\nEnabled=true\nParent=\n\n"
        "[Calendar]\nBackendName=caldav\nColor=#2e8b57\nSelected=true\n\n"
        "[Authentication]\nHost=127.0.0.1\nMethod=none\nPort=" +
            QByteArray::number(radicalePort) +
            "\nUser=\n\n"
            "[Security]\nMethod=none\n\n"
            "[Offline]\nStaySynchronized=true\n\n"
            "[WebDAV Backend]\nResourcePath=/tester/team/\n");
}

bool EdsSession::startBus() {
  // The process joins processes before it starts, so the destructor handles it whether or not the
  // start succeeds.
  auto& bus = *processes.emplace_back(std::make_unique<QProcess>());
  // The calendar daemons the bus starts live where the fixtures' user does.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // TZ is added to the bus's environment only; the test process keeps its own.
  environment.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
  bus.setProcessEnvironment(environment);
  // --print-address=1 writes the bus address to standard output, which QProcess reads; unix:dir=
  // places the socket inside the runtime folder.
  bus.start(QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
             QStringLiteral("--address=unix:dir=") + at(QStringLiteral("runtime"))});
  const QDeadlineTimer deadline(startMilliseconds);
  // Waits in 100 ms steps for the first full line, stopping early on the deadline or when the
  // daemon exits.
  while (!bus.canReadLine() && !deadline.hasExpired() && bus.state() != QProcess::NotRunning) {
    bus.waitForReadyRead(100);
  }
  // Checked again because the loop also ends on timeout or exit without a line.
  if (!bus.canReadLine()) {
    std::fputs("dbus-daemon did not start\n", stderr);
    return false;
  }
  // trimmed drops the newline; later session-bus clients in this process find the bus through this
  // variable.
  qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
  return true;
}

// A blocking GET with a 10 s overall timeout that collects the body through append. Any curl
// failure, including the timeout, yields an empty array; an HTTP error status still counts as
// success because CURLOPT_FAILONERROR is not set.
QByteArray httpGet(const QByteArray& url) {
  CURL* curl = curl_easy_init();
  QByteArray body;
  curl_easy_setopt(curl, CURLOPT_URL, url.constData());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  const bool ok = curl_easy_perform(curl) == CURLE_OK;
  curl_easy_cleanup(curl);
  return ok ? body : QByteArray();
}

}  // namespace quorbel::testing
