// SQLite files through QtSql's SQLite driver.
#pragma once
#include <memory>

#include "platform/sesjabazy.h"

// Waits a moment for a lock another program holds, then reports it.
std::unique_ptr<TSesjaBazy> OtworzSesjeSQLite(const QString& plik);
