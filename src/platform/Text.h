// Conversions between the engine's Windows-1252 text and Qt's strings, done
// once at the windows' edge.
#pragma once
#include <QString>
#include <string>

QString ToQt(const std::string& cp1252);
std::string FromQt(const QString& text);
