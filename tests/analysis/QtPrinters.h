#pragma once

#include <QString>
#include <QUrl>

#include <ostream>

// Readable Qt values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QUrl& link, std::ostream* out) { *out << link.toString(QUrl::FullyEncoded).toStdString(); }
