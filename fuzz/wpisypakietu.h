// The entries of a model package as one fuzz input: their contents in the
// order model.json, ustawienia.json, model.mro, model.mro!, manifest.json,
// each cut from the next by kSeparatorWpisow. The seed maker joins them, the
// target cuts them apart; trailing entries may be missing.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

inline const QByteArray kSeparatorWpisow = "\n#zorv#\n";

inline const QStringList& NazwyWpisowFuzz()
{
    static const QStringList nazwy = {QStringLiteral("model.json"), QStringLiteral("ustawienia.json"),
                                      QStringLiteral("model.mro"), QStringLiteral("model.mro!"),
                                      QStringLiteral("manifest.json")};
    return nazwy;
}
