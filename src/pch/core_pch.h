// Precompiled header of the core library and its tests: the Qt Core headers
// nearly every unit includes.
#pragma once
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
