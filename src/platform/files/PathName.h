#pragma once

#include <QString>
#include <QUrl>
#include <string>

// File names as the editor carries them, as bytes: on Linux the name's exact bytes, which need
// not be UTF-8; on Windows UTF-8, so that every name the system can hold survives (its 8-bit
// code page cannot hold most of them).
QString PathName(const std::string& path);
std::string PathBytes(const QString& name);
// The local file a URL names (a drop's), its name's exact bytes as the URL's percent-encoding
// carries them on Linux.
std::string PathBytes(const QUrl& url);
