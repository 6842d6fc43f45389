/*
 * Carries out the http module's one request with libcurl. A single transfer follows up to ten
 * redirects over http or https and reports the address it finally reached. The callbacks guard and
 * shorten it: each socket must pass the destination rule after name resolution, a redirect that
 * names credentials stops the transfer in the header callback, and the first body byte ends the
 * transfer, which then counts as success. All three callbacks share one Transfer through their
 * data pointers, which are set before the perform call. The request is exposed through the module
 * entry.
 */
#include "core/RuntimeModule.h"
#include "links/http/HttpModule.h"

#include <curl/curl.h>

#include <memory>

namespace quorbel {

namespace {

constexpr long maximumRedirects = 10;

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// What the callbacks of one request share.
struct Transfer {
  CURL* handle;
  // A reference to the caller's rule; the Transfer lives only on request's stack, for the length
  // of the perform call.
  const DestinationRule& allowed;
  bool bodyReached = false;
};

// Every connection, the first and those after redirects, passes here with the
// address actually about to be connected to, after name resolution.
curl_socket_t openAllowedSocket(void* context, curlsocktype purpose, curl_sockaddr* address) {
  const auto* transfer = static_cast<const Transfer*>(context);
  // Only the main connection socket is allowed; CURL_SOCKET_BAD makes libcurl fail that connection
  // attempt, and SOCK_CLOEXEC keeps the socket out of child processes.
  if (purpose != CURLSOCKTYPE_IPCXN || !transfer->allowed(&address->addr, address->addrlen)) return CURL_SOCKET_BAD;
  return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

// The status and address are known once a body starts, so no body is read.
size_t stopAtBody(char*, size_t, size_t, void* context) {
  static_cast<Transfer*>(context)->bodyReached = true;
  // Returning fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR; bodyReached lets
  // request tell this planned stop apart from a real write failure.
  return 0;
}

// A redirect carrying user name or password would send credentials on: stop.
size_t refuseCredentialRedirects(char* data, size_t size, size_t count, void* context) {
  const auto* transfer = static_cast<const Transfer*>(context);
  const QByteArray line(data, static_cast<qsizetype>(size * count));
  constexpr QByteArrayView locationHeader("location:");
  if (line.size() > locationHeader.size() && line.first(locationHeader.size()).toLower() == locationHeader) {
    char* current = nullptr;
    curl_easy_getinfo(transfer->handle, CURLINFO_EFFECTIVE_URL, &current);
    const QUrl target = QUrl(QString::fromUtf8(current))
                            .resolved(QUrl(QString::fromUtf8(line.sliced(locationHeader.size()).trimmed())));
    // Any count other than the line's length aborts the transfer, so request returns nothing.
    if (!target.userInfo().isEmpty()) return 0;
  }
  return size * count;
}

std::optional<QUrl> request(const QByteArray& address, bool headOnly, double timeoutSeconds,
                            const DestinationRule& allowed) {
  std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
  if (!handle) return std::nullopt;
  CURL* curl = handle.get();
  Transfer transfer{curl, allowed};
  std::unique_ptr<curl_slist, CurlDeleter> headers(curl_slist_append(nullptr, "Cache-Control: no-cache"));

  curl_easy_setopt(curl, CURLOPT_URL, address.constData());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maximumRedirects);
  // No signals are used for timeouts, which libcurl needs when it runs outside the main thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // The timeout is converted from seconds to milliseconds, for example 2.5 becomes 2500.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Quorbel/1.0");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  // Direct connections only: a proxy from the environment would hide the
  // real destination from the address rule.
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  // Credentials stored in a .netrc file are never attached.
  curl_easy_setopt(curl, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
  curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, openAllowedSocket);
  curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, refuseCredentialRedirects);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, stopAtBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // HEAD asks for no body; the fallback GET asks for a single byte, and stopAtBody ends the
  // transfer at that byte anyway.
  if (headOnly)
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  else
    curl_easy_setopt(curl, CURLOPT_RANGE, "0-0");

  const CURLcode result = curl_easy_perform(curl);
  // A write error after the body was reached is the stop made by stopAtBody, and it is treated as
  // a success.
  if (result != CURLE_OK && !(result == CURLE_WRITE_ERROR && transfer.bodyReached)) return std::nullopt;
  long status = 0;
  char* finalAddress = nullptr;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &finalAddress);
  // Only final statuses from 200 to 399 count; a 404 at the end of the chain, for example, gives
  // nothing.
  if (status < 200 || status > 399 || finalAddress == nullptr) return std::nullopt;
  return QUrl(QString::fromUtf8(finalAddress));
}

constexpr HttpModule entry{&request};

}  // namespace

}  // namespace quorbel

QUORBEL_RUNTIME_MODULE_ENTRY(quorbel::entry)
