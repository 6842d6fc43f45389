#pragma once

#include <QString>

namespace quorbel {

// A body split into what its sender wrote and the earlier messages below it.
struct MessageThread {
  QString ownText;        // the new text; of a forward, the note and the forwarded message
  QString quotedHistory;  // earlier messages of a reply, their "> " marks removed

  bool operator==(const MessageThread&) const = default;
};

// Finds where the history begins: an "On ... wrote:" line, an
// "-----Original Message-----" or forwarding separator, a "From:" and
// "Sent:" block as Outlook writes it, or the first "> " quoted line. A forward
// (so marked, or a subject beginning "Fw:" or "Fwd:") keeps the forwarded
// message as its own text, its subject as a line of its own and without the
// header lines, whose dates are not the event's. A reply keeps its history
// apart.
MessageThread splitMessageThread(const QString& body, const QString& subject);

}  // namespace quorbel
