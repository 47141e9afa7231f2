#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

class QsciScintillaBase;

// The document's bytes as characters and back, as the view shows them: UTF-8, or one character
// a byte.
bool HoldsUtf8(const QsciScintillaBase& editor);
QString CharactersOf(const QsciScintillaBase& editor, std::string_view bytes);
// The characters of the bytes from start to end.
QString CharactersIn(const QsciScintillaBase& editor, long start, long end);
QByteArray BytesOf(const QsciScintillaBase& editor, const QString& text);
