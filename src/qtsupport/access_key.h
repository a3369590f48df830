#pragma once
// Access keys as Japanese desktop programs show them: the caption as given, then the key
// in brackets ("EXCEL(E)", pressed with Alt+E). The caption itself stays untouched, so a
// manual that quotes it still matches the button.
#include <QRegularExpression>
#include <QString>

namespace zamru::qt {

inline QString withAccessKey(const char* caption, char key) {
  return QString::fromUtf8(caption) + QStringLiteral("(&") + QLatin1Char(key) + QLatin1Char(')');
}

// The caption without its access key ("EXCEL(&E)" → "EXCEL").
inline QString withoutAccessKey(const QString& text) {
  static const QRegularExpression key(QStringLiteral("\\(&[0-9A-Z]\\)$"));
  QString plain = text;
  return plain.remove(key);
}

}  // namespace zamru::qt
