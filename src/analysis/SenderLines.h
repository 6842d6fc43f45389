#pragma once

#include <QStringList>

namespace quorbel {

// A message's lines parted by whom they speak for. A mailing's footer
// ("Cloudline Inc., 1 Main St, Cambridge MA 02142 · Unsubscribe") and the few
// lines of a signature under a sign-off ("Thanks,", "Keisha Morgan | Lead",
// "Brightpath Software | 100 Summer St, Boston") give where the sender is,
// which is the event's place at most for an appointment with them.
struct SenderLines {
  QStringList event;
  QStringList signature;  // footers have no part in the event at all

  bool operator==(const SenderLines&) const = default;
};

SenderLines senderLines(const QStringList& lines);

// The addresses that stand on one of the event's lines, or on none of the lines at all.
QStringList addressesOnEventLines(const QStringList& addresses, const QStringList& lines,
                                  const QStringList& eventLines);

}  // namespace quorbel
